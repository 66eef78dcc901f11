/*
 * Checks how events reach their listeners and how registrations end. Each registration belongs to
 * an owner, a node or a component, and ends by removal or when that owner is destroyed. Plain
 * handlers leave a mark in a string that the fixture holds, so its content shows both who was
 * called and in which order. Method listeners are told apart by counters in their components.
 */
#include "foundation/events/events.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class EventManagerTest : public EngineTest {
 protected:
  struct Pager : Component {
    void Show(int index) { page = index; }
    // -1 means that no page has arrived yet.
    int page = -1;
  };

  // The handler keeps a pointer to the fixture and appends its mark to heard_ on each call.
  auto Note(char mark) {
    return [this, mark] { heard_ += mark; };
  }

  std::string heard_;
};

TEST_F(EventManagerTest, DeliversInOrderToThoseWhoListenedWhenItBegan) {
  Node& leaver = root().AddChild("leaver");
  // This handler changes the listeners while the event is being delivered, and also sends a second
  // event from within.
  EventManager::AddEventListener(events::kChangeCoin, root(), [&] {
    heard_ += 'a';
    EventManager::RemoveEventListener(events::kChangeCoin, leaver);
    EventManager::AddEventListener(events::kChangeCoin, root(), Note('c'));
    EventManager::TriggerEvent(events::kChangePotion);
  });
  EventManager::AddEventListener(events::kChangeCoin, leaver, Note('b'));
  EventManager::AddEventListener(events::kChangePotion, root(), Note('-'));

  EventManager::TriggerEvent(events::kChangeCoin);
  EventManager::TriggerEvent(events::kChangeCoin);
  // The first event gives "a-b": the nested event is heard at once, the removed b is still called,
  // and the new c has to wait. The second gives "a-c": b is gone and the first c is heard, but not
  // the c added during this very delivery.
  EXPECT_EQ(heard_, "a-ba-c");
}

TEST_F(EventManagerTest, AListenerGetsThePayloadAndEndsWithItsOwner) {
  auto& pager = root().AddChild("pager").Add<Pager>();
  EventManager::AddEventListener(events::kPageToView, &pager, &Pager::Show);
  // The event carries an index, yet a handler that takes no argument may listen to it as well.
  EventManager::AddEventListener(events::kPageToView, pager, Note('x'));
  EventManager::TriggerEvent(events::kPageToView, 2);
  EXPECT_EQ(pager.page, 2);

  pager.node().Destroy();
  // Lets the destruction take effect before the next event is sent.
  Frame();
  EventManager::TriggerEvent(events::kPageToView, 3);
  // Still a single mark from the first event, although neither listener was removed by hand.
  EXPECT_EQ(heard_, "x");
}

TEST_F(EventManagerTest, EachRemovalTakesBackOneRegistrationOfThatVeryHandler) {
  struct Counter : Component {
    void Tick() { ++ticks; }
    void Tock() { ++tocks; }
    int ticks = 0;
    int tocks = 0;
  };
  using Method = void (Counter::*)();
  // One registration or removal: which of the two components, and which of its methods.
  struct Step {
    int counter;  ///< 0 or 1.
    Method method;
  };
  const struct {
    const char* name;
    std::vector<Step> added, removed;
    // Calls of Tick on each component after a single event, so a handler registered twice counts
    // 2.
    int first_ticks, second_ticks;
  } cases[] = {
      {"added twice, removed once", {{0, &Counter::Tick}, {0, &Counter::Tick}}, {{0, &Counter::Tick}}, 1, 0},
      {"added twice, removed twice",
       {{0, &Counter::Tick}, {0, &Counter::Tick}},
       {{0, &Counter::Tick}, {0, &Counter::Tick}},
       0,
       0},
      {"another method of the same object", {{0, &Counter::Tick}}, {{0, &Counter::Tock}}, 1, 0},
      {"the same method of another object", {{0, &Counter::Tick}, {1, &Counter::Tick}}, {{1, &Counter::Tick}}, 1, 0},
      {"never added", {{0, &Counter::Tick}}, {{1, &Counter::Tock}}, 1, 0},
  };
  for (const auto& [name, added, removed, first_ticks, second_ticks] : cases) {
    Counter* counters[] = {&root().AddChild("a").Add<Counter>(), &root().AddChild("b").Add<Counter>()};
    // All registrations are made before the first removal, so a case describes sets and not an
    // interleaving.
    for (const Step& step : added)
      EventManager::AddEventListener(events::kChangeCoin, counters[step.counter], step.method);
    for (const Step& step : removed) {
      EventManager::RemoveEventListener(events::kChangeCoin, counters[step.counter], step.method);
    }
    EventManager::TriggerEvent(events::kChangeCoin);
    EXPECT_EQ(counters[0]->ticks, first_ticks) << name;
    EXPECT_EQ(counters[1]->ticks, second_ticks) << name;
    // Ends what is still registered, so that the next case starts with two counters of its own.
    for (Counter* counter : counters) counter->node().Destroy();
    Frame();
  }

  // A method is the same whichever class of its line names it, and whichever class the listener is seen as.
  struct Ticker : Component {
    void Tick() { ++ticks; }
    // Adds 10 where Tick adds 1, so the sum tells which handlers ran.
    void Tock() { ticks += 10; }
    int ticks = 0;
  };
  // Adds nothing of its own. It only gives the same methods and the same object a second type.
  struct Clock : Ticker {};
  using ClockMethod = void (Clock::*)();
  auto& clock = root().AddChild("clock").Add<Clock>();
  Ticker& ticker = clock;
  EventManager::AddEventListener(events::kChangeCoin, &clock, &Ticker::Tick);
  EventManager::AddEventListener(events::kChangeCoin, &ticker, &Ticker::Tock);
  EventManager::AddEventListener(events::kChangeCoin, &ticker, &Ticker::Tick);
  // Registered through one type and removed through the other. Of the 12 that all three handlers
  // would add, one Tick and the Tock go, which leaves 1.
  EventManager::RemoveEventListener(events::kChangeCoin, &ticker, ClockMethod{&Ticker::Tick});
  EventManager::RemoveEventListener(events::kChangeCoin, &clock, ClockMethod{&Ticker::Tock});
  EventManager::TriggerEvent(events::kChangeCoin);
  EXPECT_EQ(clock.ticks, 1);
  clock.node().Destroy();
  Frame();

  // Without a method, the owner's latest registration goes, whatever it was.
  auto& pager = root().AddChild("pager").Add<Pager>();
  EventManager::AddEventListener(events::kChangeCoin, pager, Note('x'));
  EventManager::AddEventListener(events::kChangeCoin, pager, Note('y'));
  EventManager::RemoveEventListener(events::kChangeCoin, pager);
  EventManager::TriggerEvent(events::kChangeCoin);
  // Of the two, y was added last and is the one removed.
  EXPECT_EQ(heard_, "x");
}

}  // namespace
}  // namespace orvane
