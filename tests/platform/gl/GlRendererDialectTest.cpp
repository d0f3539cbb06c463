// GlRendererDialectTest.cpp: the shared GL renderer on each context it is built for: OpenGL 3.3
// core (the desktop) and OpenGL ES 3.0 (what a browser's WebGL 2 offers), through SDL's offscreen
// driver. A frame of the game's UI over a world of every mesh kind builds its shaders, draws
// without a GL error and shows more than the background; the frame reads back at its size. The
// still layer shows what drawing the world whole shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>

#include "../../ui/GameUiFixture.h"
#include "GlDrivers.h"
#include "engine/render/Camera.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/GlRenderer.h"
#include "platform/text/TextRasteriser.h"
#include "scenes/CameraRig.h"
#include "scenes/SceneShapes.h"

namespace nibblewick::testing {
namespace {

using platform::GlDialect;

constexpr engine::DrawableSize kSize{180, 320};

// An offscreen window with a context of exactly one dialect; empty where the driver has none.
class DialectContext {
 public:
  explicit DialectContext(GlDialect dialect) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const bool core = dialect == GlDialect::Core33;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, core ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, core ? 3 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window_ = SDL_CreateWindow("dialect", 0, 0, kSize.width, kSize.height, SDL_WINDOW_OPENGL);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
  }
  ~DialectContext() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  DialectContext(const DialectContext&) = delete;
  DialectContext& operator=(const DialectContext&) = delete;
  bool Usable() const { return context_ != nullptr; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

class GlRendererDialectTest : public GameUiTest, public ::testing::WithParamInterface<GlDialect> {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    KeepGlDriversLoaded();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // A camera over one shape of every kind, several of them instanced, and a box of every surface.
  void BuildWorld() {
    engine::Scene& scene = engine.Scenes().ActiveScene();
    scenes::AddMainCamera(scene, {0, 1.5f, -2.5f}, {0, 0, 0}, {SceneBox{{0, 0, 0.3f}, {2, 0.2f, 1}}});
    engine::GameObject& root = scene.CreateObject("World");
    using Kind = engine::MeshShape::Kind;
    int i = 0;
    for (Kind kind : {Kind::Box, Kind::Sphere, Kind::Cylinder, Kind::Capsule, Kind::SoftShadow, Kind::Legs}) {
      for (int copy = 0; copy < 3; ++copy, ++i) {
        scenes::AddShape(root, "shape", kind,
                         {-0.8f + 0.12f * static_cast<float>(i), 0, 0.3f * static_cast<float>(copy)},
                         {0.1f, 0.1f, 0.1f}, {0.8f, 0.3f, 0.2f, 1});
      }
    }
    using Surface = engine::MeshShape::Surface;
    for (Surface surface : {Surface::Wood, Surface::Cloth, Surface::Icing}) {
      scenes::WithSurface(scenes::AddShape(root, "surfaced", Kind::Box, {0.12f * static_cast<float>(i++), 0, -0.3f},
                                           {0.3f, 0.1f, 0.2f}, {0.8f, 0.6f, 0.4f, 1}),
                          surface);
    }
  }
};

TEST_P(GlRendererDialectTest, DrawsTheWorldAndTheUiWithoutAGlError) {
  DialectContext context(GetParam());
  if (!context.Usable()) GTEST_SKIP() << "no such GL context here: " << SDL_GetError();
  Bind({.coins = 1000});
  BuildWorld();
  engine.SetScreenSize(kSize.width, kSize.height);
  Frames(30);
  platform::GlRenderer renderer(GetParam(), platform::TextRasteriser::AssetFontFolder());
  renderer.Draw(engine, kSize);
  renderer.Draw(engine, kSize);  // the second frame reuses what the first one made
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  const engine::FrameImage frame = renderer.ReadFrame(kSize);
  ASSERT_EQ(frame.width, kSize.width);
  ASSERT_EQ(frame.height, kSize.height);
  ASSERT_EQ(frame.rgba.size(), static_cast<std::size_t>(kSize.width * kSize.height * 4));
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
    colours.insert(static_cast<std::uint32_t>(frame.rgba[i]) << 16 |
                   static_cast<std::uint32_t>(frame.rgba[i + 1]) << 8 | frame.rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 50u) << "shapes, panels and antialiased text, not a cleared screen";
}

// Pixels where the two frames differ in any channel.
int DifferingPixels(const engine::FrameImage& a, const engine::FrameImage& b) {
  int differing = 0;
  for (std::size_t i = 0; i + 3 < std::min(a.rgba.size(), b.rgba.size()); i += 4) {
    differing += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2] ? 1 : 0;
  }
  return differing;
}

// The still layer stands in for drawing the room: after each change, the frame drawn through it
// equals the same frame drawn whole (its shapes no longer marked still), and it is drawn again
// exactly when what it shows changed.
TEST_P(GlRendererDialectTest, TheStillLayerShowsWhatDrawingTheWorldWholeShows) {
  DialectContext context(GetParam());
  if (!context.Usable()) GTEST_SKIP() << "no such GL context here: " << SDL_GetError();
  Bind({.coins = 1000});
  BuildWorld();
  engine::GameObject& room = engine.Scenes().ActiveScene().CreateObject("Room");
  using Kind = engine::MeshShape::Kind;
  // A floor under the shapes, a wall behind them and a board before the first row that hides
  // part of it: the moving shapes are depth-tested against the layer's depth.
  engine::GameObject& floor = scenes::WithSurface(
      scenes::AddShape(room, "Floor", Kind::Box, {0, -0.06f, 0.3f}, {3, 0.02f, 3}, {0.7f, 0.6f, 0.5f, 1}),
      engine::MeshShape::Surface::Wood);
  scenes::AddShape(room, "Wall", Kind::Box, {0, 0.4f, 0.9f}, {3, 1, 0.05f}, {0.9f, 0.85f, 0.8f, 1});
  scenes::AddShape(room, "Board", Kind::Box, {-0.3f, 0.02f, -0.1f}, {0.5f, 0.1f, 0.02f}, {0.3f, 0.5f, 0.8f, 1});
  const auto markStill = [&room](bool still) {
    for (engine::MeshShape* shape : room.GetComponentsInChildren<engine::MeshShape>(false)) shape->still = still;
  };
  markStill(true);
  engine.SetScreenSize(kSize.width, kSize.height);
  Frames(30);
  platform::GlRenderer renderer(GetParam(), platform::TextRasteriser::AssetFontFolder());
  engine::DrawableSize size = kSize;
  using Use = platform::GlWorldRenderer::StillUse;
  const struct {
    const char* change;
    std::function<void()> apply;
    Use expected;
  } steps[] = {
      {"the first frame", [] {}, Use::Redrawn},
      {"nothing", [] {}, Use::Copied},
      {"a still shape moved",
       [&floor] {
         floor.transform().SetPosition({0.01f, -0.06f, 0.3f});
       },
       Use::Redrawn},
      {"nothing after it", [] {}, Use::Copied},
      {"the camera moved",
       [this] {
         engine::Camera::Main(engine)->transform().SetPosition({0.05f, 1.5f, -2.5f});
       },
       Use::Redrawn},
      {"the screen's size",
       [&size] {
         size = {150, 300};
       },
       Use::Redrawn},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    engine.SetScreenSize(size.width, size.height);
    renderer.Draw(engine, size);
    EXPECT_EQ(renderer.LastFrame().still, step.expected);
    const engine::FrameImage layered = renderer.ReadFrame(size);
    markStill(false);
    renderer.Draw(engine, size);
    EXPECT_EQ(renderer.LastFrame().still, Use::Drawn);
    const engine::FrameImage whole = renderer.ReadFrame(size);
    markStill(true);
    // The layer is drawn upside down (see StillLayer.h): a pixel whose centre lies exactly on the
    // edge two triangles share may go to the other of them.
    EXPECT_LE(DifferingPixels(layered, whole), size.width * size.height / 1000);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Dialects, GlRendererDialectTest, ::testing::Values(GlDialect::Core33, GlDialect::Es30),
                         [](const auto& testCase) { return testCase.param == GlDialect::Core33 ? "Core33" : "Es30"; });

}  // namespace
}  // namespace nibblewick::testing
