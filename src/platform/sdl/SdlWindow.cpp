// SdlWindow.cpp: window and context creation, event pumping.
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/ui/PointerInput.h"
#include "platform/gl/GlApi.h"

namespace nibblewick::platform {
namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;  // pixels; a phone's portrait shape

struct ContextRequest {
  GlDialect dialect;
  int samples;  // multisampling; 0 for none
};

// Tried in order: the desktop profile before ES, smooth edges before none (where they pay).
constexpr std::array<ContextRequest, 4> kRequests{
    {{GlDialect::Core33, 4}, {GlDialect::Core33, 0}, {GlDialect::Es30, 4}, {GlDialect::Es30, 0}}};

void SetAttributes(const ContextRequest& request) {
  const bool core = request.dialect == GlDialect::Core33;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, core ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, core ? 3 : 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, request.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, request.samples);
}

// A CPU rasterising every sample of a multisampled frame spends about twice as long on it as on
// one sample per pixel (and llvmpipe offers 4 samples or none), which puts a swarm far over the
// frame budget; such drivers get the world pass's smooth outline lines instead.
bool RasterisesOnTheCpu() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr) return false;
  const std::string_view name(renderer);
  return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos ||
         name.find("Software Rasterizer") != std::string_view::npos;
}

// SDL falls back to drivers that show nothing when no real display answers; those count as a
// display only when asked for by name (SDL_VIDEODRIVER=offscreen for screenshots and tests).
bool ShowsNothingUnasked(std::string& error) {
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && std::string_view(asked).find(driver) != std::string_view::npos) return false;
  error = "only SDL's " + driver + " video driver is available";
  return true;
}

// Portrait, no taller than 90% of the usable desktop.
SDL_Point DefaultSize() {
  SDL_Rect usable{0, 0, kDefaultWidth, kDefaultHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kDefaultWidth, kDefaultHeight};
  const int height = std::min(kDefaultHeight, usable.h * 9 / 10);
  return {std::min(usable.w, height * kDefaultWidth / kDefaultHeight), height};
}

// Without a Wayland socket to look for, SDL's Wayland driver only prints libwayland's complaint;
// the one line about the missing display should be all the player sees.
void SkipUnreachableWayland() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr ||
      SDL_getenv("XDG_RUNTIME_DIR") != nullptr) {
    return;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
  // The frame loop owns SIGINT and SIGTERM; mouse events made from touches would double every tap.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SkipUnreachableWayland();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (ShowsNothingUnasked(error)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  const SDL_Point size = width > 0 && height > 0 ? SDL_Point{width, height} : DefaultSize();
  for (const ContextRequest& request : kRequests) {
    SetAttributes(request);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
      error = SDL_GetError();
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
      error = SDL_GetError();
      SDL_DestroyWindow(window);
      continue;
    }
    if (request.samples > 0 && RasterisesOnTheCpu()) {
      SDL_GL_DeleteContext(context);
      SDL_DestroyWindow(window);
      continue;
    }
    return std::make_unique<SdlWindow>(PassKey{}, window, context, request.dialect);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return nullptr;
}

SdlWindow::SdlWindow(PassKey, SDL_Window* window, SDL_GLContext context, GlDialect dialect)
    : window_(window), context_(context), dialect_(dialect) {
  // Waiting for the refresh avoids tearing; where it fails (Xvfb) the frame loop's pacing serves.
  SDL_GL_SetSwapInterval(1);
  engine::Log::Info(fmt::format("window {}x{}, {} {}", Drawable().width, Drawable().height,
                                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                reinterpret_cast<const char*>(glGetString(GL_VERSION))));
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::DrawableSize SdlWindow::Drawable() const {
  engine::DrawableSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void SdlWindow::SyncScreenSize(engine::Engine& engine) const {
  const engine::DrawableSize size = Drawable();
  if (size.width > 0 && size.height > 0 &&
      (size.width != engine.GetScreen().width || size.height != engine.GetScreen().height)) {
    engine.SetScreenSize(size.width, size.height);
  }
}

void SdlWindow::PumpEvents(engine::Engine& engine, engine::FrameInput& input) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const engine::Vector2 windowSize{static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
  const engine::DrawableSize drawable = Drawable();
  const engine::Vector2 drawableSize{static_cast<float>(drawable.width), static_cast<float>(drawable.height)};
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) input.closeRequested = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window, engine);
    if (event.type == SDL_KEYDOWN) SdlInputTranslator::AddKey(event.key, input);
    if (auto pointer = input_.Translate(event, windowSize, drawableSize)) engine.Pointers().Push(*pointer);
    if (auto notches = SdlInputTranslator::WheelNotches(event)) engine.Pointers().PushScroll(*notches);
  }
  SyncScreenSize(engine);
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, engine::Engine& engine) {
  // Losing the focus is this platform's "going to the background": the game saves as on a phone.
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && !engine.IsApplicationPaused()) engine.SetApplicationPaused(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && engine.IsApplicationPaused()) engine.SetApplicationPaused(false);
}

}  // namespace nibblewick::platform
