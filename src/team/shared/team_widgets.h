#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/controls.h"
#include "foundation/team/team_records.h"

namespace orvane {

class TextField;

/// A player's name: in ink, or for an owner of the golden pass in gold over a shadow.
class StyledName : public Component {
 public:
  StyledName(Handle<Label> plain, Handle<Label> golden, Handle<Label> shadow)
      : m_nameText(plain), m_nameText2(golden), m_nameText3(shadow) {}

  void Set(const std::string& name, int isGoldenPass);
  void Raise(float by) { node().SetY(node().position().y + by); }

 private:
  Handle<Label> m_nameText;
  Handle<Label> m_nameText2;
  Handle<Label> m_nameText3;
};

/// A medal for the first three places, and a number for the rest: on a plain badge, or on its own.
class RankBadge : public Component {
 public:
  enum class Numbers { kOnBadge, kBare };

  RankBadge(Handle<Image> picture, Handle<Label> number, Numbers numbers)
      : m_rankImage(picture), m_rankText(number), numbers_(numbers) {}

  /// Counted from 0.
  void SetPlace(int index);

 private:
  Handle<Image> m_rankImage;
  Handle<Label> m_rankText;
  Numbers numbers_;
};

/// What a member row and a leaderboard row both show of a player.
struct PlayerSummary {
  Handle<RankBadge> rank;
  Handle<FramedAvatar> avatorFrame;
  Handle<StyledName> name;
  Handle<Label> level;
  /// The champion count.
  Handle<kit::Caption> kingText;

  void Show(int index, const MyTeam::UserInfo& player) const;
};

/// Gives a row the colours that mark the player's own.
void MarkOwnRow(NodeRef card);

/// A bar of tabs, each of which has a panel that is made beside the bar on first use and then kept.
class PanelTabs : public Component {
 public:
  PanelTabs(Handle<kit::TabBar> tabs, std::vector<std::string_view> paths)
      : tabs_(tabs), paths_(std::move(paths)), panels_(paths_.size()) {}

 protected:
  void OnCreated() override;
  /// Shows the panel anew, even if it is the one on show.
  void Select(int index);
  void HidePanels();

 private:
  Handle<kit::TabBar> tabs_;
  std::vector<std::string_view> paths_;
  std::vector<Handle<Node>> panels_;
};

/// Keeps the text field on its node to Latin letters, digits and spaces.
class CheckInput : public Component {
 public:
  /// Cuts the text at its first refused character.
  void OnValueChanged(const std::string& text);
  /// For a field that also wants a complaint when editing ends.
  void OndEdit(const std::string& text);

 private:
  void OnStarted() override;

  Handle<TextField> inputField;
};

}  // namespace orvane
