/*
 * Runs the reward popup from opening to claim. Open sets the title and hands the tier to
 * SetRewardNoBox, which makes room for long lists and starts Reveal; that coroutine brings the
 * entries in on a timer and clears `busy_` as its last act. A tap starts Claim, which clears the
 * screen and then either finishes or goes on to the card packs. The popup itself grants nothing:
 * the tools' key saves the rewards before it opens one.
 */
#include "foundation/rewards/reward_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/live_state.h"
#include "engine/storage/record.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_places.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

/// A longer list pushes the texts apart.
constexpr int kMostInThreeRows = 9;
constexpr float kExtraRoom = 100;
constexpr float kCardPackScale = 1.2f;

struct EntryScale {
  float entry;
  float glow;
};

/// The fewer the entries, the larger each.
constexpr EntryScale ScaleAmong(int count) {
  if (count == 1) return {1.4f, 1.2f};
  return count == 2 ? EntryScale{1.3f, 1.1f} : EntryScale{1.2f, 1};
}

void Raise(NodeRef node, float by) { node->SetY(node->position().y + by); }

}  // namespace

void RewardTitleCtrl::SetRewardTitle(RewardTitleType type) {
  auto& image = node().Get<Image>();
  // The enum's number is part of the picture's name, so Race loads "Reward/title_1"; reordering
  // the enum would swap the art.
  image.SetPicture(fmt::format("Reward/title_{}", static_cast<int>(type)));
  image.UseNativeSize();
}

void RewardCtrl::Expose() {
  const auto write = [](const JsonValue& json) {
    BookStep tier;
    if (!FromJson(json, tier)) return false;
    // An empty tier counts as a valid write but is neither saved nor shown.
    if (tier.list.empty()) return true;
    // Saved before the next line moves the tier, and its list with it, into the popup.
    SaveManager::Instance().SaveRewardData(tier.list, "tools");
    Open(std::move(tier));
    return true;
  };
  LiveState::Expose("RewardGrant", {.read = [] { return ToJson(BookStep{}); }, .write = write});
}

RewardCtrl& RewardCtrl::Open(BookStep step, RewardTitleType title, ClaimCallback action) {
  auto& popup = OpenPopup<RewardCtrl>(kPath);
  popup.SetTitle(title);
  popup.SetRewardNoBox(std::move(action), std::move(step));
  return popup;
}

void RewardCtrl::OnCreated() { Prepare(ScreenFitScale()); }

void RewardCtrl::SetRewardNoBox(ClaimCallback action, BookStep step) {
  Keep(std::move(action), std::move(step));
  // From 10 entries RewardPopupPlaces changes to rows of four, which need 100 more units above and
  // below.
  if (entry_count() > kMostInThreeRows) {
    Raise(texts_.m_tilleObj, kExtraRoom);
    Raise(texts_.detailText, kExtraRoom);
    Raise(texts_.m_continueText, -kExtraRoom);
  }
  Reveal();
}

Task RewardCtrl::Reveal() {
  co_await Seconds(0.2);
  LogInfo("count {}", entry_count());
  const std::vector<Vec2> slots = RewardPopupPlaces(entry_count());
  for (int i = 0; i < entry_count(); ++i) {
    RevealEntry(m_bookStep.list[i], slots[i] * m_scale);
    // No wait follows the last entry. Five entries take 0.2 + 4 × 0.1 + 0.3 + 0.6 = 1.5 s until
    // `busy_` is cleared.
    if (i + 1 < entry_count()) co_await Seconds(0.1);
  }
  co_await Seconds(0.3);
  Utils::PopScale(texts_.m_continueText, 0.2);
  co_await Seconds(0.6);
  busy_ = false;
}

void RewardCtrl::RevealEntry(const RewardStep& step, Vec2 slot) {
  const EntryScale scale = ScaleAmong(entry_count());
  RewardItem& entry = AddEntry(step, slot);
  entry.ShowGlow(scale.glow);
  // The factors multiply: a card pack that comes alone ends at 1.2 × 1.4 = 1.68 times the popup's
  // scale, a lone coin entry at 1.4.
  Utils::PopScale(entry, 0, (IsCardPackReward(step.type) ? kCardPackScale : 1) * scale.entry * m_scale);
  AudioManger::PlaySoundAndHit("dream3");
  Spawn("Assets/Module/book/Prefabs/RewardIn_6", this).SetLocalPosition(slot);
}

Task RewardCtrl::Claim() {
  ShrinkTexts();
  ClearEntries();
  co_await Seconds(0.2);
  // Without a pack the claim finishes after 0.2 s; with one, the packs open after 0.4 s.
  if (!hasCardPack()) co_return Finish();
  co_await Seconds(0.2);
  OpenCardPacks();
}

Task RewardCtrl::DoFireWork() {
  co_await Seconds(0.2);
  Node& burst = Spawn("game_prefabs/FireWork", this);
  burst.SetLocalPosition({CosmeticRng().Int(-100, 100), CosmeticRng().Int(50, 300)});
  burst.DestroyAfter(2);
  co_await Seconds(0.6);
}

}  // namespace orvane
