/*
 * Builds the node trees of the cosmetic views and popups, and registers them in the catalog under
 * the paths by which they are opened or spawned. The Build functions create the child nodes, then
 * add the component that holds handles to them. The functions in widgets reuse the same builders
 * to place a view directly under a parent at a chosen size. Contents drawn at a fixed design size
 * sit in a holder that rescales with its view.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_look.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/team/user_manager.h"
#include "foundation/widgets/register.h"

namespace orvane {
namespace {

using widgets::kAvatarSize;

// Ids from here to AvatarCtrl::MaxCount get an animated layout. A lower id needs a still picture
// in the catalog, as AvatarCtrl::SetAvator would otherwise spawn a layout that isn't registered
// here.
constexpr int kFirstAnimatedAvatar = 12;
constexpr float kCharmSize = 130;
/// The size at which the charm pictures are drawn, and shown at their own size.
constexpr float kCharmPictureSize = 400;
constexpr float kPrizeY = -20;

/// A child that is laid out for a view of `design_size`, and scales to whatever size the view is given.
Built<Node> ScaledToView(Node& view, std::string_view name, float design_size = kAvatarSize) {
  const auto holder = Group(view, name);
  // The shorter side decides, so the content keeps its proportions and fits. An avatar view of 280
  // scales its 200 design by 1.4.
  view.Add<kit::Arranger>([holder, design_size](Vec2 size) { holder.Scale(std::min(size.x, size.y) / design_size); });
  return holder;
}

AvatarCtrl& BuildAvatar(Node& root) {
  root.SetSize(Vec2(kAvatarSize));
  const auto image = kit::Picture(root, "image", "UI/info/avatar/default").Fill();
  // Animated avatars are spawned into this holder, and hiding them hides all its children, so the
  // still image stays outside it.
  return root.Add<AvatarCtrl>(image, ScaledToView(root, "animated"));
}

BannerObjCtrl& BuildBanner(Node& root) {
  root.SetSize(Vec2(kAvatarSize));
  return root.Add<BannerObjCtrl>(ScaledToView(root, "banners"));
}

CharmCtrl& BuildCharm(Node& root) {
  root.SetSize(Vec2(kCharmSize));
  // SetCharm resets the image to its native size, so the scale has to sit on a parent. A view of
  // 130 scales the 400 picture by 0.325.
  const auto holder = ScaledToView(root, "holder", kCharmPictureSize);
  return root.Add<CharmCtrl>(kit::Picture(holder, "image", CharmCtrl::PicturePath(1)));
}

void BuildAnimatedAvatar(Node& root, int id) {
  kit::Picture(root, "back", fmt::format("UI/info/avatar/back{}", id)).Size(kAvatarSize);
  kit::Picture(root, "face", fmt::format("UI/info/avatar/face{}", id)).At(0, 4).Size(156);
  kit::Twinkles(root, "twinkles", Vec2(300)).Scale(0.5f);
  // The clips find their nodes by name, so "face" must stay the name of the picture above.
  root.Add<Rig>().Define("idle", clips::Sway("face") + clips::Breathe("face")).Loop("idle");
}

void BuildAnimatedBanner(Node& root, int id) {
  const auto picture = [id](NodeRef parent, std::string_view part) {
    // The part is both the node's name and the start of the file name: "rim" with id 3 loads
    // "UI/info/banner/rim3".
    return kit::Picture(parent, part, fmt::format("UI/info/banner/{}{}", part, id));
  };
  // The left group is mirrored, so one set of offsets and angles serves both sides.
  for (const Built<Node>& side : {Group(root, "right"), Group(root, "left").Mirror()}) {
    picture(side, "side").Pivot({0.2f, 0.2f}).At(92, -46).Size(84).Rotate(6);
  }
  // 282 around an avatar of 200 leaves 41 on each side, about the fifth that a banner reaches
  // beyond its avatar.
  picture(root, "rim").Size(282);
  picture(root, "crest").At(0, 112).Size(76);
  // Both side pictures are named "side"; the group in the path tells them apart.
  const Clip idle = clips::Float("crest", 4) + clips::Sway("right/side", 8) + clips::Sway("left/side", 8);
  root.Add<Rig>().Define("idle", idle).Loop("idle");
}

// Builds what the reward popups share and fills in only the title and button handles; the caller
// adds its own views before creating the component. The button gets a group of its own because the
// popups animate its parent, which would otherwise be the whole root.
CosmeticAnnouncement::Widgets Announcement(Node& root, std::string_view title_key) {
  kit::Backdrop(root, kPrizeDarkness);
  widgets::PrizeLight(root, "light", 1100).At(0, kPrizeY);
  return {
      .titleObj = PrizeTitle(root, Key(title_key)).node(),
      .equipBtn = kit::TextButton(Group(root, "btn").At(0, -600), "equipBtn", Key("cosmetic_equip")),
  };
}

void BuildAvatarReward(Node& root) {
  auto ui = Announcement(root, "cosmetic_new_avatar");
  ui.avatarCtrl = widgets::Avatar(root, "avatar", 280).At(0, kPrizeY);
  root.Add<AvatarReward>(ui);
}

void BuildBannerReward(Node& root) {
  auto ui = Announcement(root, "cosmetic_new_banner");
  // The popup animates the banner's parent, so the wearer in this group pops in together with the
  // banner.
  const auto prize = Group(root, "prize").At(0, kPrizeY);
  // Shows the new banner around the player's own current avatar.
  widgets::Avatar(prize, "wearer", 360)->SetAvator(UserManager::Instance().GetUserInfo().avatar);
  ui.bannerCtrl = widgets::Banner(prize, "banner", 360);
  root.Add<BannerReward>(ui);
}

void BuildBannerAndAvatarReward(Node& root) {
  auto ui = Announcement(root, "cosmetic_new_look");
  ui.avatarCtrl = widgets::Avatar(root, "avatar", 300).At(0, kPrizeY);
  // Only the banner needs a group here: the avatar is animated by its own node.
  ui.bannerCtrl = widgets::Banner(Group(root, "prize").At(0, kPrizeY), "banner", 360);
  root.Add<BannerAndAvatarReward>(ui);
}

void BuildCharmReward(Node& root) {
  auto ui = Announcement(root, "cosmetic_new_charm");
  // The glow is the charm's parent and so pops in with it.
  const auto glow = kit::Picture(root, "guang", "kit/glow").At(0, kPrizeY).Size(760);
  ui.charmCtrl = widgets::Charm(glow, "logo", 460);
  root.Add<CharmReward>(ui);
}

// Both texts start without words; ShowCharmDetail::SetCharmIndex supplies them.
void BuildCharmDetail(Node& root) {
  kit::Backdrop(root, kPrizeDarkness);
  widgets::PrizeLight(root, "light", 950).At(0, 130);
  root.Add<ShowCharmDetail>(ShowCharmDetail::Widgets{
      .titleText = kit::Text(root, "titleText", kit::kBanner.Colored(kit::kReward.top)).At(0, 540).Size(960, 160),
      .detailText = kit::Text(root, "detailText", kit::kNote.Sized(56)).At(0, -300).Size(860, 200),
      .logoImage = widgets::Charm(root, "logo", 460).At(0, 130),
      .closeBtn = kit::TextButton(root, "closeBtn", Key("guide_ok")).At(0, -570),
  });
}

}  // namespace

namespace widgets {

Built<AvatarCtrl> Avatar(NodeRef parent, std::string_view name, float size) {
  // The builder sets the default size first, and the requested size then replaces it.
  return Built(BuildAvatar(parent->AddChild(name))).Size(size);
}

Built<BannerObjCtrl> Banner(NodeRef parent, std::string_view name, float size) {
  return Built(BuildBanner(parent->AddChild(name))).Size(size);
}

Built<CharmCtrl> Charm(NodeRef parent, std::string_view name, float size) {
  return Built(BuildCharm(parent->AddChild(name))).Size(size);
}

Built<FramedAvatar> Portrait(NodeRef parent, std::string_view name, float size) {
  const auto root = Group(parent, name).Size(size);
  const auto avatar = Avatar(root, "avatar").Fill();
  const auto banner = Banner(root, "banner").Fill();
  // The charm scales with the portrait, 92 for a size of 200, and stays hidden until
  // FramedAvatar::Set receives a valid charm id.
  const auto charm = Charm(root, "charm", size * 0.46f).Anchor({0.92f, 0.08f}).Hidden();
  return root->Add<FramedAvatar>(avatar, banner, charm);
}

}  // namespace widgets

// Has to run before any of these paths is opened or spawned.
void RegisterCosmeticLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(AvatarCtrl::kPath, BuildAvatar);
  catalog.AddLayout(BannerObjCtrl::kPath, BuildBanner);
  catalog.AddLayout(CharmCtrl::kPath, BuildCharm);
  for (int id = kFirstAnimatedAvatar; id <= AvatarCtrl::MaxCount; ++id) {
    // The id is captured by value, since the layout is built after the loop variable is gone. The
    // path matches the one that AvatarCtrl::SetAvator spawns.
    catalog.AddLayout(fmt::format("UI/info/avatar/avatar{}", id), [id](Node& root) { BuildAnimatedAvatar(root, id); });
  }
  // Starts at 1 because banner 0 means none.
  for (int id = 1; id <= BannerObjCtrl::MaxCount; ++id) {
    catalog.AddLayout(fmt::format("UI/info/banner/skel{}", id), [id](Node& root) { BuildAnimatedBanner(root, id); });
  }
  catalog.AddScreen(AvatarReward::kPath, BuildAvatarReward, [] { AvatarReward::Open(12); });
  catalog.AddScreen(BannerReward::kPath, BuildBannerReward, [] { BannerReward::Open(1); });
  catalog.AddScreen(BannerAndAvatarReward::kPath, BuildBannerAndAvatarReward,
                    [] { BannerAndAvatarReward::Open(2, 8); });
  catalog.AddScreen(CharmReward::kPath, BuildCharmReward, [] { CharmReward::Open(0); });
  // Index 6 is charm id 7, the little hedgehog.
  catalog.AddScreen(ShowCharmDetail::kPath, BuildCharmDetail, [] { ShowCharmDetail::Open(6); });
}

}  // namespace orvane
