// PopupManager.cpp
#include "ui/PopupManager.h"

#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/MyPopUP.h"
#include "ui/UiState.h"

namespace nibblewick::MyPopupUtility {
namespace {

using Registry = PopupRegistry;

// Keeps popup templates and live popups in the current run's UI state, and makes, finds and drops
// popups by key. A parent must be set and the templates registered first; GetInstance then clones
// a template under that parent and records the copy, and Remove drops that record. State() is
// looked up on each call, so the functions here keep nothing of their own between calls. The click
// pulse stands apart: it touches only its target and the engine's tweens.
Registry& State() { return CurrentUi::Get().popups; }

}  // namespace

void PopupManager::Init(engine::Transform& popupParentTransform) { State().popupParent = popupParentTransform; }

void PopupManager::UpdatePopupParent(engine::Transform& popupParentTransform) {
  State().popupParent = popupParentTransform;
}

void PopupManager::ReleaseResources() { State() = Registry{}; }

// The parent is held by a Ref that reads null once its object is destroyed, so this can turn false
// without ReleaseResources.
bool PopupManager::IsInitialized() { return State().popupParent.Get() != nullptr; }

void PopupManager::SetTemplate(const std::string& key, MyPopUP& popupTemplate) {
  // On a duplicate key emplace inserts nothing, so the earlier template is still registered when
  // the error is thrown.
  if (!State()._template.emplace(key, engine::Ref<MyPopUP>(popupTemplate)).second) {
    throw engine::ArgumentError("popup template \"" + key + "\" is registered already");
  }
}

MyPopUP* PopupManager::GetInstance(const std::string& templateKey, const std::string& key) {
  Registry& state = State();
  if (!IsInitialized()) {
    engine::Log::Error("PopupManager not initialized yet");
    return nullptr;
  }
  // The contains test keeps operator[] from adding an empty entry. An entry whose popup was
  // destroyed gives null here, so a new copy is made and replaces it. A live popup is returned
  // whichever template it came from: templateKey is not looked at.
  if (MyPopUP* live = state._popupInstace.contains(key) ? state._popupInstace[key].Get() : nullptr) return live;
  auto found = state._template.find(templateKey);
  // A template that was registered but has since been destroyed ends in the same error as an
  // unknown key.
  if (found == state._template.end() || !found->second) {
    throw engine::KeyNotFoundError("no popup template \"" + templateKey + "\"");
  }
  engine::GameObject& parent = state.popupParent->gameObject();
  engine::GameObject& copy = parent.GetEngine().Instantiate(found->second->gameObject(), &parent);
  auto* popup = copy.GetComponent<MyPopUP>();
  state._popupInstace[key] = engine::Ref<MyPopUP>(popup);
  popup->popupKey = key;
  copy.transform().SetLocalScale({1, 1, 1});
  return popup;
}

bool PopupManager::HasInstance(const std::string& key) {
  auto found = State()._popupInstace.find(key);
  // An entry can outlast its popup, so finding the key is not enough: the Ref must still be live.
  return found != State()._popupInstace.end() && found->second;
}

void PopupManager::Remove(const MyPopUP& myPopUP) {
  auto& live = State()._popupInstace;
  // Suppose popup A was destroyed and B now lives under the same key: a late Remove(A) finds B's
  // entry and leaves it alone.
  auto found = live.find(myPopUP.popupKey);
  // Only the registered popup itself: a destroyed template copy has no key of its own.
  if (found != live.end() && (!found->second || found->second.Get() == &myPopUP)) live.erase(found);
}

bool PopupManager::IsAnyPopupActive() {
  const engine::Transform* parent = State().popupParent.Get();
  // Counts the parent's children, not registry entries, so a popup that Remove dropped still
  // counts while it is in the scene.
  return parent != nullptr && parent->gameObject().ChildCount() > 0;
}

void PopupManager::ButtonClickEffect(engine::Transform& target, std::function<void()> onAnimationDone, float duretion) {
  ButtonClickEffect(target, 1.1f, std::move(onAnimationDone), duretion);
}

void PopupManager::ButtonClickEffect(engine::Transform& target, float scale, std::function<void()> onAnimationDone,
                                     float duretion) {
  const engine::Vector3 rest = target.LocalScale();
  target.SetLocalScale(rest * scale);
  const engine::Ref<engine::Transform> pulsed(target);
  // NOTE: on real time like the popup's own animations, so a paused game still takes the click.
  target.gameObject()
      .GetEngine()
      .Tweens()
      .Scale(target, rest, duretion)
      .SetEase(engine::Ease::InOutBack)
      .SetIgnoreTimeScale(true)
      .OnComplete([pulsed, rest, done = std::move(onAnimationDone)] {
        // Skipped when the target was destroyed during the pulse; the callback below does not
        // depend on it.
        if (pulsed) pulsed->SetLocalScale(rest);
        if (done) done();
      });
}

}  // namespace nibblewick::MyPopupUtility
