#include "board/reactions/targets/fly_ins.h"

#include "board/board_feature.h"
#include "board/game_control.h"
#include "board/pieces/element.h"
#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/util/bezier_utils.h"

namespace orvane {
namespace {

constexpr std::string_view kFlyInPath = "target/Image";
constexpr std::string_view kBonusCoinPath = "game_prefabs/coin";

// Items from the columns left of this one swing out to the right.
constexpr int kFirstLeftSwingColumn = 3;
// Seconds by which flights of one sort differ, so that they do not arrive as one.
constexpr float kSpread = 0.2f;
constexpr float kLongestHesitation = 0.1f;
constexpr double kHopTime = 0.15;
// In world units.
constexpr float kSlotJumpHeight = 1;

std::vector<Vec2> SwoopPath(Vec2 start, Cell from, Vec2 end) {
  const float side = from.r < kFirstLeftSwingColumn ? -1 : 1;
  return BezierUtils::Bezier3Path(start, start + Vec2(-2 * side, -2), start + Vec2(-1.5f * side, 2), end);
}

// A scene timer ends the flight, so the arrival never depends on the flying object.
void EndFlight(Node& item, double seconds, Callback arrive) {
  SceneOwner().After(seconds, [item = Handle<Node>(item), arrive = std::move(arrive)] {
    if (item) item->Destroy();
    arrive();
  });
}

// A jump during which the item swells, and shrinks again towards the end.
struct Leap {
  double start;
  double seconds;
  float height;
  Space space;
  float swollen_scale;
  double swell_time;
  float arrival_scale;
  double shrink_lead;  ///< Seconds before the jump's end.
  double shrink_time;
};

void PlayLeap(Node& item, Vec2 to, const Leap& leap) {
  JumpTo(item, to, leap.height, leap.seconds, leap.space).Delay(leap.start);
  ScaleTo(item, leap.swollen_scale, leap.swell_time).Delay(leap.start);
  ScaleTo(item, leap.arrival_scale, leap.shrink_time).Delay(leap.start + leap.seconds - leap.shrink_lead);
}

// Higher cells are nearer to the bar.
double SlotJumpTime(Cell from) { return 0.7 - 0.015 * from.c; }

// What a coin and a cookie share: up out of the cell, a little back, and over to the slot.
struct PopOut {
  double delay;
  double rise_time;
  float rise;
  float scale;
  double jump_time;
  double shrink_time;
};

void PopOutToSlot(Node& item, Vec2 slot, const PopOut& pop, Callback arrive) {
  constexpr Vec2 kDip{0, -30};
  Sequence(item)
      .Wait(pop.delay)
      .Call([&item] { item.Show(); })
      .Append(ScaleTo(item, pop.scale, pop.rise_time))
      .Join(MoveBy(item, {0, pop.rise}, pop.rise_time))
      .Append(MoveBy(item, kDip, kHopTime));
  const Leap leap{.start = pop.delay + pop.rise_time + kHopTime,
                  .seconds = pop.jump_time,
                  .height = kSlotJumpHeight,
                  .space = Space::kWorld,
                  .swollen_scale = 2,
                  .swell_time = 0.3,
                  .arrival_scale = 1,
                  .shrink_lead = 0.4,
                  .shrink_time = pop.shrink_time};
  PlayLeap(item, slot, leap);
  EndFlight(item, leap.start + leap.seconds, std::move(arrive));
}

// What the flights to a lock and to a missile share: a hop, the jump, and a fade.
void Deliver(Node& icon, Vec2 to, float height, Space space, double swell_time, double shrink_time, Callback arrive) {
  constexpr Vec2 kHop{0, 40};
  constexpr double kFadeTime = 0.1;
  const double delay = Rng().Float(0, kLongestHesitation);
  const Leap leap{.start = delay + kHopTime,
                  .seconds = 0.5 + Rng().Float(0, kSpread),
                  .height = height,
                  .space = space,
                  .swollen_scale = 1.5f,
                  .swell_time = swell_time,
                  .arrival_scale = 0.6f,
                  .shrink_lead = shrink_time,
                  .shrink_time = shrink_time};
  MoveBy(icon, kHop, kHopTime).Delay(delay);
  PlayLeap(icon, to, leap);
  FadeTo(icon, 0, kFadeTime).Delay(leap.start + leap.seconds);
  EndFlight(icon, leap.start + leap.seconds + kFadeTime, std::move(arrive));
}

}  // namespace

void RegisterBoardReactions() {
  Catalog::Instance().AddLayout(kFlyInPath, [](Node& root) {
    root.SetSize(Vec2(kPiecePictureSize));
    root.Add<Image>();
  });
}

Node& MakeFlyingPicture(NodeRef parent, std::string_view picture, Vec2 position) {
  Image& image = Spawn<Image>(kFlyInPath, parent);
  image.SetPicture(picture);
  image.node().SetPosition(position);
  return image.node();
}

Node& MakeFlyIn(Cell cell, TargetType type) {
  const GameControl& board = GameControl::Current();
  return MakeFlyingPicture(board.m_targetRoot, board.TargetIcon(type), board.GetPoint(cell));
}

void SwoopToSlot(Node& item, Cell from, Vec2 slot, const SwoopStyle& style, Callback arrive) {
  const double seconds = 0.8 + CosmeticRng().Float(0, kSpread);
  const Vec2 dip(0, CosmeticRng().Int(-50, -30));
  // The curve is drawn from where the item was, so it bobs back up out of its dip as it sets off.
  const std::vector<Vec2> path = SwoopPath(item.world_position(), from, slot);
  MoveBy(item, dip, style.wind_up);
  ScaleTo(item, style.swollen_scale, style.wind_up);
  MoveAlong(item, path, seconds, Space::kWorld).With(Ease::kInQuad).Delay(style.wind_up);
  ScaleTo(item, style.arrival_scale, seconds).Delay(style.wind_up);
  EndFlight(item, style.wind_up + seconds, std::move(arrive));
}

void JumpCoinToSlot(Node& coin, Cell from, Vec2 slot, Callback arrive) {
  const PopOut pop{.delay = CosmeticRng().Float(0, kLongestHesitation),
                   .rise_time = kHopTime,
                   .rise = 60,
                   .scale = 1.2f,
                   .jump_time = SlotJumpTime(from),
                   .shrink_time = 0.3};
  PopOutToSlot(coin, slot, pop, std::move(arrive));
}

void JumpCookieToSlot(Node& cookie, Cell from, Vec2 slot, Callback arrive) {
  // It starts small and on its edge, in the mouth of its box.
  cookie.Hide();
  cookie.SetY(cookie.position().y + 20);
  cookie.SetScale(0.4f);
  cookie.SetRotation(-90);
  RotateTo(cookie, 0, 0.5);
  const PopOut pop{.delay = 0.1 + CosmeticRng().Float(0, kLongestHesitation),
                   .rise_time = 0.2,
                   .rise = 90,
                   .scale = 1,
                   .jump_time = SlotJumpTime(from) + CosmeticRng().Float(0, kSpread),
                   .shrink_time = 0.4};
  PopOutToSlot(cookie, slot, pop, std::move(arrive));
}

void JumpMonsterToSlot(Node& monster, Vec2 slot, Callback arrive) {
  constexpr double kCrouchTime = 0.3;
  const double seconds = 0.7 + CosmeticRng().Float(0, kSpread);
  ScaleTo(monster, 1.5f, kCrouchTime);
  ScaleTo(monster, 1, 0.4).Delay(0.4);
  JumpTo(monster, slot, kSlotJumpHeight, seconds, Space::kWorld).Delay(kCrouchTime);
  EndFlight(monster, kCrouchTime + seconds, std::move(arrive));
}

void FlyBonusCoin(Cell from, Vec2 slot, Callback arrive) {
  constexpr double kFlightTime = 0.9;
  const GameControl& board = GameControl::Current();
  Node& coin = Spawn(kBonusCoinPath, board.m_targetRoot);
  coin.SetSize(Vec2(kPiecePictureSize));
  coin.SetPosition(board.GetPoint(from));
  coin.SetScale(0.5f);
  ScaleTo(coin, 0.8f, 0.4);
  MoveAlong(coin, SwoopPath(coin.world_position(), from, slot), kFlightTime, Space::kWorld).With(Ease::kInQuad);
  EndFlight(coin, kFlightTime, std::move(arrive));
}

void JumpToLock(Node& icon, Vec2 lock, Callback arrive) {
  constexpr Vec2 kKeyhole{0, -0.3f};
  Deliver(icon, lock + kKeyhole, /*height=*/1.6f, Space::kWorld, /*swell_time=*/0.2, /*shrink_time=*/0.3,
          std::move(arrive));
}

void DropIntoMissile(Node& icon, Vec2 nose, Callback arrive) {
  Deliver(icon, nose, /*height=*/-100, Space::kAnchored, /*swell_time=*/0.3, /*shrink_time=*/0.2, std::move(arrive));
}

}  // namespace orvane
