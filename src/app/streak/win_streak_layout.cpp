/*
 * Builds the streak's section for the start popup, its panel for the bottom of a screen, and the
 * popup that explains it. The section and the panel are drawn as for a streak of 0, and their
 * components fill in the saved count when they start. The explanation is the same for every
 * player, with a row for each streak from 1 to 3.
 */
#include "app/streak/win_streak.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

/// A streak of n brings the first n + 1.
constexpr std::array kGiftSpecials = {"special/rocket", "special/propeller", "special/tnt", "special/ball"};

// `streak` may be 3 at most, as kGiftSpecials has four pictures.
void AddGiftRow(NodeRef bg, int streak, float y) {
  const auto row =
      kit::Panel(bg, "gift" + std::to_string(streak), kit::Matte(kit::kPaper, 48, 10)).At(0, y).Size(920, 240);
  kit::Picture(row, "box", StreakBoxPath(streak)).At(-335, 14).Size(200);
  kit::Badge(row, "wins", std::to_string(streak), kit::kTitle).At(-262, -58).Size(76);
  kit::Picture(row, "arrow", "icons/arrow").At(-165, 4).Size(84);
  const auto specials = kit::Row(kit::Well(row, "well").At(165, 4).Size(540, 170), "specials", 6);
  // A streak of 2 draws indices 0 to 2: rocket, propeller and tnt. The longest row, four pictures
  // of 124, takes 496 of the well's 540.
  for (int i = 0; i <= streak; ++i) kit::Picture(specials, "special", kGiftSpecials[i]).Size(124);
}

}  // namespace

Built<StreakGiftStart> AddStreakGiftStart(NodeRef parent, std::string_view name) {
  const auto section = Group(parent, name).Size(760, 190);
  const auto card = kit::Panel(section, "card", kit::Matte(kit::kTitle, 40)).At(0, -4).Size(760, 160);
  kit::Picture(card, "glow", "kit/glow").At(-286, 8).Size(220);
  kit::Text(card, "heading", kit::Outlined(42, kit::kTitle.lip), Key("streak_title")).At(30, 40).Size(440, 56);

  StreakGiftStart::Widgets ui{
      .boxBtn = kit::PictureButton(card, "boxBtn", StreakBoxPath(0)).At(-286, 12).Size(164),
      .infoBtn = kit::InfoButton(card).At(316, 4).Size(76),
  };
  const auto track =
      kit::Panel(card, "track", kit::Flat(kit::kShade.WithAlpha(0.55f), kit::kRound)).At(30, -26).Size(440, 56);
  for (int i = 0; i < kMaxWinStreak; ++i) {
    // The marks stand at x = -144, 0 and 144. At 140 wide they leave 4 between them and span 428
    // of the track's 440. They start hidden, and StreakGiftStart shows one for each win.
    ui.m_jingduObj[i] = kit::Panel(track, "mark" + std::to_string(i + 1), kit::Raised(kit::kReward, kit::kRound, 4))
                            .At((i - 1) * 144.f, 0)
                            .Size(140, 44)
                            .Hidden()
                            .node();
  }
  ui.countText = kit::Text(track, "count", kit::Outlined(40));
  // The clip finds the button by its path below the section, so "card" and "boxBtn" must keep the
  // names given above.
  section->Add<Rig>().Define("sway", clips::Sway("card/boxBtn", 4)).Loop("sway");
  return section->Add<StreakGiftStart>(std::move(ui));
}

Built<StreakPanel> AddStreakPanel(NodeRef screen) {
  // With anchor and pivot both at the bottom, y = 0 rests the panel on the screen's edge.
  // StreakPanel slides it there from -500, which is further than its height of 380.
  const auto panel = Group(screen, "StreakPanel").Anchor(anchor::kBottom).Pivot(anchor::kBottom).Size(1000, 380);
  kit::Panel(panel, "card", kit::Matte(kit::kTitle, 56, 12)).At(0, 6).Size(960, 320);
  kit::Ribbon(panel, "title", Key("streak_title"), kit::kRose).At(0, 168).Size(480, 92);

  // Added before the boxes, to lie behind them, and at their height, as ShowStreak moves it only
  // sideways.
  StreakPanel::Widgets ui{.glow = kit::Rays(panel, "glow").At(0, 34).Size(280)};
  for (int i = 0; i < kMaxWinStreak; ++i) {
    ui.boxObjs[i] =
        kit::Picture(panel, "box" + std::to_string(i + 1), StreakBoxPath(0)).At((i - 1) * 280.f, 34).Size(164);
  }
  ui.bar = kit::Bar(panel, "bar", kit::kReward).At(0, -88).Size(840, 60);
  return panel->Add<StreakPanel>(std::move(ui));
}

void BuildStreakGiftLayer(Node& root) {
  kit::Backdrop(root, 0.9f);
  // StreakGiftLayer pops up this group's children one after another, so the order in which they
  // are added here is the order in which they appear.
  const auto bg = Group(root, "bg");
  // Nothing in the group takes touches, so a tap on the text or a row is not held up there.
  bg->SetTouchable(false);
  kit::Ribbon(bg, "title", Key("streak_title")).At(0, 740).Size(720, 170);
  kit::Text(bg, "lead", kit::kNote.Sized(48), Key("streak_lead")).At(0, 540).Size(900, 150);
  // The rows are centred at y = 300, 30 and -240; being 240 high, they leave 30 between them.
  for (int streak = 1; streak <= kMaxWinStreak; ++streak) AddGiftRow(bg, streak, 570 - 270.f * streak);
  kit::Text(bg, "warning", kit::kNote.Colored(kit::kReward.top), Key("streak_warning")).At(0, -490).Size(880, 140);
  kit::Text(bg, "continue", kit::Outlined(56), Key("win_tap_to_continue")).At(0, -760).Size(880, 90);
  root.Add<StreakGiftLayer>();
}

}  // namespace orvane
