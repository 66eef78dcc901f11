/*
 * Builds ice-cream saves by hand, opens the board scene on them and reads back what the scene and
 * its file hold. The save has to be on disk before the scene opens: Open sees to that, while
 * OpenAsSaved takes whatever is stored already. Tests then compare ids, taken from the live scene
 * or from the file.
 */
#pragma once

#include <string>

#include "app/profile/setting_name.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "foundation/popups/popup_roots.h"
#include "merge/icecream/icecream_board_save.h"
#include "merge/icecream/icecream_scene.h"
#include "offers/packs/pack_manager.h"
#include "tests/support/game_test.h"

namespace orvane {

using Element = IceCreamBoardSaveData::ElementData;

/// Opens the ice-cream board on a board of the test's own, past the first visit's guide.
class IceCreamBoardTest : public GameTest {
 protected:
  // The order is taken as given, not worked out from highest, so a test may pair the two freely.
  // Version, sizes and seed count keep their defaults.
  static IceCreamBoardSaveData Board(int highest, int order, std::vector<Element> elements,
                                     std::vector<Element> waiting = {}) {
    IceCreamBoardSaveData save;
    save.highestMergedLevel = highest;
    save.currentCloudOrder = order;
    save.elements = std::move(elements);
    save.removedElements = std::move(waiting);
    return save;
  }
  static Element At(int row, int col, std::string id) { return {.row = row, .col = col, .id = std::move(id)}; }

  void WriteBoard(const IceCreamBoardSaveData& save) {
    Storage::Instance().WriteNow(IceCreamBoardSaveData::BoardSaveFileName, save.ToJson(false));
  }

  IceCreamScene& Open(const IceCreamBoardSaveData& save, bool skip_guide = true) {
    WriteBoard(save);
    return OpenAsSaved(skip_guide);
  }

  IceCreamScene& OpenAsSaved(bool skip_guide = true) {
    // Has to come before the scene opens. Passing false does not clear the preference, it only
    // leaves it as it was.
    if (skip_guide) Preferences::SetInt("icecreame_guide_index", 1);
    Run("open UI/icecream_merge/MergeIceCreamScene\nwait 0.5");
    IceCreamScene* board = IceCreamScene::Instance();
    if (!board) FailDrive("the board did not open");
    return *board;
  }

  /// What the file says now.
  static IceCreamBoardSaveData Saved() {
    // Pending writes go out first, or the read below could get an older text.
    Storage::Instance().Flush();
    return IceCreamBoardSaveData::FromJson(
        Storage::Instance().Read(IceCreamBoardSaveData::BoardSaveFileName).value_or(""));
  }

  /// How many of these avatar and banner cells the profile offers.
  int ProfileOffers(std::string_view avatar, std::string_view banner) {
    Node& profile = OpenPopup("UI/layer/SettingName");
    Wait(0.5);
    int offered = Visible(avatar);
    // Avatars are counted before this switch and banners after it, since each count takes in only
    // what is visible.
    profile.Get<SettingName>().ShowBannerPanel();
    offered += Visible(banner);
    profile.Destroy();
    Wait(0.5);
    return offered;
  }

  static std::string IdAt(const IceCreamScene& board, int row, int col) {
    const IceCreamItem* item = board.GetItem(row, col);
    return item ? item->GetSaveId() : "";
  }

  // Keeps the stored order and any duplicates, so tests can check both.
  static std::vector<std::string> WaitingIds(const IceCreamScene& board) {
    std::vector<std::string> ids;
    for (const auto& entry : board.RemovedElements()) ids.push_back(entry.id);
    return ids;
  }
};

}  // namespace orvane
