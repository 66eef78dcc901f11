/*
 * Builds the node trees of the four popups that present rewards, and registers them with the
 * catalog beside the chests of kinds 2 to 6. A builder lays the backdrop first, then lights, chest
 * and texts or buttons, and finally adds the popup's component with handles to those nodes. Each
 * screen is registered with a callback that opens it on the same sample tier.
 */
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/box_reward.h"
#include "foundation/rewards/double_claim.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/reward_look.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/state/global.h"
#include "foundation/widgets/register.h"

namespace orvane {
namespace {

constexpr float kChestY = -400;

// Hidden at first, so the line takes no part in a popup until something shows it.
Built<Label> DetailLine(Node& root) {
  return kit::Text(root, "detailText", kit::kNote.Sized(50), Key("reward_detail")).At(0, 440).Size(880, 110).Hidden();
}

ClaimPopup::Texts ClaimTexts(Node& root, std::string_view tap_key) {
  // Braced initialisers run in the order written, so the title's node is added first and the
  // detail line last.
  return {
      .m_tilleObj = PrizeTitle(root, Key("reward_title")).node(),
      .m_continueText = kit::Text(root, "continueText", kit::Outlined(64), Key(tap_key)).At(0, -800).Size(880, 100),
      .detailText = DetailLine(root),
  };
}

void BuildRewardPopup(Node& root) {
  kit::Backdrop(root, kPrizeDarkness);
  widgets::PrizeLight(root, "light", 1300).At(0, -70).Alpha(0.55f);
  const ClaimPopup::Texts texts = ClaimTexts(root, "rankup_interface3");
  // The title controller goes on the ribbon's own node, because SetRewardTitle changes the Image
  // of the node it sits on.
  root.Add<RewardCtrl>(texts, texts.m_tilleObj->Add<RewardTitleCtrl>());
}

// All kinds share these two clip names, so code that plays them need not know which chest it has.
void BuildChest(Node& root, int kind) { BuildChestRig(root, kind, "Lev1Idle", "Lev1IOpen"); }

/// The chest's node is still empty.
ChestPopup::Chest ChestStage(Node& root) {
  kit::Backdrop(root, kPrizeDarkness);
  ChestPopup::Chest chest;
  // This light stands where the rewards appear and starts hidden; the one below it is visible from
  // the start, behind the chest.
  chest.m_idelPartical = widgets::PrizeLight(root, "openLight", 1200).At(0, 80).Alpha(0.6f).Hidden();
  chest.m_idelPartical2 = widgets::PrizeLight(root, "chestLight", 700).At(0, kChestY - 30);
  chest.m_skeleton = Group(root, "skeleton").At(0, kChestY);
  return chest;
}

void BuildBoxReward(Node& root) {
  const ChestPopup::Chest chest = ChestStage(root);
  // This popup has its chest of kind 1 built in, while BoxReward2 leaves the group empty for a
  // chest chosen later.
  BuildChest(*chest.m_skeleton, 1);
  root.Add<BoxReward>(ClaimTexts(root, "reward_tap_to_open"), chest);
}

void BuildBoxReward2(Node& root) {
  const ChestPopup::Chest chest = ChestStage(root);
  root.Add<BoxReward2>(ClaimTexts(root, "reward_tap_to_open"), chest);
}

void BuildDoubleClaim(Node& root) {
  kit::Backdrop(root, kPrizeDarkness);
  root.Add<DoubleClaim>(DoubleClaim::Widgets{
      .m_title = PrizeTitle(root, Key("reward_title")).node(),
      .m_claimBtn = kit::TextButton(root, "claimBtn", Key("reward_claim")).At(0, -680),
      .m_doubleBtn = kit::AdvertButton(Group(root, "double").At(0, -470), "doubleBtn", Key("reward_claim_double")),
      .m_detailText = DetailLine(root),
  });
}

BookStep SampleTier() {
  using enum RewardType;
  // Covers the ways an entry is worded: "500" for coins, 15 minutes of Lightball, "x2" Cannons,
  // and 60 minutes of lives, which show as one hour. The threshold stays 0.
  return {.list = {{Coin, 500}, {Lightball, -15}, {Cannon, 2}, {limitLife, -60}, {Hammer, 1}}, .boxKind = 4};
}

}  // namespace

void RegisterRewardPopups() {
  Catalog& catalog = Catalog::Instance();
  for (int kind = 2; kind <= kChestKinds; ++kind) {
    // `kind` is captured by value, since the builder runs after the loop variable is gone.
    catalog.AddLayout(fmt::format("UI/boxreward/boxSkel_new{}", kind), [kind](Node& root) { BuildChest(root, kind); });
  }
  catalog.AddScreen(RewardCtrl::kPath, BuildRewardPopup,
                    [] { RewardCtrl::Open(SampleTier(), RewardTitleType::Race).SetDetailText(); });
  catalog.AddScreen(BoxReward::kPath, BuildBoxReward, [] { BoxReward::Open(SampleTier()); });
  // The start button's position is read when the screen opens, not at registration.
  catalog.AddScreen(BoxReward2::kPath, BuildBoxReward2,
                    [] { OpenPopup<BoxReward2>(BoxReward2::kPath).SetReward({}, SampleTier(), Global().startBtnPos); });
  catalog.AddScreen(DoubleClaim::kPath, BuildDoubleClaim,
                    [] { OpenPopup<DoubleClaim>(DoubleClaim::kPath).SetReward({}, SampleTier().list); });
}

}  // namespace orvane
