// Build-indexed loading over frames, the loaded event and objects kept across loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "../EngineFixture.h"

namespace nibblewick::engine::testing {
namespace {

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    for (int index : {0, 1}) {
      // Registering only stores the builder; the objects and their recorders appear when the scene
      // is loaded. The index is captured by value because the loop variable is gone by then.
      engine.Scenes().Register(index, "scene" + std::to_string(index), [this, index](Scene& scene) {
        scene.CreateObject("content" + std::to_string(index))
            .AddComponent<Recorder>(&journal, "c" + std::to_string(index));
      });
    }
  }
};

TEST_F(SceneTest, AsyncLoadReportsProgressOverFramesThenBuildsAndAnnouncesTheScene) {
  std::vector<std::string> loaded;
  engine.Scenes().sceneLoaded.Add([&](Scene& s) { loaded.push_back(s.Name()); });
  auto op = engine.Scenes().LoadSceneAsync(1);
  std::vector<float> progress;
  while (!op->IsDone()) {
    Frames(1);
    progress.push_back(op->Progress());
  }
  // One sample is taken per frame until the operation is done, so the number of samples is the
  // number of frames the load took.
  EXPECT_EQ(progress.size(), static_cast<std::size_t>(SceneManager::kLoadFrames));
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // Progress may reach 1 only in the frame that completes the load, so the sample before the last
  // must still be below it.
  EXPECT_LT(progress[progress.size() - 2], 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(loaded, (std::vector<std::string>{"scene1"}));
  EXPECT_EQ(engine.Scenes().ActiveScene().BuildIndex(), 1);
  EXPECT_NE(engine.Find("content1"), nullptr);
  // Only indices 0 and 1 are registered.
  EXPECT_THROW(engine.Scenes().LoadSceneAsync(7), ArgumentError);
}

TEST_F(SceneTest, SingleModeLoadDestroysTheOldSceneButKeepsSurvivors) {
  engine.Scenes().LoadScene(0);
  GameObject& keeper = engine.CreateObject("keeper");
  keeper.AddComponent<Recorder>(&journal, "k");
  engine.DontDestroyOnLoad(keeper);
  // The content is looked up straight after LoadScene, with no frame in between.
  Ref<GameObject> old(engine.Find("content0"));
  journal.clear();
  auto op = engine.Scenes().LoadSceneAsync(1);
  driver.RunUntil([&] { return op->IsDone(); }, 10);
  EXPECT_FALSE(old.IsAlive());
  EXPECT_EQ(engine.Find("keeper"), &keeper);
  std::vector<std::string> transitions;
  // Drops the per-frame lines; "Update" also matches LateUpdate.
  std::copy_if(journal.begin(), journal.end(), std::back_inserter(transitions), [](const std::string& line) {
    return line.find("Update") == std::string::npos && line.find("Start") == std::string::npos;
  });
  // The old scene is torn down before the new one is built. No line of "k" appears, so the
  // survivor was neither disabled nor destroyed.
  EXPECT_EQ(transitions, (std::vector<std::string>{"c0.OnDisable", "c0.OnDestroy", "c1.Awake", "c1.OnEnable"}));
}

}  // namespace
}  // namespace nibblewick::engine::testing
