/*
 * Runs one reward cell from set-up to claim and preview. Init spawns the icon and hooks up both
 * buttons, and SetCardPack may then add a pack, so it has to come after Init. Two lists are kept
 * apart: m_rewordConfig holds what a claim grants, while rewardSteps holds what the preview shows,
 * pack included. A claim first stores the rewards, then records the level in the shared PassData,
 * and only then plays the pop-outs, so the animation never decides what the player gets.
 */
#include "events/golden_pass/pass_item.h"

#include "engine/scene/scene.h"
#include "events/golden_pass/golden_pass.h"
#include "events/golden_pass/pass_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

/// Over the highlight and the card, and under the lock and the claim button.
constexpr int kIconSibling = 2;
// In seconds. It also sets how long a card pack waits for the pop-outs before it.
constexpr double kGapBetweenPopOuts = 0.1;
constexpr float kPopOutPitch = 80;
constexpr int kMostPopOuts = 6;
// The previews' places beside their cells.
constexpr float kBubbleAside = 100;
constexpr float kWideBubbleAside = 150;
// Matched exactly: five entries stand 150 aside, any other number 100.
constexpr int kWideBubbleEntries = 5;
constexpr float kBubbleRise = 140;
constexpr float kLowOnScreen = -1;  // World units.

/// The pass screen, if it is still there, steps aside meanwhile.
void OpenCardPack(int pack, Handle<GoldenPass> screen) {
  if (screen) screen->node().Hide();
  // Opened on UIRoot2 and not under the screen, which is hidden meanwhile. The handle is tested
  // again on closing, as the screen may be gone by then.
  CardPackHook::Instance().open(*Global().UIRoot2, pack, [screen] {
    if (screen) screen->node().Show();
  });
}

}  // namespace

void PassItem::Init(const PassReward& config, int index, bool gold) {
  m_rewordConfig = config;
  rewardSteps = config.list;
  m_index = index;
  isGold = gold;

  const bool boxed = config.boxKind > 0;
  rewardIcon = Spawn<RewardIcon>(boxed ? kBoxPath : RewardIcon::kPath, this);
  if (boxed) {
    rewardIcon->InitBox(config.boxKind);
  } else {
    // Without a box the icon shows the first reward, so the list must hold at least one.
    rewardIcon->InitStep(At(config.list, 0));
  }
  rewardIcon->node().SetSiblingIndex(kIconSibling);
  rewardIcon->node().SetLocalPosition({gold ? kGoldOffset : kFreeOffset, boxed ? 30 : 34});

  node().Get<Button>().OnClick(this, &PassItem::OnPointerClick);
  // Gold is tested first, so index 0 means the starting gift in the free column alone.
  ui.btnClaim->OnClick(this, gold         ? &PassItem::OnClaimGold
                             : index == 0 ? &PassItem::OnClainFirst
                                          : &PassItem::OnClaimFree);
}

void PassItem::SetCardPack(int packIndex) {
  if (m_rewordConfig.boxKind <= 0) {
    rewardSteps.clear();
    rewardIcon->SetCardPack(packIndex);
    rewardIcon->node().SetScale(1.2f);
  }
  // Packs count from 1 and their reward types must follow one another: pack 3 becomes cardPack_1 +
  // 2. A box of three rewards now previews four entries, while a single reward still previews one.
  rewardSteps.push_back({static_cast<RewardType>(static_cast<int>(RewardType::cardPack_1) + packIndex - 1), 1});
  cardPackIndex = packIndex;
}

void PassItem::SetUnLock() {
  if (ui.objLock) ui.objLock->Hide();
}

void PassItem::SetClaim(bool isClaim, bool isAction) {
  // Set for unclaimed cells too, since it stands for the level being reached. OnPointerClick
  // relies on it.
  isUnlock = true;
  if (ui.btnClaim) ui.btnClaim->node().SetActive(!isClaim);
  if (isClaim) {
    ui.spGou->Show();
    ui.spGou->BringToFront();
    if (isAction) Utils::PopScale(ui.spGou);
  } else if (isAction && ui.btnClaim) {
    Utils::PopScale(ui.btnClaim);
  }
}

void PassItem::DoFade(float start, float end) {
  // The highlight is built hidden, so a fade alone would not be seen.
  ui.highlight->Show();
  Utils::DoFade(*ui.highlight, start, end, 0.3);
}

void PassItem::OnClaimFree() {
  AudioManger::PlaySound("ui_booster");
  Claim();
}

void PassItem::OnClainFirst() {
  AudioManger::PlaySound("reward2");
  // Grants the fixed starting gift and not the cell's configured list, which serves the icon and
  // the preview here.
  SaveManager::Instance().AddTool(kPassStartingGift.type, kPassStartingGift.num);
  SaveManager::Instance().SaveGameData();
  RecordClaim();
  PopOut(kPassStartingGift, GetPos(1, 0));
  AudioManger::PlaySound("reward2");  // The gift's own chime, over the tap's.
}

void PassItem::Claim() {
  std::vector<RewardStep> granted = m_rewordConfig.list;
  // A lone reward gives way to the pack, so it must not be granted as well. A longer list is kept
  // and the pack comes on top.
  if (cardPackIndex > 0 && granted.size() == 1) granted.clear();
  SaveManager::Instance().SaveRewardData(granted, PassManager::kRewardSource);
  RecordClaim();
  GetReward2(granted);
  if (cardPackIndex == 0) return;
  // Captures the pack's number and a handle to the screen but not the cell, which may be destroyed
  // before this runs.
  const auto open = [pack = cardPackIndex, screen = node().TryGetAbove<GoldenPass>()] { OpenCardPack(pack, screen); };
  // With nothing to pop out, the pack opens at once.
  if (granted.empty()) return open();
  // The wait is the scene's, so that closing the screen does not cost the pack.
  SceneOwner().After(granted.size() * kGapBetweenPopOuts, open);
}

void PassItem::RecordClaim() {
  (isGold ? Pass().passGoldClaimList : Pass().passFreeClaimList).push_back(m_index);
  // The level is listed before the save, and the dot's event comes last, so its listeners find the
  // claim already recorded.
  PassManager::Instance().SaveData();
  SetClaim(true, false);
  EventManager::TriggerEvent(events::kUpdatePassDot);
}

// Takes the list by value because the coroutine outlives the caller's local copy at its first
// wait.
Task PassItem::GetReward2(std::vector<RewardStep> granted) {
  AudioManger::PlaySound("reward2");
  const int count = static_cast<int>(granted.size());
  for (int i = 0; i < count; ++i) {
    PopOut(granted[i], GetPos(count, i));
    co_await Seconds(kGapBetweenPopOuts);
  }
}

void PassItem::PopOut(const RewardStep& reward, Vec2 place) {
  auto& view = Spawn<RewardGet2>(RewardGet2::kPath, this);
  view.Init(reward.type, reward.num);
  view.node().SetLocalPosition(place);
  Utils::PopAndFloatAway(view, {.hold = 0.7});
}

Vec2 PassItem::GetPos(int count, int index) {
  if (count < 1 || count > kMostPopOuts) return {0, 0};
  // Centres a row on 0: two places give -40 and 40, three give -80, 0 and 80.
  const auto centred = [](int in_row, int place) { return (place - (in_row - 1) / 2.f) * kPopOutPitch; };
  if (count <= 3) return {centred(count, index), 80};
  // From four on there are two rows, the lower one taking the odd reward: five split into two at
  // height 100 and three at 70.
  const int upper = count / 2;
  return index < upper ? Vec2(centred(upper, index), 100) : Vec2(centred(count - upper, index - upper), 70);
}

PassItem::BubblePlace PassItem::PlaceBubble(bool gold, int entries, Vec2 cell, float world_y) {
  // A gold cell at (270, 0) with five entries and a world height of -2 gets its preview at (120,
  // 140), above the cell.
  const float aside = entries == kWideBubbleEntries ? kWideBubbleAside : kBubbleAside;
  const bool above = world_y < kLowOnScreen;
  return {.at = cell + Vec2(gold ? -aside : aside, above ? kBubbleRise : -kBubbleRise), .above = above};
}

void PassItem::OnPointerClick() {
  const bool single = rewardSteps.size() == 1;
  // A single reward is plain from its icon, so the hint to collect more has no use once the level
  // is reached.
  if (single && isUnlock) return;
  if (single && isGold && !Pass().buyGoldPass) return EventManager::TriggerEvent(events::kShowActiveGoldPass);
  // One preview at a time per cell.
  if (kuangObj) return;
  AudioManger::PlaySoundAndHit("button");
  const Wording hint = Key("pass_collect_more");
  // The preview hangs on the row, the cell's parent, so the cell's local position can serve as its
  // origin.
  Node& row = node().parent();
  ShowTextObj& bubble = single ? Utils::ShowBoxText(hint, row) : Utils::ShowRewardBox(rewardSteps, row);
  bubble.ShowText(hint);
  const BubblePlace place =
      PlaceBubble(isGold, std::ssize(rewardSteps), node().local_position(), node().world_position().y);
  bubble.node().SetLocalPosition(place.at);
  // The arrow stands on the side towards the cell, and points at it.
  if (isGold && place.above) {
    bubble.RightDown(1);
  } else if (isGold) {
    bubble.RightUp(1);
  } else if (place.above) {
    bubble.LeftDown();
  } else {
    bubble.LeftUp();
  }
  bubble.KeepOnScreen();  // A preview of many rewards is wider than the room beside its cell.
  kuangObj = bubble.node();
}

}  // namespace orvane
