// SdlFrontEnd.h: the desktop's front end: the SDL2 window with its GL context, the shared GL
// renderer drawing into it, SDL2_mixer sound and SDL's haptic rumble. A desktop has no notch, so
// its safe area is the one asked for when opening (--safe-area, to see a phone's layout). One per
// process, owned by the desktop host.
#pragma once

#include <memory>
#include <string>

#include "engine/frontend/FrontEnd.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/DesktopModule.h"
#include "platform/sdl/SdlWindow.h"

namespace nibblewick::platform {

class SdlFrontEnd : public engine::FrontEnd {
  struct PassKey {};

 public:
  using Request = WindowRequest;
  // Null when nothing can be shown; error then says why in a few words ("no display (...)",
  // "cannot draw in the window (...)").
  static std::unique_ptr<SdlFrontEnd> Open(const Request& request, std::string& error);
  SdlFrontEnd(PassKey, std::unique_ptr<SdlWindow> window, std::unique_ptr<GlRenderer> renderer,
              engine::SafeInsets safeArea);
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  engine::DrawableSize Drawable() const override { return window_->Drawable(); }
  engine::SafeInsets SafeArea() const override { return safeArea_; }
  void PollInput(engine::Engine& engine, engine::FrameInput& input) override { window_->PumpEvents(engine, input); }
  engine::Renderer& GetRenderer() override { return *renderer_; }
  void Present() override { window_->Present(); }
  std::unique_ptr<engine::AudioDevice> OpenAudio(const engine::GameTime& clock) override;
  std::unique_ptr<engine::Haptics> OpenHaptics() override;
  std::unique_ptr<engine::Clipboard> OpenClipboard() override;

  SdlWindow& Window() { return *window_; }

 private:
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;  // destroyed first, while the window's context exists
  engine::SafeInsets safeArea_;
};

}  // namespace nibblewick::platform
