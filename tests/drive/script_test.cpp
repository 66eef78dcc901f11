/*
 * Runs short driver scripts against a tiny scene and checks the number of taps they make or the
 * failure text they give. The fixture opens the scene Counter before each test, and a script acts
 * on it by node name: a click on `add` raises a number kept in the preferences, which scripts and
 * tests both read as pref.taps. Table cases go through ExpectTaps, which resets that number but
 * not the scene, so a case that depends on `mark` opens Counter again itself.
 */
#include <fstream>
#include <span>

#include <gmock/gmock.h>

#include "engine/catalog/catalog.h"
#include "engine/scene/built.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A button that counts its taps in pref.taps, another that a veil covers, and a mark that the command `flip` shows and
/// hides at once, without the game taking a step, as a command may change the screen.
class ScriptTest : public GameTest {
 protected:
  ScriptTest() {
    options.offline = true;
    options.prepare = [] { Catalog::Instance().AddScene("Counter", BuildScene); };
  }

  // The base class sets up first, since the command and the script below need the running driver.
  void SetUp() override {
    GameTest::SetUp();
    driver().AddCommand({"flip", 0, 0, [](const ScriptLine&) {
                           // The mark is looked up at each call because scripts open Counter
                           // again, and a reference kept from an earlier opening could outlive its
                           // node.
                           Node& mark = SceneRoot().Child("mark");
                           mark.SetActive(!mark.active());
                         }});
    Run("open Counter\nset pref.taps 0");
  }

  static void BuildScene(Node& root) {
    // `veil` shares the position of `under` and is larger both ways, 800 by 300 over 400 by 120,
    // so it covers it whole. `add` lies 900 units away and stays free. Moving or resizing these
    // changes what `covered` and `free` answer in the tests.
    Node& add = *Group(root, "add").At(0, 600).Size(600, 120);
    add.Add<Button>().OnClick(add, [] { Preferences::SetInt("taps", Preferences::GetInt("taps") + 1); });
    Group(root, "under").At(0, -300).Size(400, 120)->Add<Button>();
    Group(root, "veil").At(0, -300).Size(800, 300).Hittable();
    // Hidden at the start, so `no mark` holds after each opening and an odd number of flips shows
    // it.
    Group(root, "mark").At(0, 200).Size(100, 100)->Hide();
  }

  int Taps() { return Get("pref.taps").AsInt(); }

  /// Writes a script beside the data, and gives its path.
  /// Runs each script from no taps and compares the taps it made.
  void ExpectTaps(std::span<const std::pair<const char*, int>> cases) {
    for (const auto& [script, taps] : cases) {
      Set("pref.taps", 0);
      Run(script);
      EXPECT_EQ(Taps(), taps) << script;
    }
  }

  // The stream is a temporary, closed at the end of its statement, so the text is on disk before
  // the path is returned. A file of the same name is overwritten.
  std::string WriteScript(const std::string& name, std::string_view text) {
    const std::filesystem::path path = driver().options().data_folder / name;
    std::ofstream(path) << text;
    return path.string();
  }
};

TEST_F(ScriptTest, IfTakesTheFirstBranchWhoseConditionHolds) {
  // Branches that must not run often hold `tap ghost`, which fails because no such node exists. In
  // the long chain, pref.taps is 0, so the second condition holds and taps twice; `else if add`
  // would hold too, but comes too late. A missing node is not covered either, hence 0 for `covered
  // ghost`.
  const std::pair<const char*, int> cases[] = {
      {"if add\n tap add\nend", 1},
      {"if ghost\n tap add\nend", 0},
      {"if no ghost\n tap add\nelse\n tap add\n tap add\nend", 1},
      {"if ghost\n tap add\nelse\n tap add\n tap add\nend", 2},
      {"if covered under\n tap add\nend", 1},
      {"if free under\n tap add\nend", 0},
      {"if covered ghost\n tap add\nend", 0},
      {"if free add\n tap add\nend", 1},
      {"if not free under\n tap add\nend", 1},
      {"if not not free under\n tap add\nend", 0},
      {"if ghost\n tap add\nelse if pref.taps == 0\n tap add\n tap add\nelse if add\n tap ghost\nelse\n tap ghost\nend",
       2},
      {"if pref.taps > 0\n tap ghost\nelse if ghost\n tap ghost\nelse\n tap add\nend", 1},
      {"if add  # a comment\n  if no ghost\n    repeat 2\n      tap add\n    end\n  end\nend", 2},
  };
  ExpectTaps(cases);
}

// The conditions of one `if` may share a look at the screen, but a branch, the next `if` and each round of a loop see
// what the commands before them changed, though the game took no step since.
TEST_F(ScriptTest, EachConditionSeesWhatTheCommandsBeforeItChanged) {
  // With `repeat 3`, the flips leave the mark shown, hidden, shown, so only rounds one and three
  // tap: 2.
  const std::pair<const char*, int> cases[] = {
      {"open Counter\nif no mark\n flip\n if mark\n  tap add\n end\nend", 1},
      {"open Counter\nif no mark\n flip\nend\nif mark\n tap add\nend", 1},
      {"open Counter\nif mark\n tap ghost\nelse if no mark\n flip\n if mark\n  tap add\n end\nend", 1},
      {"open Counter\nwhile no mark\n flip\nend\nif mark\n tap add\nend", 1},
      {"open Counter\nrepeat 3\n flip\n if mark\n  tap add\n end\nend", 2},
      {"open Counter\nflip\nwhile mark\n flip\n tap add\nend", 1},
  };
  ExpectTaps(cases);
}

TEST_F(ScriptTest, LoopsGoRoundAsOftenAsTheyAreTold) {
  // In the last case the first round taps up to 3 and once more, making 4; in the second the inner
  // loop is skipped and one tap makes 5.
  const std::pair<const char*, int> cases[] = {
      {"repeat 3\n tap add\nend", 3},
      {"repeat 0\n tap add\nend", 0},
      {"repeat 2\n repeat 3\n  tap add\n end\nend", 6},
      {"while pref.taps < 5\n tap add\nend", 5},
      {"while ghost\n tap add\nend", 0},
      {"repeat 2\n while pref.taps < 3\n  tap add\n end\n tap add\nend", 5},
  };
  ExpectTaps(cases);
}

TEST_F(ScriptTest, ALoopThatWouldNotEndFailsOnItsLine) {
  EXPECT_THAT(FailureOf("wait 0\nwhile add\n  wait 0.1\nend"),
              AllOf(HasSubstr("test:2: while add"), HasSubstr("still holds after 500 rounds")));
  EXPECT_EQ(Get("Global.curLevel").AsInt(), 1);
}

TEST_F(ScriptTest, RoutinesAndIncludedFilesRunWhereTheyAreCalled) {
  // `twice` calls `once`, which neither file defines: it comes from the script run just before
  // main.txt, so a routine outlasts the script that defined it. Two calls of two taps give 4.
  const std::string shared = WriteScript("shared.txt", "define twice\n  do once\n  do once\nend\n");
  const std::string main = WriteScript("main.txt", "include shared.txt\ndo twice\ndo twice\n");
  Run(R"(
    define once
      if free add
        tap add
      end
    end)");
  Run(fmt::format("include \"{}\"", main));
  EXPECT_EQ(Taps(), 4);

  const std::string failing = WriteScript("failing.txt", "define broken\n  tap add\n  tap under\nend\n");
  EXPECT_EQ(
      FailureOf(fmt::format("include \"{}\"\nrepeat 2\n  do broken\nend", failing)),
      failing +
          ":3:   tap under\n  failed: under is covered by Counter/veil\n  in do broken, from test:3:   do broken");
  // One tap lands before `tap under` fails, and the failure ends the loop in its first round: 4 +
  // 1 = 5.
  EXPECT_EQ(Taps(), 5);
  EXPECT_THAT(FailureOf("define loop\n  do loop\nend\ndo loop"),
              AllOf(HasSubstr("test:2:   do loop\n  failed: routines call more than 32 deep"),
                    HasSubstr("from test:4: do loop")));
}

TEST_F(ScriptTest, MistakesAreNamedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0\nend", "test:2: end\n  failed: `end` closes no block"},
      {"else", "test:1: else\n  failed: `else` closes no block"},
      {"if add\n  tap add", "test:1: if add\n  failed: this block has no `end`"},
      {"if\nend", "usage: if CONDITION"},
      {"while\nend", "usage: while CONDITION"},
      {"repeat\nend", "usage: repeat N"},
      {"repeat two\nend", "\"two\" is not a count"},
      {"repeat -1\nend", "\"-1\" is not a count"},
      {"repeat 2\nelse\nend", "test:2: else\n  failed: `else` belongs to an `if`"},
      {"if add\nelse\nelse\nend", "test:3: else\n  failed: an `if` has one `else`"},
      {"if add\nelse when\nend", "usage: else | else if CONDITION"},
      {"if add\nend now", "test:2: end now\n  failed: usage: end"},
      {"repeat 1\n  define inner\n  end\nend", "test:2:   define inner\n  failed: a routine is defined at the top"},
      {"define again\nend\ndefine again\nend", "test:3: define again\n  failed: there is already a routine again"},
      {"do nothing", "there is no routine nothing"},
      {"include nowhere.txt", "cannot read nowhere.txt"},
      {"if pref.taps ~ 1\nend", "test:1: if pref.taps ~ 1\n  failed: \"~\" is not one of"},
      {"if left right\nend", "a condition is one of"},
      {"if \"add\nend", "test:1: if \"add\n  failed: a quote is not closed"},
      {"repeat 2\n  wait 0\n  tap ghost\nend", "test:3:   tap ghost\n  failed: ghost is not visible"},
      {"expect covered add", "Counter/add is free"},
      {"expect free under", "under is covered by Counter/veil"},
      {"expect not pref.taps == 0", "pref.taps == 0 holds"},
  };
  // Only a part of each message is compared, so wording outside the quoted part may change freely.
  for (const auto& [script, message] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(message)) << script;
}

TEST_F(ScriptTest, ATouchGoesToWhatIsOnTopWithoutWaiting) {
  // Unlike `tap under`, which fails because of the veil, `touch under` succeeds and lands on the
  // veil, which counts nothing. Only `touch add` raises the number.
  Run("touch under\ntouch add");
  EXPECT_EQ(Taps(), 1);
  EXPECT_THAT(FailureOf("touch ghost"), HasSubstr("ghost is not visible"));
}

TEST_F(ScriptTest, LinesBeforeAnUnfinishedBlockHaveRun) {
  EXPECT_THAT(FailureOf("tap add\nwhile pref.taps < 9\n  tap add\n"), HasSubstr("test:2: while"));
  // The first line's tap counts, but the loop without an `end` never starts its body, or there
  // would be more than 1.
  EXPECT_EQ(Taps(), 1);
}

}  // namespace
}  // namespace orvane
