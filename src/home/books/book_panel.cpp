/*
 * Shows the current stage on the home screen and counts points into it. Refresh copies the saved
 * record into the panel after CheckPhase has brought it up to date. SetScore either fills the bar
 * and ends, or pays the stage at once and leaves the show to PresentStage, which moves the panel
 * on and calls SetScore again with the surplus. While the rewards are shown, the saved level is
 * therefore one ahead of m_level.
 */
#include "home/books/book_panel.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/countdown.h"
#include "home/animals/animal_manager.h"
#include "home/books/book_manager.h"
#include "home/books/book_rules.h"

namespace orvane {
namespace {

constexpr double kFillSeconds = 0.3;
constexpr double kPhaseRestartDelay = 2;
constexpr float kWonIconScale = 0.75f;
// The offset grows with the index: a stage's third reward, at index 2, starts 40 to the right of
// the stage's reward and 40 above it.
constexpr Vec2 kWonIconStep{20, 0};
constexpr Vec2 kWonIconLift{0, 40};
constexpr double kWonIconGap = 0.1;
constexpr double kAfterWonIcons = 0.4;

std::string Progress(int score, int needs) { return fmt::format("{}/{}", score, needs); }

}  // namespace

void BookPanel::OnCreated() { ui_.button->OnClick(this, &BookPanel::OnTap); }

void BookPanel::OnStarted() { Refresh(); }

void BookPanel::Refresh() {
  // Comes first, since it may start a new phase and so change the score and end date copied below.
  m_level = BookManager::Instance().CheckPhase();
  const BookData& data = Books();
  m_score = data.score;
  m_recordTime = data.endDate;
  ShowStage();
  Countdown::Start(
      this, ui_.m_timeText, [this] { return BookSecondsLeft(m_recordTime); }, [this] { OnPhaseEnd(); },
      FormatEventCountdown, {.hide = node()});
}

// Works from m_level, not from the saved level, which moves on before the rewards have been shown.
void BookPanel::ShowStage() {
  const std::vector<BookStep>& stages = BookManager::Instance().Stages();
  if (stages.empty()) return node().Hide();
  if (m_level < static_cast<int>(stages.size())) {
    m_bookStep = stages[m_level];
    ui_.m_loadBar->SetCount(m_score, m_bookStep.needs);
    ui_.m_rewardItem->node().Show();
    ui_.m_rewardItem->InitTier(m_bookStep);
  } else {
    m_bookStep = stages.back();
    ui_.m_loadBar->SetPercent(1);
    ui_.m_loadBar->text->SetText(Tr("Completed!"));
    ui_.m_rewardItem->node().Hide();
  }
}

void BookPanel::OnPhaseEnd() {
  node().Hide();
  // CheckPhase starts the next phase only once the time is past endDate, so the delay carries the
  // clock beyond it. Refresh then starts a countdown to the new end.
  After(kPhaseRestartDelay, [this] {
    Refresh();
    node().Show();
  });
}

void BookPanel::OnTap() {
  AudioManger::PlayButtonSound();
  Spawn(m_level > 0 ? kTrackPath : kIntroPath, *Global().UIRoot2);
}

void BookPanel::EndAction() {
  // Taken out before it runs, so that it is called once and may itself set another.
  if (const Callback action = std::exchange(m_endAction, {})) action();
}

// A surplus carries on from stage to stage. With 7 of 10 and 15 more, the sum is 22: the stage
// pays and 12 are kept. If the next stage also needs 10, it pays too, and the one after starts
// with 2. Reaching the need exactly completes the stage; the next is then counted with 0, which
// still leads to EndAction.
void BookPanel::SetScore(int num) {
  const int stages = static_cast<int>(BookManager::Instance().Stages().size());
  if (m_level >= stages) return EndAction();
  const int needs = m_bookStep.needs;
  const int before = m_score;
  m_score += num;
  if (m_score < needs) {
    Books().score = m_score;
    BookManager::Instance().SaveData();
    ui_.m_loadBar->FillPercent(static_cast<float>(m_score) / needs, kFillSeconds);
    // The doubled braces survive the formatting: with a need of 10 the pattern is "{0}/10", and
    // the rolling number takes the place of {0}.
    Utils::RollNumber(ui_.m_loadBar->text, fmt::format("{{0}}/{}", needs), before, m_score);
    After(kFillSeconds, [this, needs] { ui_.m_loadBar->text->SetText(Progress(m_score, needs)); });
    LogInfo("the books have been counted");
    return EndAction();
  }
  m_tempScore = m_score - needs;
  m_score = 0;
  // The stage pays now; what follows only shows it.
  const BookStep reached = m_bookStep;
  BookManager::Instance().CompleteStage();
  AnimalManager::Instance().DOAnimalTask(AnimalTaskType::book, 1);
  ui_.m_loadBar->FillPercent(1, kFillSeconds);
  After(kFillSeconds, [this, needs] { ui_.m_loadBar->text->SetText(Progress(needs, needs)); });
  PresentStage(reached, m_level + 1 >= stages);
}

// Takes the stage by value, because the coroutine runs on after the call returns and AdvanceTo
// replaces m_bookStep on the way.
Task BookPanel::PresentStage(BookStep stage, bool last) {
  Node& reward_icon = ui_.m_rewardItem->node();
  m_rewardPos = reward_icon.world_position();
  co_await Seconds(0.3);
  int card_pack = 0;
  for (size_t i = 0; i < stage.list.size(); ++i) {
    const RewardStep& reward = stage.list[i];
    auto& won = Spawn<RewardGet2>(RewardGet2::kPath, node());
    won.Init(reward.type, reward.num);
    won.node().SetLocalPosition(reward_icon.local_position() + kWonIconStep * static_cast<float>(i) + kWonIconLift);
    Utils::PopAndFloatAway(won, {.scale = kWonIconScale, .hold = 0.6, .rise = 100});
    if (IsCardPackReward(reward.type)) card_pack = CardPackNumber(reward.type);
    if (i + 1 < stage.list.size()) co_await Seconds(kWonIconGap);
  }
  co_await Seconds(kAfterWonIcons);
  if (card_pack > 0) {
    co_await Seconds(0.6);
    // Shared, since the popup may outlive this panel; and the popup may also go without being closed.
    // The callbacks are named before they are handed on: a temporary one inside a coroutine is destroyed twice.
    const auto closed = std::make_shared<bool>(false);
    const Callback on_closed = [closed] { *closed = true; };
    const Handle<Node> popup = CardPackHook::Instance().open(*Global().UIRoot, card_pack, on_closed);
    const std::function<bool()> gone = [closed, popup] { return *closed || !popup; };
    co_await Until(gone);
  }
  AdvanceTo(m_level + 1);
  SaveManager::Instance().SaveGameData();
  // After the last stage there is nothing left to fill, so the surplus is not counted and the
  // callback runs here.
  if (last) {
    ShowStage();
    co_return EndAction();
  }
  reward_icon.SetWorldPosition(m_rewardPos);
  Utils::PopScale(reward_icon, 0, kRewardScale);
  Spawn("Assets/Module/book/Prefabs/RewardIn_9", *Global().UIRoot).SetWorldPosition(m_rewardPos);
  AudioManger::PlaySound("book1");
  co_await Seconds(0.3);
  ui_.m_loadBar->SetPercent(0);
  // m_tempScore is cleared before the call, as SetScore stores a new surplus there when this one
  // completes the next stage too.
  SetScore(std::exchange(m_tempScore, 0));
}

void BookPanel::AdvanceTo(int level) {
  m_level = level;
  ShowStage();
}

}  // namespace orvane
