#include "board/layers/curtain_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "board/model/entry_fields.h"
#include "board/scene/object_look.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {
namespace {

constexpr std::array<std::pair<std::string_view, TargetType>, 6> kWants = {{
    {"RED", TargetType::kRed},
    {"YLW", TargetType::kYellow},
    {"BLUE", TargetType::kBlue},
    {"GREEN", TargetType::kGreen},
    {"PINK", TargetType::kPink},
    {"bottle", TargetType::kShell},
}};

constexpr int kLeavesPerRow = 3;
constexpr float kLinkLength = 25;
/// How far below the top the lock hangs on a single link.
constexpr float kLockDrop = 42;
/// From this height on, the chains have one more link for each row.
constexpr int kTallRows = 3;

/// A strip across the curtain, whose picture stretches between its two ends.
void AddStrip(Node& curtain, std::string_view name, float width, float height, float drop) {
  // At twice the size and half the scale, so that the ends keep their shape.
  Group(curtain, name)
      .Anchor(anchor::kTop)
      .At(0, -drop)
      .Size(2 * width, 2 * height)
      .Scale(0.5f)
      ->Add<Image>(fmt::format("element_pic/curtain_{}", name));
}

}  // namespace

std::optional<CurtainPlan> ParseCurtainText(std::string_view specified) {
  const size_t colon = specified.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::vector<int> numbers = ParseColonNumbers(specified.substr(colon + 1));
  if (numbers.size() != 3 || std::ranges::min(numbers) < 1) return std::nullopt;
  const auto want = std::ranges::find(kWants, specified.substr(0, colon), [](const auto& row) { return row.first; });
  return CurtainPlan{want == kWants.end() ? TargetType::kRed : want->second, numbers[0], numbers[1], numbers[2]};
}

void CurtainWindow::Init(const CurtainPlan& plan) {
  m_targetType = plan.wants;
  m_num = m_curNum = plan.count;

  const float width = plan.columns * kCellSize;
  const float height = plan.rows * kCellSize;
  node().SetPivot(anchor::kTopLeft);
  node().SetSize({width + 4, height + 2});
  node().SetPosition(node().position() + Vec2(-2, 1));
  constexpr float kLeafHeight = kCellSize / kLeavesPerRow;
  // Each leaf reaches a little into the next, so that no seam shows between them.
  constexpr float kLeafOverlap = 2;
  for (int i = plan.rows * kLeavesPerRow - 1; i >= 0; --i)
    AddStrip(node(), "leaf", width + 5, kLeafHeight + kLeafOverlap, (i + 0.5f) * kLeafHeight + 1);
  AddStrip(node(), "bar", width + 5, 12, height - 3);
  HangLock(plan.rows);
  AddStrip(node(), "bar", width + 7, 14, 5);
}

void CurtainWindow::HangLock(int rows) {
  const int extra_links = rows >= kTallRows ? rows : 0;
  for (int link = 0; link <= extra_links; ++link) {
    for (float x : {-18.f, 18.f}) {
      AddObjectPicture(node(), "link", "element_pic/curtain_link")
          .Anchor(anchor::kTop)
          .At(x, -(link + 0.5f) * kLinkLength);
    }
  }
  m_lockObj = AddObjectPicture(node(), "lock", "element_pic/curtain_lock_", static_cast<int>(m_targetType))
                  .Anchor(anchor::kTop)
                  .At(0, -kLockDrop - extra_links * kLinkLength)
                  .node();
  m_numText = AddObjectCounter(m_lockObj).At(0, -18).Scale(0.9f);
  m_numText->SetNumber(m_num);
}

void CurtainWindow::SetTarget() {
  if (--m_num >= 0) m_numText->SetNumber(m_num);
  if (IsTweening(m_lockObj)) return;
  Sequence(m_lockObj)
      .Append(RotateTo(m_lockObj, 3, 0.1))
      .Append(RotateTo(m_lockObj, -2, 0.1))
      .Append(RotateTo(m_lockObj, 0, 0.1));
}

}  // namespace orvane
