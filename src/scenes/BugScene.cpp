// BugScene.cpp: bugs come in over the floor from below the screen, climb the foot of the bed and
// walk over the blanket to a spot; they leave down one side and rest off-screen.
#include "scenes/BugScene.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/path/WaypointTraveler.h"
#include "engine/path/WaypointsGroup.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/bug/BugGameLogic.h"
#include "scenes/BedroomScene.h"
#include "scenes/SceneShapes.h"
#include "scenes/SoundSynth.h"

namespace nibblewick::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Ref;
using engine::Vector3;

constexpr Color kShell{0.45f, 0.16f, 0.1f};
constexpr Color kDark{0.12f, 0.08f, 0.06f};

GameObject& BuildBugTemplate(GameObject& parent) {
  const InsectTemplate parts = AddInsectTemplate(parent, "BugTemplate");
  auto& bug = parts.root.AddComponent<Bug>();
  auto& waypoints = parts.root.AddComponent<engine::WaypointsGroup>();
  auto& traveler = parts.body.AddComponent<engine::WaypointTraveler>();
  traveler.SetWaypoints(&waypoints);
  traveler.SetPlaceOnStart(true);  // a trip begins on its first (off-screen) point
  AddShape(parts.look, "Shell", MeshShape::Kind::Sphere, {}, {0.06f, 0.035f, 0.08f}, kShell);
  AddShape(parts.look, "Head", MeshShape::Kind::Sphere, {0, -0.003f, 0.047f}, {0.03f, 0.025f, 0.028f}, kDark);
  // Six legs from under the shell's rim, feet where its underside is: they read at phone size,
  // where a line down the shell was a pixel or two wide, and cost the frame what that line did.
  AddInsectLegs(parts.look, {0, -0.0175f, 0.004f}, 0.1f, 0.11f, 0.028f, kDark);
  AddContactShadow(parts.body, {0, 0.002f, 0.01f}, 0.14f, 0.2f);
  bug.traveler = Ref<engine::WaypointTraveler>(&traveler);
  bug.waypointsGroup = Ref<engine::WaypointsGroup>(&waypoints);
  bug.animationInstancing = Ref<engine::Animator>(&AddInsectAnimator(parts.root, "Walk", 0.4f));
  return parts.root;
}

void AddPoints(GameObject& points, BugGameLogic& logic) {
  // In from below the screen: the floor before the bed, up its foot, onto the blanket. Every
  // set lies before the bed, so any draw of one point per set makes a walk that does not cross
  // under it.
  const std::vector<std::vector<Vector3>> in = {
      {{-1.0f, 0, -1.25f}, {-0.3f, 0, -1.3f}, {0.3f, 0, -1.3f}, {1.0f, 0, -1.25f}},
      {{-0.4f, 0, -1.02f}, {0, 0, -1.02f}, {0.4f, 0, -1.02f}},
      {{-0.35f, 0.3f, -0.93f}, {0, 0.3f, -0.93f}, {0.35f, 0.3f, -0.93f}},
      {{-0.3f, 0.58f, -0.8f}, {0, 0.58f, -0.8f}, {0.3f, 0.58f, -0.8f}},
  };
  for (std::size_t i = 0; i < in.size(); ++i) {
    logic.BugHitPoints.emplace_back(&AddPointSet(points, ("HitPoints" + std::to_string(i)).c_str(), in[i]));
  }
  // Out over the right edge of the sheet, down the side of the bed and off along the floor, far
  // enough to be out of view when the view widens to keep the whole bed between the bars.
  const std::vector<std::vector<Vector3>> outRight = {
      {{0.53f, 0.55f, -0.45f}, {0.53f, 0.55f, 0.1f}, {0.53f, 0.55f, 0.5f}},
      {{0.61f, 0.3f, -0.5f}, {0.61f, 0.3f, 0.15f}, {0.61f, 0.3f, 0.55f}},
      {{0.75f, 0, -0.6f}, {0.75f, 0, 0.1f}, {0.75f, 0, 0.6f}},
      {{1.3f, 0, -0.9f}, {1.3f, 0, 0.1f}, {1.3f, 0, 0.8f}},
  };
  for (std::size_t i = 0; i < outRight.size(); ++i) {
    const std::string n = std::to_string(i);
    logic.BugReturnPoint_R.emplace_back(&AddPointSet(points, ("ReturnR" + n).c_str(), outRight[i]));
    logic.BugReturnPoint_L.emplace_back(&AddPointSet(points, ("ReturnL" + n).c_str(), Mirrored(outRight[i])));
  }
}

}  // namespace

void BuildBugScene(engine::Scene& scene) {
  auto& logic = BuildBedroomGame<BugGameLogic>(scene, "BugGame");
  GameObject& game = logic.gameObject();
  logic.speedMultiplier = 7;  // 1.4 m/s at the first speed level: in within 2 s, out within 1 s
  AddPoints(game.CreateChild("Points"), logic);
  logic.bugTemplate = Ref<Bug>(BuildBugTemplate(game.CreateChild("Bugs")).GetComponent<Bug>());
  logic.biteSounds = AddNoises(game, "BiteSound", "bug_bite", 0.15f, 0.55f, {41, 42});
  logic.reactionSounds = AddReactionSounds(game);
}

}  // namespace nibblewick::scenes
