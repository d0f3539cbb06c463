// TermiteScene.h: the termite mini-game's scene: a wooden chair of fifteen edible parts on a
// floor, loose backrest and seat pieces that drop when their supports are eaten, a toy block
// whose pose is saved, off-screen rest points, the termite template and the game logic.
#pragma once

namespace nibblewick::engine {
class Scene;
}

namespace nibblewick::scenes {

void BuildTermiteScene(engine::Scene& scene);

}  // namespace nibblewick::scenes
