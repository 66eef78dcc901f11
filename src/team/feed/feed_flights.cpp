/*
 * Plays the feed's reward animations: amounts that float up and fade, and icons that fly to the
 * header of the team page. The header flights have the page show the matching bar and then share
 * Fly, which raises the counter event when a chosen icon lands and brings the title back after the
 * last one. They go through TeamControl::Instance(), so the page has to exist, while the lives
 * badge runs on SceneOwner() and needs no page. No balance is changed here.
 */
#include "team/feed/feed_flights.h"

#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/fly_icons.h"
#include "team/tab/team_control.h"

namespace orvane {
namespace {

constexpr double kStartDelay = 0.02;
constexpr double kTitleDelay = 0.4;

// The callback keeps its own Handle, because the sequence runs it long after the caller's
// reference has gone out of scope.
Callback Destroying(Node& node) {
  return [node = Handle<Node>(node)] { node->Destroy(); };
}

void FloatAmount(Vec2 from, int amount) {
  Node& text = OpenTeamPopup("game_prefabs/coinText");
  text.SetWorldPosition(from);
  // The fade starts at 0.8 and takes 0.4, so it ends at 1.2, together with the rise.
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
  // Only a view, though the struct is copied into callbacks that run after the caller has
  // returned: it must point at lasting text, such as a string literal.
  std::string_view icon;
  int amount = 0;
  int count = 1;
  /// Seconds between two icons.
  double gap = 0;
  /// How far from the start an icon may appear.
  float scatter = 0;
  /// Raised when the icon of this index arrives.
  GameEvent<> counted;
  // Must be an index that occurs among the count icons, or the event is never raised.
  int counted_at = 0;
};

void Fly(TeamControl& page, const HeaderFlight& header, Vec2 from, Vec2 to) {
  // Everything but the page is copied, since the body runs after Fly has returned.
  page.After(kStartDelay, [=, &page] {
    FloatAmount(from, header.amount);
    const float scatter = header.scatter;
    FlyIcons(page, {.icon = std::string(header.icon),
                    .from = from,
                    .to = to,
                    .scatter = {{{-scatter, -scatter}, {scatter, scatter}}},
                    .count = header.count,
                    .end_scale = 0.8f,
                    .gap = header.gap,
                    .fade_in = 0.1,
                    .seconds = 1,
                    .burst_every = 1,
                    .upper_root = false,
                    .on_arrival =
                        [header](int index) {
                          // One event for the whole flight, however many icons land: the counter
                          // is told once.
                          if (index == header.counted_at) EventManager::TriggerEvent(header.counted);
                        },
                    // Once the last icon has faded.
                    .on_done = [&page] { page.After(kTitleDelay, [&page] { page.ShowTitle(); }); }});
  });
}

}  // namespace

void FloatHelpCoins(NodeRef button, int amount) {
  button->After(kStartDelay, [button = Handle<Node>(*button), amount] {
    auto& reward = Spawn<RewardGet2>(RewardGet2::kPath, button);
    reward.Init(RewardType::Coin, amount);
    Node& shown = reward.node();
    shown.SetLocalPosition({0, 40});
    shown.SetScale(0.9f);
    // Rises from 40 to 110 above the button in 1.2 seconds. The fade covers the last 0.4 of them,
    // and only then is the node destroyed.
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
  // Icon 3 leaves 3 * 0.12 = 0.36 seconds after the first, so the counter changes just before the
  // last icon, 4, comes in.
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
  // Aims at the global coin position, not at the page's own flight target as the other two flights
  // do.
  Fly(page, flight, from, Global().coinPos);
}

void FloatUnlimitedLives(Vec2 from, int minutes) {
  SceneOwner().After(kStartDelay, [=] {
    Node& badge = OpenPopup("game_prefabs/unlimtLiveObj");
    badge.Child("Text").Get<Label>().SetText(RewardItem::SetUnlimitText(minutes));
    badge.SetWorldPosition(from);
    badge.SetAlpha(0);
    // Takes 0.1 + 1 + 0.2 + 0.2 = 1.5 seconds in all. The alpha of 0 set above lets the first fade
    // start from nothing.
    Sequence(badge)
        .Append(FadeTo(badge, 1, 0.1))
        .Append(MoveBy(badge, {0, 100}, 1).With(Ease::kInSine))
        .Wait(0.2)
        .Append(FadeTo(badge, 0, 0.2))
        .Then(Destroying(badge));
  });
}

}  // namespace orvane
