#pragma once

#include <functional>

#include "foundation/state/singletons.h"

namespace orvane {

class Node;

enum class ProfileTab { kAvatar, kBanner, kCharm };

/// Lets a cosmetic reward lead to the profile popup, where it can be put on.
struct ProfileHook : BaseSingelton<ProfileHook> {
  std::function<void(Node& parent, ProfileTab tab)> open = [](Node&, ProfileTab) {};
};

}  // namespace orvane
