/*
 * Lets the player choose a team's logo, name, description, type and required level, then founds a
 * team or saves an edited one. TeamForm keeps the choices in a draft record, while the two texts
 * stay in their input fields until Read joins them to it. TeamCreateView and TeamEdit send what
 * Read returns. A reply may come after its panel is gone, so the player's data and the listeners
 * are seen to first, and the panel is touched only if its handle still holds.
 */
#include "team/form/team_forms.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/game_config.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "home/scene/home_features.h"
#include "team/shared/team_screens.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

constexpr int kLevelStep = 50;
constexpr int kShortestName = 3;
constexpr std::array kStartingLogos = {"teamlogo_board_golden", "teamlogo_pattern_rocket01", "teamlogo_pattern_palm01",
                                       "teamlogo_pattern_icecone02", "teamlogo_pattern_sun02"};

void BecomeFounder(const MyTeam::TeamData& team) {
  LogInfo("created team {} ({}) with id {}", team.teamName, team.teamDescribe, team.id);
  TeamProfile().userInfo.isLeader = 1;
  TeamProfile().userInfo.teamId = team.id;
  SaveTeamProfile();
  SaveManager::Instance().AddCoin(-TeamCreateView::kPrice, "create_team");
  SaveManager::Instance().SaveGameData();
  // Comes after the price has been taken, so that a listener that reads the wallet finds the new
  // balance.
  EventManager::TriggerEvent(events::kChangeCoin);
  if (const auto page = TeamControl::Instance()) page->ShowMyTeamView();
}

}  // namespace

void TeamForm::OnCreated() {
  for (const auto& button : ui_.logo_buttons) button->OnClick(this, &TeamForm::OnChooseLogo);
  ui_.m_typeLeftBtn->OnClick(this, &TeamForm::OnToggleType);
  ui_.m_typeRightBtn->OnClick(this, &TeamForm::OnToggleType);
  ui_.m_lvLeftBtn->OnClick(this, &TeamForm::OnLowerLevel);
  ui_.m_lvRightBtn->OnClick(this, &TeamForm::OnRaiseLevel);
}

void TeamForm::Fill(const MyTeam::TeamData& team) {
  draft_ = team;
  // Whatever is not the open type counts as closed, so the draft holds one of the two values that
  // OnToggleType switches between.
  if (team.teamType != MyTeam::kOpenTeam) draft_.teamType = MyTeam::kClosedTeam;
  ui_.m_nameInput->SetText(team.teamName);
  ui_.m_descriptionInput->SetText(team.teamDescribe);
  ShowChoices();
}

// Fields without a widget, such as the id, come through unchanged from the record given to Fill.
// The name is trimmed, the description is taken as typed.
MyTeam::TeamData TeamForm::Read() const {
  MyTeam::TeamData team = draft_;
  team.teamName = TrimmedInput(ui_.m_nameInput->text());
  team.teamDescribe = ui_.m_descriptionInput->text();
  return team;
}

void TeamForm::ClearTexts() {
  ui_.m_nameInput->SetText("");
  ui_.m_descriptionInput->SetText("");
}

void TeamForm::OnChooseLogo() {
  AudioManger::PlaySound("button");
  OpenTeamPopup<ChooseLogo>().SetAction(WhileAlive([this](const std::string& logo) {
    LogInfo("index {}", logo);
    draft_.image = logo;
    ShowChoices();
  }));
}

void TeamForm::OnToggleType() {
  AudioManger::PlaySound("button");
  draft_.teamType = draft_.teamType == MyTeam::kOpenTeam ? MyTeam::kClosedTeam : MyTeam::kOpenTeam;
  ShowChoices();
}

void TeamForm::OnLowerLevel() {
  // Whole steps of 50: a level of 100 makes 2 and goes down to 50. Below 50 there is no step left,
  // and the tap does nothing, without even a sound.
  const int steps = draft_.requiredLevel / kLevelStep;
  if (steps <= 0) return;
  AudioManger::PlaySound("button");
  draft_.requiredLevel = (steps - 1) * kLevelStep;
  ShowChoices();
}

void TeamForm::OnRaiseLevel() {
  AudioManger::PlaySound("button");
  // Goes to the next multiple of 50: 75 / 50 is 1, so the next is 100, and 100 leads on to 150.
  // The 64-bit sum cannot overflow before it is compared with the player's level.
  const int64_t next = (int64_t{draft_.requiredLevel} / kLevelStep + 1) * kLevelStep;
  if (Global().curLevel < next) {
    return TeamControl::ShowTip(fmt::format("Reach Level {} to increate Required level limit.", next));
  }
  draft_.requiredLevel = static_cast<int>(next);
  ShowChoices();
}

void TeamForm::ShowChoices() {
  ShowTeamLogo(ui_.m_logoImage, draft_.image);
  const Wording translated = Key(draft_.teamType == MyTeam::kOpenTeam ? "team_open" : "team_close");
  ui_.m_teamTypeText->SetText(words_ == TypeWords::kTranslated ? translated : TeamTypeAsSent(draft_.teamType));
  ui_.m_requiredLvText->SetNumber(draft_.requiredLevel);
}

void TeamCreateView::OnStarted() {
  m_createBtn->OnClick(this, &TeamCreateView::OnCreateClick);
  form_->Fill({.image = Rng().Pick(kStartingLogos), .teamType = std::string(MyTeam::kOpenTeam)});
}

void TeamCreateView::OnCreateClick() {
  AudioManger::PlaySound("button");
  // Both checks come before the spinner and the request, so a refusal leaves nothing to undo.
  // Exactly kPrice coins are enough; the coins are taken only in BecomeFounder.
  MyTeam::TeamData team = form_->Read();
  if (Utf8Length(team.teamName) < kShortestName) {
    return TeamControl::ShowTip(Key("Type at least three charachters for Team Name."));
  }
  if (Wallet().coin < kPrice) {
    LogInfo("no enough coin {}", Wallet().coin);
    return EventManager::TriggerEvent(events::kRefreshBtn, static_cast<int>(HomePage::kShop));
  }
  // Has to be set before `found` is made below, because that captures a copy of the team.
  team.score = Wallet().curLevel;
  // The team is founded and paid for even if a level has been started meanwhile.
  const auto on_reply = [panel = Handle<TeamCreateView>(this)](const TeamReply& reply) {
    const auto created = reply.Data<MyTeam::TeamData>();
    const bool founded = created && created->id != 0;
    if (founded) BecomeFounder(*created);
    // Tested only after BecomeFounder, which changes the page and may take this panel with it.
    if (!panel) return;
    // An unreadable reply is reported as a network failure. A readable one without a new team just
    // removes the spinner and keeps the texts for another try.
    if (!reply.readable()) return panel->CreateFailBack();
    if (founded) panel->form_->ClearTexts();
    panel->m_loadPanel.Remove();
  };
  const auto found = [team, on_reply, on_failure = WhileAlive([this] { CreateFailBack(); })] {
    TeamManager::Instance().CreateTeamRequest(team, on_reply, on_failure);
  };
  m_loadPanel.Show(this);
  // The server ranks a team no higher than one past the last level that it has heard its founder win, and the level
  // posts after wins go unanswered, so one may have been lost (or the server may be new to the player). The level won
  // is told again first, where wins are told at all, and the team founded once that has been answered either way.
  if (Global().isDebug || Global().isTestDevice) return found();
  // The level won is one below the current one: at level 40 it is 39. At level 1 the sum gives 0,
  // which the clamp lifts to 1.
  const int level_won = std::clamp(Wallet().curLevel - 1, 1, GameConfig::MaxLevel);
  TeamManager::Instance().UpdateLevel(level_won, [found](const std::string&) { found(); }, found);
}

void TeamCreateView::CreateFailBack() {
  m_loadPanel.Remove();
  ShowNetworkFailure();
}

void TeamEdit::OnStarted() {
  m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  m_saveBtn->OnClick(this, &TeamEdit::OnSaveEnent);
}

void TeamEdit::OnSaveEnent() {
  AudioManger::PlaySound("button");
  const MyTeam::TeamData team = form_->Read();
  // on_saved is copied into the handler, so that its owner hears of the change even if the popup
  // has been closed meanwhile.
  const auto on_reply = [popup = Handle<TeamEdit>(this), saved = on_saved, team](const TeamReply& reply) {
    if (reply.success()) {
      if (saved) saved(team);
      EventManager::TriggerEvent(events::kChangeTeamLogo, team.image);
    }
    if (!popup) return;
    if (reply.success()) return popup->node().Destroy();
    if (!reply.readable()) return popup->OnFailure();
    popup->m_loadPanel.Remove();
  };
  // The name is left out, since the editor does not let it be changed.
  const MyTeam::UpdateTeamInfo update{.image = team.image,
                                      .requiredLevel = team.requiredLevel,
                                      .teamDescribe = team.teamDescribe,
                                      .teamType = team.teamType};
  TeamManager::Instance().UpdateTeamInfo(team.id, update, on_reply, WhileAlive([this] { OnFailure(); }));
  m_loadPanel.Show(this);
}

void TeamEdit::OnFailure() {
  m_loadPanel.Remove();
  ShowNetworkFailure();
}

void ChooseLogo::OnStarted() {
  m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  const std::vector<std::string> logos = TeamLogoNames();
  LogInfo("length {}", logos.size());
  for (const std::string& logo : logos) {
    Node& item = Spawn(kItemPath, m_scrollRect->content());
    item.SetName(logo);
    ShowTeamLogo(item.Get<Image>(), logo);
    item.Get<Button>().OnClick(this, [this, logo] {
      AudioManger::PlaySound("button");
      // Runs before Destroy, since this handler and m_action belong to the popup that is about to
      // go.
      if (m_action) m_action(logo);
      node().Destroy();
    });
  }
}

}  // namespace orvane
