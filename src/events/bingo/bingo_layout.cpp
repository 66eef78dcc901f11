/*
 * Builds the bingo screen, its quit and guide popups, the home button and the win banners, and
 * registers them in the catalog under the paths by which they are opened. The saved event type
 * decides between the green and the red look: tones are picked while a tree is being built, and
 * small components swap pictures and clips once their node is created. The screen's builder
 * collects its handles in one Widgets struct and gives it to LuckyBingo, which runs the game from
 * there. A cell is built apart, since the grid is dealt again during play.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "events/bingo/bingo_views.h"
#include "events/bingo/lucky_bingo.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr kit::Tone kClover = kit::ToneOf(0x1f9e5a);
constexpr kit::Tone kBerry = kit::ToneOf(0xd9364f);

// Reads the save at each call, so a look is fixed when its tree is built; a tree that is already
// open does not change with the event type.
bool IsWeekendLook() { return SavedProgress().bingo_type == bingo::kWeekendEvent; }

const kit::Tone& BingoTone() { return IsWeekendLook() ? kBerry : kClover; }

/// Gives its node's image the weekend's picture during the weekend event.
class BingoImage : public Component {
 public:
  explicit BingoImage(std::string_view weekend_picture) : bgSprite(weekend_picture) {}

 private:
  // Needs an Image on the same node. On weekdays it leaves the picture that the builder gave.
  void OnCreated() override {
    if (IsWeekendLook()) node().Get<Image>().SetPicture(bgSprite);
  }

  std::string bgSprite;
};

/// Makes its node's rig play the weekend's clip during the weekend event.
class BingoBtnAnimation : public Component {
  // Needs a Rig on the same node that has defined "bingo_red"; BuildBingoBtn defines it on
  // weekdays too.
  void OnCreated() override {
    if (IsWeekendLook()) node().Get<Rig>().Loop("bingo_red");
  }
};

// Boxes stand at -330, 0 and 330, which are the start, middle and end of the 660 wide progress
// bar, so box 1 is reached at progress 0.5 and box 2 at 1. The caption and the claim button share
// nearly the same place, as LuckyBingo::ShowBox shows just one of them at a time. The returned
// parts are matched by position, so their order must follow RewardBox's.
LuckyBingo::RewardBox BuildRewardBox(NodeRef track, int box) {
  const auto place = Group(track, fmt::format("box{}", box + 1)).At((box - 1) * 330, 0);
  const auto glow = kit::Rays(place, "glow").Size(360);
  const auto chest = kit::PictureButton(place, "chest", BingoChestPicture(box, false)).Size(190).At(0, 16);
  const auto text = kit::Pill(place, "text", Tr("bingo_box", box + 1)).At(0, -112).Size(230, 58);
  return {chest, kit::TextButton(place, "claimBtn", Key("reward_claim")).At(0, -116).Size(230, 84), glow, text.node()};
}

// The builder runs long after this function has returned, so it captures the tone and the token by
// value.
Builder BingoBanner(kit::Tone tone, std::string token) {
  return [=](Node& root) {
    kit::Rays(root, "rays").Size(1000);
    constexpr std::string_view kWord = "BINGO";
    for (int i = 0; i < std::ssize(kWord); ++i) {
      const auto ball = kit::Panel(root, "ball", kit::Rimmed(kit::Raised(tone, kit::kRound), kWhite, 10));
      // Lays the letters on an arch around the middle one: i = 0 stands at (-360, 0) turned by 16,
      // i = 2 at (0, 60) upright, i = 4 at (360, 0) turned by -16.
      ball.Size(190).At((i - 2) * 180, 60 - std::abs(i - 2) * 30).Rotate((2 - i) * 8);
      kit::Text(ball, "letter", kit::Outlined(120, tone.lip), kWord.substr(i, 1)).At(0, 6);
      Utils::PopScale(ball, i * 0.07);
    }
    // The last letter pops at 4 * 0.07 = 0.28 s, so at 0.4 s the token comes after the whole word.
    Utils::PopScale(kit::Picture(root, "token", token).At(0, -160).Size(190), 0.4);
    kit::Confetti(root);
  };
}

void BuildBingoBtn(Node& root) {
  const auto button = kit::SideButton(root, "bingo/token", BingoTone());
  button.icon.node().Add<BingoImage>("bingo/token_red");
  // Loops the weekday clip by default; BingoBtnAnimation replaces it during the weekend event.
  root.Add<Rig>().Define("bingo", clips::Breathe("icon")).Define("bingo_red", clips::Sway("icon", 10)).Loop("bingo");
  root.Add<BingoBtnAnimation>();
  // Passing the dot is what makes this BingoBtn the tappable home button; the screen's own
  // countdown goes without one.
  root.Add<BingoBtn>(button.caption->label(), button.dot);
}

void BuildBingoQuit(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("bingo_title"), .size = {920, 1060}, .tone = BingoTone()});
  kit::Picture(popup.paper, "cards", "bingo/cards").At(0, 130).Size(340);
  kit::Text(popup.paper, "text", kit::kBody, Key("bingo_quit")).At(0, -180).Size(720, 240);
  root.Add<BingoQuit>(BingoQuit::Widgets{
      .closeBtn = popup.close,
      .quitBtn = kit::TextButton(popup.footer, "quitBtn", Key("bingo_leave"), kit::kAlert).At(-210, 0).Size(390, 160),
      .stayBtn = kit::TextButton(popup.footer, "stayBtn", Key("bingo_stay")).At(210, 0).Size(390, 160),
  });
}

void BuildBingoGuide(Node& root) {
  kit::Curtain(root, BingoTone());
  const auto bg = Group(root, "bg");
  kit::Ribbon(bg, "title", Key("bingo_title"), BingoTone()).At(0, 780);
  const std::pair<std::string, const char*> rules[] = {{"bingo/cards", "bingo_rule_flip"},
                                                       {"bingo/line", "bingo_rule_line"},
                                                       {BingoChestPicture(2, false), "bingo_rule_box"}};
  // Rules alternate sides: for i = 0 the picture is at -290 and the text at 170, for i = 1 they
  // are at 290 and -170. The rows stand at 420, 0 and -420.
  for (int i = 0; i < std::ssize(rules); ++i) {
    const float side = i % 2 ? 1 : -1;
    const auto rule = Group(bg, "rule").At(0, 420 - i * 420);
    kit::Picture(rule, "picture", rules[i].first).At(side * 290, 0).Size(320);
    kit::Text(rule, "text", kit::kNote.Sized(52), Key(rules[i].second)).At(side * -170, 0).Size(560, 300);
  }
  kit::Text(bg, "tap", kit::kNumber, Key("bingo_continue")).At(0, -820).Size(900, 80);
  root.Add<BingoGuide>();
  // The rules and the closing text take no touches, which leaves a tap to what lies beneath them.
  root.Child("bg").SetTouchable(false);
}

}  // namespace

// Boxes count from 0 and files from 1: box 2, open, gives "bingo/gift_3_open".
std::string BingoChestPicture(int box, bool open) {
  return fmt::format("bingo/gift_{}{}", box + 1, open ? "_open" : "");
}

std::string_view BingoTokenPicture() { return IsWeekendLook() ? "bingo/token_red" : "bingo/token"; }

// The key counts from 1, as in the rules, and is also the number printed on the cell. BingoCard
// later finds that label by its name "number", and the light stays at alpha 0 until the cell
// blinks.
Handle<BingoCard> AddBingoCard(Node& grid, int key) {
  const auto cell = Group(grid, fmt::format("card{}", key)).Size(LuckyBingo::kCellSize);
  const auto face = kit::Picture(cell, "face", "bingo/cell").Size(96);
  kit::Text(cell, "number", kit::kHeading.Sized(40), std::to_string(key)).At(0, 3);
  const auto light = kit::Panel(cell, "light", kit::Flat(kit::kReward.top, 20)).Size(94).Alpha(0);
  return cell->Add<BingoCard>(face, light.node());
}

void BuildLuckyBingo(Node& root) {
  const auto page = kit::Page(root, {.title = Key("bingo_title"), .tone = BingoTone(), .background = "bingo/meadow"});
  root.Child("background").Add<BingoImage>("bingo/meadow_red");
  const auto time = kit::TimeLeft(page.header, "time").Anchor(anchor::kBottom).At(0, 0);
  // Without a dot, BingoBtn only runs the countdown on this label and adds no click handler.
  time.node().Add<BingoBtn>(time->label());

  LuckyBingo::Widgets ui{.closeBtn = page.close};
  ui.infoBtn = kit::InfoButton(page.header).At(-450, 0);
  const auto track = Group(page.body, "track").At(0, 700);
  ui.barImage = kit::Bar(track, "bar", kit::kReward).Size(660, 48);
  for (int box = 0; box < bingo::kBoxCount; ++box) ui.boxes[box] = BuildRewardBox(track, box);

  const auto board = kit::Panel(page.body, "board", kit::Matte(BingoTone(), 64, 16)).Size(960, 980).At(0, 10);
  kit::Panel(board, "felt", kit::Flat(BingoTone().lip, 44)).Size(890).At(0, 8);
  // The area around the grid fixes its size on screen: DealGrid scales bingoRoot to its parent's
  // width, so grids of 4 and of 5 cells a side both fill 860.
  ui.bingoRoot = Group(Group(board, "area").Size(860).At(0, 8), "bingoRoot");
  ui.bingoRoot->Add<GridLayout>(GridOptions{.cell = Vec2(LuckyBingo::kCellSize)});

  const auto cards = kit::Counter(page.body, "cardTextBtn", "bingo/cards").At(0, -570).Size(280, 92);
  // The card counter is made tappable for the debug handler in LuckyBingo::OnCreated.
  ui.cardTextBtn = cards.node().Add<Button>();
  ui.cardText = cards->label();
  ui.flipBtn = kit::TextButton(page.body, "flipBtn", Key("bingo_flip")).At(-245, -760).Size(450, 170);
  ui.flip5Btn = kit::TextButton(page.body, "flip5Btn", Key("bingo_auto"), kit::kReward).At(245, -760).Size(450, 170);
  root.Add<LuckyBingo>(ui);
}

void RegisterLuckyBingo() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(LuckyBingo::kPath, BuildLuckyBingo);
  catalog.AddScreen("UI/LuckyBingo/BingoQuit", BuildBingoQuit);
  catalog.AddScreen("UI/LuckyBingo/BingoGuide", BuildBingoGuide);
  catalog.AddLayout("UI/LuckyBingo/BingoBtn", BuildBingoBtn);
  // Both banners are registered with fixed looks, and Celebrate picks one by path. Calling
  // BingoTone() here would freeze the look at the time of registration.
  catalog.AddLayout("UI/LuckyBingo/bingoAni", BingoBanner(kClover, "bingo/token"));
  catalog.AddLayout("UI/LuckyBingo/bingoAni2", BingoBanner(kBerry, "bingo/token_red"));
}

}  // namespace orvane
