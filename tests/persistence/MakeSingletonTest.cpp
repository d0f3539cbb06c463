// MakeSingletonTest.cpp: the one instance is found, kept, created when missing, and extras go.
#include "persistence/MakeSingleton.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"

namespace nibblewick {
namespace {

// An empty component is enough to try the singleton base on a real engine. The tests ask for the
// instance, or set it, and then run a frame before they count the components left after a
// destruction.
class Audio : public MakeSingleton<Audio> {};

class MakeSingletonTest : public ::testing::Test {
 protected:
  engine::Engine engine{1};
  // Built from the engine, so it must stay declared after it: members are constructed in
  // declaration order.
  engine::FixedStepDriver driver{engine};
};

TEST_F(MakeSingletonTest, KeepsTheFirstFoundAndDestroysTheOthers) {
  Audio& first = engine.CreateObject("first").AddComponent<Audio>();
  engine.CreateObject("second").AddComponent<Audio>();
  EXPECT_EQ(Audio::Instance(engine), &first);
  driver.RunFrames(1);
  EXPECT_EQ(engine.FindObjectsOfType<Audio>(), (std::vector<Audio*>{&first}));
  EXPECT_EQ(Audio::Instance(engine), &first);
}

TEST_F(MakeSingletonTest, CreatesOneWhenNoneExistsAndAgainAfterItIsDestroyed) {
  Audio* created = Audio::Instance(engine);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().Name(), "GameObject");
  EXPECT_EQ(Audio::Instance(engine), created);
  engine.Destroy(created->gameObject());
  driver.RunFrames(1);
  // The destroyed component must not be handed out again. The count below shows that one live
  // replacement exists.
  Audio* again = Audio::Instance(engine);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(engine.FindObjectsOfType<Audio>().size(), 1u);
}

TEST_F(MakeSingletonTest, SettingIgnoresNull) {
  Audio& chosen = engine.CreateObject("chosen").AddComponent<Audio>();
  Audio::SetInstance(&chosen);
  // A null must not clear the instance chosen just before.
  Audio::SetInstance(nullptr);
  EXPECT_EQ(Audio::Instance(engine), &chosen);
}

}  // namespace
}  // namespace nibblewick
