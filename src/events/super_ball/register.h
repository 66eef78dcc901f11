#pragma once

namespace orvane {

void RegisterSuperBall();

}  // namespace orvane
