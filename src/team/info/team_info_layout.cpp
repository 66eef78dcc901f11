/*
 * Builds the node trees for the team window, its member rows, the questions and the row bubbles,
 * and hands the finished widgets to their components. RegisterTeamInfoLayouts enters each builder
 * in the Catalog under its component's path, which is how popups and rows are later found. The
 * questions share Question for their frame and buttons, and both bubbles come from BubbleWith.
 * Some screens also register an opener that fills them with sample data.
 */
#include "engine/catalog/catalog.h"
#include "team/info/confirmations.h"
#include "team/info/team_info.h"
#include "team/shared/row_bubbles.h"
#include "team/shared/team_look.h"
#include "team/team_layouts.h"

namespace orvane {
namespace {

constexpr float kSummaryHeight = 620;
/// The team's type is a word ("Geschlossen", "Закрытая") where the other figures are short numbers, so its cell takes
/// the room the others can spare and its word keeps near the numbers' height of type.
constexpr float kFigureWidth = 178;
constexpr float kTypeFigureWidth = 260;
// The five figures fill 4 * 178 + 260 + 4 * 8 = 1004 of the card's 1032, so widening a cell or
// adding one soon overruns the card.
constexpr float kFigureGap = 8;

void BuildMemberRow(Node& root) {
  root.SetSize({1032, team_look::kRowHeight});
  Node& card = team_look::Card(root.AddChild("card"), team_look::kRowHeight).node();
  auto& button = card.Add<Button>();
  button.SetEnabled(false);
  button.SetSquashes(false);

  // Stays hidden until InitData finds that the member leads the team.
  const auto leader = Group(card, "leader").At(-205, -38).Hidden();
  // A flag: the crown beside the level box counts a champion's wins, and medals mark the first three places.
  kit::Picture(leader, "flag", "icons/flag").At(22, 4).Size(46);
  kit::Text(leader, "Text", kit::kSmall.Left(), Key("team_leader")).Pivot(anchor::kLeft).At(54, 0).Size(280, 44);
  // Beside the level box, one over the other when a champion also has helps to show.
  const auto badges = kit::Column(card, "badges", 8).At(226, 4);
  const auto helps = kit::Counter(badges, "helps", "icons/heart").Size(136, 56);
  const PlayerSummary player = team_look::Player(card);
  Node& champion = player.kingText->node();
  // team_look::Player builds this counter on the card. It moves into the column to stack with the
  // helps, and its position is cleared so that the offset it had on the card does not carry over.
  champion.SetParent(*badges, Keep::kLocalPlace);
  champion.SetPosition({0, 0});
  // The component sits on the root while its button sits on the card, so hiding and sliding the
  // card leaves the row itself in place in the list.
  root.Add<UserItem>(UserItem::Widgets{.m_bgImage = button, .player = player, .m_leader = leader, .helpText = helps});
}

void BuildTeamInfo(Node& root) {
  const auto page = kit::Page(root, {.title = Key("team_info"), .tone = team_look::kTone});
  page.header->SetName("titlebg");
  // The card starts 24 below the top and is 620 high, so it ends at 644; the list begins at 656,
  // which leaves a gap of 12. Deriving the inset from kSummaryHeight keeps the two apart when the
  // card's height changes.
  const auto list = kit::List(page.body, "members").Fill({.top = kSummaryHeight + 36});
  const auto card = kit::Panel(page.body, "infoBg", kit::Matte(kit::kPaper, 52, 10));
  card.Anchor(anchor::kTop).Pivot(anchor::kTop).At(0, -24).Size(1032, kSummaryHeight);
  kit::Rays(card, "rays").At(-365, 165).Size(300);

  const auto figures = kit::Row(card, "figures", kFigureGap).At(0, -50);
  const auto figure = [&](std::string_view name, std::string_view key, float width = kFigureWidth) -> Label& {
    return team_look::Figure(figures, name, Key(key)).Size(width, 120)->label();
  };
  // Three buttons would need 3 * 400 + 2 * 30 = 1260, more than the card's 1032. At most two stay
  // visible once an Init method has run, and those take 400 + 30 + 400 = 830.
  const auto actions = kit::Row(card, "actions", 30).At(0, -208);
  const auto action = [&](std::string_view name, std::string_view key, const kit::Tone& tone) {
    return kit::TextButton(actions, name, Key(key), tone).Size(400, 136);
  };
  // The initialisers run from top to bottom, and figure and action each add a child to their row.
  // The order of the fields is therefore also the order in which the cells and buttons are
  // created, and it has to match the declaration of Widgets.
  root.Add<TeamInfo>(TeamInfo::Widgets{
      .infoBg = card.node(),
      .m_scrollRect = list,
      .m_closeBtn = page.close,
      .m_levelBtn = action("leaveBtn", "team_leave", kit::kAlert),
      .m_JoinBtn = action("joinBtn", "team_join", kit::kGo),
      .m_EditBtn = action("editBtn", "team_edit", kit::kReward),
      .m_logoImage = team_look::Logo(card, 230).At(-365, 165),
      .m_teamNameText = kit::Text(card, "teamName", kit::kHeading.Sized(70).Left()).At(130, 232).Size(700, 90),
      .m_teamDescriptText = kit::Text(card, "about", kit::kSmall.Sized(40).Left().Top()).At(130, 108).Size(700, 140),
      .m_requireLvText = figure("required", "team_required_level"),
      .m_capacityText = figure("capacity", "team_members"),
      .m_scoreText = figure("score", "team_score"),
      .m_typeText = figure("type", "team_type", kTypeFigureWidth),
      .weekhelpText = figure("weekHelps", "team_helps"),
  });
}

// Calls ShowTeam and ShowMembers directly instead of an Init method, so no request is sent and the
// choice of buttons has to be made by hand.
void OpenSampleTeam() {
  auto& window = OpenTeamPopup<TeamInfo>();
  window.node().FindDeep("joinBtn")->Hide();
  window.ShowTeam({.capacity = 5,
                   .image = "teamlogo_pattern_palm01",
                   .requiredLevel = 50,
                   .score = 480,
                   .teamDescribe = "Friendly daily players who always send lives",
                   .teamName = "Island Hoppers",
                   .teamType = "Open"});
  // The invented members have negative ids, while the third takes the player's own id so that the
  // sample also shows a marked own row. This call also removes the spinner that OnCreated put up.
  window.ShowMembers({
      {.id = -1, .isGoldenPass = 1, .isLeader = 1, .level = 3000, .avatar = 3, .name = "Maple", .champion = 7},
      {.id = -2, .level = 480, .avatar = 5, .banner = 2, .name = "Juniper", .helps = 14},
      {.id = TeamProfile().userInfo.id, .level = 212, .avatar = 1, .name = "Robin", .helps = 3},
      {.id = -3, .level = 96, .avatar = 2, .pendant1 = 4, .name = "Clover"},
      {.id = -4, .level = 58, .avatar = 6, .name = "Pip", .helps = 1},
  });
}

struct QuestionParts {
  Built<Node> paper;
  Built<Label> question;
  TeamQuestion::Buttons buttons;
};

/// Leaves the upper half of the paper for a picture.
QuestionParts Question(Node& root, std::string_view title_key, Wording question) {
  const auto popup = kit::Popup(root, {.title = Key(title_key), .size = {920, 1000}, .tone = team_look::kTone});
  // Buttons is filled by position as close, yes, no. All three have the same type, so swapping two
  // would still compile and would put the action on the wrong button.
  return {
      .paper = popup.paper,
      .question = kit::Text(popup.paper, "question", kit::kBody, std::move(question)).At(0, -200).Size(740, 170),
      .buttons = {popup.close,
                  kit::TextButton(popup.footer, "yesBtn", Key("team_yes"), kit::kAlert).At(-205, 0).Size(370, 160),
                  kit::TextButton(popup.footer, "noBtn", Key("team_no")).At(205, 0).Size(370, 160)},
  };
}

void BuildQuit(Node& root) {
  const QuestionParts parts = Question(root, "team_leave", Key("team_quit_question"));
  kit::Picture(parts.paper, "picture", "team/farewell").At(0, 95);
  // These handles stay empty and InitName writes through them, so call it only on a popup opened
  // from kSwitchPath.
  root.Add<LevelTeam>(parts.buttons, LevelTeam::Teams{});
}

void BuildSwitch(Node& root) {
  const QuestionParts parts = Question(root, "team_join", Key("team_switch_question"));
  kit::Picture(parts.paper, "arrow", "icons/chevron").At(0, 140).Size(90)->SetColor(kit::kGo.bottom);
  const auto name = [&](std::string_view node, float x) {
    return kit::Text(parts.paper, node, kit::kHeading.Sized(46)).At(x, -30).Size(350, 70);
  };
  // Also filled by position: both logos, then both names. The current team stands on the left at
  // -215 and the new one on the right at 215, with the arrow between them.
  root.Add<LevelTeam>(parts.buttons, LevelTeam::Teams{team_look::Logo(parts.paper, 250, "logo1").At(-215, 140),
                                                      team_look::Logo(parts.paper, 250, "logo2").At(215, 140),
                                                      name("name1", -215), name("name2", 215)});
}

void BuildKick(Node& root) {
  // The wording starts empty because it contains the member's name; InitKickUserId writes it
  // through the label passed on below.
  const QuestionParts parts = Question(root, "team_remove", {});
  kit::Picture(parts.paper, "picture", "team/farewell").At(0, 95);
  root.Add<KickLayer>(parts.buttons, parts.question);
}

template <class Bubble>
Builder BubbleWith(std::string_view key, kit::Tone tone) {
  // The builder is kept by the catalog and runs later, so it copies its captures. The key is only
  // a view, so callers must pass text that lasts, such as a literal.
  return [=](Node& root) {
    constexpr int kOverOtherRows = 40;
    constexpr float kTailX = -95;  // Over the pivot.
    root.SetSortOrder(kOverOtherRows);
    root.SetSize({380, 160});
    root.Add<RoundedBox>(kit::Rimmed(kit::Flat(kit::kPaper.top, 44), kit::kPaper.lip));
    // One tail picture serves both edges, turned by 180 degrees for the top. Each tail sits 13
    // inside its edge, so it overlaps the box without a gap.
    root.Add<Bubble>(RowBubble::Widgets{
        kit::Picture(root, "up", "kit/bubble_tail").Anchor(anchor::kTop).At(kTailX, 13).Rotate(180).node(),
        kit::Picture(root, "down", "kit/bubble_tail").Anchor(anchor::kBottom).At(kTailX, -13).node(),
        kit::TextButton(root, "viewBtn", Key(key), tone).Size(336, 116),
    });
  };
}

}  // namespace

void RegisterTeamInfoLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(UserItem::kPath, BuildMemberRow);
  catalog.AddLayout(ViewTeam::kPath, BubbleWith<ViewTeam>("team_info", kit::kGo));
  catalog.AddLayout(KickOutView::kPath, BubbleWith<KickOutView>("team_remove", kit::kAlert));
  catalog.AddScreen(TeamInfo::kPath, BuildTeamInfo, OpenSampleTeam);
  // The quit question has no names or logos to fill in, so it is registered without a sample
  // opener.
  catalog.AddScreen(LevelTeam::kQuitPath, BuildQuit);
  catalog.AddScreen(LevelTeam::kSwitchPath, BuildSwitch, [] {
    OpenTeamPopup<LevelTeam>(LevelTeam::kSwitchPath)
        .InitName("Foxes", "Island Hoppers", "teamlogo_pattern_fox01", "teamlogo_pattern_palm01");
  });
  catalog.AddScreen(KickLayer::kPath, BuildKick, [] { OpenTeamPopup<KickLayer>().InitKickUserId(0, "Clover"); });
}

}  // namespace orvane
