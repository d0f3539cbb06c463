// GameSceneUi.cpp: layout, colours and wiring of the game scene's canvas, and the synthesised
// placeholder sounds of the feedback manager.
// Canvas units: 1080 x 1920, y up; anchors and pivots as fractions of the parent rectangle.
#include "scenes/GameSceneUi.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/SpriteAnimator.h"
#include "effects/StateChangeEffectComponant.h"
#include "effects/UIImageSpriteAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "input/ViewCover.h"
#include "scenes/IconArt.h"
#include "scenes/SavedRecordReader.h"
#include "scenes/SoundSynth.h"
#include "ui/Bobbing.h"
#include "ui/DonotDestroy.h"
#include "ui/FollowRect.h"
#include "ui/FxManager.h"
#include "ui/GameBtn.h"
#include "ui/GameplayScreen.h"
#include "ui/IconVariants.h"
#include "ui/LevelCompleteSummary.h"
#include "ui/LoadingScreen.h"
#include "ui/MyPopUP.h"
#include "ui/MyPopupButtonExtend.h"
#include "ui/PopIn.h"
#include "ui/PopupExtensions.h"
#include "ui/PopupLayer.h"
#include "ui/SettingView.h"
#include "ui/UIHandler.h"
#include "ui/WideScreenPlacement.h"

namespace nibblewick::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using engine::Vector2;

// [SECTION] Palette

constexpr Color kInk{0.10f, 0.13f, 0.20f};          // dark text
constexpr Color kPaper{1.0f, 1.0f, 1.0f};           // light text
constexpr Color kBarBack{0.09f, 0.16f, 0.22f};      // top and bottom bars: opaque, so no scene edge runs through a text
constexpr Color kTrack{0.20f, 0.27f, 0.33f};        // empty part of progress bars
constexpr Color kProgress{0.45f, 0.85f, 0.40f};     // level progress
constexpr Color kGold{1.0f, 0.78f, 0.20f};          // coins
constexpr Color kDisabled{0.30f, 0.32f, 0.35f};     // unaffordable upgrade
constexpr Color kPricePale{1.0f, 0.76f, 0.76f};     // price that cannot be paid
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};       // behind modal panels
constexpr Color kCard{0.97f, 0.95f, 0.90f};         // modal panels
constexpr Color kAlert{0.75f, 0.18f, 0.16f};        // no-cash pop-up, under light text
constexpr Color kLoadingBack{0.16f, 0.12f, 0.28f};  // loading overlay
constexpr Color kToggleOn{0.13f, 0.50f, 0.20f};     // switch faces, under light text
constexpr Color kToggleOff{0.40f, 0.42f, 0.45f};    // also the other answers of a popup
constexpr Color kGear{0.62f, 0.62f, 0.66f};         // the settings button, under dark text
constexpr Color kAnswer{0.10f, 0.45f, 0.22f};       // popup buttons, under light text
constexpr Color kDanger{0.70f, 0.16f, 0.16f};       // buttons that lose something, under light text
constexpr Color kBadge{0.76f, 0.82f, 0.88f};        // behind insect art, so dark insects show on dark bars
constexpr Color kPriceTag{0.0f, 0.0f, 0.0f, 0.22f};  // darkens a button's face under its price
constexpr Color kSign{0.10f, 0.45f, 0.22f};          // the upgrade sign, under light text
constexpr Color kStatRow{0.91f, 0.88f, 0.80f};       // rows of the level-complete card, under dark text

Sprite Shape(std::string name, Sprite::Shape shape, Color color = Color::White()) {
  return Sprite{std::move(name), shape, color};
}

// [SECTION] Element helpers

RectTransform& Rt(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A child anchored at one point of its parent, centred on position.
GameObject& Element(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& child = parent.CreateChild(std::move(name));
  RectTransform& rt = Rt(child);
  rt.SetAnchors(anchor, anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return child;
}

GameObject& Stretched(GameObject& parent, std::string name) {
  GameObject& child = parent.CreateChild(std::move(name));
  Rt(child).Stretch();
  return child;
}

Image& AddImage(GameObject& object, Sprite sprite, Color tint = Color::White(), bool takesPointers = true) {
  Image& image = object.AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(tint);
  image.SetRaycastTarget(takesPointers);
  return image;
}

Image& AddFilledBar(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size, Color fill) {
  GameObject& back = Element(parent, name + "Back", anchor, position, size);
  AddImage(back, Shape("bar", Sprite::Shape::RoundedRectangle), kTrack, false);
  GameObject& bar = Stretched(back, std::move(name));
  Image& image = AddImage(bar, Shape("bar", Sprite::Shape::RoundedRectangle), fill, false);
  image.SetType(Image::Type::Filled);
  image.SetFillAmount(0);
  return image;
}

struct TextStyle {
  float size = 48;
  Color color = kPaper;
  Text::Alignment alignment = Text::Alignment::Center;
  // Labels and numbers stay on one line; only messages break into lines.
  Text::Overflow overflow = Text::Overflow::Shrink;
  Text::Weight weight = Text::Weight::Regular;
};

// Titles, figures and button captions: what the eye should find first.
TextStyle Bold(TextStyle style) {
  style.weight = Text::Weight::Bold;
  return style;
}

Text& AddText(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 box, std::string content,
              TextStyle style = {}) {
  GameObject& object = Element(parent, std::move(name), anchor, position, box);
  Text& text = object.AddComponent<Text>();
  text.SetText(std::move(content));
  text.SetFontSize(style.size);
  text.SetColor(style.color);
  text.SetAlignment(style.alignment);
  text.SetOverflow(style.overflow);
  text.SetWeight(style.weight);
  return text;
}

engine::Button& AddButton(GameObject& object, Sprite sprite, Color tint) {
  AddImage(object, std::move(sprite), tint);
  return object.AddComponent<engine::Button>();
}

// A full-screen dimmer with a centred card, for modal panels; the dimmer swallows taps. What is
// made under behindCard draws over the dimmer and under the card.
struct Modal {
  GameObject& behindCard;
  GameObject& card;
};
Modal ModalCard(GameObject& panel, Vector2 size) {
  AddImage(Stretched(panel, "Dim"), Shape("dim", Sprite::Shape::Rectangle), kDim);
  GameObject& behindCard = Stretched(panel, "BehindCard");
  GameObject& card = Element(panel, "Card", {0.5f, 0.5f}, {0, 0}, size);
  AddImage(card, Shape("card", Sprite::Shape::RoundedRectangle), kCard);
  return {behindCard, card};
}

// The running game's art over an icon's own picture, one variant per game; the screen switches it.
using DrawArt = void (*)(GameObject&);
IconVariants& AddGameArt(GameObject& box, std::initializer_list<std::pair<GameType, DrawArt>> art) {
  auto& variants = box.AddComponent<IconVariants>();
  for (const auto& [game, draw] : art) {
    GameObject& variant = Stretched(box, std::string(GameTypeName(game)));
    draw(variant);
    variant.SetActive(false);
    variants.variants.emplace_back(game, engine::Ref<GameObject>(variant));
  }
  return variants;
}

// The insect of the running game on a light disc of badgeSize, the insect's own picture inside.
Image& AddInsectBadge(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, float badgeSize,
                      GameplayScreen& screen) {
  GameObject& badge = Element(parent, name + "Badge", anchor, position, {badgeSize, badgeSize});
  AddImage(badge, Shape("badge", Sprite::Shape::Circle), kBadge, false);
  GameObject& insect = Element(badge, name, {0.5f, 0.5f}, {0, 0}, {badgeSize * 0.62f, badgeSize * 0.62f});
  Image& body = AddImage(insect, Sprite{}, Color::White(), false);
  screen.gameIcons.emplace_back(AddGameArt(insect, {{GameType::Termite_game, DrawTermiteIcon},
                                                    {GameType::Bug_game, DrawBugIcon},
                                                    {GameType::Mosquito_game, DrawMosquitoIcon},
                                                    {GameType::FliesGame, DrawFlyIcon}}));
  return body;
}

// [SECTION] Gameplay screen

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

// A bar across the whole width of the screen at one edge (anchorY 1: the top, 0: the bottom),
// height canvas units tall with its centre at centreY from that edge: on a tablet or a screen on
// its side the parts anchored to the bar's ends go to the screen's ends.
GameObject& EdgeBar(GameObject& panel, std::string name, float anchorY, float centreY, float height) {
  GameObject& bar = panel.CreateChild(std::move(name));
  RectTransform& rt = Rt(bar);
  rt.SetAnchors({0, anchorY}, {1, anchorY});
  rt.SetAnchoredPosition({0, centreY});
  rt.SetSizeDelta({0, height});
  return bar;
}

// The bar's colour, drawn behind its content and out under the screen's inset at its edge.
void AddBarBackdrop(GameObject& bar, const std::string& name, engine::SafeArea::Reach reach) {
  GameObject& backdrop = Stretched(bar, "Backdrop");
  AddImage(backdrop, Shape(name, Sprite::Shape::Rectangle), kBarBack, false);
  backdrop.AddComponent<engine::SafeArea>().reach = reach;
}

void BuildTopBar(GameObject& panel, GameplayScreen& screen) {
  GameObject& bar = EdgeBar(panel, "TopBar", 1, -140, 280);
  bar.AddComponent<ViewCover>().edge = ViewCover::Edge::Top;  // the world's camera frames below it
  AddBarBackdrop(bar, "topbar", engine::SafeArea::Reach::UnderTop);
  const Vector2 left{0, 0.5f};
  GameObject& icon = Element(bar, "CashIcon", left, {80, 40}, {90, 90});
  AddImage(icon, Shape("coin", Sprite::Shape::Circle, kGold), Color::White(), false);
  DrawCoinIcon(icon);
  screen.cashIcon = Rt(icon);
  screen.cashText = AddText(bar, "CashText", left, {290, 40}, {300, 90}, "0", Bold({64, kGold, Text::Alignment::Left}));

  screen.bugImageAtTopBar = AddInsectBadge(bar, "InsectIcon", kCentre, {-40, 40}, 96, screen);
  screen.numberOfBugs =
      AddText(bar, "InsectCount", kCentre, {90, 40}, {136, 80}, "0", Bold({56, kPaper, Text::Alignment::Left}));

  GameObject& settings = Element(bar, "SettingsButton", {1, 0.5f}, {-70, 40}, {100, 100});
  screen.settingBtn = AddButton(settings, Shape("gear", Sprite::Shape::Circle), kGear);
  DrawSettingsIcon(settings);

  screen.levelNumberText = AddText(bar, "LevelText", {1, 0.5f}, {-260, 40}, {240, 80}, "Level 1",
                                   Bold({52, kPaper, Text::Alignment::Right}));
  screen.levelProgressImage = AddFilledBar(bar, "LevelProgress", kCentre, {-60, -75}, {820, 44}, kProgress);
  screen.levelProgressText = AddText(bar, "LevelProgressText", kCentre, {420, -75}, {140, 60}, "0%", {44});
}

struct UpgradeLook {
  const char* name = nullptr;
  const char* title = nullptr;
  Color color;
  DrawArt drawIcon = nullptr;  // over the icon's picture; null for a picture alone
};

// A named look of an upgrade button: the colours of its face and of its price.
StateChangeSystemUtility::StateEffectInfo ButtonLook(std::string title, Color faceColor, Color priceColor, Image& face,
                                                     Text& price) {
  StateChangeSystemUtility::StateEffectInfo look;
  look.title = std::move(title);
  look.colorChangeEffectForImage.emplace_back(faceColor, std::vector<engine::Ref<Image>>{face});
  look.colorChangeEffectForText.emplace_back(priceColor, std::vector<engine::Ref<Text>>{price});
  return look;
}

// An upgrade button with its texts, sign, particle spot and "enable" / "disable" looks.
GameBtn& BuildUpgradeButton(GameObject& row, const UpgradeLook& look) {
  GameObject& object = Element(row, look.name, kCentre, {0, 0}, {240, 300});
  Image& face = AddImage(object, Shape("upgrade", Sprite::Shape::RoundedRectangle), look.color);
  GameBtn& btn = object.AddComponent<GameBtn>();
  btn.button = object.AddComponent<engine::Button>();
  GameObject& icon = Element(object, "Icon", kTop, {0, -75}, {100, 100});
  btn.gameImage = AddImage(icon, Sprite{}, Color::White(), false);
  if (look.drawIcon != nullptr) look.drawIcon(icon);
  btn.titleText = AddText(object, "Title", kCentre, {0, 10}, {212, 60}, look.title, Bold({36, kPaper}));
  btn.subtitleText = AddText(object, "Subtitle", kCentre, {0, -45}, {212, 50}, "Level 0", {36, kPaper});
  // The price on a darker tag, after a coin: what a purchase costs reads as money at a glance.
  GameObject& tag = Element(object, "PriceTag", kBottom, {0, 45}, {220, 66});
  AddImage(tag, Shape("price_tag", Sprite::Shape::RoundedRectangle), kPriceTag, false);
  GameObject& coin = Element(tag, "Coin", {0, 0.5f}, {30, 0}, {42, 42});
  AddImage(coin, Shape("coin", Sprite::Shape::Circle, kGold), Color::White(), false);
  DrawCoinIcon(coin);
  btn.costIcon = coin;
  Text& cost = AddText(tag, "Cost", {0, 0.5f}, {60 + 78, 0}, {156, 60}, "0", Bold({42, kPaper, Text::Alignment::Left}));
  btn.costText = cost;
  GameObject& sign = Element(object, "UpgradeSign", {1, 1}, {-22, -22}, {52, 52});
  AddImage(sign, Shape("upgrade_sign", Sprite::Shape::Circle, kSign), Color::White(), false);
  AddText(sign, "Arrow", kCentre, {0, 2}, {40, 40}, "\u25B2", {28, kPaper});
  btn.upgradeSignRT = Rt(sign);
  btn.cashParticleEffect = Rt(Element(object, "ParticleSpot", kCentre, {0, 0}, {10, 10}));

  auto& states = object.AddComponent<StateChangeEffectComponant>();
  // No starting look: the screen asks for one at every refresh, possibly before this starts.
  states.stateChangeSystemUtility.stateEffectInfo = {ButtonLook("enable", look.color, kPaper, face, cost),
                                                     ButtonLook("disable", kDisabled, kPricePale, face, cost)};
  btn.stateChangeEffectComponant = states;
  return btn;
}

void BuildUpgradeRow(GameObject& panel, GameplayScreen& screen) {
  GameObject& row = EdgeBar(panel, "BottomBar", 0, 200, 400);
  row.AddComponent<ViewCover>().edge = ViewCover::Edge::Bottom;  // and above this
  AddBarBackdrop(row, "bottombar", engine::SafeArea::Reach::UnderBottom);
  GameObject& buttons = Stretched(row, "Buttons");
  buttons.AddComponent<engine::LayoutGroup>().SetSpacing(20);  // centres the buttons a game uses
  // Faces dark enough for light text (contrast of 4.5:1 at least); titles say what a purchase does.
  screen.speedBtn = BuildUpgradeButton(buttons, {"SpeedButton", "Run faster", {0.10f, 0.40f, 0.80f}, DrawSpeedIcon});
  screen.hungerBtn =
      BuildUpgradeButton(buttons, {"HungerButton", "Bite faster", {0.72f, 0.30f, 0.04f}, DrawHungerIcon});
  screen.numberBtn = BuildUpgradeButton(buttons, {"NumberButton", "Hire more", {0.13f, 0.50f, 0.20f}});
  screen.manBtn = BuildUpgradeButton(buttons, {"ExtraButton", "Extra", {0.45f, 0.25f, 0.75f}});
  // The number button's insect sits on a badge like the top bar's; its own picture stays empty.
  screen.bugImageAtButton =
      AddInsectBadge(screen.numberBtn->gameImage->gameObject(), "Insect", kCentre, {0, 0}, 104, screen);
  screen.gameIcons.emplace_back(
      AddGameArt(screen.manBtn->gameImage->gameObject(), {{GameType::Bug_game, DrawSleeperIcon},
                                                          {GameType::Mosquito_game, DrawSleeperIcon},
                                                          {GameType::FliesGame, DrawCookIcon}}));
  // Left of the upgrade sign in the button's top right corner.
  screen.manProgress = AddFilledBar(screen.manBtn->gameObject(), "ExtraProgress", kTop, {-26, -14}, {150, 14}, kGold);
}

// On the number button, so it points at it wherever the row's layout puts the button: above it on
// a phone held upright, beside it on a wider screen (a tablet, a screen on its side), where the
// tray has room for it and above the button is the middle of the scene.
void BuildTutorialHint(GameplayScreen& screen) {
  constexpr Vector2 kHintSize{420, 110};
  GameObject& place = Element(screen.numberBtn->gameObject(), "TutorialHintPlace", kTop, {0, 95}, kHintSize);
  GameObject& hint = Element(place, "TutorialHint", kCentre, {0, 0}, kHintSize);
  AddImage(hint, Shape("bubble", Sprite::Shape::RoundedRectangle), kCard, false);
  AddText(hint, "Text", kCentre, {0, 10}, {400, 60}, "Tap to hire more!", {40, kInk});
  Text& pointer = AddText(hint, "Pointer", kBottom, {0, -16}, {70, 50}, "\u25BC", {56, kCard});
  auto& placement = place.AddComponent<WideScreenPlacement>();
  placement.tall = {kTop, {0, 95}};
  placement.wide = {{1, 0.5f}, {kHintSize.x / 2 + 40, 0}};
  placement.pointer = pointer;
  placement.pointerTall = {kBottom, {0, -16}};
  placement.pointerWide = {{0, 0.5f}, {-16, 0}};
  placement.glyphTall = "\u25BC";
  placement.glyphWide = "\u25C0";
  hint.AddComponent<Bobbing>();
  screen.tutorialObject = hint;
}

void BuildNoCashPopup(GameObject& panel, GameplayScreen& screen) {
  GameObject& popup = Element(panel, "NoCashPopup", kBottom, {0, 470}, {520, 100});
  AddImage(popup, Shape("popup", Sprite::Shape::RoundedRectangle), kAlert, false);
  AddText(popup, "Text", kCentre, {0, 0}, {500, 80}, "Not enough coins!", Bold({44, kPaper}));
  popup.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
  popup.SetActive(false);
  screen.notEnfCashTemplate = Rt(popup);
}

// A looping sparkle of growing, fading gold rings; each copy is destroyed at its first wrap.
void BuildPurchaseParticles(GameObject& panel, GameplayScreen& screen) {
  GameObject& particles = Element(panel, "PurchaseParticles", kCentre, {0, 0}, {180, 180});
  AddImage(particles, Sprite{}, Color::White(), false);
  particles.AddComponent<UIImageSpriteAnimation>();
  auto& animator = particles.AddComponent<SpriteAnimator>();
  SpriteAnimator::Animation sparkle;
  sparkle.name = "Sparkle";
  constexpr int kFrames = 6;
  for (int i = 0; i < kFrames; ++i) {
    const float fade = 1.0f - static_cast<float>(i) / kFrames;
    sparkle.frames.push_back(
        Shape("sparkle_" + std::to_string(i), Sprite::Shape::Circle, {kGold.r, kGold.g, kGold.b, fade}));
  }
  animator.animations.push_back(std::move(sparkle));
  animator.playAnimationOnStart = "Sparkle";
  particles.SetActive(false);
  screen.particleEffectTemplate = particles;
}

// One line of the level's results on a light row: an icon, what it is, and the figure at the right.
Text& AddStatRow(GameObject& card, const std::string& name, float y, const char* label, DrawArt drawIcon,
                 Sprite iconPicture) {
  GameObject& row = Element(card, name, kCentre, {0, y}, {640, 110});
  AddImage(row, Shape("stat_row", Sprite::Shape::RoundedRectangle), kStatRow, false);
  GameObject& icon = Element(row, "Icon", {0, 0.5f}, {60, 0}, {70, 70});
  AddImage(icon, std::move(iconPicture), Color::White(), false);
  drawIcon(icon);
  AddText(row, "Label", {0, 0.5f}, {110 + 130, 0}, {260, 70}, label, {44, kInk, Text::Alignment::Left});
  return AddText(row, "Value", {1, 0.5f}, {-30 - 120, 0}, {240, 80}, "", Bold({52, kInk, Text::Alignment::Right}));
}

void BuildLevelCompletePanel(GameObject& root, GameplayScreen& screen) {
  GameObject& panel = Stretched(root, "LevelCompletePanel");
  const Modal modal = ModalCard(panel, {760, 960});
  GameObject& card = modal.card;
  AddText(card, "Title", kTop, {0, -100}, {700, 100}, "Level complete!", Bold({72, kInk}));
  // The insect of the game just won, so the card says which mini-game it was at a glance.
  AddInsectBadge(card, "GamePicture", kCentre, {0, 195}, 150, screen);
  screen.levelTextOnLevelFinish = AddText(card, "LevelText", kCentre, {0, 65}, {700, 80}, "Level 1", {56, kInk});
  Text& coins =
      AddStatRow(card, "CoinsEarned", -40, "Coins earned", DrawCoinIcon, Shape("coin", Sprite::Shape::Circle, kGold));
  Text& time =
      AddStatRow(card, "TimePlayed", -170, "Time played", DrawHungerIcon, Shape("clock", Sprite::Shape::Circle, kInk));
  GameObject& next = Element(card, "NextLevelButton", kBottom, {0, 120}, {460, 140});
  screen.nextLevelBtn = AddButton(next, Shape("button", Sprite::Shape::RoundedRectangle), kAnswer);
  AddText(next, "Text", kCentre, {0, 0}, {440, 120}, "Next level", Bold({56, kPaper}));
  panel.SetActive(false);
  // Added while hidden: it celebrates each time the panel opens, not now.
  auto& summary = panel.AddComponent<LevelCompleteSummary>();
  summary.coinsText = coins;
  summary.timeText = time;
  summary.card = Rt(card);
  summary.confettiLayer = engine::Ref<GameObject>(modal.behindCard);
  screen.levelSummary = summary;
  screen.levelCompletedScreen = panel;
}

GameplayScreen& BuildGameplayScreen(GameObject& canvas) {
  GameObject& root = Stretched(canvas, "GameplayScreen");
  auto& screen = root.AddComponent<GameplayScreen>();
  GameObject& panel = Stretched(root, "GamePanel");
  panel.AddComponent<engine::SafeArea>();  // the HUD and the tray keep clear of a notch and a home bar
  screen.gameplatScreen = panel;
  BuildTopBar(panel, screen);
  BuildUpgradeRow(panel, screen);
  BuildTutorialHint(screen);
  BuildNoCashPopup(panel, screen);
  BuildPurchaseParticles(panel, screen);
  BuildLevelCompletePanel(root, screen);
  const engine::Ref<GameplayScreen> self(screen);
  screen.settingBtn->onClick.Add([self] {
    if (self) self->OnSettingBtnClicked();
  });
  return screen;
}

// Flying coins live in a layer over the whole canvas, anchored at its centre, so that their
// anchored positions are canvas positions from the centre; the target follows the cash icon,
// which sits at the top edge of whatever shape the screen has.
engine::Ref<RectTransform> BuildCoinLayer(GameObject& canvas, GameplayScreen& screen) {
  GameObject& layer = Stretched(canvas, "CoinLayer");
  GameObject& target = Element(layer, "CoinTarget", kCentre, {0, 0}, {90, 90});
  target.AddComponent<FollowRect>().followed = screen.cashIcon;
  screen.coinAnimationTarget = Rt(target);
  GameObject& coin = Element(layer, "Coin", kCentre, {0, 0}, {80, 80});
  AddImage(coin, Shape("coin", Sprite::Shape::Circle, kGold), Color::White(), false);
  DrawCoinIcon(coin);
  // On a dark tag: the amount flies over whatever the scene shows there. Below the coin, so that
  // where the coin lands on the cash icon the tag stays off the total beside it.
  GameObject& tag = Element(coin, "AmountTag", kCentre, {0, -84}, {200, 62});
  AddImage(tag, Shape("amount_tag", Sprite::Shape::RoundedRectangle), kBarBack, false);
  AddText(tag, "Amount", kCentre, {0, 0}, {184, 56}, "+0", Bold({44, kGold}));
  coin.SetActive(false);
  return Rt(coin);
}

// [SECTION] Settings and loading

// A switch: a coloured track with a white knob on the side of its state and ON or OFF on the other.
SettingView::Data BuildToggleRow(GameObject& card, const char* label, float y, DrawArt drawIcon) {
  drawIcon(Element(card, std::string(label) + "Icon", kCentre, {-290, y}, {64, 64}));
  AddText(card, std::string(label) + "Label", kCentre, {-80, y}, {320, 90}, label, {56, kInk, Text::Alignment::Left});
  GameObject& toggle = Element(card, std::string(label) + "Toggle", kCentre, {190, y}, {180, 90});
  SettingView::Data data;
  data.onSprite = Shape("toggle_on", Sprite::Shape::Circle, kToggleOn);  // a pill: the track of a switch
  data.offSprite = Shape("toggle_off", Sprite::Shape::Circle, kToggleOff);
  data.button = AddButton(toggle, data.onSprite, Color::White());
  data.image = *toggle.GetComponent<Image>();
  GameObject& knob = Element(toggle, "Knob", kCentre, {0, 0}, {70, 70});
  AddImage(knob, Shape("knob", Sprite::Shape::Circle), kPaper, false);
  data.knob = Rt(knob);
  data.stateText = AddText(toggle, "State", kCentre, {0, 0}, {78, 60}, "", Bold({38, kPaper}));
  return data;
}

// The notation: its name where the switches have theirs, and a button under the switches showing
// 1234 in the notation in force; each tap moves to the next.
void BuildNotationRow(GameObject& card, SettingView& view, float y) {
  AddText(card, "NumbersLabel", kCentre, {-110, y}, {260, 90}, "Numbers", {56, kInk, Text::Alignment::Left});
  GameObject& button = Element(card, "NotationButton", kCentre, {190, y}, {250, 90});
  view.notationBtn = AddButton(button, Shape("button", Sprite::Shape::RoundedRectangle), kAnswer);
  view.notationText = AddText(button, "Sample", kCentre, {0, 0}, {234, 80}, "", Bold({36, kPaper}));
}

// One of the save code's two buttons, side by side under the switches.
engine::Button& BuildSaveCodeButton(GameObject& card, const char* name, float x, float y, const char* label) {
  GameObject& button = Element(card, name, kCentre, {x, y}, {320, 100});
  engine::Button& b = AddButton(button, Shape("button", Sprite::Shape::RoundedRectangle), kAnswer);
  AddText(button, "Text", kCentre, {0, 0}, {300, 90}, label, Bold({38, kPaper}));
  return b;
}

SettingView& BuildSettingView(GameObject& canvas) {
  GameObject& panel = Stretched(canvas, "SettingView");
  auto& view = panel.AddComponent<SettingView>();
  GameObject& card = ModalCard(panel, {760, 1160}).card;
  card.AddComponent<PopIn>();
  AddText(card, "Title", kTop, {0, -90}, {700, 100}, "Settings", Bold({72, kInk}));
  view.soundData = BuildToggleRow(card, "Sound", 290, DrawSoundIcon);
  view.musicData = BuildToggleRow(card, "Music", 170, DrawMusicIcon);
  view.hapticData = BuildToggleRow(card, "Vibration", 50, DrawVibrationIcon);
  BuildNotationRow(card, view, -70);
  view.copyCodeBtn = BuildSaveCodeButton(card, "CopyCodeButton", -170, -200, "Copy save code");
  view.pasteCodeBtn = BuildSaveCodeButton(card, "PasteCodeButton", 170, -200, "Paste save code");
  view.readSavedRecord = ReadSavedRecord;
  GameObject& reset = Element(card, "ResetButton", kCentre, {0, -340}, {460, 100});
  view.resetBtn = AddButton(reset, Shape("button", Sprite::Shape::RoundedRectangle), kDanger);
  AddText(reset, "Text", kCentre, {0, 0}, {440, 90}, "Reset progress", Bold({48, kPaper}));
  GameObject& close = Element(card, "CloseButton", kBottom, {0, 100}, {360, 120});
  engine::Button& closeButton = AddButton(close, Shape("button", Sprite::Shape::RoundedRectangle), kAnswer);
  AddText(close, "Text", kCentre, {0, 0}, {340, 100}, "Close", Bold({52, kPaper}));
  const engine::Ref<SettingView> self(view);
  closeButton.onClick.Add([self] {
    if (self) self->OnClose();
  });
  panel.SetActive(false);
  return view;
}

LoadingScreen& BuildLoadingScreen(GameObject& canvas) {
  GameObject& panel = Stretched(canvas, "LoadingScreen");
  AddImage(panel, Shape("loading_back", Sprite::Shape::Rectangle), kLoadingBack);
  auto& loading = panel.AddComponent<LoadingScreen>();
  AddText(panel, "Title", kCentre, {0, 220}, {900, 160}, "Nibblewick", Bold({110, kGold}));
  AddText(panel, "Caption", kCentre, {0, -60}, {900, 80}, "Loading...", {52, kPaper});
  loading.progressImage = AddFilledBar(panel, "LoadingBar", kCentre, {0, -160}, {760, 50}, kGold);
  return loading;
}

// [SECTION] Popups

// An inactive popup button of the given face, copied for each answer.
MyPopupButtonExtend& BuildPopupButtonTemplate(GameObject& row, std::string name, Color face) {
  GameObject& button = Element(row, std::move(name), kCentre, {0, 0}, {300, 120});
  auto& buttonTemplate = button.AddComponent<MyPopupButtonExtend>();
  buttonTemplate.button = AddButton(button, Shape("button", Sprite::Shape::RoundedRectangle), face);
  buttonTemplate.text = AddText(button, "Text", kCentre, {0, 0}, {280, 100}, "", Bold({52, kPaper}));
  button.SetActive(false);
  return buttonTemplate;
}

// A popup: a message over a row of buttons made from inactive button templates: the first answer
// on firstFace, the others on otherFace, so that Yes and No differ at a glance.
MyPopupUtility::MyPopUP& BuildPopup(GameObject& holder, const std::string& name, Color firstFace, Color otherFace) {
  GameObject& root = Stretched(holder, name);
  auto& popup = root.AddComponent<MyPopupUtility::MyPopUP>();
  AddImage(Stretched(root, "Dim"), Shape("dim", Sprite::Shape::Rectangle), kDim);
  GameObject& panel = Element(root, "Panel", kCentre, {0, 0}, {800, 560});
  AddImage(panel, Shape("card", Sprite::Shape::RoundedRectangle), kCard);
  popup.target = Rt(panel);
  popup.mesagText = AddText(panel, "Message", kCentre, {0, 90}, {700, 280}, "",
                            {54, kInk, Text::Alignment::Center, Text::Overflow::Wrap});
  GameObject& row = Element(panel, "Buttons", kBottom, {0, 110}, {720, 130});
  row.AddComponent<engine::LayoutGroup>().SetSpacing(40);
  popup.buttonsParent = Rt(row);
  popup.buttonTemplate = BuildPopupButtonTemplate(row, "ButtonTemplate", firstFace);
  popup.secondaryButtonTemplate = BuildPopupButtonTemplate(row, "SecondaryButtonTemplate", otherFace);
  root.SetActive(false);
  return popup;
}

// Templates wait in an inactive holder; live popups go to the layer over everything else.
void BuildPopupLayer(GameObject& canvas) {
  GameObject& holder = Stretched(canvas, "PopupTemplates");
  holder.SetActive(false);
  MyPopupUtility::MyPopUP& general = BuildPopup(holder, "GeneralPopup", kAnswer, kToggleOff);
  // A question whose Yes loses something: Yes wears the danger colour, No the safe one.
  MyPopupUtility::MyPopUP& danger = BuildPopup(holder, "DangerPopup", kAlert, kAnswer);
  GameObject& layer = Stretched(canvas, "PopupLayer");
  layer.SetActive(false);  // it registers its templates as it wakes
  layer.AddComponent<PopupLayer>().templates = {{PopupExtensions::kGeneralTemplate, general},
                                                {PopupExtensions::kDangerTemplate, danger}};
  layer.SetActive(true);
}

// [SECTION] Sounds

FxManager& BuildFxManager(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("FxManager");
  root.AddComponent<DonotDestroy>();
  auto& fx = root.AddComponent<FxManager>();
  fx.backgroundMusic = AddSound(root, "Music", MusicLoop(), true);
  fx.buttonSound = AddSound(root, "ButtonSound", Synthesise("click", {{0, 0.05f, 1400}}, 0.5f));
  fx.coinSound = AddSound(root, "CoinSound", Synthesise("coin", {{0, 0.09f, 988}, {0.07f, 0.2f, 1319}}, 0.4f));
  fx.achivementSound = AddSound(
      root, "AchievementSound",
      Synthesise("achievement",
                 {{0, 0.16f, 523.3f}, {0.14f, 0.16f, 659.3f}, {0.28f, 0.16f, 784}, {0.42f, 0.5f, 1046.5f}}, 0.4f));
  return fx;
}

}  // namespace

GameSceneUi BuildGameSceneUi(engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("GameCanvas", std::make_shared<RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  Rt(canvas).SetSizeDelta({1080, 1920});
  canvas.AddComponent<DonotDestroy>();
  auto& handler = canvas.AddComponent<UIHandler>();
  GameplayScreen& gameplay = BuildGameplayScreen(canvas);
  const engine::Ref<RectTransform> coin = BuildCoinLayer(canvas, gameplay);
  handler.gameplayScreen = gameplay;
  handler.settingView = BuildSettingView(canvas);
  handler.loadingScreen = BuildLoadingScreen(canvas);
  BuildPopupLayer(canvas);
  handler.canvasRT = Rt(canvas);
  return {handler, BuildFxManager(scene), coin, Rt(canvas)};
}

}  // namespace nibblewick::scenes
