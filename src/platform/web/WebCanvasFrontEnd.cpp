// WebCanvasFrontEnd.cpp: the canvas, its WebGL 2 context and the page's events.
#include "platform/web/WebCanvasFrontEnd.h"

#include <algorithm>
#include <cmath>

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "platform/web/WebPage.h"

namespace nibblewick::platform {
namespace {

constexpr const char* kCanvas = "#canvas";
// Most phones have 3 screen pixels per CSS pixel, some more. At 2 the game's shapes and texts are
// still sharp at arm's length and a frame fills less than half the pixels (780x1688 instead of
// 1170x2532 on a 390x844 phone), which is what decides a phone GPU's frame time and battery.
constexpr double kMostPixelsPerCssPixel = 2;
using Phase = engine::PointerEvent::Phase;

WebCanvasFrontEnd* pageListener = nullptr;  // the one front end pagehide and pageshow reach

// clang-format off
// Whether WebGL is drawn by a rasteriser on the CPU (SwiftShader, llvmpipe), by the renderer name
// the browser tells where it tells one: the name the page's own check read, else one asked of a
// scratch canvas (a canvas keeps the attributes of its first context for good).
EM_JS(int, nibblewick_rasterises_on_the_cpu, (), {
  let name = globalThis.nibblewickPage ? globalThis.nibblewickPage.glRenderer : undefined;
  if (name === undefined) {
    const gl = document.createElement("canvas").getContext("webgl2");
    const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    const lose = gl && gl.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
  }
  return /SwiftShader|llvmpipe|softpipe|Software/i.test(name) ? 1 : 0;
});
EM_JS(void, nibblewick_listen_to_page_lifecycle, (), {
  window.addEventListener("pagehide", () => Module._nibblewick_page_shown(0));
  window.addEventListener("pageshow", () => Module._nibblewick_page_shown(1));
});
// clang-format on

Phase TouchPhase(int type) {
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) return Phase::Down;
  if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) return Phase::Move;
  return Phase::Up;  // touchend and touchcancel
}

Phase MousePhase(int type) {
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) return Phase::Down;
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) return Phase::Move;
  return Phase::Up;
}

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreateContext(bool antialias) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = antialias ? EM_TRUE : EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) return 0;
  return context;
}

}  // namespace
}  // namespace nibblewick::platform

extern "C" EMSCRIPTEN_KEEPALIVE void nibblewick_page_shown(int shown) {
  if (nibblewick::platform::pageListener != nullptr) nibblewick::platform::pageListener->OnPageShown(shown != 0);
}

namespace nibblewick::platform {

// NOTE: as the desktop window does, a rasteriser on the CPU gets no multisampling: it spends about
// two and a half times as long on a multisampled frame (measured with SwiftShader at 1170x2532),
// while a phone's GPU smooths the edges at little cost.
std::unique_ptr<WebCanvasFrontEnd> WebCanvasFrontEnd::Open(Backends backends, std::string& error) {
  const bool onTheCpu = nibblewick_rasterises_on_the_cpu() != 0;
  if (onTheCpu) engine::Log::Info("WebGL draws on the CPU here: no multisampling");
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = CreateContext(!onTheCpu);
  if (context <= 0) {
    error = "the page's canvas gives no WebGL 2 context";
    return nullptr;
  }
  return std::make_unique<WebCanvasFrontEnd>(PassKey{}, context, std::move(backends));
}

WebCanvasFrontEnd::WebCanvasFrontEnd(PassKey, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, Backends backends)
    : context_(context), backends_(std::move(backends)) {
  FitCanvas();
  renderer_ = backends_.renderer();
  RegisterCallbacks();
  pageListener = this;
  nibblewick_listen_to_page_lifecycle();
}

WebCanvasFrontEnd::~WebCanvasFrontEnd() {
  pageListener = nullptr;
  emscripten_html5_remove_all_event_listeners();
  renderer_.reset();  // while its context still exists
  emscripten_webgl_destroy_context(context_);
}

void WebCanvasFrontEnd::RegisterCallbacks() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouseEvent);
  // Moves and releases outside the canvas still end a drag that started on it.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouseEvent);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouseEvent);
  emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, OnWheelEvent);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKeyEvent);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibilityEvent);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, OnContextEvent);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, OnContextEvent);
}

// The drawing buffer follows the canvas's CSS box at the device pixel ratio, at most
// kMostPixelsPerCssPixel, and the browser scales it to the screen; the ratio is taken from the
// rounded sizes, so touches land on the pixels.
void WebCanvasFrontEnd::FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelsPerCssPixel);
  const engine::DrawableSize wanted{static_cast<int>(std::lround(cssWidth * ratio)),
                                    static_cast<int>(std::lround(cssHeight * ratio))};
  if (wanted == drawable_) return;
  emscripten_set_canvas_element_size(kCanvas, wanted.width, wanted.height);
  drawable_ = wanted;
  pixelRatio_ = cssWidth > 0 ? static_cast<float>(wanted.width / cssWidth) : static_cast<float>(ratio);
  input_.SetPixelRatio(pixelRatio_);
  // The insets change with the screen's shape (a phone turned), never on their own.
  const engine::SafeInsets css = web_page::CssSafeArea();
  safeArea_ = {css.top * pixelRatio_, css.bottom * pixelRatio_};
}

void WebCanvasFrontEnd::PollInput(engine::Engine& engine, engine::FrameInput& input) {
  engine_ = &engine;
  if (engine.IsApplicationPaused() != hidden_) engine.SetApplicationPaused(hidden_);
  FitCanvas();
  engine.SetScreenSize(drawable_.width, drawable_.height);
  engine.SetSafeInsets(safeArea_);
  input_.Flush(engine.Pointers(), input);
}

std::unique_ptr<engine::AudioDevice> WebCanvasFrontEnd::OpenAudio(const engine::GameTime& clock) {
  return backends_.audio(clock);
}

std::unique_ptr<engine::Haptics> WebCanvasFrontEnd::OpenHaptics() { return backends_.haptics(); }

// A hidden page gets no frames: the pause, and the save it brings, cannot wait for the next poll.
void WebCanvasFrontEnd::SetPaused(bool paused) {
  hidden_ = paused;
  if (engine_ != nullptr && engine_->IsApplicationPaused() != paused) engine_->SetApplicationPaused(paused);
}

void WebCanvasFrontEnd::OnPageShown(bool shown) { SetPaused(!shown); }

void WebCanvasFrontEnd::OnContextLost() {
  contextLost_ = true;
  // Its GL objects died with the context; the deletes it makes on the way out are ignored.
  renderer_.reset();
  engine::Log::Warning("the WebGL context was lost; the game waits for the browser to restore it");
  web_page::ShowError("The graphics were lost. Waiting for the browser to give them back…");
}

void WebCanvasFrontEnd::OnContextRestored() {
  emscripten_webgl_make_context_current(context_);
  renderer_ = backends_.renderer();
  contextLost_ = false;
  engine::Log::Info("the WebGL context was restored; drawing again");
  web_page::HideError();
}

void WebCanvasFrontEnd::ContextGuard::Draw(const engine::Engine& engine, engine::DrawableSize size) {
  if (owner_.renderer_) owner_.renderer_->Draw(engine, size);
}

engine::FrameImage WebCanvasFrontEnd::ContextGuard::ReadFrame(engine::DrawableSize size) const {
  return owner_.renderer_ ? owner_.renderer_->ReadFrame(size) : engine::FrameImage{};
}

EM_BOOL WebCanvasFrontEnd::OnTouchEvent(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& front = *static_cast<WebCanvasFrontEnd*>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    front.input_.OnTouch(TouchPhase(type), touch.identifier,
                         {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)});
  }
  return EM_TRUE;  // no scrolling, no zooming of the page, no mouse events made up from touches
}

EM_BOOL WebCanvasFrontEnd::OnMouseEvent(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& front = *static_cast<WebCanvasFrontEnd*>(self);
  front.input_.OnMouse(MousePhase(type), event->button,
                       {static_cast<float>(event->targetX), static_cast<float>(event->targetY)});
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebCanvasFrontEnd::OnWheelEvent(int, const EmscriptenWheelEvent* event, void* self) {
  static_cast<WebCanvasFrontEnd*>(self)->input_.OnWheel(event->deltaY, static_cast<unsigned>(event->deltaMode));
  return EM_TRUE;
}

EM_BOOL WebCanvasFrontEnd::OnKeyEvent(int, const EmscriptenKeyboardEvent* event, void* self) {
  static_cast<WebCanvasFrontEnd*>(self)->input_.OnKey(event->key, event->repeat != 0);
  return EM_FALSE;  // the browser's own keys (reload, zoom) keep working
}

EM_BOOL WebCanvasFrontEnd::OnVisibilityEvent(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  static_cast<WebCanvasFrontEnd*>(self)->SetPaused(event->hidden != 0);
  return EM_FALSE;
}

EM_BOOL WebCanvasFrontEnd::OnContextEvent(int type, const void*, void* self) {
  auto& front = *static_cast<WebCanvasFrontEnd*>(self);
  if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST)
    front.OnContextLost();
  else
    front.OnContextRestored();
  return EM_TRUE;
}

}  // namespace nibblewick::platform
