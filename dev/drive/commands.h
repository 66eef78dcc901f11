#pragma once

namespace orvane {

class Driver;

/// Gives a driver every command. Each group below has a file of its own.
void AddCommands(Driver& driver);

/// wait, clock, restart, kill
void AddTimeCommands(Driver& driver);
/// until, tap, drag, type, key, monkey
void AddTouchCommands(Driver& driver);
/// get, set, language, expect
void AddStateCommands(Driver& driver);
/// home, screens, open, tree, shot
void AddScreenCommands(Driver& driver);
/// level, board, settle, autoplay, and the target cell:R,C
void AddBoardCommands(Driver& driver);

}  // namespace orvane
