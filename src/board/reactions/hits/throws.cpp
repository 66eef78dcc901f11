// The obstacles that throw items onto the board, and what those become where they land.

#include "board/obstacles/obstacle_factory.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/hits/landing_cells.h"
#include "board/reactions/hits/throw_flight.h"
#include "board/reactions/reaction_steps.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {
namespace {

using namespace reaction;

// The colour that a hat throws. The carrot, duck and popcorn throws also pass it to
// InitBoxListNotType when they list their landing cells.
constexpr PieceColor kHatColor = PieceColor::kPink;

// Fields that an arc does not name keep ThrowArc's own defaults.
constexpr ThrowArc kHatArc{.lift = 10, .peak_scale = 1.25f, .stagger = 0.05, .trail = "vorn_effect/FlowerTrail"};
constexpr ThrowArc kCarrotArc{.peak_scale = 1.4f, .stagger = 0.05};
constexpr ThrowArc kGrassArc{.height = 160, .seconds = 0.75, .stagger = 0.06, .trail_time = 1.1};
constexpr ThrowArc kDropArc{.lift = 0, .height = 150, .ease = Ease::kOutQuad, .trail = ""};
constexpr ThrowArc kBurstArc{.peak_scale = 1.2f};
// A grass patch flies higher the further from the top it lands.
constexpr float kGrassHeightPerRow = 15;

constexpr double kWindUpTime = 0.2;
constexpr double kBurstInterval = 0.1;
// Seconds for which a burst keeps the turn open after its last launch.
constexpr double kBurstTime = 1;
constexpr double kPotClosingDelay = 0.8;
constexpr double kAlienReelTime = 0.8;
constexpr int kPopcornPerBag = 2;
constexpr int kBagsPerMachine = 2;
// From the anchor of an alien to its middle.
constexpr Vec2 kAlienHatch{80, -40};

// Works on its own copy of the list and stops early when the candidates run out, so the result may
// be shorter than `count`.
std::vector<Cell> DrawCells(std::vector<Cell> candidates, size_t count) {
  std::vector<Cell> drawn;
  while (drawn.size() < count && !candidates.empty()) drawn.push_back(GetVectorList(candidates));
  return drawn;
}

// The cells of a pot's next throw, or none when its family's budget or the board has no room for a whole throw. The
// throw that meets the budget closes the family.
std::vector<Cell> BookThrow(ObstacleKind family, int& used, int budget, std::vector<Cell> candidates) {
  // A throw that still fits the budget but finds too few cells is not booked: `used` stays as it
  // is, and a later hit can still make that throw.
  if (used + kItemsPerThrow <= budget && candidates.size() < kItemsPerThrow) return {};
  // Raised before the budget check, so calls after the last throw push it past the budget and do
  // not meet the equality below again. If a throw were 3 items and the budget 6, `used` would go
  // 3, 6, 9: two throws, the closing with the second, then nothing.
  used += kItemsPerThrow;
  if (used > budget) return {};
  if (used == budget) {
    // The pots are looked up once the delay is over, because ObstaclesOf returns raw pointers that
    // hold for the current callback only.
    SceneOwner().After(kPotClosingDelay, [family] {
      for (Obstacle* pot : ObstaclesOf(family)) pot->Close();
    });
  }
  return DrawCells(std::move(candidates), kItemsPerThrow);
}

// Keeps the landing cell for the item until `land` runs.
void Launch(const Throw& flight, Node* picture, Reservation reservation, Callback land) {
  GameControl::Current().Jump_Arr[flight.to] = reservation;
  // The callback copies the cell, since `flight` may be a temporary of the caller. The reservation
  // is lifted before `land` runs, so `land` already finds the cell free.
  FlyThrownItem(flight, picture, [to = flight.to, land = std::move(land)] {
    GameControl::Current().Jump_Arr[to] = Reservation::kFree;
    land();
  });
}

// Also keeps the piece in that cell from being played meanwhile.
void LaunchAtPiece(const Throw& flight, Element& picture, Callback land) {
  // A handle, because the piece may be gone by the time the item lands. A different piece that has
  // come into the cell meanwhile is not touched.
  const Handle<Element> marked = GameControl::Current().Element_Arr[flight.to];
  if (marked) marked->m_jumping = true;
  Launch(flight, &picture.node(), Reservation::kItem, [marked, land = std::move(land)] {
    if (marked) marked->m_jumping = false;
    land();
  });
}

// Makes way for an item that lands. In a crowded board an obstacle may have come first; the item then counts at once.
bool MakeWayFor(TargetType item, Cell cell) {
  if (GameControl::Current().Obstacle_Arr[cell]) {
    Count(cell, item);
    return false;
  }
  ReplaceElement(cell);
  return true;
}

// A piece that is not plain stays where it is, and the hat piece counts at once, just as it does
// for an obstacle in MakeWayFor.
void LandHatPiece(GameControl& board, Cell cell) {
  const Element* standing = board.PieceAt(cell);
  if (standing && !standing->IsPlain()) return Count(cell, TargetOf(kHatColor));
  if (!MakeWayFor(TargetOf(kHatColor), cell)) return;
  board.CreateElement(cell, kHatColor);
  Refill(cell.below());
}

void LandCarrot(GameControl& board, Cell cell) {
  if (!MakeWayFor(TargetType::kCarrot, cell)) return;
  Element& carrot = board.CreateCorrot(cell);
  // No fall has brought the carrot here, so its state is chosen by hand: Falling when there is a
  // way down, Match when there is none.
  const bool falls = AlgorithmDown::Instance().CheckFallDown(cell) != FallDirection::Null;
  carrot.SetCurState(falls ? FSMElementState::Falling : FSMElementState::Match);
}

void LandChick(GameControl& board, Cell house, Cell cell) {
  if (Element* piece = board.PieceAt(cell)) {
    // Read before DiscardPiece takes the piece away. A plain piece counts at its own cell, a
    // carrot or claw at the house that the chick came from, and anything else is discarded
    // uncounted.
    const TargetType target = TargetOfReplaced(*piece);
    if (piece->IsPlain()) Count(cell, target);
    if (target == TargetType::kCarrot || target == TargetType::kClaw) Count(house, target);
    DiscardPiece(*piece);
  }
  board.CreateBird(cell);
}

// A duck piece or a popcorn piece.
void ThrowBurstItem(GameControl& board, Cell from, Cell to, ItemRecipe item) {
  // Burst items leave m_flyNum alone. The methods that throw them hold the turn for a fixed time
  // instead.
  const bool is_duck = item.form == ItemForm::kDuck;
  Element& picture = MakeItemPiece(board.m_ActionRoot, to, item);
  Launch({kBurstArc, board.GetPoint(from), to}, &picture.node(), is_duck ? Reservation::kDuck : Reservation::kItem,
         [&board, to, item, is_duck] {
           if (!MakeWayFor(is_duck ? TargetType::kDuck : TargetType::kPopcorn, to)) return;
           board.CreateItem(to, item);
           Refill(to.below());
         });
}

void CreatePopcornBag(GameControl& board, Cell anchor, Cell other_half, PopcornBagShape shape) {
  Obstacle& bag = MakePopcornBag(board.m_elementRoot, anchor, shape);
  for (Cell cell : {anchor, other_half}) {
    ReplaceElement(cell);
    board.Obstacle_Arr[cell] = bag;
    // Below the anchor of an upright bag lies the bag's own other half, which must not be
    // refilled, so only the cell under that half is. Under a lying bag both cells are.
    if (cell.below() != other_half) Refill(cell.below());
  }
}

// No bag is thrown when the board has no room for that shape.
void JumpPopcornBag(GameControl& board, Cell from, PopcornBagShape shape) {
  const bool upright = shape == PopcornBagShape::kUpright;
  std::vector<Cell> anchors = upright ? InitPopcornBagVec1(board) : InitPopcornBagVec2(board);
  if (anchors.empty()) return;

  const Cell anchor = GetVectorList(anchors);
  const Cell other_half = upright ? anchor.below() : anchor.right();
  // Launch reserves and frees the anchor only, so the second cell is reserved here and freed in
  // the callback.
  board.Jump_Arr[other_half] = Reservation::kItem;
  Obstacle& picture = MakePopcornBag(board.m_ActionRoot, anchor, shape);
  Launch({kBurstArc, board.GetPoint(from), anchor}, &picture.node(), Reservation::kItem,
         [&board, anchor, other_half, shape] {
           board.Jump_Arr[other_half] = Reservation::kFree;
           CreatePopcornBag(board, anchor, other_half, shape);
         });
}

}  // namespace

void AlgorithmDoObj::JumpElement(Cell from) {
  int index = 0;
  for (Cell to : BookThrow(ObstacleKind::kMagicHat, board().m_jumpElementNum, board().m_jumpTargetNum,
                           InitBoxListNotType(board(), kHatColor))) {
    // One hold for each item. Three launched pieces raise the counter by 3, and each landing
    // lowers it by 1, so the turn stays open until the last has landed.
    ++board().m_flyNum;
    Element& picture = MakePlainPiece(board().m_ActionRoot, to, kHatColor);
    Launch({kHatArc, GetPoint(from), to, index++}, &picture.node(), Reservation::kItem, [this, to] {
      LandHatPiece(board(), to);
      ReleaseTurn(board().m_flyNum);
    });
  }
}

void AlgorithmDoObj::JumpCarrot(Cell from) {
  // The cells are booked inside the callback, so they are chosen from the board as it stands after
  // the wind-up, not as it was at the hit.
  board().HoldFor(kWindUpTime, [this, from] {
    int index = 0;
    for (Cell to : BookThrow(ObstacleKind::kCarrotPot, board().m_jumpElementNum35, board().m_jumpTargetNum35,
                             InitBoxListNotType(board(), kHatColor))) {
      ++board().m_flyNum;
      Element& picture = MakeItemPiece(board().m_ActionRoot, to, {ItemForm::kCarrot});
      LaunchAtPiece({kCarrotArc, GetPoint(from), to, index++}, picture, [this, to] {
        LandCarrot(board(), to);
        ReleaseTurn(board().m_flyNum);
      });
    }
  });
}

// Grass changes no piece, so the turn does not wait for it.
Task AlgorithmDoObj::JumpGrass(Cell from) {
  co_await Seconds(kWindUpTime);
  int index = 0;
  for (Cell to :
       BookThrow(ObstacleKind::kFlowerBed, board().m_jumpGrassNum7, board().m_jumpTargetNum7, InitGrassVec(board()))) {
    Throw flight{kGrassArc, GetPoint(from), to, index++};
    // The throw has its own copy of the arc, so kGrassArc does not change. Cells count up from the
    // bottom: with Col_InMap at 9, a patch for c = 8 flies 160 + 15 = 175 high, and one for c = 0
    // flies 160 + 135 = 295.
    flight.arc.height += (board().Col_InMap - to.c) * kGrassHeightPerRow;
    Launch(flight, nullptr, Reservation::kGrassPatch, [this, to] {
      CreateGrassItem(to);
      Effects().GrassAction5(to);
    });
  }
}

Task AlgorithmDoObj::JumpChick(Cell from) {
  co_await Seconds(kWindUpTime);
  // Chicks have no budget. A short top list gives fewer of them, and an empty one gives none.
  for (Cell to : DrawCells(InitTopList(board()), kItemsPerThrow)) {
    ++board().m_flyNum;
    AudioManger::PlaySound("fly_bird");
    Element& picture = MakeItemPiece(board().m_ActionRoot, to, {ItemForm::kChick});
    LaunchAtPiece({kDropArc, GetPoint(from), to}, picture, [this, from, to] {
      LandChick(board(), from, to);
      ReleaseTurn(board().m_flyNum);
    });
  }
}

Task AlgorithmDoObj::JumpJellyDuck(Cell from) {
  // One hold for the whole burst, taken before the first wait and given back by time, not by
  // landings: 0.1 + 1 = 1.1 seconds.
  ++board().m_flyNum;
  co_await Seconds(kBurstInterval);
  int hat = 0;
  for (Cell to : DrawCells(InitBoxListNotType(board(), kHatColor), kItemsPerThrow)) {
    ThrowBurstItem(board(), from, to, {ItemForm::kDuck, hat++});
  }
  co_await Seconds(kBurstTime);
  ReleaseTurn(board().m_flyNum);
}

Task AlgorithmDoObj::JumpPopcornItem(Cell from) {
  ++board().m_flyNum;
  std::vector<Cell> candidates;
  for (int piece = 0; piece < kPopcornPerBag; ++piece) {
    co_await Seconds(kBurstInterval);
    // Listed once, after the first wait, and used for both pieces. When it is empty nothing flies,
    // but the hold still runs its full 0.2 + 1 = 1.2 seconds.
    if (piece == 0) candidates = InitBoxListNotType(board(), kHatColor);
    if (!candidates.empty()) ThrowBurstItem(board(), from, GetVectorList(candidates), {ItemForm::kPopcorn});
  }
  co_await Seconds(kBurstTime);
  ReleaseTurn(board().m_flyNum);
}

Task AlgorithmDoObj::DoPopcornMachine(Cell from) {
  for (int bag = 0; bag < kBagsPerMachine; ++bag) {
    co_await Seconds(kBurstInterval);
    // Taken with the first bag and kept through the second interval and kBurstTime, 1.1 seconds in
    // all, whether or not a bag found room.
    if (bag == 0) ++board().m_flyNum;
    JumpPopcornBag(board(), from, Rng().Chance(0.5f) ? PopcornBagShape::kLying : PopcornBagShape::kUpright);
  }
  co_await Seconds(kBurstTime);
  ReleaseTurn(board().m_flyNum);
}

Task AlgorithmDoObj::AlienBoomAction(Handle<Obstacle> obs) {
  board().HoldSettle();
  co_await Seconds(kAlienReelTime);

  // The cell and the prize are read now, because RemoveObstacle destroys the obstacle a few lines
  // below.
  const Cell anchor = obs->cell();
  const SpecialType prize = SpecialFromCode(obs->m_type + 1);
  AudioManger::PlaySoundAndHit("soil_destroy");
  Effects().AlienAction(anchor);
  RemoveObstacle(*obs);
  Count(anchor, TargetType::kAlien);
  for (Cell to : DrawCells(InitTopList(board()), kItemsPerThrow)) {
    // Each special takes a hold of its own and gives it back on landing. The alien's first hold
    // ends only after this loop, so with three specials the holds go from 1 to 4, then to 3, and
    // down to 0 with the last landing.
    board().HoldSettle();
    AudioManger::PlaySound("fly_bird");
    Element& picture = MakeSpecialPiece(board().m_ActionRoot, to, prize);
    LaunchAtPiece({kDropArc, GetPoint(anchor) + kAlienHatch, to}, picture, [this, to, prize] {
      ReplaceElement(to);
      board().CreateSpecial(to, prize).SetCurState(FSMElementState::Falling);
      board().ReleaseSettle();
    });
  }
  board().ReleaseSettle();
}

}  // namespace orvane
