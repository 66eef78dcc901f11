/*
 * Opens and fills the popup that shows one kind's chain of levels. The button passes its stored
 * kind and level to Init, which calls Select for each slot whose level is in the saved seen list.
 * Select swaps in the real picture and moves the single shared frame to the level asked about.
 */
#include "merge/board/merge_detail.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "merge/board/merge_manager.h"

namespace orvane {
namespace {

constexpr int kSlots = 8;
constexpr int kShortChain = 6;
constexpr float kSlotSide = 145;

}  // namespace

void ShowMergeDetail::OnCreated() {
  node().Get<Button>().OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    OpenPopup<MergeDetailLayer>(MergeDetailLayer::kPath).Init(curIndex, curLevel);
  });
}

void MergeDetailLayer::OnStarted() { ui.closeBtn->OnClick(this, &BaseUI::OnCloseEvent); }

void MergeDetailLayer::Init(int kind, int level) {
  Node& panel = *ui.panel;
  // Hidden first because Select shows it again only when the level asked about has been seen.
  ui.selectObj->Hide();
  if (kind >= 1 && kind <= kMergeKinds) {
    const auto& seen = *MergeRecord().UnlockItems(kind);
    for (int i = 0; i < panel.child_count(); ++i) {
      // Slots count from 0 and levels from 1, so slot 2 is filled when level 3 is in the list.
      if (std::ranges::find(seen, i + 1) != seen.end()) Select(kind, level, i);
    }
  }
  if (const MergeConfig* row = MergeManager::Instance().GetMergeData(std::to_string(MergeIdOf(kind, level)))) {
    ui.titleText->SetText(Key(row->key));
  }
  if (kind > 4) {
    for (int i = kShortChain; i < std::min(kSlots, panel.child_count()); ++i) panel.Child(i).Hide();
  }
}

void MergeDetailLayer::Select(int kind, int level, int i) {
  Node& slot = ui.panel->Child(i);
  Image& icon = slot.Child("icon").Get<Image>();
  icon.SetPicture(MergeItemPicture(MergeIdOf(kind, i + 1)));
  icon.SetGrey(false);
  icon.node().SetSize({kSlotSide, kSlotSide});
  // The picture carries its level.
  slot.Child("question").Hide();
  slot.Child("level").Hide();
  // Every seen slot gets its picture, but only one goes on to take the frame.
  if (level != i + 1) return;
  kit::SetTone(slot.Child("kuang"), kit::kReward);
  ui.selectObj->SetParent(slot, Keep::kLocalPlace);
  ui.selectObj->SetLocalPosition({10, 0});
  ui.selectObj->Show();
}

}  // namespace orvane
