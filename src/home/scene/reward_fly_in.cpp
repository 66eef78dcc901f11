/*
 * Shows rewards as flights across the home screen and credits lives as their hearts land. A reward
 * event starts OnGetReward, which plays the coins, the listed steps and the lives one after
 * another and then opens the card packs that were won. The touch blocker stays up until no pack is
 * left, when the next popup is called. Two queues carry state between the steps: lives_owed_ for
 * lives not yet credited, and cardPackList for packs not yet opened.
 */
#include "home/scene/reward_fly_in.h"

#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/kit/kit.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/fly_icons.h"
#include "home/scene/main_control.h"

namespace orvane {
namespace {

constexpr int kCoinsInFlight = 8;
constexpr int kArrivalsPerBurst = 3;
/// Where the coins of a fly-in appear, in canvas units from the screen's centre, and how far from there.
constexpr Vec2 kCoinsFrom{0, -100};
constexpr Vec2 kCoinsScatter{60, 30};
constexpr double kFadeSeconds = 0.1;
/// Where the "+coins" of a fly-in floats from and to.
constexpr Vec2 kCoinTextStart{0, -120};
constexpr float kCoinTextEndY = 40;
constexpr std::string_view kLivesFlyer = "game_prefabs/livesobj";
constexpr std::string_view kUnlimitedLivesFlyer = "game_prefabs/unlimtLiveObj";

/// Swings back and then flies to a world position, shrinking over the second half of the way.
Tween FlyAway(Node& flyer, Vec2 target, double seconds, float end_scale) {
  return Sequence(flyer)
      .Append(MoveTo(flyer, target, seconds, Space::kWorld).With(Ease::kInBack))
      .Insert(seconds / 2, ScaleTo(flyer, end_scale, seconds / 2));
}

// The layout needs a child called "Text". The heart waits 0.4 s, flies for `seconds`, fades for
// 0.1 s and then destroys itself.
Tween FlyHeart(std::string_view layout, std::string text, float scale, double seconds, float end_scale) {
  Node& heart = OpenPopup(layout);
  heart.SetPosition({0, -80});
  heart.Child("Text").Get<Label>().SetText(std::move(text));
  Utils::PopScale(heart, 0, scale);
  return Sequence(heart)
      .Wait(0.4)
      .Append(FlyAway(heart, Global().lifePos, seconds, end_scale))
      .Append(FadeTo(heart, 0, kFadeSeconds))
      .Then([&heart] { heart.Destroy(); });
}

void FloatCoinText(int num) {
  Node& text = OpenPopup("game_prefabs/coinText");
  text.SetPosition(kCoinTextStart);
  // The text rises by 40 + 120 = 160. It begins to fade at 0.8 s and is gone at 1.2 s, just as the
  // rise ends.
  Utils::FloatAmountText(text, num,
                         {.start_scale = 0.6f,
                          .scale = 1,
                          .grow = 0.4,
                          .fade_in = 0.4,
                          .rise = kCoinTextEndY - kCoinTextStart.y,
                          .rise_seconds = 1.2,
                          .fade_out_at = 0.8,
                          .fade_out = 0.4});
}

}  // namespace

void RewardFlyIn::OnCreated() {
  EventManager::AddEventListener(events::kOnGetReward, this, &RewardFlyIn::OnGetReward);
  EventManager::AddEventListener(events::kFlyLives, this, &RewardFlyIn::FlyLives);
}

// Credits the lives whose hearts are still in flight, which would otherwise be lost with the
// scene. The loop ends because each call takes one entry off the queue.
void RewardFlyIn::OnDestroyed() {
  while (!lives_owed_.empty()) GrantNextLives();
}

// The amount matters only for the text; eight coins fly whatever it is.
void RewardFlyIn::FlyCoin(int num, bool showTxt) {
  AudioManger::PlaySound("coin_appear");
  if (num > 0 && showTxt) FloatCoinText(num);
  const Node& root = *Global().UIRoot;
  // The scatter is given as differences between converted points, so it follows the scale of the
  // canvas.
  const Vec2 from = root.ToWorld(kCoinsFrom);
  FlyIcons(
      this,
      {.icon = "game_prefabs/coin",
       .from = from,
       .to = Global().coinPos,
       .scatter = {{root.ToWorld(kCoinsFrom - kCoinsScatter) - from, root.ToWorld(kCoinsFrom + kCoinsScatter) - from}},
       .count = kCoinsInFlight,
       .end_scale = 0.8f,
       .gap = 0.06,
       .fade_in = kFadeSeconds,
       .pause = 0.1,
       .upper_root = false,
       .on_arrival = [](int index) {
         // The first coin to land announces the change, so the event is sent once and not eight
         // times.
         if (index == 0) EventManager::TriggerEvent(events::kChangeCoin);
       }});
}

void RewardFlyIn::FlyLives(int num) {
  // Noted as owed before the flight starts, so that OnDestroyed can still credit it.
  lives_owed_.push_back(num);
  FlyHeart(kLivesFlyer, std::to_string(num), 1, 1, 0.8f);
  // Equals the heart's 0.4 s wait, 1 s flight and 0.1 s fade, so it must change along with them.
  // As the delay is the same for all hearts, they land in the order of the queue.
  constexpr double kArrival = 1.5;
  After(kArrival, [this] { GrantNextLives(); });
}

void RewardFlyIn::GrantNextLives() {
  const int num = lives_owed_.front();
  lives_owed_.pop_front();
  // Only a single life is added as such; for another number the lives are filled up to the
  // maximum.
  if (num == 1) {
    LifeManager::Instance().AddLife(1);
  } else {
    LifeManager::Instance().RestoreMaxLife();
  }
  SaveManager::Instance().SaveGameData();
}

// Only the flight: no unlimited time is credited here.
void RewardFlyIn::FlyUnlimitLives(int minutes) {
  FlyHeart(kUnlimitedLivesFlyer, RewardItem::SetUnlimitText(minutes), 1.2f, 0.8, 0.6f);
}

// The reward is taken by value, because the coroutine goes on reading it after its pauses, when
// the sender's copy may be gone.
Task RewardFlyIn::OnGetReward(RewardConfig reward) {
  Global().touchPanel->Show();
  co_await Seconds(0.1);
  if (reward.coin > 0) {
    FlyCoin(reward.coin, true);
    co_await Seconds(0.5);
  }
  if (!reward.list.empty()) {
    const Task steps = FlySteps(reward.list);
    co_await steps;
  }
  if (reward.lives > 0) {
    FlyLives(reward.lives);
    co_await Seconds(0.7);
  }
  if (reward.unlimitLife > 0) {
    FlyUnlimitLives(reward.unlimitLife);
    co_await Seconds(0.7);
  }
  co_await Seconds(cardPackList.empty() ? 0.8 : 0.3);
  CardPackCallBack();
}

Task RewardFlyIn::FlySteps(std::vector<RewardStep> steps) {
  const int count = static_cast<int>(steps.size());
  // Supplies the starting places by index in the list, so a step for coins or unlimited lives
  // leaves its place unused.
  const Handle<Node> places = OpenPopup("Reward/rewardPos");
  for (int index = 0; index < count; ++index) {
    const RewardStep& step = steps[index];
    if (step.type == RewardType::limitLife) {
      // Steps hold the minutes of unlimited lives as a negative number: -30 stands for 30 minutes.
      FlyUnlimitLives(-step.num);
    } else if (step.type == RewardType::Coin) {
      FlyCoin(step.num, true);
      co_await Seconds(0.5);
    } else {
      // The pack still flies like other items; its number waits here until CardPackCallBack opens
      // it.
      if (IsCardPackReward(step.type)) cardPackList.push_back(CardPackNumber(step.type));
      FlyItem(step, places->Child(index).local_position(), index, count);
    }
  }
  // For four steps this waits 1 s, while a last item lands after 1.15 s. The places can go before
  // that, since FlyItem has its own copy of the position.
  co_await Seconds(count * 0.1 + 0.6);
  places->Destroy();
}

void RewardFlyIn::FlyItem(const RewardStep& step, Vec2 from, int index, int count) {
  constexpr double kStagger = 0.05;
  auto& item = OpenPopup<RewardItem>(RewardItem::kPath);
  item.node().SetPosition(from);
  item.InitStep(step);
  Utils::PopScale(item, index * kStagger, 0.9f);
  // Adding `count` holds the first item back until the last has begun to pop in. Of four items,
  // the first leaves after 0.4 s and the last after 0.55 s.
  MoveTo(item, Global().startBtnPos, 0.6, Space::kWorld)
      .With(Ease::kInBack)
      .Delay((index + count) * kStagger + 0.2)
      .Then([&item, index] {
        item.node().Destroy();
        // Bursts come with the steps at index 0, 3, 6 and so on, to keep them from piling up on
        // the button.
        if (index % kArrivalsPerBurst == 0) {
          OpenPopup("Assets/Module/book/Prefabs/RewardIn").SetWorldPosition(Global().startBtnPos);
        }
        if (index == 0) MainControl::Instance()->ButtonAction();
        AudioManger::PlaySound("dream2");
      });
}

// Opens one pack and passes itself on as the callback, so the packs follow one another. The call
// that finds the queue empty ends the whole sequence.
void RewardFlyIn::CardPackCallBack() {
  if (cardPackList.empty()) {
    Global().touchPanel->Hide();
    UIManager::Instance().ShowNextUI();
    return;
  }
  const int pack = cardPackList.front();
  // Removed before the pack is opened, so that the callback finds only the packs that remain.
  cardPackList.pop_front();
  CardPackHook::Instance().open(*Global().UIRoot, pack, WhileAlive([this] { CardPackCallBack(); }));
}

void RegisterRewardFlyers() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(kLivesFlyer, [](Node& root) {
    kit::Picture(root, "heart", "icons/heart").Size(190);
    kit::Text(root, "Text", kit::Outlined(80));
  });
  catalog.AddLayout(kUnlimitedLivesFlyer, [](Node& root) {
    kit::Picture(root, "heart", RewardIconPath(RewardType::limitLife)).Size(180);
    kit::Text(root, "Text", kit::kNumber).At(0, -92);
  });
  // Gives the same layout a second name, under which the progress badges spawn it.
  // "game_prefabs/CoinCollect" must already be in the catalog, since the result of the lookup is
  // dereferenced.
  catalog.AddLayout("game_prefabs/CoinCollect2", *catalog.FindLayout("game_prefabs/CoinCollect"));
}

}  // namespace orvane
