// SdlWindow.h: the game window: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0
// where the desktop profile is unavailable), resizable, portrait and sized to fit the desktop.
// Pumps SDL's events into the engine once per frame: pointers, the app pause notification on
// focus changes and the screen size; closing, the back key and other keys go to FrameInput.
// One per process, owned by SdlFrontEnd.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/frontend/DrawableSize.h"
#include "engine/frontend/FrameInput.h"
#include "platform/gl/GlProgram.h"
#include "platform/sdl/SdlInputTranslator.h"

namespace nibblewick::engine {
class Engine;
}

namespace nibblewick::platform {

class SdlWindow {
  struct PassKey {};

 public:
  // Null when no display can be opened (no video device, no window, no GL context); error says why.
  // A width or height of 0 sizes the window to fit the desktop, portrait.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& error);
  SdlWindow(PassKey, SDL_Window* window, SDL_GLContext context, GlDialect dialect);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Called at the start of each frame: hands pending input to the engine, reports the rest in
  // input (Escape and Android's back key as back requests; letters and digits as keys) and keeps
  // the engine's screen size equal to the drawable.
  void PumpEvents(engine::Engine& engine, engine::FrameInput& input);
  // Makes the engine's screen the drawable's size in pixels.
  void SyncScreenSize(engine::Engine& engine) const;
  engine::DrawableSize Drawable() const;
  // Shows the frame drawn since the last call.
  void Present() { SDL_GL_SwapWindow(window_); }

  GlDialect Dialect() const { return dialect_; }

 private:
  void HandleWindowEvent(const SDL_WindowEvent& event, engine::Engine& engine);

  SDL_Window* window_;     // owned
  SDL_GLContext context_;  // owned
  GlDialect dialect_;
  SdlInputTranslator input_;
};

}  // namespace nibblewick::platform
