/*
 * Judges single levels and the campaign as a whole, and gives a text by which equal layouts are
 * found. CheckLevel tests the frame first, and only when it holds do the other rules look at the
 * level, through one shared LevelSurvey. CheckCampaign gathers into one Usage what the levels have
 * between them, then asks for what is lacking.
 */
#include "dev/levels/check/check.h"

#include <algorithm>
#include <set>

#include "dev/levels/check/rules.h"
#include "dev/levels/model/numbering.h"

namespace orvane {
namespace {

constexpr size_t kFewestOutlines = 60;
constexpr int kFewestCoinLevels = 4;
// Levels 41 to 299 are 259 levels; one in 50 of them is about 5, and 4 to 7 are let through.
constexpr int kMostCoinLevels = 7;

/// Everything that some level uses.
struct Usage {
  void Add(const MapData& level) {
    const LevelSurvey survey(level);
    for (const PlacedObject& object : survey.objects()) objects.insert(object.id);
    for (const Target& target : level.targets) targets.insert(target.type);
    codes.insert(level.boradData.begin(), level.boradData.end());
    // The width belongs to the outline because groundData is a flat list: the same 72 entries are
    // another shape at width 8 than at width 9.
    outlines.emplace(level.width, level.groundData);
    for (const ObjElement& entry : level.objSetup) (entry.kind == 0 ? sequences : spawners) = true;
    exits |= !level.objTp.empty();
    coin_levels += survey.Wanted(TargetType::kCoin).has_value();
  }

  std::set<Placeable> objects;
  std::set<TargetType> targets;
  std::set<CellCode> codes;
  std::set<std::pair<int, std::vector<int>>> outlines;
  bool sequences = false;
  bool spawners = false;
  bool exits = false;
  int coin_levels = 0;
};

}  // namespace

std::vector<std::string> CheckLevel(const CampaignLevel& level) {
  Findings findings;
  if (!CheckFrame(level.map, findings)) return findings.broken();
  const LevelSurvey survey(level.map);
  CheckShape(survey, findings);
  CheckObjects(survey, findings);
  CheckTargets(survey, findings);
  if (level.number > 0) CheckPlaceInCampaign(level, survey, findings);
  return findings.broken();
}

std::vector<std::string> CheckCampaign(const std::vector<CampaignLevel>& levels) {
  Usage usage;
  bool offer_has_a_level = false;
  for (const CampaignLevel& level : levels) {
    // A level with a broken frame is not surveyed and adds nothing to the usage. Its findings are
    // dropped here because CheckLevel gives the same ones.
    if (Findings of_its_own; CheckFrame(level.map, of_its_own)) usage.Add(level.map);
    offer_has_a_level |= level.number >= kHardLevelOfferLevel && level.number <= kLastFreelyRatedLevel &&
                         level.map.difficulty == kSuperHardDifficulty;
  }

  Findings findings;
  for (const PlaceableInfo& info : AllPlaceables()) {
    findings.Require(!info.is_mechanic() || usage.objects.contains(info.id),
                     fmt::format("no level has a {}", info.name));
  }
  // kBedCurtain has to stay the highest code, or targets after it go unchecked. Codes that are not
  // known targets are passed over.
  for (int code = 1; code <= static_cast<int>(TargetType::kBedCurtain); ++code) {
    const auto type = static_cast<TargetType>(code);
    findings.Require(!IsKnownTarget(type) || usage.targets.contains(type), fmt::format("no level has target {}", code));
  }
  for (const CellCode code : {CellCode::kGap, CellCode::kMaskedHole, CellCode::kBlocker}) {
    findings.Require(usage.codes.contains(code), fmt::format("no level has a cell of code {}", static_cast<int>(code)));
  }
  findings.Require(usage.spawners && usage.sequences && usage.exits, "spawners, sequences and exits are not all used");
  findings.Require(usage.outlines.size() >= kFewestOutlines, "there are fewer than 60 outlines");
  findings.Require(usage.coin_levels >= kFewestCoinLevels && usage.coin_levels <= kMostCoinLevels,
                   "about one in 50 levels from 41 to 299 must be a coin level");
  findings.Require(offer_has_a_level, "none of levels 86 to 100 is super hard");
  return findings.broken();
}

std::string LayoutOf(MapData level) {
  std::string layout = fmt::format("{}{}", level.width, ToJsonText(level.boradData));
  // Sorting by cell takes out differences in the order in which a file lists its cells. Targets
  // and difficulty are left out, so levels that differ only in these give the same text.
  for (const EntryList list : kObjectLists) {
    std::ranges::sort(level.*list, {}, &ObjElement::cell);
    layout += '/';
    for (const ObjElement& entry : level.*list) {
      layout +=
          fmt::format("{} {} {} {} {} {};", entry.kind, entry.type, entry.level, entry.specified, entry.x, entry.y);
    }
  }
  return layout;
}

}  // namespace orvane
