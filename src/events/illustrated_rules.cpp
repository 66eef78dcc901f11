/*
 * Lays out a page of pictured rules and brings it in part by part. BuildIllustratedRules adds the
 * parts to the root and the component last, and OnStarted pops in the root's children by index.
 * The pause before a tap counts is a fixed second.
 */
#include "events/illustrated_rules.h"

#include "foundation/kit/kit.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kGapBetweenParts = 0.1;
constexpr double kReadingTime = 1;
constexpr float kRulesHeight = 1440;

}  // namespace

void IllustratedRules::OnStarted() {
  isPointer = false;
  // Child 3, for example, starts after 0.3 s. Whatever lies inside a row comes in with that row.
  for (int i = 0; i < node().child_count(); ++i) Utils::PopScale(node().Child(i), i * kGapBetweenParts, scale);
  After(kReadingTime, [this] { isPointer = true; });
}

void BuildIllustratedRules(Node& root, std::string_view title_key, const kit::Tone& tone,
                           std::initializer_list<IllustratedRule> rules) {
  kit::Curtain(root, tone);
  kit::Ribbon(root, "title", Key(title_key), tone).At(0, 860).Size(760, 160);
  // Three rules give a pitch of 480 and rows at y = 480, 0, -480. Four give 360 and start at 540,
  // which leaves 70 between rows 290 high.
  const float pitch = kRulesHeight / rules.size();
  float y = (kRulesHeight - pitch) / 2;
  float side = -1;
  for (const IllustratedRule& rule : rules) {
    const auto row = kit::Panel(root, "rule", kit::Flat(tone.bottom.WithAlpha(0.3f), 70)).At(0, y).Size(980, 290);
    kit::Rays(row, "rays").At(side * 320, 0).Size(400);
    kit::Picture(row, "picture", rule.picture).At(side * 320, 0).Size(290);
    kit::Text(row, "Text", kit::Outlined(52).Wrapped(), Key(rule.text_key)).At(-side * 160, 0).Size(590, 240);
    // Half a pitch up is the middle between this row and the one above, so the first row gets no
    // arrow. Comparing addresses works because `rule` refers into the list itself.
    if (&rule != rules.begin()) kit::Picture(row, "arrow", "pass/arrow_down").At(0, pitch / 2).Size(90);
    y -= pitch;
    side = -side;
  }
  kit::Text(root, "tap", kit::Outlined(56), Key("win_tap_to_continue")).At(0, -860).Size(900, 80);
  root.Add<IllustratedRules>();
}

}  // namespace orvane
