/*
 * Asks the player to confirm leaving a team or removing a member. The base class wires the close
 * and No buttons to the same close handler and leaves Yes to each subclass, which sends its
 * request through TeamManager. The stored profile and the open windows change only after a
 * successful reply.
 */
#include "team/info/confirmations.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/team/team_manager.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

// A teamId of 0 means no team, and the join and info code tests for it.
void ForgetTeam() {
  UserConfig& profile = TeamProfile();
  profile.userInfo.teamId = 0;
  profile.userInfo.isLeader = 0;
  profile.userInfo.helps = 0;
  profile.teamName.clear();
  profile.teamLogo.clear();
  SaveTeamProfile();
}

}  // namespace

void TeamQuestion::OnStarted() {
  buttons_.m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  buttons_.m_noBtn->OnClick(this, &BaseUI::OnCloseEvent);
  buttons_.m_yesBtn->OnClick(this, &TeamQuestion::OnYesClick);
}

void LevelTeam::InitName(std::string_view name, std::string_view new_name, std::string_view logo,
                         std::string_view new_logo) {
  ui_.m_teamNameText1->SetText(name);
  ui_.m_teamNameText2->SetText(new_name);
  ShowTeamLogo(ui_.m_logoImage1, logo);
  ShowTeamLogo(ui_.m_logoImage2, new_logo);
}

void LevelTeam::OnYesClick() {
  // A second tap while the request is pending stops here; allow_retry lifts the block after a
  // failure.
  if (std::exchange(leaving_, true)) return;
  AudioManger::PlayButtonSound();
  const Callback allow_retry = WhileAlive([this] { leaving_ = false; });
  // Captures a handle and a copy of the action instead of this, so a successful leave is recorded
  // even if the popup has closed meanwhile.
  const auto on_reply = [popup = Handle<Node>(node()), action = m_action, allow_retry](const TeamReply& reply) {
    if (!reply.success()) return allow_retry();
    // The old team goes before action runs, since in a switch action sends the join whose reply
    // writes the new team.
    ForgetTeam();
    if (popup) popup->Destroy();
    if (const auto page = TeamControl::Instance()) page->DestroyTeamView();
    if (action) action();
  };
  TeamManager::Instance().LeaveTeam(on_reply, allow_retry);
}

void KickLayer::InitKickUserId(int id, std::string_view name) {
  userId = id;
  m_teamNameText1->SetText(Tr("team_kickinfo", name));
}

void KickLayer::OnYesClick() {
  AudioManger::PlayButtonSound();
  const auto on_reply = [this](const TeamReply& reply) {
    // An unreadable reply counts as a network failure; a readable refusal only removes the spinner
    // and leaves the question open.
    if (!reply.readable()) return OnFailure();
    m_loadPanel.Remove();
    if (!reply.success()) return;
    // An open TeamInfo window listens for this and closes.
    EventManager::TriggerEvent(events::kKickOutEvent);
    node().Destroy();
  };
  TeamManager::Instance().KickOut(userId, WhileAlive(on_reply), WhileAlive([this] { OnFailure(); }));
  m_loadPanel.Show(this);
}

void KickLayer::OnFailure() {
  m_loadPanel.Remove();
  ShowNetworkFailure();
}

}  // namespace orvane
