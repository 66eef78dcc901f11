#pragma once

namespace orvane {

void RegisterDailySignIn();

}  // namespace orvane
