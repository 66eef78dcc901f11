#include <algorithm>
#include <compare>

#include <fmt/format.h>

#include "dev/drive/commands.h"
#include "dev/drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/storage/live_state.h"
#include "engine/storage/storage.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

constexpr std::string_view kExpectUsage = "expect TARGET | no TARGET | sound NAME | no sound NAME | KEY OP VALUE";

JsonValue Read(std::string_view key) {
  if (auto value = LiveState::Get(key)) return *std::move(value);
  FailDrive("there is no key {}; keys begin with {}", key, fmt::join(LiveState::RootNames(), ", "));
}

JsonValue ParseValue(std::string_view text) {
  if (auto value = JsonValue::Parse(text)) return *std::move(value);
  FailDrive("{} is not JSON; a text needs quotes", text);
}

void Set(const ScriptLine& line) {
  const std::string& key = line.Word(1);
  if (!LiveState::Set(key, ParseValue(line.Rest(2)))) {
    FailDrive("{} does not fit {}, which is {}", line.Rest(2), key, Read(key).ToText());
  }
  // No step follows that would write it.
  Storage::Instance().EndStep();
}

std::partial_ordering Order(const JsonValue& left, const JsonValue& right) {
  // Times in ticks are too large for a double to tell apart.
  if (left.IsInteger() && right.IsInteger()) return left.AsInt64() <=> right.AsInt64();
  if (left.IsNumber() && right.IsNumber()) return left.AsDouble() <=> right.AsDouble();
  if (left.IsString() && right.IsString()) return left.AsString() <=> right.AsString();
  FailDrive("{} and {} have no order", left.ToText(), right.ToText());
}

bool Holds(const JsonValue& left, std::string_view op, const JsonValue& right) {
  if (op == "==") return left == right;
  if (op == "!=") return left != right;
  if (op == "<") return Order(left, right) < 0;
  if (op == "<=") return Order(left, right) <= 0;
  if (op == ">") return Order(left, right) > 0;
  if (op == ">=") return Order(left, right) >= 0;
  FailDrive("\"{}\" is not one of ==, !=, <, <=, > and >=", op);
}

void ExpectValue(const ScriptLine& line) {
  const JsonValue value = Read(line.Word(1));
  if (!Holds(value, line.Word(2), ParseValue(line.Rest(3)))) FailDrive("{} is {}", line.Word(1), value.ToText());
}

bool AmongLatestSounds(const std::string& name) {
  return std::ranges::any_of(AudioOutput::Instance().history(),
                             [&](const std::string& path) { return ("/" + path).ends_with("/" + name); });
}

void ExpectSound(const std::string& name) {
  if (AmongLatestSounds(name)) return;
  FailDrive("{} is not among the latest sounds: {}", name, fmt::join(AudioOutput::Instance().history(), ", "));
}

/// `set Sounds.latest []` forgets the sounds before, so that this tells whether one started since.
void ExpectNoSound(const std::string& name) {
  if (AmongLatestSounds(name))
    FailDrive("{} was started: {}", name, fmt::join(AudioOutput::Instance().history(), ", "));
}

void ExpectVisible(Driver& driver, const std::string& target) {
  if (!driver.targets().Find(target).point) FailDrive("{}", Targets::ExplainAbsence(target));
}

void ExpectAbsent(Driver& driver, const std::string& target) {
  const TargetPlace place = driver.targets().Find(target);
  if (place.point) FailDrive("{} is visible", place.node ? place.node->path() : target);
}

void Expect(Driver& driver, const ScriptLine& line) {
  if (line.size() == 2) return ExpectVisible(driver, line.Word(1));
  if (line.size() == 4 && line.Word(1) == "no" && line.Word(2) == "sound") return ExpectNoSound(line.Word(3));
  if (line.size() > 3) return ExpectValue(line);
  if (line.Word(1) == "no") return ExpectAbsent(driver, line.Word(2));
  if (line.Word(1) == "sound") return ExpectSound(line.Word(2));
  FailDrive("usage: {}", kExpectUsage);
}

/// Takes a language's number or its tag.
void SetLanguage(const ScriptLine& line) {
  for (int id = 0; id < std::ssize(kGameLanguages); ++id) {
    if (line.Word(1) != kGameLanguages[id].tag && line.Word(1) != std::to_string(id)) continue;
    // Settles the first run's choice, which would otherwise replace this one.
    LanguageManager::Instance().LoadLanguage();
    Single().languageId = id;
    SaveManager::Instance().SaveGameData();
    return LanguageManager::Instance().LoadLanguage2();
  }
  FailDrive("there is no language {}", line.Word(1));
}

}  // namespace

void AddStateCommands(Driver& driver) {
  driver.AddCommand({"get KEY", 1, 1, [&](const ScriptLine& line) { driver.Print(Read(line.Word(1)).ToText()); }});
  driver.AddCommand({"set KEY VALUE", 2, DriveCommand::kAnyNumber, Set});
  driver.AddCommand({"language NUMBER | TAG", 1, 1, SetLanguage});
  driver.AddCommand(
      {std::string(kExpectUsage), 1, DriveCommand::kAnyNumber, [&](const ScriptLine& line) { Expect(driver, line); }});
}

}  // namespace orvane
