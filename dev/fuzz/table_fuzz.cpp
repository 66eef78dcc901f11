// Table text: the separated texts of the merge boards, and JSON tables read into their records.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/boosters/booster_config.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/storage/record.h"
#include "foundation/rewards/reward_model.h"
#include "merge/shared/data_table_parser.h"

namespace orvane {
namespace {

// The shapes that the shipped JSON tables use: a list of rows, each a record of scalars, lists and maps.
struct Row {
  int id = 0;
  std::string name;
  float weight = 0;
  std::vector<int> rewards;
  std::map<int, std::string> texts;
  std::optional<DateTime> starts;
  ORVANE_FIELDS(id, name, weight, rewards, texts, starts)
};
struct Sheet {
  std::vector<Row> rows;
  std::map<std::string, Row> byName;
  ORVANE_FIELDS(rows, byName)
};

}  // namespace
}  // namespace orvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  SetLogLevel(LogLevel::kSilent);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char separator : {',', '\t'}) {
    if (const auto grid = DataTableParser::ParseText(text, separator)) {
      for (int y = 0; y < grid->height(); ++y) {
        for (int x = 0; x < grid->width(); ++x) WholeNumberIn(grid->At(x, y));
      }
    }
  }
  // The records of the shipped tables, and one of every shape that a table can take.
  ShopConfigs shop;
  FromJsonText(text, shop);
  BookConfigs books;
  FromJsonText(text, books);
  BoosterConfig boosters;
  FromJsonText(text, boosters);
  Sheet sheet;
  FromJsonText(text, sheet);
  std::vector<Row> rows;
  FromJsonText(text, rows);
  return 0;
}
