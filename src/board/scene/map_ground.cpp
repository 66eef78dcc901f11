/*
 * Draws an area's outline with one tile for each cell corner, so w by h cells take (w + 1) by (h +
 * 1) tiles. setData builds them all anew, while JihuoBorad dresses only the changed ones again
 * when the size allows it. Each Ground derives its picture and orientation from its code.
 */
#include "board/scene/map_ground.h"

#include <array>

#include "board/model/outline.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

struct Orientation {
  Vec2 scale{1, 1};
  float degrees = 0;
};

// By a code's tens.
constexpr std::array<Orientation, 8> kOrientations = {{
    {{1, 1}, 0},
    {{-1, 1}, 0},
    {{1, -1}, 0},
    {{-1, -1}, 0},
    {{1, 1}, -90},
    {{-1, 1}, -90},
    {{-1, 1}, 90},
    {{1, 1}, 90},
}};

// By GroundStyle.
constexpr std::array<std::string_view, 3> kTileSets = {"board", "jam", "carpet"};

constexpr int kInnerTile = 1;
constexpr float kLipDepth = 7;
constexpr Color kLipShade = Rgb(0xc47a28);

// The image and the code must be in place before Init, which uses both.
Ground& AddTile(Node& parent, GroundStyle style, Vec2 position, int code) {
  Node& tile = parent.AddChild("ground");
  tile.SetPosition(position);
  tile.SetSize({kCellSize, kCellSize});
  tile.Add<Image>();
  Ground& ground = tile.Add<Ground>(style);
  ground.type = code;
  ground.Init();
  return ground;
}

}  // namespace

void Ground::Init() {
  // Code 42 gives picture 2 and orientation 4, a turn of -90 degrees without mirroring. Code -1
  // gives -1 and hides the tile.
  const int picture = type % 10;
  node().SetActive(picture >= 0 && picture < kBlankOutline);
  if (!node().active()) return;
  node().Get<Image>().SetPicture(fmt::format("ground/{}_{}", kTileSets[static_cast<int>(style_)], picture));
  const size_t tens = type / 10;
  // Codes from 80 up have no entry in the table and stay upright.
  const Orientation orientation = tens < kOrientations.size() ? kOrientations[tens] : Orientation{};
  node().SetScale(orientation.scale);
  node().SetRotation(orientation.degrees);
}

void MapGround::setData(int w, int h, std::span<const int> codes) {
  // Removes the lip as well, which is a child of the same node.
  node().DestroyChildren();
  m_grassList.clear();
  size_ = {w, h};
  for (int i = 0; i <= h; ++i) {
    for (int j = 0; j <= w; ++j) {
      // For 9 by 9 cells the tiles run from (-4.5, 4.5) to (4.5, -4.5), in cells, and the second
      // row starts at code 10.
      const Vec2 point = Vec2(j - w / 2.f, h / 2.f - i) * kCellSize;
      m_grassList.emplace_back(AddTile(node(), style_, point, At(codes, j + i * (w + 1))));
    }
  }
  if (style_ == GroundStyle::kBoard) AddLip();
}

// Tiles are turned and mirrored, so none can carry the frame's lower edge: that is a darker frame behind them.
void MapGround::AddLip() {
  // Its tiles are copies that m_grassList does not hold, so a later change of codes would not
  // reach them.
  Node& lip = node().AddChild("lip");
  lip.SendToBack();
  lip.SetY(-kLipDepth);
  for (const Handle<Ground>& tile : m_grassList) {
    if (!tile->node().active() || tile->type % 10 == kInnerTile) continue;
    AddTile(lip, style_, tile->node().position(), tile->type).node().Get<Image>().SetColor(kLipShade);
  }
}

void MapGround::JihuoBorad(const Grid<bool>& cells) {
  node().Show();
  const std::vector<int> codes = OutlineCodes(cells);
  // The board is rebuilt even at the same size, so that its lip follows the new outline.
  if (size_ != Cell{cells.width(), cells.height()} || style_ == GroundStyle::kBoard) {
    return setData(cells.width(), cells.height(), codes);
  }
  for (size_t i = 0; i < codes.size(); ++i) {
    Ground& tile = *m_grassList[i];
    // The exchange stores the new code and returns the old one, so unchanged tiles are left alone.
    if (std::exchange(tile.type, codes[i]) != codes[i]) tile.Init();
  }
}

}  // namespace orvane
