#include <algorithm>
#include <cmath>

#include "board/model/map_manager.h"
#include "board/pieces/element_special_ctrl.h"
#include "board/pieces/honey_rim.h"
#include "board/pieces/piece_factory.h"
#include "board/rules/algorithm_match.h"
#include "board/scene/map_ground.h"
#include "board/scene/object_pool_manager.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/render/screenshot.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_validate.h"
#include "tests/support/board_test.h"

namespace orvane {
namespace {

// Honey on the 3 × 3 cells in the middle of a board of 5 × 5; gives them, row by row.
std::vector<Cell> CoverTheMiddleInHoney(LevelSketch& sketch) {
  std::vector<Cell> covered;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) covered.push_back({r, c});
  }
  for (const Cell cell : covered) sketch.Cover(CoverEntry::kJam, cell);
  return covered;
}

using BoardSetupTest = BoardTest;

TEST_F(BoardSetupTest, TheFirstFillLeavesNoLineOrSquare) {
  // The placed reds are one short of a line and of a square, and the fill ignores the weights above 0.
  LevelSketch sketch = LevelSketch::Filled(9, 9).Put({3, 4}, 'R').Put({5, 4}, 'R').Put({4, 5}, 'R').Put({3, 5}, 'R');
  sketch.Creators({{CreatorCode::kRed, 9},
                   {CreatorCode::kYellow, 1},
                   {CreatorCode::kBlue, 1},
                   {CreatorCode::kGreen, 1},
                   {CreatorCode::kPink, 0}});
  for (int attempt = 0; attempt < 5; ++attempt) {
    Enter(sketch);
    EXPECT_FALSE(board().m_combo > 0 || AlgorithmMatch::Instance().MatchAll()) << testing::PrintToString(Rows());
    EXPECT_EQ(board().m_elementRoot->child_count(), 81);
    for (const std::string& row : Rows()) EXPECT_EQ(row.find_first_of("P_"), row.npos) << row;
  }
  EXPECT_EQ(Moves(), 20);
  EXPECT_EQ(Piece({0, 0}).node().position(), Vec2(-320, -320));
}

TEST_F(BoardSetupTest, APropellerStandsWhereEveryColourWouldMatch) {
  Enter(LevelSketch({"?_#", "???"}).Creators({{CreatorCode::kRed, 1}}));
  EXPECT_EQ(Rows(), (Letters{"R_#", "RRF"}));
  EXPECT_TRUE(board().IsVacant({1, 1}));
}

TEST_F(BoardSetupTest, ADeadOpeningBoardIsShuffled) {
  Enter({"RRYY", "BBGG", "PPRR", "YYBB"});
  Wait(0.1);
  Settle();
  EXPECT_TRUE(AlgorithmValidate::Instance().CheckCanMatch());
  EXPECT_EQ(Moves(), 20);
}

TEST_F(BoardSetupTest, SkipsEntriesThatCannotBeUsed) {
  SetLogLevel(LogLevel::kError);
  LevelSketch sketch({"...", "...", "RRB", "BBR"});
  sketch.Item(PieceKind::kPlain, {3, 0}, 1).Item(PieceKind::kPlain, {0, 2}, 6, 5).Item(PieceKind{14}, {1, 2});
  sketch.Item(PieceKind::kBear, {2, 2}, 0, 9).Item(PieceKind::kPropsBag, {0, 3}, 0, 0, "x").Exit({0, -1});
  sketch.Spawner(SpawnerCode::kCoin, {0, 3}, "many").Spawner(SpawnerCode{18}, {1, 3}).Sequence({7, 7}, "1");
  testing::internal::CaptureStderr();
  Enter(sketch.Sequence({2, 3}, "9x").Creators({{CreatorCode::kYellow, 1}, {CreatorCode::kGreen, 1}}));
  const std::string errors = testing::internal::GetCapturedStderr();
  for (const char* member : {"objBoxes", "objTp", "objSetup"}) {
    const std::string said = fmt::format("maps/map{}: {}: ", board().curLevel, member);
    EXPECT_NE(errors.find(said), std::string::npos) << said << " in " << errors;
  }
  for (const std::string& row : Rows()) EXPECT_EQ(row.find_first_of("i_"), row.npos) << row;

  Swap({2, 0}, {2, 1});
  Wait(0.55);
  EXPECT_NE(std::string("YG").find(LetterAt({2, 3})), std::string::npos) << testing::PrintToString(Rows());
}

TEST_F(BoardSetupTest, EveryCellUnderAMaskedHoleAndEachTopCellOfTheBoardIsSteered) {
  Enter({"^^?#", ":#?^", "????", "????"});
  std::vector<Cell> steered;
  for (const Cell cell : board().cells()) {
    if (board().DynamicData_Arr[cell]) steered.push_back(cell);
  }
  EXPECT_EQ(steered, (std::vector<Cell>{{3, 1}, {0, 2}, {1, 2}, {2, 3}})) << testing::PrintToString(steered);
}

TEST_F(BoardSetupTest, ChampionModePlaysAPickAndKeepsThePlayersLevel) {
  // The same draw is made twice: once to know which file to stand in for, and once by the board.
  Enter(LevelSketch::Filled(3, 3));
  Wallet().isChampion = true;
  Wallet().championLv = 5;
  Global().curLevel = 3001;
  const Random before = Rng();
  const int pick = MapManager::Instance().GetRandomLv();
  Rng() = before;
  MapManager::Instance().Substitute(pick, LevelSketch::Filled(4, 5).Build());
  LoadScene(kGameScene);
  driver().Frame();
  EXPECT_EQ(board().curLevel, pick);
  EXPECT_EQ(board().Col_InMap, 5);
  EXPECT_EQ(Global().curLevel, 3001);
}

TEST_F(BoardSetupTest, ALayerOutlineAppearsOnFirstUse) {
  Enter(LevelSketch::Filled(4, 4));
  const auto shown_tiles = [] { return std::ranges::count_if(board().m_jamGround->node().children(), &Node::shown); };
  for (const auto& [cell, tiles] : {std::pair(Cell{1, 1}, 4), {{2, 1}, 6}}) {
    board().JamBg_Arr[cell] = true;
    board().m_jamGround->JihuoBorad(board().JamBg_Arr);
    EXPECT_EQ(shown_tiles(), tiles);
  }
}

// Honey lies under the pieces, so that a blue piece in it stays blue: wherever a piece hides what is behind it, in the
// middle of its cell, the honey changes no pixel. Around the pieces the honey shows, parted from each by a dark rim
// that only pieces in honey have, and that goes with the honey.
TEST_F(BoardSetupTest, HoneyLeavesEachPieceInItItsOwnColour) {
  LevelSketch sketch({"RYBGP", "YBGPR", "BGPRY", "GPRYB", "PRYBG"});
  const std::vector<Cell> covered = CoverTheMiddleInHoney(sketch);
  Enter(sketch);
  Node& honey = board().m_jamGround->node();
  Node& ground = board().m_mapGround->node();
  const auto rim = [&](Cell cell) -> Node& { return board().PieceAt(cell)->body().Child("honeyRim"); };
  // A piece that has never lain in honey has no rim at all.
  for (const Cell cell : {Cell{0, 0}, Cell{4, 4}, Cell{0, 2}})
    EXPECT_FALSE(board().PieceAt(cell)->body().Find("honeyRim")) << cell.r << "," << cell.c;

  const Bitmap with_honey = TakeScreenshot();
  honey.Hide();
  const Bitmap without = TakeScreenshot();
  // What a piece hides is told by the piece alone: its rim lies over the board too.
  ground.Hide();
  for (const Cell cell : covered) {
    EXPECT_TRUE(rim(cell).shown()) << cell.r << "," << cell.c;
    rim(cell).Hide();
  }
  const Bitmap without_board = TakeScreenshot();
  for (const Cell cell : covered) rim(cell).Show();

  const auto same = [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  const float cell_size = glm::distance(CanvasToPixels(CellOnCanvas({0, 0})), CanvasToPixels(CellOnCanvas({1, 0})));
  int piece_pixels = 0;
  int honey_pixels = 0;
  for (const Cell cell : covered) {
    const Vec2 centre = CanvasToPixels(CellOnCanvas(cell));
    const std::string where = fmt::format("cell {},{} ({})", cell.r, cell.c, LetterAt(cell));
    int changed = 0;
    for (float dy = -0.5f; dy < 0.5f; dy += 1 / cell_size) {
      for (float dx = -0.5f; dx < 0.5f; dx += 1 / cell_size) {
        const int x = static_cast<int>(centre.x + dx * cell_size);
        const int y = with_honey.height() - 1 - static_cast<int>(centre.y + dy * cell_size);
        const bool middle = std::max(std::abs(dx), std::abs(dy)) < 0.35f;
        // Of a piece, and opaque: the same over the board as without it.
        const bool piece = same(without.at(x, y), without_board.at(x, y));
        if (middle && piece) {
          ++piece_pixels;
          changed += !same(with_honey.at(x, y), without.at(x, y));
        }
        honey_pixels += !piece && !same(with_honey.at(x, y), without.at(x, y));
      }
    }
    EXPECT_EQ(changed, 0) << where;
  }
  const float cell_pixels = cell_size * cell_size * covered.size();
  EXPECT_GT(piece_pixels, cell_pixels * 0.25f);
  EXPECT_GT(honey_pixels, cell_pixels * 0.2f);

  // Honey that goes takes the rim with it, and honey that comes brings one, in the next frame.
  board().JamBg_Arr[{2, 2}] = false;
  board().JamBg_Arr[{0, 0}] = true;
  driver().Frame();
  EXPECT_FALSE(rim({2, 2}).shown());
  EXPECT_TRUE(rim({2, 1}).shown());
  EXPECT_TRUE(rim({0, 0}).shown());
  // Made late, it still takes its own piece's shape.
  EXPECT_EQ(rim({0, 0}).Get<Image>().picture(), board().PieceAt({0, 0})->m_texture->picture());

  // A piece in honey that becomes a special keeps no copy of its old picture, in that frame or after it.
  board().PieceAt({2, 1})->SetSpectial(SpecialType::Row_Clear, false);
  EXPECT_FALSE(rim({2, 1}).shown());
  driver().Frame();
  EXPECT_FALSE(rim({2, 1}).shown());
  EXPECT_TRUE(rim({1, 1}).shown());
}

/// How far apart two colours stand in brightness, from 1 (alike) to 21 (black on white), as for text on its ground.
float ContrastRatio(Pixel a, Pixel b) {
  const auto luminance = [](Pixel p) {
    const auto linear = [](uint8_t channel) {
      const double v = channel / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
  };
  // The values, not references to them: minmax of two returns references, which would outlive the temporaries.
  const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
  return static_cast<float>((light + 0.05) / (dark + 0.05));
}

// The specials lie in honey as the plain pieces do, with a dark rim of their own shape round them, which comes and
// goes with the honey. All round a special's outline the rim makes the step in brightness that the amber alone does
// not: 3:1, as for large shapes on their ground. A special out of honey has no rim to draw or to move.
TEST_F(BoardSetupTest, SpecialsInHoneyStandClearOfItByADarkRimOfTheirShape) {
  constexpr std::string_view kSpecials = "-|TCF";
  LevelSketch sketch({"....T", ".-|T.", ".CF-.", "....."});
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) sketch.Cover(CoverEntry::kJam, {r, c});
  }
  Enter(sketch);
  const Cell dry{4, 3};
  std::vector<Cell> covered;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 2; ++c) covered.push_back({r, c});
  }
  const auto look = [&](Cell cell) -> Node& { return board().PieceAt(cell)->m_specialCtrl->node(); };
  const auto rim = [&](Cell cell) -> Node& { return look(cell).Child("carrier/skel/honeyRim"); };
  Wait(0.5);
  ASSERT_EQ(LetterAt(dry), 'T');
  EXPECT_FALSE(look(dry).Find("carrier/skel/honeyRim"));
  for (const Cell cell : covered) {
    ASSERT_NE(kSpecials.find(LetterAt(cell)), kSpecials.npos) << cell.r << "," << cell.c;
    EXPECT_TRUE(rim(cell).shown()) << cell.r << "," << cell.c;
  }
  // At rest, so that the pictures below agree on where each special is.
  for (const Cell cell : covered) look(cell).Child("carrier/skel").Get<Rig>().Stop();
  driver().Frame();

  // The honey with and without the rims; then, with neither, each special's body over two grounds and the grounds
  // alone, which tell how opaque each pixel of the body is.
  Node& honey = board().m_jamGround->node();
  Node& ground = board().m_mapGround->node();
  const Bitmap with_rim = TakeScreenshot();
  for (const Cell cell : covered) rim(cell).Hide();
  const Bitmap without_rim = TakeScreenshot();
  honey.Hide();
  // Nor is the glaze over it, which tells the player that it is stuck.
  Node& glazes = board().m_cageRoot->parent().Child("jamGlaze");
  glazes.Hide();
  // Its glow and shadow are not its outline.
  for (const Cell cell : covered) {
    for (const char* part : {"shadow", "carrier/skel/glow"}) look(cell).Child(part).Hide();
  }
  const Bitmap on_board = TakeScreenshot();
  ground.Hide();
  const Bitmap on_sky = TakeScreenshot();
  for (const Cell cell : covered) look(cell).Hide();
  const Bitmap sky = TakeScreenshot();
  ground.Show();
  const Bitmap board_alone = TakeScreenshot();
  for (const Cell cell : covered) look(cell).Show();
  honey.Show();
  glazes.Show();
  for (const Cell cell : covered) rim(cell).Show();

  const auto apart = [](Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  // Over half opaque: what the eye takes for the special's own outline.
  const auto solid = [&](int x, int y) {
    const int grounds = apart(board_alone.at(x, y), sky.at(x, y));
    return grounds > 60 && apart(on_board.at(x, y), on_sky.at(x, y)) < grounds / 2;
  };
  const float cell_size = glm::distance(CanvasToPixels(CellOnCanvas({0, 0})), CanvasToPixels(CellOnCanvas({1, 0})));
  for (const Cell cell : covered) {
    const Vec2 centre = CanvasToPixels(CellOnCanvas(cell));
    const int half = static_cast<int>(cell_size * 0.5f);
    const int left = static_cast<int>(centre.x) - half;
    const int top = with_rim.height() - 1 - static_cast<int>(centre.y) - half;
    // Out from each pixel of the outline, to the honey two rims' widths away: a shape stands clear of its ground when
    // brightness steps by 3:1 somewhere there, at its own edge or at the rim's. Each step is measured across two
    // pixels, clear of an edge's own blending.
    const int reach = static_cast<int>(std::ceil(2 * kHoneyRimWidth * cell_size / kCellSize)) + 2;
    const auto steps = [&](const Bitmap& shot, int x, int y, int dx, int dy) {
      std::vector<Pixel> line = {shot.at(x, y)};
      for (int i = 1; i <= reach && !solid(x + i * dx, y + i * dy); ++i)
        line.push_back(shot.at(x + i * dx, y + i * dy));
      for (size_t i = 0; i + 2 < line.size(); ++i) {
        if (ContrastRatio(line[i], line[i + 2]) >= 3) return true;
      }
      return false;
    };
    int pairs = 0;
    int clear_with = 0;
    int clear_without = 0;
    for (int y = top + 2; y < top + 2 * half - 2; ++y) {
      for (int x = left + 2; x < left + 2 * half - 2; ++x) {
        if (!solid(x, y)) continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          if (solid(x + dx, y + dy)) continue;
          ++pairs;
          clear_with += steps(with_rim, x, y, dx, dy);
          clear_without += steps(without_rim, x, y, dx, dy);
        }
      }
    }
    const std::string where = fmt::format("cell {},{} ({})", cell.r, cell.c, LetterAt(cell));
    ASSERT_GT(pairs, cell_size) << where;
    const std::string measured = fmt::format("{:.0f} % of the outline clear by 3:1 with its rim, {:.0f} % without",
                                             100.f * clear_with / pairs, 100.f * clear_without / pairs);
    RecordProperty(where, measured);
    // The colour ball's soft halo pales the rim next to it, so most, not all, of an outline is asked for.
    EXPECT_GT(clear_with, pairs * 2 / 3) << where << ": " << measured;
  }

  board().JamBg_Arr[{1, 1}] = false;
  board().JamBg_Arr[dry] = true;
  driver().Frame();
  EXPECT_FALSE(rim({1, 1}).shown());
  EXPECT_TRUE(rim({2, 1}).shown());
  EXPECT_TRUE(rim(dry).shown());
}

// A rocket reaches past its cell, across the honey's edge when it lies at the rim of the honey: wherever a piece in
// honey, or one beside it, hides what is behind it, the honey changes no pixel, its edge included.
TEST_F(BoardSetupTest, NoPieceLosesAPartToTheHoneysEdge) {
  // Rockets lying and standing at the honey's edge, their tails and tips over it, and plain pieces all along it.
  LevelSketch sketch({"RYBGP", "Y-GPR", "BG|RY", "G-RYB", "PRYBG"});
  const std::vector<Cell> covered = CoverTheMiddleInHoney(sketch);
  Enter(sketch);
  Wait(0.5);
  std::vector<Node*> rigs;
  for (const Cell cell : covered) {
    if (const auto& look = board().PieceAt(cell)->m_specialCtrl) rigs.push_back(&look->node().Child("carrier/skel"));
  }
  ASSERT_EQ(rigs.size(), 3u);
  for (Node* rig : rigs) rig->Get<Rig>().Stop();
  driver().Frame();

  Node& honey = board().m_jamGround->node();
  Node& ground = board().m_mapGround->node();
  const Bitmap with_honey = TakeScreenshot();
  honey.Hide();
  const Bitmap without = TakeScreenshot();
  ground.Hide();
  const Bitmap without_board = TakeScreenshot();
  ground.Show();
  honey.Show();

  const auto same = [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  const auto apart = [](Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  constexpr int kRounding = 3;
  const float cell_size = glm::distance(CanvasToPixels(CellOnCanvas({0, 0})), CanvasToPixels(CellOnCanvas({1, 0})));
  const Vec2 low = CanvasToPixels(CellOnCanvas({0, 0})) - cell_size / 2;
  const Vec2 high = CanvasToPixels(CellOnCanvas({4, 4})) + cell_size / 2;
  int piece_pixels = 0;
  int lost = 0;
  for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
      const int row = with_honey.height() - 1 - y;
      // Of a piece, and opaque: the same over the board as without it.
      if (!same(without.at(x, row), without_board.at(x, row))) continue;
      ++piece_pixels;
      // A pixel that is all but opaque may differ by a step of rounding.
      lost += apart(with_honey.at(x, row), without.at(x, row)) > kRounding;
    }
  }
  EXPECT_GT(piece_pixels, cell_size * cell_size * 25 * 0.3f);
  EXPECT_EQ(lost, 0) << "of " << piece_pixels << " pixels of pieces";
}

// Honey is a cell's top layer but for a curtain, and whatever lies in it reads as stuck: the middle of a plain piece,
// a special, an item, an obstacle, a big one, and a caged piece looks otherwise in honey than bare. The glaze goes
// with the honey, not with what the cell holds.
TEST_F(BoardSetupTest, WhateverLiesInHoneyShowsThatItIs) {
  LevelSketch sketch({"R-TY??", "GCPB??", "BwYRGP", "YRGPBY", "PBYRGB"});
  sketch.Item(PieceKind::kTrinket, {3, 2}, 4).Cage({0, 2}).Obstacle(ObstacleKind::kTrunk, {4, 4});
  const std::vector<std::pair<const char*, Cell>> things = {
      {"plain", {0, 4}}, {"rocket", {1, 4}}, {"TNT", {2, 4}},          {"colour ball", {1, 3}},  {"box", {1, 2}},
      {"item", {3, 2}},  {"caged", {0, 2}},  {"big obstacle", {4, 4}}, {"its far cell", {5, 3}},
  };
  for (const Cell cell : CellRange({}, 6, 5, Scan::kRowsDown)) sketch.Cover(CoverEntry::kJam, cell);
  Enter(sketch);
  Wait(0.5);
  for (const auto& look : {board().PieceAt({1, 4}), board().PieceAt({2, 4}), board().PieceAt({1, 3})}) {
    ASSERT_TRUE(look && look->m_specialCtrl);
    look->m_specialCtrl->node().Child("carrier/skel").Get<Rig>().Stop();
  }
  const float cell_size = glm::distance(CanvasToPixels(CellOnCanvas({0, 0})), CanvasToPixels(CellOnCanvas({1, 0})));
  const auto middles = [&] {
    driver().Frame();
    const Bitmap shot = TakeScreenshot();
    std::vector<std::vector<Pixel>> all;
    for (const auto& [name, cell] : things) {
      const Vec2 centre = CanvasToPixels(CellOnCanvas(cell));
      std::vector<Pixel>& pixels = all.emplace_back();
      for (float dy = -0.15f; dy < 0.15f; dy += 1 / cell_size) {
        for (float dx = -0.15f; dx < 0.15f; dx += 1 / cell_size) {
          pixels.push_back(shot.at(static_cast<int>(centre.x + dx * cell_size),
                                   shot.height() - 1 - static_cast<int>(centre.y + dy * cell_size)));
        }
      }
    }
    return all;
  };
  const auto changed = [](const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
    return static_cast<float>(count) / a.size();
  };
  ASSERT_NE(board().ObstacleAt({1, 2}), nullptr);
  ASSERT_NE(board().ObstacleAt({5, 3}), nullptr);
  ASSERT_NE(board().PieceAt({3, 2}), nullptr);
  const auto in_honey = middles();
  const auto set_honey = [&](bool on) {
    for (const Cell cell : CellRange({}, 6, 5, Scan::kRowsDown)) board().JamBg_Arr[cell] = on;
  };
  set_honey(false);
  const auto bare = middles();
  set_honey(true);
  const auto again = middles();
  for (size_t i = 0; i < things.size(); ++i) {
    SCOPED_TRACE(things[i].first);
    EXPECT_GT(changed(in_honey[i], bare[i]), 0.5f);
    // The colour ball's halo still swells.
    EXPECT_LT(changed(in_honey[i], again[i]), 0.05f);
  }

  // One glaze for each cell of honey: a box that goes leaves its glaze, and honey that goes takes it.
  Node& glazes = board().m_obstacleRoot->parent().Child("jamGlaze");
  EXPECT_GT(glazes.sibling_index(), board().m_cageRoot->sibling_index());
  const auto shown_glazes = [&] { return std::ranges::count_if(glazes.children(), &Node::shown); };
  EXPECT_EQ(shown_glazes(), 30);
  // An obstacle wears a thicker glaze than a piece, and the glaze changes with what its cell holds.
  const auto glaze_picture = [&](Cell cell) {
    for (Node* glaze : glazes.children()) {
      if (glaze->shown() && glaze->position() == board().GetPoint(cell)) return glaze->Get<Image>().picture();
    }
    return static_cast<const PictureAsset*>(nullptr);
  };
  ASSERT_NE(glaze_picture({0, 4}), nullptr);
  EXPECT_NE(glaze_picture({1, 2}), glaze_picture({0, 4}));
  board().ObstacleAt({1, 2})->node().Destroy();
  board().Obstacle_Arr[{1, 2}] = {};
  driver().Frame();
  EXPECT_EQ(shown_glazes(), 30);
  EXPECT_EQ(glaze_picture({1, 2}), glaze_picture({0, 4}));
  board().JamBg_Arr[{1, 2}] = false;
  board().JamBg_Arr[{0, 0}] = false;
  driver().Frame();
  EXPECT_EQ(shown_glazes(), 28);
}

// The rims are kept from frame to frame, so each way that a cell can change its piece, or a piece its look, while the
// honey stays or moves must still end with a rim on exactly the pieces that lie in honey.
TEST_F(BoardSetupTest, TheHoneyRimsFollowEveryChangeOfPieceAndLookInTheNextFrame) {
  LevelSketch sketch({"RYBGP", "YBGPR", "BGPRY", "GPRYB", "PRYBG"});
  CoverTheMiddleInHoney(sketch);
  Enter(sketch);
  driver().Frame();
  const auto rimmed = [](Cell cell) {
    const Element& piece = *board().PieceAt(cell);
    const Handle<Node> rim =
        piece.m_specialCtrl ? piece.m_specialCtrl->node().Find("carrier/skel/honeyRim") : piece.body().Find("honeyRim");
    return rim && rim->shown();
  };
  const auto expect_rims_on_honey = [&](std::string_view step) {
    for (const Cell cell : board().cells()) {
      EXPECT_EQ(rimmed(cell), board().JamBg_Arr[cell]) << step << " at " << cell.r << "," << cell.c;
    }
  };

  // A special that turns into another has a new look, which needs a rim of its own.
  board().PieceAt({2, 2})->SetSpectial(SpecialType::Row_Clear, false);
  driver().Frame();
  board().PieceAt({2, 2})->SetSpectial(SpecialType::Area_Clear, true);
  driver().Frame();
  expect_rims_on_honey("a special that changed its type");

  board().PieceAt({1, 1})->m_texture->node().Hide();
  driver().Frame();
  EXPECT_FALSE(rimmed({1, 1}));
  board().PieceAt({1, 1})->m_texture->node().Show();
  driver().Frame();
  expect_rims_on_honey("a picture hidden and shown again");

  // A piece gone, another in its cell; and two pieces that trade cells while the honey moves, all in one frame.
  board().PieceAt({3, 3})->Discard();
  board().Element_Arr[{3, 3}] = &MakePlainPiece(board().m_elementRoot, {3, 3}, PieceColor::kRed);
  Element* leaving = board().PieceAt({1, 2});
  Element* coming = board().PieceAt({0, 2});
  board().Element_Arr[{1, 2}] = coming;
  board().Element_Arr[{0, 2}] = leaving;
  leaving->SetCell({0, 2});
  coming->SetCell({1, 2});
  board().JamBg_Arr[{0, 2}] = true;
  board().JamBg_Arr[{1, 3}] = false;
  driver().Frame();
  expect_rims_on_honey("pieces replaced and moved");
}

TEST_F(BoardSetupTest, TheTargetBarKeepsOneCellSizeUpToThreeTargetsAndClosesUpForThree) {
  const TargetType kinds[] = {TargetType::kRed, TargetType::kYellow, TargetType::kBlue, TargetType::kGreen};
  // The gap between two icons, in cells of 115.
  const std::pair<int, float> gaps[] = {{1, 0}, {2, 30.f / 115}, {3, 25.f / 115}};
  float one_cell = 0;
  for (const auto& [count, gap] : gaps) {
    LevelSketch sketch = LevelSketch::Filled(3, 3);
    for (int i = 0; i < count; ++i) sketch.Target(kinds[i], 5);
    Enter(sketch);
    const Node& first = board().m_targetBox[0]->node();
    if (count == 1) one_cell = first.size().x;
    EXPECT_FLOAT_EQ(first.size().x, one_cell) << count;
    for (int slot = 1; slot < count; ++slot) {
      const Node& icon = board().m_targetBox[slot]->node();
      EXPECT_FLOAT_EQ(icon.size().x, one_cell) << count;
      EXPECT_NEAR((icon.position().x - board().m_targetBox[slot - 1]->node().position().x) / one_cell - 1, gap, 1e-5)
          << count;
    }
  }
  // Four keep a smaller row of their own, which the bar holds.
  LevelSketch four = LevelSketch::Filled(3, 3);
  for (const TargetType kind : kinds) four.Target(kind, 5);
  Enter(four);
  EXPECT_LT(board().m_targetBox[0]->node().size().x, one_cell);
  const float row = board().m_targetBox[3]->node().position().x - board().m_targetBox[0]->node().position().x +
                    board().m_targetBox[0]->node().size().x;
  EXPECT_LE(row, board().m_targetBg->size().x);
}

// A count overhangs its icon's lower right corner, but never reaches the next picture, however many targets share the
// bar and however long the count.
TEST_F(BoardSetupTest, EachTargetCountStaysClearOfTheNextPicture) {
  const TargetType kinds[] = {TargetType::kRed, TargetType::kYellow, TargetType::kBlue, TargetType::kGreen};
  for (const int left : {60, 999}) {
    for (int count = 2; count <= 4; ++count) {
      LevelSketch sketch = LevelSketch::Filled(3, 3);
      for (int i = 0; i < count; ++i) sketch.Target(kinds[i], left);
      Enter(sketch);
      for (int slot = 0; slot + 1 < count; ++slot) {
        const Label& number = *board().m_targeText[slot];
        const Rect box = number.node().canvas_rect();
        // The outline of the last figure reaches past the label's box.
        const float ink = box.max.x + number.style().outline_width * box.size().x / number.node().size().x;
        EXPECT_GT(box.max.x, board().m_targetBox[slot]->node().canvas_rect().max.x) << count;
        EXPECT_LT(ink, board().m_targetBox[slot + 1]->node().canvas_rect().min.x)
            << count << " targets of " << left << ", slot " << slot;
      }
    }
  }
}

TEST_F(BoardSetupTest, APoolKeepsNoMoreThanItsMaximum) {
  Catalog::Instance().AddLayout("test/spark", [](Node&) {});
  ObjectPoolManager& pools = ObjectPoolManager::Instance();
  pools.InitPool("spark", "test/spark", 5, 2);
  EXPECT_EQ(pools.idle_count(), 2);

  std::vector<Handle<Node>> sparks;
  for (int i = 0; i < 4; ++i) sparks.emplace_back(pools.Get("spark", SceneRoot()));
  EXPECT_TRUE(std::ranges::all_of(sparks, [](const auto& spark) { return spark->shown(); }));
  for (int i = 0; i < 3; ++i) pools.Return("spark", sparks[i]);
  EXPECT_FALSE(sparks[0]->shown());
  EXPECT_TRUE(sparks[2]->doomed());
  EXPECT_EQ(&pools.Get("spark", SceneRoot()), sparks[0].get());

  pools.ReleaseAllPools();
  pools.Return("spark", sparks[3]);
  EXPECT_TRUE(sparks[1]->doomed() && sparks[3]->doomed());
}

}  // namespace
}  // namespace orvane
