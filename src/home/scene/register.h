#pragma once

namespace orvane {

void RegisterHomeScene();

}  // namespace orvane
