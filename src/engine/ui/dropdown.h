#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane {

/// How a dropdown looks. The two builders get nodes that have their size already.
struct DropdownLook {
  /// Shows the chosen option.
  Handle<Label> caption;
  std::function<void(Node& panel)> build_panel;
  std::function<void(Node& row, const Wording& option, bool chosen)> build_row;
  float row_height = 90;
  /// A longer list scrolls.
  int visible_rows = 6;
};

/// Makes its node a choice among options: a tap opens a list of rows named "option0", "option1" and so on over
/// everything else, and a tap on a row or beside the list closes it.
class Dropdown : public Component {
 public:
  explicit Dropdown(DropdownLook look) : look_(std::move(look)) {}

  const std::vector<Wording>& options() const { return options_; }
  /// Keeps the chosen index as far as the new list allows, and raises nothing.
  void SetOptions(std::vector<Wording> options);
  int value() const { return value_; }
  /// Both clamp the index to the list. The first raises on_changed when the choice differs.
  void SetValue(int index);
  void SetValueSilently(int index);

  void Open();
  void Close();
  bool is_open() const { return static_cast<bool>(list_); }

  Signal<int> on_changed;

 protected:
  void OnAttached() override;
  void OnHidden() override { Close(); }

 private:
  void BuildList(Node& list);
  void AddRow(Node& rows, int index);

  DropdownLook look_;
  std::vector<Wording> options_;
  int value_ = 0;
  Handle<Node> list_;
};

}  // namespace orvane
