// The shipped reward tables, names and texts keep the rules that the code relies on.

#include <ranges>

#include <gmock/gmock.h>

#include "engine/catalog/catalog.h"
#include "engine/storage/table.h"
#include "foundation/language/language_manager.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/register.h"
#include "foundation/widgets/register.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

// The most rewards that a tier with a chest may hold. Tiers without a chest are not limited.
constexpr int kMaxChestEntries = 12;
// Chests are numbered from 1 to this, and a boxKind of 0 means that the tier has none. The picture
// test uses it for card packs as well.
constexpr int kChestKinds = 6;

// The reward tables by path. Each names its variant with sticker card packs, if it has one, and whether it is that one.
struct RewardTable {
  // The path as the catalog takes it, without a file ending.
  std::string_view path;
  // With this set, at least one card pack has to appear somewhere in the table. With both flags
  // false, as for BoxingConfigs, the table may go either way. Setting both could never pass.
  bool with_card_packs = false;
  bool without_card_packs = false;
};

// The flags come in the order with, without. The number in a name does not tell the variant:
// BookConfigs2 has the packs, but of the merge tables it is the plain MergeBoxReward that has them
// and MergeBoxReward3 that has not.
constexpr RewardTable kRewardTables[] = {
    {"Configs/BookConfigs", false, true},
    {"Configs/BookConfigs2", true},
    {"Configs/DroneConfigs", false, true},
    {"Configs/DroneConfigs2", true},
    {"Configs/BoxingConfigs"},
    {"Configs/RaceMapConfigs"},
    {"Configs/SkyRaceConfigs", false, true},
    {"Configs/SkyRaceConfigs2", true},
    {"Configs/RaceShopConfigs"},
    {"Configs/RecycleBox"},
    {"Configs/CiclePackConfigs6"},
    {"Configs/CiclePackLogoConfigs"},
    {"Configs/100LvPackConfigs"},
    {"decor/AreaRewardConfigs"},
    {"UI/animals/AnimalsBoxReward", false, true},
    {"UI/animals/AnimalsBoxReward2", true},
    {"UI/merge/MergeBoxReward", true},
    {"UI/merge/MergeBoxReward3", false, true},
    {"UI/icecream_merge/IcecreamBoxReward"},
    {"UI/icecream_merge/IcecreamPassConfigs"},
};

/// What is wrong with one entry of a reward list, or nothing.
std::string FaultOf(const RewardStep& step) {
  // The kinds are compared as numbers here, so these checks depend on the order in which
  // RewardType lists them.
  const int type = static_cast<int>(step.type);
  // The kinds run from 1 to cardPack_6, both included. A kind added after cardPack_6 is reported
  // until this bound moves.
  if (type < 1 || type > static_cast<int>(RewardType::cardPack_6)) return "an unknown kind";
  // Unlimited lives carry a negative number, so 0 is a fault as well.
  if (step.type == RewardType::limitLife && step.num >= 0) return "unlimited lives that are not negative";
  // Zero is accepted here, unlike for unlimited lives.
  if (step.type == RewardType::limitDbReward && step.num > 0) return "a positive double reward";
  // Covers limitDbBook and every kind after it. An earlier kind that no check above names may have
  // any count.
  if (type >= static_cast<int>(RewardType::limitDbBook) && step.num <= 0) return "a count of zero or less";
  // Empty means no fault. The tests compare with "", so a failure prints the reason.
  return {};
}

class ContentTest : public EngineTest {
 protected:
  ContentTest() { RegisterFoundationState(); }
};

TEST_F(ContentTest, RewardTablesKeepTheirKindsCountsAndChests) {
  for (const RewardTable& table : kRewardTables) {
    if (!Catalog::Instance().HasText(table.path)) continue;  // Some come with their features.
    SCOPED_TRACE(table.path);
    // All these tables share one layout of tiers, so one type reads them whatever their feature.
    const BookConfigs& tiers = Table<BookConfigs>(table.path);
    ASSERT_FALSE(tiers.list.empty());
    // Gathered over the whole table: a single pack in any tier is enough, and a single one is too
    // many for the variant without them.
    bool has_card_packs = false;
    for (std::size_t tier = 0; tier < tiers.list.size(); ++tier) {
      const BookStep& step = tiers.list[tier];
      EXPECT_TRUE(step.boxKind >= 0 && step.boxKind <= kChestKinds) << "tier " << tier << ": box " << step.boxKind;
      // The limit on entries concerns the chest that shows them. A tier with boxKind 0 may list
      // more than 12.
      if (step.boxKind > 0) {
        EXPECT_LE(std::ssize(step.list), kMaxChestEntries) << "tier " << tier;
      }
      for (const RewardStep& entry : step.list) {
        EXPECT_EQ(FaultOf(entry), "") << "tier " << tier << ", kind " << static_cast<int>(entry.type);
        has_card_packs = has_card_packs || IsCardPackReward(entry.type);
      }
    }
    if (table.with_card_packs) {
      EXPECT_TRUE(has_card_packs);
    }
    if (table.without_card_packs) {
      EXPECT_FALSE(has_card_packs);
    }
  }
}

TEST_F(ContentTest, BundlesKeepUnlimitedLivesWhereTheirReadersLook) {
  const struct {
    // Four tables of one type that differ in where unlimited lives stand: in the bundle's own
    // unlimitLife field, or as a limitLife entry of its list.
    std::string_view path;
    std::size_t entries;  // 0 for any number.
    bool lives_in_list;
  } kBundles[] = {{"Configs/ShopConfigs", 0, false},
                  {"Configs/WelcomeConfigs", 4, false},
                  {"Configs/HunderdConfigs", 2, false},
                  {"Configs/RevivePackConfigs", 8, true}};
  for (const auto& bundles : kBundles) {
    SCOPED_TRACE(bundles.path);
    const ShopConfigs& table = Table<ShopConfigs>(bundles.path);
    ASSERT_FALSE(table.configs.empty());
    // A table with a fixed number of bundles has to match it exactly, so adding one to the file
    // means changing the number here too.
    if (bundles.entries > 0) {
      EXPECT_EQ(table.configs.size(), bundles.entries);
    }
    for (const RewardConfig& bundle : table.configs) {
      SCOPED_TRACE(bundle.title);
      // The field counts upwards from 0, while the limitLife entry of a list is negative.
      EXPECT_GE(bundle.unlimitLife, 0);
      // Lives belong in one place only. For the revive packs the field has to stay 0, and for the
      // other tables the list must not have a limitLife entry.
      if (bundles.lives_in_list) {
        EXPECT_EQ(bundle.unlimitLife, 0);
      }
      for (const RewardStep& entry : bundle.list) {
        EXPECT_EQ(FaultOf(entry), "");
        if (!bundles.lives_in_list) {
          EXPECT_NE(entry.type, RewardType::limitLife);
        }
      }
    }
  }
  // Titles are required of the shop alone. For the other tables an empty one passes.
  for (const RewardConfig& bundle : Table<ShopConfigs>("Configs/ShopConfigs").configs)
    EXPECT_FALSE(bundle.title.empty());
}

TEST_F(ContentTest, TheNameListHasNoEmptyNameAndThePurchaseListReads) {
  const std::string names = Catalog::Instance().Text("Configs/english_name");
  ASSERT_FALSE(names.empty());
  std::string_view rest = names;
  // One line break at the end closes the last name instead of opening an empty one. "a\nb\n" holds
  // two names, and "a\nb\n\n" is reported for an empty third.
  if (rest.ends_with('\n')) rest.remove_suffix(1);
  int count = 0;
  while (true) {
    const std::size_t end = rest.find('\n');
    // For the last name the end is npos, and substr then takes all that is left.
    const std::string_view name = rest.substr(0, end);
    // The carriage return counts as blank, so an empty line with Windows line endings is caught
    // too.
    EXPECT_FALSE(name.empty() || name.find_first_not_of(" \t\r") == std::string_view::npos) << "after name " << count;
    ++count;
    // Leaves before the prefix is removed, since npos + 1 would wrap round to 0 and the loop would
    // never end.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  // The loop always counts at least one, so more than one shows that the text really was split.
  EXPECT_GT(count, 1);

  const auto purchases = JsonValue::Parse(Catalog::Instance().Text("Configs/rmb_configs"));
  // Has to stop the test on failure, because the next line dereferences the optional.
  ASSERT_TRUE(purchases);
  EXPECT_TRUE((*purchases)["rmb_configs"].IsArray());
}

TEST_F(ContentTest, EveryLanguageTranslatesTheFoundationsKeys) {
  // Marks the language as already picked, so that the ids set in the loop stand instead of a
  // first-run choice from the device.
  Single().hasLoadLanguage = true;
  for (int id = 0; id < std::ssize(kGameLanguages); ++id) {
    Single().languageId = id;
    LanguageManager::Instance().LoadLanguage2();
    // Tr gives back the key itself when it has no text, so any other result means that a
    // translation exists.
    for (const char* key : {"full", "rankup_interface3"}) EXPECT_NE(Tr(key), key) << kGameLanguages[id].file_name;
  }
}

// The sounds that code plays by name, apart from those of the animals and decorations, which come with their features.
constexpr std::string_view kSoundNames =
    "button merge/drag_item reward1 reward2 success lose levelcomplete goal_complete chest_open "
    "coin_appear coin_collect coin_counter collect1 collect2 collect3 gem_click ui_booster ui_daily "
    "ui_daily_reward ui_fuhuo ui_step unlock-area props_select booster_appear booster_glove "
    "booster_hammer booster_reveal jump_element fly1 fly2 fly_bird fly_key rocket1 rocket_explode "
    "rocket_merge tnt_explode tnt_merge disco_merge disco_ray color_begin color_color colorbomb_ray3 "
    "bigboom bomb_all propeller_fly propeller_hit snitch_merge obs_explode1 match_bookshelf match_chick "
    "match_clow match_explode6 match_flower match_grass match_key match_pear match_pear2 match_pig "
    "match_toaster match_vase match_wood bowtie bubblemachine_collect candypot colorpot Cactus1 Cactus2 "
    "duck_collect2 fireword1 jam_click monst ruler shell shikai soil_destroy soil_state_1 window book1 "
    "book2 book3 bingo1 bingo2 dream1 dream2 dream3 m_exchange m_jerry2 m_jumpdown pvp_attact pvp_lose "
    "pvp_player pvp_win decor/water-short merge/complete merge/merge1 merge/merge5 merge/move "
    "merge/new_task merge/shop_buy merge/unlock match_1 match_2 match_3 ";

TEST_F(ContentTest, EveryNamedSoundAndTheMatchSoundsAreShipped) {
  int count = 0;
  for (const auto word : std::views::split(kSoundNames, ' ')) {
    const std::string_view name(word.begin(), word.end());
    // The list ends in a space, which makes the last piece of the split empty.
    if (name.empty()) continue;
    ++count;
    EXPECT_FALSE(Catalog::Instance().FindSound(fmt::format("Audios/{}", name)).empty()) << name;
  }
  // Guards the list itself. Should the space between two of its joined lines be lost, two names
  // would merge into one and the count would drop. Update it together with the list.
  EXPECT_EQ(count, 103);
}

TEST_F(ContentTest, TheSharedWidgetsEffectsAndIconsAreThere) {
  // Comes first, so that the lookups below also see what the shared widgets register.
  RegisterSharedWidgets();
  const Catalog& catalog = Catalog::Instance();
  std::vector<std::string> layouts = {"Reward/rewardItem",
                                      "Assets/Module/pass/Prefabs/showTextObj",
                                      "UI/info/Avatar",
                                      "UI/info/bannerObj2",
                                      "UI/info/CharmObj",
                                      "Reward/rewardPos",
                                      "Lizi/last2",
                                      "UI/boxreward/BoxOpen",
                                      "game_prefabs/CoinCollect",
                                      "Assets/Module/book/Prefabs/RewardIn",
                                      "Assets/Module/book/Prefabs/RewardIn_6",
                                      "Reward/RewardLight",
                                      "game_prefabs/coin",
                                      "game_prefabs/coinText",
                                      "game_prefabs/expobj",
                                      "game_prefabs/FireWork"};
  // Two folders with the same four widgets each, so eight layouts that have to exist in both
  // places.
  for (const char* folder : {"Assets/Module/pass/Prefabs/", "UI/dreampass/"}) {
    for (const char* widget : {"rewardIcon1", "rewardGet2", "showBoxes", "showBoxes2"}) {
      layouts.push_back(fmt::format("{}{}", folder, widget));
    }
  }
  // Nineteen layouts from rewardPos0 to rewardPos18, besides the plain rewardPos listed above.
  for (int places = 0; places <= 18; ++places) layouts.push_back(fmt::format("Reward/rewardPos{}", places));
  // Begins at 2: no boxSkel_new1 is asked for.
  for (int kind = 2; kind <= kChestKinds; ++kind) layouts.push_back(fmt::format("UI/boxreward/boxSkel_new{}", kind));
  // Expects rather than asserts, so that one run names every layout that is absent.
  for (const std::string& path : layouts) EXPECT_TRUE(catalog.FindLayout(path)) << path;

  std::vector<std::string> pictures;
  for (int tool = 1; tool <= 11; ++tool) pictures.push_back(fmt::format("Reward/tool{}", tool));
  // Two pictures for each number from 1 to 6, which with the eleven tools makes 23.
  for (int kind = 1; kind <= kChestKinds; ++kind) {
    pictures.push_back(fmt::format("Reward/cardpack_{}", kind));
    pictures.push_back(fmt::format("Reward/box_{}_small", kind));
  }
  for (const std::string& path : pictures) EXPECT_TRUE(catalog.FindPicture(path)) << path;
}

}  // namespace
}  // namespace orvane
