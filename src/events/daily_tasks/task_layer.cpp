/*
 * Shows the running task and pays its milestones. On creation the layer copies the task's table
 * row, then fills either the three cells or the single one from the live record. A claim marks the
 * flag, pays, saves and, when nothing is left to claim, starts the next task and closes the layer.
 * The event at the end lets the home button redraw from the new state.
 */
#include "events/daily_tasks/task_layer.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "events/album/paster_manager.h"
#include "events/daily_tasks/task_manager.h"
#include "foundation/events/events.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr int kCardPack = 2;

/// While the album is open, the third milestone pays a card pack in place of its list.
bool PaysCardPack(int milestone) {
  return milestone == kMostTaskMilestones - 1 && PasterManager::Instance().openCardPack;
}

std::string RewardItemName(int milestone) { return fmt::format("rewardItem{}", milestone); }

/// The list as the home screen flies it in, with the coins apart.
RewardConfig AsFlyIn(std::vector<RewardStep> list) {
  RewardConfig config{.list = std::move(list)};
  // The search runs backwards and finds the last coin entry. The base() of a reverse iterator
  // points one past its element, hence std::prev for the erase. A list of 500 coins and 1 light
  // ball becomes coin 500 and a list with just the light ball.
  const auto coins = std::ranges::find(config.list.rbegin(), config.list.rend(), RewardType::Coin, &RewardStep::type);
  if (coins != config.list.rend()) {
    config.coin = coins->num;
    config.list.erase(std::prev(coins.base()));
  }
  return config;
}

}  // namespace

std::string TaskLayer::PathOf(int type) { return fmt::format("UI/task/TaskLayer{}", type); }

bool TaskLayer::Open() {
  const std::string path = PathOf(DailyTask().task_type);
  // Type 0, the value before the first draw, gives "UI/task/TaskLayer0", for which AddLayouts
  // registers no screen.
  if (!Catalog::Instance().FindLayout(path)) return false;
  OpenPopup(path);
  return true;
}

void TaskLayer::OnCreated() {
  BaseUI::OnCreated();
  // A copy, so the layer keeps its own goals and rewards even after ResetTaskActivity has moved
  // the record to another row.
  task_ = TaskManager::Instance().running_task();
  ui_.m_closeBtn->OnClick(this, &TaskLayer::OnCloseEvent);
  InitView();
}

void TaskLayer::InitView() {
  ui_.panel1->SetActive(has_three_milestones());
  ui_.panel2->SetActive(!has_three_milestones());
  if (!has_three_milestones()) {
    ui_.single_rewards->Set(At(task_.taskArrays, 0).rewards);
    ShowProgress(*ui_.panel2, 0);
    return;
  }
  for (int i = 0; i < kMostTaskMilestones; ++i) {
    AddRewardItem(i);
    // The reward item must exist before SetClaim, which finds it by name to hide it.
    if (ShowProgress(ui_.panel1->Child(i), i) && DailyTask().claimed(i)) SetClaim(i);
  }
}

void TaskLayer::AddRewardItem(int i) {
  const Built item = Spawn<RewardItem>(RewardItem::kPath, ui_.panel1->Child(i));
  item.At(0, 100).node().SetName(RewardItemName(i));
  if (PaysCardPack(i)) {
    item->InitCardPack(kCardPack);
  } else {
    // The cell pictures the first entry of the list, while PayRewardList pays the whole list.
    item.Scale(0.8f)->InitNewStep(At(At(task_.taskArrays, i).rewards, 0));
  }
}

bool TaskLayer::ShowProgress(Node& cell, int i) {
  const int count = DailyTask().task_num;
  const int goal = At(task_.taskArrays, i).collect;
  // A count of 12 towards 30 reads "12/30" and fills 0.4 of the bar. A goal of 0 counts as
  // reached, so it doesn't get to the division.
  if (count < goal) {
    cell.Child("green_32").Get<Label>().SetText(fmt::format("{}/{}", count, goal));
    cell.Child("jindubar").Get<kit::ProgressBar>().SetProgress(static_cast<float>(count) / goal);
    return false;
  }
  for (const std::string_view part : {"green_32", "jindubar", "jinduban", "pink_66"}) cell.Child(part).Hide();
  cell.Get<RoundedBox>().SetStyle(kReachedLook);
  Node& claim = cell.Child("claim");
  claim.Show();
  claim.Get<Button>().OnClick(this, [this, i] { OnClaimEvent(i); });
  return true;
}

void TaskLayer::SetClaim(int i) {
  Node& cell = ui_.panel1->Child(i);
  cell.Get<RoundedBox>().SetStyle(kClaimedLook);
  cell.Child(RewardItemName(i)).Hide();
  Spawn(kTickPath, cell).SetPosition({0, 50});
  // Disabling the button keeps a claimed milestone from being paid twice.
  kit::SetAvailable(cell.Child("claim").Get<Button>(), false);
}

void TaskLayer::OnClaimEvent(int i) {
  node().Hide();  // Until the reward has been shown, whose end brings back the first open layer.
  TaskConfigData& data = DailyTask();
  data.claimed(i) = true;
  if (PaysCardPack(i)) {
    CardPackHook::Instance().open(*Global().UIRoot, kCardPack, [] { UIManager::Instance().ShowNextUI(); });
  } else {
    PayRewardList(i);
  }
  TaskManager::Instance().SaveData();

  if (has_three_milestones()) SetClaim(i);
  // Milestones can be claimed in any order once reached, so all three flags are tested. This has
  // to come before the reset, which clears them in the same record.
  if (!has_three_milestones() || (data.task_reward_1 && data.task_reward_2 && data.task_reward_3)) {
    TaskManager::Instance().ResetTaskActivity();
    node().Get<UIInterface>().SetIsReward(true);
    node().Destroy();
  }
  EventManager::TriggerEvent(events::kGetTaskOpen);
}

void TaskLayer::PayRewardList(int i) {
  const std::vector<RewardStep>& rewards = At(task_.taskArrays, i).rewards;
  EventManager::TriggerEvent(events::kOnGetReward, AsFlyIn(rewards));
  SaveManager::Instance().SaveRewardData(rewards, "task_coin");
}

}  // namespace orvane
