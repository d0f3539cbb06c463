// WebCanvasFrontEnd.h: the game on a web page: a WebGL 2 context on the page's #canvas, sized to
// its CSS box times the device pixel ratio; touch, mouse, wheel and keys through html5.h; the app
// pause notification when the page is hidden (visibilitychange, pagehide) and again when it is
// shown, given to the engine at once, since a hidden page runs no frames in which to do it; a
// lost WebGL context covered by a message, with the renderer made anew once it is restored.
// One per page, owned by the web main for the page's life; browser builds only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <emscripten/html5.h>

#include "engine/audio/AudioDevice.h"
#include "engine/devices/Clipboard.h"
#include "engine/devices/Haptics.h"
#include "engine/frontend/FrontEnd.h"
#include "engine/frontend/Renderer.h"
#include "platform/web/BrowserInputTranslator.h"

namespace nibblewick::platform {

class WebCanvasFrontEnd : public engine::FrontEnd {
  struct PassKey {};

 public:
  // How the platform's parts are made; each is called on the page's thread, the renderer's
  // with the canvas's context current (again after every restored context).
  struct Backends {
    std::function<std::unique_ptr<engine::Renderer>()> renderer;
    std::function<std::unique_ptr<engine::AudioDevice>(const engine::GameTime&)> audio;
    std::function<std::unique_ptr<engine::Haptics>()> haptics;
    std::function<std::unique_ptr<engine::Clipboard>()> clipboard;
  };

  // Null when the page's #canvas gives no WebGL 2 context; error says why, for the page.
  static std::unique_ptr<WebCanvasFrontEnd> Open(Backends backends, std::string& error);
  WebCanvasFrontEnd(PassKey, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, Backends backends);
  ~WebCanvasFrontEnd() override;
  WebCanvasFrontEnd(const WebCanvasFrontEnd&) = delete;
  WebCanvasFrontEnd& operator=(const WebCanvasFrontEnd&) = delete;

  engine::DrawableSize Drawable() const override { return drawable_; }
  engine::SafeInsets SafeArea() const override { return safeArea_; }
  void PollInput(engine::Engine& engine, engine::FrameInput& input) override;
  engine::Renderer& GetRenderer() override { return guard_; }
  // The browser shows the canvas when the frame's callback returns.
  void Present() override {}
  std::unique_ptr<engine::AudioDevice> OpenAudio(const engine::GameTime& clock) override;
  std::unique_ptr<engine::Haptics> OpenHaptics() override;
  std::unique_ptr<engine::Clipboard> OpenClipboard() override { return backends_.clipboard(); }

  bool IsContextLost() const { return contextLost_; }
  // Drawable pixels per CSS pixel.
  float PixelRatio() const { return pixelRatio_; }

  // Called from the page's pagehide and pageshow listeners.
  void OnPageShown(bool shown);

 private:
  // Draws through the backend's renderer while the context lives; skips frames while it is lost.
  class ContextGuard : public engine::Renderer {
   public:
    explicit ContextGuard(WebCanvasFrontEnd& owner) : owner_(owner) {}
    void Draw(const engine::Engine& engine, engine::DrawableSize size) override;
    engine::FrameImage ReadFrame(engine::DrawableSize size) const override;

   private:
    WebCanvasFrontEnd& owner_;
  };

  void RegisterCallbacks();
  void FitCanvas();
  void SetPaused(bool paused);
  void OnContextLost();
  void OnContextRestored();

  static EM_BOOL OnTouchEvent(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnMouseEvent(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnWheelEvent(int type, const EmscriptenWheelEvent* event, void* self);
  static EM_BOOL OnKeyEvent(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnVisibilityEvent(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL OnContextEvent(int type, const void* reserved, void* self);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  Backends backends_;
  std::unique_ptr<engine::Renderer> renderer_;  // null while the context is lost
  ContextGuard guard_{*this};
  BrowserInputTranslator input_;
  engine::DrawableSize drawable_;
  float pixelRatio_ = 1;
  engine::SafeInsets safeArea_;       // drawable pixels
  engine::Engine* engine_ = nullptr;  // the engine of the last input poll; not owned
  bool hidden_ = false;               // the page is hidden (or going away)
  bool contextLost_ = false;
};

}  // namespace nibblewick::platform
