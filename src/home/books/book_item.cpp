/*
 * Fills a stage row with its number and reward, marks it completed, and answers a tap with a
 * bubble. AddTrackRow builds the row from a TrackRowLook and hands its parts to BookItem, whose
 * InitData or InitBox then fills them. The row starts with its lock shown and its tick hidden.
 */
#include "home/books/book_item.h"

#include "foundation/kit/kit.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/bubble.h"

namespace orvane {
namespace {

/// In world units, from the middle of the screen.
constexpr float kBubbleBelowFromY = -1;
constexpr float kBubbleX = 70;
constexpr float kBubbleY = 150;

}  // namespace

// Leaves m_rewardList as it is, normally empty, so a tap on such a row leads at most to the
// locked-stage text.
void BookItem::InitData(int level, const RewardStep& reward) {
  ui_.m_levelText->SetNumber(level);
  ui_.m_rewardItem->InitStep(reward);
}

void BookItem::InitBox(int level, std::vector<RewardStep> list, int kind) {
  ui_.m_levelText->SetNumber(level);
  m_rewardList = std::move(list);
  ui_.m_rewardItem->InitBox(kind);
}

void BookItem::SetCompleted() {
  SetUnlock();
  ui_.m_gouObj->Show();
  kit::SetTone(ui_.m_levelDot, kit::kGo);
  ui_.m_rewardItem->node().Hide();
  // A done stage has nothing left to explain, so its taps end here.
  ui_.m_bgBtn->SetEnabled(false);
}

void BookItem::Explain() {
  ShowTextObj* bubble = nullptr;
  // A chest with a single reward gets no preview and falls through to the text, which hasShowTip
  // can turn off.
  if (m_rewardList.size() > 1) {
    auto& boxes = Spawn<ShowBoxes>(ShowBoxes::kPath, node());
    boxes.SetReward(m_rewardList);
    bubble = &boxes;
  } else if (hasShowTip) {
    bubble = &Utils::ShowBoxText(Key("Collect more Books to unlock this stage!"), node());
  }
  if (!bubble) return;
  // A row in the upper part of the screen has its bubble hang below it, a lower one has it stand above.
  const bool high = node().world_position().y >= kBubbleBelowFromY;
  bubble->node().SetLocalPosition({kBubbleX, high ? -kBubbleY : kBubbleY});
  high ? bubble->MiddleUp() : bubble->MiddleDown();
}

BookItem& AddTrackRow(Node& content, const TrackRowLook& look) {
  // The line and its dot stand in the row's left part, the card in the rest.
  const float line_x = -look.size.x / 2 + look.dot * 0.9f;
  // Midway between the dot's right edge and the row's. For the books track, 780 wide with a dot of
  // 130, line_x is -273, the dot ends at -208, the row at 390, and the card's centre is 91.
  const float card_x = (line_x + look.dot / 2 + look.size.x / 2) / 2;
  const auto row = Group(content, "level").Size(look.size);
  // One unit taller than the row, so that the lines of neighbouring rows overlap and show no seam.
  const auto line =
      kit::Panel(row, "line", kit::Flat(look.line, 0)).Size(look.line_width, look.size.y + 1).At(line_x, 0);
  if (look.shine) {
    kit::Panel(line, "shine", kit::Flat(look.tone.top.WithAlpha(0.6f), 0))
        .Size(look.line_width * 0.3f, look.size.y + 1)
        .At(-look.line_width * 0.15f, 0);
  }
  const auto dot = kit::Panel(row, "dot", kit::Raised(look.tone, kit::kRound, 8)).Size(look.dot).At(line_x, 0);
  const auto card = kit::Panel(row, "card", kit::Matte(kit::kPaper)).Size(look.card).At(card_x, 0);
  return row->Add<BookItem>(BookItem::Widgets{
      .m_levelText =
          kit::Text(dot, "number", kit::Outlined(look.number)).Size(look.dot * 0.85f, look.number * 1.4f).At(0, 4),
      .m_rewardItem = widgets::Reward(card, "reward", look.reward).At(0, 10),
      .m_gouObj = kit::Picture(card, "tick", "icons/check").Size(look.tick).Hidden().node(),
      .m_suoObj = kit::Picture(card, "lock", "icons/lock")
                      .Size(look.lock)
                      .At(look.card.x / 2 - look.lock * 0.6f, look.card.y / 2 - look.lock * 0.65f)
                      .node(),
      .m_levelDot = dot.node(),
      .m_bgBtn = card.node().Add<Button>(),
  });
}

}  // namespace orvane
