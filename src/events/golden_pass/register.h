#pragma once

namespace orvane {

void RegisterGoldenPass();

}  // namespace orvane
