/*
 * Builds the node tree of the pass screen, the level rows that join it and a short unlock effect.
 * BuildGoldenPass gathers handles in one GoldenPass::Widgets while it adds the track, the header
 * and the milestone bar, and attaches the component last, when the set is complete. AddPassRow
 * makes the rows from level 1 on, on the same grid and with the same cells as the starting row.
 * Later siblings draw over earlier ones, so the order of the calls is also the order of the
 * layers.
 */
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "events/golden_pass/golden_pass.h"
#include "events/golden_pass/pass_look.h"
#include "foundation/kit/kit.h"
#include "foundation/lives/life_manager.h"

namespace orvane {
namespace {

// Serves as the header's height and as the top inset of the track's body, so the two keep meeting
// at one edge when it changes.
constexpr float kHeaderHeight = 640;
/// Reaches across the widest screen.
constexpr float kFullWidth = 1620;
// Half the distance between the two columns. Titles, cards and milestone boxes share it, which
// keeps them in line.
constexpr float kColumnX = 300;
constexpr Vec2 kCardSize{360, 270};
/// From the top of the track to the middle of the starting row.
constexpr float kFirstRowY = -310;
constexpr float kStarSize = 124;

/// A cell without its reward. Its children begin with the highlight and the card.
Built<PassItem> AddCell(NodeRef row, bool gold, bool claimable = true) {
  // The cell's node is shifted by -x and its parts by +x, so the card still lands on its column:
  // for gold the node stands at 300 - 30 = 270 and the card 30 further right. PassItem places the
  // reward icon by the same offsets.
  const float x = gold ? PassItem::kGoldOffset : PassItem::kFreeOffset;
  const auto cell = kit::PlainButton(row, gold ? "gold" : "free").At((gold ? kColumnX : -kColumnX) - x, 0);
  cell.Size(kCardSize + Vec2(50, 0))->SetSquashes(false);

  PassItem::Widgets ui;
  // The highlight comes first and the card second because PassItem puts the reward icon at sibling
  // index 2. A part added ahead of them would push the card over the icon.
  ui.highlight =
      kit::Panel(cell, "highlight", kit::Flat(kit::kGo.top, 62)).At(x, 0).Size(kCardSize + 28.f).Hidden().node();
  const kit::Tone& tone = gold ? kit::kReward : kit::kPaper;
  const auto card = kit::Panel(cell, "card", kit::Rimmed(kit::Matte(tone, 48, 12), kWhite, 5)).At(x, 0).Size(kCardSize);
  kit::Picture(card, "glow", gold ? "pass/gold_card" : "pass/free_card").At(0, 6);
  if (gold) ui.objLock = kit::Picture(cell, "lock", "icons/lock").At(x + 150, 108).Size(104).node();
  // PassItem::Init hooks this button up without testing for it, so a cell built without one must
  // not go through InitFree or InitGold.
  if (claimable) {
    ui.btnClaim = kit::TextButton(cell, "claimBtn", Key("reward_claim")).At(x, -116).Size(260, 92).Hidden();
  }
  ui.spGou = kit::Picture(cell, "gou", "icons/check").At(x + 128, -84).Size(112).Hidden().node();
  return cell.node().Add<PassItem>(ui);
}

Built<Node> AddRow(Node& panel, int level) {
  // Rows run downwards: level 0 stands at -310, level 1 at -650 and level 30 at -10510.
  const auto row = Group(panel, fmt::format("level{}", level)).At(0, kFirstRowY - level * GoldenPass::kRowPitch);
  // Odd rows are tinted. The stripe is as tall as the pitch, so it meets its neighbours without a
  // gap, and being added first it lies under the cells.
  if (level % 2 == 1)
    kit::Panel(row, "stripe", kit::Flat(kWhite.WithAlpha(0.07f), 0)).Size(kFullWidth, GoldenPass::kRowPitch);
  return row;
}

void AddColumnTitle(NodeRef panel, float x, std::string_view ticket, std::string_view key, const kit::Tone& tone) {
  const auto title = kit::Panel(panel, "column", kit::Raised(tone, kit::kRound, 8)).At(x, -92).Size(380, 96);
  kit::Picture(title, "ticket", ticket).At(-150, 6).Size(140);
  kit::Text(title, "Text", kit::Outlined(50, tone.lip), Key(key)).At(46, 4).Size(240, 66);
}

void AddStartingRow(Node& panel, GoldenPass::Widgets& ui) {
  AddColumnTitle(panel, -kColumnX, "pass/ticket", "pass_free", kit::kSky);
  AddColumnTitle(panel, kColumnX, "pass/gold_ticket", "pass_gold", kit::kReward);
  const auto row = AddRow(panel, 0);
  // The starting row has no level to reach, so its badge is lit from the outset and shows a crown
  // instead of a number.
  kit::Picture(kit::Picture(row, "starbg", "pass/level_on").Size(kStarSize), "crown", "icons/crown").Size(76);
  ui.firstFreeItem = AddCell(row, false);
  ui.firstGoldItem = AddCell(row, true, false);
  // The heart hangs on the card, found by its name, and so stays below the lock, which is a later
  // sibling of the card.
  const auto heart = kit::Picture(ui.firstGoldItem->node().Child("card"), "lives", "icons/heart").At(0, 12).Size(200);
  kit::Text(heart, "count", kit::Outlined(92, kit::kAlert.lip)).At(0, 4)->SetNumber(LifeManager::kGoldPassMaxLives);
}

void AddTrack(NodeRef bg, GoldenPass::Widgets& ui) {
  const auto body = Group(bg, "body").Fill({.top = kHeaderHeight});
  const auto half = [&](std::string_view name, float side, Color top, Color bottom) {
    const auto wash = kit::Wash(body, name, top, bottom);
    // Each half ends at the middle of the 1080 wide design, 540 in, and runs 270 past the outer
    // edge, which adds up to kFullWidth.
    wash.Fill(side < 0 ? Insets{-270, 0, 540, 0} : Insets{540, 0, -270, 0});
  };
  half("freeSide", -1, Rgb(0x58b4f5), Rgb(0x2b62c9));
  half("goldSide", 1, Rgb(0xa24fe0), Rgb(0x55249a));
  kit::Twinkles(body, "twinkles", {480, 1400}).At(kColumnX, 0);

  ui.scrollRect = Group(body, "track").Fill({-270, 0, -270, 0})->Add<ScrollView>();
  Node& content = ui.scrollRect->content();
  kit::Panel(content, "groove", kit::Flat(kit::kInk, 0))
      .Fill({kFullWidth / 2 - 22, 490, kFullWidth / 2 - 22, -kFirstRowY});
  ui.itemPanel = Group(content, "itemPanel").Anchor(anchor::kTop);
  AddStartingRow(*ui.itemPanel, ui);
  const auto end = Group(content, "end").Anchor(anchor::kBottom).At(0, 170);
  kit::Text(end, "Text", kit::kNote, Key("pass_track_end")).Size(900, 170);
}

void AddProgress(NodeRef ban, GoldenPass::Widgets& ui) {
  const auto strip =
      kit::Panel(ban, "strip", kit::Matte(kPassTone, 0, 14)).Anchor(anchor::kBottom).At(0, 76).Size(kFullWidth, 172);
  kit::Panel(strip, "trim", kit::Matte(kit::kReward, 0, 4)).At(0, 86).Size(kFullWidth, 14);
  ui.imgExpBar = widgets::LoadBar(strip, "expBar", {440, 70}, kit::kReward).At(-205, 4);
  // The bar is built in the state of a finished pass: full, with the completion text and the last
  // level. A pass still in progress needs its own values set over these.
  ui.imgExpBar->SetPercent(1);
  ui.imgExpBar->text->SetText(Key("pass_complete"));
  kit::Picture(strip, "crown", "icons/crown").At(-450, 12).Size(124);
  const auto level = kit::Picture(strip, "level", "pass/level_on").At(30, 6).Size(112);
  ui.textLv = kit::Text(level, "textLv", kit::Outlined(52, kit::kReward.lip), std::to_string(kPassLevels)).At(0, 2);

  ui.activeObj = kit::TextButton(strip, "activeBtn", Key("pass_activate")).At(320, 4).Size(380, 126);
  // Takes the same place as the activate button, so showing one goes with hiding the other.
  const auto bought =
      kit::Panel(strip, "purchased", kit::Flat(kPassTone.lip, kit::kRound)).At(320, 4).Size(380, 104).Hidden();
  kit::Picture(bought, "tick", "icons/check").At(-136, 0).Size(84);
  kit::Text(bought, "Text", kit::Outlined(48), Key("pass_active")).At(40, 2).Size(250, 66);
  ui.purchasedObj = bought.node();
}

void AddHeader(NodeRef bg, GoldenPass::Widgets& ui) {
  const auto ban =
      Group(bg, "ban1").Anchor(anchor::kTop).At(0, -kHeaderHeight / 2).Size(1080, kHeaderHeight).Hittable();
  // Reaches from the header's top edge down to -160, just under the strip's upper edge at -158, so
  // no gap opens between them.
  kit::Picture(ban, "scene", "pass/scene").At(0, 80).Size(kFullWidth, 480);
  kit::Picture(ban, "balloon", "pass/gold_ticket").At(360, 0).Size(250);
  kit::Picture(ban, "host", "pass/king").At(-370, -24).Size(300);
  kit::Twinkles(ban, "twinkles", {1000, 360}).At(0, 80);
  // The clips find their targets by name, so "balloon" and "host" must match the pictures above.
  ban->Add<Rig>().Define("idle", clips::Float("balloon") + clips::Breathe("host")).Loop("idle");
  kit::Ribbon(ban, "title", Key("pass_title"), kit::kReward).At(0, 216).Size(640, 140);
  kit::TimeLeft(ban, "time").At(16, -100)->label().node().Add<PassDay>();
  AddProgress(ban, ui);
  ui.m_infoBtn = kit::InfoButton(ban).At(-456, 216);
  ui.m_closeBtn = kit::CloseButton(ban).At(448, 216);
}

Handle<PassBottomCtrl> AddMilestoneBar(NodeRef bg) {
  // Starts out of sight: the bar's top is 80 below its parent's bottom edge, and the boxes, which
  // rise 27 above the bar, are still 53 below it.
  const auto bar =
      kit::PlainButton(bg, "bottomBar").Anchor(anchor::kBottom).Pivot(anchor::kBottom).At(0, -250).Size(1080, 170);
  bar->SetSquashes(false);
  // Level with the bar's top but 80 longer at the bottom, so the plate still runs past the edge
  // when the bar stands on it.
  kit::Panel(bar, "plate", kit::Rimmed(kit::Matte(kPassTone, 60, 0), kit::kReward.top, 8)).At(0, -40).Size(1040, 250);
  const auto level = kit::Picture(bar, "level", "pass/level_on").Size(136);
  return bar.node().Add<PassBottomCtrl>(PassBottomCtrl::Widgets{
      .lvText = kit::Text(level, "lvText", kit::Outlined(60, kit::kReward.lip)).At(0, 2),
      .freeBoxImage = kit::Picture(bar, "freeBox", "Reward/box_2_small").At(-kColumnX, 24).Size(176),
      .goldBoxImage = kit::Picture(bar, "goldBox", "Reward/box_4_small").At(kColumnX, 24).Size(176),
  });
}

}  // namespace

GoldenPass::Row AddPassRow(Node& panel, int level) {
  const auto row = AddRow(panel, level);
  // Centred halfway up to the previous row. The free space between two stars is 340 - 124 = 216,
  // and the extra 6 tucks 3 under each end.
  const auto way =
      Group(row, "jindubg").At(0, GoldenPass::kRowPitch / 2).Size(26, GoldenPass::kRowPitch - kStarSize + 6).Hidden();
  const auto fill = kit::Wash(way, "jindu", kit::kReward.top, kit::kReward.bottom);
  fill->SetFillFrom(FillFrom::kTop);
  // Empty to begin with, and filled from the top, so that progress grows down towards this row's
  // level.
  fill->SetFill(0);
  const auto socket = kit::Picture(row, "starbg", "pass/level_off").Size(kStarSize);
  // The lit badge lies transparent over the unlit one, so raising its alpha lights the level. The
  // number is added after it to stay readable on top.
  const auto star = kit::Picture(socket, "star", "pass/level_on").Size(kStarSize).Alpha(0);
  kit::Text(socket, "Text", kit::Outlined(56)).At(0, 2)->SetNumber(level);
  return {.free = AddCell(row, false), .gold = AddCell(row, true), .star = star.node(), .jindu = fill};
}

void BuildGoldenPass(Node& root) {
  Built(root).Fill().Hittable();
  const auto bg = kit::DesignArea(root, "bg");
  GoldenPass::Widgets ui;
  AddTrack(bg, ui);
  AddHeader(bg, ui);
  ui.bottomCtrl = AddMilestoneBar(bg);
  // Last on the root, so once shown it lies over the whole screen and takes the taps meant for
  // what is below.
  ui.m_touchPanel = Group(root, "touchPanel").Fill().Hittable().Hidden();
  root.Add<GoldenPass>(ui);
}

void BuildPassUnlockEffect(Node& root) {
  kit::Picture(root, "lock", "pass/lock_open").Size(112);
  Group(root, "sparks")
      ->Add<Particles>(ParticleStyle{.pictures = {"kit/sparkle"}, .colors = {kit::kReward.top, kWhite}});
  root.Add<Rig>().Define("open", clips::Vanish("lock", 0.6)).Play("open");
  // The effect removes itself, so its spawner has nothing to clean up. The lock is gone after 0.6,
  // which leaves the sparks another 0.2.
  root.DestroyAfter(0.8);
}

}  // namespace orvane
