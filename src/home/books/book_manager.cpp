/*
 * Keeps the event's phase and track in the save and carries a won level's points to the home
 * panel. Init spawns the panel, whose refresh calls CheckPhase to start or change the phase.
 * PlayBookAction starts ArriveOnPanel, which ends in BookPanel::SetScore, and that calls
 * CompleteStage when a stage is reached. Global().bookScore holds the points until they are
 * counted.
 */
#include "home/books/book_manager.h"

#include "engine/core/log.h"
#include "engine/scene/built.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/album/paster_manager.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/game_config.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "home/animals/animal_manager.h"
#include "home/books/book_panel.h"
#include "home/books/book_rules.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr std::string_view kBigBookPath = "Assets/Module/book/Prefabs/BigBook";
constexpr std::string_view kDimPath = "Assets/Module/book/Prefabs/bookNode";
constexpr std::string_view kMarkPath = "Assets/Module/book/Prefabs/BookMark";
constexpr float kDimAlpha = 0.8f;
constexpr float kBookLandingScale = 0.54f;
constexpr float kJumpPower = -2;

/// Lifts the panel over the dimming while the book lands on it.
constexpr int kOverDimming = 1;

// The panel owns the flight, which so ends with the home screen. The dimming may go before the flight has ended,
// with the other popups, and then the points are counted at once.
Task ArriveOnPanel(Handle<BookPanel> panel, Callback callback, [[maybe_unused]] Owner owner) {
  co_await Seconds(0.4);
  Node& root = *Global().UIRoot;
  const Handle<Node> big_book = Spawn(kBigBookPath, root);
  const Handle<Node> layer = Spawn(kDimPath, root);
  // Taken while the book is still child 0: the burst, once moved into the dimming and sent to the
  // back, takes that place.
  const Handle<Node> book = layer->Child(0);
  // The burst shines over the dimming, behind the book.
  big_book->SetParent(*layer, Keep::kScreenPlace);
  big_book->SendToBack();
  book->Child("Text").Get<Label>().SetText(fmt::format("+{}", Global().bookScore));
  layer->Get<Image>().SetAlpha(0);
  FadeGraphicTo(layer, kDimAlpha, 0.2);
  book->SetScale(0);
  Utils::PopScale(book, 0.1);
  panel->node().SetSortOrder(kOverDimming);
  const Vec2 landing = panel->node().Child(1).world_position();
  co_await Seconds(0.1);

  // The dimming can go during a wait, so it is tested again afterwards. If it is gone by now, the
  // points are counted 0.5 s after the start instead of 1.3 s.
  if (layer) {
    AudioManger::PlaySound("book1");
    co_await Seconds(0.3);
  }
  if (layer) {
    AudioManger::PlaySound("book3");
    FadeGraphicTo(layer, 0, 0.2).Delay(0.2);
    JumpTo(book, landing, kJumpPower, 0.5, Space::kWorld);
    ScaleTo(book, kBookLandingScale, 0.5);
    // Together with the 0.3 below this makes up the 0.5 of the jump, so the book has landed when
    // its layer is destroyed.
    co_await Seconds(0.2);
  }
  if (big_book) big_book->Destroy();
  if (layer) co_await Seconds(0.3);

  // Read before the layer is destroyed, since the book goes with it.
  const Vec2 mark_at = book ? book->world_position() : landing;
  if (layer) layer->Destroy();
  panel->node().SetSortOrder(std::nullopt);
  AudioManger::PlaySound("book2");
  if (const Handle<Node> canvas = SceneRoot().Find("Canvas")) Spawn(kMarkPath, *canvas).SetWorldPosition(mark_at);
  // Must be set before SetScore, which may run it at once.
  panel->SetEndAction(std::move(callback));
  // Emptied as it is read, so that a later PlayBookAction cannot count the same points again.
  const int points = std::exchange(Global().bookScore, 0);
  panel->SetScore(points);
}

}  // namespace

void BookManager::Init(Node& root) {
  if (Global().curLevel < GameConfig::OpenBooksLevel) {
    Global().isOpenBooks = false;
    return;
  }
  m_bookPanel = Spawn<BookPanel>(kPanelPath, root);
  Built(m_bookPanel->node()).At(kBooksPanelPlace);
}

void BookManager::PlayBookAction(Callback callback) {
  if (!m_bookPanel || Global().bookScore <= 0) {
    if (callback) callback();
    return;
  }
  ArriveOnPanel(m_bookPanel, std::move(callback), Owner(m_bookPanel));
}

void BookManager::StartPhase(DateTime now) {
  const BookPhase phase = BookPhaseAt(now);
  GetBookData().endDate = phase.end;
  GetBookData().taskType = phase.type;
  // Sent once the new type is stored, because BookIcon reads it when the event arrives.
  EventManager::TriggerEvent(events::kBookEnd);
}

int BookManager::CheckPhase() {
  BookData& data = GetBookData();
  const DateTime now = Now();
  if (!data.isOpen) {
    StartPhase(now);
    data.isOpen = true;
    SaveData();
    Global().bookScore = 0;
    UIPopManager::Instance().AddPopList(PopLayerName::BookStart);
  } else if (now > data.endDate) {
    // At the very moment of endDate the old phase still runs. Points not yet counted belong to
    // that phase and are dropped along with its track.
    StartPhase(now);
    Global().bookScore = 0;
    data.score = 0;
    data.level = 0;
    SaveData();
    UIPopManager::Instance().AddPopList(PopLayerName::BookStart);
  }
  const int stages = static_cast<int>(Stages().size());
  Global().isOpenBooks = data.level < stages;
  // Caps a saved level that lies past the end, since the track depends on the phase type and on
  // card packs: level 12 of 10 stages answers 10.
  return std::min(data.level, stages);
}

const std::vector<BookStep>& BookManager::Stages() {
  return BookStages(GetBookData().taskType, PasterManager::Instance().openCardPack);
}

void BookManager::CompleteStage() {
  BookData& data = GetBookData();
  // Needs a current stage; BookPanel::SetScore returns before calling this when the track is
  // complete.
  const BookStep& stage = At(Stages(), data.level);
  std::vector<RewardStep> goods;
  for (const RewardStep& reward : stage.list) {
    if (!IsCardPackReward(reward.type)) goods.push_back(reward);
  }
  SaveManager::Instance().SaveRewardData(goods, "book");
  data.level += 1;
  // Points beyond the stage's need stay with BookPanel, which counts them towards the next stage.
  data.score = 0;
  SaveData();
  // The level has already moved on, so the first completed stage reports 1.
  UserEventSdk::Event(IsDronePhase() ? "DroneEvent" : "BookEvent", "passLv", data.level);
  LogInfo("the books track reached stage {}", data.level);
}

}  // namespace orvane
