/*
 * Runs the two team popups: one closes and leads to the team page, the other stores a new name
 * locally and passes it to TeamManager.
 */
#include "team/tab/team_prompts.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/team/team_manager.h"
#include "foundation/util/utils.h"
#include "team/tab/team_control.h"

namespace orvane {

void JoinTeamLayer::OnStarted() {
  closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  joinBtn->OnClick(this, &JoinTeamLayer::OnJoin);
}

void JoinTeamLayer::OnJoin() {
  node().Destroy();
  TeamControl::TurnToPage();
  // A player whose team is already on show keeps that view. Outside the home scene there is no
  // page, and nothing more is done.
  if (const auto page = TeamControl::Instance(); page && !page->ShowsTeam()) page->ShowJoinView();
}

void ChangeName::OnStarted() {
  ui_.m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.m_continueBtn->OnClick(this, &ChangeName::OnContinue);
  ui_.m_nameInput->SetText(TeamProfile().userInfo.name);
}

void ChangeName::OnContinue() {
  AudioManger::PlaySound("button");
  const std::string name = TrimmedInput(ui_.m_nameInput->text());
  if (name.empty()) return Utils::ShowGuideTip(Key("Name cannot be empty!"));
  MyTeam::UserInfo& player = TeamProfile().userInfo;
  player.name = name;
  // The name is saved before the update goes out, and the popup closes without looking at the
  // outcome of that call.
  SaveTeamProfile();
  TeamManager::Instance().UpdateUserInfo(
      {.country = player.country, .name = name, .isGoldenPass = player.isGoldenPass});
  OnCloseEvent();
}

}  // namespace orvane
