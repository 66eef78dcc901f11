/*
 * Builds the panel for founding a team, the editor popup and the logo picker, and registers them.
 * AddFields makes the same set of fields for the panel and the popup. Each puts a TeamForm on its
 * paper to run them, and hands that form to the component on its root, which deals with the
 * request.
 */
#include "engine/catalog/catalog.h"
#include "team/form/team_forms.h"
#include "team/shared/team_look.h"
#include "team/team_layouts.h"

namespace orvane {
namespace {

constexpr int kLongestName = 20;
constexpr int kLongestDescription = 80;
constexpr float kFormWidth = 750;

struct Stepper {
  Built<Label> value;
  Built<Button> left;
  Built<Button> right;
};

// A caption with a well beside it, in one row around `y`. The caption starts at -235 - 140 = -375
// and the well ends at 150 + 225 = 375, which together span kFormWidth.
Stepper AddStepper(NodeRef paper, std::string_view name, std::string_view key, float y) {
  kit::Text(paper, "caption", kit::kBody.Sized(40).Left(), Key(key)).At(-235, y).Size(280, 110);
  const auto well = kit::Well(paper, name).At(150, y).Size(450, 112);
  const Stepper stepper{
      .value = kit::Text(well, "Text", kit::kHeading.Sized(48)).Size(196, 80),
      .left = kit::RoundButton(well, "leftBtn", "icons/chevron", team_look::kTone).At(-170, 0).Size(104),
      .right = kit::RoundButton(well, "rightBtn", "icons/chevron", team_look::kTone).At(170, 0).Size(104),
  };
  // Both buttons use the same chevron picture, so the left one's is mirrored. This relies on the
  // button naming its picture "icon".
  Built(stepper.left.node().Child("icon")).Mirror();
  return stepper;
}

/// Needs 750 x 1050 of paper.
TeamForm::Widgets AddFields(NodeRef paper) {
  kit::Rays(paper, "rays").At(-230, 375).Size(340);
  const auto logo = team_look::Logo(paper, 260).At(-230, 375);
  const auto choose = kit::TextButton(paper, "chooseBtn", Key("team_choose_logo"), kit::kReward);
  choose.At(150, 375).Size(450, 124);
  const auto field = [&](std::string_view name, std::string_view key, int length, float y) {
    // The caption's middle is 90 above the field's. Less half of each height, 56 and 28, that
    // leaves a gap of 6.
    kit::Text(paper, "caption", kit::kBody.Sized(40).Left(), Key(key)).At(0, y + 90).Size(kFormWidth, 56);
    return team_look::CheckedField(paper, name, Key("team_type_here"), length).At(0, y).Size(kFormWidth, 112);
  };
  const Stepper type = AddStepper(paper, "type", "team_type", -285);
  const Stepper level = AddStepper(paper, "required", "team_required_level", -435);
  // The logo is made a button as well, so a tap on it opens the picker just as the choose button
  // does.
  return {
      .m_logoImage = logo,
      .logo_buttons = {logo.node().Add<Button>(), choose},
      .m_nameInput = field("nameInput", "team_name", kLongestName, 95),
      .m_descriptionInput = field("descriptionInput", "team_description", kLongestDescription, -115),
      .m_teamTypeText = type.value,
      .m_typeLeftBtn = type.left,
      .m_typeRightBtn = type.right,
      .m_requiredLvText = level.value,
      .m_lvLeftBtn = level.left,
      .m_lvRightBtn = level.right,
  };
}

void BuildCreatePanel(Node& root) {
  root.Fill({.top = team_look::kPanelTop});
  const auto frame = kit::Panel(root, "frame", kit::Matte(team_look::kTone, 72, 14)).Size(960, 1430).At(0, 40);
  // Leaves 960 - 80 = 880 by 1430 - 290 = 1140, enough for what AddFields needs. The 250 at the
  // bottom makes room for the create button, which is 170 high.
  const auto paper = kit::Panel(frame, "paper", kit::Matte(kit::kPaper, 52, 0)).Fill({40, 250, 40, 40});
  root.Add<TeamCreateView>(
      paper.node().Add<TeamForm>(AddFields(paper), TeamForm::TypeWords::kTranslated),
      kit::CoinButton(frame, "createBtn", TeamCreateView::kPrice, Key("team_create")).At(0, -585).Size(680, 170));
}

void BuildEditor(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("team_edit"), .size = {920, 1490}, .tone = team_look::kTone});
  const TeamForm::Widgets fields = AddFields(popup.paper);
  // The name is shown for reference only, dimmed and locked, as TeamEdit does not send it.
  fields.m_nameInput->SetEnabled(false);
  fields.m_nameInput->node().SetAlpha(0.6f);
  root.Add<TeamEdit>(popup.paper->Add<TeamForm>(fields, TeamForm::TypeWords::kAsSent),
                     kit::TextButton(popup.footer, "saveBtn", Key("team_save")), popup.close);
}

void BuildLogoPicker(Node& root) {
  const auto popup =
      kit::Popup(root, {.title = Key("team_choose_logo"), .size = {920, 1420}, .footer = 0, .tone = team_look::kTone});
  auto& grid = Group(popup.paper, "logos").Fill(Insets::All(12))->Add<ScrollView>();
  grid.content().Add<GridLayout>(GridOptions{.cell = {196, 200}, .columns = 4, .fits_children = true});
  root.Add<ChooseLogo>(grid, popup.close);
}

}  // namespace

void RegisterTeamFormLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(TeamCreateView::kPath, BuildCreatePanel);
  // ChooseLogo::OnStarted asks each item for both an Image and a Button on this same node, so both
  // must be here. At 180 the picture leaves a little space in its cell of 196 by 200.
  catalog.AddLayout(ChooseLogo::kItemPath, [](Node& root) { Built(root.Add<Image>()).Size(180).node().Add<Button>(); });
  catalog.AddScreen(ChooseLogo::kPath, BuildLogoPicker);
  // The editor has no team to show until InitData is called, so its screen is given an opener that
  // fills in a sample one.
  catalog.AddScreen(TeamEdit::kPath, BuildEditor, [] {
    OpenTeamPopup<TeamEdit>().InitData({.image = "teamlogo_pattern_fox01",
                                        .requiredLevel = 75,
                                        .teamDescribe = "Quick and clever",
                                        .teamName = "Foxes",
                                        .teamType = "Open"});
  });
}

}  // namespace orvane
