#pragma once

#include <string>

#include "engine/scene/task.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/controls.h"

namespace orvane {

/// A fighter's card: avatar, name and hit points.
class BoxingUserItem : public Component {
 public:
  struct Widgets {
    Handle<AvatarCtrl> avatarCtrl;
    Handle<Label> nameText;
    Handle<kit::ProgressBar> hpBar;
    Handle<Node> winObj;
  };

  explicit BoxingUserItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitOwn();
  void InitUser();
  void InitDefault();
  /// A fighter's figure whose face follows the avatar on the card.
  void ShowFaceOn(Handle<Image> head) { fighterHead_ = head; }
  /// The face of a fighter for an avatar; the silhouette for none.
  static std::string FighterHead(int avatar);
  void SetHp(int hp, bool animated = false);
  void SetMaxHp();
  void ShakeFrame();
  void SetWin() { ui_.winObj->Show(); }
  void SetLose() { ui_.winObj->Hide(); }
  /// Back to how the card looks before a duel.
  void ResetOwnUI();
  void ResetUserUI();

  /// Riffles through faces and names, and stores the last as the opponent.
  Task RollingAction(Callback then);
  /// Throws `punch` at this card, which shakes and drops to `hp`.
  void TakePunch(NodeRef punch, int hp, double delay, Callback then = {});

 private:
  void ShowFighter(int avatar, const std::string& name);

  Widgets ui_;
  Handle<Image> fighterHead_;
  int curHp = 0;
  Task rolling_hp_;
};

}  // namespace orvane
