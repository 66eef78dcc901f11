#pragma once

#include <string>
#include <string_view>

#include "engine/scene/built.h"

namespace orvane {

class Image;

/// Draws a player's avatar: a picture, or for the rarest an animation.
class AvatarCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "UI/info/Avatar";
  static constexpr int MaxCount = 14;

  AvatarCtrl(Handle<Image> picture, Handle<Node> animated) : image(picture), dict(animated) {}

  /// Ids come from other players: one that is too high shows the last avatar, and a negative one the default.
  void SetAvator(int id);
  void SetDefault();
  void HideAllBanner();

  int avatarId = 0;
  Handle<Image> image;

 private:
  /// Holds each animated avatar that has been shown.
  Handle<Node> dict;
};

/// Draws a player's banner: an animated frame that goes around an avatar.
class BannerObjCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "UI/info/bannerObj2";
  static constexpr int MaxCount = 5;

  explicit BannerObjCtrl(Handle<Node> holder) : bannerDict(holder) {}

  /// 0 or less shows none, and an id that is too high the last banner.
  void SetBanner(int id);
  void HideAllBanner();

 private:
  /// Holds each banner that has been shown.
  Handle<Node> bannerDict;
};

/// Draws a player's charm: the medal of a rescued animal.
class CharmCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "UI/info/CharmObj";
  static constexpr int kCharmCount = 10;

  explicit CharmCtrl(Handle<Image> picture) : image(picture) {}

  static bool IsCharm(int id) { return id >= 1 && id <= kCharmCount; }
  static std::string PicturePath(int id);
  /// An id that is no charm changes nothing.
  void SetCharm(int id);

  Handle<Image> image;
};

/// An avatar in its banner, with the charm at its corner: a player as lists and profiles show one.
class FramedAvatar : public Component {
 public:
  FramedAvatar(Handle<AvatarCtrl> avatar, Handle<BannerObjCtrl> banner, Handle<CharmCtrl> charm)
      : avatarCtrl(avatar), bannerObjCtrl(banner), charmCtrl(charm) {}

  /// A banner or charm of 0 is none.
  void Set(int avatar, int banner = 0, int charm = 0);

  Handle<AvatarCtrl> avatarCtrl;
  Handle<BannerObjCtrl> bannerObjCtrl;
  Handle<CharmCtrl> charmCtrl;
};

namespace widgets {

/// `size` is the avatar's side. A banner made for that size reaches a fifth of it further on every side.
inline constexpr float kAvatarSize = 200;

Built<FramedAvatar> Portrait(NodeRef parent, std::string_view name, float size = kAvatarSize);
Built<AvatarCtrl> Avatar(NodeRef parent, std::string_view name, float size = kAvatarSize);
Built<BannerObjCtrl> Banner(NodeRef parent, std::string_view name, float size = kAvatarSize);
Built<CharmCtrl> Charm(NodeRef parent, std::string_view name, float size = 130);

}  // namespace widgets
}  // namespace orvane
