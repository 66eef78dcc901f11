/*
 * Lets the player collect the lives that teammates sent. FreeLives makes a row for each unused
 * help in the team profile, and a tap sends a copied heart flying to the life counter. The life is
 * paid when the heart lands, not at the tap. Until then FlyingHearts keeps the help off the list
 * and reserves room for it.
 */
#include "team/lives/free_lives.h"

#include <algorithm>
#include <map>

#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

/// The hearts on their way, by the id of their help. One that ends with its scene has paid nothing.
class FlyingHearts : public Singleton<FlyingHearts> {
 public:
  std::map<int, Handle<Node>>& hearts() {
    // Each access first drops hearts whose node is gone, so a flight cut short gives its room back
    // and its help can be listed again.
    std::erase_if(hearts_, [](const auto& entry) { return !entry.second; });
    return hearts_;
  }

 private:
  std::map<int, Handle<Node>> hearts_;
};

bool HasRoomForLife() {
  const LifeManager& lives = LifeManager::Instance();
  // Counts hearts in flight as lives already held. With a Max_Life of 5, energy 3 and two hearts
  // flying, 3 + 2 is not below 5, so a third tap is refused.
  return !lives.IsFullLife() && Wallet().energy + std::ssize(FlyingHearts::Instance().hearts()) < lives.Max_Life;
}

void Burst(Vec2 where) { OpenPopup("game_prefabs/CoinCollect").SetWorldPosition(where); }

void CollectLife(int help_id) {
  // Once landed, the heart must leave the map, or it would count both as energy and as in flight.
  FlyingHearts::Instance().hearts().erase(help_id);
  LifeManager::Instance().AddLife(1);
  SaveManager::Instance().SaveGameData();
  std::vector<MyTeam::HelpInfo>& helps = TeamProfile().helpInfoList;
  if (const auto help = std::ranges::find(helps, help_id, &MyTeam::HelpInfo::id); help != helps.end()) {
    help->isUse = true;
  }
  SaveTeamProfile();
  EventManager::TriggerEvent(events::kOnUpdateFreeLivesNum);
}

}  // namespace

void FreeLives0::OnStarted() {
  m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  m_requestBtn->OnClick(this, &FreeLives0::OnRequestEvent);
}

void FreeLives0::OnRequestEvent() {
  AudioManger::PlaySound("button");
  node().Destroy();
  TeamControl::TurnToPage();
}

void FreeLives::OnStarted() {
  FreeLives0::OnStarted();
  InitView();
}

void FreeLives::InitView() {
  Node& list = ui_.m_scrollRect->content();
  list.DestroyChildren();
  int total = 0;
  for (const MyTeam::HelpInfo& help : TeamProfile().helpInfoList) {
    if (help.type != MyTeam::kLivesType || help.isUse || FlyingHearts::Instance().hearts().contains(help.id)) continue;
    Spawn<LiveItem>(LiveItem::kPath, list).InitData(help, WhileAlive([this] { InitView(); }));
    ++total;
  }
  ui_.m_totalText->SetNumber(total);
  ui_.m_frame->SetActive(total == 0);
}

void LiveItem::InitData(const MyTeam::HelpInfo& help, Callback action) {
  help_id_ = help.id;
  m_action = std::move(action);
  m_nameText->SetText(help.userName);
  m_addBtn->OnClick(this, &LiveItem::OnAddLivesEvent);
}

void LiveItem::OnAddLivesEvent() {
  if (isClick) return;
  AudioManger::PlaySound("button");
  if (!HasRoomForLife()) return TeamControl::ShowTip(Key("Your lives are full."), TeamControl::kFeedTipPlace);
  // Set only after the room check, so a player whose lives were full can tap the row again later.
  isClick = true;

  Node& heart = CopyPictures(m_heartObj, Global().UIRoot);
  FlyingHearts::Instance().hearts()[help_id_] = heart;
  Utils::PopScale(heart);
  Burst(m_heartObj->world_position());
  AudioManger::PlaySound("coin_appear");
  // The callbacks hold copies instead of this, because another heart landing rebuilds the list and
  // destroys this row in mid-flight.
  Sequence(heart)
      .Wait(0.4)
      .Append(MoveTo(heart, Global().lifePos, 0.6, Space::kWorld))
      .Call([id = help_id_] {
        Burst(Global().lifePos);
        CollectLife(id);
      })
      .Append(FadeTo(heart, 0, 0.1))
      .Then([heart = Handle<Node>(heart), action = m_action] {
        heart->Destroy();
        action();
      });
}

}  // namespace orvane
