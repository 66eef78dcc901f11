/*
 * Implements the widgets that team rows, tab bars and text fields have in common.
 * PlayerSummary::Show passes one player's record on to the badge, portrait, name and figures of a
 * row. PanelTabs reacts to its bar by hiding all panels and then showing or spawning the chosen
 * one. CheckInput listens to its field and cuts the text as soon as a refused character appears.
 */
#include "team/shared/team_widgets.h"

#include <algorithm>

#include "engine/ui/text_field.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/language/language_manager.h"
#include "foundation/state/game_config.h"
#include "team/shared/team_look.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

constexpr int kMedals = 3;

/// The length of the start of `text` that holds only allowed characters.
size_t AllowedLength(std::string_view text) {
  const auto allowed = [](char c) {
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  // For "ab_c" this gives 2. Every byte of a character outside ASCII fails the ranges above, so
  // accented letters are refused as well.
  return std::ranges::find_if_not(text, allowed) - text.begin();
}

}  // namespace

void StyledName::Set(const std::string& name, int isGoldenPass) {
  for (const auto& label : {m_nameText, m_nameText2, m_nameText3}) label->SetText(name);
  const bool golden = isGoldenPass == 1;
  m_nameText->node().SetActive(!golden);
  m_nameText2->node().SetActive(golden);
  m_nameText3->node().SetActive(golden);
}

void RankBadge::SetPlace(int index) {
  // Index 2 gives the third medal and no number. Index 3 gives the number 4, on the plain badge
  // or, for kBare, with the picture hidden.
  const bool medal = index < kMedals;
  m_rankImage->SetPicture(medal ? fmt::format("team/medal_{}", index + 1) : "team/medal_plain");
  m_rankImage->UseNativeSize();
  m_rankImage->node().SetActive(medal || numbers_ == Numbers::kOnBadge);
  m_rankText->node().SetActive(!medal);
  m_rankText->SetNumber(index + 1);
}

void PlayerSummary::Show(int index, const MyTeam::UserInfo& player) const {
  rank->SetPlace(index);
  avatorFrame->Set(player.avatar, player.banner, player.pendant1);
  name->Set(player.name, player.isGoldenPass);
  level->SetNumber(std::min(player.level, GameConfig::MaxLevel));
  // The champion count is passed on from the maximum level upwards; below it the caption is given
  // 0.
  kingText->ShowCount(player.level >= GameConfig::MaxLevel ? player.champion : 0);
}

void MarkOwnRow(NodeRef card) { card->Get<RoundedBox>().SetStyle(team_look::kOwnCard); }

void PanelTabs::OnCreated() {
  tabs_->on_selected.Add(this, [this](int index) { Select(index); });
}

void PanelTabs::Select(int index) {
  AudioManger::PlayButtonSound();
  tabs_->Select(index);
  HidePanels();
  // A reference into `panels_`, so the panel spawned below is kept for the next selection. Since
  // HidePanels has just run, even the current panel is shown anew, and a leaderboard that is still
  // unfilled asks again.
  Handle<Node>& panel = At(panels_, index);
  if (panel) {
    panel->Show();
  } else {
    // The panel becomes a sibling of the bar, so hiding the bar alone leaves it on screen.
    panel = Spawn(paths_[index], node().parent());
  }
}

void PanelTabs::HidePanels() {
  for (const Handle<Node>& panel : panels_) {
    if (panel) panel->Hide();
  }
}

void CheckInput::OnStarted() {
  inputField = node().Get<TextField>();
  inputField->on_changed.Add(this, [this](const std::string& text) { OnValueChanged(text); });
}

void CheckInput::OnValueChanged(const std::string& text) {
  const size_t allowed = AllowedLength(text);
  if (allowed == text.size()) return;
  // Should this raise on_changed again, the shortened text passes the test above and the handler
  // ends there.
  inputField->SetText(text.substr(0, allowed));
  TeamControl::ShowTip(Key("This character is not supported!"));
}

void CheckInput::OndEdit(const std::string& text) {
  // The field's own text is what gets tested, and an empty field draws the complaint too; `text`
  // just goes into the message.
  const std::string& typed = inputField->text();
  if (typed.empty() || AllowedLength(typed) < typed.size()) TeamControl::ShowTip(Tr("This character is not!{0}", text));
}

}  // namespace orvane
