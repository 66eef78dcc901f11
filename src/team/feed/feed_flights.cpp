#include "team/feed/feed_flights.h"

#include "engine/core/random.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

constexpr double kStartDelay = 0.02;

Callback Destroying(Node& node) {
  return [node = Handle<Node>(node)] { node->Destroy(); };
}

void FloatAmount(Vec2 from, int amount) {
  Node& text = OpenTeamPopup("game_prefabs/coinText");
  text.SetWorldPosition(from);
  Utils::FloatAmountText(text, amount,
                         {.start_scale = 0.5f,
                          .scale = 0.9f,
                          .grow = 0.4,
                          .fade_in = 0.4,
                          .rise = 60,
                          .rise_seconds = 1.2,
                          .fade_out_at = 0.8,
                          .fade_out = 0.4});
}

struct HeaderFlight {
  std::string_view icon;
  int amount = 0;
  int count = 1;
  /// Seconds between two icons.
  double gap = 0;
  /// How far from the start an icon may appear.
  float scatter = 0;
  /// Raised when the icon of this index arrives.
  GameEvent<> counted;
  int counted_at = 0;
};

void Launch(const HeaderFlight& flight, int index, Vec2 from, Vec2 to) {
  Node& icon = OpenPopup(flight.icon);
  icon.SetWorldPosition(from + flight.scatter * Vec2{CosmeticRng().Float(-1, 1), CosmeticRng().Float(-1, 1)});
  icon.SetAlpha(0);
  const auto arrive = [=] {
    OpenPopup("game_prefabs/CoinCollect").SetWorldPosition(to);
    if (index == flight.counted_at) EventManager::TriggerEvent(flight.counted);
  };
  Sequence(icon)
      .Append(FadeTo(icon, 1, 0.1))
      .Append(MoveTo(icon, to, 1, Space::kWorld).With(Ease::kInBack))
      .Join(ScaleTo(icon, 0.8f, 0.5).Delay(0.5))
      .Call(arrive)
      .Append(FadeTo(icon, 0, 0.1))
      .Wait(0.3)
      .Then([icon = Handle<Node>(icon), last = index == flight.count - 1] {
        icon->Destroy();
        if (last) TeamControl::Instance()->ShowTitle();
      });
}

void Fly(TeamControl& page, const HeaderFlight& flight, Vec2 from, Vec2 to) {
  page.After(kStartDelay, [=] { FloatAmount(from, flight.amount); });
  for (int index = 0; index < flight.count; ++index) {
    page.After(kStartDelay + index * flight.gap, [=] { Launch(flight, index, from, to); });
  }
}

}  // namespace

void FloatHelpCoins(NodeRef button, int amount) {
  button->After(kStartDelay, [button = Handle<Node>(*button), amount] {
    auto& reward = Spawn<RewardGet2>(RewardGet2::kPath, button);
    reward.Init(RewardType::Coin, amount);
    Node& shown = reward.node();
    shown.SetLocalPosition({0, 40});
    shown.SetScale(0.9f);
    Sequence(shown).Append(MoveBy(shown, {0, 70}, 1.2)).Insert(0.8, FadeTo(shown, 0, 0.4)).Then(Destroying(shown));
  });
}

void FlyHelpCoin(Vec2 from, int amount) {
  TeamControl& page = *TeamControl::Instance();
  page.ShowCoinBar();
  Fly(page, {.icon = "game_prefabs/coin", .amount = amount, .counted = events::kChangeCoin}, from, page.FlightTarget());
}

void FlyClaimedPotions(Vec2 from, int amount) {
  TeamControl& page = *TeamControl::Instance();
  page.ShowPotionBar();
  const HeaderFlight flight{.icon = "game_prefabs/potion",
                            .amount = amount,
                            .count = 5,
                            .gap = 0.12,
                            .counted = events::kChangePotion,
                            .counted_at = 3};
  Fly(page, flight, from, page.FlightTarget());
}

void FlyGiftCoins(Vec2 from, int amount) {
  TeamControl& page = *TeamControl::Instance();
  page.ShowCoinBar();
  const HeaderFlight flight{.icon = "game_prefabs/coin",
                            .amount = amount,
                            .count = 3,
                            .gap = 0.03,
                            .scatter = 0.2f,
                            .counted = events::kChangeCoin};
  Fly(page, flight, from, Global().coinPos);
}

void FloatUnlimitedLives(Vec2 from, int minutes) {
  SceneOwner().After(kStartDelay, [=] {
    Node& badge = OpenPopup("game_prefabs/unlimtLiveObj");
    badge.Child("Text").Get<Label>().SetText(RewardItem::SetUnlimitText(minutes));
    badge.SetWorldPosition(from);
    badge.SetAlpha(0);
    Sequence(badge)
        .Append(FadeTo(badge, 1, 0.1))
        .Append(MoveBy(badge, {0, 100}, 1).With(Ease::kInSine))
        .Wait(0.2)
        .Append(FadeTo(badge, 0, 0.2))
        .Then(Destroying(badge));
  });
}

}  // namespace orvane
