#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class NetworkKind { kNone, kCarrier, kLocal };

/// The app's native side, which is called by method name and forwards the game's own analytics to their back end.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  virtual void Call(std::string_view method, std::initializer_list<std::string_view> arguments = {}) = 0;
  /// Nothing when the native side has no answer.
  virtual std::optional<int> CallForInt(std::string_view method, std::string_view argument) = 0;

  /// How the internet is reached.
  virtual NetworkKind network() const = 0;
  /// The name under which the store knows the game.
  virtual std::string package_name() const = 0;
};

}  // namespace orvane
