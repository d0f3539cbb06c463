// Instantiate's pass over the Ref fields a component lists: targets inside the template follow
// the copy, others stay, and (in debug builds) a field left off the list stops the process.
#include <gtest/gtest.h>

#include <vector>

#include "../EngineFixture.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick::engine::testing {
namespace {

class Marker : public PassiveComponent {};

// Lists both of its fields.
class Aimer : public Component {
 public:
  Ref<Object> target;
  std::vector<Ref<Object>> targets;

  void VisitRefs(RefVisitor& visit) override { visit(target, targets); }
};

// Copies its fields but lists none of them.
class Forgetful : public Component {
 public:
  Ref<Object> target;
  std::vector<Ref<Object>> targets;
};

enum class Part { None, Root, RootTransform, Leg, LegMarker, Outside };

// The objects of a template (or of its copy) that a Ref can aim at, plus one outside it.
struct Parts {
  GameObject& root;
  GameObject& outside;

  Object* Get(Part part) const {
    GameObject& leg = root.Child(0);
    switch (part) {
      case Part::None: return nullptr;
      case Part::Root: return &root;
      case Part::RootTransform: return &root.transform();
      case Part::Leg: return &leg;
      case Part::LegMarker: return leg.GetComponent<Marker>();
      case Part::Outside: return &outside;
    }
    return nullptr;
  }
};

class InstantiateRefsTest : public EngineTest {
 protected:
  GameObject& outside = Make("outside");
  GameObject& original = Make("termite");

  InstantiateRefsTest() { original.CreateChild("leg").AddComponent<Marker>(); }
  Parts Template() { return {original, outside}; }
};

struct AimCase {
  Part aim;
  bool followsCopy;  // false: the copy keeps the original's target
};

TEST_F(InstantiateRefsTest, ListedRefsFollowTheCopyOnlyWhenTheirTargetIsInsideTheTemplate) {
  const AimCase cases[] = {
      {Part::Root, true},      {Part::RootTransform, true}, {Part::Leg, true},
      {Part::LegMarker, true}, {Part::Outside, false},      {Part::None, false},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.aim));
    auto& aimer = original.GetComponent<Aimer>() ? *original.GetComponent<Aimer>() : original.AddComponent<Aimer>();
    aimer.target = Ref<Object>(Template().Get(c.aim));
    aimer.targets = {Ref<Object>(Template().Get(c.aim)), Ref<Object>(outside)};

    GameObject& copy = engine.Instantiate(original);
    const Parts copied{copy, outside};
    const Aimer& copiedAimer = *copy.GetComponent<Aimer>();
    Object* expected = c.followsCopy ? copied.Get(c.aim) : Template().Get(c.aim);
    EXPECT_EQ(copiedAimer.target.Get(), expected);
    ASSERT_EQ(copiedAimer.targets.size(), 2u);
    EXPECT_EQ(copiedAimer.targets[0].Get(), expected);
    EXPECT_EQ(copiedAimer.targets[1].Get(), &outside);
    EXPECT_EQ(aimer.target.Get(), Template().Get(c.aim));  // the template keeps its own
  }
}

TEST_F(InstantiateRefsTest, AnUnlistedRefToOutsideTheTemplateIsHarmless) {
  auto& forgetful = original.AddComponent<Forgetful>();
  forgetful.target = Ref<Object>(outside);
  forgetful.targets = {Ref<Object>(outside)};
  GameObject& copy = engine.Instantiate(original);
  EXPECT_EQ(copy.GetComponent<Forgetful>()->target.Get(), &outside);
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
TEST_F(InstantiateRefsTest, AnUnlistedRefIntoTheTemplateStopsTheProcessNamingItsComponent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Part aims[] = {Part::Root, Part::Leg, Part::LegMarker};
  for (Part aim : aims) {
    SCOPED_TRACE(static_cast<int>(aim));
    for (bool inVector : {false, true}) {
      auto& forgetful =
          original.GetComponent<Forgetful>() ? *original.GetComponent<Forgetful>() : original.AddComponent<Forgetful>();
      forgetful.target = inVector ? Ref<Object>() : Ref<Object>(Template().Get(aim));
      forgetful.targets = {Ref<Object>(outside)};
      if (inVector) forgetful.targets.emplace_back(Template().Get(aim));
      EXPECT_DEATH(engine.Instantiate(original),
                   "a Ref of .*Forgetful on termite still points into the original; list it in VisitRefs");
    }
  }
}
#endif

}  // namespace
}  // namespace nibblewick::engine::testing
