/*
 * Loads, changes and saves the player's decoration progress, and looks up the tables that describe
 * rooms and chests. Access goes through GetDecorProgress, which loads the save on first use. A
 * step is first paid, which marks it claimed, and later finished, which turns the claim into an
 * unlocked object and may earn a chest.
 */
#include "home/decor/decor_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/table.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"

namespace orvane {

DecorProgress& DecorManager::GetDecorProgress() {
  if (!decorProgress.loaded()) LoadGameData();
  return *decorProgress;
}

void DecorManager::LoadGameData() {
  decorProgress.Load();
  for (RoomData& room : decorProgress->roomDatas) {
    if (!room.steps.empty()) continue;
    // A room without a map is rebuilt from its list, keyed by step name. The exchange empties the
    // list, and SaveData fills it again from the map.
    for (const StepData& step : std::exchange(room.stepList, {})) room.steps[step.stepName] = step;
  }
}

void DecorManager::SaveData() {
  for (RoomData& room : GetDecorProgress().roomDatas) {
    room.stepList.clear();
    for (const auto& [name, step] : room.steps) room.stepList.push_back(step);
  }
  decorProgress.Save("The decorations have been saved.");
}

int DecorManager::started_rooms() { return std::min<int>(GetDecorProgress().roomDatas.size(), kDecorRoomCount); }

RoomData& DecorManager::room(int number) { return At(GetDecorProgress().roomDatas, number - 1); }

DecorCounts DecorManager::counts(int number) { return CountDecor(room(number), DecorDataOf(number)); }

void DecorManager::StartRoom(int number, const std::vector<std::string>& object_names) {
  DecorProgress& progress = GetDecorProgress();
  progress.roomIndex = number;
  // This is settled before the room is added, since adding it changes the count. Just one room is
  // added, so rooms have to be started in order.
  const bool is_new = started_rooms() < number;
  if (is_new) progress.roomDatas.emplace_back();
  // Objects that already have a record keep it, so entering a room again does not reset its
  // progress.
  for (const std::string& name : object_names) room(number).steps.try_emplace(name, StepData{.stepName = name});
  if (is_new) SaveData();
}

bool DecorManager::PayStep(int number, const DecorStep& step) {
  if (Wallet().potion < step.potion) return false;
  // The report carries the balance before the payment.
  QuilloSdk::Instance().SetAreaItemEvent(fmt::format("{}_{}", number, step.name));
  Wallet().potion -= step.potion;
  room(number).steps[step.name].isClaim = true;
  SaveManager::Instance().SaveGameData();
  SaveData();
  // Listeners are told last, so one that reads the balance finds the payment already taken.
  EventManager::TriggerEvent(events::kChangePotion);
  return true;
}

std::optional<AreaBox> DecorManager::FinishStep(int number, const std::string& name) {
  const auto step = room(number).steps.find(name);
  // A step that is already done answers nothing, so finishing it twice cannot grant a second
  // chest.
  if (step == room(number).steps.end() || step->second.isUnlock) return std::nullopt;
  step->second.isClaim = false;
  step->second.isUnlock = true;
  // The count comes after the step is marked, so it includes this one: in a room of 10 steps the
  // fifth earns the half chest and the tenth the full one.
  const DecorCounts now = counts(number);
  const std::optional<AreaBox> box = AreaBoxEarnedAt(now.done, now.total);
  if (box) SaveManager::Instance().SaveRewardData(AreaBoxReward(*box).list, "decor_scene");
  SaveData();
  return box;
}

const DecorData& DecorDataOf(int room) { return Table<DecorData>(fmt::format("decor/decor{}", room)); }

const BookStep& AreaBoxReward(AreaBox box) {
  // The enum's value is the index into the table, so the two must keep the same order.
  return At(Table<BookConfigs>("decor/AreaRewardConfigs").list, static_cast<int>(box));
}

std::string AreaPicturePath(int room) { return fmt::format("decor/area/{}", room); }

std::string AreaTitleKey(int room) { return fmt::format("area_{}", room); }

}  // namespace orvane
