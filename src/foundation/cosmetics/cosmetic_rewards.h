#pragma once

#include <string_view>
#include <utility>

#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/hooks/profile_hook.h"

namespace orvane {

class Button;
class Label;

/// Announces a cosmetic that was just won, and leads to the profile popup to put it on. Marking the cosmetic as owned
/// is the feature's business: `AvatarReward::Open(10)` only shows it.
class CosmeticAnnouncement : public Component {
 public:
  /// Each kind has only the views that it needs. A button and a banner pop in by their parents.
  struct Widgets {
    Handle<Node> titleObj;
    Handle<Button> equipBtn;
    Handle<AvatarCtrl> avatarCtrl;
    Handle<BannerObjCtrl> bannerCtrl;
    Handle<CharmCtrl> charmCtrl;
  };

  explicit CosmeticAnnouncement(Widgets widgets) : ui_(std::move(widgets)) {}

 protected:
  /// Pops the title in, and makes the button lead to that tab.
  void Announce(ProfileTab tab);

  Widgets ui_;
};

class AvatarReward : public CosmeticAnnouncement {
 public:
  static constexpr std::string_view kPath = "UI/animals/reward_avatar";
  using CosmeticAnnouncement::CosmeticAnnouncement;

  static AvatarReward& Open(int avatar);
  void SetAvatorIndex(int id) { ui_.avatarCtrl->SetAvator(id); }

 private:
  void OnStarted() override;
};

class BannerReward : public CosmeticAnnouncement {
 public:
  static constexpr std::string_view kPath = "UI/animals/reward_banner";
  using CosmeticAnnouncement::CosmeticAnnouncement;

  static BannerReward& Open(int banner);
  void SetBannerIndex(int id) { ui_.bannerCtrl->SetBanner(id); }

 private:
  void OnStarted() override;
};

class BannerAndAvatarReward : public CosmeticAnnouncement {
 public:
  static constexpr std::string_view kPath = "UI/animals/reward_banner_avatar";
  using CosmeticAnnouncement::CosmeticAnnouncement;

  static BannerAndAvatarReward& Open(int banner, int avatar);
  void SetBannerIndex(int id) { ui_.bannerCtrl->SetBanner(id); }
  void SetAvatorIndex(int id) { ui_.avatarCtrl->SetAvator(id); }

 private:
  void OnStarted() override;
};

class CharmReward : public CosmeticAnnouncement {
 public:
  static constexpr std::string_view kPath = "UI/animals/reward_charm";
  using CosmeticAnnouncement::CosmeticAnnouncement;

  /// The index counts from 0, unlike a profile's charm id.
  static CharmReward& Open(int index);
  void SetCharmIndex(int index);

 private:
  void OnStarted() override;
};

/// Tells how a charm is won.
class ShowCharmDetail : public Component {
 public:
  static constexpr std::string_view kPath = "UI/animals/show_charm";

  struct Widgets {
    Handle<Label> titleText;
    Handle<Label> detailText;
    Handle<CharmCtrl> logoImage;
    Handle<Button> closeBtn;
  };

  explicit ShowCharmDetail(Widgets widgets) : ui_(std::move(widgets)) {}

  /// The index counts from 0; one that is no charm changes nothing.
  static ShowCharmDetail& Open(int index);
  void SetCharmIndex(int index);

 private:
  void OnStarted() override;

  Widgets ui_;
};

}  // namespace orvane
