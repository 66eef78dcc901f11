#pragma once

#include <string_view>

#include "board/pieces/element.h"

namespace orvane {

/// The items that are no more than a picture for each stage: the claw, coin, rock, carrot, honey bottle and tea cup.
class ClawElement : public Element {
 public:
  static constexpr std::string_view kTemplate = "element/claw_element";

  /// The claw.
  void Init(Cell cell);
  void InitCoin(Cell cell);
  void InitRock(Cell cell);
  void InitCarrot(Cell cell, int lv);
  void InitHoneyBottle(Cell cell);
  void InitTeaCup(Cell cell, PieceColor color);

  /// A tea cup takes only its own colour, and a whole rock no colour at all. Blasts always count.
  bool MatchObs(PieceColor type) override;
  /// Whichever of the three below suits the form.
  void SetLevel() override;
  void DoRock();
  void DoCarrot();
  void DoHoneyBottle();
};

}  // namespace orvane
