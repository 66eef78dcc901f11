#include "foundation/events/events.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class EventManagerTest : public EngineTest {
 protected:
  struct Pager : Component {
    void Show(int index) { page = index; }
    int page = -1;
  };

  auto Note(char mark) {
    return [this, mark] { heard_ += mark; };
  }

  std::string heard_;
};

TEST_F(EventManagerTest, DeliversInOrderToThoseWhoListenedWhenItBegan) {
  Node& leaver = root().AddChild("leaver");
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
  EXPECT_EQ(heard_, "a-ba-c");
}

TEST_F(EventManagerTest, AListenerGetsThePayloadAndEndsWithItsOwner) {
  auto& pager = root().AddChild("pager").Add<Pager>();
  EventManager::AddEventListener(events::kPageToView, &pager, &Pager::Show);
  EventManager::AddEventListener(events::kPageToView, pager, Note('x'));
  EventManager::TriggerEvent(events::kPageToView, 2);
  EXPECT_EQ(pager.page, 2);

  pager.node().Destroy();
  Frame();
  EventManager::TriggerEvent(events::kPageToView, 3);
  EXPECT_EQ(heard_, "x");
}

}  // namespace
}  // namespace orvane
