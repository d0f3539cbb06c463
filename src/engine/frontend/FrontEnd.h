// FrontEnd.h: the platform's half of the game on a device: the surface it is drawn on, the input
// it reads, the renderer, the sound output and the vibration. A desktop window and a browser's
// canvas are backends of it. The host owns one for the process and drives frames through the
// app's game loop, which calls, per frame:
//   1. PollInput: pointer and wheel events go to the engine's PointerInput, focus and visibility
//      changes to Engine::SetApplicationPaused, the drawable's size to the engine's screen;
//      close, back and key presses come back in FrameInput
//   2. (the engine steps)
//   3. GetRenderer().Draw
//   4. Present
// Everything runs on the thread that made the front end.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/devices/Clipboard.h"
#include "engine/devices/Haptics.h"
#include "engine/frontend/DrawableSize.h"
#include "engine/frontend/FrameInput.h"
#include "engine/render/Screen.h"

namespace nibblewick::engine {

class Engine;
class Renderer;
struct GameTime;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // The surface's size now, in pixels.
  virtual DrawableSize Drawable() const = 0;
  // The strips of the surface the system draws over (a notch, a home indicator), in pixels;
  // where the device reports none, the ones asked for on the command line (or zero).
  virtual SafeInsets SafeArea() const = 0;

  // Hands the input that arrived since the last call to engine (see the order above) and
  // reports the rest in input, which the caller cleared.
  virtual void PollInput(Engine& engine, FrameInput& input) = 0;
  // Draws into the surface; valid for the front end's life.
  virtual Renderer& GetRenderer() = 0;
  // Shows the frame drawn since the last call.
  virtual void Present() = 0;

  // The devices of this platform, made once and installed into the engine before the first
  // scene loads. Both always answer: a platform without sound or vibration returns the null
  // device (voices then timed on clock).
  virtual std::unique_ptr<AudioDevice> OpenAudio(const GameTime& clock) = 0;
  virtual std::unique_ptr<Haptics> OpenHaptics() = 0;
  // The system's clipboard; a platform without one keeps the text in this process.
  virtual std::unique_ptr<Clipboard> OpenClipboard() { return std::make_unique<MemoryClipboard>(); }
};

}  // namespace nibblewick::engine
