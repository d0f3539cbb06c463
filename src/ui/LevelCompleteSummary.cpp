// LevelCompleteSummary.cpp
#include "ui/LevelCompleteSummary.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/flow/Easing.h"
#include "engine/flow/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace nibblewick {
namespace {

// Pieces a player sees at phone size (a canvas unit is half a pixel there), flying past the card's
// edges and shrinking only a little before they go.
constexpr int kConfettiPieces = 40;
constexpr float kConfettiSeconds = 1.4f;  // real time: the game may be paused under the panel
constexpr float kConfettiReach = 480;     // canvas units beyond the card's rim
constexpr float kConfettiEndScale = 0.55f;
constexpr engine::Color kConfettiColours[] = {
    {1.0f, 0.78f, 0.20f}, {0.93f, 0.36f, 0.42f}, {0.30f, 0.70f, 0.95f}, {0.45f, 0.85f, 0.40f}};

// How far from the middle of a card of `size` its edge lies along the unit direction `way`: a
// piece starts there, behind the card's rim, so that the burst is seen at once and never covers
// the card's rows.
float EdgeDistance(engine::Vector2 size, engine::Vector2 way) {
  const float across = std::abs(way.x) > 1e-4f ? size.x / 2 / std::abs(way.x) : 1e9f;
  const float along = std::abs(way.y) > 1e-4f ? size.y / 2 / std::abs(way.y) : 1e9f;
  return std::min(across, along);
}

}  // namespace

void LevelCompleteSummary::StartLevel() {
  startTime_ = engine().Time().time;
  earned_ = MyCurrency::IdleCurrency::Zero();
  hasTotal_ = false;
  notEarned_ = MyCurrency::IdleCurrency::Zero();
}

void LevelCompleteSummary::OnCoinTotal(const MyCurrency::IdleCurrency& total) {
  if (hasTotal_ && total > lastTotal_) {
    const MyCurrency::IdleCurrency rise = total - lastTotal_;
    const MyCurrency::IdleCurrency granted = rise > notEarned_ ? notEarned_ : rise;
    notEarned_ = notEarned_ - granted;
    earned_ = earned_ + (rise - granted);
  }
  lastTotal_ = total;
  hasTotal_ = true;
}

void LevelCompleteSummary::LeaveOutOfEarnings(const MyCurrency::IdleCurrency& coins) {
  notEarned_ = notEarned_ + coins;
}

double LevelCompleteSummary::PlaySeconds() const { return engine().Time().time - startTime_; }

std::string LevelCompleteSummary::PlayTimeText(double seconds) {
  // Negative time counts as zero. 3723.9 becomes 3723, which splits into 1 h, 62 % 60 = 2 min and
  // 3 s: "1:02:03".
  const auto whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
  const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  return h > 0 ? fmt::format("{}:{:02}:{:02}", h, m, s) : fmt::format("{}:{:02}", m, s);
}

void LevelCompleteSummary::OnEnable() {
  countStart_ = engine().Time().unscaledTime;
  if (auto* text = coinsText.Get()) text->SetText(MyCurrency::IdleCurrency::Zero().ToStringInCurrency());
  if (auto* text = timeText.Get()) text->SetText(PlayTimeText(PlaySeconds()));
  Celebrate();
}

void LevelCompleteSummary::Update() {
  if (countStart_ < 0) return;
  const auto shown = static_cast<float>((engine().Time().unscaledTime - countStart_) / kCountUpSeconds);
  const bool done = shown >= 1;
  if (done) countStart_ = -1;
  if (auto* text = coinsText.Get()) {
    text->SetText((done ? earned_ : earned_ * engine::Evaluate(engine::Ease::OutCubic, engine::Clamp01(shown)))
                      .ToStringInCurrency());
  }
}

void LevelCompleteSummary::Celebrate() {
  engine::RectTransform* panel = card.Get();
  if (panel == nullptr) return;
  panel->SetLocalScale({0.6f, 0.6f, 0.6f});
  engine().Tweens().Scale(*panel, {1, 1, 1}, 0.35f).SetEase(engine::Ease::OutBack).SetIgnoreTimeScale(true);
  engine::Random& random = engine().GetRandom();
  engine::GameObject& layer = confettiLayer ? *confettiLayer : gameObject();
  for (int i = 0; i < kConfettiPieces; ++i) {
    engine::GameObject& piece = layer.CreateChild("Confetti");
    auto& rt = static_cast<engine::RectTransform&>(piece.transform());
    // Strips and dots, so the burst reads as paper confetti rather than bubbles.
    const bool strip = i % 2 == 0;
    rt.SetSizeDelta(strip ? engine::Vector2{64, 30} : engine::Vector2{42, 42});
    auto& image = piece.AddComponent<engine::Image>();
    image.SetSprite({"confetti", strip ? engine::Sprite::Shape::RoundedRectangle : engine::Sprite::Shape::Circle,
                     kConfettiColours[i % 4]});
    image.SetRaycastTarget(false);
    const float angle = engine::kPi * 2 * (static_cast<float>(i) + random.Value()) / kConfettiPieces;
    const engine::Vector2 way{std::cos(angle), std::sin(angle)};
    const engine::Vector2 from = panel->AnchoredPosition() + way * EdgeDistance(panel->SizeDelta(), way);
    rt.SetAnchoredPosition(from);
    const engine::Vector2 to = from + way * (kConfettiReach * (0.6f + 0.4f * random.Value()));
    const engine::Ref<engine::GameObject> ref(piece);
    engine::AnchorMove(engine().Tweens(), rt, to, kConfettiSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetIgnoreTimeScale(true);
    engine()
        .Tweens()
        .Scale(rt, engine::Vector3::One() * kConfettiEndScale, kConfettiSeconds)
        .SetIgnoreTimeScale(true)
        .OnComplete([ref] {
          if (ref) ref->GetEngine().Destroy(*ref);
        });
  }
}

}  // namespace nibblewick
