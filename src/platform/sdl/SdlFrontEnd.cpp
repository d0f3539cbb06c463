// SdlFrontEnd.cpp: opening the window and its renderer, and the desktop's devices.
#include "platform/sdl/SdlFrontEnd.h"

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlHaptics.h"

namespace nibblewick::platform {

// The window comes first because the renderer needs the GL context that window creation leaves
// current. Each of the two steps has its own error text, and error is written only on failure.
std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Open(const Request& request, std::string& error) {
  std::string reason;
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(request.title, request.width, request.height, reason);
  if (!window) {
    error = fmt::format("no display ({})", reason);
    return nullptr;
  }
  try {
    auto renderer = std::make_unique<GlRenderer>(window->Dialect(), request.fontFolder);
    // The renderer takes its shader dialect from the window, whose context may be either of two
    // kinds, so ownership of both moves together.
    return std::make_unique<SdlFrontEnd>(PassKey{}, std::move(window), std::move(renderer), request.safeArea);
  } catch (const engine::Error& e) {
    // Only engine::Error becomes a null result; other exceptions pass to the caller. Either way
    // the local window closes itself on the way out.
    error = fmt::format("cannot draw in the window ({})", e.what());
    return nullptr;
  }
}

SdlFrontEnd::SdlFrontEnd(PassKey, std::unique_ptr<SdlWindow> window, std::unique_ptr<GlRenderer> renderer,
                         engine::SafeInsets safeArea)
    : window_(std::move(window)), renderer_(std::move(renderer)), safeArea_(safeArea) {}

// Reverse member order would already destroy the renderer before the window; the explicit reset
// keeps that order even if the members are rearranged.
SdlFrontEnd::~SdlFrontEnd() { renderer_.reset(); }

std::unique_ptr<engine::AudioDevice> SdlFrontEnd::OpenAudio(const engine::GameTime& clock) {
  return SdlAudioDevice::Open(clock);
}

std::unique_ptr<engine::Haptics> SdlFrontEnd::OpenHaptics() { return std::make_unique<SdlHaptics>(); }

std::unique_ptr<engine::Clipboard> SdlFrontEnd::OpenClipboard() { return std::make_unique<SdlClipboard>(); }

}  // namespace nibblewick::platform
