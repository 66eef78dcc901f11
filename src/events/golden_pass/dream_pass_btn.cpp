/*
 * Drives the pass's home button from the saved pass data. On creation it rebuilds the shown level
 * from the applied crowns plus those that had already landed here. Later kAddProgress events add
 * the difference and roll the ring up level by level, while kUpdatePassDot recounts the badge. The
 * shown level can therefore run ahead of the saved one until the pass screen applies the crowns.
 */
#include "events/golden_pass/dream_pass_btn.h"

#include <algorithm>

#include "engine/core/log.h"
#include "events/golden_pass/golden_pass.h"
#include "events/golden_pass/pass_look.h"
#include "events/golden_pass/pass_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

// The ring's two ends lie under the countdown.
constexpr float kEmptyFill = 0.15f;
constexpr float kFillSpan = 0.7f;
constexpr double kRollSeconds = 0.4;
constexpr int kNeedPastTheTrack = 10;
constexpr int kOfferAtPlayCount = 15;

}  // namespace

void DreamPassBtn::OnCreated() {
  // The season comes first because curExp reads it, and the level is worked out before the badge
  // that counts by it.
  passList = LoadPassSeason();
  QueueOfferIfDue();
  UpdateTempLv();
  UpdateDotNum();
  node().Get<Button>().OnClick(this, &DreamPassBtn::OnShowDreamLayer);
  EventManager::AddEventListener(events::kAddProgress, this, &DreamPassBtn::AddProgress);
  EventManager::AddEventListener(events::kUpdatePassDot, this, &DreamPassBtn::UpdateDotNum);
}

void DreamPassBtn::QueueOfferIfDue() {
  const int today = Now().day_of_year();
  // Queued at a play count of exactly 15, and at most once a day while the pass has not been
  // bought. Storing the day keeps a rebuilt home screen from queueing it again.
  if (Global().playCount != kOfferAtPlayCount || Pass().buyGoldPass || Pass().buy_pop_day == today) return;
  UIPopManager::Instance().AddPopList(PopLayerName::DreamPassBuy);
  Pass().buy_pop_day = today;
  PassManager::Instance().SaveData();
}

// passLv levels are complete, so the entry at index passLv belongs to the level in progress.
int DreamPassBtn::curExp() const { return passLv < kPassLevels ? At(passList, passLv).need : kNeedPastTheTrack; }

void DreamPassBtn::LevelUp() {
  passExp -= curExp();
  ++passLv;
}

// The fill runs from 0.15 to 0.85: with 5 crowns of 20 it is 0.15 + 0.7 * 5 / 20 = 0.325. The min
// keeps surplus crowns from overfilling the ring.
float DreamPassBtn::RingFill() const { return kEmptyFill + kFillSpan * std::min(passExp, curExp()) / curExp(); }

void DreamPassBtn::UpdateTempLv() {
  passLv = Pass().passLv;
  passExp = Pass().passExp + Pass().tempExp;
  while (Pass().tempExp > 0 && passExp >= curExp()) LevelUp();
  m_circleProgress->SetFill(RingFill());
  LogInfo("==passExp {}", passExp);
  LogInfo("==progress {}", RingFill());
}

void DreamPassBtn::UpdateDotNum() {
  const PassData& data = Pass();
  // The screen may have applied crowns that were still in the air.
  const int reached = std::max(passLv, data.passLv);
  // The extra 1 is the starting gift at level 0. With level 4 reached, 2 free and 1 gold claimed
  // by an owner, it is 4 + 1 - 2 = 3, plus 4 - 1 = 3, so 6.
  dotnum = reached + 1 - std::ssize(data.passFreeClaimList);
  if (data.buyGoldPass) dotnum += reached - std::ssize(data.passGoldClaimList);
  dotObj->ShowCount(std::max(dotnum, 0));
}

void DreamPassBtn::AddProgress() {
  PassData& data = Pass();
  LogInfo("getExp {} tempExp {}", data.getExp, data.tempExp);
  // getExp is a running total and tempExp the part already shown. With 8 and 5 this adds 3 and
  // sets tempExp to 8, so a repeated event adds nothing.
  passExp += data.getExp - std::exchange(data.tempExp, data.getExp);
  PassManager::Instance().SaveData();
  UpdatePassLv();
}

Task DreamPassBtn::UpdatePassLv() {
  while (passExp >= curExp()) {
    FillTo(m_circleProgress, kEmptyFill + kFillSpan, kRollSeconds).With(Ease::kLinear);
    // The level rises while the ring is still filling, so the loop's next test uses the next
    // level's need.
    LevelUp();
    co_await Seconds(kRollSeconds);
    if (passLv < kPassLevels) {
      dotObj->ShowCount(++dotnum);
      Sequence(dotObj).Append(ScaleTo(dotObj, 1.2f, 0.2)).Append(ScaleTo(dotObj, 1, 0.2));
    }
    co_await Seconds(0.3);
    m_circleProgress->SetFill(kEmptyFill);
  }
  FillTo(m_circleProgress, RingFill(), kRollSeconds);
}

void DreamPassBtn::OnShowDreamLayer() {
  AudioManger::PlaySound("button");
  OpenPopup(GoldenPass::kPath);
}

void BuildDreamPassBtn(Node& root) {
  const auto parts = kit::SideButton(root, "pass/gold_ticket", kPassTone);
  // The half turn moves the start of the clockwise fill to the bottom, behind the countdown. The
  // ring is a child of the groove and turns with it.
  const auto groove = kit::Picture(root, "groove", "kit/ring").At(0, 20).Size(164).Rotate(180);
  groove->SetColor(kit::kInk);
  groove.node().SetSiblingIndex(1);
  const auto ring = kit::Picture(groove, "ring", "kit/ring").Fill();
  ring->SetGradient(kit::kGo.bottom, kit::kGo.top);
  ring->SetFillFrom(FillFrom::kClockwise);
  parts.caption.At(0, -52).Size(170, 52)->label().node().Add<PassDay>();
  root.Add<DreamPassBtn>(ring, parts.dot);
}

}  // namespace orvane
