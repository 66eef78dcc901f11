/*
 * Builds the start panel as a column of sections whose shown members decide its height.
 * BuildStartPanel makes the popup, adds the sections from top to bottom and gathers the handles
 * that the popup's component takes over. The coin banner and the pair of buttons with the video
 * are built hidden, to be switched on later. RemoveStartSection and DressAsCoinLevel change which
 * sections show and then call FitStartPanel, which has to follow every such change, as the height
 * is worked out only there.
 */
#include "app/level_start/start_layer_layout.h"

#include "app/boosters/video_button.h"
#include "app/level_start/booster_slot.h"
#include "app/streak/win_streak.h"
#include "board/model/map_data.h"
#include "engine/animation/rig.h"
#include "home/difficulty/difficulty_looks.h"

namespace orvane {
namespace {

constexpr float kWidth = 940;
// Narrower than the panel by 180, which leaves 90 on either side of a centred section.
constexpr float kSectionWidth = 760;
/// The frame around the paper, and the paper's margins.
constexpr float kBareHeight = 440;
constexpr float kPaperCentreY = 60;

// Makes all kMaxTargets boxes up front, hidden, so that filling them later only has to show as
// many as the level needs. Entry i of m_targetBox and of m_targetText belong together, and the
// number is a child of its box, so it shows and hides with it.
void AddTargets(NodeRef sections, StartLayer::Widgets& ui) {
  const auto section = Group(sections, "targets").Size(kSectionWidth, 310);
  kit::Text(section, "heading", kit::kHeading, Key("start_target")).At(0, 115).Size(700, 70);
  const auto row = kit::Row(kit::Well(section, "well").At(0, -35).Size(kSectionWidth, 210), "row");
  for (int i = 0; i < kMaxTargets; ++i) {
    const auto box = kit::Picture(row, "target" + std::to_string(i), "target/1").Size(156).Hidden();
    kit::Picture(box, "mark", "icons/check").At(46, -52).Size(100).Hidden();
    ui.m_targetBox.push_back(box);
    ui.m_targetText.push_back(kit::Text(box, "num", kit::Outlined(58)).At(42, -62).Size(124, 70));
  }
}

void AddBoosters(NodeRef sections, StartLayer::Widgets& ui) {
  const auto section = Group(sections, "tools").Size(kSectionWidth, 350);
  kit::Text(section, "heading", kit::kHeading, Key("start_select_boosters")).At(0, 122).Size(740, 70);
  const auto row = kit::Row(section, "row", 44).At(0, -46);
  for (int i = 0; i < kPreLevelBoosters; ++i) ui.toolBgs[i] = AddBoosterSlot(row, i);
}

// Built for every level but hidden, so it adds nothing to the height until DressAsCoinLevel shows
// it.
void AddCoinBanner(NodeRef sections) {
  const auto section = Group(sections, "coinLevel").Size(kSectionWidth, 680).Hidden();
  kit::Rays(section, "rays").At(0, 30).Size(560);
  kit::Picture(section, "heap", "level_start/coin_heap").At(0, 30);
  kit::Twinkles(section, "twinkles", {560, 360}).At(0, 30);
  kit::Text(section, "heading", kit::kHeading.Sized(64), Key("coin_level")).At(0, 290).Size(700, 84);
  kit::Text(section, "hint", kit::kBody, Key("coin_level_hint")).At(0, -270).Size(720, 120);
  // The clip finds the picture by its node name, so "heap" here must match the name given above.
  section->Add<Rig>().Define("breathe", clips::Breathe("heap")).Loop("breathe");
}

// Each button sits in a group of its own that carries its place and whether it is hidden; the
// button itself stays shown. The pair stands at -218 and 218 with a width of 410, which leaves a
// gap of 26 between them.
void AddPlayButtons(NodeRef footer, StartLayer::Widgets& ui) {
  const Wording play = Key("start_play");
  ui.playBtn = kit::TextButton(Group(footer, "play"), "playBtn", play).Size(580, 180);
  ui.playBtn2 = kit::TextButton(Group(footer, "play2").At(-218, 0).Hidden(), "playBtn2", play).Size(410, 170);

  const auto video = kit::AdvertButton(Group(footer, "video").At(218, 0).Hidden(), "videoBtn", play).Size(410, 170);
  const auto gift = kit::Picture(video, "gift", "level_start/free_booster").At(160, 84);
  // Keeps the gift out of the button's own layout, so it stays at the corner given above.
  gift.node().SetLaidOut(false);
  video.node().Add<Rig>().Define("sway", clips::Sway("gift", 8, 1.6)).Loop("sway");
  ui.videoBtn = video.node().Add<VideoButton>("bring_boosts");
}

/// A tag on the title of a hard level.
void AddDifficultyTag(NodeRef bg) {
  const bool super_hard = CurrentDifficultyLook() == DifficultyLook::kSuperHard;
  const auto tag = kit::Panel(bg, "difficulty", kit::Rimmed(kit::Matte(kit::kAlert, kit::kRound, 6), kWhite, 5))
                       .Anchor(anchor::kTop)
                       .At(0, 84)
                       .Size(420, 76);
  // Every look other than kSuperHard gets the second wording.
  kit::Text(tag, "Text", kit::Outlined(42), Key(super_hard ? "Super Hard" : "Hard Level")).At(0, 3).Size(370, 56);
  tag.node().Add<DifficultRewardCtrl>();
}

}  // namespace

// Adds the heights of the active sections to the bare frame; a hidden one counts as 0. With only
// targets (310) and boosters (350) shown, the panel is 440 + 660 = 1100 high.
void FitStartPanel(Node& bg) {
  float height = kBareHeight;
  for (const Node* section : bg.Child("sections").children()) height += section->active() ? section->size().y : 0;
  bg.SetSize({kWidth, height});
}

StartLayer::Widgets BuildStartPanel(Node& root, const StartPanelOptions& options) {
  const auto popup = kit::Popup(root, {.size = {kWidth, kBareHeight}, .footer = 260, .header = options.header});
  popup.bg->Child("frame").Add<DifficultyImage>();
  popup.title->node().Add<DifficultyText2>();
  // The tag exists only on panels without a header picture, which is why DressAsCoinLevel checks
  // for it before hiding it.
  if (options.header.empty()) AddDifficultyTag(popup.bg);

  StartLayer::Widgets ui{.closeBtn = popup.close, .lvTxt = popup.title};
  const auto sections = kit::Column(popup.bg, "sections", 0).At(0, kPaperCentreY);
  AddCoinBanner(sections);
  // Without this section m_targetBox and m_targetText stay empty, so code that fills targets must
  // go by their size and not by kMaxTargets.
  if (options.targets) AddTargets(sections, ui);
  if (options.streak_gift) AddStreakGiftStart(sections, "kuang");
  AddBoosters(sections, ui);
  AddPlayButtons(popup.footer, ui);
  FitStartPanel(*popup.bg);
  return ui;
}

// A name that this panel was built without is passed over, and hiding a section twice takes its
// height off only once.
void RemoveStartSection(Node& bg, std::string_view name) {
  if (const auto section = bg.Child("sections").Find(name)) section->Hide();
  FitStartPanel(bg);
}

// Sets every section by name, so the streak and booster sections go as well, whatever was shown
// before. The panel ends up 440 + 680 = 1120 high.
void DressAsCoinLevel(Node& bg) {
  for (Node* section : bg.Child("sections").children()) section->SetActive(section->name() == "coinLevel");
  if (const auto tag = bg.Find("difficulty")) tag->Hide();
  kit::SetTone(bg.Child("frame"), kit::kReward);
  FitStartPanel(bg);
}

void BuildStartLayer(Node& root) { root.Add<StartLayer>(BuildStartPanel(root)); }

}  // namespace orvane
