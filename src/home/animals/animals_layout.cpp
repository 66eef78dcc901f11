/*
 * Builds the node trees of the event's screen, task row, guide, animal scenes, home button and
 * banner. Each builder that has a controller collects handles to the parts it will change in a
 * Widgets struct and adds the component last, once those parts exist. The controllers also rely on
 * things the handles don't show: the order of children, which decides what is hidden while a scene
 * plays, and a few node names that are looked up as text.
 */
#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "events/illustrated_rules.h"
#include "foundation/kit/kit.h"
#include "home/animals/animal_btn.h"
#include "home/animals/animal_cast.h"
#include "home/animals/animal_top_ctrl.h"
#include "home/animals/save_animals.h"

namespace orvane {
namespace {

constexpr Vec2 kSceneSize{1080, 680};
// Wider than the scene by 270 on either side, so the picture runs on past the design's 1080.
constexpr Vec2 kMeadowSize{1620, 680};
/// The meadow's near side, under it.
constexpr Vec2 kFrontSize{1620, 900};
constexpr Vec2 kRowSize{960, 196};
constexpr float kBarWidth = 800;
constexpr float kBoardY = 296;
constexpr float kTasksY = -400;
constexpr Color kSkyTop = Rgb(0xbfeaff);
constexpr Color kGrassBottom = Rgb(0x3f9e3a);
// The colours at the meadow's top and bottom edges, which carry it on beyond them.
constexpr Color kMeadowSky = Rgb(0xaee6ff);
constexpr Color kMeadowGrass = Rgb(0x2a9d1c);
/// Beyond the meadow, above and below, enough to reach the edges of any window while the scene has the screen.
constexpr Vec2 kBeyondSize{3240, 3000};

/// Where a box stands along the bar: at its share of the week's points.
float BoxX(int box) { return kBarWidth * (static_cast<float>(AnimalBoxThreshold(box)) / AnimalBoxThreshold(3) - 0.5f); }

std::string ClosedBoxPicture(int box) { return fmt::format("Reward/box_{}_small", AnimalBox(box).boxKind); }

void AddBoard(Node& area, SaveAnimals::Widgets& ui) {
  // From the bottom up: the bar, each box's number in a row of its own, and the boxes standing on that row.
  constexpr float kBarY = -86;
  constexpr float kNumbersY = -38;
  constexpr float kBoxesY = 52;
  // The rows are packed tightly: the bar reaches up to -86 + 28 = -58 and the number plate down to
  // -38 - 19 = -57, so a change to one height or offset means checking its neighbour.
  const auto board = kit::Panel(area, "board", kit::Raised(kit::kPaper)).At(0, kBoardY).Size(1000, 270);
  // The glow and the plate behind the number are added before the bar and the boxes, so they lie
  // under them. Their x is left at 0 here, and MoveSelection sets it to that of the chosen box.
  ui.guangObj = kit::Picture(board, "guang", "kit/glow").At(0, kBoxesY).Size(250).node();
  ui.selectBan =
      kit::Panel(board, "selectBan", kit::Flat(kit::kReward.bottom, kit::kRound)).At(0, kNumbersY).Size(132, 38).node();
  ui.totalBar = kit::Bar(board, "totalBar", kit::kReward).At(0, kBarY).Size(kBarWidth, 56);
  kit::Picture(board, "paw", kAnimalPointsPicture).At(-kBarWidth / 2 - 20, kBarY).Size(96);
  for (int box = 0; box < kAnimalPages; ++box) {
    // The last box belongs at the bar's end, 800 * (1 - 0.5) = 400, but its picture is the
    // largest, so it is drawn in to 370. The selection reads its place from the button and follows
    // this shift by itself.
    const auto button =
        kit::PlainButton(board, fmt::format("box{}", box)).At(BoxX(box) - (box == 3 ? 30 : 0), kBoxesY).Size(150);
    ui.boxBtns[box] = button;
    ui.boxImages[box] = kit::Picture(button, "image", ClosedBoxPicture(box)).Size(box == 3 ? 160 : 130);
    // The number is a child of the button, so its offset is relative: -38 - 52 = -90 brings it
    // down to the row at kNumbersY on the board.
    kit::Text(button, "needs", kit::Outlined(28), std::to_string(AnimalBoxThreshold(box)))
        .At(0, kNumbersY - kBoxesY)
        .Size(124, 34);
    // The clip finds its target by the name "image" given to the picture above, so the two have to
    // change together.
    button.node().Add<Rig>().Define("breathe", clips::Breathe("image")).Loop("breathe");
  }
}

}  // namespace

void BuildSaveAnimals(Node& root) {
  kit::Backdrop(root, 0.6f);
  kit::Wash(root, "sky", kSkyTop, kGrassBottom);

  SaveAnimals::Widgets ui;
  const auto area = kit::DesignArea(root, "root");
  ui.root = area.node();
  // The first part stays in view while the animal's scene plays.
  ui.bgObj = Group(area, "bgObj").Size(kSceneSize).node();
  // This and the other parts added to the area below get child indexes from 1 up, and PlayScene
  // hides exactly those while the animal's scene plays. Anything put in before bgObj would take
  // index 0 and stay in view instead of the scene.
  const auto title = Group(area, "title").Anchor(anchor::kTop).At(0, -110);
  kit::Ribbon(title, "ribbon", Key("save_animals_title"), kAnimalsTone).Size(700, 150);
  AddBoard(area.node(), ui);
  // Five rows of 196 with four gaps of 14 take 980 + 56 = 1036 of the 1040, so a taller row or a
  // wider gap needs a taller column.
  const auto tasks = kit::Column(area, "taskPanel", 14).At(0, kTasksY).Size(kRowSize.x, 1040);
  // These are the names of the labels in BuildAnimalTaskItem; a label renamed there has to be
  // renamed here.
  kit::OneTypeSize(tasks, "detail");
  kit::OneTypeSize(tasks, "score");
  ui.taskPanel = tasks.node();

  // A design area of their own keeps the buttons out of the children that PlayScene hides and
  // fades in, so it hides and shows the close and info buttons by itself.
  const auto buttons = kit::DesignArea(root, "buttons");
  ui.closeBtn = kit::CloseButton(buttons).Anchor(anchor::kTopRight).At(-80, -110);
  ui.infoBtn = kit::InfoButton(buttons).Anchor(anchor::kTopLeft).At(80, -110);
  ui.testBtn =
      kit::TextButton(buttons, "testBtn", "Debug", kit::kMuted).Anchor(anchor::kBottomLeft).At(130, 60).Size(220, 80);
  root.Add<SaveAnimals>(std::move(ui)).enableUiAni = false;
}

void BuildAnimalTaskItem(Node& root) {
  root.SetSize(kRowSize);
  const auto button = kit::PlainButton(root, "btn").Fill();
  AnimalTaskItem::Widgets ui{.button = button};
  ui.frame = kit::Panel(button, "frame", kit::Matte(kit::kPaper, 40, 10)).Fill();
  kit::Panel(button, "well", kit::Flat(kit::kWellColor, kit::kRound)).At(-370, 0).Size(160);
  ui.iconImage = kit::Picture(button, "icon", "UI/animals/task_coin").At(-370, 0).Size(150);
  // The same place as kDetailX and kDetailProgressY in the row's controller, which moves the text
  // to the middle when the bar is hidden and back here when it is shown.
  ui.detailText = kit::Text(button, "detail", kit::kHeading).At(-20, 45).Size(500, 72);
  ui.barImage = kit::Bar(button, "bar", kit::kGo).At(-40, -40).Size(500, 54);

  // The points begin just after the paw, so that a longer number grows away from it.
  const auto points = Group(button, "points").At(350, 0).Size(200, 100);
  // The controller hides the paw and the number together through the score label's parent, so both
  // have to be direct children of this group.
  kit::Picture(points, "paw", kAnimalPointsPicture).At(-62, 0).Size(80);
  ui.scoreText =
      kit::Text(points, "score", kit::Outlined(52).Left(), "+30").Pivot(anchor::kLeft).At(-14, 0).Size(124, 76);

  // Added after the points and slightly larger, 210 by 110 against 200 by 100, so it covers them
  // while the row can be claimed. The points stay active beneath, and their position is where the
  // flight to the bar begins.
  const auto claim = kit::Panel(button, "claim", kit::Raised(kit::kGo, 36, 10)).At(350, 0).Size(210, 110).Hidden();
  kit::Text(claim, "Text", kit::Outlined(44), Key("animal_claim")).Size(180, 70);
  ui.claimObj = claim.node();
  ui.gouObj = kit::Picture(button, "tick", kAnimalTickPicture).At(350, 0).Size(110).Hidden().node();

  // Added last, so that its shade lies over everything else in the row.
  const auto lock = kit::Panel(button, "lock", kit::Flat(kit::kShade.WithAlpha(0.45f), 40)).Fill().Hidden();
  kit::Picture(lock, "icon", "icons/lock").At(350, 0).Size(100);
  ui.lockPanel = lock.node();
  root.Add<AnimalTaskItem>(std::move(ui));
}

void BuildAnimalGuide(Node& root) {
  BuildIllustratedRules(root, "save_animals_title", kAnimalsTone,
                        {{"UI/animals/task_element", "animal_guide_1"},
                         {kAnimalPointsPicture, "animal_guide_2"},
                         {"UI/animals/figure_10", "animal_guide_3"}});
}

void BuildAnimalPoint(Node& root) { kit::Picture(root, "paw", kAnimalPointsPicture).Size(90); }

void BuildAnimalScene(Node& root, int animal, bool rescued) {
  root.SetSize(kSceneSize);
  // Overlapping the meadow a little, so that no seam shows between them at any scale.
  const float beyond_y = (kMeadowSize.y + kBeyondSize.y) / 2 - 2;
  // beyond_y is (680 + 3000) / 2 - 2 = 1838, which puts this panel's lower edge at 338, just
  // inside the meadow's upper edge at 340.
  kit::Panel(root, "skyAbove", kit::Flat(kMeadowSky, 0)).At(0, beyond_y).Size(kBeyondSize);
  kit::Panel(root, "grassBelow", {.top = kMeadowGrass, .bottom = kGrassBottom, .radius = 0})
      .At(0, -beyond_y)
      .Size(kBeyondSize);
  kit::Picture(root, "meadow", "UI/animals/meadow").Size(kMeadowSize);
  // ShareTheScreen looks this node up by name to take it away once the boxes and tasks come into
  // view.
  kit::Picture(root, "nearMeadow", "UI/animals/meadow_front")
      .At(0, -(kMeadowSize.y + kFrontSize.y) / 2 + 2)
      .Size(kFrontSize);
  if (rescued) {
    kit::Rays(root, "rays", Rgb(0xfff3b0)).At(0, -20).Size(620);
    kit::Twinkles(root, "twinkles", {900, 520});
  }
  const auto figure = kit::Picture(root, "animal", AnimalFigure(animal)).At(0, -60).Size(330);
  root.Add<Rig>().Define("idle", AnimalIdleClip(animal, "animal")).Loop("idle");
  if (rescued) {
    kit::Picture(root, "hearts", "UI/animals/heart_burst").At(230, 120).Size(200);
    kit::Ribbon(root, "rescued", Key("animal_rescued"), kAnimalsTone).At(0, -250).Size(520, 120);
  } else {
    // Added after the animal, so that the cage stands in front of it.
    kit::Picture(root, "cage", "UI/animals/cage").At(0, -40).Size(460, 495);
    // Also looked up by name in ShareTheScreen. Only the caged scene has a plea, so the lookup
    // there has to allow for finding none.
    kit::Bubble(root, "plea", Key("Please help rescue the poor little animal!")).At(0, 250).Size(760, 150);
  }
}

void BuildAnimalBtn(Node& root) {
  const auto parts = kit::SideButton(root, AnimalFigure(1), kAnimalsTone);
  const auto lock = kit::Picture(root, "lock", "icons/lock").At(48, 70).Size(64);
  root.Add<AnimalBtn>(AnimalBtn::Widgets{
      .button = parts.button,
      .icon = parts.icon,
      .m_timeText = parts.caption->label(),
      .lockObj = lock.node(),
      .dotObj = parts.dot.node(),
  });
}

void BuildAnimalTop(Node& root) {
  root.SetAnchor(anchor::kTop);
  // Starts where the slide out ends, so the banner comes in from above and leaves the same way.
  root.SetPosition({0, AnimalTopCtrl::kHiddenY});
  root.SetSize({960, 200});
  kit::Panel(root, "frame", kit::Raised(kit::kPaper, 44, 10)).Fill();
  // Animal 1 and the coin only fill the places until Init sets the pictures for the week's animal
  // and the task.
  const auto avatar = kit::Picture(root, "avatar", AnimalPicture(1)).At(-380, 0).Size(170);
  const auto icon = kit::Picture(root, "icon", "UI/animals/task_coin").At(-240, -40).Size(90);
  const auto detail = kit::Text(root, "detail", kit::kHeading).At(60, 40).Size(600, 70);
  const auto bar = kit::Bar(root, "bar", kit::kGo).At(60, -40).Size(560, 56);
  // Shares the bar's centre, because Present hides the bar and then pops the tick up in its stead.
  const auto tick = kit::Picture(root, "tick", kAnimalTickPicture).At(60, -40).Size(90).Hidden();
  root.Add<AnimalTopCtrl>(AnimalTopCtrl::Widgets{
      .avatorImage = avatar, .iconImage = icon, .barImage = bar, .detailText = detail, .gouObj = tick.node()});
}

}  // namespace orvane
