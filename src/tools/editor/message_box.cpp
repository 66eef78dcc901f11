/*
 * Builds a Yes/No popup and carries out its answer: Yes closes the box and then runs the stored
 * callback, while No only closes it.
 */
#include "tools/editor/message_box.h"

#include "foundation/kit/kit.h"
#include "foundation/util/screen_fit.h"

namespace orvane {

void MessageBox::Init(Callback on_yes, std::string words) {
  _callback = std::move(on_yes);
  text->SetText(std::move(words));
}

void MessageBox::onYesEvent() {
  node().Destroy();
  // A box without a callback just closes on Yes, so there both buttons have the same effect.
  if (_callback) _callback();
}

void BuildMessageBox(Node& root) {
  const auto popup = kit::Popup(root, {.title = "Level Editor", .size = {860, 640}, .footer = 210, .closable = false});
  popup.bg.Scale(ScreenFitScale());
  auto& box = root.Add<MessageBox>(kit::Text(popup.paper, "text", kit::kBody.Sized(54)).Fill(Insets::All(24)));
  kit::TextButton(popup.footer, "noBtn", "No", kit::kAlert)
      .At(-190, 0)
      .Size(340, 130)
      ->OnClick(&box, &MessageBox::onNoEvent);
  kit::TextButton(popup.footer, "yesBtn", "Yes").At(190, 0).Size(340, 130)->OnClick(&box, &MessageBox::onYesEvent);
}

}  // namespace orvane
