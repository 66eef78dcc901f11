/*
 * Sells chests for album stars and keeps the labels that show those stars current. Buy takes the
 * price from Album().totalStar, saves, announces the change through kChangePasterStar and opens
 * the reward popup. RecycleBtn listens for that event, so it needs no link to the shop.
 */
#include "events/album/packs/paster_recycle.h"

#include "engine/storage/table.h"
#include "events/album/paster_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr int kDebugStars = 1000;

struct BubblePlace {
  Vec2 position;
  float arrow;
};
// In the order of the chests: the bubble's place relative to its button, and the value for
// SetPoint.
constexpr BubblePlace kBubblePlaces[PasterRecycle::kBoxCount] = {{{44, 120}, 50}, {{64, 150}, 65}, {{118, 150}, 120}};

}  // namespace

const BookStep& PasterRecycle::Box(int box) { return At(Table<BookConfigs>("Configs/RecycleBox").list, box); }

void PasterRecycle::OnCreated() {
  BaseUI::OnCreated();
  if (Global().isDebug) Album().totalStar = kDebugStars;
  ui_.starText->SetNumber(Album().totalStar);
  ui_.closeBtn->OnClick(this, &PasterRecycle::OnCloseEvent);
  for (int box = 0; box < kBoxCount; ++box) {
    ui_.boxBtns[box]->OnClick(this, [this, box] { ShowContents(box); });
    ui_.claimBtns[box]->OnClick(this, [this, box] { Buy(box); });
    // Set only once, which is enough because a purchase hides this popup and then destroys it, so
    // the next opening compares the new total.
    kit::SetAvailable(ui_.claimBtns[box], Album().totalStar >= Box(box).needs);
  }
}

void PasterRecycle::ShowContents(int box) {
  auto& bubble = Spawn<ShowBoxes>(ShowBoxes::kPath, ui_.boxBtns[box]);
  bubble.SetReward(Box(box).list);
  bubble.node().SetLocalPosition(kBubblePlaces[box].position);
  bubble.SetPoint(kBubblePlaces[box].arrow);
  bubble.LeftDown();
}

void PasterRecycle::Buy(int box) {
  AudioManger::PlayButtonSound();
  const BookStep& bought = Box(box);
  // Keeps a purchase from taking the total below zero: at a price of 50, 50 stars pass and leave
  // 0, while 49 return with nothing spent.
  if (Album().totalStar < bought.needs) return;
  Album().totalStar -= bought.needs;
  PasterManager::Instance().SaveData();
  EventManager::TriggerEvent(events::kChangePasterStar);

  RewardCtrl::Open(bought, RewardTitleType::Card, WhileAlive([this](bool) { node().Destroy(); }));
  SaveManager::Instance().SaveRewardData(bought.list, kAlbumRewardReason);
  // Hidden and not yet destroyed, because the callback given to RewardCtrl still needs this
  // component to remove the node.
  node().Hide();
}

void RecycleBtn::OnCreated() {
  // The event reports only later changes, so the first number has to be read here.
  Refresh();
  EventManager::AddEventListener(events::kChangePasterStar, this, &RecycleBtn::Refresh);
}

void RecycleBtn::Refresh() { stars_->SetNumber(Album().totalStar); }

}  // namespace orvane
