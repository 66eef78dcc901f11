#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "dev/drive/commands.h"
#include "dev/drive/driver.h"
#include "dev/drive/sighting.h"
#include "engine/catalog/catalog.h"
#include "engine/render/screenshot.h"
#include "engine/ui/label.h"

namespace orvane {
namespace {

constexpr std::string_view kHomeScene = "MainScene";
constexpr std::string_view kTitleScene = "TitleScene";
constexpr std::string_view kPopupRoot = "Canvas/UIRoot";
/// Popups open under the first two roots; the third holds what stays over them, such as the fly-ins.
constexpr std::string_view kPopupRoots[] = {kPopupRoot, "Canvas/UIRoot2"};
/// Long enough for a screen to have popped or slid in.
constexpr double kOpeningSeconds = 0.6;
/// The home scene counts as quiet when no popup has come for this long.
constexpr double kQuietSeconds = 1.5;
constexpr int kMostPopups = 30;

std::string_view HomeScene() { return Catalog::Instance().FindLayout(kHomeScene) ? kHomeScene : kTitleScene; }

void EnterScene(Driver& driver, std::string_view name) {
  LoadScene(name);
  // One frame loads the scene, and the next starts it.
  driver.Frame();
  driver.Frame();
}

void DestroyPopups(Driver& driver) {
  // The cover is left to fade, since it is its end that places the fly-ins' targets and starts the popup queue.
  driver.WaitUntil([] { return !SceneRoot().Child(kPopupRoot).Find("LoadingLayer"); }, kQuietSeconds);
  const auto open_root = []() -> Node* {
    for (const std::string_view root : kPopupRoots) {
      if (Node& popups = SceneRoot().Child(root); popups.child_count() > 0) return &popups;
    }
    return nullptr;
  };
  for (int closed = 0; driver.WaitUntil([&] { return open_root() != nullptr; }, kQuietSeconds); ++closed) {
    Node& popups = *open_root();
    if (closed == kMostPopups) FailDrive("popups keep coming: {}", popups.Child(0).name());
    popups.DestroyChildren();
    driver.Frame();
  }
}

void Home(Driver& driver, const ScriptLine& line) {
  const bool quiet = line.size() > 1;
  if (quiet && line.Word(1) != "quiet") FailDrive("usage: home [quiet]");
  driver.enter_home();
  if (quiet) driver.close_popups();
}

void ListScreens(Driver& driver) {
  for (const ScreenEntry& screen : Catalog::Instance().screens()) driver.Print(screen.path);
}

ScreenEntry FindScreen(const std::string& path) {
  const Catalog& catalog = Catalog::Instance();
  const Builder* builder = catalog.FindLayout(path);
  for (const ScreenEntry& screen : catalog.screens()) {
    if (catalog.FindLayout(screen.path) == builder) return screen;
  }
  FailDrive("there is no screen {}; `screens` lists them", path);
}

void Open(Driver& driver, const std::string& path) {
  const ScreenEntry screen = FindScreen(path);
  if (!screen.is_scene) {
    driver.enter_home();
    driver.close_popups();
  }
  if (screen.open_sample) {
    screen.open_sample();
  } else if (screen.is_scene) {
    LoadScene(screen.path);
  } else {
    Spawn(screen.path, SceneRoot().Child(kPopupRoot));
  }
  driver.Wait(kOpeningSeconds);
}

void Shot(Driver& driver, const ScriptLine& line) {
  if (!SaveScreenshot(driver.ShotPath(line.Word(1)))) FailDrive("cannot save {}", line.Word(1));
}

/// Each visible text with the lines that it is laid out in: the label's name, its width on the screen in pixels, and
/// its lines, all parted by tabs. For reading how texts break without looking at pictures. A heading comes first, on a
/// line of its own, so that the screens of one run can be told apart.
void PrintLines(Driver& driver, const ScriptLine& line) {
  if (line.size() > 1) driver.Print(line.Word(1));
  for (const Sighting& seen : SurveyScreen()) {
    const auto* label = seen.visible ? dynamic_cast<const Label*>(seen.node->graphic()) : nullptr;
    if (!label || ShownText(*seen.node).empty()) continue;
    const Rect pixels{CanvasToPicture(seen.rect.min), CanvasToPicture(seen.rect.max)};
    // How much of its size the type keeps once it has shrunk to fit.
    const float kept = label->style().size > 0 ? label->shown_size() / label->style().size : 1;
    driver.Print(fmt::format("{}\t{:.0f}\t{:.0f}%\t{}", seen.node->name(), std::abs(pixels.max.x - pixels.min.x),
                             100 * kept, fmt::join(label->ShownLines(), "\t")));
  }
}

}  // namespace

void AddScreenCommands(Driver& driver) {
  driver.enter_home = [&] { EnterScene(driver, HomeScene()); };
  driver.close_popups = [&] { DestroyPopups(driver); };
  driver.AddCommand({"home [quiet]", 0, 1, [&](const ScriptLine& line) { Home(driver, line); }});
  driver.AddCommand({"screens", 0, 0, [&](const ScriptLine&) { ListScreens(driver); }});
  driver.AddCommand({"open PATH", 1, 1, [&](const ScriptLine& line) { Open(driver, line.Word(1)); }});
  driver.AddCommand({"tree", 0, 0, [&](const ScriptLine&) { driver.Print(DescribeScreen()); }});
  driver.AddCommand({"lines [HEADING]", 0, 1, [&](const ScriptLine& line) { PrintLines(driver, line); }});
  driver.AddCommand({"shot FILE.png", 1, 1, [&](const ScriptLine& line) { Shot(driver, line); }});
}

}  // namespace orvane
