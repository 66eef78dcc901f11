/*
 * Places the boosters that a level starts with: the chosen ones, a free one drawn by roulette and
 * the gift for a win streak. InitTool starts it, and when no guide is shown InitBringTool runs
 * these stages in turn with touch off, then calls CheckFallEnd. The stages draw from candidates_,
 * and a drawn piece leaves that list, so two draws do not give the same one. The piece turns
 * special only later, in Convert, which checks it again because the board may have changed by
 * then.
 */
#include <algorithm>

#include "board/effects/algorithm_action.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_special.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/game_config.h"
#include "foundation/state/global.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_dda.h"
#include "level/algorithm_guide.h"
#include "level/algorithm_validate.h"
#include "level/boosters/brought_boosters.h"
#include "level/boosters/tool_icon.h"

namespace orvane {
namespace {

constexpr double kPlacementPause = 0.2;
constexpr double kBoosterInterval = 0.15;
constexpr double kConversionDelay = 0.35;
constexpr double kGiftInterval = 0.1;
constexpr double kGiftFlightTime = 0.7;

// Stricter than InitBoxList, which also takes plain pieces that are in motion.
bool CanBeConverted(const Handle<Element>& piece) {
  return piece && piece->IsPlain() && piece->IsIdleStatus() && !piece->m_stoping && !piece->m_jumping &&
         !piece->m_swaping;
}

}  // namespace

void AlgorithmBring::Init(GameControl& control) {
  AlgorithmBase::Init(control);
  bringCount = 0;
}

void AlgorithmBring::InitTool() {
  bringCount = 0;
  AlgorithmGuide::Instance().ReSet();
  ContinueGame();
}

void AlgorithmBring::ContinueGame() {
  if (AlgorithmGuide::Instance().ShowGuide()) {
    board().m_touchEnble = true;
    board().ShowMasks(false);
  } else {
    InitBringTool();
  }
}

// bringCount is read before EnoughtCount recounts it, so once InitBringTool has set it to 0 the
// answer is no without a recount.
bool AlgorithmBring::CanBringTool() { return bringCount > 0 && EnoughtCount() && !board().m_isWin; }

// The streak's gift asks for room even at the levels where it is not given yet.
bool AlgorithmBring::EnoughtCount() {
  // With two boosters chosen, the free one and a gift of three this is 2 + 1 + 3 = 6, and the
  // strict comparison then needs at least 7 plain, uncovered pieces.
  bringCount = std::ranges::count(Global().bringBoosts, true) + Global().freeBoosts + StreakGiftSize(Single().winCount);
  return bringCount < std::ssize(InitBoxList());
}

AlgorithmBring::Candidates AlgorithmBring::InitBoxList() const {
  Candidates list;
  for (const Cell cell : board().cells()) {
    Element* piece = board().PieceAt(cell);
    if (piece && piece->IsPlain() && !board().IsCovered(cell)) list.push_back(piece);
  }
  return list;
}

Handle<Element> AlgorithmBring::GetBoxByList(Candidates& list) {
  if (list.empty()) return nullptr;
  const auto drawn = list.begin() + Rng().Int(0, static_cast<int>(list.size()));
  Handle<Element> piece = *drawn;
  list.erase(drawn);
  return piece;
}

AlgorithmBring::Choice AlgorithmBring::Choose(SpecialType special, Candidates& list) {
  const Handle<Element> piece = GetBoxByList(list);
  return {piece, piece ? piece->cell() : Cell{}, special};
}

void AlgorithmBring::BringIn(SpecialType special, Candidates& list) {
  // The piece is drawn now, not when the time is up, so the caller's list may be gone by then. An
  // empty list places nothing.
  if (!list.empty()) board().HoldFor(kConversionDelay, [this, choice = Choose(special, list)] { Convert(choice); });
}

void AlgorithmBring::Convert(const Choice& choice) {
  Handle<Element> piece = choice.piece;
  // The special has been paid for, so a piece that has moved or gone since the draw is replaced by another.
  if (!CanBeConverted(piece) || piece->cell() != choice.cell) {
    // This list is fresh, so it may yield a piece that another pending choice holds; that choice
    // then fails the check above and draws again.
    Candidates others = InitBoxList();
    std::erase_if(others, std::not_fn(CanBeConverted));
    piece = GetBoxByList(others);
  }
  if (!piece) return;

  const Cell cell = piece->cell();
  AlgorithmCollect::Instance().CollectTarget(cell, TargetOf(piece->color()));
  piece->SetSpectial(choice.special, true);
  AlgorithmSpecial::Instance().MakeCombine(cell, choice.special, true);
  AlgorithmAction::Instance().BuildAction(cell);
}

Task AlgorithmBring::InitBringTool() {
  board().m_touchEnble = false;
  candidates_ = InitBoxList();
  const bool has_room = EnoughtCount();
  // Zeroed before the first wait, so that CanBringTool says no during the placement. Without room
  // the flags stay set and nothing is charged.
  if (has_room) bringCount = 0;
  co_await Seconds(kPlacementPause);

  if (has_room) {
    co_await PlaceChosenBoosters();
    if (std::exchange(Global().freeBoosts, false)) co_await PlaceFreeBooster();
    const int streak = Single().winCount;
    if (StreakGiftSize(streak) > 0 && Global().curLevel >= GameConfig::OpenWinLevel) co_await PlaceStreakGift(streak);
    co_await Seconds(kPlacementPause);
  }

  board().m_touchEnble = true;
  AlgorithmDda::Instance().SetWeidgtData();
  // The gate has turned every caller away while touch was off, and nobody has looked for a first move yet.
  AlgorithmValidate::Instance().CheckFallEnd();
}

Task AlgorithmBring::PlaceChosenBoosters() {
  bool charged = false;
  for (size_t i = 0; i < kBroughtBoosters.size(); ++i) {
    if (!Global().bringBoosts[i]) continue;
    // The pause goes by place in the table, not by how many were placed, so a lone booster in a
    // later place waits too.
    if (i > 0) co_await Seconds(kBoosterInterval);
    Global().bringBoosts[i] = false;
    SaveManager::Instance().UseTool(kBroughtBoosters[i].reward, 1);
    BringIn(kBroughtBoosters[i].special, candidates_);
    charged = true;
  }
  if (charged) SaveManager::Instance().SaveGameData();
}

Task AlgorithmBring::PlaceFreeBooster() {
  constexpr int kBoosterCount = kBroughtBoosters.size();
  co_await Seconds(kBoosterInterval);
  // Two whole rounds, and then on to any of the icons.
  const int steps = 2 * kBoosterCount + Rng().Int(0, kBoosterCount);
  AudioManger::PlaySound("coin_counter");
  const Handle<Node> roulette = Spawn(kRoulettePath, Global().UIRoot);
  roulette->Child("icon").Get<ToolIcon>().StartRollIndex(steps);
  co_await Seconds(steps * ToolIcon::kRollStepTime + 0.2);

  // The roll ends on picture steps - 1. Were there three boosters, a draw of 1 would give 2 * 3 +
  // 1 = 7 steps, ending at 6 % 3 = 0, the first. The icon must therefore list its pictures in the
  // order of kBroughtBoosters.
  BringIn(kBroughtBoosters[(steps - 1) % kBoosterCount].special, candidates_);
  co_await Seconds(0.1);
  ScaleTo(roulette, 0, 0.2).With(Ease::kInBack);
  co_await Seconds(0.2);
  roulette->Destroy();
}

Task AlgorithmBring::PlaceStreakGift(int streak) {
  const int count = StreakGiftSize(streak);
  std::vector<Choice> gifts;
  for (int i = 0; i < count; ++i) gifts.push_back(Choose(kStreakGifts[i].special, candidates_));
  co_await Seconds(0.3);

  AudioManger::PlaySound("fly2");
  const Handle<Node> banner = Spawn(StreakBannerPath(streak), board().m_ActionRoot);
  banner->SetY(400);
  MoveYTo(banner, 0, 0.3).With(Ease::kLinear);
  co_await Seconds(1);

  for (int i = 0; i < count; ++i) ThrowGift(banner->Child(0).Child(i), gifts[i], i * kGiftInterval);
  // With three gifts the banner starts to shrink after 0.7, while the last gift leaves at 0.2 and
  // lands at 0.9.
  co_await Seconds(0.4 + count * kGiftInterval);
  ScaleTo(banner, 0, 0.3).With(Ease::kInBack);
  AudioManger::PlaySound("fly1");
  co_await Seconds(streak == kLongestStreak ? 0.6 : 0.8);
  banner->Destroy();
}

void AlgorithmBring::ThrowGift(Node& slot, const Choice& choice, double delay) {
  FadeTo(slot.Child(0), 0, 0.3).Delay(delay);
  // It leaves the banner, which shrinks away before the last gift lands.
  const Handle<Node> icon = slot.Child(1);
  icon->SetParent(*board().m_ActionRoot);
  Spawn(kGiftTrailPath, icon).SendToBack();

  const Vec2 target = board().m_elementRoot->ToWorld(GetPoint(choice.cell));
  // Lower targets get a higher arc: y = 2 gives a height of 1, y = -2 one of 3.
  JumpTo(icon, target, 2 - target.y / 2, kGiftFlightTime, Space::kWorld).With(Ease::kInSine).Delay(delay);
  board().HoldFor(delay + kGiftFlightTime, [this, icon, choice] {
    icon->Destroy();
    Convert(choice);
  });
}

}  // namespace orvane
