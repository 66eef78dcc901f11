#pragma once

namespace orvane {

void RegisterProfile();

}  // namespace orvane
