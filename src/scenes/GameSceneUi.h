// GameSceneUi.h: builds the game scene's whole UI in code: the portrait canvas with the gameplay
// screen, the settings panel, the loading overlay and the popup layer with its templates, and the
// feedback manager with its sounds.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {
class Scene;
}

namespace nibblewick {

class FxManager;
class UIHandler;

namespace scenes {

// What the game scene's builder hands to the GameManager. Everything is owned by the scene (both
// roots carry DonotDestroy, so they move to the persistent scene as they wake).
struct GameSceneUi {
  engine::Ref<UIHandler> uiHandler;                 // on the canvas root; holds the three screens
  engine::Ref<FxManager> fxManager;                 // music, click, achievement and coin sounds
  engine::Ref<engine::RectTransform> coinTemplate;  // inactive flying coin with a child text
  engine::Ref<engine::RectTransform> canvasRT;      // the canvas root, 1080 x 1920 canvas units
};

// Creates the canvas and the feedback manager as two root objects of scene and wires every
// reference of the UI handler, the screens and the feedback manager. The loading overlay starts
// shown; the settings panel and the level-complete panel start hidden.
GameSceneUi BuildGameSceneUi(engine::Scene& scene);

}  // namespace scenes
}  // namespace nibblewick
