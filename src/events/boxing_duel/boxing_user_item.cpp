/*
 * Shows one fighter's card: the avatar, the name, a separate head picture if there is one, and the
 * hit points as a bar with a number. The player's card is filled from the user's own data and the
 * opponent's from the duel record. RollingAction writes the drawn opponent into that record, but
 * leaves saving to its callback. TakePunch holds back the new hit points until the punch has
 * landed.
 */
#include "events/boxing_duel/boxing_user_item.h"

#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "events/boxing_duel/boxing_duel_manager.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr int kOpponentAvatars = 8;
constexpr int kFewestRiffles = 20;
constexpr int kMostRiffles = 29;
constexpr double kFirstRiffleSeconds = 0.06;
constexpr double kRiffleQuickening = 0.001;

}  // namespace

void BoxingUserItem::InitOwn() {
  const MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  ShowFighter(player.avatar, player.name);
}

void BoxingUserItem::InitUser() { ShowFighter(BoxingDuel().userAvatar, BoxingDuel().userName); }

void BoxingUserItem::ShowFighter(int avatar, const std::string& name) {
  ui_.avatarCtrl->SetAvator(avatar);
  ui_.nameText->SetText(name);
  if (fighterHead_) fighterHead_->SetPicture(FighterHead(ui_.avatarCtrl->avatarId));
}

void BoxingUserItem::InitDefault() {
  ui_.avatarCtrl->SetDefault();
  if (fighterHead_) fighterHead_->SetPicture(FighterHead(-1));
}

std::string BoxingUserItem::FighterHead(int avatar) {
  std::string face = fmt::format("duel/head/{}", avatar);
  // A negative number, as InitDefault passes, or an avatar without a picture gives the default
  // head.
  return avatar >= 0 && Catalog::Instance().FindPicture(face) ? face : "duel/head/default";
}

void BoxingUserItem::SetHp(int hp, bool animated) {
  // The floor of 1 avoids a division by zero. 50 of 200 hit points fill a quarter of the bar.
  const float share = static_cast<float>(hp) / std::max(1, BoxingDuel().MaxHp);
  // An earlier roll that is still running would write over the new number.
  rolling_hp_.Stop();
  ui_.hpBar->label().SetNumber(hp);
  if (animated) {
    rolling_hp_ = Utils::RollNumber3(ui_.hpBar->label(), "{0}", curHp, hp);
    ui_.hpBar->AnimateTo(share, 0.2);
  } else {
    ui_.hpBar->SetProgress(share);
  }
  // Set last, because the roll above starts from the old value.
  curHp = hp;
}

void BoxingUserItem::SetMaxHp() { SetHp(BoxingDuel().MaxHp); }

void BoxingUserItem::ShakeFrame() { PunchRotation(ui_.avatarCtrl->node().parent(), 20, 0.5, 5); }

void BoxingUserItem::ResetOwnUI() {
  SetLose();
  SetMaxHp();
  ui_.hpBar->label().SetNumber(kFirstDuelHp);
}

void BoxingUserItem::ResetUserUI() {
  InitDefault();
  ui_.nameText->SetText(kUnknownDuellist);
  ResetOwnUI();
}

Task BoxingUserItem::RollingAction(Callback then) {
  co_await Seconds(0.2);
  ABManager::Instance().GetBundle("tuandui/vorn_userlogo");
  const int riffles = Rng().Int(kFewestRiffles, kMostRiffles + 1);
  int avatar = 0;
  std::string name;
  // The face shown last is the one that stays. With 20 riffles 21 faces pass, and the last has
  // avatar 20 % 8 + 1 = 5.
  for (int i = 0; i <= riffles; ++i) {
    avatar = i % kOpponentAvatars + 1;
    name = UserManager::GetEnglishName();
    ShowFighter(avatar, name);
    // The waits shrink from 0.06 seconds to 0.031 at i = 29. More than 60 riffles would make them
    // negative.
    co_await Seconds(kFirstRiffleSeconds - kRiffleQuickening * i);
  }
  BoxingDuel().userAvatar = avatar;
  BoxingDuel().userName = name;
  SetMaxHp();
  then();
}

void BoxingUserItem::TakePunch(NodeRef punch, int hp, double delay, Callback then) {
  AudioManger::PlaySound("pvp_attact");
  punch->Show();
  MoveTo(punch, node().world_position(), 0.5, Space::kWorld)
      .With(Ease::kInBack)
      .Delay(delay)
      .OwnedBy(this)
      .Then([this, punch = Handle<Node>(*punch), hp, then = std::move(then)] {
        // The punch is hidden where it lands and not put back, so another flight of the same node
        // would begin there.
        punch->Hide();
        Spawn("UI/BoxingDuel/impact", this);
        ShakeFrame();
        SetHp(hp, true);
        if (then) then();
      });
}

}  // namespace orvane
