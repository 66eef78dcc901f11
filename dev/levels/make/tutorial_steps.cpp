/*
 * Builds the steps of a tutorial: which cells are lit, where the text stands, and what the hand
 * does. Steps that light cells all go through LitStep, which refuses an empty set and places the
 * text clear of the cells; each builder then adds its own hand or tap. A button step lights
 * nothing and has a fixed place for its text.
 */
#include "dev/levels/make/tutorial_steps.h"

#include <algorithm>
#include <set>

#include "dev/levels/model/fixed_move.h"

namespace orvane {
namespace {

// In board units, from the board's centre.
constexpr float kTextAbove = 160;
constexpr float kTextBelow = 250;  // The hand hangs below its cell.
constexpr float kHighestText = 400;
constexpr float kLowestText = -470;
constexpr Vec2 kButtonText{0, -200};

Vec2 TextPlace(const LevelSurvey& survey, const std::vector<Cell>& lit) {
  const auto y_of = [&](Cell cell) { return (cell.c - (survey.level().height - 1) / 2.f) * kCellSize; };
  // Needs at least one cell, which LitStep has checked by then.
  const auto [lowest, highest] = std::ranges::minmax(lit, {}, &Cell::c);
  const float above = y_of(highest) + kTextAbove;
  // The text goes above the highest lit cell unless that is over the upper bound; then it goes
  // below the lowest one, but no further down than the lower bound.
  return {0, above <= kHighestText ? above : std::max(y_of(lowest) - kTextBelow, kLowestText)};
}

GuideStep LitStep(const LevelSurvey& survey, std::string text, const std::vector<Cell>& lit) {
  if (lit.empty()) Fail("the step \"{}\" lights no cell", text);
  GuideStep step{.guideText = std::move(text), .kuangPos = TextPlace(survey, lit)};
  // The set drops repeats, since the extra cells of a swap step may overlap its match.
  for (const Cell cell : std::set(lit.begin(), lit.end())) step.showPoints.push_back(cell.ToVec());
  return step;
}

HandDirection HandTowards(Cell step) {
  // Sideways wins: c is looked at only when r does not change.
  if (step.r != 0) return step.r < 0 ? HandDirection::Left : HandDirection::Right;
  return step.c < 0 ? HandDirection::Down : HandDirection::Up;
}

}  // namespace

GuideStep SwapStep(const LevelSurvey& survey, std::string text, const std::vector<Cell>& also_lit) {
  std::optional<FixedMove> move = BestFixedMove(survey);
  if (!move) Fail("the step \"{}\" has no move among the placed pieces", text);
  // Joined before LitStep runs, so that the text keeps clear of the extra cells too.
  move->cells.insert(move->cells.end(), also_lit.begin(), also_lit.end());
  GuideStep step = LitStep(survey, std::move(text), move->cells);
  step.swapPoints = {move->from.ToVec(), move->to.ToVec()};
  step.direction = HandTowards(move->to - move->from);
  return step;
}

GuideStep ShowStep(const LevelSurvey& survey, std::string text, const std::vector<Cell>& lit) {
  GuideStep step = LitStep(survey, std::move(text), lit);
  step.isShowTap = true;
  return step;
}

GuideStep ButtonStep(std::string text) { return {.guideText = std::move(text), .kuangPos = kButtonText}; }

GuideStep AimStep(const LevelSurvey& survey, std::string text, Cell cell, const std::vector<Cell>& lit) {
  GuideStep step = LitStep(survey, std::move(text), lit);
  // One point and a click, where a swap step has two points and a direction. The aimed cell is lit
  // only if the caller put it in the list.
  step.swapPoints = {cell.ToVec()};
  step.direction = HandDirection::Click;
  return step;
}

}  // namespace orvane
