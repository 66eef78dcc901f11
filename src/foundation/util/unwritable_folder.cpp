#include "foundation/util/unwritable_folder.h"

#include "engine/core/singleton.h"
#include "engine/input/pointer.h"
#include "engine/scene/app.h"
#include "engine/storage/storage.h"
#include "foundation/guide/guide_tips.h"
#include "foundation/language/language_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

class UnwritableFolderNotice : public Singleton<UnwritableFolderNotice> {
 public:
  void Watch() {
    Storage::Instance().OnCannotWrite([this] { App::Current().at(Phase::kStepEnd).Add(this, [this] { Show(); }); });
  }

 private:
  // A write can fail during the boot, or while one screen gives way to the next: a toast that goes with its screen
  // before the player has tapped it comes back on the next one. Closed in any other way, it is done with.
  void Show() {
    if (toast_) return;
    if (root_) return Done();
    if (!Global().UIRoot2) return;
    root_ = Global().UIRoot2;
    toast_ = Utils::OpenGuideTip(Tr("save_folder_unwritable", Storage::Instance().folder().string())).node();
    Touches(toast_).on_click.Add(this, [this](const Pointer&) { Done(); });
  }

  void Done() { App::Current().at(Phase::kStepEnd).Remove(this); }

  Handle<Node> toast_;
  /// Where it was shown, which outlives the toast unless the screen went.
  Handle<Node> root_;
};

}  // namespace

void WatchForUnwritableDataFolder() { UnwritableFolderNotice::Instance().Watch(); }

}  // namespace orvane
