#pragma once

namespace orvane {

void RegisterLivesPopups();

}  // namespace orvane
