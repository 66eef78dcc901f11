#pragma once

#include <string>
#include <utility>

#include "board/model/piece_codes.h"

namespace orvane {

/// The colours that enter the board at one cell, a digit each.
struct CycleData {
  CycleData() = default;
  explicit CycleData(std::string digits) : codeString(std::move(digits)) {}

  /// The next colour, starting over after the last; kNone for a character that names none.
  PieceColor GetCurType() {
    if (index >= length()) index = 0;
    return codeString.empty() ? PieceColor::kNone : ColorFromCode(codeString[index++] - '0');
  }
  int length() const { return static_cast<int>(codeString.size()); }

  std::string codeString;
  int index = 0;
};

/// The sequence with which the dynamic difficulty steers an entry cell. It is closed until it is first filled.
struct DynamicData : CycleData {
  void Init(std::string digits) {
    codeString = std::move(digits);
    index = 0;
    isClose = false;
  }
  /// Builds a new sequence, with more pairs of one colour the higher the score is.
  void UpdateDda(float score);
  /// The next colour. A sequence read to its end is drawn again at the same score rather than repeated: a cascade
  /// that outlasts it would otherwise be fed the same colours over and over, and a column whose matches use up
  /// exactly one round of them would clear and refill for ever.
  PieceColor GetCurType() {
    if (index >= length()) UpdateDda(lastScore);
    return CycleData::GetCurType();
  }

  bool isClose = true;
  float lastScore = 0;  ///< The score it was drawn at.
};

}  // namespace orvane
