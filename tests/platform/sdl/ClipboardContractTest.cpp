// ClipboardContractTest.cpp: one contract for every clipboard backend: what is put on it comes
// back byte for byte, however long (a save code of a large save), and an empty text reads as
// nothing to paste.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/devices/Clipboard.h"
#include "platform/sdl/SdlClipboard.h"

namespace nibblewick {
namespace {

struct Backend {
  const char* name;
  std::function<std::unique_ptr<engine::Clipboard>()> make;
  friend void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }
};

class ClipboardContractTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // SDL keeps the clipboard of a driver without a system clipboard inside the process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    clipboard = GetParam().make();
  }
  void TearDown() override {
    clipboard.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
  }
  std::unique_ptr<engine::Clipboard> clipboard;
};

TEST_P(ClipboardContractTest, WhatIsPutOnItComesBack) {
  std::string code;
  for (int i = 0; code.size() < 300'000; ++i) code += "eJzLSM3JyVcozy/KSQEAGgQEXQ" + std::to_string(i);
  for (const std::string& text : {std::string("a"), std::string("caf\xc3\xa9 \xf0\x9f\x90\x9c"), code}) {
    ASSERT_TRUE(clipboard->SetText(text));
    EXPECT_EQ(clipboard->GetText(), text);
  }
}

TEST_P(ClipboardContractTest, AnEmptyTextIsNothingToPaste) {
  ASSERT_TRUE(clipboard->SetText("something"));
  clipboard->SetText("");
  EXPECT_EQ(clipboard->GetText().value_or(""), "");
}

TEST_P(ClipboardContractTest, ARequestedReadAnswersWithTheText) {
  ASSERT_TRUE(clipboard->SetText("eJzLSM3JyVcozy"));
  std::optional<engine::ClipboardRead> answer;
  clipboard->RequestText([&answer](engine::ClipboardRead read) { answer = std::move(read); });
  clipboard->Poll();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->text, "eJzLSM3JyVcozy");
  EXPECT_EQ(answer->refusal, "");
}

INSTANTIATE_TEST_SUITE_P(Backends, ClipboardContractTest,
                         ::testing::Values(Backend{"Memory",
                                                   [] { return std::make_unique<engine::MemoryClipboard>(); }},
                                           Backend{"Sdl", [] { return std::make_unique<platform::SdlClipboard>(); }}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace nibblewick
