/*
 * Reads and writes levels as JSON below a content folder, each paired with an optional tutorial
 * record of the same number. Reads go through one size-limited reader, and a read or parse that
 * goes wrong ends in Fail. ReadFile works out the number and the content folder from the path
 * alone, so it needs no CampaignFiles object.
 */
#include "dev/levels/model/campaign_files.h"

#include <fstream>

#include "board/model/level_text.h"
#include "engine/core/fault.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The campaign's files are levels and what goes with them, none larger than a level may be. One byte more than that is
// read, to tell a file that is too large.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("cannot read {}", path.string());
  std::string text(kMaxLevelBytes + 1, '\0');
  file.read(text.data(), std::ssize(text));
  // A file shorter than the buffer sets the end and fail bits, so only bad() tells of a real read
  // error.
  if (file.bad()) Fail("cannot read {}", path.string());
  if (file.gcount() > std::ssize(text) - 1)
    Fail("{} is larger than {} bytes, which no level is", path.string(), kMaxLevelBytes);
  text.resize(file.gcount());
  return text;
}

template <class Record>
Record ReadRecord(const fs::path& path) {
  Record record;
  if (!FromJsonText(ReadText(path), record)) Fail("{} is not the JSON of its record", path.string());
  return record;
}

void WriteLine(const fs::path& path, const std::string& line) {
  fs::create_directories(path.parent_path());
  // std::endl flushes before the stream is tested, so an error that shows only on flushing is not
  // lost in the destructor.
  if (!(std::ofstream(path) << line << std::endl)) Fail("cannot write {}", path.string());
}

}  // namespace

CampaignLevel CampaignFiles::ReadFile(const fs::path& file) {
  constexpr std::string_view kPrefix = "map";
  CampaignLevel level{.map = ReadRecord<MapData>(file)};
  const std::string name = file.stem();
  if (name.starts_with(kPrefix)) level.number = ParseEntryNumber(name.substr(kPrefix.size())).value_or(0);

  // Two steps up from content/levels/map12.json is content. A bare map12.json has no parent to
  // step to until it is made absolute.
  const fs::path tutorial = CampaignFiles(fs::absolute(file).parent_path().parent_path()).TutorialPath(level.number);
  if (fs::exists(tutorial)) level.tutorial = ReadRecord<GuideConfig>(tutorial);
  return level;
}

void CampaignFiles::Write(const CampaignLevel& level) const {
  WriteLine(LevelPath(level.number), LevelToText(level.map));
  if (level.tutorial) return WriteLine(TutorialPath(level.number), ToJsonText(*level.tutorial));
  // A tutorial left by an earlier write would be read back with this level. Removing one that is
  // not there is no error.
  fs::remove(TutorialPath(level.number));
}

std::string CampaignFiles::Plan(std::string_view name) const { return ReadText(content_ / "campaign" / name); }

fs::path CampaignFiles::LevelPath(int number) const { return content_ / fmt::format("levels/map{}.json", number); }

fs::path CampaignFiles::TutorialPath(int number) const {
  return content_ / fmt::format("tables/guide/level{}.json", number);
}

}  // namespace orvane
