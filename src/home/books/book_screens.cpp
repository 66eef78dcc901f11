/*
 * Fills the two books screens from the saved event data: the scrolling track with a row for each
 * stage, and the intro with what the current stage still needs. Both take the phase, level, score
 * and end date from Books(), show them through the same progress helper and start the same
 * countdown. The track screen builds its rows before it scrolls to the current one. Its info
 * button hides it and opens the intro, which removes both when the player goes on to play.
 */
#include "home/books/book_screens.h"

#include "engine/scene/scene.h"
#include "events/album/paster_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/state/global.h"
#include "foundation/widgets/countdown.h"
#include "home/books/book_item.h"
#include "home/books/book_manager.h"
#include "home/books/book_rules.h"

namespace orvane {
namespace {

constexpr float kStartWithoutAlbum = 7580;
constexpr float kStartWithAlbumBooks = 9305;
constexpr float kStartWithAlbumDrones = 5855;
constexpr float kScrollMargin = 200;

/// Shows stage `level` of `stages`, or the completed track. Answers the stage that stands for it.
const BookStep* ShowProgress(const BookProgressWidgets& ui, const std::vector<BookStep>& stages, int level, int score) {
  // An empty track leaves the widgets as they are, and the null answer tells the intro to skip its
  // detail text.
  if (stages.empty()) return nullptr;
  if (level < static_cast<int>(stages.size())) {
    const BookStep& stage = stages[level];
    ui.m_loadBar->SetCount(score, stage.needs);
    ui.m_rewardItem->InitTier(stage);
    return &stage;
  }
  // Levels count from 0, so a level equal to the number of stages means that all are done. The
  // last stage then stands in, which gives the caller a stage to read.
  ui.m_loadBar->SetPercent(1);
  ui.m_loadBar->text->SetText(Tr("Completed!"));
  ui.m_rewardItem->node().Hide();
  return &stages.back();
}

/// At the phase's end the screen hides; one that takes its turn in the list of open popups closes, since it would
/// hold back every popup after it.
void StartCountdown(BaseUI& screen, const BookProgressWidgets& ui, DateTime end) {
  // The end date is copied into the first callback, while the second refers to the screen itself
  // and is therefore wrapped in WhileAlive.
  Countdown::Start(
      &screen, ui.m_timeText, [end] { return BookSecondsLeft(end); }, screen.WhileAlive([&screen] {
        if (screen.node().TryGet<UIInterface>()) return screen.OnCloseEvent();
        screen.node().Hide();
      }));
}

}  // namespace

// The first two levels sit at the bottom and need no scrolling. With a start of 7580, level 5
// gives 7580 - (1725 - 690) - 200 = 6345. Level 23 still gives 135, but level 24 falls to -210 and
// so answers nothing.
std::optional<float> BookLayer::ScrollFor(int level, float content_start) {
  if (level < 2) return content_start;
  const float y = content_start - (level * kRowPitch - 2 * kRowPitch) - kScrollMargin;
  if (y > 0) return y;
  return std::nullopt;
}

void BookLayer::OnCreated() {
  BaseUI::OnCreated();
  ui_.m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.m_InfoBtn->OnClick(this, &BookLayer::OnInfo);
  const BookData& data = Books();
  m_level = data.level;
  const bool album = PasterManager::Instance().openCardPack;
  const std::vector<BookStep>& stages = BookStages(data.taskType, album);
  // The start position has to match the track chosen above, since the scroll target is measured
  // from it.
  const float content_start = !album                                      ? kStartWithoutAlbum
                              : data.taskType == BookData::TaskType::book ? kStartWithAlbumBooks
                                                                          : kStartWithAlbumDrones;
  ShowProgress(ui_.progress, stages, m_level, data.score);
  // On a completed track no row matches the level, so the glow would have no row to move to.
  if (m_level >= static_cast<int>(stages.size())) ui_.m_guangObj->Hide();
  StartCountdown(*this, ui_.progress, data.endDate);
  BuildRows(stages);
  // The offset counts down from the top, so it is set once the rows are in: asking for the length lays them out.
  const float bottom = ui_.m_scrollRect->max_offset();
  // Only the distance from the start matters here: for level 5 on the 7580 track the offset
  // becomes bottom - 1235.
  if (const auto y = ScrollFor(m_level, content_start)) ui_.m_scrollRect->SetOffset(bottom - (content_start - *y));
}

void BookLayer::BuildRows(const std::vector<BookStep>& stages) {
  const int count = static_cast<int>(stages.size());
  // The start, content and end rows each stand for a stage of their own, so a shorter track cannot
  // fill them.
  if (count < 3) return;
  m_bookLists = {ui_.m_startItem, ui_.m_contentItem};
  // The first two stages and the last have fixed rows, so 10 stages add 7 rows here, for indexes 2
  // to 8.
  for (int i = 2; i <= count - 2; ++i) {
    BookItem& row = AddBookRow(ui_.m_scrollRect->content());
    // Each new row goes behind the earlier ones, which puts higher stages first among the
    // siblings. The end row must be sent back after the loop to come before them all.
    row.node().SendToBack();
    const BookStep& stage = stages[i];
    if (stage.boxKind > 0) {
      row.InitBox(i + 1, stage.list, stage.boxKind);
    } else {
      row.InitData(i + 1, At(stage.list, 0));
    }
    m_bookLists.push_back(row);
  }
  ui_.m_endItem->node().SendToBack();
  m_bookLists.push_back(ui_.m_endItem);
  ui_.m_startItem->InitData(1, At(stages[0].list, 0));
  ui_.m_contentItem->InitData(2, At(stages[1].list, 0));
  ui_.m_endItem->InitData(count, At(stages.back().list, 0));
  // The list now runs in stage order, so an index here compares directly with the level, while the
  // number shown on a row is one higher.
  for (int i = 0; i < static_cast<int>(m_bookLists.size()); ++i) {
    BookItem& row = *m_bookLists[i];
    if (i < m_level) row.SetCompleted();
    if (i != m_level) continue;
    row.SetUnlock();
    MarkCurrentRow(row);
    // The dot's position is local to its row, so the glow joins the row before it takes that
    // position, and then goes to the back to be drawn behind the row.
    ui_.m_guangObj->SetParent(row.node(), Keep::kLocalPlace);
    ui_.m_guangObj->SetLocalPosition(row.dot().local_position());
    ui_.m_guangObj->SendToBack();
  }
}

void BookLayer::OnInfo() {
  AudioManger::PlayButtonSound();
  auto& intro = Spawn<BookBeginLayer>(BookBeginLayer::kPath, *Global().UIRoot);
  // The track screen is hidden, not destroyed, and the intro keeps hold of it so that playing can
  // remove it too.
  intro.preObj = node();
  node().Hide();
}

void BookBeginLayer::OnCreated() {
  BaseUI::OnCreated();
  ui_.m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.m_playBtn->OnClick(this, &BookBeginLayer::OnPlay);
  const BookData& data = Books();
  // The intro reads the tracks of the months without the album, whether or not it is open.
  const std::vector<BookStep>& stages = BookStages(data.taskType);
  if (const BookStep* stage = ShowProgress(ui_.progress, stages, data.level, data.score)) {
    ui_.m_detailText->SetText(Tr(BookNeedKey(data.taskType), stage->needs - data.score));
  }
  StartCountdown(*this, ui_.progress, data.endDate);
}

void BookBeginLayer::OnPlay() {
  AudioManger::PlayButtonSound();
  Node& start = Spawn("UI/layer/StartLayer", *Global().UIRoot);
  start.GetOrAdd<UIInterface>().SetFirst();
  if (preObj) preObj->Destroy();
  node().Destroy();
}

}  // namespace orvane
