/*
 * Works out where reward entries stand, from their count alone and with no state. CentredRows is
 * the general grid, BoxRewardPlaces a set of hand-placed clusters, and the other functions choose
 * one of these and lower it. Positions are offsets from the centre with y pointing up, and there
 * is one per entry, so callers can index them by entry.
 */
#include "foundation/rewards/reward_places.h"

#include <algorithm>

namespace orvane {
namespace {

std::vector<Vec2> LoweredCluster(int count, int most, float by) {
  return count <= most ? Lowered(BoxRewardPlaces(count), by) : std::vector<Vec2>(count, Vec2(0));
}

}  // namespace

// `columns` must be at least 1 unless `count` is 0. A short last row is centred by its own length:
// 5 in 3 columns gives x of -1, 0, 1 and then -0.5, 0.5, times the pitch.
std::vector<Vec2> CentredRows(int count, int columns, Vec2 pitch) {
  std::vector<Vec2> places;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int last_row = (count - 1) / columns;
    const int in_row = std::min(columns, count - row * columns);
    places.push_back(pitch * Vec2(i % columns - (in_row - 1) / 2.f, last_row / 2.f - row));
  }
  return places;
}

std::vector<Vec2> RewardPopupPlaces(int count) {
  constexpr float kBelowCentre = 70;
  // Past 16 a fifth row begins, so rows move closer: four rows span 3 × 275 = 825, five span 4 ×
  // 245 = 980.
  if (count > 9) return Lowered(CentredRows(count, 4, {252, count > 16 ? 245 : 275}), kBelowCentre);
  // Four make two rows of two instead of three and one.
  const bool in_pairs = count == 2 || count == 4;
  return Lowered(in_pairs ? CentredRows(count, 2, {380, 340}) : CentredRows(count, 3, {315, 320}), kBelowCentre);
}

std::vector<Vec2> BoxRewardPlaces(int count) {
  switch (count) {
    case 1:
      return {{0, 120}};
    case 2:
      return {{-150, 120}, {150, 120}};
    case 3:
      return {{-160, 120}, {160, 120}, {0, 200}};
    case 4:
      return {{-170, 140}, {170, 140}, {0, 240}, {0, 60}};
    case 6:
      return {{-220, 50}, {220, 50}, {0, 80}, {-160, 190}, {160, 190}, {0, 240}};
  }
  // Serves 5, 7 and everything from 8 up. Order matters, because the final resize cuts from the
  // end: 5 keeps just this first line, and 7 adds the next pair.
  std::vector<Vec2> places = {{-220, 80}, {220, 80}, {0, 110}, {-160, 220}, {160, 220}};
  if (count >= 8) places.emplace_back(0, 270);
  places.insert(places.end(), {{-100, -40}, {100, -40}});
  // A ninth entry stands alone in the middle of the bottom row; from 10 on, a pair takes its
  // place.
  if (count == 9) places.emplace_back(0, -170);
  places.insert(places.end(), {{100, -170}, {-100, -170}, {260, -100}, {-260, -100}});
  while (std::ssize(places) < count) places.emplace_back(440.f * places.size() - 220, 80);
  places.resize(count);
  return places;
}

std::vector<Vec2> BoxReward2Places(int count) { return LoweredCluster(count, 5, 20); }

std::vector<Vec2> DoubleClaimPlaces(int count) { return LoweredCluster(count, 8, 120); }

std::vector<Vec2> Lowered(std::vector<Vec2> places, float by) {
  for (Vec2& place : places) place.y -= by;
  return places;
}

}  // namespace orvane
