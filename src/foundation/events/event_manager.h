#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// The name of an event, and the type of what it carries. The game's events are listed in events.h.
template <class Payload = void>
struct GameEvent {
  std::string_view name;
};

/// The game's publish-and-subscribe channel. Delivery is synchronous and in the order of registration, to the listeners
/// there were when it began. A listener ends with its owner, so there is no need to remove it. Adding one twice makes
/// it hear each event twice, and each removal takes back one registration, the latest.
///
///   EventManager::AddEventListener(events::kChangeCoin, this, &CoinBar::Refresh);
///   EventManager::AddEventListener(events::kPageToView, this, [this](int page) { Show(page); });
///   EventManager::TriggerEvent(events::kPageToView, 2);
class EventManager : public BaseSingelton<EventManager> {
 public:
  /// The handler takes the payload, or nothing.
  template <class Payload, class Handler>
    requires(!std::is_member_pointer_v<Handler>)
  static void AddEventListener(GameEvent<Payload> event, Owner owner, Handler handler) {
    Add(event.name, std::move(owner), [handler = std::move(handler)](const void* payload) {
      if constexpr (std::invocable<const Handler&>) {
        handler();
      } else {
        handler(*static_cast<const Payload*>(payload));
      }
    });
  }

  template <class Payload, class Listener, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void AddEventListener(GameEvent<Payload> event, Listener* listener, Method method) {
    AddEventListener(event, listener, std::bind_front(method, listener));
    Instance().listeners_[std::string(event.name)].back().method = MethodKey(method);
  }

  /// Ends the latest registration of `method` on `listener` for the event.
  template <class Payload, class Listener, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void RemoveEventListener(GameEvent<Payload> event, Listener* listener, Method method) {
    Remove(event.name, listener, MethodKey(method));
  }

  /// Ends the latest registration that `owner` made for the event, whatever its handler.
  template <class Payload>
  static void RemoveEventListener(GameEvent<Payload> event, const Owner& owner) {
    Remove(event.name, owner, {});
  }

  /// A fault in a handler ends the delivery and reaches the caller.
  static void TriggerEvent(GameEvent<> event) { Deliver(event.name, nullptr); }
  template <class Payload>
  static void TriggerEvent(GameEvent<Payload> event, const std::type_identity_t<Payload>& payload) {
    Deliver(event.name, &payload);
  }

  static void Clear();

 private:
  struct Listener {
    Owner owner;
    std::function<void(const void* payload)> call;
    /// Tells apart the methods of one owner; empty for any other handler.
    std::string method;
  };

  template <class Method>
  static std::string MethodKey(Method method) {
    std::string key(typeid(Method).name());
    key.append(sizeof(method), '\0');
    std::memcpy(key.data() + key.size() - sizeof(method), &method, sizeof(method));
    return key;
  }

  static void Add(std::string_view name, Owner owner, std::function<void(const void* payload)> handler);
  /// An empty `method` matches any handler of the owner.
  static void Remove(std::string_view name, const Owner& owner, const std::string& method);
  static void Deliver(std::string_view name, const void* payload);

  std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

}  // namespace orvane
