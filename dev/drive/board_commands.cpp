/*
 * Adds script commands that load a level, print the board, wait for it to settle or let the bot
 * play it, and a target kind that turns a cell into a point to touch. The commands that need a
 * board get it from BoardOnScreen, which fails when no level is being played. FindCell returns an
 * empty place instead, so that Driver::Reach can go on looking while a board comes up.
 */
#include <fstream>
#include <sstream>

#include "board/game_control.h"
#include "board/model/level_text.h"
#include "dev/bot/board_letters.h"
#include "dev/bot/bot.h"
#include "dev/bot/level_access.h"
#include "dev/drive/commands.h"
#include "dev/drive/driver.h"
#include "engine/input/input.h"
#include "engine/scene/app.h"

namespace orvane {
namespace {

constexpr double kLongestTurn = 60;

const GameControl& BoardOnScreen() {
  if (!GameControl::Find()) FailDrive("no level is being played");
  return GameControl::Current();
}

void Level(Driver& driver, const std::string& which) {
  if (const auto number = ParseEntryNumber(which)) return EnterLevel(driver, *number);
  std::ostringstream text;
  // Inserting a stream buffer sets the fail bit when no character comes through, so an empty file
  // is refused here like one that cannot be opened.
  if (!(text << std::ifstream(which).rdbuf())) FailDrive("cannot read {}", which);
  std::optional<MapData> level = ParseLevel(text.str(), which);
  if (!level) FailDrive("{} is not a level", which);
  EnterLevel(driver, std::move(*level));
}

JsonValue Describe(const GameControl& board) {
  auto targets = JsonValue::Array();
  for (int slot = 0; slot < board.m_targetNum; ++slot) {
    const int type = static_cast<int>(board.m_collectTargets[slot].type);
    targets.Append(JsonValue::Object({{"type", type}, {"left", board.m_targetCounts[slot]}}));
  }
  return JsonValue::Object({{"moves", board.m_moveNum},
                            {"targets", targets},
                            {"settled", IsSettled(board)},
                            {"rows", ToJson(BoardLetters(board))}});
}

void Settle(Driver& driver) {
  // BoardOnScreen is asked again before each frame, so the wait fails at once when the level goes
  // away.
  if (driver.WaitUntil([] { return IsSettled(BoardOnScreen()); }, kLongestTurn)) return;
  FailDrive("the board does not settle: {}", Describe(BoardOnScreen()).ToText());
}

void Autoplay(Driver& driver) {
  BoardOnScreen();
  // Equal seeds and step counts give the bot equal seeds, so a run can be repeated, while an
  // autoplay at a later step gets another.
  const BotResult result = Bot(driver, driver.options().seed + StepCount()).PlayLevel();
  if (result.outcome == BotResult::Outcome::kStalled) FailDrive("the board stalled: {}", result.problem);
  driver.Print(result.outcome == BotResult::Outcome::kWon ? "won" : "out of moves");
}

TargetPlace FindCell(std::string_view pair) {
  const Cell cell = Cell::FromVec(ParseTargetPair(pair));
  const Handle<GameControl> board = GameControl::Find();
  if (!board || !board->CheckAvail(cell) || !board->m_elementRoot->shown()) return {};
  const Vec2 point = CellOnCanvas(cell);
  const Handle<Node> hit = HitTest(point);
  // A hit on nothing counts as uncovered, and so does one within the parent of the element root.
  const bool covered = hit && !hit->IsWithin(board->m_elementRoot->parent());
  return {.point = point, .obstacle = covered ? "is covered by " + hit->path() : ""};
}

}  // namespace

void AddBoardCommands(Driver& driver) {
  driver.targets().AddKind("cell", FindCell);
  driver.AddCommand({"level N|FILE", 1, 1, [&](const ScriptLine& line) { Level(driver, line.Word(1)); }});
  driver.AddCommand({"board", 0, 0, [&](const ScriptLine&) { driver.Print(Describe(BoardOnScreen()).ToText()); }});
  driver.AddCommand({"settle", 0, 0, [&](const ScriptLine&) { Settle(driver); }});
  driver.AddCommand({"autoplay", 0, 0, [&](const ScriptLine&) { Autoplay(driver); }});
}

}  // namespace orvane
