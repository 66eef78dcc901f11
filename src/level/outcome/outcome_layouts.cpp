/*
 * Builds the win logo and the two revive badges, and RegisterOutcomeLayouts ties each builder to
 * its path in the catalog. The logo's clips address its parts by path, so a name in LogoOpening
 * has to match one in BuildWinLogo.
 */
#include "level/outcome/outcome_layouts.h"

#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "level/outcome/revive_rules.h"

namespace orvane {
namespace {

constexpr double kLogoOpeningTime = 2;

// Nothing until `from`, a share of the opening, and full size a moment later.
ClipTrack PopAt(std::string part, float from) {
  // For the right popper `from` is 0.27: of the 2 seconds it starts to grow at 0.54 and is full
  // size at 0.44 * 2 = 0.88. `from` must stay below 0.83, or the keys run past the end.
  return {std::move(part), Channel::kScale, {{0, 0}, {from, 0}, {from + 0.17f, 1, Ease::kOutBack}, {1, 1}}};
}

Clip LogoOpening() {
  return {kLogoOpeningTime,
          {
              PopAt("body/rays", 0),
              PopAt("body/logo", 0),
              PopAt("body/ribbon", 0.1f),
              PopAt("body/fox", 0.14f),
              PopAt("body/leftPopper", 0.22f),
              PopAt("body/rightPopper", 0.27f),
              {"body/fox", Channel::kRotation, {{0, 0}, {0.3f, 0}, {0.45f, 9}, {0.62f, -9}, {0.8f, 6}, {1, 0}}},
              {"body/logo", Channel::kY, {{0, 0}, {0.5f, 14}, {1, 0}}},
          }};
}

void BuildWinLogo(Node& root) {
  const auto body = Group(root, "body").At(0, 80);
  kit::Rays(body, "rays").At(0, 120).Size(1500);
  kit::Picture(body, "leftPopper", "level/popper").At(-340, 270).Size(270).Mirror();
  kit::Picture(body, "rightPopper", "level/popper").At(340, 270).Size(270);
  kit::Picture(body, "fox", "level/fox_crowned").At(0, 370).Size(500);
  kit::Picture(body, "logo", "title/logo").At(0, 20).Size(940, 420);
  kit::Ribbon(body, "ribbon", Key("level_complete"), kit::kRose).At(0, -270).Size(840, 170);
  kit::Twinkles(body, "twinkles", {1000, 1100});
  kit::Confetti(root, {-340, 400});
  kit::Confetti(root, {340, 400});
  kit::RoundButton(root, "playBtn", "icons/chevron", kit::kGo).At(0, -460).Hidden();
  root.SetTouchable(false);
  // The end clip makes only the body vanish; the confetti and the button lie outside it.
  root.Add<Rig>().Define("start", LogoOpening()).Define("end", clips::Vanish("body", 0.4)).Play("start");
}

}  // namespace

void AddStepCtrl::SetStep(int index) {
  // The index counts from 0, so with steps of 5 moves index 1 asks for the picture of 10.
  node().Get<Image>().SetPicture(ReviveMovesPicture(kReviveMovesStep * (index + 1)));
}

void RegisterOutcomeLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(kWinLogoPath, BuildWinLogo);
  catalog.AddLayout(kVideoMovesBadgePath, [](Node& root) {
    root.SetSize({220, 220});
    root.Add<Image>(ReviveMovesPicture(kVideoReviveMoves));
  });
  catalog.AddLayout(kPaidMovesBadgePath, [](Node& root) {
    // Shows one step until SetStep picks the amount.
    root.Add<Image>(ReviveMovesPicture(kReviveMovesStep));
    root.Add<AddStepCtrl>();
  });
}

}  // namespace orvane
