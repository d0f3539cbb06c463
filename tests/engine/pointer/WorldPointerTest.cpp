// Pointer events on world colliders: the camera ray through the pointer picks the collider,
// whose object hears down, up and click, for the mouse and for touch fingers alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WorldFixture.h"
#include "engine/pointer/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine::testing {
namespace {

// Writes "<name>.<down|up|click>#<pointer id>" to a journal.
class PointerJournal : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
 public:
  // The journal is borrowed, not owned: several recorders write to the same one, which keeps the
  // order of events across objects, and it must outlive them.
  PointerJournal(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(const PointerEventData& e) override { Note("click", e); }

 private:
  void Note(const char* what, const PointerEventData& e) {
    journal_->push_back(name_ + "." + what + "#" + std::to_string(e.pointerId));
  }
  std::vector<std::string>* journal_;
  std::string name_;
};

class WorldPointerTest : public WorldTest {
 protected:
  // The boxes come from default member initialisers, which run before this body, so they exist by
  // the time the recorders are attached.
  WorldPointerTest() {
    GameObject& cam = Make("Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 0, -10});
    near.AddComponent<PointerJournal>(&journal, "near");
    far.AddComponent<PointerJournal>(&journal, "far");
  }
  // Projects the object's centre, so it depends on the camera's current position and on where the
  // object is at the time of the call.
  Vector2 PixelOf(const GameObject& o) const { return camera->WorldToScreenPoint(o.transform().Position()); }
  // The frame after the tap gives the engine its chance to deliver the events; tests read the
  // journal only after that.
  void Tap(Vector2 at, int pointerId = 0) {
    engine.Pointers().Tap(at, pointerId);
    Frames(1);
  }

  Camera* camera = nullptr;
  GameObject& near = StaticBox("Near", {-2, 0, 0}, {1, 1, 1});
  GameObject& far = StaticBox("Far", {2, 0, 5}, {1, 1, 1});
};

TEST_F(WorldPointerTest, TapOnACollidersObjectDeliversDownUpClick) {
  // The same three events must arrive in the same order for each id and carry that id, so no
  // pointer gets special treatment.
  for (int pointerId : {0, 1, 2}) {
    journal.clear();
    Tap(PixelOf(near), pointerId);
    const std::string id = "#" + std::to_string(pointerId);
    EXPECT_EQ(journal, (std::vector<std::string>{"near.down" + id, "near.up" + id, "near.click" + id}));
  }
}

TEST_F(WorldPointerTest, TheNearestColliderAlongTheRayIsHit) {
  // The ray runs from (0, 0, -10) to (2, 0, 5). At z = 0 it has covered 10 of 15 units in depth,
  // so x is 2 * 10 / 15 = 4/3.
  GameObject& blocker = StaticBox("Blocker", {4.0f / 3, 0, 0}, {1, 1, 1});  // on the ray to far
  Tap(PixelOf(far));
  EXPECT_TRUE(journal.empty());  // the blocker has no handler and takes the tap
  engine.Destroy(blocker);
  // The frame lets the destroyed blocker go before the next tap is aimed through its old place.
  Frames(1);
  Tap(PixelOf(far));
  EXPECT_EQ(journal, (std::vector<std::string>{"far.down#0", "far.up#0", "far.click#0"}));
}

TEST_F(WorldPointerTest, ReleaseElsewhereSendsUpToThePressedObjectWithoutAClick) {
  engine.Pointers().Push({3, PointerEvent::Phase::Down, PixelOf(near)});
  engine.Pointers().Push({3, PointerEvent::Phase::Move, PixelOf(far)});
  // The release happens over the far box, yet the up belongs to the object that took the press. A
  // click needs both on the same object, so neither box gets one, and the far box hears nothing.
  engine.Pointers().Push({3, PointerEvent::Phase::Up, PixelOf(far)});
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"near.down#3", "near.up#3"}));
}

TEST_F(WorldPointerTest, TwoFingersOnTwoObjectsAreTrackedApart) {
  // The presses overlap and all four events fall into one frame. With a single remembered press,
  // the second finger would overwrite the first and its release would go to the wrong box.
  engine.Pointers().Push({1, PointerEvent::Phase::Down, PixelOf(near)});
  engine.Pointers().Push({2, PointerEvent::Phase::Down, PixelOf(far)});
  engine.Pointers().Push({1, PointerEvent::Phase::Up, PixelOf(near)});
  engine.Pointers().Push({2, PointerEvent::Phase::Up, PixelOf(far)});
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"near.down#1", "far.down#2", "near.up#1", "near.click#1", "far.up#2",
                                               "far.click#2"}));
}

TEST_F(WorldPointerTest, NothingIsHeardWhereNoHandlerCanHearIt) {
  struct Case {
    const char* what;
    // Switches off one link in the chain from pointer to handler; the lambdas work on the
    // fixture's own objects by reference.
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"disabled collider", [&] { near.GetComponent<Collider>()->SetEnabled(false); }},
      {"disabled handler", [&] { near.GetComponent<PointerJournal>()->SetEnabled(false); }},
      {"pointer input off", [&] { engine.Pointers().SetEnabled(false); }},
      {"no main camera", [&] { camera->gameObject().SetTag("Untagged"); }},
  };
  for (const Case& c : cases) {
    // Taken before the case is arranged, so the tap lands on the same spot whatever has been
    // switched off.
    const Vector2 at = PixelOf(near);
    c.arrange();
    journal.clear();
    Tap(at);
    EXPECT_TRUE(journal.empty()) << c.what;
    // Everything is restored after each case, so the next one is silent for its own reason and not
    // because of a leftover.
    near.GetComponent<Collider>()->SetEnabled(true);
    near.GetComponent<PointerJournal>()->SetEnabled(true);
    engine.Pointers().SetEnabled(true);
    camera->gameObject().SetTag("MainCamera");
  }
}

TEST_F(WorldPointerTest, AHandlerOnAParentHearsItsChildsCollider) {
  GameObject& parent = Make("Parent");
  // Only the child has a collider and only the parent has a handler, so the event has to travel up
  // the hierarchy to be heard.
  parent.AddComponent<PointerJournal>(&journal, "parent");
  GameObject& child = parent.CreateChild("Child");
  // Moved up by 3 to keep it clear of the near and far boxes.
  child.transform().SetPosition({0, 3, 0});
  child.AddComponent<BoxCollider>().SetSize({1, 1, 1});
  Tap(PixelOf(child));
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.down#0", "parent.up#0", "parent.click#0"}));
}

TEST_F(WorldPointerTest, UiAboveTheWorldTakesThePointer) {
  GameObject& canvas = engine.Scenes().ActiveScene().CreateObject("Canvas", std::make_shared<RectTransform>());
  canvas.AddComponent<Canvas>();
  GameObject& panel = canvas.CreateChild("Panel");
  // The cast is unchecked: it relies on a child of an object with a RectTransform getting one too.
  // Stretching the panel over the canvas puts it above the near box's pixel.
  static_cast<RectTransform&>(panel.transform()).Stretch();
  panel.AddComponent<Image>();
  panel.AddComponent<PointerJournal>(&journal, "panel");
  // The near box is still active and has its recorder, so its absence from the journal shows that
  // the panel kept the tap from reaching the world.
  Tap(PixelOf(near));
  EXPECT_EQ(journal, (std::vector<std::string>{"panel.down#0", "panel.up#0", "panel.click#0"}));
}

}  // namespace
}  // namespace nibblewick::engine::testing
