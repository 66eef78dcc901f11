#include "board/layers/roof_item.h"

#include <string>

#include <fmt/core.h>

#include "board/scene/object_look.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr float kQuarterOffset = kCellSize / 4;
/// A ridge quarter that ends the roof sits this much lower, under the one beside it.
constexpr float kRidgeEndDrop = 0.7f;

/// The picture of a quarter, by whether it is at the roof's left or right edge, and whether at its ridge.
std::string QuarterPicture(std::string_view side, bool joined, bool ridge) {
  return fmt::format("element_pic/roof_{}_{}", joined ? "mid" : side, ridge ? 0 : 1);
}

}  // namespace

Vec2 RoofItem::RestingPlace(int quarter) { return (Vec2(quarter % 2, quarter / 2) * 2.f - 1.f) * kQuarterOffset; }

void RoofItem::OnAttached() {
  for (int i = 0; i < std::ssize(m_roofImages); ++i) {
    m_roofImages[i] = Group(node(), "quarter").At(RestingPlace(i))->Add<Image>();
  }
  eaves_ = AddObjectPicture(node(), "eaves", "element_pic/roof_eaves").At(0, -kCellSize / 2).node();
  InitView();
}

void RoofItem::Init(bool top, bool down, bool right, bool left) {
  m_top = top;
  m_down = down;
  m_right = right;
  m_left = left;
  InitView();
}

void RoofItem::InitView() {
  ShowObjectPicture(m_roofImages[0], QuarterPicture("left", m_left, false));
  ShowObjectPicture(m_roofImages[1], QuarterPicture("right", m_right, false));
  ShowObjectPicture(m_roofImages[2], QuarterPicture("left", m_left, !m_top));
  ShowObjectPicture(m_roofImages[3], QuarterPicture("right", m_right, !m_top));
  const auto place_ridge = [this](int quarter, bool ends_roof) {
    m_roofImages[quarter]->node().SetPosition(RestingPlace(quarter) - Vec2(0, ends_roof ? kRidgeEndDrop : 0));
  };
  place_ridge(2, !m_top && !m_left);
  place_ridge(3, !m_top && !m_right);
  eaves_->SetActive(!m_down);
}

}  // namespace orvane
