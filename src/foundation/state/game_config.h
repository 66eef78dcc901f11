#pragma once

namespace orvane {

/// Level gates: a feature is open from its level on.
struct GameConfig {
  static constexpr int MaxLevel = 3000;    // The last ordinary level; champion rounds follow it.
  static constexpr int OpenWinLevel = 32;  // Win-streak gifts.
  static constexpr int OpenBooksLevel = 24;
  static constexpr int OpenDreamPass = 40;  // The golden pass.
  static constexpr int CirclePack = 45;     // The chain pack.
  // Gates that no feature asks.
  static constexpr int FreeCoinLevel = 13;
  static constexpr int CarnieReward = 33;
};

/// The screen shape that the fitting formulas compare against.
struct ConfigData {
  static constexpr float designWidth = 720;
  static constexpr float designHeight = 1440;
  static constexpr float designScale = 2;  // Unread.
};

}  // namespace orvane
