#pragma once

#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/widgets/progress.h"

namespace orvane {

class BookItem;

/// The current stage's bar, reward and time left, as both books screens show them.
struct BookProgressWidgets {
  Handle<LoadBarCtrl> m_loadBar;
  Handle<RewardItem> m_rewardItem;
  Handle<Label> m_timeText;
};

/// The whole track of the running phase, from stage 1 at the bottom up, with the stages reached ticked.
class BookLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Assets/Module/book/Prefabs/BookTreasure2";
  /// Rows are this far apart; the start positions below belong to that spacing.
  static constexpr float kRowPitch = 345;

  struct Widgets {
    BookProgressWidgets progress;
    Handle<Button> m_closeBtn;
    Handle<Button> m_InfoBtn;
    Handle<ScrollView> m_scrollRect;
    Handle<BookItem> m_startItem;
    Handle<BookItem> m_contentItem;
    Handle<BookItem> m_endItem;
    Handle<Node> m_guangObj;
  };

  explicit BookLayer(Widgets widgets) : ui_(std::move(widgets)) {}

  /// How far from the top the content stands for `level`, on a track whose bottom is at `content_start`. Nothing
  /// leaves it where it is.
  static std::optional<float> ScrollFor(int level, float content_start);

 private:
  void OnCreated() override;
  void BuildRows(const std::vector<BookStep>& stages);
  void OnInfo();

  Widgets ui_;
  std::vector<Handle<BookItem>> m_bookLists;
  int m_level = 0;
};

/// Presents the running phase: what the current stage needs and pays, and a way into the next level.
class BookBeginLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Assets/Module/book/Prefabs/BookTreasure1";

  struct Widgets {
    BookProgressWidgets progress;
    Handle<Button> m_closeBtn;
    Handle<Button> m_playBtn;
    Handle<Label> m_detailText;
    Handle<Node> icon;
  };

  explicit BookBeginLayer(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void OnPlay();

  Widgets ui_;
};

void BuildBookLayer(Node& root);
void BuildBookBeginLayer(Node& root);
/// A row of the books track, in a scroll view's content.
BookItem& AddBookRow(Node& content);
/// Picks out the current stage's row, which the glow sits behind.
void MarkCurrentRow(BookItem& row);

}  // namespace orvane
