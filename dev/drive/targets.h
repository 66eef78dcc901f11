#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace orvane {

/// Where a TARGET of a script is right now.
struct TargetPlace {
  /// In canvas units; nothing while the target is not visible.
  std::optional<Vec2> point;
  /// Empty for a target that is only a point.
  Handle<Node> node;
  /// Why a touch would not reach it; empty when one would.
  std::string obstacle;
  /// It is not visible only because its list has to be scrolled.
  bool scrolled_away = false;

  bool reachable() const { return point && obstacle.empty(); }
};

/// Finds what scripts name: the end of a node's path, "text:Play", "at:X,Y" and the kinds that were added.
class Targets {
 public:
  /// Gets what follows the colon.
  using Finder = std::function<TargetPlace(std::string_view argument)>;

  Targets();

  /// `kind` is the word before the colon.
  void AddKind(std::string kind, Finder finder) { kinds_[std::move(kind)] = std::move(finder); }
  /// Of several nodes that fit, the first that a touch would reach is taken.
  TargetPlace Find(std::string_view target) const;
  /// Says that the target is not visible, and what comes close to it.
  static std::string ExplainAbsence(std::string_view target);

 private:
  std::map<std::string, Finder, std::less<>> kinds_;
};

/// Reads the "3,4" of a target.
Vec2 ParseTargetPair(std::string_view text);

}  // namespace orvane
