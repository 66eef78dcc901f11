// A window that prints what reaches its scene, a line for each notice, for scripts/check-window to read.
#include <iostream>

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/scene/app.h"
#include "engine/scene/built.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

namespace orvane {
namespace {

// The endl flushes each line, so a reader at the other end of a pipe sees it at once.
void Report(std::string_view line) { std::cout << line << std::endl; }

/// The top left quarter of the screen.
void AddPad(Node& root) {
  Node& pad = root.AddChild("pad");
  pad.SetAnchors(anchor::kLeft, anchor::kTop);
  pad.Add<Image>().SetColor(Rgb(0x43b52b));
  TouchArea& touches = Touches(pad);
  // Only the horizontal position is told, rounded down to a whole pixel.
  touches.on_click.Add(pad, [](const Pointer& at) { Report(fmt::format("click {}", glm::floor(at.pixels).x)); });
  touches.on_drag_end.Add(pad, [](const Pointer&) { Report("drag"); });
  touches.on_wheel.Add(pad, [](float notches) { Report(fmt::format("wheel {}", notches)); });
}

/// The bottom half.
void AddField(Node& root) {
  Node& field = root.AddChild("field");
  field.SetAnchors(anchor::kBottomLeft, anchor::kRight);
  Label& shown = Group(field, "text").Fill()->Add<Label>(TextStyle{});
  field.Add<TextField>(shown, nullptr).on_submit.Add(field, [](const std::string& text) { Report("typed " + text); });
}

void ReportEachNewSize(App& app) {
  // The lambda is not mutable, so it keeps the last size behind a pointer. Starting from 0x0 makes
  // the first real size count as a change.
  app.at(Phase::kBeforeDraw).Add(AppOwner(), [last = std::make_shared<Vec2>(0, 0)] {
    const Vec2 size = ScreenPixels();
    // The exchange stores the new size while the old one is compared, so a size that stays the
    // same is told once and not for every frame.
    if (std::exchange(*last, size) != size) Report(fmt::format("screen {}x{}", size.x, size.y));
  });
}

// Keys that are pressed before the input method is on would be lost.
Task ReportKeyboard(Owner) {
  // The text input area serves as the sign that a field is taking text; the short pause after it
  // gives the input method time to start.
  co_await Until([] { return Input::Instance().text_input_area().has_value(); });
  co_await Seconds(0.2);
  Report("keyboard");
}

// The window comes first because the app is built with its pixel size. The nodes and listeners are
// all in place before Run, so that early notices are not missed.
void Probe(const std::filesystem::path& data_folder) {
  Window window("Window probe", Vec2(300, 600));
  App app({.data_folder = data_folder, .window_pixels = window.screen_pixels()});
  AddPad(PersistentRoot());
  AddField(PersistentRoot());
  ReportEachNewSize(app);
  ReportKeyboard(AppOwner());
  app.on_quitting().Add(AppOwner(), [] { Report("quit"); });
  window.Run(app);
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  // Takes exactly one argument, the data folder; otherwise it ends with a failure before a window
  // is opened.
  if (argc != 2) {
    std::cerr << "usage: window-probe DATA_FOLDER\n";
    return EXIT_FAILURE;
  }
  orvane::Probe(argv[1]);
}
