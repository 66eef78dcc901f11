/*
 * Holds a queue of popup names and opens at most one of them per pop event. A table gives each
 * name its text, its layout and the root it spawns under, but an opener registered for a name
 * takes precedence over the table. The event handler takes names off the head until one of them
 * opens or the queue is empty. Tools read and extend the same queue through a live state key.
 */
#include "foundation/popups/ui_pop_manager.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/live_state.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr int kEventsBetweenLevels = 6;

struct QueuedPopup {
  std::string_view name;
  /// Empty for a popup that shows only through its feature's opener.
  std::string_view layout;
  // A pointer to a member, so that the table can be constant while the root itself is looked up
  // only when the popup opens.
  Handle<Node> GlobalState::* root = &GlobalState::UIRoot;
};

// In the order of PopLayerName.
constexpr QueuedPopup kPopups[] = {
    {"DreamPassStart", "Assets/Module/pass/Prefabs/GoldenPass"},
    {"DreamPassFinish"},
    {"DreamPassUI", "Assets/Module/pass/Prefabs/GoldenPass"},
    {"RemoveAdPack", "UI/pack/RemoveAds", &GlobalState::UIRoot2},
    {"CirclePack", "UI/pack/CirclePack6"},
    {"BookStart", "Assets/Module/book/Prefabs/BookTreasure1", &GlobalState::UIRoot2},
    {"StartLayer", "UI/layer/StartLayer"},
    {"BigCatchPack", "UI/pack/BigCatchPack"},
    {"WeekendPack", "UI/pack/WeekendPack"},
    {"TeamPack", "UI/pack/TeamPack"},
    {"SkyRace"},
    {"SkyRace2"},
    {"Rate", "UI/layer/RateLayer"},
    {"ChangeName", "team/JoinTeamLayer"},
    {"Daily", "UI/daily/DailyLayer"},
    {"WelcomeGift", "UI/layer/WelcomeGift"},
    {"HunderdLevel", "UI/pack/100LvPack"},
    {"HighRewardAd", "UI/NewView/DecorationFund", &GlobalState::UIRoot2},
    {"Bingo", "UI/LuckyBingo/LuckyBingo"},
    {"ActiveSuperBall", "UI/SuperBall/ActiveSuperBall"},
    {"BoxingFinish", "UI/BoxingDuel/BoxingDuelStart"},
    {"SuperBall", "UI/SuperBall/SuperBall"},
    {"PiggyBank", "UI/piggy/PiggyBank"},
    {"StarterPack", "UI/pack/StarterPack"},
    {"DreamPassBuy"},
    {"CrazyGift", "UI/NewView/BreakIcePack"},
    {"CouponLayer", "UI/NewView/ScratchLayer"},
    {"TaskLayer"},
    {"Merge", "UI/merge/MergeScene2"},
    {"Animal", "UI/animals/SaveAnimals"},
    {"CardPark", "Prefabs/PasterStart"},
    {"IcecreamMerge", "UI/icecream_merge/MergeIceCreamScene"},
    {"CardReceived"},
    {"ChooseOnePack", "UI/pack/ChooseOnePack"},
};
// Describe indexes the table by enum value, and NamedPopup turns an index back into one, so each
// name needs its entry at the same position. The check covers the length alone: the order has to
// be kept by hand, and ChooseOnePack has to stay the last name.
static_assert(std::size(kPopups) == static_cast<size_t>(PopLayerName::ChooseOnePack) + 1);

const QueuedPopup& Describe(PopLayerName name) { return At(kPopups, static_cast<int>(name)); }

std::optional<PopLayerName> NamedPopup(std::string_view name) {
  const auto found = std::ranges::find(kPopups, name, &QueuedPopup::name);
  if (found == std::end(kPopups)) return std::nullopt;
  // "BookStart", for example, is found at index 5, which is also its enum value.
  return PopLayerName(found - std::begin(kPopups));
}

/// Queues the popup named in `field`, if any; false for a name that is no popup.
bool QueueNamed(const JsonValue& field, void (UIPopManager::*queue)(PopLayerName)) {
  const std::string name = field.AsString();
  // An empty field asks for nothing and counts as success, so writing back exactly what was read
  // is accepted and changes nothing.
  if (name.empty()) return true;
  const std::optional<PopLayerName> popup = NamedPopup(name);
  if (popup) (UIPopManager::Instance().*queue)(*popup);
  return popup.has_value();
}

}  // namespace

UIPopManager::UIPopManager() {
  LogInfo("the popup queue is listening");
  EventManager::AddEventListener(events::kUiPopEvent, this, &UIPopManager::UIPopEvent);
}

JsonValue QueuedNames() {
  JsonValue names = JsonValue::Array();
  for (const PopLayerName name : UIPopManager::Instance().popLists) names.Append(Describe(name).name);
  return names;
}

void UIPopManager::Expose() {
  const auto read = [] { return JsonValue::Object({{"names", QueuedNames()}, {"head", ""}, {"tail", ""}}); };
  // The list itself is only read: a popup is queued the way a feature queues it.
  const auto write = [](const JsonValue& json) {
    // The comparison has to come first, since queueing changes the list it looks at. It refuses a
    // write whose "names" differ from the current queue, and an unknown head keeps the tail from
    // being queued.
    return json["names"].ToText() == QueuedNames().ToText() &&
           QueueNamed(json["head"], &UIPopManager::AddPopListFirst) &&
           QueueNamed(json["tail"], &UIPopManager::AddPopList);
  };
  LiveState::Expose("PopQueue", {.read = read, .write = write});
}

bool UIPopManager::IsQueued(PopLayerName name) const { return std::ranges::count(popLists, name) > 0; }

void UIPopManager::AddPopList(PopLayerName name) {
  LogInfo("AddPopList: {}", Describe(name).name);
  if (!IsQueued(name)) popLists.push_back(name);
}

void UIPopManager::AddPopListFirst(PopLayerName name) {
  LogInfo("AddPopListFirst: {}", Describe(name).name);
  if (!IsQueued(name)) popLists.insert(popLists.begin(), name);
}

void UIPopManager::RemovePopList(PopLayerName name) {
  LogInfo("RemovePopList: {}", Describe(name).name);
  std::erase(popLists, name);
}

void UIPopManager::UIPopEvent(PopUIData::Condistion condition) {
  // UIManager::ShowNextUI sends keep, so closing a layer leaves the reason given by an earlier
  // event in place.
  if (condition != PopUIData::Condistion::keep) m_condition = condition;
  // An event counts even when the queue turns out to be empty. Starting from 0, the sixth event
  // finds a count of 5 and passes; the seventh finds 6 and returns, with the queue untouched.
  if (Global().popLayerNum >= kEventsBetweenLevels) return;
  ++Global().popLayerNum;
  LogInfo("========ui_pop_event : {}", popLists.size());
  while (!popLists.empty()) {
    // A copy, because RemovePopList erases the element that front() refers to.
    const PopLayerName name = popLists.front();
    LogInfo("{}", Describe(name).name);
    RemovePopList(name);  // Before it opens, since an opener may raise the event again.
    if (Open(name)) return;
    LogWarning("The popup {} has nothing to show; the next one opens in its place", Describe(name).name);
  }
}

bool UIPopManager::Open(PopLayerName name) {
  // A registered opener decides alone: when it answers false, the layout in the table is not
  // tried.
  if (const auto opener = openers_.find(name); opener != openers_.end()) return opener->second();
  const QueuedPopup& popup = Describe(name);
  // Without an opener, a name with no layout, such as SkyRace, ends here, and so does one whose
  // layout the catalog does not find.
  if (popup.layout.empty() || !Catalog::Instance().FindLayout(popup.layout)) return false;
  Node& layer = Spawn(popup.layout, Global().*popup.root);
  // With this component the layer joins UIManager's list, and its closing can call up the next
  // popup.
  if (name == PopLayerName::StartLayer) layer.GetOrAdd<UIInterface>();
  return true;
}

}  // namespace orvane
