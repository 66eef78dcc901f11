#pragma once

namespace orvane {

/// The rooms behind the home screen, their list and their download panel.
void RegisterHomeRooms();

}  // namespace orvane
