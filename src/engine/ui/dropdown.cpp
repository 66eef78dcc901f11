/*
 * Opens a list of options over the screen and turns a tap on a row into a new value. Open builds
 * the list under the dropdown's node: a huge button that closes it, with a scrolling panel of rows
 * on top. The handle list_ also serves as the open flag, and a tap, new options or hiding the node
 * all end in Close.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/built.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace orvane {
namespace {

constexpr int kListSortOrder = 30000;
/// Covers the screen from anywhere on it, even under a node that is scaled down.
constexpr float kBlockerSide = 8 * kCanvasHeight;
constexpr float kPanelPadding = 12;

}  // namespace

void Dropdown::OnAttached() { node().GetOrAdd<Button>().OnClick(this, &Dropdown::Open); }

void Dropdown::SetOptions(std::vector<Wording> options) {
  // Rows hold indices into the old options, so an open list must go first.
  Close();
  options_ = std::move(options);
  SetValueSilently(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueSilently(index);
  if (value_ != before) on_changed.Emit(value_);
}

void Dropdown::SetValueSilently(int index) {
  // With no options the upper bound is -1 and the outer max makes it 0; std::clamp does not allow
  // such bounds.
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  if (look_.caption) look_.caption->SetText(options_.empty() ? Wording() : options_[value_]);
}

void Dropdown::Open() {
  if (list_ || options_.empty()) return;
  list_ = Build(node(), "List", [this](Node& list) { BuildList(list); });
}

void Dropdown::Close() {
  if (const auto list = std::exchange(list_, nullptr)) list->Destroy();
}

void Dropdown::BuildList(Node& list) {
  list.SetSize({kBlockerSide, kBlockerSide});
  list.SetSortOrder(kListSortOrder);
  // Keeps a layout on the dropdown's node from placing the list among its children.
  list.SetLaidOut(false);
  Button& blocker = list.Add<Button>();
  blocker.SetSquashes(false);
  blocker.OnClick(this, &Dropdown::Close);
  // Keeps a list that holds this dropdown from scrolling beneath it.
  Touches(list).on_drag.Add(this, [](const Pointer&) {});
  Touches(list).on_wheel.Add(this, [](float) {});

  const int count = static_cast<int>(options_.size());
  const float height = std::min(count, look_.visible_rows) * look_.row_height + 2 * kPanelPadding;
  // From centre to centre: a node 80 high and a panel 300 high lie 190 apart, edge to edge.
  const float distance = (node().size().y + height) / 2;
  Node& panel = *Group(list, "panel").Size(node().size().x, height).At(0, -distance);
  if (panel.canvas_rect().min.y < -kCanvasHeight / 2) panel.SetY(distance);
  if (look_.build_panel) look_.build_panel(panel);

  ScrollView& view = Group(panel, "rows").Fill(Insets::All(kPanelPadding))->Add<ScrollView>();
  view.content().Add<StackLayout>(Axis::kVertical, StackOptions{.fits_children = true});
  for (int index = 0; index < count; ++index) AddRow(view.content(), index);
  view.SetOffset(view.OffsetOf(view.content().Child(value_)));
}

void Dropdown::AddRow(Node& rows, int index) {
  Node& row = *Group(rows, fmt::format("option{}", index)).Size(rows.size().x, look_.row_height);
  if (look_.build_row) look_.build_row(row, options_[index], index == value_);
  row.GetOrAdd<Button>().OnClick(this, [this, index] {
    // Closes first, so that listeners of on_changed find the list gone.
    Close();
    SetValue(index);
  });
}

}  // namespace orvane
