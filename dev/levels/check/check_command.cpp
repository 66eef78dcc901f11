/*
 * Runs the level checks over files and folders and writes one line for each broken rule. One
 * FileChecker serves all the paths, so a layout repeated in another folder is noticed too, and a
 * single report makes the final answer false.
 */
#include <map>

#include "dev/levels/check/check.h"
#include "dev/levels/commands.h"
#include "engine/core/fault.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class FileChecker {
 public:
  explicit FileChecker(std::ostream& out) : out_(out) {}

  void CheckFolder(const fs::path& folder) {
    std::vector<CampaignLevel> levels;
    for (int number = 1; number <= GameConfig::MaxLevel; ++number) {
      // Only levels that could be read go on to CheckCampaign.
      if (auto level = CheckFile(folder / fmt::format("map{}.json", number))) levels.push_back(std::move(*level));
    }
    for (const std::string& rule : CheckCampaign(levels)) Report(folder, rule);
  }

  std::optional<CampaignLevel> CheckFile(const fs::path& file) {
    try {
      CampaignLevel level = CampaignFiles::ReadFile(file);
      for (const std::string& rule : CheckLevel(level)) Report(file, rule);
      // emplace keeps the first file of a layout, so a third copy is reported against the first,
      // not the second.
      const auto [first, is_new] = layouts_.emplace(LayoutOf(level.map), file);
      if (!is_new) Report(file, "has the board and objects of " + first->second.string());
      return level;
    } catch (const Fault& fault) {
      // A file that fails with a Fault becomes a line of the report, and the remaining files are
      // still checked.
      Report(file, fault.what());
      return std::nullopt;
    }
  }

  bool all_well() const { return all_well_; }

 private:
  void Report(const fs::path& path, std::string_view rule) {
    out_ << path.string() << ": " << rule << '\n';
    all_well_ = false;
  }

  std::ostream& out_;
  std::map<std::string, fs::path> layouts_;
  bool all_well_ = true;
};

}  // namespace

bool CheckLevelFiles(const std::vector<fs::path>& paths, std::ostream& out) {
  FileChecker checker(out);
  for (const fs::path& path : paths) {
    if (fs::is_directory(path)) {
      checker.CheckFolder(path);
    } else {
      checker.CheckFile(path);
    }
  }
  return checker.all_well();
}

}  // namespace orvane
