#pragma once

namespace orvane {

void RegisterGiftPopups();

}  // namespace orvane
