/*
 * Builds the champion mode's screens: the invitation, the popup before a round and after a lost
 * one, the ranking page and its rows. The points table and the cup are shared by the invitation
 * and the ranking, and the two round popups differ by one flag. Scores are read from Wallet()
 * while building and do not follow it afterwards. Each builder ends by adding the component that
 * handles the buttons or fills in the rest, with handles to the widgets it needs.
 */
#include "app/level_start/start_layer_layout.h"
#include "engine/animation/rig.h"
#include "events/champion/champion_btn.h"
#include "events/champion/champion_popups.h"
#include "events/champion/champion_rank.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

constexpr kit::Tone kChampionTone = kit::ToneOf(0xd1345b);

/// What a round of each kind is worth.
void AddPointsTable(NodeRef parent, float y) {
  // The points are text for the cards, 3 becoming "+3"; a change here does not alter what a round
  // adds to the score.
  struct Kind {
    std::string_view name_key;
    int points;
    kit::Tone tone;
  };
  constexpr Kind kKinds[] = {
      {"champin_round", 1, kit::kSky}, {"Hard Level", 3, kit::kAlert}, {"Super Hard", 5, kit::kTitle}};
  // Three cards of 244 with gaps of 22 take 776, which fits both the invitation's 940 and the
  // ranking's card of 920.
  const auto row = kit::Row(parent, "points", 22).At(0, y);
  for (const Kind& kind : kKinds) {
    const auto card = kit::Panel(row, "kind", kit::Matte(kind.tone, 40, 10)).Size(244, 256);
    // Room for two whole lines, which the longer names take in some languages, at a size that reads on a small phone:
    // a name squeezed smaller would take the other cards' names down with it.
    kit::Text(card, "name", kit::Outlined(42, kind.tone.lip).WrappedBelow(0.8f), Key(kind.name_key))
        .At(0, 72)
        .Size(224, 100);
    kit::Picture(card, "trophy", "icons/trophy").At(0, -14).Size(72);
    kit::Text(card, "points", kit::Outlined(56), fmt::format("+{}", kind.points)).At(0, -78);
  }
  // A name that has to shrink takes the others down with it, so that the three cards read alike.
  kit::OneTypeSize(row, "name");
}

// Everything scales with the cup: at 420 the rays measure 567. They are made first, to lie behind
// it, and the twinkles last, to lie in front. The idle clip finds the cup by the name "picture".
void AddCup(NodeRef parent, float y, float size) {
  const auto cup = Group(parent, "cup").At(0, y);
  kit::Rays(cup, "rays").Size(size * 1.35f);
  kit::Picture(cup, "picture", "champion/cup").Size(size);
  kit::Twinkles(cup, "twinkles", Vec2(size));
  cup->Add<Rig>().Define("idle", clips::Breathe("picture")).Loop("idle");
}

// Reuses the level start panel without its targets and streak gift, and puts the score in their
// place. The flag picks the header and heading here, and in ChampionStart what closing does.
void BuildRoundPopup(Node& root, bool lost) {
  const auto widgets = BuildStartPanel(
      root, {.header = lost ? "level_end/lose_header" : "champion/header", .targets = false, .streak_gift = false});
  Node& bg = root.Child("bg");
  const auto section = Group(bg.Child("sections"), "score").Size(760, 290);
  // Puts the score before the sections that the start panel has already made.
  section->SendToBack();
  const auto heading = Key(lost ? "champion_try_again" : "champion_score");
  kit::Text(section, "heading", kit::kHeading, heading).At(0, 100).Size(720, 70);
  const auto well = kit::Well(section, "well").At(0, -40).Size(760, 180);
  const auto score = kit::Row(well, "row", 24);
  kit::Picture(score, "trophy", "icons/trophy").Size(140);
  kit::Text(score, "count", kit::Outlined(96)).Size(220, 120)->SetNumber(Wallet().championCount);
  // Has to follow the score section, so that the panel is fitted with it included.
  FitStartPanel(bg);
  root.Add<ChampionStart>(widgets, lost);
}

}  // namespace

void BuildChampionGuide(Node& root) {
  const auto popup = kit::Popup(
      root, {.title = Key("champion_title"), .size = {940, 1480}, .tone = kChampionTone, .title_tone = kit::kReward});
  AddCup(popup.paper, 300, 390);
  kit::Text(popup.paper, "Text", kit::kBody, Key("champion_invite")).At(0, -70).Size(760, 240);
  AddPointsTable(popup.paper, -380);
  // The footer button leads into champion mode, while the close button just dismisses the
  // invitation.
  root.Add<ChampionGuide>(popup.close, kit::TextButton(popup.footer, "enterBtn", Key("champion_enter")));
}

void BuildChampionStart(Node& root) { BuildRoundPopup(root, false); }

void BuildChampionLose(Node& root) { BuildRoundPopup(root, true); }

void BuildChampionRank(Node& root) {
  const auto page =
      kit::Page(root, {.title = Key("champion_title"), .tone = kChampionTone, .background = "UI/champion/rank_bg"});
  const auto list = kit::List(page.body, "list");
  // The summary is the first child of the list's content, so it scrolls away with the rows that
  // AddRow puts after it.
  const auto top = Group(list->content(), "summary").Size(1000, 1010);
  AddCup(top, 260, 420);
  const auto time = kit::TimeLeft(top, "time").At(-350, 440);
  // The false leaves out the click, since this countdown already stands on the page that a click
  // would open.
  time.node().Add<ChampionBtn>(time->label(), false);
  const auto card = kit::Panel(top, "card", kit::Matte(kit::kPaper, 52, 10)).At(0, -230).Size(920, 500);
  kit::Text(card, "heading", kit::kHeading, Key("champion_score")).At(-130, 165).Size(540, 70);
  kit::Counter(card, "score", "icons/trophy").At(290, 165)->SetNumber(Wallet().championCount);
  AddPointsTable(card, -60);
  // Rows go into the same content node that holds the summary, so clearing all its children would
  // remove the summary too.
  root.Add<ChampionRank>(page.close, list->content());
}

void BuildChampionsItem(Node& root) {
  root.SetSize({1000, 160});
  // The whole row is the button, and it keeps its shape when pressed.
  root.Add<Button>().SetSquashes(false);
  const auto card = kit::Panel(root, "card", kit::Matte(kit::kPaper)).Size(1000, 160);
  const auto reward = Group(card, "reward").At(180, 8);
  // Must start as a coin: ChampionReward::SetReward changes the picture for other kinds and leaves
  // it alone for coins.
  const auto reward_icon = kit::Picture(reward, "logo", "icons/coin").Size(92);
  const auto reward_count = kit::Text(reward, "num", kit::Outlined(36)).At(0, -44).Size(130, 48);
  const TextStyle gilded = kit::Outlined(46, kit::kReward.lip).Colored(kit::kReward.top).Left();
  // Two pairs share a place, and ChampionsItem::Init shows one of each: the plain or the gilded
  // name, and the medal or the rank's number. The default avatar stays if the catalog has no
  // picture for the player's own.
  root.Add<ChampionsItem>(ChampionsItem::Widgets{
      .m_nameText = kit::Text(card, "name", kit::kHeading.Sized(46).Left()).At(-60, 26).Size(320, 60),
      .m_nameText2 = kit::Text(card, "goldName", gilded).At(-60, 26).Size(320, 60).Hidden(),
      .m_teamText = kit::Text(card, "team", kit::kSmall.Left()).At(-60, -28).Size(320, 46),
      .m_logoImage = kit::Picture(card, "avatar", "UI/info/avatar/default").At(-304, 4).Size(120),
      .m_scoreText = kit::Counter(card, "score", "icons/trophy").At(380, 4).Size(190, 68)->label(),
      .m_rankImage = kit::Picture(card, "medal", "champion/rank_1").At(-430, 4).Size(110),
      .m_rankText = kit::Text(card, "rank", kit::kHeading).At(-430, 4).Size(100, 70),
      .reward = reward->Add<ChampionReward>(reward_icon, reward_count),
  });
}

}  // namespace orvane
