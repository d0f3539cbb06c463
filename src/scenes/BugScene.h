// BugScene.h: the bug mini-game's scene: the bedroom with the sleeper, the approach and
// way-out point sets on the floor and up the bed, the bug template and the game logic.
#pragma once

namespace nibblewick::engine {
class Scene;
}

namespace nibblewick::scenes {

void BuildBugScene(engine::Scene& scene);

}  // namespace nibblewick::scenes
