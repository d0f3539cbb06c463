// PopupLayer.cpp
#include "ui/PopupLayer.h"

#include "ui/PopupManager.h"

namespace nibblewick {

using MyPopupUtility::PopupManager;

// Empties the manager before Init, because SetTemplate throws on a key it already holds; null
// template references are skipped.
void PopupLayer::Awake() {
  PopupManager::ReleaseResources();
  PopupManager::Init(transform());
  for (const auto& [key, popupTemplate] : templates) {
    if (popupTemplate) PopupManager::SetTemplate(key, *popupTemplate);
  }
}

}  // namespace nibblewick
