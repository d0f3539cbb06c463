// PopupManager.h: the bound run's registry of popup templates and live popups. Live popups are
// copies of a template under one parent object (the popup layer of the canvas), found again by
// the key their caller chose. Init/ReleaseResources are paired with the popup layer's life
// (PopupLayer); everything runs on the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Transform.h"

namespace nibblewick::MyPopupUtility {

class MyPopUP;

class PopupManager {
 public:
  PopupManager() = delete;

  static void Init(engine::Transform& popupParentTransform);
  static void UpdatePopupParent(engine::Transform& popupParentTransform);
  // Forgets the parent, the templates and the live popups (which stay in the scene).
  static void ReleaseResources();
  static bool IsInitialized();

  // Throws ArgumentError when key is registered already.
  static void SetTemplate(const std::string& key, MyPopUP& popupTemplate);
  // The live popup under key, made from the template under templateKey when there is none yet.
  // Before Init: logs "PopupManager not initialized yet" and returns null. Throws
  // KeyNotFoundError for a template key that was never registered.
  static MyPopUP* GetInstance(const std::string& templateKey, const std::string& key);
  static bool HasInstance(const std::string& key);
  // Drops the registration of this popup (called when a popup is destroyed).
  static void Remove(const MyPopUP& myPopUP);
  // Some object, shown or hidden, is parented under the popup parent.
  static bool IsAnyPopupActive();

  // Click pulse: the target's scale jumps to `scale` times itself and eases back over duretion
  // seconds of real time, then onAnimationDone (may be empty) runs.
  static void ButtonClickEffect(engine::Transform& target, std::function<void()> onAnimationDone,
                                float duretion = 0.2f);
  static void ButtonClickEffect(engine::Transform& target, float scale, std::function<void()> onAnimationDone,
                                float duretion = 0.2f);
};

}  // namespace nibblewick::MyPopupUtility
