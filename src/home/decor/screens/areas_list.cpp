/*
 * Shows the rooms as rows that are finished, in progress or locked, according to how many rooms
 * have been started. AreasScrollLayer builds the rows, sets their states and updates them on
 * kUpdateDecorProgress. A row can load its room's scene over the list, replay it and remove it
 * again. A row's curIndex is a room number from 1, while the list's is a position from 0.
 */
#include "home/decor/screens/areas_list.h"

#include <fmt/format.h>

#include "foundation/assets/ab_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/screen_fit.h"
#include "home/decor/decor_manager.h"
#include "home/decor/scene/decor_mgr.h"
#include "home/rooms/room_cards.h"

namespace orvane {
namespace {

constexpr Vec2 kBackButtonStart{-79, 66};
constexpr float kBackButtonY = -80;
constexpr double kBackButtonDelay = 1;
constexpr double kBackButtonSeconds = 0.8;

}  // namespace

void AreaItem::OnStarted() { ui_.viewBtn->OnClick(this, &AreaItem::OpenViewer); }

void AreaItem::SetData(int index) {
  curIndex = index + 1;
  ui_.logoImage->SetPicture(AreaPicturePath(curIndex));
  ui_.titleText->SetText(Key(AreaTitleKey(curIndex)));
}

void AreaItem::SetComplete() {
  ui_.loadBar->node().Hide();
  ui_.viewBtn->node().Show();
}

// Hides the view button in both states; the progress bar shows only on an unlocked row.
void AreaItem::ShowLocked(bool locked) {
  ui_.lockImage->SetActive(locked);
  ui_.kuangImage->Get<RoundedBox>().SetStyle(RoomCardFrame(locked ? kit::kMuted : kit::kPaper));
  ui_.logoImage->SetGrey(locked);
  ui_.loadBar->node().SetActive(!locked);
  ui_.viewBtn->node().Hide();
}

void AreaItem::SetProgress() {
  // Reads the latest started room, not this row's own number, so it suits only that room's row.
  const DecorCounts counts = DecorManager::Instance().counts(DecorManager::Instance().started_rooms());
  // The percentage is cut to a whole number, so 2 of 3 reads 66%, while the bar gets the exact
  // share.
  ui_.loadBar->text->SetText(fmt::format("{}%", counts.total > 0 ? 100 * counts.settled / counts.total : 0));
  ui_.loadBar->SetPercent(counts.ShareOf(counts.settled));
}

void AreaItem::OpenViewer() {
  // Champion mode shows the last room as finished even when it was never started, and its scene would start it.
  if (decorMgr || curIndex > DecorManager::Instance().started_rooms()) return;
  AudioManger::PlayButtonSound();
  decorMgr = DecorMgr::Load(curIndex, Global().UIRoot2);
  // With false, the replay does not trigger kDecorClose at its end; the room stays until the back
  // button is tapped.
  decorMgr->ShowAll(false);

  backBtn = Spawn(kBackButtonPath, Global().UIRoot2);
  backBtn->SetPosition(kBackButtonStart);
  backBtn->SetScale(ScreenFitScale());
  backBtn->Get<Button>().OnClick(this, &AreaItem::CloseViewer);
  MoveYTo(backBtn, kBackButtonY, kBackButtonSeconds).With(Ease::kInBack).Delay(kBackButtonDelay);
}

void AreaItem::CloseViewer() {
  AudioManger::PlayButtonSound();
  backBtn->Destroy();
  // Nothing resets decorMgr, so OpenViewer relies on the handle testing empty once this node is
  // gone.
  decorMgr->node().Destroy();
  const int current = DecorManager::Instance().started_rooms();
  // The latest room's bundle stays loaded. With 5 rooms started, closing room 3 unloads
  // "room/scene3", but closing room 5 unloads nothing.
  if (curIndex != current) ABManager::Instance().UnLoadAsset(DecorMgr::BundleOf(curIndex));
  // Loading the scene called StartRoom with this row's number, so the saved index is put back to
  // the latest room.
  DecorManager::Instance().GetDecorProgress().roomIndex = current;
}

void AreasScrollLayer::OnStarted() {
  closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  // With 5 rooms started this is 4: rows 0 to 3 are complete, row 4 shows progress and the rest
  // are locked.
  curIndex = DecorManager::Instance().started_rooms() - 1;
  for (int index = 0; index < kDecorRoomCount; ++index) {
    itemList.push_back(AddCardOnTop(*scrollRect, fmt::format("area{}", index + 1), BuildAreaItem));
    AreaItem& row = item(index);
    row.SetData(index);
    if (index < curIndex) {
      row.SetComplete();
    } else if (index == curIndex) {
      row.SetProgress();
    } else {
      row.SetLock();
    }
  }
  itemList.push_back(AddCardOnTop(*scrollRect, "champion", BuildChampionAreaItem));

  if (Wallet().isChampion) {
    scrollRect->SetProgress(kListTop);
    item(kDecorRoomCount - 1).SetComplete();
  } else {
    scrollRect->SetProgress(kListBottom);
    ScrollToCurrent();
  }
  // Subscribed last, since Refresh needs the rows to exist.
  EventManager::AddEventListener(events::kUpdateDecorProgress, this, &AreasScrollLayer::Refresh);
}

void AreasScrollLayer::Refresh() {
  const int latest = DecorManager::Instance().started_rooms() - 1;
  // Only the old and the new current row change, which fits rooms that are started one at a time.
  if (curIndex < latest) {
    item(curIndex).SetComplete();
    item(latest).SetUnLock();
    curIndex = latest;
    ScrollToCurrent();
  }
  item(latest).SetProgress();
}

Task AreasScrollLayer::ScrollToCurrent() {
  co_await Seconds(kPauseBeforeListScroll);
  if (curIndex <= 0) {
    scrollRect->SetProgress(kListBottom);
  } else {
    // Aims at the row after the current one. For the last room that is the champion row, so the
    // index stays within the list.
    ScrollPastCard(*scrollRect, At(itemList, curIndex + 1));
  }
}

}  // namespace orvane
