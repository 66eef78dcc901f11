#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/kit/theme.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// An event's rules as pictures with a line each, over a dark screen. They pop in one by one, and then any tap closes
/// the page.
class IllustratedRules : public BaseUI {
 private:
  void OnStarted() override;
};

struct IllustratedRule {
  std::string_view picture;
  std::string_view text_key;
};

/// There is room for four rules.
void BuildIllustratedRules(Node& root, std::string_view title_key, const kit::Tone& tone,
                           std::initializer_list<IllustratedRule> rules);

}  // namespace orvane
