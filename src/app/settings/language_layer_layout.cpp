/*
 * Builds the language chooser with one button for each entry of kGameLanguages, then adds
 * LanguageLayer with the finished list.
 */
#include "app/settings/language_layer.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"

namespace orvane {

void BuildLanguageLayer(Node& root) {
  constexpr Vec2 kCell{370, 124};
  const auto popup = kit::Popup(root, {.title = Key("language_title"), .size = {920, 1330}});
  const auto panel = kit::Cells(popup.paper, "languages", kCell, 2, {24, 24}).Fill();
  LanguageLayer::Widgets ui{popup.close, kit::TextButton(popup.footer, "okBtn", Key("notice_ok"))};
  for (const GameLanguage& language : kGameLanguages) {
    const auto button = kit::TextButton(panel, language.tag, language.own_name, kit::kSky).Size(kCell);
    kit::Picture(button, "tick", "icons/check").Anchor(anchor::kTopRight).At(-22, -24).Size(84);
    // The position in this list becomes the saved language id, so reordering kGameLanguages
    // changes what an existing save means.
    ui.languages.push_back(button);
  }
  root.Add<LanguageLayer>(std::move(ui));
}

}  // namespace orvane
