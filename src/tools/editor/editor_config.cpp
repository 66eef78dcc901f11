/*
 * Reads the lists of placeable things and target names, and turns an object's codes into names,
 * pictures and counts. Load builds nested lists by layer, kind and type, and the lookups index
 * them with the codes that the document records. Since a code is a position, reordering a
 * configuration file changes what saved levels mean. Lookups go through a bounds check, because a
 * level may hold codes that the configuration lacks.
 */
#include "tools/editor/editor_config.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/storage/json_value.h"

namespace orvane {
namespace {

std::optional<JsonValue> ReadJson(std::string_view path) {
  std::optional<JsonValue> json = JsonValue::Parse(Catalog::Instance().FindText(path).value_or(""));
  if (!json) LogError("The editor's configuration {} is missing or is no JSON.", path);
  return json;
}

std::vector<std::string> Strings(const JsonValue& list) {
  std::vector<std::string> strings;
  for (const JsonValue& item : list.items()) strings.push_back(item.AsString());
  return strings;
}

// A type is an object whose first member gives its name and levels, and whose second gives its
// pictures. One with fewer than two members is skipped, so the types after it move up by one code.
std::vector<EditorConfig::Kind> ReadKinds(const JsonValue& entry) {
  std::vector<EditorConfig::Kind> kinds;
  for (const std::string& name : entry.keys()) {
    EditorConfig::Kind& kind = kinds.emplace_back(EditorConfig::Kind{name});
    for (const JsonValue& type : entry[name].items()) {
      if (type.keys().size() >= 2)
        kind.types.push_back({type.keys()[0], Strings(type.items()[0]), Strings(type.items()[1])});
    }
  }
  return kinds;
}

template <class T>
const T* ItemOrNull(const std::vector<T>& items, long index) {
  return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace

// Without the object file the target file is not read either, and both lists stay empty.
EditorConfig EditorConfig::Load() {
  EditorConfig config;
  const auto objects = ReadJson("/M3Editer/obj_cofig.json");
  if (!objects) return config;
  for (const JsonValue& entry : objects->items()) config.m_objectList.push_back(ReadKinds(entry));
  const auto targets = ReadJson("/M3Editer/target_cofig.json");
  if (targets && targets->size() > 0) config.m_targetTypes2 = Strings(targets->items()[0]);
  return config;
}

// Layers count from 1, so layer 3 reads entry 2. The reference points into this configuration and
// must not outlive it.
const std::vector<EditorConfig::Kind>& EditorConfig::kinds(ObjectType layer) const {
  const auto* entry = ItemOrNull(m_objectList, static_cast<int>(layer) - 1);
  return entry ? *entry : none_;
}

std::string EditorConfig::GetKKK(ObjectType layer, int n) const {
  const Kind* kind = ItemOrNull(kinds(layer), n - 1L);
  return kind ? kind->name : "";
}

// An obstacle of type 2 and level 3 shows types[1].pictures[2]. Grass is recorded with type and
// level 0, which would give -1, so both indexes are held at 0 or above.
std::string EditorConfig::PictureOf(ObjectType layer, const ObjElement& object) const {
  const Kind* kind = ItemOrNull(kinds(layer), object.kind);
  if (!kind || kind->types.empty() || kind->types[0].pictures.empty()) return "";
  const Type* type = ItemOrNull(kind->types, std::max(object.type - 1L, 0L));
  const long level = std::max(static_cast<long>(object.level) - FirstLevelOf(layer, object), 0L);
  const std::string* picture = type ? ItemOrNull(type->pictures, level) : nullptr;
  return "element/" + (picture ? *picture : kind->types[0].pictures[0]);
}

// Brush adds this number and PictureOf subtracts it, so both must use the same rule.
int FirstLevelOf(ObjectType layer, const ObjElement& object) {
  return layer == ObjectType::BOX && object.kind == 0 && object.type <= static_cast<int>(PlainEntry::kSpecial) ? 0 : 1;
}

std::string ElementSummary(const LevelDocument& document, const EditorConfig& config) {
  using enum ObjectType;
  int playable = 0;
  for (const Cell cell : document.cells()) playable += document.code(cell) >= CellCode::kPlayable;
  std::string summary;
  const auto add_line = [&](const std::string& line) {
    LogInfo("{}", line);
    summary += line + "\n";
  };
  add_line(fmt::format("[格子数量]{}", playable));
  for (const ObjectType layer : {BOX, OBSTACLE, BIGOBSTACLE, FLOOR, RUBBER}) {
    const std::vector<ObjElement> objects = document.objects(layer);
    for (auto object = objects.begin(); object != objects.end(); ++object) {
      // Only the first object of a kind writes a line, with the count for the whole list: kinds 2,
      // 5, 2 give a line for 2 with count 2 and one for 5 with count 1.
      if (std::ranges::find(objects, object->kind, &ObjElement::kind) != object) continue;
      const auto* kind = ItemOrNull(config.kinds(layer), object->kind);
      add_line(fmt::format("[{}] {}", kind ? config.GetKKK(layer, object->kind + 1) : "",
                           std::ranges::count(objects, object->kind, &ObjElement::kind)));
    }
  }
  return summary;
}

}  // namespace orvane
