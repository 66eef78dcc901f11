/*
 * Shows the duel as one of four looks, and the look on screen decides what the start button does.
 * Opening fills both cards from the record, plays out any hits booked since the last visit and
 * ends in SetWinLose, which takes a running look on to won or lost. From the ready look, the
 * button draws an opponent, starts the duel and fades to the running look. Claim and a reset lead
 * back to ready. Opening and resetting set the look directly, while the other changes fade.
 */
#include "events/boxing_duel/boxing_duel_start.h"

#include "events/boxing_duel/boxing_duel_manager.h"
#include "events/boxing_duel/duel_look.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kFadeSeconds = 0.3;
constexpr float kBeatenScale = 0.8f;

struct ArenaLook {
  std::string_view picture;
  kit::Tone frame;
  std::string_view button_key;
};

// In the order of BoxingDuelStart::Look.
constexpr ArenaLook kArenaLooks[] = {
    {"duel/arena_ready", kit::kTitle, "race1_start"},
    {"duel/arena_running", kDuelTone, "spyglass_play"},
    {"duel/arena_won", kit::kReward, "my_team_interface"},
    {"duel/arena_lost", kit::ToneOf(0x5d6294), "purchase_success3"},
};

void ShowBanner(Node& banner) {
  banner.Show();
  Utils::DoFade(banner, 0, 1, kFadeSeconds, 0.2);
}

void KnockDown(Image& fighter, std::string_view picture) {
  fighter.SetPicture(picture);
  ScaleTo(fighter, kBeatenScale, 0.2);
}

void StandUp(Image& fighter, std::string_view picture) {
  // A knock-down tween that is still running would go on shrinking the fighter after the scale is
  // set back to 1.
  StopTweens(fighter);
  fighter.SetPicture(picture);
  fighter.node().SetScale(1);
}

}  // namespace

void BoxingDuelStart::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.startBtn->OnClick(this, &BoxingDuelStart::OnStartEvent);
  ui_.infoBtn->OnClick(this, &BoxingDuelStart::OnInfoEvent);
  EventManager::AddEventListener(events::kPvpUserAttact, this, &BoxingDuelStart::OnUserAttact);
  InitData();
}

void BoxingDuelStart::OnDestroyed() { BoxingDuelManager::Instance().isPvPLayer = false; }

void BoxingDuelStart::InitData() {
  auto& manager = BoxingDuelManager::Instance();
  const BoxingDuelData& duel = BoxingDuel();
  ui_.ownItem->InitOwn();
  ui_.userItem->InitUser();
  ui_.firstStartFace->SetActive(duel.isStart);
  if (duel.isStart) ui_.userItem->InitDefault();
  // A finished duel also opens as running, since SetWinLose moves on to a result only from that
  // look.
  SetLook(duel.isOpen ? Look::kRunning : Look::kReady);
  if (duel.isOpen) {
    manager.isPvPLayer = true;
    ui_.ownItem->SetHp(duel.OwnHp());
    // Adds the unplayed hits back, so that the bar starts where the player last saw it. With MaxHp
    // 200, ownLightGet 150 and curLightGet 60 it shows 110, and PlayOutHits then takes it down to
    // 50.
    ui_.userItem->SetHp(duel.UserHp(duel.curLightGet));
  }
  // Comes before SetWinLose, which would treat a duel ended by time as still undecided.
  manager.DecideByTotals();
  duel.curLightGet > 0 ? PlayOutHits() : SetWinLose();
}

void BoxingDuelStart::PlayOutHits() {
  // Cleared and saved before the punch flies, so that closing the popup midway does not play the
  // same hits again.
  BoxingDuel().curLightGet = 0;
  BoxingDuelManager::Instance().SaveData();
  const int hp = BoxingDuel().UserHp();
  // No hit points left means the player has won, so the way out is closed until the result has
  // been shown.
  if (hp == 0) HoldPlayer();
  ui_.userItem->TakePunch(ui_.blueQuan, hp, 0.3, WhileAlive([this] { SetWinLose(); }));
}

void BoxingDuelStart::OnUserAttact() {
  if (!BoxingDuel().isOpen) return;  // The hit panel has outlived its duel.
  ui_.ownItem->SetHp(BoxingDuel().OwnHp(), true);
  SetWinLose();
}

void BoxingDuelStart::SetWinLose() {
  EventManager::TriggerEvent(events::kPvpStartGame);
  const BoxingDuelData& duel = BoxingDuel();
  // The look changes only at the end of a fade, so a second call during the fade still gets past
  // this check. The guard in SetBgCopyAction then keeps it from starting another.
  if (!duel.isOpen || look_ != Look::kRunning) return;
  switch (duel.gameStutas) {
    case DuelOutcome::kLost:
      HoldPlayer();
      SetBgCopyAction(Look::kLost, 0.5, [this] { ShowLost(); });
      return ShowBanner(*ui_.youfailedObj);
    case DuelOutcome::kWon:
      SetBgCopyAction(Look::kWon, 0.2, [this] { ShowWon(); });
      return ShowBanner(*ui_.youwinObj);
    case DuelOutcome::kUndecided:
      // Equal totals, such as 0 to 0 at the start, show the player in the lead.
      return ShowLeader(duel.ownLightGet >= duel.userLightNum);
  }
}

void BoxingDuelStart::ShowLost() {
  KnockDown(*ui_.girlImage1, "duel/blue_beaten");
  ui_.girlAni->Play("lose_blue");
  Utils::PopScale(start_group());
  ShowLeader(false);
  AudioManger::PlaySound("pvp_lose");
}

void BoxingDuelStart::ShowWon() {
  KnockDown(*ui_.girlImage2, "duel/red_beaten");
  ui_.girlAni->Play("lose_red");
  Utils::PopScale(start_group());
  ShowLeader(true);
  AudioManger::PlaySound("pvp_win");
  kit::Confetti(this, {0, 400});
  ui_.showRewardBox->OnShowBox();
}

void BoxingDuelStart::OnStartEvent() {
  AudioManger::PlaySound("button");
  switch (look_) {
    case Look::kReady:
      return DrawOpponent();
    case Look::kRunning:
      // The popup makes way for the level start, as the player's hits come from levels. Nothing
      // after this line uses its members.
      node().Destroy();
      return OpenPopup("UI/layer/StartLayer").GetOrAdd<UIInterface>().SetFirst();
    case Look::kWon:
      return Claim();
    case Look::kLost:
      BoxingDuelManager::Instance().ResetDuel();
      return ResetScreen();
  }
}

void BoxingDuelStart::DrawOpponent() {
  if (BoxingDuel().isOpen) return OnCloseEvent();  // Started from another copy of this popup, while this one waited.
  HoldPlayer();
  // The roll writes the opponent into the record, and StartDuel in the callback saves it together
  // with the start.
  ui_.userItem->RollingAction(WhileAlive([this] { OnStartDuel(); }));
  AudioManger::PlaySound("pvp_player");
}

void BoxingDuelStart::OnStartDuel() {
  ui_.closeBtn->node().Show();
  ui_.infoBtn->node().Show();
  const bool first = BoxingDuelManager::Instance().StartDuel();
  // `first` is carried along because StartDuel has already cleared isStart by the time the fade
  // ends. The start button stays hidden until ShowRunning, so it cannot be pressed while the look
  // is still ready.
  SetBgCopyAction(Look::kRunning, 0.5, [this, first] { ShowRunning(first); });
  ui_.shandianObj->Show();
  // Both cards read MaxHp, which StartDuel has just set for this level.
  ui_.ownItem->SetMaxHp();
  ui_.userItem->SetMaxHp();
  EventManager::TriggerEvent(events::kPvpStartGame);
}

void BoxingDuelStart::ShowRunning(bool first) {
  Utils::PopScale(start_group());
  ui_.shandianObj->Hide();
  isPointer = true;
  if (!first) return;
  ui_.firstStartFace->Hide();
  // Only shows the gift; StartDuel has already granted it.
  RewardCtrl::Open({.list = {kFirstDuelGift}});
}

void BoxingDuelStart::Claim() {
  if (BoxingDuel().gameStutas != DuelOutcome::kWon) return ResetScreen();  // It is paid already.
  node().Hide();
  // Opened before ClaimWin, which moves the level on and would make this show the next duel's
  // prize. The popup stays hidden until the reward closes and ResetScreen shows it again.
  RewardCtrl::Open(DuelTier(BoxingDuel().level), RewardTitleType::PVP, WhileAlive([this](bool) { ResetScreen(); }));
  BoxingDuelManager::Instance().ClaimWin();
}

void BoxingDuelStart::ResetScreen() {
  node().Show();
  isPointer = true;
  ui_.closeBtn->node().Show();
  ui_.infoBtn->node().Show();
  ui_.youfailedObj->Hide();
  ui_.youwinObj->Hide();
  SetLook(Look::kReady);
  StandUp(*ui_.girlImage1, "duel/blue");
  StandUp(*ui_.girlImage2, "duel/red");
  ui_.girlAni->Loop("idle");
  ui_.userItem->ResetUserUI();
  ui_.ownItem->ResetOwnUI();
}

void BoxingDuelStart::OnInfoEvent() {
  AudioManger::PlaySound("button");
  OpenPopup(BoxingDuelGuide::kPath);
}

void BoxingDuelStart::SetBgCopyAction(Look look, double delay, Callback then) {
  // One fade at a time: a call during another is dropped together with its `then`.
  if (fading_arena_) return;
  const std::string_view picture = At(kArenaLooks, static_cast<int>(look)).picture;
  fading_arena_ = kit::Picture(ui_.bgImage, "copy", picture).Fill().Alpha(0).node();
  FadeTo(fading_arena_, 1, kFadeSeconds).Delay(delay).Then([this, look, then = std::move(then)] {
    // The handle is emptied before `then` runs, so `then` may start a fade of its own. By now the
    // copy covers the old picture, and SetLook can swap that unseen.
    std::exchange(fading_arena_, {})->Destroy();
    SetLook(look);
    then();
  });
}

void BoxingDuelStart::SetLook(Look look) {
  look_ = look;
  const ArenaLook& arena = At(kArenaLooks, static_cast<int>(look));
  ui_.bgImage->SetPicture(arena.picture);
  kit::SetTone(ui_.kuangImage, arena.frame);
  ui_.btnText->SetText(Key(arena.button_key));
}

void BoxingDuelStart::ShowLeader(bool player) {
  (player ? ui_.ownItem : ui_.userItem)->SetWin();
  (player ? ui_.userItem : ui_.ownItem)->SetLose();
}

// Nothing here undoes itself. After a draw, OnStartDuel brings back the close and info buttons and
// ShowRunning the rest; after a result, the close and info buttons and isPointer wait for
// ResetScreen.
void BoxingDuelStart::HoldPlayer() {
  start_group().Hide();
  ui_.closeBtn->node().Hide();
  ui_.infoBtn->node().Hide();
  isPointer = false;
}

void ShowBoxingReward::OnCreated() { node().Get<Button>().OnClick(this, &ShowBoxingReward::OnShowBox); }

void ShowBoxingReward::OnShowBox() {
  // Emptying the handle along with the bubble lets the next press open a new one.
  if (kuangObj) return std::exchange(kuangObj, {})->Destroy();
  AudioManger::PlayButtonSound();
  // Over the chest, which is the component's own button, with the arrow under the middle.
  constexpr float kBubbleRise = 100;
  ShowBoxes& bubble = Utils::ShowRewardBox(DuelTier(BoxingDuel().level).list, this);
  bubble.node().SetLocalPosition({0, kBubbleRise});
  bubble.MiddleDown();
  kuangObj = bubble.node();
}

void BoxingDuelGuide::OnShown() {
  constexpr double kGap = 0.2;
  bg->SetScale(scale);
  // The title comes first, the four rules follow at 0.2 to 0.8 seconds, and the line that tells
  // how to go on comes at 1.0.
  for (int i = 0; i < bg->child_count(); ++i) Utils::PopScale(bg->Child(i), kGap * i);
}

}  // namespace orvane
