#include "engine/storage/live_state.h"

#include <map>

#include "engine/core/singleton.h"
#include "engine/storage/save_file.h"

namespace orvane {
namespace {

struct Roots : Singleton<Roots> {
  std::map<std::string, LiveState::Root, std::less<>> by_name;
};

struct Location {
  const LiveState::Root* root;  // Null when there is none of that name.
  std::string_view path;
};

Location Locate(std::string_view key) {
  const std::size_t dot = key.find('.');
  const auto& roots = Roots::Instance().by_name;
  const auto found = roots.find(key.substr(0, dot));
  return {.root = found == roots.end() ? nullptr : &found->second,
          .path = dot == std::string_view::npos ? "" : key.substr(dot + 1)};
}

// The value at the path, added to its object if need be: a map or the preferences take new keys.
JsonValue* FindOrAdd(JsonValue& whole, std::string_view path) {
  if (JsonValue* found = whole.FindPath(path)) return found;
  const std::size_t dot = path.rfind('.');
  const bool nested = dot != std::string_view::npos;
  JsonValue* parent = nested ? whole.FindPath(path.substr(0, dot)) : &whole;
  return parent && parent->IsObject() ? &parent->Set(nested ? path.substr(dot + 1) : path, {}) : nullptr;
}

}  // namespace

void LiveState::Expose(std::string name, Root root) { Roots::Instance().by_name[std::move(name)] = std::move(root); }

void LiveState::ExposeSave(std::string name, std::function<SaveFileBase*()> file) {
  const auto assign_and_save = [file](const JsonValue& json) {
    if (!file()->Assign(json)) return false;
    file()->Save();
    return true;
  };
  Expose(std::move(name), {.read = [file] { return file()->Snapshot(); }, .write = assign_and_save});
}

std::optional<JsonValue> LiveState::Get(std::string_view key) {
  const auto [root, path] = Locate(key);
  if (!root) return std::nullopt;
  JsonValue whole = root->read();
  const JsonValue* value = whole.FindPath(path);
  return value ? std::optional(*value) : std::nullopt;
}

bool LiveState::Set(std::string_view key, const JsonValue& value) {
  const auto [root, path] = Locate(key);
  if (!root) return false;
  JsonValue whole = root->read();
  JsonValue* slot = FindOrAdd(whole, path);
  if (!slot) return false;
  *slot = value;
  // A record ignores a field that it does not know, which shows when the key is read back.
  return root->write(whole) && Get(key).has_value();
}

std::vector<std::string> LiveState::RootNames() {
  std::vector<std::string> names;
  for (const auto& [name, root] : Roots::Instance().by_name) names.push_back(name);
  return names;
}

}  // namespace orvane
