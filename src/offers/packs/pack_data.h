#pragma once

#include <vector>

#include "engine/core/calendar.h"
#include "engine/storage/record.h"
#include "engine/storage/save_file.h"

namespace orvane {

/// The saved state of the recurring packs and of the ice-cream season. The defaults are a new player's. An int that
/// is called a start day holds a week key, and the other days are days of the year.
struct PackData {
  // The big catch.
  DateTime bigcatch_start_day;
  int bigcatch_start_level = 0;             // Levels won since then.
  std::vector<int> bigcatch_claim_lv_list;  // The milestones claimed this week.
  bool bigcatch_is_buy = false;
  int bigcatch_buy_count = 0;  // Up with each purchase, down with each week without one.

  // The chain pack.
  int cicle_pack_index = 0;  // The first step not yet taken.
  int cicle_pack_buy = 0;    // Paid steps bought in this period.
  int cicle_pack_start_day = 0;
  int cicle_type = 0;  // 1 from Monday to Thursday, 0 from Friday to Sunday.
  bool cicle_first = false;
  int cicle_pop_day = 0;
  int cicle_logo_count = 0;
  int cicle_logo_level = 0;

  // The weekend packs.
  DateTime weekend_start_day;
  bool weekend_buy_pack1 = false;
  bool weekend_buy_pack2 = false;
  int weekend_rmb_level = 0;
  int weekend_pop_day = 0;

  // The piggy bank.
  int piggy_coin = 0;
  bool piggy_first = true;  // Its next opening shows the introduction.
  int piggy_get = 0;        // What the last win put in, until it has flown to the button.
  bool piggy_open = false;  // It collects.
  bool piggy_finish = false;
  int piggy_start_day = 0;
  int piggy_pop_day = 0;
  int piggy_buy_day = 0;

  // The ice-cream season.
  int icecream_total_score = 0;  // The highest level merged.
  std::vector<int> icecream_free_claim_list;
  std::vector<int> icecream_vip_claim_list;
  bool icecream_shop_is_buy = false;
  int icecream_milk_count = 0;
  bool icecream_open = false;
  bool icecream_resetDate = false;  // The board is to be rebuilt at its next load.
  int icecream_start_month = 0;

  // The choose-one pack.
  DateTime choose_start_day;
  bool choose_buy_pack = false;
  int choose_rmb_level = 0;

  /// Coins in the piggy bank and milk cannot be fewer than none.
  void AfterRead() {
    ReadNegativeCountsAsZero(
        "The packs' save",
        {{"piggy_coin", &piggy_coin}, {"piggy_get", &piggy_get}, {"icecream_milk_count", &icecream_milk_count}});
  }

  ORVANE_FIELDS(bigcatch_start_day, bigcatch_start_level, bigcatch_claim_lv_list, bigcatch_is_buy, bigcatch_buy_count,
                cicle_pack_index, cicle_pack_buy, cicle_pack_start_day, cicle_type, cicle_first, cicle_pop_day,
                cicle_logo_count, cicle_logo_level, weekend_start_day, weekend_buy_pack1, weekend_buy_pack2,
                weekend_rmb_level, weekend_pop_day, piggy_coin, piggy_first, piggy_get, piggy_open, piggy_finish,
                piggy_start_day, piggy_pop_day, piggy_buy_day, icecream_total_score, icecream_free_claim_list,
                icecream_vip_claim_list, icecream_shop_is_buy, icecream_milk_count, icecream_open, icecream_resetDate,
                icecream_start_month, choose_start_day, choose_buy_pack, choose_rmb_level)
};

}  // namespace orvane
