/*
 * Lays out the album's pack shows and popups. Most builders make the child nodes first, gather
 * handles to them in a Widgets struct and add the component that runs the screen last, when those
 * handles exist. Parts that appear during a show start hidden. Child names matter, because the
 * animation clips find their targets by them.
 */
#include "engine/animation/rig.h"
#include "events/album/cards/card_looks.h"
#include "events/album/packs/paster_group_reward.h"
#include "events/album/packs/paster_recycle.h"
#include "events/album/packs/paster_reward.h"
#include "events/album/packs/paster_start.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/util/screen_fit.h"

namespace orvane {
namespace {

constexpr float kShowDarkness = 0.92f;

/// A dark screen with a stage that shrinks to fit a narrow one.
Built<Node> AddShowStage(Node& root) {
  // The backdrop hangs on the root and not on the stage, so it does not shrink with the stage on a
  // narrow screen.
  kit::Backdrop(root, kShowDarkness);
  const auto stage = Group(root, "stage").Scale(ScreenFitScale());
  kit::Twinkles(stage, "twinkles", {1000, 1700});
  return stage;
}

Built<Node> AddShowTitle(NodeRef stage, std::string_view key) {
  return Built(kit::Ribbon(stage, "title", Key(key), kAlbumTone).Size(760, 180).Hidden().node());
}

Clip TearOpen() {
  const auto lid = [](Channel channel, float from, float to) {
    return ClipTrack{"lid", channel, {{0, from}, {1, to, Ease::kInQuad}}};
  };
  return {0.4,
          {lid(Channel::kX, 0, 420),
           lid(Channel::kY, 0, 260),
           lid(Channel::kRotation, 0, -50),
           {"lid", Channel::kAlpha, {{0.7f, 1}, {1, 0}}},
           {"body", Channel::kScaleX, {{0, 1}, {0.3f, 1.05f}, {1, 1}}}}};
}

Handle<Rig> AddWrapper(NodeRef holder) {
  const auto wrapper = Group(holder, "pack");
  kit::Picture(wrapper, "body", "album/pack_body_1").At(0, -44);
  kit::Picture(wrapper, "lid", "album/pack_lid_1").At(0, 262);
  auto& rig = wrapper->Add<Rig>();
  // Each kind of pack gets two clips: "pack3-" is the idle float and "pack3" the tearing. The
  // movements are the same for every kind. Body and lid float by the same amount, so the closed
  // pack stays in one piece.
  for (int pack = 1; pack <= PasterReward::kPackKinds; ++pack) {
    rig.Define(fmt::format("pack{}-", pack), clips::Float("body", 10) + clips::Float("lid", 10));
    rig.Define(fmt::format("pack{}", pack), TearOpen());
  }
  return rig;
}

void AddRecycleRow(NodeRef paper, int box, PasterRecycle::Widgets& ui) {
  constexpr kit::Tone kRowTones[] = {kit::ToneOf(0x8fd6f5), kit::ToneOf(0xc7a6f7), kit::ToneOf(0xffc65c)};
  const BookStep& offer = PasterRecycle::Box(box);
  const auto row = kit::Panel(paper, fmt::format("box{}", box), kit::Matte(At(kRowTones, box), 44, 10));
  // Rows step down by 250, to 140, -110 and -360 for the first three boxes. At a height of 230
  // that leaves a gap of 20 between them.
  row.At(0, 140 - 250.f * box).Size(780, 230);
  kit::Picture(row, "glow", "kit/glow").At(-230, 8).Size(280);
  const auto chest = kit::PictureButton(row, "boxBtn", SmallChestPath(offer.boxKind)).At(-230, 10).Size(200);
  kit::Picture(chest, "peek", "icons/search").At(92, -56).Size(70);
  // Buttons are appended, so a button's index equals its box only while the rows are added in
  // order from 0.
  ui.boxBtns.push_back(chest);
  ui.claimBtns.push_back(
      kit::IconTextButton(row, "claimBtn", "icons/star", std::to_string(offer.needs)).At(170, 6).Size(350, 140));
}

}  // namespace

void BuildPasterReward(Node& root) {
  const auto stage = AddShowStage(root);
  kit::Rays(stage, "rays", kit::kRose.top).Size(1150).Alpha(0.55f);
  PasterReward::Widgets ui;
  ui.m_tilleObj = AddShowTitle(stage, "album_pack_title").At(0, 700);
  ui.packageObj = Group(stage, "package");
  ui.m_kuangObj = kit::Picture(ui.packageObj, "kuang", "album/pack_inside_1").At(0, 222).Hidden().node();
  ui.cardObj = kit::Picture(ui.packageObj, "card", "album/card_back").At(0, 110).Scale(1.15f).Hidden().node();
  // Made after the frame and the card, so the wrapper lies over them until it is torn open.
  ui.m_skeleton = AddWrapper(ui.packageObj);
  ui.m_tapObj = AddTapHint(stage, Key("reward_tap_to_open")).At(0, -640);
  ui.recycleBtn = AddRecycleButton(stage).At(390, -840).Hidden().node();
  // Here the button serves as a display of the stars and takes no taps.
  ui.recycleBtn->SetTouchable(false);
  root.Add<PasterReward>(ui);
}

void BuildDuplicateStar(Node& root) {
  kit::Picture(root, "icon", "icons/star").Size(170);
  kit::Text(root, "Text", kit::Outlined(64)).At(60, -56);
}

void BuildPasterGroupReward(Node& root) {
  const auto stage = AddShowStage(root);
  // Hiding the group hides the rays, icon, text and bar together. The check mark is also hidden by
  // itself, so showing the group does not reveal it early.
  const auto item = Group(stage, "item").At(0, 280).Hidden();
  kit::Rays(item, "rays").At(0, 40).Size(820);
  root.Add<PasterGroupReward>(PasterGroupReward::Widgets{
      .titleObj = AddShowTitle(stage, "album_set_complete").At(0, 740),
      .itemObj = item,
      .iconImage = kit::Picture(item, "icon", "album/icon_1").At(0, 60).Size(380),
      .detailText = kit::Text(item, "detail", kit::kTitleText).At(0, -190).Size(800, 100),
      .barImage = kit::Bar(item, "bar").At(0, -310).Size(520, 70),
      .gouObj = kit::Picture(item, "gou", "icons/check").At(0, -310).Size(130).Hidden().node(),
      .rewardText = kit::Text(stage, "rewardText", kit::Outlined(64).Colored(kit::kReward.top), Key("reward_title"))
                        .At(0, -220)
                        .Size(700, 90)
                        .Hidden()
                        .node(),
      .rewardRoot = kit::Row(stage, "rewardRoot", 30).At(0, -430).Hidden(),
      .tapObj = AddTapHint(stage, Key("rankup_interface3")).At(0, -780),
  });
}

void BuildPasterStart(Node& root) {
  const auto popup =
      kit::Popup(root, {.title = Key("album_season"), .size = {920, 1240}, .tone = kAlbumTone, .header = "album/fan"});
  kit::Rays(popup.paper, "rays").At(0, 140).Size(580);
  // The picture is named after the starter pack's kind, so a change of that constant changes the
  // picture too.
  kit::Picture(popup.paper, "pack", fmt::format("Reward/cardpack_{}", PasterStart::kStarterPack)).At(0, 140).Size(400);
  kit::Badge(popup.paper, "free", Key("level_free")).At(170, 10).Size(210, 76).Rotate(10);
  kit::Twinkles(popup.paper, "twinkles", {720, 480}).At(0, 140);
  // The rig sits on the paper and loops both movements as one clip on the "pack" child alone, so
  // the text and the button stay still.
  popup.paper->Add<Rig>().Define("idle", clips::Float("pack") + clips::Sway("pack", 4)).Loop("idle");
  kit::Text(popup.paper, "hint", kit::kBody, Key("album_season_hint")).At(0, -280).Size(740, 230);
  root.Add<PasterStart>(PasterStart::Widgets{
      .closeBtn = popup.close,
      .startBtn = kit::TextButton(popup.footer, "startBtn", Key("album_open_pack")).Size(600, 170),
  });
  root.Add<UIInterface>();
}

void BuildPasterRecycle(Node& root) {
  // There is no footer, since each row carries its own claim button.
  const auto popup = kit::Popup(
      root, {.title = Key("album_recycle"), .size = {920, 1220}, .footer = 0, .header = "album/recycle_header"});
  kit::Text(popup.paper, "hint", kit::kBody, Key("album_recycle_hint")).At(0, 440).Size(760, 120);
  PasterRecycle::Widgets ui{
      .closeBtn = popup.close,
      .starText = kit::Counter(popup.paper, "stars", "icons/star").At(0, 322).Size(280, 84)->label(),
  };
  for (int box = 0; box < PasterRecycle::kBoxCount; ++box) AddRecycleRow(popup.paper, box, ui);
  // Has to follow the loop, which fills the button lists in `ui`.
  root.Add<PasterRecycle>(ui);
}

// The button's picture and star counter are its children. RecycleBtn sits on the button's own node
// and is given the counter's label. Position and visibility are left to the caller.
Built<Button> AddRecycleButton(NodeRef parent) {
  const auto button = kit::PlainButton(parent, "recycleBtn").Size(190, 210);
  kit::Picture(button, "box", "album/recycle").At(0, 26).Size(170);
  button.node().Add<RecycleBtn>(kit::Counter(button, "stars", "icons/star").At(8, -72).Size(170, 58)->label());
  return button;
}

}  // namespace orvane
