// WebPage.cpp: the page's JavaScript side of the calls, reached through EM_JS.
#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>

// NOTE: each call checks for the page object, so the game also runs on a page of someone
// else's making (a test page, an embedding) that has none.
// clang-format off
EM_JS(void, nibblewick_page_show_error, (const char* text), {
  if (window.nibblewickPage) window.nibblewickPage.showError(UTF8ToString(text));
});
EM_JS(void, nibblewick_page_hide_error, (), {
  if (window.nibblewickPage) window.nibblewickPage.hideError();
});
EM_JS(void, nibblewick_page_stop, (const char* text), {
  if (window.nibblewickPage) window.nibblewickPage.stop(UTF8ToString(text));
});
EM_JS(void, nibblewick_page_show_notice, (const char* text), {
  if (window.nibblewickPage) window.nibblewickPage.showNotice(UTF8ToString(text));
});
EM_JS(void, nibblewick_page_safe_area, (float* topAndBottom), {
  const area = window.nibblewickPage ? window.nibblewickPage.safeArea() : [0, 0, 0, 0];
  HEAPF32[topAndBottom >> 2] = area[0];
  HEAPF32[(topAndBottom >> 2) + 1] = area[2];
});
EM_JS(void, nibblewick_page_publish_status, (const char* json), {
  if (window.nibblewickPage) window.nibblewickPage.publishStatus(UTF8ToString(json));
});
// clang-format on

namespace nibblewick::platform::web_page {

void ShowError(const std::string& text) { nibblewick_page_show_error(text.c_str()); }
void HideError() { nibblewick_page_hide_error(); }
void Stop(const std::string& text) { nibblewick_page_stop(text.c_str()); }
void ShowNotice(const std::string& text) { nibblewick_page_show_notice(text.c_str()); }

engine::SafeInsets CssSafeArea() {
  float topAndBottom[2] = {0, 0};
  nibblewick_page_safe_area(topAndBottom);
  return {topAndBottom[0], topAndBottom[1]};
}

void PublishStatus(const std::string& json) { nibblewick_page_publish_status(json.c_str()); }

}  // namespace nibblewick::platform::web_page
