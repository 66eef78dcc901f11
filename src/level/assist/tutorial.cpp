#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/storage/table.h"
#include "foundation/guide/guide_config.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_guide.h"
#include "level/boosters/bar_boosters.h"
#include "level/boosters/game_tool_ctrl.h"

namespace orvane {
namespace {

/// Up to this level a tutorial is not followed by the boosters that the player has brought.
constexpr int kLastBasicsLevel = 7;

constexpr std::array<bool WalletData::*, kBarBoosterCount> kTaughtFlags = {
    &WalletData::guide_tool_8, &WalletData::guide_tool_14, &WalletData::guide_tool_17, &WalletData::guide_tool_19};

std::optional<int> BoosterTaughtAt(int level) {
  for (int booster = 0; booster < kBarBoosterCount; ++booster) {
    if (kBarBoosters[booster].unlock_level == level) return booster;
  }
  return std::nullopt;
}

/// Where the text frame of a board step stands: where the step asks, unless the frame would hide part of the board.
/// Then it stands just above the board, below the target bar, or failing that just below the board: over the boosters
/// if it must, which the step's dark panel holds anyway, but not past the bottom of the screen.
Vec2 FramePlace(const GameControl& level, const GuideCtrl& tip, Vec2 wanted) {
  constexpr float kGap = 16;
  const Node& frame = *tip.ui.m_kuangBg;
  const Node& layer = frame.parent();
  const Affine to_canvas = layer.to_canvas();
  const Rect shown = to_canvas.Bounds(Rect::Around(wanted, frame.size() * tip.localScale));
  const Rect board_area = level.m_elementRoot->canvas_rect();
  if (shown.Intersection(board_area).empty()) return wanted;

  const float half = shown.size().y / 2;
  const float ceiling = level.m_targetBg->canvas_rect().min.y - kGap;
  const float floor = PixelsToCanvas({0, SafeAreaInsets().bottom}).y + kGap;
  float centre = board_area.max.y + kGap + half;
  if (centre + half > ceiling) centre = board_area.min.y - kGap - half;
  if (centre - half < floor) return wanted;
  return {wanted.x, layer.FromCanvas({shown.centre().x, centre}).y};
}

}  // namespace

void AlgorithmGuide::Init(GameControl& control) {
  AlgorithmBase::Init(control);
  GuideSwitch = false;
}

void AlgorithmGuide::ReSet() {
  GuideSwitch = false;
  config = nullptr;
  curLevel = Global().curLevel;
  stepNum = 0;
  if (gradeTip) gradeTip->Close();
  gradeTip = nullptr;
}

const GuideConfig* AlgorithmGuide::GetConfig() {
  const std::string path = fmt::format("guide/level{}", curLevel);
  if (config || !Catalog::Instance().HasText(path)) return config;
  const GuideConfig& record = Table<GuideConfig>(path);
  // A tutorial written for another board could mark no cell that can be played, and would hold the board for good.
  const Grid<bool>& cells = board().Guide_Arr;
  for (const GuideStep& step : record.stepList) {
    for (const auto* points : {&step.showPoints, &step.swapPoints}) {
      if (std::ranges::all_of(*points, [&](Vec2 point) { return cells.Contains(Cell::FromVec(point)); })) continue;
      LogWarning("{} does not fit the board of level {}", path, curLevel);
      return nullptr;
    }
  }
  return config = &record;
}

bool AlgorithmGuide::ShowGuide() {
  if (Wallet().isChampion || Global().isEdiorMode) return false;
  if (!GetConfig() || stepNum >= std::ssize(config->stepList)) return false;
  if (const std::optional<int> booster = BoosterTaughtAt(curLevel)) {
    ShowBoosterStep(*booster);
  } else {
    GuideTip1();
  }
  return true;
}

// First the button, and then, unless the booster needs no cell, where to use it.
void AlgorithmGuide::ShowBoosterStep(int booster) {
  const int step = stepNum;
  const int last_step = booster == kDiceBooster ? 0 : 1;
  if (step > last_step) {
    ++stepNum;
  } else if (step == 0) {
    GuideTip3(booster);
  } else {
    GuideTip1();
  }
  if (step != last_step) return;
  Wallet().*kTaughtFlags[booster] = true;
  SaveManager::Instance().SaveGameData();
}

const GuideStep& AlgorithmGuide::BeginStep() {
  if (!gradeTip || gradeTip->node().doomed()) gradeTip = Spawn<GuideCtrl>(GuideCtrl::kPath, board().m_targetRoot);
  gradeTip->node().Show();
  GuideSwitch = true;
  return config->stepList[stepNum++];
}

void AlgorithmGuide::GuideTip1() {
  const GuideStep& step = BeginStep();
  gradeTip->SetTxt(step.guideText, [this] { HideGuide(); });
  // The button step before this one has left the panel blocking the board.
  gradeTip->SetPanelRaycastTarget(false);
  gradeTip->Show(step.isShowTap, FramePlace(board(), *gradeTip, step.kuangPos));
  for (const Vec2 lit : step.showPoints) {
    const Vec2 centre = GetPoint(Cell::FromVec(lit));
    gradeTip->AddCeil(centre.x, centre.y);
  }
  for (const Vec2 open : step.swapPoints) board().Guide_Arr[Cell::FromVec(open)] = true;
  if (!step.swapPoints.empty()) gradeTip->SetHandPos(GetPoint(Cell::FromVec(step.swapPoints[0])), step.direction);
}

void AlgorithmGuide::GuideTip3(int booster) {
  constexpr Vec2 kArrowOffset{0, 1.2f};  // World units.
  const GuideStep& step = BeginStep();
  gradeTip->node().BringToFront();
  gradeTip->SetTxt(step.guideText);
  gradeTip->Show(false, step.kuangPos);
  gradeTip->SetPanelRaycastTarget(true);

  GameToolCtrl& bar = *board().m_toolCtrl;
  bar.SetToolFree(booster);
  gradeTip->Lift(bar.button(booster));
  gradeTip->SetJiantou(bar.button(booster).world_position() + kArrowOffset);
  gradeTip->SetJiantouRotation(180);
}

void AlgorithmGuide::HideGuide() {
  if (!gradeTip) return;
  gradeTip->ReturnLifted();
  gradeTip->ClearMask();
  gradeTip->ui.m_jiantouObj->Hide();
  gradeTip->node().Hide();
  GuideSwitch = false;

  if (stepNum == std::ssize(config->stepList) && curLevel > kLastBasicsLevel && !BoosterTaughtAt(curLevel)) {
    ++stepNum;
    AlgorithmBring::Instance().InitBringTool();
  }
  board().ShowMasks(true);
}

Node& AlgorithmGuide::AddJianTou(NodeRef parent) {
  Node& arrow = Spawn(kArrowPath, parent);
  arrow.SetY(arrow.position().y - 300);
  return arrow;
}

}  // namespace orvane
