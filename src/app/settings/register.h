#pragma once

namespace orvane {

void RegisterSettings();

}  // namespace orvane
