/*
 * Runs the popup that shows the chain as a scrolling row of frames, and the home button whose
 * badge follows it. The row is built once from the saved step; after that, events drive it.
 * kShieldClose locks closing and starts the flight to the bar, while kUnlockNextStep opens the
 * next frame, allows closing again and moves the row on.
 */
#include "offers/chain_pack/chain_pack.h"

#include "engine/core/log.h"
#include "foundation/events/events.h"
#include "offers/chain_pack/chain_frame.h"
#include "offers/chain_pack/chain_logo.h"
#include "offers/packs/pack_manager.h"

namespace orvane {
namespace {

constexpr double kShiftSeconds = 0.3;

}  // namespace

void CiclePack6::OnCreated() {
  BaseUI::OnCreated();
  ui_.m_closeBtn->OnClick(this, [this] {
    ui_.m_closeBtn->node().Hide();
    ui_.timeObj->node().Hide();
    OnCloseEvent();
  });
  Countdown::Start(this, ui_.timeObj->label(), ChainSecondsLeft, {}, FormatEventCountdown,
                   {.hide = ui_.timeObj->node()});

  const int current = Packs().cicle_pack_index;
  const auto skipped = SkippedChainSteps::Now();
  LogInfo("startIndex {}", skipped.first);
  for (const int step : ChainRow(current, skipped)) {
    CicleFrame6& frame = AddFrame(step);
    // When the saved step is itself skipped it has no frame, so the first one is opened in its
    // place. In the last block the row starts at 45: with a saved step of 47, frames 45 and 46 are
    // marked as claimed and the third is opened.
    if (m_frameList.size() == 1 || step == current) frame.SetUnlock(true, false);
    if (step < current) frame.SetClaim();
  }
  ui_.logoBar->InitBar();
  EventManager::AddEventListener(events::kUnlockNextStep, this, &CiclePack6::UnlockNextStep);
  EventManager::AddEventListener(events::kShieldClose, this, &CiclePack6::ShieldClose);
}

CicleFrame6& CiclePack6::AddFrame(int step) {
  auto& frame = Build(ui_.m_rewardPanel, "frame", BuildCicleFrame).Get<CicleFrame6>();
  frame.SetData(step, At(ChainSteps(), step));
  // The list's size before the push is the new frame's place, so the first frame gets place 0.
  frame.node().SetPosition(At(ui_.nodeTrans, static_cast<int>(m_frameList.size())));
  m_frameList.push_back(frame);
  return frame;
}

void CiclePack6::ShieldClose() {
  SetClosable(false);
  ui_.logoBar->FlyLogo(m_frameList.front()->node().Child("yinfu"));
}

void CiclePack6::SetClosable(bool closable) {
  ui_.m_closeBtn->SetEnabled(closable);
  isPointer = closable;
}

void CiclePack6::UnlockNextStep(int taken) {
  const int current = taken + 1;
  LogInfo("m_curIndex {}", current);
  EventManager::TriggerEvent(events::kUpdateCiclepackDot);
  const bool scrolls = current <= kChainLastBlock;
  // The taken frame is still at the front here, so the next one is at 1, and ScrollRow must come
  // after this. Past 45 the row stands still, and step 47 is at place 2.
  if (current < std::ssize(ChainSteps()))
    At(m_frameList, scrolls ? 1 : current - kChainLastBlock)->SetUnlock(true, true);
  SetClosable(true);
  if (scrolls) ScrollRow();
}

// Drops the front frame and lets the others close up, then grows a new one in the freed last place
// if a step is left.
Task CiclePack6::ScrollRow() {
  const Handle<Node> leaving = m_frameList.front()->node();
  m_frameList.pop_front();
  const int next = SkippedChainSteps::Now().Resume(m_frameList.back()->index() + 1);
  co_await ScaleTo(leaving, 0, kShiftSeconds).Delay(0.2);
  leaving->Destroy();

  for (int place = 0; place < std::ssize(m_frameList); ++place) {
    MoveTo(m_frameList[place], ui_.nodeTrans[place], kShiftSeconds).Delay(0.1 * place);
  }
  LogInfo("new index {}", next);
  if (next >= std::ssize(ChainSteps())) co_return;
  Node& arriving = AddFrame(next).node();
  arriving.SetScale(0);
  ScaleTo(arriving, 1, kShiftSeconds).Delay(0.6);
}

void CiclePackBtn::OnCreated() {
  OfferButton::OnCreated();
  CountDown(ChainSecondsLeft);
  EventManager::AddEventListener(events::kUpdateCiclepackDot, this, &CiclePackBtn::UpdateDot);
  UpdateDot();
}

void CiclePackBtn::UpdateDot() {
  LogInfo("cicle_pack_index {}", Packs().cicle_pack_index);
  parts_.dot->ShowCount(ChainBadgeCount(Packs()));
}

}  // namespace orvane
