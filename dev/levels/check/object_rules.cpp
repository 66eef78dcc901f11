// What each sort of object needs in order to work.

#include <algorithm>
#include <map>
#include <set>

#include "board/layers/curtain_window.h"
#include "board/layers/weizhang_obs.h"
#include "board/model/entry_fields.h"
#include "board/model/level_text.h"
#include "dev/levels/check/rules.h"
#include "dev/levels/model/tracks.h"

namespace orvane {
namespace {

using enum Placeable;

// Checks the placed objects against the needs of their own sort and adds findings for what breaks
// them. CheckObjects first takes them one by one: BadField judges the entry's fields,
// ColorsAskedBy names the colours that must be able to come. Then curtains, energy, guns and
// macaroon tracks are judged as wholes, since their rules span several cells. A finding does not
// stop the later checks, so these must cope with entries that BadField has already refused.
constexpr int kLastCurtainNumber = 9;
constexpr int kDirections = 4;

constexpr int kLastColor = static_cast<int>(PieceColor::kPink);
constexpr int kTrackPictures = 4;

bool IsBetween(int value, int first, int last) { return value >= first && value <= last; }
// Text that ParseEntryNumber cannot read counts as 0, so rules that ask for at least 1 or 2 refuse
// it too.
int NumberOf(const PlacedObject& object) { return ParseEntryNumber(object.entry.specified).value_or(0); }
bool IsColorDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("12345") == text.npos; }

/// Whether the entry's `specified` means something for the object; for the others it must stay empty.
bool TakesText(Placeable id) {
  switch (id) {
    case kPropsBag:
    case kRuler:
    case kSteelRuler:
    case kMissile:
    case kRefrigerator:
    case kLamp:
    case kEnergyBuilding:
    case kTrackArrow:
    case kCurtain:
      return true;
    default:
      return false;
  }
}

/// "" or the "r:c" of a cell of the board.
bool IsEndPoint(const LevelSurvey& survey, std::string_view text) {
  // Without a text the arrow leads one step in its direction; NextTile works that out.
  if (text.empty()) return true;
  const std::vector<int> end = ParseColonNumbers(text);
  return end.size() == 2 && survey.IsPlayable({end[0], end[1]});
}

/// The colours that the object waits for, as digits.
std::string ColorsAskedBy(const PlacedObject& object) {
  constexpr std::string_view kFirstFour = "1234";
  const ObjElement& entry = object.entry;
  switch (object.id) {
    case kColorBox:
    case kTeaCup:
      // The type is one above the colour's digit: type 3 asks for "2".
      return std::to_string(entry.type - 1);
    case kMissile:
      return std::to_string(entry.type);
    case kRefrigerator:
      // A text of any other length falls back to all four, and BadField reports it unless it is
      // empty.
      return std::string(entry.specified.size() == kFirstFour.size() ? entry.specified : kFirstFour);
    case kLamp:
      // The first colour comes before the rest: type 2 without a text gives "21234", with "35" it
      // gives "235".
      return fmt::format("{}{}", entry.type, entry.specified.empty() ? kFirstFour : entry.specified);
    case kFirework:
      return std::string(kFirstFour);
    default:
      return {};
  }
}

/// The rule that the entry's own fields break, if any.
std::string_view BadField(const LevelSurvey& survey, const PlacedObject& object) {
  const ObjElement& entry = object.entry;
  const auto unless = [](bool holds, std::string_view rule) { return holds ? std::string_view() : rule; };
  if (!TakesText(object.id) && !entry.specified.empty()) return "takes no text";
  // Past the text rule, a layered object is judged by its level alone and never gets to the
  // switch. With three layers, levels 1 to 3 pass, and 0 and 4 are refused.
  if (object.info().layers > 0) return unless(IsBetween(entry.level, 1, object.info().layers), "has no such layer");
  switch (object.id) {
    case kSpecial:
      // The level is one below the code that SpecialFromCode takes.
      return unless(SpecialFromCode(entry.level + 1) != SpecialType::No_Clear, "names no special");
    case kCups:
    case kIce:
      return unless(entry.type >= 1, "groups are numbered from 1");
    case kRuler:
    case kSteelRuler:
      return unless(entry.level == 1 && NumberOf(object) >= 2 && IsBetween(entry.type, 1, kDirections),
                    "needs level 1, a direction and a length of at least 2");
    case kMissile:
      return unless(
          NumberOf(object) >= 1 && IsBetween(entry.level, 1, kDirections) && IsBetween(entry.type, 1, kLastColor),
          "needs a colour, a direction and a count");
    case kBubbleGun:
      return unless(IsBetween(entry.level, 1, kDirections), "needs a way 1 to 4");
    case kMacaroon:
      return unless(IsBetween(entry.level, 1, kTrackPictures), "has no such picture");
    case kRefrigerator:
      return unless(entry.specified.empty() || (entry.specified.size() == 4 && IsColorDigits(entry.specified)),
                    "needs four colour digits or none");
    case kLamp:
      return unless(IsBetween(entry.type, 1, kLastColor) && (entry.specified.empty() || IsColorDigits(entry.specified)),
                    "needs a first colour and colour digits");
    case kTrackArrow:
      return unless(entry.type >= 1 && IsBetween(entry.level, 1, kDirections) && IsEndPoint(survey, entry.specified),
                    "needs a group from 1, a direction and an end point on the board or none");
    case kEnergyBuilding:
      return unless(NumberOf(object) >= 1, "needs a number of at least 1");
    case kJamBox:
      return unless(IsBetween(entry.level, 1, 2), "neither lies nor stands");
    case kBedCurtain:
      return unless(WeizhangObs::BlockOfType(entry.level).has_value(), "has no such shape");
    default:
      // No case above reads the text of a bag or a curtain: CheckSpawners judges the bag's,
      // CheckCurtain the curtain's.
      return {};
  }
}

int ShellsOutsideCurtains(const LevelSurvey& survey) {
  return std::ranges::count_if(survey.All(kShell),
                               [&](const PlacedObject* shell) { return !survey.Holds(kCurtain, shell->entry.cell()); });
}

void CheckCurtain(const LevelSurvey& survey, const std::vector<const PlacedObject*>& cells, Findings& findings) {
  // The largest y is the top row, and the smallest x breaks ties. For the x,y cells 2,5 and 3,5
  // and 2,4 the keys are (-5,2), (-5,3) and (-4,2), so 2,5 is the corner.
  const PlacedObject& corner = **std::ranges::min_element(
      cells, {}, [](const PlacedObject* cell) { return std::pair(-cell->entry.y, cell->entry.x); });
  findings.Require(IsBetween(corner.entry.level, 1, kLastCurtainNumber), corner, "its number must be 1 to 9");
  findings.Require(
      std::ranges::all_of(cells,
                          [&](const PlacedObject* cell) { return cell == &corner || cell->entry.specified.empty(); }),
      corner, "only its top left cell has a text");
  const std::optional<CurtainPlan> plan = ParseCurtainText(corner.entry.specified);
  // Everything below reads the plan, so the check ends here without one.
  if (!findings.Require(plan && plan->count >= 1, corner, "its top left cell needs a text with a count")) return;

  const auto is_its_cell = [&](Cell cell) {
    return survey.Holds(kCurtain, cell) && survey.At(Storey::kCover, cell)->entry.level == corner.entry.level;
  };
  // The right number of cells and a fully held rectangle together leave no room for a stray cell:
  // a 3 by 2 plan needs exactly 6. The product is taken in 64 bits so that large numbers in the
  // text cannot overflow it, and the rectangle is walked only once its size fits.
  findings.Require(
      std::ssize(cells) == int64_t{plan->columns} * plan->rows &&
          std::ranges::all_of(CellRange::Footprint(corner.entry.cell(), plan->columns, plan->rows), is_its_cell),
      corner, "does not cover the rectangle that its text names");

  // The refill brings shells only while the board holds fewer than the curtains want, hidden ones included.
  const int shells = ShellsOutsideCurtains(survey);
  // If 5 shells are wanted and 3 lie outside, the refill makes up the rest; with one more under a
  // curtain, 3 is not 4 and the rule fails. Any other target is taken as a colour that must be
  // able to come.
  const bool can_be_met =
      plan->wants == TargetType::kShell
          ? shells >= survey.CurtainsWant(plan->wants) || (survey.Refills(kShell) && shells == survey.Count(kShell))
          : survey.HasColor(ColorOf(plan->wants));
  findings.Require(can_be_met, corner, "its count cannot be met outside it");
}

void CheckCurtains(const LevelSurvey& survey, Findings& findings) {
  // Cells are grouped by the curtain's number. Two curtains of 2 by 2 with the same number make
  // one group of 8 cells against a plan of 4, which CheckCurtain refuses.
  std::map<int, std::vector<const PlacedObject*>> curtains;
  for (const PlacedObject* cell : survey.All(kCurtain)) curtains[cell->entry.level].push_back(cell);
  for (const auto& [number, cells] : curtains) CheckCurtain(survey, cells, findings);
}

void CheckEnergy(const LevelSurvey& survey, Findings& findings) {
  int64_t needed = 0;
  for (const PlacedObject* building : survey.All(kEnergyBuilding)) needed += NumberOf(*building);
  findings.Require(survey.Count(kEnergyBall) >= needed, "there are fewer energy balls than the buildings need");
}

// Gives the steps from a part to the cells it joins, and none where no gun stands, which makes
// FollowGun break off.
std::vector<Cell> GunJoinsAt(const LevelSurvey& survey, Cell cell) {
  if (!survey.Holds(kBubbleGun, cell)) return {};
  const ObjElement& entry = survey.At(Storey::kObstacle, cell)->entry;
  return JoinsOf({static_cast<TrackPart>(entry.type), entry.level});
}

/// The cells from a head to the one at the track's other end; none when the track breaks off.
std::vector<Cell> FollowGun(const LevelSurvey& survey, Cell head) {
  std::vector<Cell> track = {head};
  for (std::vector<Cell> ways = GunJoinsAt(survey, head); !ways.empty();) {
    // After the first step the way back has been erased, so the first way left leads on. The walk
    // ends at a part with none left.
    const Cell step = ways[0];
    track.push_back(track.back() + step);
    ways = GunJoinsAt(survey, track.back());
    // Two parts are joined only if each points to the other. After a step to the right, the next
    // part must join to the left, or the track breaks off here.
    if (std::erase(ways, step * -1) == 0) return {};
  }
  return track;
}

void CheckGuns(const LevelSurvey& survey, Findings& findings) {
  constexpr size_t kShortestGun = 3;
  std::set<Cell> in_a_gun;
  for (const PlacedObject* part : survey.All(kBubbleGun)) {
    if (part->entry.type != static_cast<int>(TrackPart::kHead)) continue;
    const std::vector<Cell> track = FollowGun(survey, part->entry.cell());
    if (track.size() >= kShortestGun) in_a_gun.insert(track.begin(), track.end());
  }
  for (const PlacedObject* part : survey.All(kBubbleGun)) {
    // Stops at the first stray part, so one broken gun does not fill the list with findings.
    if (!findings.Require(in_a_gun.contains(part->entry.cell()), *part, "is on no track between two heads")) return;
  }
}

std::optional<Cell> NextTile(const ObjElement& arrow) {
  // Tested again because a finding from BadField does not stop this check, and the level becomes
  // an index below.
  if (!IsBetween(arrow.level, 1, kDirections)) return std::nullopt;
  if (arrow.specified.empty()) return arrow.cell() + kTrackArrowSteps[arrow.level - 1];
  const std::vector<int> end = ParseColonNumbers(arrow.specified);
  return end.size() == 2 ? std::optional(Cell{end[0], end[1]}) : std::nullopt;
}

void CheckMacaroons(const LevelSurvey& survey, Findings& findings) {
  const auto arrow_at = [&](Cell cell) {
    return survey.Holds(kMacaroon, cell) && survey.Holds(kTrackArrow, cell) ? survey.At(Storey::kCage, cell) : nullptr;
  };
  std::set<Cell> reached;
  for (const PlacedObject* arrow : survey.All(kTrackArrow)) {
    findings.Require(survey.Holds(kMacaroon, arrow->entry.cell()), *arrow, "stands on no track tile");
  }
  for (const PlacedObject* tile : survey.All(kMacaroon)) {
    const PlacedObject* arrow = arrow_at(tile->entry.cell());
    if (!findings.Require(arrow != nullptr, *tile, "has no arrow")) continue;
    const std::optional<Cell> next = NextTile(arrow->entry);
    const bool stays = next && arrow_at(*next) && arrow_at(*next)->entry.type == arrow->entry.type;
    // insert reports false for the second tile that leads to the same cell. If every tile passes,
    // each has one tile after it and one before it, so the tracks are closed rings. stays is
    // tested first because next may be empty.
    findings.Require(stays && reached.insert(*next).second, *tile,
                     "must lead to a tile of its track that no other leads to");
  }
}

}  // namespace

void CheckObjects(const LevelSurvey& survey, Findings& findings) {
  for (const PlacedObject& object : survey.objects()) {
    const std::string_view bad_field = BadField(survey, object);
    findings.Require(bad_field.empty(), object, bad_field);
    const auto comes = [&](char digit) { return survey.HasColor(ColorFromCode(digit - '0')); };
    findings.Require(std::ranges::all_of(ColorsAskedBy(object), comes), object, "asks for a colour that never comes");
  }
  CheckCurtains(survey, findings);
  CheckEnergy(survey, findings);
  CheckGuns(survey, findings);
  CheckMacaroons(survey, findings);
}

}  // namespace orvane
