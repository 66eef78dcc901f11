/*
 * Owns one game and moves it on frame by frame: waits, taps, drags and Reach all come down to
 * Frame. Faults are noticed by comparing FaultCount with known_faults_ after a frame, a command or
 * the end of the game, and a rise is thrown through FailDrive. The constructor settles the data
 * folder and the calendar before Start, which hands both to the game, and Restart swaps the game
 * while folder, calendar and commands stay.
 */
#include "dev/drive/driver.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "dev/drive/commands.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"
#include "game/game.h"

namespace orvane {
namespace {

/// How long a touch waits for its target to be there and uncovered, and then for it to stand still.
constexpr double kReachSeconds = 3;
constexpr double kSettleSeconds = 0.75;
/// In canvas units a frame.
constexpr float kStillDistance = 1;

/// A login identity is made of the time and the device, so two runs with the same --now would be one player to a
/// server that they share.
void ActAsOwnDevice(const std::filesystem::path& data_folder) {
  // The absolute path decides the identifier, so a restart on the same folder keeps its identity.
  // A 64-bit hash fills at most 16 of the 32 hex digits, and zeros pad the front.
  Device::Instance().identifier = fmt::format("{:032x}", hash_value(std::filesystem::absolute(data_folder)));
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  if (options_.data_folder.empty()) {
    temporary_folder_ = std::make_unique<TemporaryFolder>("orvane-drive");
    options_.data_folder = temporary_folder_->path();
  }
  calendar_->Set(options_.now);
  // Faults counted before this driver existed are not held against it.
  known_faults_ = FaultCount();
  // Comes before Start, since the defaults would otherwise replace commands of the same name that
  // options_.prepare had added.
  AddCommands(*this);
  Start();
}

Driver::~Driver() = default;

void Driver::Start() {
  // Each start draws other numbers, as it does for a player.
  const uint64_t seed = options_.seed + starts_++;
  // The new game is built before the assignment would destroy an old one, so game_ must be empty
  // by now; Restart sees to that by calling Quit first.
  game_ = std::make_unique<Game>(GameOptions{
      .app =
          {.data_folder = options_.data_folder, .window_pixels = options_.screen, .seed = seed, .calendar = calendar_},
      .team_server = options_.team_server,
      .offline = options_.offline,
      .prepare =
          [this] {
            Http::Instance().WaitForReplies();
            if (!options_.team_server.empty()) ActAsOwnDevice(options_.data_folder);
            if (options_.prepare) options_.prepare();
          },
  });
  // One frame loads the boot scene, and the next starts it.
  Frame();
  Frame();
}

void Driver::Restart(Ending ending) {
  if (ending == Ending::kKill) game_->app().Abandon();
  Quit();
  Start();
}

void Driver::Quit() {
  game_.reset();
  CheckFaults();
}

void Driver::CheckFaults() {
  const int count = FaultCount();
  // The new count is stored before the failure is thrown, so a fault is told once. A rise from 2
  // to 4 gives one failure, with the last fault's text, and the next check starts from 4.
  if (count > std::exchange(known_faults_, count)) FailDrive("fault: {}", LastFault());
}

void Driver::AddCommand(DriveCommand command) {
  const std::string name = ScriptLine(command.usage).Word(0);
  commands_[name] = std::move(command);
}

void Driver::Print(std::string_view line) { printed_.emplace_back(line); }

std::filesystem::path Driver::ShotPath(const std::filesystem::path& name) {
  if (!options_.temporary_shots) return name;
  if (name.has_parent_path() || name == "." || name == "..") {
    FailDrive("{} names a folder, and the shots go into a temporary folder: give a plain file name", name.string());
  }
  if (!shots_folder_) shots_folder_ = std::make_unique<TemporaryFolder>("orvane-shots");
  return shots_folder_->path() / name;
}

std::string Driver::Run(std::string_view text) {
  const ScriptLine line(text);
  if (line.size() == 0) return {};
  const auto found = commands_.find(line.Word(0));
  if (found == commands_.end()) FailDrive("there is no command \"{}\"", line.Word(0));
  const DriveCommand& command = found->second;
  const int arguments = line.size() - 1;
  if (arguments < command.min_arguments || arguments > command.max_arguments) FailDrive("usage: {}", command.usage);

  // A command may run lines of its own.
  std::vector<std::string> outer = std::exchange(printed_, {});
  try {
    command.run(line);
  } catch (const Fault& fault) {
    ReportFault(fault.what());
  }
  CheckFaults();
  // Takes this command's lines and puts the outer command's back in one step, so a nested run
  // returns only its own.
  return fmt::format("{}", fmt::join(std::exchange(printed_, std::move(outer)), "\n"));
}

void Driver::Frame() {
  if (frame_within_) {
    frame_within_([] { App::Current().Frame(); });
  } else {
    App::Current().Frame();
  }
  CheckFaults();
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the first frame and again after the last: time for 3 frames
  // gives up to 4 looks, and 0 seconds gives one look and no frame.
  for (int64_t frames = std::llround(seconds * kStepsPerSecond); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

Vec2 Driver::Reach(std::string_view target) {
  TargetPlace place;
  const auto reachable = [&] {
    place = targets_.Find(target);
    if (place.scrolled_away) ScrollTowards(*place.node);
    return place.reachable();
  };
  const auto still = [&] {
    const Vec2 before = *place.point;
    Frame();
    return WaitUntil(reachable, kReachSeconds) && glm::distance(before, *place.point) < kStillDistance;
  };

  // A bare point never moves, and a node that never rests is touched as it goes.
  if (WaitUntil(reachable, kReachSeconds) && place.node) {
    // place.reachable() is tested before still(), which reads the point. The loop ends when one
    // step moves the node less than kStillDistance, when it is out of reach, or when the tries run
    // out.
    for (int frame = 0; frame < kSettleSeconds * kStepsPerSecond && place.reachable() && !still(); ++frame) {
    }
  }
  if (place.reachable()) return *place.point;
  if (place.point) FailDrive("{} {}", target, place.obstacle);
  FailDrive("{}", Targets::ExplainAbsence(target));
}

void Driver::ScrollTowards(Node& item) {
  const auto list = item.parent().TryGetAbove<ScrollView>();
  const Vec2 point = list->node().canvas_rect().centre();
  const Handle<Node> hit = HitTest(point);
  // The wheel goes to whatever lies under the pointer, so it is turned only when that is the list;
  // otherwise the list stays put and Reach looks again after a frame.
  if (hit && hit->IsWithin(list->node())) {
    Input::Instance().Wheel(CanvasToPixels(point), list->NotchesTo(list->OffsetOf(item)));
  }
}

void Driver::Tap(Vec2 point) {
  Input::Instance().PointerDown(CanvasToPixels(point));
  Frame();
  Input::Instance().PointerUp(CanvasToPixels(point));
  Frame();
}

// With the default 12 frames the first move covers a twelfth of the way and the last lands on
// `to`; with the press and the release that makes 14 frames.
void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Input::Instance().PointerDown(CanvasToPixels(from));
  Frame();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Instance().PointerMove(CanvasToPixels(glm::mix(from, to, static_cast<float>(frame) / frames)));
    Frame();
  }
  Input::Instance().PointerUp(CanvasToPixels(to));
  Frame();
}

}  // namespace orvane
