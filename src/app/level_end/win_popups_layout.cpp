/*
 * Builds the node trees of the two win popups and of the lock effect. The popup builders lay out
 * the nodes, gather handles to them in a Widgets value and add the popup's component with it, so
 * that it starts with handles to finished nodes. What the component reveals later is built hidden.
 * Names, child order and parents matter, because the component finds some nodes through them. Both
 * popups share the earnings and the video button.
 */
#include "app/boosters/video_button.h"
#include "app/level_end/win_layer.h"
#include "app/level_end/win_layer2.h"
#include "app/streak/win_streak.h"
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/screen_fit.h"
#include "foundation/widgets/progress.h"

namespace orvane {
namespace {

// Also the step by which RewardPanelSize widens the panel, so slots and background stay in line.
constexpr float kRewardWidth = 140;

// The name serves both as the slot's node name and as the end of its picture's path: "race" loads
// level_end/reward_race.
struct RewardPlace {
  WinReward reward;
  std::string_view name;
};

// The row is laid out in this order, which matches WinReward, so the slots pop up from one end to
// the other. A reward that is to be shown needs an entry, since InitRewardPanel looks its label up
// with at().
constexpr RewardPlace kRewardPlaces[] = {
    {WinReward::kMergeBoxes, "merge"}, {WinReward::kPiggyCoins, "piggy"}, {WinReward::kBooks, "books"},
    {WinReward::kRacePoints, "race"},  {WinReward::kTaskTally, "task"},   {WinReward::kPassSteps, "pass"},
    {WinReward::kMilk, "milk"},
};

struct Earnings {
  Handle<Label> coins;
  Handle<Label> potions;
};

/// The level's coins beside its potions, or beside the trophy of a champion round.
Earnings AddEarnings(NodeRef parent) {
  const auto add = [&](std::string_view name, std::string_view picture, float x) {
    const auto prize = Group(parent, name).At(x, 0);
    kit::Rays(prize, "rays").At(0, 20).Size(440);
    kit::Picture(prize, "icon", picture).At(0, 20).Size(270);
    prize->Add<Rig>().Define("float", clips::Float("icon", 10)).Loop("float");
    return kit::Text(prize, "num", kit::Outlined(92)).At(0, -150).Size(340, 120);
  };
  return {add("coins", "level_start/coin_heap", -190),
          add("potions", Wallet().isChampion ? "icons/trophy" : "icons/potion", 190)};
}

Built<Node> AddFeatureIcon(NodeRef panel, std::string_view feature) {
  const auto icon = kit::Picture(panel, feature, "level_end/unlock_" + std::string(feature)).At(-290, 4).Hidden();
  // Must stay the icon's first child, as FinishUnlock takes it by Child(0).
  kit::Picture(icon, "padlock", "icons/lock").At(66, -62).Size(104);
  return icon.node();
}

// The bar and the tick lie at nearly the same place, as FinishUnlock hides the one and pops up the
// other.
WinLayer2::UnlockPanel AddUnlockPanel(Node& root) {
  const auto panel =
      kit::Panel(root, "unlockPanel", kit::Rimmed(kit::Matte(kit::kPaper, 60, 12), kit::kFrame.bottom, 10))
          .At(0, -370)
          .Size(900, 300)
          .Hidden();
  // FinishUnlock finds this label by its node name to change the words.
  kit::Text(panel, "heading", kit::kHeading, Key("win_next_feature")).At(130, 60).Size(540, 80);
  return {
      .node = panel.node(),
      .animalsIcon = AddFeatureIcon(panel, "animals"),
      .mergeIcon = AddFeatureIcon(panel, "merge"),
      .icecreamIcon = AddFeatureIcon(panel, "icecream"),
      .bar = widgets::LoadBar(panel, "bar", {520, 76}).At(130, -42),
      .tick = kit::Picture(panel, "tick", "icons/check").At(130, -46).Size(130).Hidden().node(),
  };
}

void AddRewardPanel(Node& root, WinLayer2::Widgets& ui) {
  const auto panel = kit::Panel(root, "rewardPanel", kit::Flat(kit::kTitle.top, 56)).At(0, -150).Hidden();
  // Starts clear, so that InitRewardPanel can fade the background in to 0.3.
  panel->SetColor(kTransparent);
  ui.rewardPanel = panel.node();
  const auto row = kit::Row(panel, "row", 0);
  for (const RewardPlace& place : kRewardPlaces) {
    const auto slot = Group(row, place.name).Size(kRewardWidth, 200).Hidden();
    kit::Picture(slot, "icon", "level_end/reward_" + std::string(place.name)).At(0, 26).Size(132);
    ui.rewardFigures[place.reward] = kit::Text(slot, "num", kit::kNumber).At(0, -66).Size(130, 64);
  }
}

void AddCelebration(Node& root) {
  const auto crest = Group(root, "crest").At(0, 700).Scale(ScreenFitScale());
  const auto badge = Group(crest, "badge");
  kit::Picture(badge, "mascot", "level_end/win_header").At(0, 110);
  kit::Ribbon(badge, "title", Key("win_title")).At(0, -90).Size(780, 180);
  kit::Twinkles(crest, "twinkles", {940, 440}).At(0, 60);
  auto& rig = crest->Add<Rig>().Define("enter", clips::Pop("badge")).Define("idle", clips::Float("badge/mascot", 8));
  rig.Play("enter");
  rig.QueueLoop("idle");
  kit::Confetti(root, {0, 800});
}

// The button sits in a hidden group of its own, because the win popups pop it up and hide it
// through its parent.
Built<Button> AddDoubleButton(NodeRef parent) {
  const auto button = kit::AdvertButton(Group(parent, "video").At(0, -390).Hidden(), "videoBtn", "x2");
  button.node().Add<VideoButton>("win_double");
  return button;
}

}  // namespace

// Three rewards give 3 * 140 + 70 = 490 units of width; the 70 is the margin for both ends
// together.
Vec2 RewardPanelSize(int rewards) { return {rewards * kRewardWidth + 70, 230}; }

void BuildWinLayer2(Node& root) {
  kit::Backdrop(root, 0);
  AddCelebration(root);
  const auto earnings_group = Group(root, "coinBg").At(0, 260).Hidden();
  const Earnings earnings = AddEarnings(earnings_group);
  const auto hint = Group(root, "continue").At(0, -890).Hidden();
  kit::Text(hint, "Text", kit::Outlined(60), Key("win_tap_to_continue")).Size(900, 90);
  hint->Add<Rig>().Define("breathe", clips::Breathe("Text", 1.4)).Loop("breathe");

  const auto video = AddDoubleButton(root).Size(440, 160);
  kit::Picture(video.node().parent(), "coin", "icons/coin").At(206, 60).Size(100);
  WinLayer2::Widgets ui{
      .coinBg = earnings_group,
      .coinNum = earnings.coins,
      .potionNum = earnings.potions,
      .unlockPanel = AddUnlockPanel(root),
      .continueObj = hint,
      .videoBtn = video.node().Get<VideoButton>(),
  };
  // Fills in rewardPanel and rewardFigures, so it must run before ui is moved into the component.
  AddRewardPanel(root, ui);
  AddStreakPanel(root);
  root.Add<WinLayer2>(std::move(ui));
}

void BuildWinLayer(Node& root) {
  const auto popup = kit::Popup(
      root, {.title = Key("win_title"), .size = {920, 960}, .header = "level_end/win_header", .closable = false});
  const Earnings earnings = AddEarnings(Group(popup.paper, "earnings").At(0, 10));
  const auto buttons = Group(popup.bg, "buttons").At(0, 143);
  const auto add_continue = [&](std::string_view name) { return kit::TextButton(buttons, name, Key("win_continue")); };

  // The first button holds the middle until an offer replaces it. The second, 360 wide at -190,
  // and the video, moved to 190 by WinLayer, then stand side by side with 20 units between them.
  auto& layer = root.Add<WinLayer>(WinLayer::Widgets{
      .coinNum = earnings.coins,
      .potionNum = earnings.potions,
      .continueBtn1 = add_continue("continueBtn1").At(0, -494),
      .continueBtn2 = add_continue("continueBtn2").At(-190, -494).Size(360, 160).Hidden(),
      .videoBtn = AddDoubleButton(buttons).Size(360, 160).node().Get<VideoButton>(),
  });
  layer.isPointer = false;
}

void BuildLockEffect(Node& root) {
  kit::Picture(root, "padlock", "level_end/open_lock").Size(130);
  auto& rig = root.Add<Rig>().Define("rattle", clips::Shake("padlock", 16)).Define("burst", clips::Vanish("padlock"));
  // WhileAlive ties the callback to root, which it holds by reference; FinishUnlock has the effect
  // destroyed after 2 seconds.
  rig.Play("rattle", root.WhileAlive([&root] {
    EmitParticles(root, {0, 0},
                  {.pictures = {"kit/star", "kit/sparkle"}, .colors = {kit::kReward.top, kWhite}, .burst = 18});
  }));
  rig.Queue("burst");
}

}  // namespace orvane
