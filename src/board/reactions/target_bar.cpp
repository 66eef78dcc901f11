#include "board/reactions/target_bar.h"

#include <array>

#include "board/game_control.h"
#include "engine/tween/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr std::string_view kCheckMark = "Gou";

struct SlotLayout {
  float icon_size;
  float pitch;
};

// The bar is a grid of square cells of one size for up to three targets, closer together for three. At full size
// three cells would reach past the moves counter; the design shows the grid at about two thirds, which leaves the
// row of three as wide as the design's, and room around it in the bar.
constexpr float kCell = 115;
constexpr std::array<float, 3> kCellSpacing = {0, 30, 25};
constexpr float kGridScale = 0.65f;

constexpr SlotLayout GridSlots(int count) {
  return {kCell * kGridScale, (kCell + kCellSpacing[count - 1]) * kGridScale};
}

// By the number of targets, from one. Four keep a row of their own, smaller, that fits the bar and leaves each
// number, which overhangs its icon by 8, clear of the next picture.
constexpr std::array<SlotLayout, kMaxTargets> kSlotLayouts = {{GridSlots(1), GridSlots(2), GridSlots(3), {58, 81}}};
// The number and the check mark sit on the icon's lower right corner.
constexpr Vec2 kCheckMarkOffset{-10, 6};
constexpr Vec2 kNumberOffset{-22, 6};
constexpr Vec2 kNumberSize{60, 44};
constexpr float kNumberType = 36;
constexpr float kCheckMarkSize = 50;

// Centres an icon together with its number.
constexpr Vec2 kIconShift{-3, 5};

constexpr Vec2 kBumpScale{0.2f, 0.2f};
constexpr double kBumpTime = 0.2;

Node& SlotNode(GameControl& board, int slot) { return At(board.m_targetBox, slot)->node(); }

void ShowSlot(GameControl& board, int slot, int slot_count, TargetType type, int count) {
  const SlotLayout& layout = At(kSlotLayouts, slot_count - 1);
  Node& icon = SlotNode(board, slot);
  board.m_targetBox[slot]->SetPicture(board.TargetIcon(type));
  icon.SetSize(Vec2(layout.icon_size));
  icon.SetPosition(kIconShift + Vec2{(slot - (slot_count - 1) / 2.f) * layout.pitch, 0});
  icon.Show();
  ShowSlotCount(board, slot, count);
}

}  // namespace

void BuildTargetBar(GameControl& board, NodeRef parent) {
  board.m_targetBg = Group(parent, "targetBg").Size(kTargetBarSize);
  for (int slot = 0; slot < kMaxTargets; ++slot) {
    const auto icon = kit::Picture(board.m_targetBg, "target" + std::to_string(slot), "icons/coin").Hidden();
    board.m_targetBox[slot] = icon;
    board.m_targeText[slot] = kit::Text(icon, "Text", kit::Outlined(kNumberType).Right())
                                  .Size(kNumberSize)
                                  .Anchor(anchor::kBottomRight)
                                  .At(kNumberOffset);
    kit::Picture(icon, kCheckMark, "icons/check")
        .Size(kCheckMarkSize)
        .Anchor(anchor::kBottomRight)
        .At(kCheckMarkOffset)
        .Hidden();
  }
}

void ShowTargets(GameControl& board) {
  for (int slot = 0; slot < board.m_targetNum; ++slot) {
    ShowSlot(board, slot, board.m_targetNum, board.m_collectTargets[slot].type, board.m_targetCounts2[slot]);
  }
}

void ShowCoinCounter(GameControl& board) {
  for (int slot = 1; slot < kMaxTargets; ++slot) SlotNode(board, slot).Hide();
  ShowSlot(board, 0, 1, TargetType::kCoin, board.m_coinNum);
}

void ShowSlotCount(GameControl& board, int slot, int count) {
  SlotNode(board, slot).Child(kCheckMark).Hide();
  board.m_targeText[slot]->node().Show();
  board.m_targeText[slot]->SetNumber(count);
}

void DaGouAction(GameControl& board, int slot) {
  Utils::PopScale(SlotNode(board, slot).Child(kCheckMark));
  board.m_targeText[slot]->node().Hide();
}

void BumpSlot(GameControl& board, int slot) {
  Node& icon = SlotNode(board, slot);
  if (!IsTweening(icon)) PunchScale(icon, kBumpScale, kBumpTime);
}

}  // namespace orvane
