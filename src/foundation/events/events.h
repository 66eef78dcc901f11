#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "foundation/events/event_manager.h"
#include "foundation/popups/pop_ui_data.h"

namespace orvane {

struct DecorStep;
struct RewardConfig;

/// Every event of the game, with the payload it carries.
namespace events {

// Wallet, lives and profile.
inline constexpr GameEvent<> kChangeCoin{"ChangeCoin"};
inline constexpr GameEvent<> kChangeExp{"ChangeExp"};
inline constexpr GameEvent<> kChangePotion{"ChangePotion"};
inline constexpr GameEvent<> kChangeName{"ChangeName"};
inline constexpr GameEvent<int> kFlyLives{"FlyLives"};                 // How many.
inline constexpr GameEvent<RewardConfig> kOnGetReward{"OnGetReward"};  // Already granted; to be flown in.
inline constexpr GameEvent<> kOnUpdateFreeLivesNum{"OnUpdateFreeLivesNum"};
inline constexpr GameEvent<> kOnUpdateLife{"OnUpdateLife"};
inline constexpr GameEvent<> kOnChangeLanguage{"ON_CHANGE_LANGUAGE"};

// Popups and adverts.
inline constexpr GameEvent<PopUIData::Condistion> kUiPopEvent{"ui_pop_event"};
inline constexpr GameEvent<> kHideBtn{"HideBtn"};
inline constexpr GameEvent<bool> kShowTopPanel{"show_top_panel"};  // Whether to lift it.
inline constexpr GameEvent<> kShowBanner{"ShowBanner"};
inline constexpr GameEvent<> kStartButtonAction{"StartButtonAction"};
inline constexpr GameEvent<> kUpdataMainVideo{"UpdataMainVideo"};
inline constexpr GameEvent<std::string> kVideoCallback{"VideoCallback"};  // "complete" or "fail".
inline constexpr GameEvent<> kVideoLoaded{"VideoLoaded"};

// The board and the level.
inline constexpr GameEvent<Vec2> kBoostClick{"BoostClick"};       // The touched position on the board.
inline constexpr GameEvent<int> kBuyToolAction{"BuyToolAction"};  // The RewardType of the bought booster, minus 1.
inline constexpr GameEvent<> kChangeColor{"ChangeColor"};
inline constexpr GameEvent<Vec2> kChangeFlyTarget{"ChangeFlyTarget"};  // Where a board object was just cleared.
inline constexpr GameEvent<> kChangeOvenOpenState{"ChangeOvenOpenState"};
inline constexpr GameEvent<> kCloseBlackLayer{"CloseBlackLayer"};
inline constexpr GameEvent<> kHideGameSceneArea{"HideGameSceneArea"};
inline constexpr GameEvent<> kHidePanel{"HidePanel"};
inline constexpr GameEvent<> kResetStatus{"ResetStatus"};

// The home screen and its rooms.
inline constexpr GameEvent<int> kPageToView{"PageToView"};  // The page index.
inline constexpr GameEvent<int> kRefreshBtn{"RefreshBtn"};  // The page index.
inline constexpr GameEvent<> kRefreshDot{"RefreshDot"};
inline constexpr GameEvent<> kHideTip{"hide_tip"};
inline constexpr GameEvent<> kMainHideBtn{"MainHideBtn"};
inline constexpr GameEvent<> kMainShowBtn{"MainShowBtn"};
inline constexpr GameEvent<> kShowNextRoom{"ShowNextRoom"};
inline constexpr GameEvent<> kPlayNextScene{"play_next_scene"};
inline constexpr GameEvent<> kUnlockNextRoom{"unlock_next_room"};
inline constexpr GameEvent<DecorStep> kDecorBegin{"decor_begin"};  // The step bought.
inline constexpr GameEvent<> kDecorClose{"decor_close"};
inline constexpr GameEvent<std::string> kDecorEnd{"decor_end"};  // The object's name, or empty.
inline constexpr GameEvent<> kHideBackBtn{"hide_back_btn"};
inline constexpr GameEvent<> kUpdateDecorComplete{"update_decor_complete"};
inline constexpr GameEvent<> kUpdateDecorProgress{"update_decor_progress"};
inline constexpr GameEvent<> kBookEnd{"BookEnd"};
inline constexpr GameEvent<> kChangeAnimalDot{"change_animal_dot"};
inline constexpr GameEvent<Vec2> kGetAnimalScore{"get_animal_score"};  // Where the fly-in starts.

// Offers.
inline constexpr GameEvent<> kBuyGoodSuccess{"BuyGoodSuccess"};
inline constexpr GameEvent<> kHidePackBtn{"hide_pack_btn"};
inline constexpr GameEvent<> kHidePiggyBtn{"hide_piggy_btn"};
inline constexpr GameEvent<> kHideStarterBtn{"HideStarterBtn"};
inline constexpr GameEvent<int> kScrollDotIndex{"ScrollDotIndex"};  // The page index.
inline constexpr GameEvent<> kShieldClose{"ShieldClose"};
inline constexpr GameEvent<> kShowCouponTip{"ShowCouponTip"};
inline constexpr GameEvent<int> kUnlockNextStep{"UnlockNextStep"};  // The step.
inline constexpr GameEvent<> kUpdateBigcatchDot{"update_bigcatch_dot"};
inline constexpr GameEvent<> kUpdateCiclepackDot{"update_ciclepack_dot"};

// Timed events.
inline constexpr GameEvent<> kAddProgress{"AddProgress"};
inline constexpr GameEvent<> kBuyDreamPass{"BuyDreamPass"};
inline constexpr GameEvent<int> kPassScrollLevel{"PassScrollLevel"};  // The pass level.
inline constexpr GameEvent<> kShowActiveGoldPass{"ShowActiveGoldPass"};
inline constexpr GameEvent<> kUpdatePassDot{"update_pass_dot"};
inline constexpr GameEvent<> kAddPasterNew{"add_paster_new"};
inline constexpr GameEvent<> kChangePasterStar{"change_paster_star"};
inline constexpr GameEvent<std::string> kRequestCardTeam{"request_card_team"};  // A card id; empty for none.
inline constexpr GameEvent<> kShowGuideTip{"ShowGuideTip"};
inline constexpr GameEvent<> kGetTaskOpen{"get_task_open"};
inline constexpr GameEvent<> kPvpStartGame{"pvp_start_game"};
inline constexpr GameEvent<> kPvpUserAttact{"pvp_user_attact"};
inline constexpr GameEvent<int> kSkyRaceOwnRank{"SkyRaceOwnRank"};
inline constexpr GameEvent<> kSkyRaceStageOver{"SkyRaceStageOver"};
inline constexpr GameEvent<> kUpdateCardNum{"update_card_num"};

// Merge games.
inline constexpr GameEvent<> kChangeIcecreamMilkNum{"change_icecream_milk_num"};
inline constexpr GameEvent<> kChangeMergeBoxNum{"change_merge_box_num"};
inline constexpr GameEvent<std::string> kCompleteOrderList{"complete_order_list"};
inline constexpr GameEvent<> kIcecreamMergeShop{"icecream_merge_shop"};
inline constexpr GameEvent<std::string> kMergeAddItem{"merge_add_item"};  // The bought item ids.
inline constexpr GameEvent<> kMergeSelectElement{"merge_select_element"};
inline constexpr GameEvent<> kMergeSelectElement2{"merge_select_element2"};
inline constexpr GameEvent<int> kOrderComplete{"order_complete"};  // The order's index.
inline constexpr GameEvent<> kSaveMergeData{"save_merge_data"};
inline constexpr GameEvent<> kShowRefreshMergeShop{"show_refresh_merge_shop"};
inline constexpr GameEvent<int> kUnlockNewOrder{"unlock_new_order"};  // The slot, 3 or 4.

// Team.
inline constexpr GameEvent<std::string> kChangeTeamLogo{"ChangeTeamLogo"};  // The new logo's name.
inline constexpr GameEvent<> kKickOutEvent{"KickOutEvent"};
inline constexpr GameEvent<int> kTeamMessageTip{"team_message_tip"};  // How many are new.

}  // namespace events
}  // namespace orvane
