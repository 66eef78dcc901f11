#pragma once

#include <array>
#include <concepts>
#include <cstddef>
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

namespace event_detail {

/// The type of a pointer to a method like `Method`, but of the class `Class`.
template <class Class, class Method>
struct MethodOf;
template <class Class, class R, class Declaring, class... Args>
struct MethodOf<Class, R (Declaring::*)(Args...)> {
  using type = R (Class::*)(Args...);
  using declaring = Declaring;
};
template <class Class, class R, class Declaring, class... Args>
struct MethodOf<Class, R (Declaring::*)(Args...) const> {
  using type = R (Class::*)(Args...) const;
  using declaring = Declaring;
};
template <class Class, class R, class Declaring, class... Args>
struct MethodOf<Class, R (Declaring::*)(Args...) noexcept> {
  using type = R (Class::*)(Args...) noexcept;
  using declaring = Declaring;
};
template <class Class, class R, class Declaring, class... Args>
struct MethodOf<Class, R (Declaring::*)(Args...) const noexcept> {
  using type = R (Class::*)(Args...) const noexcept;
  using declaring = Declaring;
};

/// Which method a registration calls. A listener is an Object, so each pointer is first made one to a method of
/// Object: the same method, whichever class of its line the pointer was named through, then has one type, and
/// pointers of one type compare with ==.
///
/// The pointer is kept in place, as its type's own copy, so that a key costs no allocation: each delivery copies the
/// listeners.
class MethodKey {
 public:
  MethodKey() = default;
  template <class Subscriber, class Method>
  static MethodKey Of(Method method) {
    using OfSubscriber = typename MethodOf<Subscriber, Method>::type;
    using OfObject = typename MethodOf<Object, Method>::type;
    // A method of a class beside Object, in a listener made of several, would be no method of Object at all.
    static_assert(std::is_base_of_v<Object, typename MethodOf<Subscriber, Method>::declaring>,
                  "a listener's method must be declared in a class derived from Object");
    static_assert(sizeof(OfObject) <= kRoom && std::is_trivially_copyable_v<OfObject>);
    const OfObject kept = static_cast<OfObject>(static_cast<OfSubscriber>(method));
    MethodKey key;
    std::memcpy(key.room_.data(), &kept, sizeof(kept));
    key.type_ = &typeid(OfObject);
    key.same_ = [](const MethodKey& mine, const MethodKey& other) {
      return Read<OfObject>(mine) == Read<OfObject>(other);
    };
    return key;
  }

  bool empty() const { return type_ == nullptr; }
  bool operator==(const MethodKey& other) const {
    return type_ && other.type_ && *type_ == *other.type_ && same_(*this, other);
  }

 private:
  using Plain = void (Object::*)();
  static constexpr size_t kRoom = sizeof(Plain);

  template <class OfObject>
  static OfObject Read(const MethodKey& key) {
    OfObject method;
    std::memcpy(&method, key.room_.data(), sizeof(method));
    return method;
  }

  alignas(Plain) std::array<std::byte, kRoom> room_{};
  const std::type_info* type_ = nullptr;
  bool (*same_)(const MethodKey& mine, const MethodKey& other) = nullptr;
};

}  // namespace event_detail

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

  template <class Payload, class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void AddEventListener(GameEvent<Payload> event, Subscriber* listener, Method method) {
    AddEventListener(event, listener, std::bind_front(method, listener));
    Instance().listeners_[std::string(event.name)].back().method = MethodKey::Of<Subscriber>(method);
  }

  /// Ends the latest registration of `method` on `listener` for the event, however the method is named: through the
  /// class that declares it or through one derived from it.
  template <class Payload, class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void RemoveEventListener(GameEvent<Payload> event, Subscriber* listener, Method method) {
    Remove(event.name, listener, MethodKey::Of<Subscriber>(method));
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
  using MethodKey = event_detail::MethodKey;

  struct Listener {
    Owner owner;
    std::function<void(const void* payload)> call;
    /// Tells apart the methods of one owner; empty for any other handler.
    MethodKey method;
  };

  static void Add(std::string_view name, Owner owner, std::function<void(const void* payload)> handler);
  /// An empty `method` matches any handler of the owner.
  static void Remove(std::string_view name, const Owner& owner, const MethodKey& method);
  static void Deliver(std::string_view name, const void* payload);

  std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

}  // namespace orvane
