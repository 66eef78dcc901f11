/*
 * Runs the golden pass screen: the reward track, the crowns gained since the last visit, the
 * first-visit guide and the unlocking after a purchase. It draws from shown_, a copy of the saved
 * pass, which the opening animation moves forward before StoreProgress applies the same crowns to
 * the live record. Levels count from 1 in the rows and from 0 in the season list, with level 0 as
 * the starting row. The touch panel is shown while the opening, the guide or the unlocking plays.
 */
#include "events/golden_pass/golden_pass.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "events/album/paster_manager.h"
#include "events/golden_pass/pass_manager.h"
#include "events/golden_pass/pass_popups.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

/// What the starting row and the end of the track add to its rows.
constexpr float kTrackMargins = 800;
constexpr double kFillSeconds = 0.5;
/// The gold cells whose locks burst one by one.
constexpr int kShownUnlocks = 4;

bool Holds(const std::vector<int>& claims, int level) { return std::ranges::count(claims, level) > 0; }

}  // namespace

void GoldenPass::OnStarted() {
  ui_.m_closeBtn->OnClick(this, &GoldenPass::OnCloseEvent);
  ui_.m_infoBtn->OnClick(this, [this] { OpenInstead(kDreamGuidePath); });
  ui_.activeObj->OnClick(this, &GoldenPass::OnActiveGoldPass);
  EventManager::AddEventListener(events::kBuyDreamPass, this, &GoldenPass::OnBuyDreamPass);
  EventManager::AddEventListener(events::kShowActiveGoldPass, this, &GoldenPass::OnActiveGoldPass);
  EventManager::AddEventListener(events::kPassScrollLevel, this, &GoldenPass::OnScrollLevel);
  // Copied before anything is built, since every step below reads it.
  shown_ = Pass();
  InitUi();
  InitScroll();
  PlayOpening();
  ui_.scrollRect->on_scrolled.Add(this, [this] { OnScrollValueChanged(); });
  // Called once by hand, so the bottom control is right before the first scroll.
  OnScrollValueChanged();
}

void GoldenPass::InitUi() {
  passList = LoadPassSeason();
  Node& content = ui_.scrollRect->content();
  // The height must be set before InitScroll, which limits its offset by the length of the
  // content.
  content.SetSize({content.size().x, passList.size() * kRowPitch + kTrackMargins});
  for (int level = 1; level <= std::ssize(passList); ++level) CreateItem(passList[level - 1], level);
  if (shown_.passLv < kPassLevels) ShowLevelInProgress();

  ui_.firstFreeItem->InitFree({.list = {kPassStartingGift}}, 0);
  ui_.firstFreeItem->SetClaim(Holds(shown_.passFreeClaimList, 0), false);
  ui_.firstGoldItem->node().Get<Button>().OnClick(this, [this] {
    // An owner has nothing to buy, so the click does nothing for them.
    if (!shown_.buyGoldPass) OnActiveGoldPass();
  });
  if (!shown_.buyGoldPass) return;
  ui_.firstGoldItem->SetUnLock();
  // The starting row has no gold reward to collect, so an owner sees it as already claimed.
  ui_.firstGoldItem->SetClaim(true, false);
  ShowPurchased();
}

void GoldenPass::CreateItem(const PassLevel& entry, int index) {
  const Row& added = rows_.emplace_back(AddPassRow(*ui_.itemPanel, index));
  added.free->InitFree(entry.free, index);
  added.gold->InitGold(entry.gold, index);
  if (PasterManager::Instance().openCardPack) {
    // A result of 0 means no pack at this level, and the cell keeps its listed reward.
    if (const int pack = PassCardPack(index, false)) added.free->SetCardPack(pack);
    if (const int pack = PassCardPack(index, true)) added.gold->SetCardPack(pack);
  }
  if (shown_.buyGoldPass) added.gold->SetUnLock();
  // Rows not reached yet keep their plain look; the unlocking above comes first because it covers
  // those rows too.
  if (index > shown_.passLv) return;

  if (shown_.buyGoldPass) added.gold->SetClaim(Holds(shown_.passGoldClaimList, index), false);
  added.free->SetClaim(Holds(shown_.passFreeClaimList, index), false);
  added.star->SetAlpha(1);
  added.jindu->node().parent().Show();
  added.jindu->SetFill(1);
}

void GoldenPass::ShowLevelInProgress() {
  ui_.textLv->SetNumber(shown_.passLv + 1);
  // With 4 levels complete, level 5 is in progress and its need is at index 4. At the end of the
  // track there is no such entry, hence the caller's check.
  ui_.imgExpBar->SetCount(shown_.passExp, At(passList, shown_.passLv).need);
  const Row& current = row(shown_.passLv + 1);
  current.free->SetSelect(true);
  current.gold->SetSelect(true);
  current.jindu->node().parent().Show();
  current.jindu->SetFill(LevelFraction());
}

float GoldenPass::LevelFraction() const {
  return static_cast<float>(shown_.passExp) / At(passList, shown_.passLv).need;
}

void GoldenPass::InitScroll() {
  // Scrolls past the completed rows, held to the end of the content for the last levels.
  ui_.scrollRect->SetOffset(std::min(shown_.passLv * kRowPitch, ui_.scrollRect->max_offset()));
}

Task GoldenPass::PlayOpening() {
  // Taken before the animations and stored at once, so the guide isn't offered again even if the
  // screen is closed early or the owner skips it.
  const bool first_visit = Preferences::GetInt(PassManager::kGuidePreference) == 0 && shown_.passFreeClaimList.empty();
  if (first_visit) Preferences::SetInt(PassManager::kGuidePreference, 1);

  ui_.m_touchPanel->Show();
  if (shown_.passLv < kPassLevels) {
    // Reaching the need exactly counts as a level gained. On a finished track neither animation
    // runs.
    if (shown_.passExp + shown_.getExp >= At(passList, shown_.passLv).need) {
      co_await DoExpLv();
    } else if (shown_.getExp > 0) {
      co_await DoExpAdd();
    }
  }
  // The guide's only way out is the offer's button, which an owner of the pass does not have.
  if (first_visit && !shown_.buyGoldPass) {
    GuideTip();
  } else {
    ui_.m_touchPanel->Hide();
  }
}

Task GoldenPass::DoExpAdd() {
  co_await Seconds(0.5);
  ApplyPassExperience(shown_, passList);
  FillTo(row(shown_.passLv + 1).jindu, LevelFraction(), kFillSeconds);
  StoreProgress();
}

Task GoldenPass::DoExpLv() {
  co_await Seconds(0.2);
  // Must be read before the crowns are applied. Going from level 3 to 6 gives first = 4 and gained
  // = 6 - 4 + 1 = 3.
  const int first = shown_.passLv + 1;
  ApplyPassExperience(shown_, passList);
  const int gained = shown_.passLv - first + 1;
  LogInfo("upgrade lv {}", gained);

  co_await Seconds(0.3);
  AudioManger::PlaySound("book3");
  FillRow(first);
  co_await Seconds(kFillSeconds);
  OfferRow(first);
  row(first).free->DoFade(1, 0);
  row(first).gold->DoFade(1, 0);

  co_await Seconds(0.3);
  // The scroll takes half a second for each level gained, to keep pace with the rows filling
  // below.
  ui_.scrollRect->ScrollTo(shown_.passLv * kRowPitch, gained * kFillSeconds).With(Ease::kLinear).Delay(0.3);
  for (int level = first + 1; level <= shown_.passLv; ++level) {
    FillRow(level);
    co_await Seconds(kFillSeconds);
    OfferRow(level);
  }
  // When the last level has been reached there is no next row to select or fill.
  if (shown_.passLv < kPassLevels) {
    const Row& next = row(shown_.passLv + 1);
    next.free->DoFade(0, 1);
    next.gold->DoFade(0, 1);
    next.jindu->node().parent().Show();
    FillTo(next.jindu, LevelFraction(), kFillSeconds);
  }
  StoreProgress();
  // Lets the last fill end before PlayOpening starts the guide or hides the touch panel.
  co_await Seconds(kFillSeconds);
}

void GoldenPass::FillRow(int level) {
  row(level).jindu->node().parent().Show();
  FillTo(row(level).jindu, 1, kFillSeconds);
  FadeTo(row(level).star, 1, 0.3);
}

void GoldenPass::OfferRow(int level) {
  row(level).free->SetClaim(false, true);
  if (shown_.buyGoldPass) row(level).gold->SetClaim(false, true);
}

void GoldenPass::StoreProgress() {
  // Applies the crowns to the live record afresh instead of copying shown_ over it, so its other
  // fields are not overwritten with older values.
  ApplyPassExperience(Pass(), passList);
  PassManager::Instance().SaveData();
}

Task GoldenPass::GuideTip() {
  // Jumps to the far end, then glides back to the start for three seconds, so the player sees the
  // whole track before the tip opens.
  ui_.scrollRect->SetProgress(1);
  co_await ui_.scrollRect->ScrollTo(0, 3).With(Ease::kInSine).Delay(0.3);
  co_await Seconds(0.2);
  GuideNext();
}

void GoldenPass::GuideNext() {
  gradeTip = GuideCtrl::Open("picnicguide2", {0, -200});
  gradeTip->Spotlight(ui_.activeObj, {0, -180});
}

void GoldenPass::GuideClaimFirst() {
  gradeTip = GuideCtrl::Open("picnicguide1", {0, -500});
  gradeTip->Spotlight(ui_.firstFreeItem, {0, -250});
  ui_.firstFreeItem->ui.btnClaim->OnClick(this, &GoldenPass::HideGuide);
}

void GoldenPass::HideGuide() {
  // Without an open guide the touch panel is left alone, since an animation may be using it.
  if (!gradeTip) return;
  ui_.m_touchPanel->Hide();
  // The handle is emptied before closing, so a second call does nothing.
  std::exchange(gradeTip, {})->Close();
}

void GoldenPass::OnCloseEvent() {
  AudioManger::PlaySound("button");
  node().Destroy();
}

void GoldenPass::OpenInstead(std::string_view path) {
  AudioManger::PlaySound("button");
  // The new popup gets this node as preObj, and this screen is hidden, not destroyed, so that
  // OnBuyDreamPass can show it again.
  OpenPopup<BaseUI>(path).preObj = node();
  node().Hide();
}

void GoldenPass::OnActiveGoldPass() {
  HideGuide();
  OpenInstead(BuyPassLayer::kPath);
}

void GoldenPass::OnBuyDreamPass() {
  ui_.m_touchPanel->Show();
  node().Show();
  ShowPurchased();
  UnlockAnimation();
}

void GoldenPass::ShowPurchased() {
  ui_.activeObj->node().Hide();
  ui_.purchasedObj->Show();
}

Task GoldenPass::UnlockAnimation() {
  ui_.scrollRect->SetOffset(0);
  co_await Seconds(0.2);
  ui_.firstGoldItem->SetUnLock();
  ui_.firstGoldItem->SetClaim(true, true);
  co_await Seconds(0.5);
  for (int level = 1; level <= std::ssize(rows_); ++level) {
    const Handle<PassItem> item = row(level).gold;
    item->SetUnLock();
    // Gold rewards of the levels already reached become claimable at once; the later ones are just
    // unlocked.
    if (level <= shown_.passLv) item->SetClaim(false, true);
    // After the fourth row the loop no longer waits, so the remaining rows unlock together. With
    // the pauses before it, the whole takes about 0.2 + 0.5 + 4 * 0.5 = 2.7 seconds.
    if (level > kShownUnlocks) continue;
    Spawn(kUnlockEffectPath, item).SetLocalPosition(item->ui.objLock->local_position());
    co_await Seconds(0.5);
  }
  node().Destroy();
}

void GoldenPass::OnScrollValueChanged() {
  ui_.bottomCtrl->SetLevel(PassBottomCtrl::MilestoneAt(ui_.scrollRect->progress()));
}

void GoldenPass::OnScrollLevel(int level) {
  if (level <= 1) return;
  // Level 5 scrolls to 4 row pitches; from the last level on, the target is the end of the
  // content.
  const float offset = level >= kPassLevels ? ui_.scrollRect->max_offset() : (level - 1) * kRowPitch;
  ui_.scrollRect->ScrollTo(offset, 1.5).With(Ease::kOutSine);
}

}  // namespace orvane
