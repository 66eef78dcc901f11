/*
 * Builds the node trees of the feed page and its rows, and registers the builders with the Catalog
 * under the paths by which rows are made later. A builder creates widgets on the root that it is
 * given and hands their handles to a component added to that root, which runs the row or page from
 * then on. Chat, lives, potion and card rows come in two forms, of which the player's own is
 * registered under the path with "_own" added.
 */
#include "engine/catalog/catalog.h"
#include "events/album/cards/paster_item_ctrl.h"
#include "foundation/rewards/reward_widgets.h"
#include "team/feed/ask_card_item.h"
#include "team/feed/ask_item.h"
#include "team/feed/my_team_view.h"
#include "team/shared/team_look.h"
#include "team/team_layouts.h"

namespace orvane {
namespace {

constexpr float kRowWidth = 1032;
constexpr float kBannerHeight = 190;
constexpr float kFooterHeight = 230;
constexpr Vec2 kActionSize{240, 120};
// The button's middle, counted from the middle of the row. At 240 wide it ends at 372 + 120 = 492,
// inside half of kRowWidth, 516.
constexpr float kActionX = 372;
/// A help bar is this long, and its fill runs the whole of it at five helps.
constexpr float kHelpBarLength = 642;

const kit::Tone& RowTone(bool own) { return own ? team_look::kOwnTone : kit::kPaper; }

// The own form mirrors the other: `side` flips the avatar and tail to the right, and the bubble's
// left and right insets swap to leave the room there. Everything hangs from an edge or fills, so
// the margins hold at any row height.
void BuildChatRow(Node& root, bool own) {
  constexpr float kAvatarRoom = 160;
  constexpr float kMargin = 36;
  root.SetSize({kRowWidth, 260});
  const float side = own ? 1 : -1;
  const auto avatar = widgets::Avatar(root, "avatar", 128).Anchor(anchor::kTop).At(side * 448, -70);
  // A square turned by 45 degrees, about 31 from middle to corner. The bubble's edge lies at 516 -
  // 160 = 356, so the tail at 352 sticks out by some 27, up to the avatar's edge at 448 - 64 =
  // 384.
  kit::Panel(root, "tail", kit::Flat(RowTone(own).top, 8)).Anchor(anchor::kTop).At(side * 352, -70).Size(44).Rotate(45);
  const auto bubble = kit::Panel(root, "bubble", kit::Matte(RowTone(own), 44));
  bubble.Fill({own ? 60 : kAvatarRoom, 0, own ? kAvatarRoom : 60, 0});
  root.Add<ChatItem>(FeedAuthor{avatar, team_look::Name(bubble, 700).Anchor(anchor::kTopLeft).At(kMargin, -58)},
                     kit::Text(bubble, "content", kit::kBody.Colored(kit::kTitle.bottom).Left().Top())
                         .Fill({kMargin, 70, kMargin, 110}),
                     kit::Text(bubble, "time", kit::kSmall.Sized(30).Right())
                         .Anchor(anchor::kBottomRight)
                         .At(-kMargin - 250, 46)
                         .Size(500, 44));
}

/// A card with the requester and what they ask for along its top.
FeedAuthor RequestCard(Node& root, float height, bool own, std::string_view key) {
  team_look::Card(root, height, RowTone(own));
  kit::Text(root, "asks", kit::kSmall.Sized(36).Left(), Key(key)).Anchor(anchor::kTop).At(-140, -122).Size(400, 50);
  return {widgets::Avatar(root, "avatar", 128).Anchor(anchor::kTop).At(-428, -88),
          team_look::Name(root, 400).Anchor(anchor::kTop).At(-340, -62)};
}

void BuildLivesRow(Node& root, bool own) {
  const FeedAuthor author = RequestCard(root, 290, own, "team_asks_lives");
  // Runs from -120 - 321 = -441 to -120 + 321 = 201. The heart at -440 therefore sits on its left
  // end, and 51 stay free before the button, which starts at 372 - 120 = 252.
  const auto bar = kit::Bar(root, "bar", kit::kRose).At(-120, -72).Size(kHelpBarLength, 71);
  kit::Picture(root, "heart", "icons/heart").At(-440, -72).Size(104);
  if (own) kit::Picture(root, "letter", "team/letter").At(kActionX, 4).Size(200);
  const auto help = kit::TextButton(root, "helpBtn", Key("team_help")).At(kActionX, 4).Size(kActionSize);
  // AskItem is handed a button in both forms, so the own row has one too, switched off where the
  // letter is shown.
  help.node().SetActive(!own);
  root.Add<AskItem>(AskItem::Widgets{author, help, bar});
}

void BuildPotionRow(Node& root, bool own) {
  const FeedAuthor author = RequestCard(root, 270, own, "team_asks_potions");
  const auto bar = kit::Bar(root, "bar").At(-120, -72).Size(kHelpBarLength, 42);
  kit::Picture(root, "potion", "icons/potion").At(-446, -72).Size(90);
  const auto help = kit::TextButton(root, "helpBtn", Key(own ? "reward_claim" : "team_help"));
  // The own row's button claims instead of helping, and starts out unavailable.
  kit::SetAvailable(help.At(kActionX, 4).Size(kActionSize), !own);
  root.Add<PotionItem>(AskItem::Widgets{author, help, bar});
}

void BuildCardRow(Node& root, bool own) {
  AskCardItem::Widgets ui{.author = RequestCard(root, 290, own, "team_asks_card")};
  ui.m_card = widgets::CardFace(root, "card").At(own ? kActionX : 154, 4).Scale(0.62f);
  kit::Text(root, "limit", kit::kSmall.Left(), Key(own ? "team_card_waiting" : "team_card_spare"))
      .At(-220, -74)
      .Size(540, 90);
  // In the own form the card takes the button's place and m_sendBtn stays an empty handle, which
  // whatever uses it has to allow for.
  if (!own) ui.m_sendBtn = kit::TextButton(root, "giveBtn", Key("team_send")).At(kActionX + 6, 4).Size(kActionSize);
  root.Add<AskCardItem>(ui);
}

void BuildGiftRow(Node& root, const TeamGift& gift) {
  team_look::Card(root, 250, gift.coins > 0 ? kit::kReward : kit::kRose);
  kit::Twinkles(root, "twinkles", {960, 200});
  kit::Rays(root, "rays", kWhite).At(-400, 4).Size(240);
  // Coins win if a gift has both. Without coins the minutes go in negated: 30 unlimited minutes
  // become a limitLife step of -30.
  const RewardStep reward = gift.coins > 0 ? RewardStep{RewardType::Coin, gift.coins}
                                           : RewardStep{RewardType::limitLife, -gift.unlimited_minutes};
  widgets::Reward(root, "reward", 140, reward).At(160, 10);
  kit::Text(root, "note", kit::kBody.Sized(36).Left(), Key("team_gift")).At(-100, -38).Size(360, 96);
  root.Add<OrderItem>(OrderItem::Widgets{
      .claimBtn = kit::TextButton(root, "claimBtn", Key("reward_claim")).At(kActionX, 4).Size(kActionSize),
      .nameText = kit::Text(root, "name", kit::kNumber.Left()).At(-100, 54).Size(360, 70),
      .goldObj = kit::Picture(root, "claimed", "icons/check").At(kActionX, 4).Size(130).Hidden().node(),
      .giftObj = kit::Picture(root, "gift", "icons/gift").At(-400, 4).Size(170).node(),
  });
}

void BuildJoinRow(Node& root) {
  root.Add<JoinItem>(kit::Pill(Built(root).Size(kRowWidth, 70), "pill").Size(700, 64)->label());
}

MyTeamView::Keyboard AddKeyboard(NodeRef footer) {
  constexpr int kLongestMessage = 200;
  // It reaches above the footer, over the cooldown labels.
  const auto sheet = kit::Panel(footer, "keyboard", kit::Matte(team_look::kTone, 48)).Fill({12, 36, 12, -30});
  // The three controls share the sheet's width without touching: cancel ends at -403, the field
  // runs from -385 to 265, and send starts at 280.
  const auto field = kit::Field(sheet, "chatInput", Key("team_type_here")).At(-60, 4).Size(650, 120);
  field->SetMaxLength(kLongestMessage);
  return {
      .sheet = sheet.Hittable().Hidden().node(),
      .field = field,
      .sendBtn = kit::TextButton(sheet, "sendBtn", Key("team_send")).At(395, 2).Size(230, 124),
      .cancelBtn = kit::CloseButton(sheet, "cancelBtn").At(-455, 2).Size(104),
  };
}

void BuildFeedPage(Node& root) {
  root.Fill({.top = team_look::kHeaderHeight});
  const auto list = kit::List(root, "feed").Fill({.bottom = kFooterHeight, .top = kBannerHeight + 20});
  const auto banner = kit::Panel(root, "banner", kit::Matte(kit::kTitle, 48, 10));
  // Hangs 16 below the top edge and ends at 16 + 190 = 206. The list starts at 190 + 20 = 210,
  // just under it.
  banner.Anchor(anchor::kTop).Pivot(anchor::kTop).At(0, -16).Size(kRowWidth, kBannerHeight);

  const auto footer = Group(root, "footer").Anchor(anchor::kBottom).At(0, kFooterHeight / 2).Size(1080, kFooterHeight);
  kit::Panel(footer, "shelf", kit::Flat(kit::kShade.WithAlpha(0.35f), 0)).Fill({-280, -10, -280, 0});
  const auto action = [&](std::string_view name, std::string_view icon, std::string_view key, const kit::Tone& tone,
                          float x) {
    return kit::IconTextButton(footer, name, icon, Key(key), tone).At(x, 14).Size(336, 130);
  };
  const auto lives = action("requestBtn", LivesTimeMgr::kReadyPicture, "team_request", kit::kGo, -350);
  const auto cards = action("requestCardBtn", "team/cards", "team_request", kit::kReward, 0);
  // The return type is spelled out because a deduced one would drop the reference, and the timers
  // must be added to the node itself.
  const auto time_over = [&](std::string_view name, float x) -> Node& {
    return kit::TimeLeft(footer, name).At(x, 92).Size(230, 58).node();
  };
  root.Add<MyTeamView>(MyTeamView::Widgets{
      .m_infoBtn = kit::TextButton(banner, "teamInfoBtn", Key("team_info"), kit::kReward).At(348, 4).Size(290, 116),
      .m_teamNameText = kit::Text(banner, "teamName", kit::Outlined(64).Left()).At(-70, 6).Size(500, 100),
      .m_logoImage = team_look::Logo(banner, 160).At(-418, 6),
      .feed = list.node().Add<TeamFeed>(list),
      .m_messageBtn = action("messageBtn", "team/chat", "team_message", team_look::kTone, 350),
      .m_requestBtn = lives,
      .m_requestPotionBtn = cards,
      .m_livesTimeMgr = time_over("livesTime", -350).Add<LivesTimeMgr>(lives),
      .m_potionsTimeMgr = time_over("cardTime", 0).Add<PotionsTimeMgr>(cards, kit::kReward),
      .m_keyboard = AddKeyboard(footer),
  });
}

}  // namespace

void RegisterTeamFeedLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(MyTeamView::kPath, BuildFeedPage);
  const auto add_both_forms = [&](const std::string& path, void (*build)(Node&, bool own)) {
    // `build` is captured by value, since the layout is run long after this call has returned.
    catalog.AddLayout(path, [build](Node& root) { build(root, false); });
    catalog.AddLayout(path + "_own", [build](Node& root) { build(root, true); });
  };
  add_both_forms("team/chat/chatItem", BuildChatRow);
  add_both_forms("team/chat/askingItem", BuildLivesRow);
  add_both_forms("team/chat/potionItem", BuildPotionRow);
  add_both_forms("team/chat/askCardItem", BuildCardRow);
  for (const TeamGift& gift : kTeamGifts) {
    catalog.AddLayout(gift.row_path, [gift](Node& root) { BuildGiftRow(root, gift); });
  }
  catalog.AddLayout(JoinItem::kPath, BuildJoinRow);
}

}  // namespace orvane
