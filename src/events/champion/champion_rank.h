#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/team/team_records.h"

namespace orvane {

/// A reward of the champions' ranking: an icon, which is a coin to begin with, and "+count".
class ChampionReward : public Component {
 public:
  ChampionReward(Handle<Image> logo, Handle<Label> num) : logoImage(logo), numText(num) {}

  void SetReward(const RewardStep& step);

 private:
  Handle<Image> logoImage;
  Handle<Label> numText;
};

/// One player's row in the champions' ranking.
class ChampionsItem : public Component {
 public:
  struct Widgets {
    Handle<Label> m_nameText;
    Handle<Label> m_nameText2;  ///< Gilded, for an owner of the gold pass.
    Handle<Label> m_teamText;
    Handle<Image> m_logoImage;
    Handle<Label> m_scoreText;
    Handle<Image> m_rankImage;
    Handle<Label> m_rankText;
    Handle<ChampionReward> reward;
  };

  explicit ChampionsItem(Widgets widgets) : ui_(std::move(widgets)) {}

  /// `index` counts from 0.
  void Init(int index, const MyTeam::PlayerInfo& player);
  /// Marks the row as the player's own.
  void SetOwner();
  void SetReward(const BookStep& step) { ui_.reward->SetReward(At(step.list, 0)); }
  void SetNotReward() { ui_.reward->node().Hide(); }

 private:
  void OnStarted() override;
  void OnClickEvent();

  Widgets ui_;
  MyTeam::PlayerInfo userInfo;
};

/// The champions' page: the player's score, the week's countdown and a list for the ranking's rows.
class ChampionRank : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/champion/ChampionRank";

  ChampionRank(Handle<Button> close, Handle<Node> rows) : closeBtn(close), rows_(rows) { enableUiAni = false; }

  ChampionsItem& AddRow();

 private:
  void OnStarted() override { closeBtn->OnClick(this, &BaseUI::OnCloseEvent); }

  Handle<Button> closeBtn;
  Handle<Node> rows_;
};

void BuildChampionRank(Node& root);
void BuildChampionsItem(Node& root);

}  // namespace orvane
