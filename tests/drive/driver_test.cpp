/*
 * Runs driver scripts against an offline game and checks what they touch, what they wait for and
 * how they fail. The fixture registers a scene built in code and opens it before each test, and a
 * test may add further nodes to it. Every button made by the fixture appends its name to one
 * string, so the order of successful taps can be compared as text. Other results are read from the
 * printed tree, the saved preferences, the calendar or the message of a failing line. Tests that
 * change the options start the game afresh for them to take effect.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "dev/drive/sighting.h"
#include "engine/animation/particles.h"
#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/scene/built.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "foundation/audio/audio_manger.h"
#include "tests/support/game_test.h"
#include "tests/support/hostile_files.h"

namespace orvane {
namespace {

using testing::HasSubstr;

/// Drives a scene of its own: a button, a text field and a long list.
class DriverTest : public GameTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the options are in place when the
  // base class starts the game. The scene is registered through `prepare`, and can therefore be
  // opened again after a fresh start.
  DriverTest() {
    options.offline = true;
    options.prepare = [this] { Catalog::Instance().AddScene("Playground", [this](Node& root) { BuildScene(root); }); };
  }

  void SetUp() override {
    GameTest::SetUp();
    Run("open Playground");
  }

  // The handler keeps its own copy of the name, since callers may pass a temporary string. Each
  // click adds the name and a semicolon to the log.
  Node& AddButton(NodeRef parent, const std::string& name, Wording text = {}) {
    Node& button = *Group(parent, name).Size(600, 120);
    Group(button, "label").Fill()->Add<Label>(TextStyle{}, std::move(text));
    button.Add<Button>().OnClick(button, [this, name] { tapped_ += name + ";"; });
    return button;
  }

  void BuildScene(Node& root) {
    Node& play = AddButton(root, "play", "Play #1 now");
    play.SetY(900);
    // This handler joins the one from AddButton, so a tap is still logged. The dot's random place
    // makes the scene depend on the seed once play has been tapped.
    play.Get<Button>().OnClick(play, [&root] {
      Group(root, "dot").At(Rng().Float(-400, 400), 500).Size(40)->Add<Image>();
      EmitParticles(root, {0, 500}, {.rate = 20});
    });
    Node& field = *Group(root, "field").At(0, 700).Size(600, 100);
    field.Add<TextField>(Group(field, "text").Fill()->Add<Label>(TextStyle{}.Left()), nullptr);
    // Chinese and Japanese texts carry marks where their lines may break, which a script does not write.
    Group(root, "notice").At(0, -900).Size(600, 100)->Add<Label>(TextStyle{}, "\u200b步数\u200b用完了！");
    Node& rows = Group(root, "list").Size(600, 600)->Add<ScrollView>().content();
    rows.Add<StackLayout>(Axis::kVertical, StackOptions{.fits_children = true});
    // A list 600 high has room for about five rows of 120, so the rest are reached only by
    // scrolling.
    for (int i = 0; i < 100; ++i) AddButton(rows, fmt::format("row{}", i));
  }

  std::string tapped_;
};

TEST_F(DriverTest, TouchesEveryKindOfTarget) {
  // The first four lines reach the same button by path, by text in two ways of quoting, and by
  // pixel. A # inside quotes belongs to the text, while a bare one starts a comment. Dragging row4
  // to row0 scrolls the first row out of view.
  Run(R"(
    tap Playground/play  # A comment.
    tap "text:Play #1 now"
    tap text:"Play #1 now"
    tap at:360,120
    tap field
    type Sea otters
    key backspace
    expect "text:Sea otter"
    expect "text:步数用完了！"
    drag row4 row0
    expect no row0)");
  EXPECT_EQ(tapped_, "play;play;play;play;");
  const std::string tree = Run("tree");
  // Pixels are two thirds of scene units and count from the top left: 600 x 120 becomes 400 x 80.
  // The button's centre at y 900 lands on pixel 120, the point that the script taps.
  EXPECT_THAT(tree, HasSubstr("\n  play [160,80 400x80]\n    label \"Play #1 now\" [160,80 400x80]\n"));
  EXPECT_THAT(tree, HasSubstr("notice \"步数用完了！\""));
}

TEST_F(DriverTest, ATapWaitsForItsTargetAndScrollsToIt) {
  Node& late = AddButton(SceneRoot(), "late");
  // The button starts far off the screen and arrives after 0.5 + 0.4 = 0.9 seconds, while a sheet
  // over everything takes the touches for the first 0.7. The tap has to outlast both.
  late.SetPosition({2000, -700});
  MoveXTo(late, 0, 0.4).Delay(0.5);
  Group(SceneRoot(), "curtain").Fill().Hittable()->DestroyAfter(0.7);
  // row80 needs a scroll down the list, and row3 then a scroll back up.
  Run("tap late\ntap row80\ntap row3");
  EXPECT_EQ(tapped_, "late;row80;row3;");
}

TEST_F(DriverTest, ARestWaitsThroughShortPausesButNotForWhatNeverEnds) {
  Node& mover = AddButton(SceneRoot(), "mover");
  // The pause of 0.3 seconds is shorter than the half second of quiet that a rest asks for, so the
  // rest must not end between the two moves.
  Sequence(mover).Append(MoveXTo(mover, 100, 0.4)).Wait(0.3).Append(MoveXTo(mover, 200, 0.4));
  ScaleTo(AddButton(SceneRoot(), "pulse"), 1.2f, 0.5).Loop(kForever, Looping::kBackAndForth);
  Run("clock \"2026-03-16 09:00:00\"\nrest");
  EXPECT_EQ(mover.position().x, 200);
  // The last move ends at 1.1 s, and the rest half a second later; the endless pulse is not waited for.
  EXPECT_EQ(Now().ToString(), "2026-03-16 09:00:01");
}

TEST_F(DriverTest, TwinsAreTwoReachablePiecesThatLookAlike) {
  struct Piece {
    const char* name;
    const char* picture;
    bool grey;
  };
  // The greyed lock and the covered check are passed over, so the first pair is the two open locks.
  const Piece pieces[] = {{"piece_a", "icons/lock", true},  {"piece_b", "icons/check", false},
                          {"piece_c", "icons/lock", false}, {"piece_d", "icons/check", false},
                          {"piece_e", "icons/lock", false}, {"piece_f", "icons/check", false}};
  float y = -700;
  for (const auto& [name, picture, grey] : pieces) {
    Node& piece = AddButton(SceneRoot(), name);
    // The pieces stand 160 apart from y -540 upwards and are 120 high, so they do not overlap.
    piece.SetY(y += 160);
    Group(piece, "icon").Size(100)->Add<Image>(picture).SetGrey(grey);
  }
  // At 140 high the veil hides piece_b completely and stops short of its neighbours.
  Group(SceneRoot(), "veil").At(0, NodeAt("piece_b").position().y).Size(700, 140).Hittable();
  // `twin` takes the first of the pair and `twin2` the second. The rows have no picture, and no
  // twin is found among them.
  Run("tap twin:piece_*\ntap twin2:piece_*\nexpect no twin:row*");
  EXPECT_EQ(tapped_, "piece_c;piece_e;");
  EXPECT_THAT(FailureOf("tap twin:piece_b"), HasSubstr("not visible"));
}

TEST_F(DriverTest, WhileTheScreenStandsStillItIsLookedAtOnceAStep) {
  {
    // While this object lives, what was seen stays valid until a step has passed, so a node added
    // after the first look is not noticed yet.
    const StillScreen still;
    EXPECT_FALSE(Visible("late"));
    Group(SceneRoot(), "late").Size(100, 100);
    EXPECT_FALSE(Visible("late")) << "the conditions of one `if` see one moment";
    Wait(1.0 / kStepsPerSecond);
    EXPECT_TRUE(Visible("late"));
  }
  Group(SceneRoot(), "later").Size(100, 100);
  // Outside the scope a new node is seen at once, without a step in between.
  EXPECT_TRUE(Visible("later"));
}

TEST_F(DriverTest, FailuresSayWhatIsWrong) {
  Group(SceneRoot(), "secret").Hidden();
  // The veil lies over the play button, which is 600 x 120 at the same place, so a tap on it has
  // to report what is in the way.
  Group(SceneRoot(), "veil").At(0, 900).Size(800, 200).Hittable();
  NodeAt("field").SetTouchable(false);
  Preferences::SetInt("count", 3);
  // Each message is only a part of the expected one. The cases also fix how strict matching is:
  // `lay` does not find `play`, `text:Play` needs the whole text, and a quoted \"7\" is valid JSON
  // but no number.
  const std::pair<const char*, const char*> cases[] = {
      {"tap play", "play is covered by Playground/veil"},
      {"tap field", "takes no touches"},
      {"tap pley", "near matches: Playground/play"},
      {"expect lay", "lay is not visible"},
      {"expect text:Play", "\"text:Play #1 now\""},
      {"until secret 1", "Playground/secret (hidden)"},
      {"expect row50", "out of view"},
      {"expect no play", "Playground/play is visible"},
      {"expect pref.count > 3", "pref.count is 3"},
      {"expect pref.count = 3", "is not one of"},
      {"expect pref.count < \"4\"", "have no order"},
      {"expect sound never_played", "not among"},
      {"get nothing.here", "there is no key"},
      {"expect Global.curLevel == noted", "Global.curLevel was not noted"},
      {"set Global.curLevel seven", "is not JSON"},
      {"set Global.curLevel \"7\"", "does not fit"},
      {"type hello", "no text field"},
      {"tap peg:1", "no kind of target"},
      {"tap \"play", "quote is not closed"},
      {"wait soon", "not a number"},
      {"wait", "usage: wait SECONDS"},
      {"clock +3y", "ends in s, m, h or d"},
      {"open Nowhere", "there is no screen"},
      {"dance", "there is no command"},
  };
  for (const auto& [line, message] : cases) EXPECT_THAT(FailureOf(line), HasSubstr(message)) << line;
  // No failing line may have tapped anything on its way to the failure.
  EXPECT_EQ(tapped_, "");
}

TEST_F(DriverTest, AValueIsComparedWithTheOneNotedBefore) {
  Preferences::SetInt("count", 3);
  Run("note pref.count\nexpect pref.count == noted");
  Preferences::SetInt("count", 5);
  // The note of 3 outlives the restart, as does the saved 5, so the comparison holds on both sides
  // of it.
  Run("expect pref.count > noted\nrestart\nexpect pref.count > noted");
  EXPECT_THAT(FailureOf("expect pref.count <= noted"), HasSubstr("pref.count is 5"));
}

// On a fresh install the switches are on, though none has been saved yet.
TEST_F(DriverTest, ASwitchReadsAsItsDefaultUntilItIsSet) {
  // With a saved value the lines below would read that instead of the default.
  ASSERT_FALSE(Preferences::HasKey("is_sound"));
  Run("expect pref.is_sound == 1\nexpect pref.is_music == 1\nexpect pref.is_hint == 1");
  AudioManger::SetSound(false);
  // Music is switched off by the script and stays off after the restart, while the hint switch,
  // which nobody set, still reads 1.
  Run("expect pref.is_sound == 0\nset pref.is_music 0\nrestart\nexpect pref.is_music == 0\nexpect pref.is_hint == 1");
  EXPECT_FALSE(AudioManger::isMusic());
  EXPECT_THAT(FailureOf("get pref.never_set"), HasSubstr("there is no key"));
}

TEST_F(DriverTest, ASoundCanBeFoundMissingOnceTheLatestAreForgotten) {
  AudioManger::PlaySound("button");
  Run("expect sound button\nexpect no sound coin");
  EXPECT_THAT(FailureOf("expect no sound button"), HasSubstr("button was started"));
  // Emptying the list is the only change it accepts: the line below shows that a sound cannot be
  // written into it.
  Run("set Sounds.latest []\nexpect no sound button\nexpect Sounds.latest == []");
  EXPECT_THAT(FailureOf("set Sounds.latest [\"button\"]"), HasSubstr("does not fit"));
}

TEST_F(DriverTest, AFaultFailsTheLineDuringWhichItHappens) {
  // Asking for a child that does not exist is a fault. It strikes after one second, so the first
  // wait of 0.5 passes and the second, which runs to 1.5, fails.
  SceneOwner().After(1, [] { SceneRoot().Child("ghost"); });
  Run("wait 0.5");
  EXPECT_THAT(FailureOf("wait 1"), HasSubstr("ghost"));
  // This fault was provoked on purpose and is cleared before the test ends.
  ResetFaults();
}

TEST_F(DriverTest, TheCalendarGoesOnAcrossARestartAndOnlyAKillLosesPendingWrites) {
  Run("clock \"2026-03-16 09:00:00\"\nclock +2d\nwait 90\nset pref.kept 5\nkill");
  // Two days and 90 seconds after 09:00:00 on the 16th. The kill does not set the calendar back.
  EXPECT_EQ(Now().ToString(), "2026-03-18 09:01:30");
  Preferences::SetInt("lost", 1);
  // The value set just before is still waiting to be written and goes with the kill. The script's
  // own `set pref.kept` came before a kill too, yet is found again below.
  Run("kill");
  Preferences::SetInt("flushed", 1);
  // A restart writes what is pending, so `flushed` survives without any wait.
  Run("restart\nexpect pref.kept >= 5\nexpect pref.flushed == 1");
  EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(DriverTest, TheSameSeedAndScriptGiveTheSameTreeAndPicture) {
  // Plays the same script from a fresh start with the given seed and returns the tree with the
  // bytes of the picture. The seed decides where the dot lands and what the monkey touches.
  const auto play = [&](uint64_t seed) {
    options.seed = seed;
    StartAfresh();
    const std::filesystem::path file = driver().options().data_folder / "shot.png";
    const std::string tree = Run(fmt::format("open Playground\ntap play\nmonkey 10\nshot \"{}\"\ntree", file.string()));
    std::ifstream picture(file, std::ios::binary);
    return std::pair(tree, std::string(std::istreambuf_iterator<char>(picture), {}));
  };
  const auto first = play(7);
  const auto again = play(7);
  const auto other = play(8);
  EXPECT_EQ(first.first, again.first);
  // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print the bytes of both pictures
  // on a failure.
  EXPECT_TRUE(first.second == again.second);
  EXPECT_NE(first.first, other.first);
  EXPECT_FALSE(first.second == other.second);
}

// A test's shots go into a folder of the driver's own, which goes with it, and nowhere else.
TEST_F(DriverTest, TemporaryShotsStayInAFolderOfTheDriversOwn) {
  options.temporary_shots = true;
  StartAfresh();
  Run("shot plain.png");
  const std::filesystem::path saved = driver().ShotPath("plain.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(saved));
  EXPECT_FALSE(std::filesystem::exists("plain.png"));
  // The shot lies in a folder below the system's temporary one, not loose in it, so the whole
  // folder can be removed.
  EXPECT_NE(saved.parent_path(), std::filesystem::temp_directory_path());
  const Decoy decoy;
  for (const std::string& name :
       std::vector<std::string>{decoy.file(), decoy.folder() / "new.png", "sub/x.png", ".."}) {
    // Absolute paths, subfolders and `..` are all refused, whether or not the file exists already.
    // The check after the loop shows that no refused shot touched the decoy.
    EXPECT_THAT(FailureOf("shot " + name), testing::HasSubstr("give a plain file name")) << name;
  }
  EXPECT_EQ(decoy.Changes(), "");
  // Starting afresh ends the driver that owned the folder, and the folder has to go with it.
  StartAfresh();
  EXPECT_FALSE(std::filesystem::exists(saved.parent_path()));
}

}  // namespace
}  // namespace orvane
