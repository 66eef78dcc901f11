/*
 * Runs the album page: fills the set tiles, the total and the month's avatar, refreshes them when
 * cards arrive, and pays the prize for the whole album. PasterReward fires kAddPasterNew after its
 * last set reward, and OnNewCards answers it by updating the tiles, then the prize, then the
 * total. PasterStart fires kShowGuideTip, which opens a guide pointing at the info button until
 * OnInfo closes it. The two small controllers at the end choose between lock and album and switch
 * the mark on the tab.
 */
#include "events/album/page/kabao_panel.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "events/album/packs/paster_recycle.h"
#include "events/album/page/logo_frame_ctrl.h"
#include "events/album/page/paster_group_ctrl.h"
#include "events/album/paster_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

/// By `avatar_change_index`.
constexpr int kAlbumAvatars[] = {9, 12, 13, 14};
constexpr int kAlbumChestKind = 3;
/// The page has slid in by then.
constexpr double kGuideDelay = 0.4;

int AvatarOfTheMonth() { return At(kAlbumAvatars, Album().avatar_change_index); }

Node& OpenWithSound(std::string_view path) {
  AudioManger::PlayButtonSound();
  return OpenPopup(path);
}

}  // namespace

void KabaoPanel::OnStarted() {
  PasterManager& album = PasterManager::Instance();
  // Comes first, since the tiles and the total below are filled from the manager.
  album.LoadAllPasterStar();
  for (int set = 0; set < kAlbumSets; ++set) ui_.groupList[set]->InitUi(album.GetGroupData(set), set);
  ShowTotal();
  ui_.avatar->SetAvator(AvatarOfTheMonth());
  // The remainder lets the frames repeat when the index goes beyond the variants.
  ui_.avatarFrame->SetIndex(Album().avatar_change_index % LogoFrameCtrl::kVariants);
  // RecycleBtn read the stars when it was created, and the home schedule may have emptied the
  // album since then.
  ui_.recycleBtn->node().Get<RecycleBtn>().Refresh();

  ui_.infoBtn->OnClick(this, &KabaoPanel::OnInfo);
  ui_.recycleBtn->OnClick(this, [] { OpenWithSound(PasterRecycle::kPath); });
  ui_.boxBtn->OnClick(this, &KabaoPanel::ShowAlbumReward);
  EventManager::AddEventListener(events::kAddPasterNew, this, &KabaoPanel::OnNewCards);
  EventManager::AddEventListener(events::kShowGuideTip, this,
                                 [this] { After(kGuideDelay, [this] { ShowGuideTip(); }); });
}

void KabaoPanel::ShowTotal() {
  ui_.totalBar->SetCount(PasterManager::Instance().GetPasterTotalCount(), kAlbumCards);
  if (Album().bigReward) ui_.boxImage->SetPicture("album/box_open");
}

void KabaoPanel::OnNewCards() {
  PasterManager& album = PasterManager::Instance();
  for (int set = 0; set < kAlbumSets; ++set) {
    // A set without new cards may still have been paid: a duplicate also settles a reward that was due.
    const bool has_new = std::ranges::count(album.Paster_new[set], true) > 0;
    has_new ? ui_.groupList[set]->AddNewCard() : ui_.groupList[set]->ShowProgress();
  }
  // Has to precede ShowTotal, which draws the open box only once PayAlbumReward has set bigReward.
  if (album.CheckBigReward()) PayAlbumReward();
  ShowTotal();
}

void KabaoPanel::PayAlbumReward() {
  const BookStep prize{.list = PasterManager::Instance().LoadPasterConfigs().rewards, .boxKind = kAlbumChestKind};
  // The avatar is chosen now and held by value, so the callback depends neither on this panel nor
  // on a later change of the index.
  RewardCtrl::Open(prize, RewardTitleType::Card, [avatar = AvatarOfTheMonth()](bool) { AvatarReward::Open(avatar); });
  // Set before SaveData, so that the saved album already counts the prize as paid.
  Album().bigReward = true;
  // The key counts from 1: index 0 writes "paster_avatar_1".
  Preferences::SetInt(fmt::format("paster_avatar_{}", Album().avatar_change_index + 1), 1);
  PasterManager::Instance().SaveData();
  SaveManager::Instance().SaveRewardData(prize.list, kAlbumRewardReason);
}

void KabaoPanel::ShowAlbumReward() {
  auto& bubble = Spawn<ShowBoxes>(ShowBoxes::kPath, ui_.boxBtn);
  bubble.SetReward(PasterManager::Instance().LoadPasterConfigs().rewards);
  bubble.node().SetLocalPosition({-300, 220});
  bubble.SetPoint(200);
  bubble.RightDown(1);
}

void KabaoPanel::ShowGuideTip() {
  // A repeated event leaves the guide that is already open as it is.
  if (gradeTip) return;
  gradeTip = GuideCtrl::Open("Event instructions!", {0, 50});
  gradeTip->Spotlight(ui_.infoBtn, {0, -180});
}

void KabaoPanel::OnInfo() {
  Node& instructions = OpenWithSound(kAlbumGuidePath);
  // Without a guide this is an ordinary look at the instructions, and the popup queue is left
  // alone.
  if (!gradeTip) return;
  gradeTip->Close();
  instructions.Add<UIInterface>().SetFirst();  // Closing it lets the popup queue go on, which the season start held.
}

void PasterPageCtrl::OnCreated() {
  // The level kAlbumFromLevel itself already opens the album. Both panels follow this one value,
  // so exactly one of them is active.
  const bool open = Wallet().curLevel >= kAlbumFromLevel;
  lockPanel->SetActive(!open);
  pasterPanel->SetActive(open);
}

void PasterNewTipCtrl::OnCreated() {
  EventManager::AddEventListener(events::kAddPasterNew, this, [this] { tipObj->Show(); });
  EventManager::AddEventListener(events::kHideTip, this, [this] { tipObj->Hide(); });
}

}  // namespace orvane
