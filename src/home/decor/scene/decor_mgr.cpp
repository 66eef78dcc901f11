/*
 * Runs a room's scene, matching each step to the scene object whose node has the step's name.
 * OnCreated gathers the objects and starts the room, and OnStarted then shows the settled ones and
 * hides the rest. A kDecorBegin event records the step and starts a timed reveal, which ends with
 * kDecorEnd. ShowAll replays the room from the data's list and leaves the save alone.
 */
#include "home/decor/scene/decor_mgr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/events/events.h"
#include "home/animals/animal_manager.h"
#include "home/decor/decor_manager.h"

namespace orvane {
namespace {

constexpr double kPauseBeforeReveal = 0.5;
constexpr double kPauseAfterReveal = 0.3;
constexpr double kPauseBeforeAnimalTask = 1;
constexpr double kPauseAroundReplay = 0.5;

}  // namespace

DecorMgr& DecorMgr::Load(int room, NodeRef parent) {
  Node& scene = ABManager::Instance().GetBundle(BundleOf(room)).LoadAsset(AssetOf(room)).Spawn(parent);
  scene.SendToBack();
  return scene.Get<DecorMgr>();
}

std::string DecorMgr::BundleOf(int room) { return "room/" + AssetOf(room); }

std::string DecorMgr::AssetOf(int room) { return "scene" + std::to_string(room); }

void DecorMgr::OnCreated() {
  m_decorLists = node().AllBelow<DecorObj>();
  EventManager::AddEventListener(events::kDecorBegin, this, &DecorMgr::DecorBegin);
  std::vector<std::string> names;
  for (const auto& object : m_decorLists) names.push_back(object->node().name());
  // StartRoom gets the object names here, before OnStarted reads the state of those steps.
  DecorManager::Instance().StartRoom(curIndex, names);
}

void DecorMgr::OnStarted() {
  RoomData& room = DecorManager::Instance().room(curIndex);
  for (const auto& object : m_decorLists) {
    if (room.steps[object->node().name()].settled()) {
      object->ShowStatic();
    } else {
      object->node().Hide();
    }
  }
  EventManager::TriggerEvent(events::kUpdateDecorProgress);
}

int DecorMgr::GetStepIndex(const DecorStep& step) const {
  LogInfo("{}", step.name);
  const auto found = std::ranges::find(m_decorLists, GetDecorObj(step.name));
  // An unknown name gives an empty handle, which matches no entry, so the result is 0, the same as
  // for the first object.
  return found == m_decorLists.end() ? 0 : found - m_decorLists.begin();
}

Handle<DecorObj> DecorMgr::GetDecorObj(std::string_view step_name) const {
  const auto found =
      std::ranges::find_if(m_decorLists, [&](const auto& object) { return object->node().name() == step_name; });
  return found == m_decorLists.end() ? Handle<DecorObj>() : *found;
}

void DecorMgr::DecorBegin(const DecorStep& step) {
  StepData& state = DecorManager::Instance().room(curIndex).steps[step.name];
  // The flags are set and saved before the reveal, which goes on for seconds after this method has
  // returned.
  state.isMaking = true;
  state.isClaim = true;
  DecorManager::Instance().SaveData();
  DelayDecorRoom(At(m_decorLists, GetStepIndex(step)));
}

// With a clip of 0.9 s, kDecorEnd comes 0.5 + 0.9 + 0.3 = 1.7 s after the start, and the animal
// task one second later.
Task DecorMgr::DelayDecorRoom(Handle<DecorObj> object) {
  co_await Seconds(kPauseBeforeReveal);
  object->node().Show();
  co_await Seconds(object->ShowAni());
  object->ShowEffectAndFly();
  co_await Seconds(kPauseAfterReveal);
  EventManager::TriggerEvent(events::kDecorEnd, object->node().name());
  co_await Seconds(kPauseBeforeAnimalTask);
  AnimalManager::Instance().DOAnimalTask(AnimalTaskType::decor, 1);
}

Task DecorMgr::ShowAll(bool then_close) {
  // Stops and hides every object before the first pause, so that the replay starts from an empty
  // room.
  for (const auto& object : m_decorLists) {
    object->ClearTracks();
    object->node().Hide();
  }
  co_await Seconds(kPauseAroundReplay);
  for (const DecorStep& step : DecorDataOf(curIndex).list) {
    const Handle<DecorObj> object = GetDecorObj(step.name);
    // The replay follows the data's order, not the scene's, and passes over steps that have no
    // object.
    if (!object) continue;
    object->node().Show();
    // Half a clip's wait makes the reveals overlap: with 0.9 s clips, one starts every 0.45 s.
    co_await Seconds(object->ShowAni() / 2);
  }
  co_await Seconds(kPauseAroundReplay);
  if (then_close) EventManager::TriggerEvent(events::kDecorClose);
}

}  // namespace orvane
