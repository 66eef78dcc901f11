#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class GameControl;

// The letters in which sketches and the driver write a board.

inline constexpr std::string_view kColorLetters = "RYBGP";    ///< In the order of PieceColor.
inline constexpr std::string_view kSpecialLetters = "-|TCF";  ///< In the order of SpecialType.
inline constexpr std::string_view kNoCellLetters = ":^#";     ///< A gap, a masked hole and a blocker.
inline constexpr char kEmptyLetter = '_';
inline constexpr char kBoxLetter = 'w';
inline constexpr char kStoneLetter = 's';
inline constexpr char kObstacleLetter = 'o';  ///< Any other obstacle.
inline constexpr char kItemLetter = 'i';

/// What stands in each cell, top row first. Layers are not shown.
std::vector<std::string> BoardLetters(const GameControl& board);

}  // namespace orvane
