/*
 * Builds and fills two full-screen lists of numbers for testers. A build function lays out a fixed
 * count of text lines and then adds the panel component, which gathers those lines in order and
 * calls its own Fill. Each Fill maps slot numbers to finished strings, and Show writes them to the
 * labels. The slot number is the only link between layout and values, so the line count, the slots
 * in Fill and the order of the labels must agree.
 */
#include "tools/debug/readout_panels.h"

#include <cmath>
#include <map>

#include "engine/input/pointer.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/screen_fit.h"
#include "level/statistics/level_record_manager.h"

namespace orvane {
namespace {

/// Texts by their slot.
using Readout = std::map<int, std::string>;

/// Two decimals, ties to the even digit.
std::string Figure(std::string_view name, double value) {
  // A half goes to the even neighbour: 0.125 becomes 12.5, then 12, and is shown as 0.12, while
  // 0.375 becomes 37.5, then 38, and is shown as 0.38.
  return fmt::format("{}: {}", name, std::nearbyint(value * 100) / 100);
}

void Show(const std::vector<Handle<Label>>& texts, const Readout& lines) {
  // A slot missing from `lines` keeps the text it was built with. One past the last label makes
  // at() throw, so raise the count given to BuildReadout when adding slots.
  for (const auto& [slot, line] : lines) texts.at(slot)->SetText(line);
}

/// `slots` lines, which start empty but for the layout's own texts.
void BuildReadout(Node& root, int slots, const Readout& layout_texts = {}) {
  kit::Backdrop(root, 0.94f);
  const auto column = kit::Column(root, "texts", 4);
  // Lines are created in slot order, which is what lets the panel use a label's position in
  // `texts` as its slot. Another label placed among them would shift every slot after it.
  for (int slot = 0; slot < slots; ++slot) {
    const std::string line = layout_texts.contains(slot) ? layout_texts.at(slot) : "";
    kit::Text(column, "Text", TextStyle{.size = 42}.Left(), line).Size(900, 54);
  }
}

}  // namespace

void ReadoutPanel::OnCreated() {
  // The backdrop still fills a narrow screen; only the texts shrink to its width.
  node().Child("texts").SetScale(ScreenFitScale());
  // The labels must be gathered before Fill, which writes to them by index.
  texts = node().AllBelow<Label>();
  Touches(this).on_click.Add(this, [this](const Pointer&) { node().Destroy(); });
  Fill();
}

void BuildRecordPanel(Node& root) {
  // Until a level is won there is no average of the moves left.
  BuildReadout(
      root, 26,
      {{12, "leftmoves_all: -"}, {13, "leftmoves_10: -"}, {14, "leftmoves_hard_all: -"}, {15, "leftmoves_hard_10: -"}});
  // The panel is added after its texts, so that they are in the tree when it looks for them.
  root.Add<RecordPanel>();
}

void BuildTestAdSwitchPanel(Node& root) {
  BuildReadout(root, 34);
  root.Add<TestAdSwitchPanel>();
}

void RecordPanel::Fill() {
  const LevelRecordData& record = LevelRecordManager::Instance().GetRecordData();
  // The two `texiao` totals are divided by their matching counts, with a divisor of at least 1 to
  // avoid dividing by zero: a total of 30 over a count of 12 shows 2.5. The values ending in `_10`
  // are shown as stored. Slots not filled here, such as 4 and 5, stay as gaps between the groups.
  Readout lines = {
      {0, Figure("count_all", record.count_all)},
      {1, Figure("count_10", record.count_10)},
      {2, Figure("count_hard_all", record.count_hard_all)},
      {3, Figure("count_hard_10", record.count_hard_10)},
      {6, Figure("texiao_count_all", record.texiao_count_all / std::max<double>(record.count_all, 1))},
      {7, Figure("texiao_count_10", record.texiao_count_10)},
      {8, Figure("texiao_hard_all", record.texiao_hard_all / std::max<double>(record.count_hard_all, 1))},
      {9, Figure("texiao_hard_10", record.texiao_hard_10)},
      {24, Figure("oneTimeRate_10", record.oneTimeRate_10)},
      {25, Figure("fuhuo_10", record.fuhuo_10)},
  };
  // The stored value is treated as a sum over the wins: 120 after 4 wins shows 30. Without wins
  // both slots stay out of `lines`, and the dashes of the layout remain. Hard levels are tested
  // apart, as a player may have won none of them yet.
  if (const double wins = record.winLevelCount; wins > 0) {
    lines[12] = Figure("leftmoves_all", record.AvgRemainingMovesPct_all / wins);
    lines[13] = Figure("leftmoves_10", record.AvgRemainingMovesPct_10);
  }
  if (const double wins = record.winHardLevelCount; wins > 0) {
    lines[14] = Figure("leftmoves_hard_all", record.AvgRemainingMovesPct_hard_all / wins);
    lines[15] = Figure("leftmoves_hard_10", record.AvgRemainingMovesPct_hard_10);
  }
  Show(texts, lines);
}

void TestAdSwitchPanel::Fill() {
  constexpr const char* kRule = "--------------------------";
  const RemoteConfigData& values = RemoteConfigData::Instance();
  const SingleData& single = Single();
  // The position of a row is its slot, so these 22 rows take slots 0 to 21 and the first rule
  // follows at 22. A further row would overwrite that rule unless the fixed slots below move down
  // too.
  const std::pair<const char*, int> tuning[] = {
      {"ad_insert_open", values.ad_insert_open},
      {"ad_insert_day", values.ad_insert_day},
      {"ad_insert_lv", values.ad_insert_lv},
      {"ad_insert_step", values.ad_insert_step},
      {"ad_insert_day_limit", values.ad_insert_day_limit},
      {"ad_video_open", values.ad_video_open},
      {"ad_video_lv", values.ad_video_lv},
      {"ad_video_day", values.ad_video_day},
      {"ad_video_day_limit", values.ad_video_day_limit},
      {"ad_video_fuhuo", values.ad_video_fuhuo},
      {"ad_video_fuhuo_day_limit", values.ad_video_fuhuo_day_limit},
      {"ad_video_double_day_limit", values.ad_video_double_day_limit},
      {"ad_video_openboosts_lv", values.ad_video_openboosts_lv},
      {"ad_video_open_add3_lv", values.ad_video_open_add3_lv},
      {"ad_video_fuhuo_lv", values.ad_video_fuhuo_lv},
      {"ad_video_double_lv", values.ad_video_double_lv},
      {"ad_banner_open", values.ad_banner_open},
      {"ad_banner_lv", values.ad_banner_lv},
      {"ad_banner_day", values.ad_banner_day},
      {"dda_open", values.dda_open},
      {"dda_lv", values.dda_lv},
      {"dda_coin", values.dda_coin},
  };
  Readout lines = {
      {22, kRule},
      {23, kRule},
      {24, Figure("累计reward广告", single.video_all_accumulate_num)},
      {25, Figure("累计insert广告", single.insert_all_accumulate_num)},
      {26, Figure("复活视频累计", single.video_fuhuo_accumulate_num)},
      {27, Figure("登录天数", single.total_activity_day)},
      {28, Figure("胜利视频累计", single.video_win_accumulate_num)},
      {30, "归因分层: " + single.user_type},
      {31, Wallet().removeAds ? "是否去广告: True" : "是否去广告: False"},
      {32, kRule},
      {33, kRule},
  };
  for (int slot = 0; slot < std::ssize(tuning); ++slot) lines[slot] = Figure(tuning[slot].first, tuning[slot].second);
  Show(texts, lines);
  // These are positions in `tuning`; a row inserted before them moves the red to other values.
  for (const int daily_limit : {4, 8, 9, 10, 11}) texts[daily_limit]->SetColor({1, 0, 0, 1});
}

}  // namespace orvane
