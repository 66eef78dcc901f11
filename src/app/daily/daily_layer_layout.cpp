/*
 * Builds the sign-in popup and its home button from the gift list. Each day is a panel with its
 * gift in a window, a lock, a hidden tick and a hidden claim button; DailyLayer finds these by
 * name and shows or hides them, so the names must match in both places.
 */
#include "app/daily/daily_gifts.h"
#include "app/daily/daily_layer.h"
#include "engine/animation/rig.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/team/user_manager.h"

namespace orvane {
namespace {

constexpr Vec2 kDayCell{252, 330};
// From centre to centre: 18 is left between columns and 32 between rows.
constexpr Vec2 kPitch{270, 362};
constexpr int kColumns = 3;

// An avatar or a banner number other than 0 takes the place of the reward.
void AddGift(NodeRef window, const DailyGift& gift) {
  if (gift.avatar != 0) {
    widgets::Avatar(window, "gift", 160).At(0, 8)->SetAvator(gift.avatar);
  } else if (gift.banner != 0) {
    kit::Rays(window, "rays").Size(230);
    kit::Twinkles(window, "twinkles", {700, 200});
    for (const float side : {-250.f, 250.f})
      kit::Picture(window, "gift", "icons/gift").At(side, 0).Size(150).Rotate(side / -25);
    // The frame is shown on the player, as the profile shows it.
    widgets::Portrait(window, "banner", 146)->Set(UserManager::Instance().GetUserInfo().avatar, gift.banner);
  } else {
    widgets::Reward(window, "gift", 150, gift.reward).At(0, 24);
  }
}

Handle<Node> AddDay(NodeRef paper, int index) {
  const bool is_last = index + 1 == std::ssize(kDailyGifts);
  const auto day = kit::Panel(paper, fmt::format("day{}", index + 1), kit::Matte(kit::kTitle, 40, 10));
  // The last day fills a row of its own across three columns: 252 + 2 * 270 = 792.
  day.Size(kDayCell.x + (is_last ? 2 * kPitch.x : 0), kDayCell.y);
  // Columns count -1, 0, 1 and rows 1, 0, -1 from the middle: index 5 lands at (270, -4) and index
  // 6 at (0, -366).
  day.At(is_last ? 0 : (index % kColumns - 1) * kPitch.x, (1 - index / kColumns) * kPitch.y - 4);
  kit::Text(day, "name", kit::Outlined(44), Tr("daily_day", index + 1)).At(0, 126).Size(210, 60);
  AddGift(kit::Panel(day, "window", kit::Matte(kit::kPaper, 30, 0)).Fill({12, 22, 12, 76}), kDailyGifts[index]);

  kit::Picture(day, "lock", "icons/lock").Anchor(anchor::kBottomRight).At(-34, 44).Size(72);
  // The same insets as the window, so that the pale sheet covers exactly that.
  const auto done =
      kit::Panel(day, "OkBg", kit::Flat(kit::kPaper.top.WithAlpha(0.6f), 30)).Fill({12, 22, 12, 76}).Hidden();
  kit::Picture(done, "check", "icons/check").Size(150);
  kit::TextButton(day, "claimBtn", Key("reward_claim")).At(0, -146).Size(232, 84).Hidden();
  day.node().Add<Rig>().Define("beckon", clips::Breathe("claimBtn", 1)).Loop("beckon");
  return day.node();
}

}  // namespace

void BuildDailyLayer(Node& root) {
  const auto popup = kit::Popup(
      root,
      {.title = Key("daily_title"), .size = {940, 1430}, .footer = 150, .tone = kit::kRose, .header = "daily/header"});
  std::vector<Handle<Node>> days;
  for (int index = 0; index < std::ssize(kDailyGifts); ++index) days.push_back(AddDay(popup.paper, index));
  kit::Text(popup.footer, "hint", kit::kNote.Outlined(kit::kRose.lip), Key("daily_hint")).Size(820, 100);
  // DailyLayer::OnClaimClick looks this component up on the same node.
  root.Add<UIInterface>();
  root.Add<DailyLayer>(popup.close, std::move(days));
}

void BuildDailyBtn(Node& root) {
  kit::SideButton(root, "daily/calendar", kit::kRose).caption->SetText(Key("daily_button"));
  root.Add<DailyBtn>();
}

}  // namespace orvane
