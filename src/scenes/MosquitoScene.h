// MosquitoScene.h: the mosquito mini-game's scene: the bedroom with the sleeper, the approach
// and way-out point sets in the air, the mosquito template and the game logic with its sounds.
#pragma once

namespace nibblewick::engine {
class Scene;
}

namespace nibblewick::scenes {

void BuildMosquitoScene(engine::Scene& scene);

}  // namespace nibblewick::scenes
