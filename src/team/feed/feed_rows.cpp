/*
 * Fills the chat and gift rows and pays out a claimed gift. A gift row needs InitData before it
 * starts, because OnStarted looks up the order's id to decide whether the claim button is still
 * offered. A claim finds its gift in kTeamGifts by the order's remark and pays either coins or
 * unlimited lives.
 */
#include "team/feed/feed_rows.h"

#include <algorithm>

#include "foundation/audio/audio_manger.h"
#include "foundation/lives/life_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/team/user_manager.h"
#include "team/feed/feed_flights.h"
#include "team/shared/team_screens.h"

namespace orvane {

void FeedAuthor::Show(const MyTeam::ItemInfo& item) const {
  avatorFrame->SetAvator(item.avatar);
  name->Set(item.userName, item.isGoldenPass);
}

void ChatItem::InitData(const MyTeam::ChatInfo& message) {
  constexpr float kRoomAroundText = 200;
  author_.Show(message);
  m_contentText->SetText(message.descn);
  m_timeText->SetText(message.time);
  // Measured at the label's present width, as wrapping decides the height: a text 120 high makes a
  // row of 320.
  const float text_height = m_contentText->Measure(m_contentText->node().size().x).y;
  node().SetSize({node().size().x, text_height + kRoomAroundText});
}

const TeamGift* FindTeamGift(std::string_view remark) {
  const auto* gift = std::ranges::find(kTeamGifts, remark, &TeamGift::remark);
  return gift == std::end(kTeamGifts) ? nullptr : gift;
}

void OrderItem::InitData(const MyTeam::OrderInfo& order) {
  m_info = order;
  ui_.nameText->SetText(order.userName);
}

void OrderItem::OnStarted() {
  ui_.claimBtn->OnClick(this, &OrderItem::OnClaimEvent);
  if (UserManager::Instance().IsClaimOrderReward(m_info.id)) ShowClaimed();
}

void OrderItem::OnClaimEvent() {
  // Stored before the gift is looked up, so an order whose remark has no gift is marked as claimed
  // too.
  TeamProfile().orderList.push_back(m_info.id);
  SaveTeamProfile();
  ShowClaimed();
  AudioManger::PlaySound("reward2");
  const TeamGift* gift = FindTeamGift(m_info.remark);
  if (!gift) return;
  if (gift->coins > 0) {
    SaveManager::Instance().AddCoin(gift->coins, "pass_order");
    FlyGiftCoins(ui_.claimBtn->node().world_position(), gift->coins);
  } else {
    // No coins means a gift of time, kept in minutes but passed on in seconds: 15 minutes become
    // 900.
    LifeManager::Instance().SetUnlimit(gift->unlimited_minutes * kSecondsPerMinute);
    FloatUnlimitedLives(ui_.giftObj->world_position(), gift->unlimited_minutes);
  }
  SaveManager::Instance().SaveGameData();
}

void OrderItem::ShowClaimed() {
  ui_.claimBtn->SetEnabled(false);
  ui_.claimBtn->node().Hide();
  ui_.goldObj->Show();
}

}  // namespace orvane
