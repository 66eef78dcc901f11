/*
 * Builds the node trees of the duel's main popup and of its rules page. For the popup, helpers add
 * the arena, the prize and the cards while their handles are gathered in one struct, which moves
 * into the component last, when all are set. Node names matter here, because the animation clips
 * refer to the nodes they move by name. The lightning and the result banners are built hidden and
 * wait for the component to show them.
 */
#include "events/boxing_duel/boxing_duel_manager.h"
#include "events/boxing_duel/boxing_duel_start.h"
#include "events/boxing_duel/duel_look.h"
#include "events/boxing_duel/duel_views.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

Handle<Image> AddFighter(NodeRef ring, std::string_view colour, float x) {
  // The clips move this outer group, which bears the colour as its name, while a knock-down scales
  // the picture inside, so the two do not fight over one node. The pivot at the bottom keeps the
  // feet in place as the fighter shrinks.
  const auto spot = Group(ring, colour).At(x, 0);
  return kit::Picture(spot, "figure", fmt::format("duel/{}", colour)).Pivot(anchor::kBottom);
}

Clip Knockout(const std::string& loser, const std::string& winner) {
  // Key times are shares of the clip, not seconds: in 1.4 seconds the first hop peaks at 0.16 *
  // 1.4 = 0.22. The winner hops three times, the last one lower, while the loser shakes.
  const ClipTrack cheer{
      winner, Channel::kY, {{0, 0}, {0.16f, 60}, {0.33f, 0}, {0.5f, 60}, {0.66f, 0}, {0.83f, 40}, {1, 0}}};
  return Clip{1.4, {cheer}} + clips::Shake(loser, 7);
}

void AddFighters(NodeRef arena, BoxingDuelStart::Widgets& ui) {
  const auto ring = Group(arena, "ring").At(0, -370);
  ui.girlImage1 = AddFighter(ring, "blue", -200);
  ui.girlImage2 = AddFighter(ring, "red", 200);
  // The jabs take turns within the 1.2 seconds: blue is furthest out at 0.3 and red at 0.9. Red's
  // offset is negative because it stands on the right and strikes to the left.
  const ClipTrack blue_jab{"blue", Channel::kX, {{0, 0}, {0.25f, 18}, {0.5f, 0}, {1, 0}}};
  const ClipTrack red_jab{"red", Channel::kX, {{0, 0}, {0.5f, 0}, {0.75f, -18}, {1, 0}}};
  ui.girlAni = ring->Add<Rig>()
                   .Define("idle", Clip{1.2, {blue_jab, red_jab}} + clips::Float("blue", 6) + clips::Float("red", -6))
                   .Define("lose_blue", Knockout("blue", "red"))
                   .Define("lose_red", Knockout("red", "blue"));
  ui.girlAni->Loop("idle");
}

void AddArena(NodeRef paper, BoxingDuelStart::Widgets& ui) {
  const auto arena = Group(paper, "arena").At(0, 215);
  ui.bgImage = kit::Picture(arena, "hall", "duel/arena_ready").Size(810, 850);
  kit::Twinkles(arena, "flashes", {720, 220}).At(0, 110);
  kit::Picture(arena, "versus", "duel/versus").At(0, 225).Size(190);
  AddFighters(arena, ui);

  const auto time = kit::TimeLeft(arena, "time").At(0, 366);
  time.node().Add<BoxingBtn>(time->label());
  ui.infoBtn = kit::InfoButton(arena).At(-340, 362);

  ui.shandianObj = Group(arena, "lightning").Hidden();
  kit::Picture(ui.shandianObj, "bolt", "duel/lightning").Size(760);
  const ClipTrack flicker{"bolt", Channel::kAlpha, {{0, 1}, {0.5f, 0.35f}, {1, 1}}};
  // Loops from the start although hidden, so showing the node is enough. One flicker lasts 0.16
  // seconds, which gives five in the 0.8 seconds of delay and fade before ShowRunning hides it.
  ui.shandianObj->Add<Rig>().Define("strike", Clip{0.16, {flicker}} + clips::Shake("bolt", 3)).Loop("strike");

  // Both banners take the same place, over the versus sign. That works because a duel has one
  // outcome and ResetScreen hides both.
  ui.youwinObj = kit::Ribbon(arena, "youwin", Key("duel_won"), kit::kGo).At(0, 225).Size(640, 192).Hidden().node();
  ui.youfailedObj = kit::Ribbon(arena, "youfailed", Key("duel_lost")).At(0, 225).Size(640, 192).Hidden().node();
}

Handle<ShowBoxingReward> AddPrize(NodeRef paper) {
  constexpr int kChestKind = 4;
  widgets::PrizeLight(paper, "light", 300).At(0, -410);
  kit::Text(paper, "prize", kit::kHeading.Sized(40), Key("duel_prize")).At(0, -535).Size(190, 54);
  // The component must sit on the button's own node, since its OnCreated looks for the Button
  // there.
  return kit::PictureButton(paper, "boxBtn", SmallChestPath(kChestKind))
      .At(0, -410)
      .Size(180)
      .node()
      .Add<ShowBoxingReward>();
}

/// One rule: a picture on one side and its text on the other.
void AddRule(NodeRef bg, int number, std::string_view picture, float y) {
  // Odd rules have the picture on the left and even ones on the right. Rule 1 puts it at -300 with
  // the text at 135, and rule 2 at 300 with the text at -135. The picture then ends at -180 and
  // the text begins at -155, so they stay apart. The number keeps to the left corner in both.
  const float side = number % 2 == 1 ? -1 : 1;
  const auto rule =
      kit::Panel(bg, fmt::format("rule{}", number), kit::Matte(kit::kPaper, 52, 10)).At(0, y).Size(920, 280);
  kit::Rays(rule, "rays").At(side * 300, 6).Size(300);
  kit::Picture(rule, "picture", picture).At(side * 300, 10).Size(240);
  kit::Text(rule, "Text", kit::kBody, Key(fmt::format("duel_rule{}", number))).At(-side * 135, 4).Size(580, 220);
  kit::Badge(rule, "number", std::to_string(number), kDuelTone).At(-440, 120).Size(84);
}

}  // namespace

void BuildBoxingDuelStart(Node& root) {
  const auto popup =
      kit::Popup(root, {.title = Key("duel_title"), .size = {940, 1680}, .footer = 240, .title_tone = kit::kSky});
  BoxingDuelStart::Widgets ui{.kuangImage = popup.bg->Child("frame"), .closeBtn = popup.close};
  AddArena(popup.paper, ui);
  ui.showRewardBox = AddPrize(popup.paper);
  ui.ownItem = AddFighterCard(popup.paper, Corner::kBlue).At(-255, -445);
  ui.userItem = AddFighterCard(popup.paper, Corner::kRed).At(255, -445);
  ui.blueQuan = AddPunch(popup.paper, Corner::kBlue).At(-200, -420);

  // HoldPlayer hides the start button's parent. This group makes that parent hold just the button
  // and the gift; directly in the footer, the button would take the whole footer with it.
  const auto start = Group(popup.footer, "start");
  ui.startBtn = kit::TextButton(start, "duelBtn", Key("race1_start")).Size(540, 170);
  // SetLook rewrites this label, so the text given above lasts only until the popup first takes on
  // a look.
  ui.btnText = kit::TextOf(ui.startBtn);
  ui.firstStartFace = widgets::Reward(start, "gift", 130, kFirstDuelGift).At(246, 44).Rotate(-8).node();
  root.Add<BoxingDuelStart>(std::move(ui));
}

void BuildBoxingDuelGuide(Node& root) {
  kit::Curtain(root, kDuelTone);
  const auto bg = Group(root, "bg");  // Without a size, so that a tap anywhere closes the page.
  // The order of the children is the order in which OnShown brings them in. The curtain hangs on
  // the root and so takes no part.
  kit::Ribbon(bg, "title", Key("duel_title"), kDuelTone).At(0, 760).Size(720, 170);
  AddRule(bg, 1, "special/ball", 470);
  AddRule(bg, 2, "duel/rule_moves", 150);
  AddRule(bg, 3, "duel/rule_time", -170);
  AddRule(bg, 4, "duel/rule_prize", -490);
  kit::Text(bg, "continue", kit::kNumber, Key("win_tap_to_continue")).At(0, -760).Size(900, 80);
  root.Add<BoxingDuelGuide>();
}

}  // namespace orvane
