#pragma once

#include "engine/ui/label.h"
#include "engine/ui/rounded_box.h"

namespace orvane::kit {

/// One colour of the theme: a gradient, and the darker edge beneath it.
struct Tone {
  Color top;
  Color bottom;
  Color lip;
};

/// A tone around an event's accent colour.
constexpr Tone ToneOf(uint32_t accent) {
  return {Mix(Rgb(accent), kWhite, 0.3f), Rgb(accent), Mix(Rgb(accent), Rgb(0x1c1030), 0.4f)};
}

inline constexpr Tone kFrame{Rgb(0x4fd6d0), Rgb(0x1a9fb0), Rgb(0x116b7e)};
inline constexpr Tone kTitle{Rgb(0x8a6be0), Rgb(0x5b3fb5), Rgb(0x3b2a80)};
inline constexpr Tone kPaper{Rgb(0xfffaf0), Rgb(0xffeccb), Rgb(0xe2bd85)};
inline constexpr Tone kGo{Rgb(0x9be84a), Rgb(0x43b52b), Rgb(0x2a7d1c)};
inline constexpr Tone kReward{Rgb(0xffdd55), Rgb(0xffa21f), Rgb(0xc46a0c)};
inline constexpr Tone kAlert{Rgb(0xff7b7b), Rgb(0xe63950), Rgb(0xa11f38)};
inline constexpr Tone kSky{Rgb(0x6fc8ff), Rgb(0x2f86e8), Rgb(0x1d539e)};
inline constexpr Tone kRose{Rgb(0xff9ccb), Rgb(0xee559f), Rgb(0xa62f6c)};
/// For what is locked, spent or switched off.
inline constexpr Tone kMuted{Rgb(0xcfcbdd), Rgb(0x9d97b5), Rgb(0x6b6488)};

inline constexpr Color kInk = Rgb(0x3b2a5a);
/// Secondary text on paper.
inline constexpr Color kSoftInk = Rgb(0x8f6f52);
/// A sunken area on paper.
inline constexpr Color kWellColor = Rgb(0xf3d9ab);
/// What dims the screen behind a popup, at full strength.
inline constexpr Color kShade = Rgb(0x1a1030);

/// White type with an outline, which reads on anything.
constexpr TextStyle Outlined(float size, Color outline = kInk) {
  return {.size = size, .color = kWhite, .outline = outline, .outline_width = size * 0.115f, .drop = size * 0.05f};
}

// On colour and pictures.
inline constexpr TextStyle kBanner = Outlined(110);
inline constexpr TextStyle kTitleText = Outlined(76);
inline constexpr TextStyle kNumber = Outlined(52);
inline constexpr TextStyle kNote = Outlined(42).Wrapped();
// On paper.
inline constexpr TextStyle kHeading{.size = 54, .color = kInk};
inline constexpr TextStyle kBody{.size = 44, .color = kInk, .wrap = true};
inline constexpr TextStyle kSmall{.size = 34, .color = kSoftInk, .wrap = true};

/// A radius that makes any box a pill or a disc.
inline constexpr float kRound = 10000;

/// Raised and glossy, like a button.
constexpr BoxStyle Raised(const Tone& tone, float radius = 44, float lip = 12) {
  return {.top = tone.top, .bottom = tone.bottom, .radius = radius, .lip = tone.lip, .lip_depth = lip, .gloss = 0.32f};
}

/// Raised without the gloss, like a card.
constexpr BoxStyle Matte(const Tone& tone, float radius = 36, float lip = 8) {
  return {.top = tone.top, .bottom = tone.bottom, .radius = radius, .lip = tone.lip, .lip_depth = lip};
}

constexpr BoxStyle Flat(Color color, float radius = 36) { return {.top = color, .bottom = color, .radius = radius}; }

constexpr BoxStyle Rimmed(BoxStyle style, Color rim, float width = 6) {
  style.rim = rim;
  style.rim_width = width;
  return style;
}

}  // namespace orvane::kit
