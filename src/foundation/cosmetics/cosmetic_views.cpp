/*
 * Switches the pictures and animations of avatars, banners and charms by id. Avatars and banners
 * hide whatever their holder shows, then reveal or spawn the child named after the id, so going
 * back to an earlier one reuses its node.
 */
#include "foundation/cosmetics/cosmetic_views.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

void HideChildren(const Node& holder) {
  for (Node* child : holder.children()) child->Hide();
}

/// Shows the holder's child of that name, which is spawned from `folder` the first time.
void ShowCached(Node& holder, std::string_view folder, const std::string& name) {
  if (const Handle<Node> known = holder.Find(name)) return known->Show();
  Spawn(fmt::format("{}/{}", folder, name), holder);
}

}  // namespace

void AvatarCtrl::SetAvator(int id) {
  // Caps only the top: 20 becomes 14, while a negative id is stored as it is and shows the
  // default.
  avatarId = std::min(id, MaxCount);
  if (id < 0) return SetDefault();
  HideAllBanner();
  const PictureAsset* still = Catalog::Instance().FindPicture(fmt::format("tuandui/vorn_userlogo/{}", avatarId));
  image->node().SetActive(still != nullptr);
  if (still) return image->SetPicture(still->path);
  // Reached only without a still picture; the name must match a layout registered under this
  // folder.
  ShowCached(*dict, "UI/info/avatar", fmt::format("avatar{}", avatarId));
}

void AvatarCtrl::SetDefault() {
  HideAllBanner();
  image->node().Show();
  image->SetPicture("UI/info/avatar/default");
}

void AvatarCtrl::HideAllBanner() { HideChildren(*dict); }

void BannerObjCtrl::SetBanner(int id) {
  HideAllBanner();
  if (id > 0) ShowCached(*bannerDict, "UI/info/banner", fmt::format("skel{}", std::min(id, MaxCount)));
}

void BannerObjCtrl::HideAllBanner() { HideChildren(*bannerDict); }

std::string CharmCtrl::PicturePath(int id) { return fmt::format("UI/info/charm/{}", id); }

void CharmCtrl::SetCharm(int id) {
  if (!IsCharm(id)) return;
  image->SetPicture(PicturePath(id));
  // The charm's size on screen thus comes from the scaling of its holder, not from the image.
  image->UseNativeSize();
}

void FramedAvatar::Set(int avatar, int banner, int charm) {
  avatarCtrl->SetAvator(avatar);
  bannerObjCtrl->SetBanner(banner);
  // SetCharm ignores 0 and would leave the former charm visible, so the node is hidden here.
  charmCtrl->node().SetActive(CharmCtrl::IsCharm(charm));
  charmCtrl->SetCharm(charm);
}

}  // namespace orvane
