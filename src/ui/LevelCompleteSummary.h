// LevelCompleteSummary.h: what the level-complete panel says about the level just played (the
// coins it earned and the time it took) and the short celebration when the panel opens: the
// card pops in, a burst of confetti flies out from behind its rim and the coins count up from zero. A component of the
// panel; the gameplay screen feeds it the level's start and every coin total, also while the panel is hidden.
#pragma once

#include <string>

#include "currency/IdleCurrency.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nibblewick {

class LevelCompleteSummary : public engine::Component {
 public:
  static constexpr float kCountUpSeconds = 0.8f;  // real time from 0 to the coins earned
  LevelCompleteSummary() = default;
  LevelCompleteSummary(const LevelCompleteSummary&) = default;

  engine::Ref<engine::Text> coinsText;      // the coins earned, in the currency's text form
  engine::Ref<engine::Text> timeText;       // the time played, as PlayTimeText writes it
  engine::Ref<engine::RectTransform> card;  // pops in; the confetti flies outwards from its rim
  // Where the confetti is made: drawn before the card (under its rows, over the dimmed game),
  // so that the burst comes out from behind the card; the panel itself when absent.
  engine::Ref<engine::GameObject> confettiLayer;

  // Called when a mini-game starts: the clock and the earnings start from zero.
  void StartLevel();
  // Called with every new coin total; rises count as earnings, purchases do not lower them.
  void OnCoinTotal(const MyCurrency::IdleCurrency& total);
  // The next rises of the total, up to coins, were not earned in play (a developer's grant).
  void LeaveOutOfEarnings(const MyCurrency::IdleCurrency& coins);
  const MyCurrency::IdleCurrency& CoinsEarned() const { return earned_; }
  // Game seconds since the level started (or was resumed).
  double PlaySeconds() const;

  // "0:42", "12:05", "1:02:03": seconds of play, rounded down.
  static std::string PlayTimeText(double seconds);

 protected:
  // The panel opened: shows the totals and celebrates.
  void OnEnable() override;
  // Counts the coins up.
  void Update() override;

 private:
  void Celebrate();

  double startTime_ = 0;    // game seconds
  double countStart_ = -1;  // unscaled seconds the count-up began; negative when it is done
  MyCurrency::IdleCurrency earned_ = MyCurrency::IdleCurrency::Zero();
  MyCurrency::IdleCurrency lastTotal_ = MyCurrency::IdleCurrency::Zero();
  bool hasTotal_ = false;                                                  // a total arrived since the level started
  MyCurrency::IdleCurrency notEarned_ = MyCurrency::IdleCurrency::Zero();  // still to leave out
};

}  // namespace nibblewick
