/*
 * Spawns the shared widgets in an empty scene and checks what a player would see or cause: texts,
 * sizes, scales, queued popups and callbacks. Most tests build a widget under root(), change it
 * through its own methods, an event or a touch, then let Frame() or Wait() pass before reading the
 * result, since layout and animation only move on with frames. Screen-shape tests set options_ and
 * call Restart() before building anything, so that the new scene has that shape. Callbacks append
 * to a list or a counter, which shows their order and that none runs twice.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/ui/bitmap_image.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/store/buy_btn_price.h"
#include "foundation/util/log_utils.h"
#include "foundation/widgets/countdown.h"
#include "foundation/widgets/counters.h"
#include "foundation/widgets/fly_icons.h"
#include "foundation/widgets/load_local_image_simple.h"
#include "foundation/widgets/progress.h"
#include "foundation/widgets/small_widgets.h"
#include "tests/foundation/widgets/widget_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST_F(WidgetTest, TheCoinCounterEndsOnTheWalletAfterChangesInQuickSuccession) {
  Global().coinNum = 200;
  const auto counter = widgets::CoinCounter(root(), "coinBar");
  Frame();
  EXPECT_EQ(counter->m_coinText->text(), "800");

  EventManager::TriggerEvent(events::kChangeCoin);
  Wait(0.1);
  // The second change arrives 0.1 s after the first, with the text still under 900. The later
  // target has to win: the counter must end on 100 and not on what the first change was counting
  // towards.
  EXPECT_LT(std::stoi(counter->m_coinText->text()), 900);
  Wallet().coin = 100;
  EventManager::TriggerEvent(events::kChangeCoin);
  Wait(1);
  EXPECT_EQ(counter->m_coinText->text(), "100");
}

TEST_F(WidgetTest, ABarFillsItsFractionOfItsOwnLength) {
  const auto bar = widgets::LoadBar(root(), "bar", {642, 40});
  const auto upright = kit::Bar(root(), "upright").Size(30, 500);
  const Node& fill = *bar.node().Find("fill");
  const Node& upright_fill = *upright.node().Find("fill");
  bar->SetCount(3, 5);
  upright->SetProgress(0.25f);
  Frame();
  EXPECT_FLOAT_EQ(fill.size().x, 385.2f);
  // Across its length the fill is 12 thinner than the bar: 40 - 12 = 28. Along it there is no such
  // margin, as 3 of 5 gives 642 * 3 / 5 = 385.2.
  EXPECT_FLOAT_EQ(fill.size().y, 28);
  EXPECT_FLOAT_EQ(fill.position().x, (385.2f - 642) / 2);  // From the left end.
  // A bar taller than it is wide fills along its height: 500 * 0.25 = 125. Positions are of the
  // centre, so a fill that starts at the bottom sits at (125 - 500) / 2 = -187.5.
  EXPECT_FLOAT_EQ(upright_fill.size().y, 125);
  EXPECT_FLOAT_EQ(upright_fill.position().y, (125.f - 500) / 2);  // From the bottom.
  // A fraction above 1 is held to the full length.
  bar->SetPercent(1.5f);
  Frame();
  EXPECT_FLOAT_EQ(fill.size().x, 642);
}

TEST_F(WidgetTest, OnlyAFullRingQueuesTheGoldenPass) {
  const auto ring = widgets::ProgressRing(root(), "ring", 100);
  ring->CircleRoll(0.5f);
  Wait(1);
  EXPECT_EQ(UIPopManager::Instance().GetPopListCount(), 0);

  ring->CircleRoll(1.2f);
  // The pass is queued by the call itself, before the ring has visibly filled.
  EXPECT_THAT(UIPopManager::Instance().popLists, ElementsAre(PopLayerName::DreamPassUI));
  Wait(0.55);
  // The ring goes on from the 0.5 it was left at, so about halfway through its time it is near
  // 0.75. The 1.2 asked for ends at exactly 1.
  EXPECT_NEAR(ring->m_circleImage->fill(), 0.75, 0.05);
  Wait(0.5);
  EXPECT_EQ(ring->m_circleImage->fill(), 1);
}

TEST_F(WidgetTest, ACountdownEndsOnceAndNeverEarly) {
  const Handle<Label> label = kit::Text(root(), "time", kit::kNumber);
  int ends = 0;
  // The second countdown on the same label replaces the first. The first would add 100, so the
  // final count of 1 also proves that it stayed silent through the 122.4 s waited below.
  Countdown::Until(root(), label, Now().AddSeconds(100), [&] { ends += 100; });
  Countdown::Until(root(), label, Now().AddSeconds(2.5), [&] { ++ends; });
  // Seconds left are rounded up, so 2.5 s shows as 3 and zero is not shown while time remains.
  EXPECT_EQ(label->text(), "00:03");
  Wait(2.4);
  EXPECT_EQ(ends, 0);
  Wait(120);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(label->text(), "00:00");

  // One that is over already reports in the next step, and may start another.
  Countdown::Until(root(), label, DateTime(), [&] { Countdown::Until(root(), label, Now().AddSeconds(9)); });
  EXPECT_EQ(label->text(), "00:00");
  Wait(1.1);
  // The inner countdown began in the step after the call, so nearly 8 s of its 9 are left after
  // 1.1 s, rounded up to 8.
  EXPECT_EQ(label->text(), "00:08");
}

TEST_F(WidgetTest, ACountdownLooksFinishedFromItsFirstFrameAndEndsOnlyAfterIt) {
  enum class Hides { kNothing, kLabel, kPanel };
  const struct {
    const char* text;
    // The node to switch off at the end: the label's own, its parent panel, or none. An empty
    // `text` leaves the formatted time in place, which is 00:00 at zero.
    Hides hides;
    int seconds_left;
    const char* shown;
  } cases[] = {
      {"", Hides::kNothing, 0, "00:00"},      {"Finish", Hides::kNothing, 0, "Finish"}, {"", Hides::kLabel, 0, "00:00"},
      {"Finish", Hides::kPanel, 0, "Finish"}, {"Finish", Hides::kPanel, 2, "Finish"},
  };
  for (const auto& [text, hides, seconds_left, shown] : cases) {
    SCOPED_TRACE(fmt::format("\"{}\", hiding {}, {} s left", text, static_cast<int>(hides), seconds_left));
    Node& panel = root().AddChild("panel");
    const Handle<Label> label = kit::Text(panel, "time", kit::kNumber);
    const Handle<Node> hidden = hides == Hides::kLabel   ? Handle<Node>(label->node())
                                : hides == Hides::kPanel ? Handle<Node>(panel)
                                                         : nullptr;
    // Fixed before the step in which the countdown starts, so a case with 0 s left is already over
    // when Until() is called.
    const DateTime end = Now().AddSeconds(seconds_left);
    int ends = 0;
    // Started inside a step, as a screen starts it: the frame drawn after that step is its first.
    root().After(0,
                 [&] { Countdown::Until(root(), label, end, [&] { ++ends; }, FormatEventCountdown, {text, hidden}); });
    Frame();
    // Over from the start, so the first frame must already show the finished text and hide the
    // node, with the callback still to come. The case with 2 s left is only checked after its
    // wait.
    if (seconds_left == 0) {
      EXPECT_EQ(label->text(), shown);
      // Both are asked because hiding the panel leaves the label's own active flag alone.
      EXPECT_EQ(panel.active() && label->node().active(), hides == Hides::kNothing);
      EXPECT_EQ(ends, 0) << "the end ran in the step that started it";
    }
    Wait(seconds_left + 0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->text(), shown);
    EXPECT_EQ(panel.active() && label->node().active(), hides == Hides::kNothing);
    panel.Destroy();
    Frame();
  }
}

TEST_F(WidgetTest, CountdownsAndFlightsDoNotCallAnOwnerThatHasEnded) {
  Node& owner = root().AddChild("owner");
  std::vector<std::string> calls;
  // The label hangs under root() and outlives the owner, so it is the owner's end alone that has
  // to silence this callback.
  Countdown::Until(owner, kit::Text(root(), "time", kit::kNumber), Now().AddSeconds(1),
                   [&] { calls.push_back("time"); });
  FlyIcons(owner, {.icon = "icons/star", .on_done = [&] { calls.push_back("orphan"); }});
  // A flight of no icons still reports that it is done, and does so before the first icon of the
  // next flight arrives.
  FlyIcons(root(), {.icon = "icons/star", .count = 0, .on_done = [&] { calls.push_back("none"); }});
  FlyIcons(root(), {.icon = "icons/star",
                    .count = 2,
                    .on_arrival = [&](int index) { calls.push_back(std::to_string(index)); },
                    .on_done = [&] { calls.push_back("done"); }});
  // Destroyed after everything has started, so the countdown and the first flight are cut off
  // midway. Neither \"time\" nor \"orphan\" may appear, and the flight may leave no icon behind.
  owner.Destroy();
  Wait(3);
  EXPECT_THAT(calls, ElementsAre("none", "0", "1", "done"));
  EXPECT_EQ(OpenPopupCount(), 0);
}

TEST_F(WidgetTest, ATopPanelClearsTheNotchWithItsTopEdgeOnly) {
  options_.window_pixels = {1080, 2400};
  options_.safe_area = {.bottom = 60, .top = 120};
  Restart();
  const auto panel = Group(root(), "panel").Fill();
  const auto child = Group(panel, "child");
  panel->Add<DisplayHelper>();
  Frame();
  // Only the top edge comes down, by 70 canvas units. The bottom inset of 60 is set as well, to
  // show that it moves nothing.
  EXPECT_NEAR(panel->canvas_rect().max.y, 1080 - 70, 0.01);
  EXPECT_NEAR(panel->canvas_rect().min.y, -1080, 0.01);
  EXPECT_FLOAT_EQ(child->scale().x, 0.9f);
}

TEST_F(WidgetTest, AnElementClearsTheNotchByItsAnchoredPlace) {
  options_.window_pixels = {1080, 2400};
  options_.safe_area = {.bottom = 60, .top = 120};
  Restart();
  const auto element = Group(root(), "element").Anchor({0.5f, 1}).At(30, -200);
  element->Add<DisplayItem>();
  Frame();
  // The anchored offset moves down by the same 70, from -200 to -270, and x stays.
  EXPECT_EQ(element->position(), Vec2(30, -270));
}

TEST_F(WidgetTest, ALogoPopsInBeforeItsTitleToFitAScreenNarrowerThanNineToSixteen) {
  options_.window_pixels = {1080, 2400};
  Restart();
  const auto splash = Group(root(), "splash");
  const auto logo = Group(splash, "logo");
  const auto title = Group(splash, "title");
  splash->Add<LogoSkel>();
  // Early enough that the logo has begun to grow while the title still waits at scale 0.
  Wait(0.15);
  EXPECT_GT(logo->scale().x, 0);
  EXPECT_EQ(title->scale().x, 0);
  Wait(0.5);
  // The window is 1080 / 2400 = 0.45 wide for its height, and 0.45 / (9 / 16) = 0.8.
  EXPECT_FLOAT_EQ(logo->scale().x, 0.8f);
  EXPECT_FLOAT_EQ(title->scale().x, 0.8f);
}

TEST_F(WidgetTest, AnUnreadablePictureFileKeepsTheOldPicture) {
  Bitmap(3, 2).SavePng(data_folder() / "good.png");
  auto& image = root().AddChild("image").Add<BitmapImage>();
  auto& loader = image.node().Add<LoadLocalImageSimple>(image);
  loader.SetBackgroundFromFile(data_folder() / "good.png");
  // The stream is a temporary, so the file is written and closed before the loader reads it.
  std::ofstream(data_folder() / "bad.png") << "no picture";
  for (const char* file : {"missing.png", "bad.png"}) {
    // Captured afresh for each file, so both the missing and the malformed one must log an error
    // of their own. The width of 3 shows that the good picture stayed.
    testing::internal::CaptureStderr();
    loader.SetBackgroundFromFile(data_folder() / file);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::AllOf(testing::HasSubstr("error"), testing::HasSubstr("读取图片失败: "))) << file;
    EXPECT_EQ(image.bitmap().width(), 3) << file;
  }
}

TEST_F(WidgetTest, AutoDestroyEndsItsNodeOnTimeAndNeverForATimeOfZeroOrLess) {
  const std::pair<float, bool> cases[] = {{1.5f, true}, {0, false}, {-1, false}};
  // Handles, because they turn false when their node is destroyed. They are kept in the order of
  // `cases`, which the last loop relies on to pair them.
  std::vector<Handle<Node>> nodes;
  for (const auto& [seconds, ends] : cases) {
    nodes.push_back(root().AddChild("brief"));
    nodes.back()->Add<AutoDestroy>(seconds);
  }
  Wait(1.4);
  for (const Handle<Node>& node : nodes) EXPECT_TRUE(node);
  Wait(0.2);
  for (int i = 0; i < std::ssize(cases); ++i) EXPECT_EQ(!nodes[i], cases[i].second) << cases[i].first;
}

TEST_F(WidgetTest, ButtonTranShrinksAnEnabledButtonWhileItIsHeld) {
  const auto button = kit::PlainButton(root(), "button").Scale(2);
  button->node().Add<ButtonTran>();
  const Vec2 centre = button->node().canvas_rect().centre();

  button->SetEnabled(false);
  Down(centre);
  // Longer than the 0.15 s in which the enabled button below reaches its held size, so a shrink
  // would have shown by now.
  Wait(0.2);
  EXPECT_EQ(button->node().scale(), Vec2(2));
  Up(centre);

  button->SetEnabled(true);
  Down(centre);
  Wait(0.05);
  // Still on its way after 0.05 s: the shrink is animated, and ends 5% below the button's own
  // scale of 2, at 1.9.
  EXPECT_GT(button->node().scale().x, 1.9f);
  Wait(0.1);
  EXPECT_FLOAT_EQ(button->node().scale().x, 1.9f);
  Up(centre);
  // Letting go restores the scale at once, with no frame in between. The check after the next wait
  // makes sure that no animation left running shrinks it again.
  EXPECT_EQ(button->node().scale(), Vec2(2));
  Wait(0.2);
  EXPECT_EQ(button->node().scale(), Vec2(2));
}

TEST_F(WidgetTest, DebugLinesCanBeSwitchedOff) {
  // Lets info lines through, so that isDebug alone decides whether the two lines appear.
  SetLogLevel(LogLevel::kInfo);
  for (const bool on : {true, false}) {
    LogUtils::Instance().isDebug = on;
    testing::internal::CaptureStderr();
    LogUtils::Log("plain line");
    LogUtils::LogFormat("{} of {}", 3, 7);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("plain line") != std::string::npos, on);
    EXPECT_EQ(said.find("3 of 7") != std::string::npos, on);
  }
}

TEST_F(WidgetTest, ABuyButtonSellsItsLatestGiftUnlessItIsLocked) {
  const auto button = widgets::MoneyButton(root(), "buyBtn", GiftID::coins5000);
  EXPECT_EQ(button->priceText->text(), "$7.99");
  button->Setup(GiftID::circle4999);
  Frame();
  EXPECT_EQ(button->priceText->text(), "$49.99");
  EXPECT_EQ(button->GetPriceString(), "49.99");
  // Tapped before any action is set, which must do nothing.
  TapOn(button);

  std::vector<std::string_view> taps;
  button->SetBuyGoodsAction([&](GiftID gift) { taps.push_back(GiftName(gift)); });
  // While locked, a tap goes to this callback in place of the buy action. Unlocking brings the buy
  // action back without setting it again, with the gift of the last Setup().
  button->SetUnLocked(true, [&] { taps.push_back("locked"); });
  TapOn(button);
  button->SetUnLocked(false, {});
  TapOn(button);
  EXPECT_THAT(taps, ElementsAre("locked", "circle4999"));
}

TEST(GiftCatalogueTest, GiftsNamedAfterAPriceCostThatPrice) {
  // Walks the ids one by one until the first that is not listed. It starts at bigcatch099 because
  // digits in a name are not always a price: coins5000 costs $7.99.
  for (int id = static_cast<int>(GiftID::bigcatch099); MyConst::IsListed(GiftID{id}); ++id) {
    const std::string name(GiftName(GiftID{id}));
    // Reads the digits as cents: \"099\" gives 99 / 100 = 0.99.
    EXPECT_FLOAT_EQ(GiftPrice(GiftID{id}), std::stof(name.substr(name.find_first_of("0123456789"))) / 100) << name;
  }
}

TEST_F(WidgetTest, TheLabelsOfAListShareTheSizeOfTheOneThatShrankMost) {
  const auto list = kit::Column(root(), "list", 10).Size(600, 400);
  // Joins the labels named \"detail\" anywhere below the list; \"score\" has another name and so
  // keeps its full size.
  kit::OneTypeSize(list, "detail");
  const auto row = [&](std::string_view name, Wording text) {
    const auto card = Group(list, name).Size(600, 80);
    kit::Text(card, "score", kit::kHeading, "+10").At(250, 0).Size(100, 60);
    return kit::Text(card, "detail", kit::kHeading, std::move(text)).Size(400, 60);
  };
  const auto short_one = row("a", "Short");
  const auto long_one = row("b", "A far longer text than fits at full size");
  Frame();
  const float shared = long_one->shown_size();
  // Makes sure that the long text really shrank, as equal sizes would otherwise prove little.
  EXPECT_LT(shared, kit::kHeading.size * 0.8f);
  EXPECT_FLOAT_EQ(short_one->shown_size(), shared);
  EXPECT_FLOAT_EQ(list->FindDeep("score")->Get<Label>().shown_size(), kit::kHeading.size);

  // A row that comes later, and a text that changes, fit again.
  const auto later = row("c", "Later");
  Frame();
  EXPECT_FLOAT_EQ(later->shown_size(), shared);
  long_one->SetText("Short again");
  Frame();
  // With the long text gone nothing needs shrinking, so the shared size has to grow back to full
  // for all three.
  for (const auto& label : {short_one, long_one, later}) EXPECT_FLOAT_EQ(label->shown_size(), kit::kHeading.size);
}

TEST_F(WidgetTest, LabelsThatMayTakeTwoLinesShareOneSizeToo) {
  // Once the shared size is smaller, a name that took two lines at its own size fits on one, shrinking further.
  const auto row = kit::Row(root(), "row", 20);
  kit::OneTypeSize(row, "name");
  std::vector<Built<Label>> names;
  // One single word and two texts with a space to break at, so they would not all settle on the
  // same number of lines by themselves.
  for (const char* text : {"Раунд", "Сложный уровень", "Очень сложный"}) {
    const auto card = Group(row, "card").Size(244, 240);
    names.push_back(kit::Text(card, "name", kit::Outlined(36).WrappedBelow(0.8f), text).Size(224, 72));
  }
  Frame();
  // Compared with a tolerance of half a unit and not for equality, since each name is fitted again
  // at the shared size.
  for (const auto& name : names) EXPECT_NEAR(name->shown_size(), names[0]->shown_size(), 0.5f) << name->text();
}

}  // namespace
}  // namespace orvane
