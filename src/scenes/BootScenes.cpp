// BootScenes.cpp: layout of the splash and loading scenes (canvas units 1080 x 1920, y up) and
// the wiring of the loading scene: the tracking-consent step starts the game.
#include "scenes/BootScenes.h"

#include "analytics/TrackingConsentManager.h"
#include "analytics/services/GameMetricsIntegration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneRegistry.h"
#include "ui/LoadingScene.h"
#include "ui/SplashScreen.h"

namespace nibblewick::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Sprite;

constexpr Color kBack{0.16f, 0.12f, 0.28f};
constexpr Color kGold{1.0f, 0.78f, 0.20f};
constexpr Color kTrack{0.20f, 0.27f, 0.33f};
constexpr Color kPaper{1.0f, 1.0f, 1.0f};
constexpr int kAboveTheGame = 100;  // the loading canvas stays over the game scene's until it goes

// The cast is unchecked, so the object must already carry a RectTransform. Canvas meets this by
// passing one to CreateObject; a plain scene object must not come through here.
RectTransform& Rt(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// Makes the root that both scenes build on, with a backdrop stretched over it. The backdrop is
// created before the caller adds anything, so it is the first child.
GameObject& Canvas(engine::Scene& scene, const char* name) {
  GameObject& canvas = scene.CreateObject(name, std::make_shared<RectTransform>());
  canvas.AddComponent<engine::Canvas>().SetSortingOrder(kAboveTheGame);
  Rt(canvas).SetSizeDelta({1080, 1920});
  GameObject& back = canvas.CreateChild("Background");
  Rt(back).Stretch();
  auto& image = back.AddComponent<engine::Image>();
  image.SetSprite(Sprite{"boot_back", Sprite::Shape::Rectangle, Color::White()});
  image.SetColor(kBack);
  return canvas;
}

// Both anchors sit at the parent's centre, so position is an offset from there and size is the
// full extent. On the 1920-high canvas, y = -860 lies 100 units above the bottom edge (960 - 860).
GameObject& Element(GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
  GameObject& child = parent.CreateChild(name);
  Rt(child).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  Rt(child).SetAnchoredPosition(position);
  Rt(child).SetSizeDelta(size);
  return child;
}

engine::Text& Label(GameObject& parent, const char* name, engine::Vector2 position, std::string content, float size,
                    Color color) {
  // The box grows with the font: size 130 gives a height of 208. Its width of 960 leaves 60 units
  // free on each side of the 1080-wide canvas.
  auto& text = Element(parent, name, position, {960, size * 1.6f}).AddComponent<engine::Text>();
  text.SetText(std::move(content));
  text.SetFontSize(size);
  text.SetColor(color);
  text.SetAlignment(engine::Text::Alignment::Center);
  text.SetOverflow(engine::Text::Overflow::Shrink);  // one line each, on any screen
  return text;
}

// Returns the gold fill, not the track behind it, because the fill amount is what shows progress.
// The fill is a child stretched over the track, so moving or resizing the track carries it along.
engine::Image& Bar(GameObject& parent) {
  GameObject& back = Element(parent, "ProgressBack", {0, -160}, {760, 50});
  auto& track = back.AddComponent<engine::Image>();
  track.SetSprite(Sprite{"bar", Sprite::Shape::RoundedRectangle, Color::White()});
  track.SetColor(kTrack);
  GameObject& fill = back.CreateChild("Progress");
  Rt(fill).Stretch();
  auto& bar = fill.AddComponent<engine::Image>();
  bar.SetSprite(Sprite{"bar", Sprite::Shape::RoundedRectangle, Color::White()});
  bar.SetColor(kGold);
  bar.SetType(engine::Image::Type::Filled);
  bar.SetFillAmount(0);
  return bar;
}

void BuildSplashScene(engine::Scene& scene) {
  GameObject& canvas = Canvas(scene, "SplashCanvas");
  Label(canvas, "Title", {0, 120}, "Nibblewick", 130, kGold).SetWeight(engine::Text::Weight::Bold);
  Label(canvas, "Tagline", {0, -40}, "little eaters, big numbers", 52, kPaper);
  canvas.AddComponent<SplashScreen>();
}

void BuildLoadingScene(engine::Scene& scene, const std::vector<std::shared_ptr<GameDataWrapper>>& authored) {
  GameObject& canvas = Canvas(scene, "LoadingScene");
  canvas.SetActive(false);  // the references are set before the component wakes
  Label(canvas, "Title", {0, 220}, "Nibblewick", 110, kGold).SetWeight(engine::Text::Weight::Bold);
  auto& loading = canvas.AddComponent<LoadingScene>();
  loading.sceneIndex = kGameSceneIndex;
  loading.gameDataWrappers = authored;
  loading.progress = Bar(canvas);
  loading.text = Label(canvas, "Percent", {0, -250}, "0%", 48, kPaper);
  loading.debugText = Label(canvas, "DebugText", {0, -860}, "", 36, kPaper);
  // Deactivated before its component is added, as with the canvas, and left inactive here; the
  // loading component receives it through plugins.
  GameObject& gameMetrics = scene.CreateObject("GameMetrics");
  gameMetrics.SetActive(false);
  gameMetrics.AddComponent<GameMetricsIntegration>();
  loading.plugins.emplace_back(gameMetrics);
  // Comes after the last reference is set and before the consent object exists, so the loading
  // component is active by the time consent can call StartGame.
  canvas.SetActive(true);

  GameObject& consent = scene.CreateObject("TrackingConsentManager");
  // The handler captures this Ref by value instead of the local reference, and asks it for the
  // component on each call. If Get() yields null, the event does nothing.
  engine::Ref<LoadingScene> target(&loading);
  consent.AddComponent<TrackingConsentManager>().onGameReadyToInit.Add([target] {
    if (auto* loadingScene = target.Get()) loadingScene->StartGame();
  });
}

}  // namespace

void RegisterBootScenes(engine::SceneManager& scenes, std::vector<std::shared_ptr<GameDataWrapper>> authored) {
  scenes.Register(kSplashSceneIndex, "Splash", BuildSplashScene);
  // A loading build needs the game data as well as the scene, so the lambda owns the list and
  // lends it out as const. Each build therefore starts from the same list.
  scenes.Register(kLoadingSceneIndex, "Loading",
                  [authored = std::move(authored)](engine::Scene& scene) { BuildLoadingScene(scene, authored); });
}

}  // namespace nibblewick::scenes
