#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace orvane {

/// The editor's notice or question. Several may be open at once.
class MessageBox : public Component {
 public:
  static constexpr std::string_view kPath = "tools/MessageBox";

  explicit MessageBox(Handle<Label> label) : text(std::move(label)) {}

  /// `on_yes` is empty for a notice.
  void Init(Callback on_yes, std::string words);
  void onYesEvent();
  void onNoEvent() { node().Destroy(); }

 private:
  Handle<Label> text;
  Callback _callback;
};

void BuildMessageBox(Node& root);

}  // namespace orvane
