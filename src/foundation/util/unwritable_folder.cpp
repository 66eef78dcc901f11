#include "foundation/util/unwritable_folder.h"

#include "engine/core/singleton.h"
#include "engine/scene/app.h"
#include "engine/storage/storage.h"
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
  // A write can fail during the boot, or while one screen gives way to the next.
  void Show() {
    if (!Global().UIRoot2) return;
    App::Current().at(Phase::kStepEnd).Remove(this);
    Utils::ShowGuideTip(Tr("save_folder_unwritable", Storage::Instance().folder().string()));
  }
};

}  // namespace

void WatchForUnwritableDataFolder() { UnwritableFolderNotice::Instance().Watch(); }

}  // namespace orvane
