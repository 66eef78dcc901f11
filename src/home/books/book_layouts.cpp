/*
 * Builds the node trees of the event's home panel, track popup, intro popup, loss notice and
 * reward claim, and hands each component the parts it drives through its Widgets. UnitIcon and
 * AddProgress give the shared pieces one look. Some child orders and names are relied on:
 * ArriveOnPanel lands on the panel's child 1, the Rig moves "unit", and the claim finds its rays
 * by "guang".
 */
#include <algorithm>

#include "app/boosters/video_button.h"
#include "app/streak/win_streak.h"
#include "engine/animation/rig.h"
#include "engine/ui/rounded_box.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "home/books/book_icon.h"
#include "home/books/book_item.h"
#include "home/books/book_panel.h"
#include "home/books/book_screens.h"
#include "home/books/lose_books.h"

namespace orvane {
namespace {

// The track's window shows more than three rows; its content is a row for every stage and nothing more.
constexpr Vec2 kTrackWindow{780, 1110};
constexpr kit::Tone kBooksTone = kit::kSky;

// The book picture is set before BookIcon is added, since BookIcon keeps the picture it finds as
// the one for book phases.
Built<Image> UnitIcon(NodeRef parent, std::string_view name, float size) {
  auto icon = kit::Picture(parent, name, "books/book").Size(size);
  icon->node().Add<BookIcon>();
  return icon;
}

// `y` is the middle of the strip. The countdown's middle is 130 lower, 45 under the strip's edge,
// so a caller must leave room there: with 630 in the track popup it stands at 500, above the
// window, whose top is at -120 + 555 = 435.
BookProgressWidgets AddProgress(NodeRef parent, float y) {
  const auto strip = kit::Panel(parent, "progress", kit::Matte(kit::kPaper, 44, 8)).At(0, y).Size(760, 170);
  UnitIcon(strip, "icon", 130).At(-300, 6);
  const auto time = kit::TimeLeft(parent, "time").At(0, y - 130);
  return {
      .m_loadBar = widgets::LoadBar(strip, "bar", {420, 70}, kBooksTone).At(-10, 4),
      .m_rewardItem = widgets::Reward(strip, "reward", 140).At(300, 10),
      .m_timeText = &time->label(),
  };
}

}  // namespace

void BuildBookPanel(Node& root) {
  root.SetSize({760, 150});
  // Child 0 is the plate and child 1 the book, on which the won books land. The countdown sits on the plate,
  // under the bar, so that nothing hangs over the buttons below.
  const auto plate = kit::Panel(root, "bg", kit::Raised(kBooksTone, 60, 10)).Size(760, 150);
  UnitIcon(root, "icon", 150).At(-330, 10);
  const auto time = kit::TimeLeft(plate, "time").At(-30, -38).Scale(0.7f);
  // The reward is built at 130 / kRewardScale and then scaled by kRewardScale, so it shows at 130.
  // PresentStage pops it back in to the same scale, so the two must agree.
  root.Add<BookPanel>(BookPanel::Widgets{
      .button = plate.node().Add<Button>(),
      .m_loadBar = widgets::LoadBar(plate, "bar", {440, 60}, kit::kReward).At(-10, 28),
      .m_rewardItem =
          widgets::Reward(root, "reward", 130 / BookPanel::kRewardScale).At(320, 10).Scale(BookPanel::kRewardScale),
      .m_timeText = &time->label(),
  });
}

BookItem& AddBookRow(Node& content) {
  return AddTrackRow(content, {.tone = kBooksTone,
                               .line = kBooksTone.lip,
                               .size = {kTrackWindow.x, BookLayer::kRowPitch},
                               .line_width = 28,
                               .dot = 130,
                               .card = {460, 260},
                               .reward = 180,
                               .number = 64,
                               .tick = 150,
                               .lock = 90,
                               .shine = true});
}

void MarkCurrentRow(BookItem& row) {
  auto& card = row.card().Get<RoundedBox>();
  // Builds on the card's present style, so a second call for the same row would rim an already
  // rimmed card.
  card.SetStyle(kit::Rimmed(card.style(), kit::kReward.bottom, 10));
}

void BuildBookLayer(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("books_title"),
                                       .size = {920, 1700},
                                       .footer = 90,
                                       .tone = kBooksTone,
                                       .header = "books/track_header"});
  const BookProgressWidgets progress = AddProgress(popup.paper, 630);
  const auto window =
      kit::Panel(popup.paper, "window", kit::Flat(kBooksTone.top.WithAlpha(0.25f), 36)).At(0, -120).Size(kTrackWindow);
  // A gap of 0 sets the rows exactly kRowPitch apart, so that the line each row draws for itself
  // runs on unbroken.
  const auto list = kit::List(window, "list", 0, Insets::All(0));
  list->node().SetSize(kTrackWindow);
  // The content lists its children from the top, so the end row goes in first and the first row
  // last: the track is climbed upwards.
  BookItem& end = AddBookRow(list->content());
  BookItem& second = AddBookRow(list->content());
  BookItem& first = AddBookRow(list->content());
  const auto glow = kit::Picture(list->content(), "glow", "books/glow").Size(300);
  root.Add<BookLayer>(BookLayer::Widgets{
      .progress = progress,
      .m_closeBtn = popup.close,
      .m_InfoBtn = kit::InfoButton(popup.bg).Anchor(anchor::kTopLeft).At(70, -70),
      .m_scrollRect = list,
      .m_startItem = first,
      .m_contentItem = second,
      .m_endItem = end,
      .m_guangObj = glow.node(),
  });
}

void BuildBookBeginLayer(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("books_title"),
                                       .size = {920, 1440},
                                       .footer = 250,
                                       .tone = kBooksTone,
                                       .header = "books/track_header"});
  // The phase's book or drone floats in the reading room.
  const auto vista = kit::Picture(popup.paper, "vista", "books/vista").At(0, 300).Size(790, 420);
  kit::Rays(vista, "rays", kit::kReward.top).At(0, 10).Size(440);
  const auto icon = UnitIcon(vista, "unit", 250).At(0, 10);
  // The clips find their target by name, so "unit" here must match the name given to UnitIcon
  // above. Float and sway are added into one clip that loops.
  vista->node().Add<Rig>().Define("float", clips::Float("unit", 14, 2.6) + clips::Sway("unit", 3)).Loop("float");
  kit::Text(popup.paper, "rules", kit::kBody, Key("books_rules")).At(0, 0).Size(780, 150);
  const BookProgressWidgets progress = AddProgress(popup.paper, -165);
  root.Add<BookBeginLayer>(BookBeginLayer::Widgets{
      .progress = progress,
      .m_closeBtn = popup.close,
      .m_playBtn = kit::TextButton(popup.footer, "playBtn", Key("start_play")).Size(560, 170),
      .m_detailText = kit::Text(popup.paper, "detail", kit::kHeading.WrappedBelow(0.8f)).At(0, -410).Size(780, 130),
      .icon = icon.node(),
  });
}

void BuildLoseBooks(Node& panel) {
  const auto icons = kit::Row(panel, "icons", 40).At(0, 80);
  const auto super_ball = kit::Picture(icons, "superBall", "element/super_lightball").Size(240).Hidden();
  const auto light = kit::Picture(icons, "light", "duel/lightning").Size(240).Hidden();
  // The box is chosen while the panel is built, from the win count at that moment. The clamp keeps
  // the count within 1 to kMaxWinStreak, so a count of 0 takes the picture for 1.
  const auto gift =
      kit::Picture(icons, "gift", StreakBoxPath(std::clamp(Single().winCount, 1, kMaxWinStreak))).Size(240).Hidden();
  // A plain picture without BookIcon, so it does not follow the phase by itself; LoseBooks
  // receives its Image as well as its node.
  const auto book = kit::Picture(icons, "book", "books/book").Size(240).Hidden();
  // Each cross is a child of its icon and so stays hidden with it. At (85, -85) and 100 wide it
  // reaches 135, which is 15 past the edge of the 240 icon.
  for (const Built<Image>& icon : {super_ball, gift, light, book}) {
    kit::Picture(icon, "cross", "icons/cross").At(85, -85).Size(100);
  }
  panel.Add<LoseBooks>(LoseBooks::Widgets{
      .m_superBallObj = super_ball.node(),
      .m_lightObj = light.node(),
      .m_lightText = kit::Text(light, "Text", kit::kNumber).At(0, -60).Size(180, 70),
      .m_giftObj = gift.node(),
      .m_bookObj = book.node(),
      .m_bookImage = book,
      .m_bookNumText = kit::Text(book, "Text", kit::kNumber).At(0, -60).Size(180, 70),
      .m_detailText = kit::Text(panel, "Text", kit::kBody).At(0, -170).Size(740, 160),
  });
}

void BuildBookReward(Node& root) {
  // The shade covers the whole screen, and the design area fits what stands on it to a narrow one.
  kit::Backdrop(root, 1).Fill();
  const auto area = kit::DesignArea(root, "area");
  kit::Rays(area, "guang", kit::kReward.top).At(0, 160).Size(900).Hidden();
  const auto title = kit::Ribbon(area, "title", Key("books_reward_title"), kit::kReward).At(0, 560).Hidden();
  // Empty until SetReward puts the RewardItem in it. It shares the centre of the rays, so they
  // shine around the reward.
  const auto reward = Group(area, "reward").At(0, 160);
  // Both buttons start at scale 0 and grow when SetReward pops them in; with no double on offer,
  // the video button is hidden instead.
  const auto next = kit::TextButton(area, "continueBtn", Key("win_continue")).At(0, -300).Size(520, 160).Scale(0);
  const auto video = kit::AdvertButton(area, "videoBtn", Key("books_double")).At(0, -500).Size(520, 150).Scale(0);
  root.Add<BookReward>(BookReward::Widgets{
      .m_continueObj = next,
      .m_tilleObj = title.node(),
      .m_guangObj = area->Child("guang"),
      .m_videoBtn = video->node().Add<VideoButton>("book_reward"),
      .rewardRoot = reward.node(),
  });
}

}  // namespace orvane
