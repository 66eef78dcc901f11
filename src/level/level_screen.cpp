#include "level/level_screen.h"

#include "board/game_control.h"
#include "board/reactions/target_bar.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "level/boosters/game_tool_ctrl.h"
#include "level/boosters/tool_panel.h"
#include "level/screen/game_role_ctrl.h"
#include "level/screen/game_sence.h"
#include "level/screen/setting_ctrl2.h"

namespace orvane {
namespace {

// A sheet of paper in the top panel's frame, under its caption.
Built<RoundedBox> CaptionedSheet(Node& top, std::string_view name, std::string_view caption, float x, float width) {
  const BoxStyle paper = kit::Rimmed(kit::Matte(kit::kPaper, 26, 0), kit::kFrame.lip.WithAlpha(0.35f), 3);
  const auto sheet = kit::Panel(top, name, paper).At(x, -142).Size(width, 126);
  kit::Text(sheet, "caption", kit::Outlined(31), Key(caption)).At(0, 82).Size(width, 42);
  return sheet;
}

void BuildTopPanel(GameControl& board, Node& top) {
  kit::Panel(top, "shadow", kit::Flat(kit::kShade.WithAlpha(0.16f), 42)).At(33, -140).Size(628, 184);
  kit::Panel(top, "frame", kit::Raised(kit::kFrame, 40, 9)).At(33, -133).Size(626, 186);
  BuildTargetBar(board, CaptionedSheet(top, "targets", "level_target", -9, kTargetBarSize.x + 16));
  const auto moves = CaptionedSheet(top, "moves", "level_moves", 254, 156);
  board.m_moveText = kit::Text(moves, "moveText", kit::kHeading.Sized(76)).Size(132, 104);
  board.m_roleSkel = BuildMascot(top).At(-270, -134);
  board.m_ddaText = kit::Text(top, "ddaText", kit::Outlined(20)).At(0, -252).Size(600, 56);
}

void BuildSkipPanel(GameControl& board, Node& canvas) {
  Node& panel = canvas.AddChild("TouchPanel");
  kit::Backdrop(panel, 0.6f);
  panel.Add<Button>().SetSquashes(false);
  panel.Hide();
  board.TouchPanel = panel;

  // Clear of the booster tray, whose top lies 280 units over the bottom of a 1:2 screen and lower on a taller one.
  constexpr float kOverTheTray = 370;
  const auto hint = Group(canvas, "skipObj").Anchor(anchor::kBottom).At(0, kOverTheTray).Hidden();
  // On a plate of its own, so that it never reads as part of the scenery behind.
  kit::Panel(hint, "plate", kit::Flat(kit::kInk.WithAlpha(0.55f), kit::kRound)).Size(720, 120);
  kit::Text(hint, "Text", kit::Outlined(60), Key("level_tap_to_skip")).Size(660, 90);
  hint->Add<Rig>().Define("pulse", clips::Breathe("Text", 1.2)).Loop("pulse");
  board.m_skipObj = hint;
}

}  // namespace

void BuildLevelScreen(GameControl& board, const BoardStage& stage) {
  AudioManger::AddSceneMusic(stage.canvas.parent(), "music/level");
  const auto scenery = kit::Background(stage.bg, "scenery", "bgs/bg1");
  kit::Twinkles(stage.bg, "twinkles", {1080, 2000}).Alpha(0.5f);

  // Each panel slides as a whole, and what it holds is scaled towards the edge of the screen.
  const auto target_panel = Group(stage.panels, "targetPanel").Anchor(anchor::kTop);
  Node& top = target_panel->AddChild("topBg");
  BuildTopPanel(board, top);

  const auto tool_panel = Group(stage.panels, "bottomPanel").Anchor(anchor::kBottom);
  Node& bar = tool_panel->AddChild("toolBg");
  kit::Panel(bar, "tray", kit::Flat(kit::kShade.WithAlpha(0.22f), kit::kRound)).At(BarButtonPlace(2)).Size(696, 150);
  board.m_toolBg = bar;
  board.m_toolCtrl = BuildBoosterBar(bar, stage.panels);
  BuildLevelSettings(*Group(bar, "gearSlot").At(BarButtonPlace(kBarBoosterCount)),
                     *Group(stage.canvas, "menuRoot").Fill());
  BuildSkipPanel(board, stage.canvas);

  stage.canvas.Add<UIAdaptor>(UIAdaptor::Widgets{.topBg = top, .gameRoot = stage.gameRoot, .toolBg = bar});
  stage.canvas.Add<GameSence>(GameSence::Widgets{
      .canvas = stage.canvas,
      .bg = scenery,
      .gamePanel = stage.gamePanel,
      .targetPanel = target_panel,
      .toolPanel = tool_panel,
  });
}

void AddTapCatcher(GameControl& board, Cell cell) {
  Group(board.m_boardLayer, "gezi").At(board.GetPoint(cell))->Add<Board>(cell);
}

}  // namespace orvane
