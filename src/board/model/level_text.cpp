/*
 * Decodes a level file's text into a record and reads the numbers written inside its entries.
 * ParseLevel works in two stages: the checks of size, JSON and board refuse the whole level, and
 * then the Drop and Mend helpers change single entries of a level that passed. Each refusal or
 * repair is logged with the file's name.
 */
#include "board/model/level_text.h"

#include <charconv>
#include <cstdint>

#include "engine/core/log.h"

namespace orvane {
namespace {

/// Why the level cannot be played; empty when it can.
std::string BrokenMember(const MapData& level) {
  const int64_t width = level.width;
  const int64_t height = level.height;
  if (width < 1 || width > kWidestBoard) return fmt::format("width {} is not 1 to {}", width, kWidestBoard);
  if (height < 1 || height > kHighestBoard) return fmt::format("height {} is not 1 to {}", height, kHighestBoard);
  if (level.move < 1) return fmt::format("move {} is not at least 1", level.move);
  const auto does_not_fit = [&](std::string_view member) {
    return fmt::format("{} does not fit a board of {} x {}", member, width, height);
  };
  if (std::ssize(level.boradData) < width * height) return does_not_fit("boradData");
  // Corners outnumber cells by one each way: a 9 x 9 board needs 81 cell codes but 100 corner
  // codes.
  if (std::ssize(level.groundData) < (width + 1) * (height + 1)) return does_not_fit("groundData");
  return {};
}

void DropBadTargets(std::vector<Target>& targets, std::string_view file) {
  std::vector<Target> kept;
  for (const Target& target : targets) {
    // Counts only the targets kept so far, so a bad one uses up no slot, while a fifth good one is
    // skipped and logged.
    if (IsKnownTarget(target.type) && target.num >= 0 && std::ssize(kept) < kMaxTargets) {
      kept.push_back(target);
    } else {
      LogError("{}: targets: skipped {}", file, ToJsonText(target));
    }
  }
  targets = std::move(kept);
}

void DropBadCreators(std::vector<Creator>& creators, std::string_view file) {
  std::erase_if(creators, [&](const Creator& creator) {
    // Weights have only an upper limit here, so a creator with 0 or less stays in the list.
    const bool bad =
        creator.k < CreatorCode::kRed || creator.k > CreatorCode::kHoneyBottle || creator.v > kTopCreatorWeight;
    if (bad) LogError("{}: creators: skipped {}", file, ToJsonText(creator));
    return bad;
  });
}

void MendCellCodes(std::vector<CellCode>& codes, std::string_view file) {
  for (CellCode& code : codes) {
    if (code >= CellCode::kBlocker && code <= CellCode::kStartsEmpty) continue;
    LogError("{}: boradData: the unknown code {} is taken for a blocker", file, static_cast<int>(code));
    // Replaced and not erased, because a code's position in the list decides which cell it belongs
    // to.
    code = CellCode::kBlocker;
  }
}

}  // namespace

std::optional<MapData> ParseLevel(std::string_view text, std::string_view file) {
  if (text.size() > kMaxLevelBytes) {
    LogError("{} is larger than {} bytes, which no level is; it is not read", file, kMaxLevelBytes);
    return std::nullopt;
  }
  MapData level;
  if (!FromJsonText(text, level)) {
    LogError("{} is not a level file", file);
    return std::nullopt;
  }
  if (const std::string broken = BrokenMember(level); !broken.empty()) {
    LogError("{} is no playable level: {}", file, broken);
    return std::nullopt;
  }
  DropBadTargets(level.targets, file);
  DropBadCreators(level.creators, file);
  MendCellCodes(level.boradData, file);
  return level;
}

std::string LevelToText(const MapData& level) { return ToJsonText(level); }

std::optional<int> ParseEntryNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so "12a" is caught by the end
  // pointer and an overflow by the error code.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

std::vector<int> ChoiceDigits(int number) {
  std::vector<int> digits;
  for (const int place : {1000, 100, 10, 1}) {
    // 1203 gives 1, 2, 3, and 51234 gives 1, 2, 3, 4. A negative number has no digit above 0 and
    // gives an empty list.
    if (const int digit = number / place % 10; digit > 0) digits.push_back(digit);
  }
  return digits;
}

}  // namespace orvane
