#pragma once

namespace orvane {

void RegisterShop();

}  // namespace orvane
