// FliesScene.h: the flies mini-game's scene: a three-tier cake (white, pink and orange, top to
// bottom) of edible slices and stars on a plate ringed with sweets that are never eaten, a
// cook behind the table who shoos the flies, the flight route and escape route with their
// candidate points, off-screen spawn places, the fly template and the game logic.
#pragma once

namespace nibblewick::engine {
class Scene;
}

namespace nibblewick::scenes {

void BuildFliesScene(engine::Scene& scene);

}  // namespace nibblewick::scenes
