/*
 * Enters small levels and checks what the board makes of them: which cells an obstacle takes, the
 * size, place and turn of its picture, how neighbouring pictures join, and which entries are
 * refused. A test lays things out on a sketch, passes it to Enter, then reads the board and its
 * nodes directly. Where sizes can't tell whether drawings meet, ShownPicture loads the picture's
 * file and maps points of the board into it, so that opacity and colour are measured as placed.
 * Cells count r to the right and c upwards, and {3, 3} is the middle of the 7 by 7 board.
 */
#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>

#include "board/layers/curtain_window.h"
#include "board/layers/floor.h"
#include "board/layers/macaroon_bg.h"
#include "board/layers/roof_item.h"
#include "board/layers/weizhang_obs.h"
#include "board/obstacles/small/bubble_gun_obs.h"
#include "engine/catalog/catalog.h"
#include "engine/render/bitmap.h"
#include "engine/scene/app.h"
#include "engine/ui/image.h"
#include "level/algorithm_dda.h"
#include "tests/support/board_test.h"

namespace orvane {
namespace {

using Kind = ObstacleKind;

class ObjectPlacementTest : public BoardTest {
 protected:
  static LevelSketch Blank() { return LevelSketch::Filled(7, 7); }

  // An obstacle of several cells appears here with each cell that points to it, not just with its
  // head. Floors, cages and other layers are kept in grids of their own and are left out.
  static std::set<Cell> ObstacleCells() {
    std::set<Cell> cells;
    for (Cell cell : board().cells()) {
      if (board().Obstacle_Arr[cell]) cells.insert(cell);
    }
    return cells;
  }

  static std::string PictureOf(const Node& node) { return node.Get<Image>().picture()->path; }

  /// Units by which a band may miss the middle of a side: pictures are cut at their own edges, a little off the cell's.
  static constexpr float kMeetingSlack = 1.5f;
  // Opacity must be above this to count as drawn, so the faint rim of a picture does not widen it.
  static constexpr int kSolid = 128;
  /// The radius of a frame's outer corners.
  static constexpr float kFrameRounding = 10;

  /// Where a picture is drawn across a line, in units along it.
  struct InkRun {
    // The defaults make an empty run, as from lies beyond to. The first point found sets both to
    // the same value, which already counts as a run.
    float from = 1;
    float to = 0;
    explicit operator bool() const { return from <= to; }
    float middle() const { return (from + to) / 2; }
  };

  /// A picture as the board shows it, read from its file, so that how it is drawn and where it is put are seen
  /// together.
  class ShownPicture {
   public:
    // The node is kept by pointer and its transform is read anew for each point, so it must
    // outlive this object. Make a new ShownPicture after each Enter.
    explicit ShownPicture(const Node& node) : ShownPicture(node, PictureOf(node)) {}
    /// Another picture, as if `node` showed it.
    ShownPicture(const Node& node, const std::string& path)
        : node_(&node), bitmap_(Bitmap::Load(Catalog::Instance().Picture(path).file)) {}

    /// Its colour at a point of the board's space; nothing beyond its edges.
    Pixel PixelAt(Vec2 board_point) const {
      // Going through the canvas into the node's own space undoes its turn, scale and offset, so a
      // rotated or mirrored picture is sampled where it really appears.
      const Vec2 local = node_->FromCanvas(board().m_obstacleRoot->to_canvas().Apply(board_point));
      const Rect rect = node_->rect();
      // A plain cast rounds towards zero and would turn -0.3 into column 0, which smears the
      // picture's edge outwards. With floor it becomes -1, and the check below treats it as
      // outside.
      const int x = static_cast<int>(std::floor((local.x - rect.min.x) / rect.size().x * bitmap_.width()));
      // Rows of the bitmap count from the top while y grows upwards, hence the distance from the
      // upper edge: a point at rect.max.y falls in row 0.
      const int y = static_cast<int>(std::floor((rect.max.y - local.y) / rect.size().y * bitmap_.height()));
      return bitmap_.Contains(x, y) ? bitmap_.at(x, y) : Pixel{};
    }
    /// Its opacity, 0 to 255, at a point of the board's space.
    int InkAt(Vec2 board_point) const { return PixelAt(board_point).a; }

    /// Along the cell's side towards `side`, half a unit inside it: from its left end, or from its lower one.
    InkRun RunAcross(Cell cell, Cell side) const {
      const Vec2 edge = board().GetPoint(cell) + side.ToVec() * (kCellSize / 2 - 0.5f);
      // The axis that `side` does not use: kStepUp has r = 0 and c = 1, which gives {1, 0}, a walk
      // from left to right. For kStepRight it is {0, 1}, from the bottom up.
      const Vec2 along{side.c == 0 ? 0 : 1, side.r == 0 ? 0 : 1};
      InkRun run;
      // A quarter has an exact float value, so the steps add up without drift and the last one
      // lands on the far end of the side.
      for (float t = -kCellSize / 2; t <= kCellSize / 2; t += 0.25f) {
        if (InkAt(edge + along * t) <= kSolid) continue;
        // True until the first solid point. Later points move just the end, so a gap inside the
        // drawing does not split the run, and its middle lies between the outermost solid points.
        if (!run) run.from = t;
        run.to = t;
      }
      return run;
    }

   private:
    const Node* node_;
    Bitmap bitmap_;
  };

  // A macaroon's track is drawn by the background laid under it, whereas a bubble gun's tube is
  // the obstacle's own texture. Both must have been entered at {3, 3}.
  static const Node& TrackOrTubePicture(Kind kind) {
    return kind == Kind::kMacaroon ? board().m_macaroonBgs[{3, 3}]->node().Child("tile")
                                   : ObstacleIn({3, 3}).body().Child("texture");
  }
};

TEST_F(ObjectPlacementTest, AnObstacleTakesTheCellsOfItsDirection) {
  // For rulers, type is the direction (1 left, 2 right, 3 up, 4 down) and text the length in
  // cells. A ruler of type 1 and text "3" runs from {3, 3} to {1, 3}. For missiles the direction
  // is in level instead (1 up, 2 down, 3 left, 4 right), and they take two cells although their
  // text says "4".
  struct Case {
    Kind kind;
    int type;
    int level;
    std::string text;
    std::set<Cell> cells;
  };
  const std::vector<Case> cases = {
      {Kind::kRuler, 1, 1, "3", {{1, 3}, {2, 3}, {3, 3}}},
      {Kind::kRuler, 2, 1, "2", {{3, 3}, {4, 3}}},
      {Kind::kSteelRuler, 3, 1, "3", {{3, 3}, {3, 4}, {3, 5}}},
      {Kind::kSteelRuler, 4, 1, "2", {{3, 3}, {3, 2}}},
      {Kind::kMissile, 1, 1, "4", {{3, 3}, {3, 4}}},
      {Kind::kMissile, 1, 2, "4", {{3, 3}, {3, 2}}},
      {Kind::kMissile, 1, 3, "4", {{3, 3}, {2, 3}}},
      {Kind::kMissile, 1, 4, "4", {{3, 3}, {4, 3}}},
      {Kind::kJamBox, 0, 1, "", {{3, 3}, {4, 3}}},
      {Kind::kJamBox, 0, 2, "", {{3, 3}, {3, 2}}},
      {Kind::kAlien, 0, 0, "", {{3, 3}, {4, 3}, {5, 3}, {3, 2}, {4, 2}, {5, 2}}},
      {Kind::kEnergyBuilding, 0, 0, "2", {{3, 3}, {4, 3}, {3, 2}, {4, 2}, {3, 1}, {4, 1}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("kind {} type {} level {}", static_cast<int>(test.kind), test.type, test.level));
    Enter(Blank().Obstacle(test.kind, {3, 3}, test.type, test.level, test.text));
    // The sets are compared whole, so a cell taken too many fails just like one that is missing.
    EXPECT_EQ(ObstacleCells(), test.cells);
    // Whichever cell is asked, the answer must be the one obstacle with its head at {3, 3}, not a
    // copy for each cell.
    for (Cell cell : test.cells) EXPECT_EQ(ObstacleIn(cell).cell(), (Cell{3, 3}));
  }
}

TEST_F(ObjectPlacementTest, EachSmallObstacleIsDrawnAtItsOwnSizeAndPlace) {
  struct Case {
    const char* name;
    LevelSketch sketch;
    Vec2 size;
    // An offset inside the body, not a point on the board. The cup is the one case here that sits
    // off the centre of its cell.
    Vec2 place;
  };
  const std::vector<Case> cases = {
      {"crate", Blank().Obstacle(Kind::kBox, {3, 3}, 1, 2), {80, 80}, {0, 0}},
      {"colour box", Blank().Obstacle(Kind::kBox, {3, 3}, 3, 2), {94, 94}, {0, 0}},
      {"mushroom", Blank().Obstacle(Kind::kMushroom, {3, 3}), {80, 80}, {0, 0}},
      {"cup", Blank().Obstacle(Kind::kCup, {3, 3}, 1), {70, 70}, {-2, -3}},
      {"ice", Blank().Obstacle(Kind::kIce, {3, 3}, 1), {80, 80}, {0, 0}},
      {"bubble", Blank().Cover(CoverEntry::kBedCurtain, {3, 3}, 1), {88, 88}, {0, 0}},
      {"L-floor", Blank().Floor(FloorEntry::kLFloor, {3, 3}), {80, 80}, {0, 0}},
      {"mushroom floor", Blank().Floor(FloorEntry::kMushroom, {3, 3}), {80, 80}, {0, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Enter(test.sketch);
    const Handle<Floor> floor = board().Floor_Arr[{3, 3}];
    // A floor case has no obstacle in the cell, so the floor must be looked for first; ObstacleIn
    // is reached just for the others.
    const Node& picture = (floor ? floor->node() : ObstacleIn({3, 3}).body()).Child("texture");
    EXPECT_EQ(picture.size(), test.size);
    EXPECT_EQ(picture.position(), test.place);
  }
  // A hit redraws a box or a bubble at the same size.
  Enter(Blank().Obstacle(Kind::kBox, {3, 3}, 3, 2).Cover(CoverEntry::kBedCurtain, {5, 5}, 1));
  for (Cell cell : {Cell{3, 3}, Cell{5, 5}}) {
    Obstacle& obstacle = ObstacleIn(cell);
    const Vec2 size = obstacle.body().Child("texture").size();
    // Lowering the level by hand and then calling SetLevel runs the redraw alone, without a
    // reaction or its animation, which could change the size for a while.
    --obstacle.m_level;
    obstacle.SetLevel();
    EXPECT_EQ(obstacle.body().Child("texture").size(), size);
  }
}

// The node of a ruler does not sit on its head's cell: it is moved 38 units away from the
// direction in which the ruler stretches, and the parts inside make up for it. The plain ruler
// pointing left is also flipped in y. Flip and half turn together send (x, y) to (-x, y), so its
// picture is mirrored but stays upright, while the steel one is simply turned over.
TEST_F(ObjectPlacementTest, ARulerIsTurnedAndSetBackByItsDirection) {
  struct Case {
    Kind kind;
    int direction;
    float turn;
    Vec2 scale;
    Vec2 setBack;
  };
  const std::vector<Case> cases = {
      {Kind::kRuler, 1, 180, {1, -1}, {38, 0}}, {Kind::kSteelRuler, 1, 180, {1, 1}, {38, 0}},
      {Kind::kRuler, 2, 0, {1, 1}, {-38, 0}},   {Kind::kSteelRuler, 2, 0, {1, 1}, {-38, 0}},
      {Kind::kRuler, 3, 90, {1, 1}, {0, -38}},  {Kind::kSteelRuler, 3, 90, {1, 1}, {0, -38}},
      {Kind::kRuler, 4, -90, {1, 1}, {0, 38}},  {Kind::kSteelRuler, 4, -90, {1, 1}, {0, 38}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("kind {} direction {}", static_cast<int>(test.kind), test.direction));
    Enter(Blank().Obstacle(test.kind, {3, 3}, test.direction, 1, "3"));
    const Node& ruler = ObstacleIn({3, 3}).node();
    EXPECT_EQ(ruler.rotation(), test.turn);
    EXPECT_EQ(ruler.scale(), test.scale);
    EXPECT_EQ(ruler.position() - board().GetPoint({3, 3}), test.setBack);
    // The case itself still covers the head's cell.
    const Vec2 caseAt = ruler.to_parent().Apply(ruler.Child("body").position()) - board().GetPoint({3, 3});
    // The body's place comes out of a rotation, whose sines and cosines are rounded, so it is
    // compared with a tolerance, unlike the values set directly.
    EXPECT_NEAR(caseAt.x, 0, 0.01f);
    EXPECT_NEAR(caseAt.y, 0, 0.01f);
  }
}

TEST_F(ObjectPlacementTest, TubesAndTracksMeetAtTheMiddleOfEachOpenSide) {
  struct Case {
    Kind kind;
    // Part 1 is an end with one open side, 2 a straight piece and 3 a bend; shape picks the way it
    // lies. The ends of a bubble gun are its heads, which have a test of their own below.
    int part;
    int shape;
    std::vector<Cell> open;
  };
  const std::vector<Case> cases = {
      {Kind::kMacaroon, 1, 1, {kStepDown}},
      {Kind::kMacaroon, 1, 2, {kStepUp}},
      {Kind::kMacaroon, 1, 3, {kStepRight}},
      {Kind::kMacaroon, 1, 4, {kStepLeft}},
      {Kind::kMacaroon, 2, 1, {kStepUp, kStepDown}},
      {Kind::kMacaroon, 2, 3, {kStepLeft, kStepRight}},
      {Kind::kMacaroon, 3, 1, {kStepUp, kStepRight}},
      {Kind::kMacaroon, 3, 2, {kStepUp, kStepLeft}},
      {Kind::kMacaroon, 3, 3, {kStepDown, kStepRight}},
      {Kind::kMacaroon, 3, 4, {kStepDown, kStepLeft}},
      {Kind::kBubbleGun, 2, 1, {kStepUp, kStepDown}},
      {Kind::kBubbleGun, 2, 3, {kStepLeft, kStepRight}},
      {Kind::kBubbleGun, 3, 1, {kStepUp, kStepRight}},
      {Kind::kBubbleGun, 3, 2, {kStepUp, kStepLeft}},
      {Kind::kBubbleGun, 3, 3, {kStepDown, kStepRight}},
      {Kind::kBubbleGun, 3, 4, {kStepDown, kStepLeft}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("kind {} part {} shape {}", static_cast<int>(test.kind), test.part, test.shape));
    Enter(Blank().Obstacle(test.kind, {3, 3}, test.part, test.shape));
    const ShownPicture picture(TrackOrTubePicture(test.kind));
    for (Cell side : test.open) {
      SCOPED_TRACE(fmt::format("side {},{}", side.r, side.c));
      const InkRun run = picture.RunAcross({3, 3}, side);
      // This must stop the case: an empty run goes from 1 to 0, so its middle is 0.5, which lies
      // within the slack and would pass the next check.
      ASSERT_TRUE(run) << "nothing is drawn at that side";
      EXPECT_NEAR(run.middle(), 0, kMeetingSlack);
    }
  }
}

TEST_F(ObjectPlacementTest, AGunHeadMeetsItsTubeWhicheverWayItPoints) {
  // By GunHeading: the side on which its tube goes on.
  const std::array kAhead = {kStepDown, kStepUp, kStepRight, kStepLeft};
  for (int heading = 1; heading <= 4; ++heading) {
    SCOPED_TRACE(fmt::format("heading {}", heading));
    Enter(Blank().Obstacle(Kind::kBubbleGun, {3, 3}, 1, heading));
    // The head must reach the side its tube leaves by. With cells of 80 units, the run there has
    // to begin left of -20 and end right of 20.
    const InkRun run = ShownPicture(ObstacleIn({3, 3}).body().Child("texture")).RunAcross({3, 3}, kAhead[heading - 1]);
    ASSERT_TRUE(run) << "it falls short of the side";
    // It covers the tube's end, which is wider than the middle half of the side.
    EXPECT_LT(run.from, -kCellSize / 4);
    EXPECT_GT(run.to, kCellSize / 4);
  }
  // A head that turns at a bend ends where one laid with its new heading lies.
  Enter(Blank().Obstacle(Kind::kBubbleGun, {3, 3}, 1, static_cast<int>(GunHeading::kUp)));
  // Copied by value, since the next Enter puts another level on the board and this head is gone.
  const Vec2 laid_up = ObstacleIn({3, 3}).body().position();
  Enter(Blank().Obstacle(Kind::kBubbleGun, {3, 3}, 1, static_cast<int>(GunHeading::kRight)));
  auto& head = static_cast<BubbleGunObs&>(ObstacleIn({3, 3}));
  // Sets the heading the way a bend would, from right to up. InitHead then has to place the body
  // from the new level alone, with no offset left over from the old one.
  head.m_level = static_cast<int>(GunHeading::kUp);
  head.InitHead(true);
  EXPECT_EQ(head.body().position(), laid_up);
}

TEST_F(ObjectPlacementTest, AnOvenAtRestLooksAsItsIconDrawsItShutAndOpen) {
  // The rig lays its parts over each other on the board, the icon draws them in one picture: where one shows the
  // door, the iron, the lamp or the stove, so must the other.
  const Cell cell{3, 3};
  for (const auto& [level, icon] : {std::pair{0, "object_icon/oven_closed"}, std::pair{1, "object_icon/oven_open"}}) {
    SCOPED_TRACE(icon);
    Enter(Blank().Item(PieceKind::kOven, cell, 0, level));
    // Time for the rig to come to rest; in mid clip the door and the opacities would match neither
    // icon.
    Wait(0.5);
    App::Current().PrepareToDraw();
    const Node& body = Piece(cell).body();
    // The icon is read as if the stove's own node showed it, so both are compared at the same
    // scale and place.
    const ShownPicture drawn(body.Child("picture"), icon);
    std::vector<std::pair<ShownPicture, float>> parts;  // From the top, with each part's own opacity.
    for (const char* part : {"door", "lamp", "iron", "picture"})
      parts.emplace_back(ShownPicture(body.Child(part)), body.Child(part).alpha());
    // Points where the rig or the icon shows something, and those among them where the two
    // disagree.
    int looked = 0;
    int unlike = 0;
    for (float x = -kCellSize / 2; x < kCellSize / 2; x += 2) {
      for (float y = -kCellSize / 2; y < kCellSize / 2; y += 2) {
        const Vec2 point = board().GetPoint(cell) + Vec2{x, y};
        // The parts laid over each other, from the bottom.
        float r = 0, g = 0, b = 0, a = 0;
        // The list runs from the top part down, but each part must be laid over what is already
        // there, so it is walked backwards.
        for (const auto& [part, alpha] : parts | std::views::reverse) {
          const Pixel pixel = part.PixelAt(point);
          const float over = pixel.a / 255.f * alpha;
          // The colours gather weighted by their coverage. A red of 200 at half opacity over
          // nothing gives r = 100 and a = 0.5.
          r = pixel.r * over + r * (1 - over);
          g = pixel.g * over + g * (1 - over);
          b = pixel.b * over + b * (1 - over);
          a = over + a * (1 - over);
        }
        // Divides the coverage out again, so that 100 at 0.5 becomes 200 and can be compared with
        // the icon's plain colour. Where nothing was drawn, a is 0 and the division must be
        // avoided.
        const auto straight = [a](float premultiplied) { return static_cast<uint8_t>(a > 0 ? premultiplied / a : 0); };
        const Pixel shown{straight(r), straight(g), straight(b), static_cast<uint8_t>(a * 255)};
        // The two are sampled differently at the parts' rims, so a point agrees with the icon a step around it.
        const auto like = [&](Vec2 step) {
          const Pixel expected = drawn.PixelAt(point + step);
          const auto near = [](int a, int b) { return std::abs(a - b) <= 40; };
          // A clear point needs a clear point in the icon, whatever its colour. A solid one needs
          // a solid one, with each channel at most 40 apart.
          return shown.a <= kSolid ? expected.a <= kSolid
                                   : expected.a > kSolid && near(shown.r, expected.r) && near(shown.g, expected.g) &&
                                         near(shown.b, expected.b);
        };
        // Points that are clear in both are left out. Counted as agreeing, they would hide
        // differences by lowering their share.
        if (shown.a <= kSolid && drawn.InkAt(point) <= kSolid) continue;
        ++looked;
        bool agrees = false;
        // Tries the point itself first, then eight places around it; once one agrees, the others
        // are not sampled.
        for (const float dx : {0.f, -1.5f, 1.5f}) {
          for (const float dy : {0.f, -1.5f, 1.5f}) agrees = agrees || like({dx, dy});
        }
        if (!agrees) ++unlike;
      }
    }
    // The grid has 40 by 40 points, 1600 in all. Asking for over 1000 drawn ones keeps an empty or
    // misplaced picture from passing, and leaves the limit below at 10 to 16 points.
    ASSERT_GT(looked, 1000);
    EXPECT_LT(unlike, looked / 100) << unlike << " of " << looked << " points differ";
  }
}

TEST_F(ObjectPlacementTest, UnusableEntriesAreSkippedAndTheRestIsPlaced) {
  SetLogLevel(LogLevel::kSilent);
  // The stone is the one entry that can be placed. Some of the others have a level, type, shape or
  // text out of range; others reach off the board, whose last row and column are 6. The ruler at
  // {5, 1} would need column 7, the missile at {3, 6} row 7, and the wide bubble at {5, 5} column
  // 8.
  MapData level = Blank()
                      .Obstacle(Kind::kStone, {0, 0}, 0, 1)
                      .Obstacle(Kind::kBox, {1, 0}, 1, 99)
                      .Obstacle(Kind::kBox, {2, 0}, 9, 1)
                      .Obstacle(Kind::kRuler, {5, 1}, 2, 1, "3")
                      .Obstacle(Kind::kRuler, {1, 2}, 2, 1, "long")
                      .Obstacle(Kind::kMissile, {3, 6}, 1, 1, "4")
                      .Obstacle(Kind::kBubbleGun, {3, 3}, 1, 5)
                      .Obstacle(Kind::kEnergyBuilding, {0, 6})
                      .Floor(FloorEntry::kGrass, {4, 4}, 0)
                      .Cage({4, 4}, 3)
                      .Cover(CoverEntry::kBedCurtain, {5, 5}, 6)
                      .Build();
  // These entries leave out x and y, so they keep the defaults of those fields. Neither may
  // displace the stone or settle anywhere else.
  for (Kind second : {Kind::kBox, Kind::kCup})
    level.objObstacles.push_back({.kind = FileCodeOf(second), .type = 1, .level = 1});
  level.objBigObstacles.push_back({.kind = FileCodeOf(Kind::kTrunk), .x = 6, .y = 3});
  level.objCage.push_back({.level = 1, .x = -1, .y = 40});
  Enter(level);

  EXPECT_EQ(ObstacleCells(), (std::set<Cell>{{0, 0}}));
  EXPECT_EQ(ObstacleIn({0, 0}).m_kind, Kind::kStone);
  EXPECT_FALSE((board().Floor_Arr[{4, 4}] || board().Cage_Arr[{4, 4}]));
  // A refused missile must not stay behind in the list either, where it would have no cell on the
  // board.
  EXPECT_TRUE(board().m_missileList.empty());
}

TEST_F(ObjectPlacementTest, KeepsTheCountersThatTheRulesNeed) {
  Enter(Blank()
            .Target(TargetType::kPink, 20)
            .Target(TargetType::kChick, 5)
            .Obstacle(Kind::kMissile, {0, 0}, 5, 1, "6")
            .Obstacle(Kind::kMissile, {1, 0}, 1, 1, "9")
            .Curtain({2, 1}, {2, 2}, "PINK", 4)
            .Obstacle(Kind::kChickHouse, {4, 1})
            .Obstacle(Kind::kToaster, {0, 3}, 1)
            .Obstacle(Kind::kToaster, {1, 3}, 2)
            .Obstacle(Kind::kFlowerBed, {2, 3}));

  // 30 is the pink target of 20, plus 6 from the missile of type 5 and 4 from the PINK curtain.
  // The 9 of the other missile is of another type and stays out.
  EXPECT_EQ(board().m_jumpTargetNum, 30);
  EXPECT_EQ(board().m_remainNutNums, 2);
  EXPECT_EQ(AlgorithmDda::Instance().toasterCount, 2);
  EXPECT_EQ(AlgorithmDda::Instance().magicCount, 1);
}

// Two of the four curtains are kept: the second with number 2 comes too late, and 10 is above the
// limit.
TEST_F(ObjectPlacementTest, TheFirstTextOfANumberUpToNineMakesItsCurtain) {
  Enter(Blank()
            .Curtain({0, 1}, {3, 2}, "bottle", 5, 2)
            .Curtain({4, 0}, {1, 1}, "BLUE", 7, 2)
            .Curtain({5, 2}, {1, 3}, "mauve", 3, 1)
            .Curtain({6, 0}, {1, 1}, "RED", 1, 10));

  ASSERT_EQ(board().m_windowList.size(), 2u);
  // The list is keyed by the curtain's number, not by its place: it holds two entries, under 1 and
  // 2.
  const CurtainWindow& wide = *board().m_windowList[2];
  EXPECT_EQ(wide.m_targetType, TargetType::kShell);
  EXPECT_EQ(wide.m_curNum, 5);
  // Three by two cells measure 240 by 160, so the curtain hangs over its cells by 4 and 2 units in
  // all.
  EXPECT_EQ(wide.node().size(), Vec2(244, 162));
  const Node& leaf = wide.node().Child("leaf");
  EXPECT_EQ(leaf.size().x * leaf.scale().x, 245);
  // "mauve" names no known target, and such a curtain falls back to red instead of being dropped.
  EXPECT_EQ(board().m_windowList[1]->m_targetType, TargetType::kRed);
  EXPECT_EQ(board().m_windowList[1]->m_lockObj->position(), Vec2(0, -117));
  // A text needs exactly four fields. These have three, five, a word where a number belongs, and a
  // zero size.
  for (const char* text : {"RED:5:2", "RED:5:2:2:2", "RED:x:2:2", "RED:5:0:2"})
    EXPECT_FALSE(ParseCurtainText(text)) << text;
}

TEST_F(ObjectPlacementTest, FramesAndRoofsJoinTheirOwnNeighbours) {
  LevelSketch sketch = Blank().Obstacle(Kind::kCup, {2, 0}, 2).Cover(CoverEntry::kBedCurtain, {2, 5}, 6);
  for (Cell cell : {Cell{0, 0}, {1, 0}, {0, 1}}) sketch.Obstacle(Kind::kCup, cell, 1);
  for (Cell cell : CellRange({4, 0}, 2, 2)) sketch.Obstacle(Kind::kIce, cell, 1);
  for (Cell cell : CellRange({0, 3}, 2, 1)) sketch.Cover(CoverEntry::kRoof, cell);
  Enter(sketch);

  // A picture's digits tell which sides join a neighbour of the same type. {0, 0} joins upwards
  // and to the right, which gives two ones. {1, 0} joins just to the left, since the cup at {2, 0}
  // has another type, and so has a single one.
  EXPECT_EQ(PictureOf(*board().m_cupBroad[{0, 0}]), "matches/cup/cupboard_0011");
  EXPECT_EQ(PictureOf(*board().m_cupBroad[{1, 0}]), "matches/cup/cupboard_0100");
  // A bend is added where two joined sides meet at an empty diagonal cell, here {1, 1}. The ice
  // fills its two by two square, so it has none.
  EXPECT_TRUE((board().m_cupBroad[{0, 0}]->Find("bend")));
  EXPECT_FALSE((board().m_iceBroad[{4, 0}]->Find("bend")));
  // Tiles are shown just over a cell.
  for (const Node* frame : {&*board().m_cupBroad[{0, 0}], &*board().m_iceBroad[{4, 0}]}) {
    EXPECT_NEAR(frame->size().x * frame->scale().x, kCellSize + 1, 0.5f);
  }
  RoofItem& roof = *board().m_roofObjs[{1, 3}];
  EXPECT_TRUE(roof.m_left && !roof.m_right && !roof.m_top && !roof.m_down);
  // The ridge quarters that end the roof sit a little lower; a redraw starts from where they rest.
  const auto ridge = [&roof](int quarter) { return roof.node().Child(quarter).position(); };
  EXPECT_EQ(ridge(2), Vec2(-20, 20));
  EXPECT_EQ(ridge(3), Vec2(20, 19.3f));
  // The lowered quarter rests 0.7 under the others. Drawing it raised and then lowered again must
  // give 20 and 19.3; if each redraw started from the current place, the offsets would add up.
  roof.Init(true, false, false, true);
  EXPECT_EQ(ridge(3), Vec2(20, 20));
  roof.Init(false, false, false, false);
  EXPECT_EQ(ridge(2), Vec2(-20, 19.3f));
  EXPECT_EQ(ridge(3), Vec2(20, 19.3f));
  // The wide bubble covers four by two cells, listed row by row from its head. A vector is
  // compared, so the order counts too.
  EXPECT_EQ((board().m_weiZhang_Arr[{2, 5}]->obstacleLists),
            (std::vector<Cell>{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
}

TEST_F(ObjectPlacementTest, AGroupsFrameFillsItsCellsAndNoMore) {
  struct Case {
    Kind kind;
    // A pointer to the board's member grid, which lets the same checks run on the frames of cups
    // and of ice.
    Grid<Handle<Node>> GameControl::* frames;
  };
  for (const Case& test : {Case{Kind::kCup, &GameControl::m_cupBroad}, Case{Kind::kIce, &GameControl::m_iceBroad}}) {
    SCOPED_TRACE(fmt::format("kind {}", static_cast<int>(test.kind)));
    // An L of three cells, so that the frame also turns a bend.
    const std::vector<Cell> cells = {{2, 2}, {3, 2}, {2, 3}};
    LevelSketch sketch = Blank();
    for (Cell cell : cells) sketch.Obstacle(test.kind, cell, 1);
    Enter(sketch);
    std::vector<ShownPicture> tiles;
    for (Cell cell : cells) tiles.emplace_back(*(board().*test.frames)[cell]);
    // The tiles are asked together, because one may draw past its own cell and cover the rim of
    // the next.
    const auto covered = [&](Vec2 point) {
      return std::ranges::any_of(tiles, [&](const ShownPicture& tile) { return tile.InkAt(point) > kSolid; });
    };
    const auto in_group = [&](Cell cell) { return std::ranges::count(cells, cell) > 0; };
    // Each cell is covered up to half a unit from the group's outer edge, but for the rounding of its outer corners,
    // and nothing is drawn a unit past it.
    constexpr float kStraight = kCellSize / 2 - kFrameRounding;
    for (Cell cell : cells) {
      const Vec2 centre = board().GetPoint(cell);
      // Samples lie on half units, so x and y are never 0 and the quadrant chosen below is never
      // in doubt.
      for (float x = -39.5f; x <= 39.5f; x += 1) {
        for (float y = -39.5f; y <= 39.5f; y += 1) {
          const Cell corner{x < 0 ? -1 : 1, y < 0 ? -1 : 1};
          // A corner is outer when the group goes on past neither of its two sides. For {2, 2} in
          // this L that is the lower left one alone, as the cells above it and to its right belong
          // to the group.
          const bool outer = !in_group(cell + Cell{corner.r, 0}) && !in_group(cell + Cell{0, corner.c});
          // The arc's centre is 30 units out on both axes. The point (39.5, 39.5) is about 13.4
          // away from it and is skipped, while (36, 36) is about 8.5 away and must be covered. The
          // limit is a unit short of the radius to allow for the soft rim.
          const bool rounded = std::abs(x) > kStraight && std::abs(y) > kStraight &&
                               glm::distance(Vec2(x, y), corner.ToVec() * kStraight) > kFrameRounding - 1;
          if (outer && rounded) continue;
          ASSERT_TRUE(covered(centre + Vec2(x, y)))
              << "a gap at " << x << "," << y << " in " << cell.r << "," << cell.c;
        }
      }
      for (Cell side : {kStepUp, kStepDown, kStepLeft, kStepRight}) {
        // Past a side shared with the group lies another covered cell, so there is no edge to test
        // there.
        if (in_group(cell + side)) continue;
        const Vec2 out = side.ToVec() * (kCellSize / 2 + 1);
        const Vec2 along{out.y == 0 ? 0 : 1, out.x == 0 ? 0 : 1};
        // Stops at 30 units to either side, where the straight part of the edge ends.
        for (float t = -30; t <= 30; t += 5) EXPECT_FALSE(covered(centre + out + along * t)) << "spills at " << t;
      }
    }
  }
}

TEST_F(ObjectPlacementTest, NoArrowLeadsAMacaroonOffItsTrack) {
  SetLogLevel(LogLevel::kSilent);
  LevelSketch sketch = Blank();
  // Four straight pieces in the bottom row, open to the left and right, so an arrow pointing down
  // or up has no track to follow.
  for (Cell cell : CellRange({0, 0}, 4, 1)) sketch.Obstacle(Kind::kMacaroon, cell, 2, 3);
  Enter(sketch.TrackArrow({0, 0}, TrackDirection::kRight)
            .TrackArrow({1, 0}, TrackDirection::kDown)
            .TrackArrow({2, 0}, TrackDirection::kUp, 1, "0:0")
            .TrackArrow({3, 0}, TrackDirection::kRight, 1, "9:9"));

  // A cell that names itself as the next means the macaroon stays. The arrow down has nowhere to
  // go; "0:0" names a cell with a track and is followed despite the arrow's direction; "9:9" is
  // off the board.
  const auto next = [](Cell cell) { return board().m_macaroonBgs[cell]->NextCell(cell); };
  EXPECT_EQ(next({0, 0}), (Cell{1, 0}));
  EXPECT_EQ(next({1, 0}), (Cell{1, 0}));
  EXPECT_EQ(next({2, 0}), (Cell{0, 0}));
  EXPECT_EQ(next({3, 0}), (Cell{3, 0}));
}

}  // namespace
}  // namespace orvane
