/*
 * Registers the script commands that stand in for a player's finger and keyboard, and a monkey
 * that plays at random. A target's name becomes a point either through Driver::Reach, where a
 * touch must land on the target, or through Targets::Find, where being visible is enough, and the
 * Driver then acts at that point. The type and key commands go through Input and then run a frame.
 * The handlers keep a reference to the driver, so it must outlive them.
 */
#include <array>

#include "dev/drive/commands.h"
#include "dev/drive/driver.h"
#include "dev/drive/sighting.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "engine/scene/screen.h"

namespace orvane {
namespace {

constexpr double kDefaultUntilSeconds = 30;

// Names are compared exactly, case included. A key added here must also go into the pattern of the
// key command below, which lists them by hand.
constexpr std::array<std::pair<std::string_view, EditKey>, 8> kKeys = {{
    {"enter", EditKey::kEnter},
    {"escape", EditKey::kEscape},
    {"backspace", EditKey::kBackspace},
    {"delete", EditKey::kDelete},
    {"left", EditKey::kLeft},
    {"right", EditKey::kRight},
    {"home", EditKey::kHome},
    {"end", EditKey::kEnd},
}};

// Being visible is enough: the wait also ends on a target that something covers, since only its
// point is asked for, not reachable().
void Until(Driver& driver, const ScriptLine& line) {
  const std::string& target = line.Word(1);
  const double seconds = line.size() > 2 ? line.Number(2) : kDefaultUntilSeconds;
  if (driver.WaitUntil([&] { return driver.targets().Find(target).point.has_value(); }, seconds)) return;
  FailDrive("after {} s, {}", seconds, Targets::ExplainAbsence(target));
}

/// Unlike `tap`, neither waits nor checks what lies over the target: the touch goes to whatever is on top, as a
/// finger's would. For a script that has just looked, and must not fail when something comes up at that moment.
void Touch(Driver& driver, const std::string& target) {
  const std::optional<Vec2> point = driver.targets().Find(target).point;
  if (!point) FailDrive("{}", Targets::ExplainAbsence(target));
  driver.Tap(*point);
}

// Only the start must be open to a touch; the end may be covered. The end is looked up after
// Reach, because waiting there may let it move.
void Drag(Driver& driver, const ScriptLine& line) {
  const Vec2 from = driver.Reach(line.Word(1));
  const std::optional<Vec2> to = driver.targets().Find(line.Word(2)).point;
  if (!to) FailDrive("{}", Targets::ExplainAbsence(line.Word(2)));
  driver.Drag(from, *to);
}

void Type(Driver& driver, const ScriptLine& line) {
  if (!Input::Instance().keyboard_holder()) FailDrive("no text field has the keyboard; tap one first");
  Input::Instance().TypeText(line.size() > 2 ? line.Rest(1) : line.Word(1));
  driver.Frame();
}

void PressKey(Driver& driver, const ScriptLine& line) {
  for (const auto& [name, key] : kKeys) {
    if (name != line.Word(1)) continue;
    Input::Instance().PressKey(key);
    return driver.Frame();
  }
  FailDrive("there is no key \"{}\"", line.Word(1));
}

/// Plays without a plan, with numbers of its own so that it takes none from the game. A screen that offers nothing to
/// touch for a whole minute is a dead end, and fails the run.
class Monkey {
 public:
  // Adding the step count keeps two monkeys started at different steps of one run from drawing the
  // same numbers, while the same seed and count repeat them.
  explicit Monkey(Driver& driver) : driver_(driver), random_(driver.options().seed + StepCount()) {}

  void Play(double seconds) {
    const DateTime end = Now().AddSeconds(seconds);
    stuck_since_ = Now();
    while (Now() < end) {
      Act();
      // Act has just renewed stuck_since_ if it saw something to touch. If that last happened 10 s
      // into the play, the run fails at the first test past 70 s.
      if (Now().SecondsSince(stuck_since_) > kLongestStandstill) {
        FailDrive("a dead end: nothing could be touched for {} s\n{}", kLongestStandstill, DescribeScreen());
      }
      driver_.Wait(random_.Float(0, kLongestPause));
    }
  }

 private:
  static constexpr float kLongestPause = 0.4f;
  static constexpr double kLongestStandstill = 60;
  static constexpr float kLongestDrag = 500;
  static constexpr float kDragChance = 0.3f;
  static constexpr float kStrayChance = 0.15f;
  static constexpr std::array kWords = {"a", "Otter Club", "42", "Привет", "你好", "<color=#ff0000>", " "};

  void Act() {
    if (Input::Instance().keyboard_holder()) Input::Instance().TypeText(random_.Pick(kWords));
    const Vec2 point = PickPoint();
    if (!random_.Chance(kDragChance)) return driver_.Tap(point);
    // The drag's offset is drawn from a square of side 1000 about zero, so it goes up to 500
    // either way on each axis.
    driver_.Drag(point, point + PointIn(Rect::Around({0, 0}, Vec2(2 * kLongestDrag))));
  }

  Vec2 PickPoint() {
    std::vector<Rect> areas;
    for (const Sighting& seen : SurveyScreen()) {
      if (!seen.visible || !seen.node->hittable()) continue;
      const Rect area = seen.rect.Intersection(seen.clip);
      const Handle<Node> hit = HitTest(area.centre());
      // Only the centre of the visible part is tested, and the node hit there must be the seen
      // node or lie within it. A button covered in its middle is left out even if its edge is
      // free.
      if (hit && hit->IsWithin(*seen.node)) areas.push_back(area);
    }
    if (!areas.empty()) stuck_since_ = Now();
    // With no areas the point is a stray one, so Pick never gets an empty list. Strays do not
    // renew stuck_since_.
    const bool stray = areas.empty() || random_.Chance(kStrayChance);
    return PointIn(stray ? Rect::Around({0, 0}, CanvasSize()) : random_.Pick(areas));
  }

  Vec2 PointIn(const Rect& area) { return area.min + area.size() * Vec2{random_.Float(), random_.Float()}; }

  Driver& driver_;
  Random random_;
  DateTime stuck_since_;
};

}  // namespace

void AddTouchCommands(Driver& driver) {
  driver.AddCommand({"until TARGET [SECONDS]", 1, 2, [&](const ScriptLine& line) { Until(driver, line); }});
  driver.AddCommand({"tap TARGET", 1, 1, [&](const ScriptLine& line) { driver.Tap(driver.Reach(line.Word(1))); }});
  driver.AddCommand({"touch TARGET", 1, 1, [&](const ScriptLine& line) { Touch(driver, line.Word(1)); }});
  driver.AddCommand({"drag TARGET TARGET", 2, 2, [&](const ScriptLine& line) { Drag(driver, line); }});
  driver.AddCommand({"type TEXT", 1, DriveCommand::kAnyNumber, [&](const ScriptLine& line) { Type(driver, line); }});
  driver.AddCommand({"key enter | escape | backspace | delete | left | right | home | end", 1, 1,
                     [&](const ScriptLine& line) { PressKey(driver, line); }});
  driver.AddCommand({"monkey SECONDS", 1, 1, [&](const ScriptLine& line) { Monkey(driver).Play(line.Number(1)); }});
}

}  // namespace orvane
