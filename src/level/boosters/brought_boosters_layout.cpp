/*
 * Registers the layouts that present the specials brought into a level: the roulette, the gift
 * trail and one banner for each streak length. The builders take their pictures from the tables in
 * the header, so a change of order there changes what is shown.
 */
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "level/boosters/brought_boosters.h"
#include "level/boosters/tool_icon.h"

namespace orvane {
namespace {

void BuildRoulette(Node& root) {
  kit::Rays(root, "rays").Size(900);
  kit::Panel(root, "frame", kit::Raised(kit::kReward, kit::kRound, 14)).Size(400, 410);
  kit::Panel(root, "paper", kit::Matte(kit::kPaper, kit::kRound, 0)).At(0, 6).Size(336);
  // Kept in the order of kBroughtBoosters. The first path is read for the picture before the list
  // is moved into ToolIcon.
  std::vector<std::string> icons;
  for (const BroughtBooster& booster : kBroughtBoosters) icons.push_back(RewardIconPath(booster.reward));
  const auto icon = kit::Picture(root, "icon", icons.front()).At(0, 10).Size(240);
  icon.node().Add<ToolIcon>(icon, std::move(icons));
  kit::Ribbon(root, "ribbon", Key("level_free_booster")).At(0, -240).Size(600, 130);
}

// In board units. The slots must be the first child, so that node draws the frame itself.
void BuildStreakBanner(Node& root, int streak) {
  constexpr float kPitch = 140;
  const int count = StreakGiftSize(streak);
  const auto frame = kit::Panel(root, "slots", kit::Rimmed(kit::Matte(kit::kTitle, 40, 10), kit::kReward.top));
  // The floor of 440 matters for a streak of 1: two gifts need 330, while three need 470 and four
  // need 610.
  frame.Size(std::max(count * kPitch + 50, 440.f), 220);
  for (int i = 0; i < count; ++i) {
    // Centres the row on the frame. Dividing by 2.f keeps the half step for even counts: two slots
    // stand at -70 and 70, three at -140, 0 and 140.
    const auto slot = Group(frame, "slot").At((i - (count - 1) / 2.f) * kPitch, -12);
    kit::Panel(slot, "bg", kit::Matte(kit::kPaper, 28, 6)).Size(124, 128);
    // A group, so that its trail can be put behind the picture.
    kit::Picture(Group(slot, "icon").At(0, 3), "picture", kStreakGifts[i].picture).Size(104);
  }
  kit::Picture(root, "gift", "icons/gift").At(0, 196).Size(130);
  kit::Ribbon(root, "ribbon", Key("level_streak_gift"), kit::kRose).At(0, 116).Size(640, 150).Scale(0.6f);
}

}  // namespace

void RegisterBroughtBoosterLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(kRoulettePath, BuildRoulette);
  catalog.AddLayout(kGiftTrailPath, [](Node& root) { Spawn("vorn_effect/Trail_3", root); });
  for (int streak = 1; streak <= kLongestStreak; ++streak) {
    // The streak is captured by value because the builder may run long after this loop has ended.
    catalog.AddLayout(StreakBannerPath(streak), [streak](Node& root) { BuildStreakBanner(root, streak); });
  }
}

}  // namespace orvane
