#pragma once

#include "team/feed/feed_rows.h"

namespace orvane {

class TeamReply;

/// A request for lives. A teammate's row lets the player help once; the player's own copies the helps it has received
/// into the profile, and deletes the request when it is full.
class AskItem : public Component {
 public:
  static constexpr int kHelpReward = 5;

  struct Widgets {
    FeedAuthor author;
    Handle<Button> m_helpBtn;
    Handle<kit::ProgressBar> m_barImage;
  };

  explicit AskItem(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Again with each newer record of the request.
  void InitData(const MyTeam::LivesInfo& request);
  void SetHide() { node().Hide(); }

 protected:
  /// What one help adds to the progress text.
  virtual int AmountPerHelp() const { return 1; }
  /// The player's own request has all its helps.
  virtual void OnFull();
  virtual void OnHelpClick();
  virtual void ShowHelpReward();

  Widgets ui_;
  int liveId = 0;

 private:
  void OnStarted() override;
  void FetchHelps(bool potions);
  void ShowHelpGiven();
  void LiveHelpFail();
  void ShowCount();
  float Share() const { return static_cast<float>(count) / MyTeam::kMaxHelps; }

  int count = 0;
};

/// A request for potions. When the player's own is full, its button claims them.
class PotionItem : public AskItem {
 public:
  static constexpr int kPotionsPerHelp = 10;
  using AskItem::AskItem;

 private:
  int AmountPerHelp() const override { return kPotionsPerHelp; }
  void OnFull() override;
  void OnHelpClick() override;
  void ShowHelpReward() override;

  /// The button is the claim.
  bool isOwn = false;
};

}  // namespace orvane
