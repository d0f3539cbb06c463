// DataManagerExtension.h: four ready-made settings keys, each a store int. No other part of the
// game reads them; its own switches are BoolDatabaseProperty objects under other keys.
#pragma once

#include <string_view>

namespace nibblewick {

class DataManagerExtension {
 public:
  DataManagerExtension() = delete;

  static constexpr std::string_view COIN_KEY = "user_coin";
  static constexpr std::string_view SOUND_KEY = "sound";
  static constexpr std::string_view MUSIC_KEY = "music";
  static constexpr std::string_view HAPTIC_KEY = "haptic";

  // The stored int; 0 when absent.
  static int COIN();
  static void SetCOIN(int value);
  // True when the stored int is 1; on (1) when absent. The setters store 1 or 0.
  static bool SOUND();
  static void SetSOUND(bool on);
  static bool MUSIC();
  static void SetMUSIC(bool on);
  static bool HAPTIC();
  static void SetHAPTIC(bool on);
};

}  // namespace nibblewick
