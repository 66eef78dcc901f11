#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/task.h"
#include "foundation/rewards/claim_popup.h"

namespace orvane {

/// What the two chest popups share: the first tap opens the chest and the second claims.
class ChestPopup : public ClaimPopup {
 public:
  struct Chest {
    Handle<Node> m_skeleton;
    /// The light that an open chest sheds, and the one that it stands in.
    Handle<Node> m_idelPartical;
    Handle<Node> m_idelPartical2;
  };

  ChestPopup(Texts texts, Chest chest) : ClaimPopup(std::move(texts)), chest_(std::move(chest)) {}

 protected:
  virtual Task OpenChest() = 0;
  virtual Task Claim() = 0;

  void WaitClosed(ClaimCallback action, BookStep step);
  /// Throws the entries from the centre to their places, and gives the seconds until they have settled.
  double SpringOut(const std::vector<Vec2>& places, float scale);
  /// The sound, the flash and the entries of an opening chest; then it asks for the claim.
  Task Spill(std::vector<Vec2> places, float flash_y);
  void PutChestAway();

  Chest chest_;
  bool m_isOpen = false;

 private:
  void OnTap() override;
};

/// The chest popup. After the claim it opens any card packs among the entries, of which there are at most 12.
class BoxReward : public ChestPopup {
 public:
  static constexpr std::string_view kPath = "UI/boxreward/boxreward1";
  using ChestPopup::ChestPopup;

  /// Under the popup root, with the chest closed.
  static BoxReward& Open(BookStep step, ClaimCallback action = {});

  void SetReward(ClaimCallback action, BookStep step);
  /// Without a chest: the entries are laid out at once.
  void SetRewardNoBox(ClaimCallback action, BookStep step);

 private:
  void OnCreated() override;
  Task LayOutWithoutChest();
  Task OpenChest() override;
  Task Claim() override;
};

/// A chest popup for up to five entries, which fly to the home screen's start button after the claim.
class BoxReward2 : public ChestPopup {
 public:
  static constexpr std::string_view kPath = "UI/boxreward/boxreward2";
  using ChestPopup::ChestPopup;

  /// `fly_to` is a world position.
  void SetReward(ClaimCallback action, BookStep step, Vec2 fly_to);

 private:
  void OnCreated() override;
  Task OpenChest() override;
  Task Claim() override;
  void FlyHome(Handle<Node> entry, int index);

  int m_kind = 0;
  Vec2 m_startBtnPos{0, 0};
};

}  // namespace orvane
