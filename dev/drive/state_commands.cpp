/*
 * Adds the commands that read, change, note and compare live state, and evaluates the conditions
 * that `expect` takes. Observe() picks a check by the number of words and the leading ones. The
 * check returns an Observation that either holds or carries a function that words the reason, so
 * the text is built only when it is asked for. A malformed condition throws a DriveError instead
 * of counting as false. Values stored by `note` reach later comparisons through the static map in
 * Noted().
 */
#include <algorithm>
#include <compare>
#include <map>

#include <fmt/format.h>

#include "dev/drive/commands.h"
#include "dev/drive/conditions.h"
#include "dev/drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/storage/live_state.h"
#include "engine/storage/storage.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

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
  // The value is taken as written, not word by word, because JSON needs its quotes: Rest(2) keeps
  // `"a b"`, where Word(2) would give a bare a b.
  if (!LiveState::Set(key, ParseValue(line.Rest(2)))) {
    // When the key does not exist, Read() throws first, and its message about the missing key is
    // the one the author gets.
    FailDrive("{} does not fit {}, which is {}", line.Rest(2), key, Read(key).ToText());
  }
  // No step follows that would write it.
  Storage::Instance().EndStep();
}

// Two integers compare exactly; an integer and a fraction, such as 1 and 1.5, compare as doubles.
// Texts compare with texts, and other pairs fail the command.
std::partial_ordering Order(const JsonValue& left, const JsonValue& right) {
  // Times in ticks are too large for a double to tell apart.
  if (left.IsInteger() && right.IsInteger()) return left.AsInt64() <=> right.AsInt64();
  if (left.IsNumber() && right.IsNumber()) return left.AsDouble() <=> right.AsDouble();
  if (left.IsString() && right.IsString()) return left.AsString() <=> right.AsString();
  FailDrive("{} and {} have no order", left.ToText(), right.ToText());
}

// Equality takes values of whatever kind, so a number and a text can be compared with `!=`, but
// the four other operators need a pair that Order() accepts. A mistyped operator fails the
// command, so it cannot pass for a condition that is not met.
bool Holds(const JsonValue& left, std::string_view op, const JsonValue& right) {
  if (op == "==") return left == right;
  if (op == "!=") return left != right;
  if (op == "<") return Order(left, right) < 0;
  if (op == "<=") return Order(left, right) <= 0;
  if (op == ">") return Order(left, right) > 0;
  if (op == ">=") return Order(left, right) >= 0;
  FailDrive("\"{}\" is not one of ==, !=, <, <=, > and >=", op);
}

/// What `note KEY` saw, by key, for a later `expect KEY > noted`. It outlives restarts, as the calendar does.
std::map<std::string, JsonValue, std::less<>>& Noted() {
  static std::map<std::string, JsonValue, std::less<>> noted;
  return noted;
}

constexpr std::string_view kNoted = "noted";

JsonValue Compared(std::string_view key, std::string_view text) {
  // The text still has its quotes here, so a bare noted means the stored value and `"noted"` the
  // JSON text of that name.
  if (text != kNoted) return ParseValue(text);
  const auto found = Noted().find(key);
  if (found == Noted().end()) FailDrive("{} was not noted", key);
  return found->second;
}

Observation ObserveValue(const ScriptLine& line, int first) {
  const JsonValue value = Read(line.Word(first));
  if (Holds(value, line.Word(first + 1), Compared(line.Word(first), line.Rest(first + 2)))) return {.holds = true};
  // The value is captured, so the message gives what was compared even if the state changes before
  // it is built.
  return {.otherwise = [key = line.Word(first), value] { return fmt::format("{} is {}", key, value.ToText()); }};
}

bool AmongLatestSounds(const std::string& name) {
  // The leading slashes make the name match whole path parts: `tap` fits `ui/tap` but not
  // `ui/doubletap`.
  return std::ranges::any_of(AudioOutput::Instance().history(),
                             [&](const std::string& path) { return ("/" + path).ends_with("/" + name); });
}

Observation ObserveSound(const std::string& name) {
  if (AmongLatestSounds(name)) return {.holds = true};
  return {.otherwise = [name] {
    return fmt::format("{} is not among the latest sounds: {}", name,
                       fmt::join(AudioOutput::Instance().history(), ", "));
  }};
}

/// `set Sounds.latest []` forgets the sounds before, so that this tells whether one started since.
Observation ObserveNoSound(const std::string& name) {
  if (!AmongLatestSounds(name)) return {.holds = true};
  return {.otherwise = [name] {
    return fmt::format("{} was started: {}", name, fmt::join(AudioOutput::Instance().history(), ", "));
  }};
}

Observation ObserveVisible(Driver& driver, const std::string& target) {
  // A point is enough, so a target that is visible but covered holds here; `free` asks for more.
  if (driver.targets().Find(target).point) return {.holds = true};
  return {.otherwise = [target] { return Targets::ExplainAbsence(target); }};
}

Observation ObserveAbsent(Driver& driver, const std::string& target) {
  const TargetPlace place = driver.targets().Find(target);
  // A target scrolled out of its list has no point unless another match is visible, so it counts
  // as absent.
  if (!place.point) return {.holds = true};
  // A target given as `at:X,Y` has a point but no node, so its own text stands in for the path.
  return {.otherwise = [node = place.node, target] { return (node ? node->path() : target) + " is visible"; }};
}

/// `covered` is the opposite of `free` for a visible target, and false for one that is not.
Observation ObserveReach(Driver& driver, const std::string& target, bool wanted) {
  const TargetPlace place = driver.targets().Find(target);
  // Checked before `wanted` is looked at, so neither `free` nor `covered` holds for a target that
  // is not visible.
  if (!place.point) return {.otherwise = [target] { return Targets::ExplainAbsence(target); }};
  if (place.reachable() == wanted) return {.holds = true};
  return {.otherwise = [node = place.node, target, obstacle = place.obstacle, wanted] {
    const std::string name = node ? node->path() : target;
    // The obstacle is a phrase that starts with its verb, such as "is covered by" and a path, and
    // so completes the sentence after the name.
    return wanted ? fmt::format("{} {}", name, obstacle) : name + " is free";
  }};
}

void Expect(Driver& driver, const ScriptLine& line) {
  // Word 0 is the command itself, so the condition starts at word 1.
  const Observation seen = Observe(driver, line, 1);
  if (!seen.holds) FailDrive("{}", seen.otherwise());
}

/// Takes a language's number or its tag.
void SetLanguage(const ScriptLine& line) {
  for (int id = 0; id < std::ssize(kGameLanguages); ++id) {
    // Both forms must match exactly: "2" picks language 2, but "02" picks none.
    if (line.Word(1) != kGameLanguages[id].tag && line.Word(1) != std::to_string(id)) continue;
    // Settles the first run's choice, which would otherwise replace this one.
    LanguageManager::Instance().LoadLanguage();
    // The id must be set between the two loads: the first could replace it, and the second is to
    // run with the new choice.
    Single().languageId = id;
    SaveManager::Instance().SaveGameData();
    return LanguageManager::Instance().LoadLanguage2();
  }
  FailDrive("there is no language {}", line.Word(1));
}

}  // namespace

Observation Observe(Driver& driver, const ScriptLine& line, int first) {
  const int words = line.size() - first;
  // With `not` alone, words is 1 and it is taken as the name of a target. Only a condition that
  // does not hold is turned round: `not` before a missing key still fails the command, because
  // Read() throws through it.
  if (words > 1 && line.Word(first) == "not") {
    const Observation seen = Observe(driver, line, first + 1);
    if (!seen.holds) return {.holds = true};
    return {.otherwise = [condition = line.Rest(first + 1)] { return condition + " holds"; }};
  }
  if (words == 1) return ObserveVisible(driver, line.Word(first));
  // Must come before the test for more than two words, which would read `no sound NAME` as key
  // `no` with operator `sound`.
  if (words == 3 && line.Word(first) == "no" && line.Word(first + 1) == "sound") {
    return ObserveNoSound(line.Word(first + 2));
  }
  // In `expect A.b > 3`, first is 1 and three words remain: key, operator and value. A value with
  // spaces makes more words, hence no upper limit.
  if (words > 2) return ObserveValue(line, first);
  // With no words left, Word(first) would throw std::out_of_range; the empty kind leads to the
  // usage message instead.
  const std::string& kind = words == 2 ? line.Word(first) : "";
  if (kind == "no") return ObserveAbsent(driver, line.Word(first + 1));
  if (kind == "free") return ObserveReach(driver, line.Word(first + 1), true);
  if (kind == "covered") return ObserveReach(driver, line.Word(first + 1), false);
  if (kind == "sound") return ObserveSound(line.Word(first + 1));
  FailDrive("a condition is one of: {}", kConditionUsage);
}

void AddStateCommands(Driver& driver) {
  // The handler keeps a reference to the driver, which therefore has to outlive its commands.
  driver.AddCommand({"get KEY", 1, 1, [&](const ScriptLine& line) { driver.Print(Read(line.Word(1)).ToText()); }});
  // No upper limit, since a JSON value may contain spaces: `[1, 2]` arrives as two words.
  driver.AddCommand({"set KEY VALUE", 2, DriveCommand::kAnyNumber, Set});
  // The right side of an assignment is evaluated first, so a key that cannot be read leaves no
  // empty entry among the noted ones. Noting a key again replaces its value.
  driver.AddCommand({"note KEY", 1, 1, [](const ScriptLine& line) { Noted()[line.Word(1)] = Read(line.Word(1)); }});
  driver.AddCommand({"language NUMBER | TAG", 1, 1, SetLanguage});
  driver.AddCommand({fmt::format("expect {}", kConditionUsage), 1, DriveCommand::kAnyNumber,
                     [&](const ScriptLine& line) { Expect(driver, line); }});
}

}  // namespace orvane
