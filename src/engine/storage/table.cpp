/*
 * Parses a table's JSON into a record on the first request and hands out that same object
 * afterwards, from one map shared by all callers.
 */
#include "engine/storage/table.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <typeindex>

#include "engine/catalog/catalog.h"

namespace orvane::table_detail {
namespace {

struct LoadedTables : Singleton<LoadedTables> {
  // The type is part of the key, so one path read as two record types gives two separate objects.
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> tables;
};

}  // namespace

void* Find(std::string_view path, const std::type_info& type, Parser parse) {
  std::string key(path);  // In lower case, since the catalog ignores case.
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

  // The slot exists before parsing and stays null until a record fits, so null means not loaded.
  std::shared_ptr<void>& table = LoadedTables::Instance().tables[{std::move(key), type}];
  if (table) return table.get();

  const auto fits = [parse](std::string_view text) {
    const auto json = JsonValue::Parse(text);
    return json && parse(*json) != nullptr;
  };
  const auto json = JsonValue::Parse(Catalog::Instance().Text(path, fits));
  if (!json) Fail("the table '{}' is not valid JSON", path);
  table = parse(*json);
  if (!table) Fail("the table '{}' does not fit its record", path);
  return table.get();
}

}  // namespace orvane::table_detail
