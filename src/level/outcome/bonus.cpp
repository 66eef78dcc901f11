/*
 * Plays out a won level, from the logo to the payout. LevelComplete shows the logo, then
 * HarvestTimeTor throws the spare moves at plain pieces, Land turns these into specials and
 * DoHarvest sets them off. A tap, or a coin level, goes through OnSkipPanelClick to ShowWinLayer,
 * which pays. m_isSkip stops the running tasks at their next check, m_isShow keeps the payout from
 * starting twice, and paid_out_ decides whether a spare move is credited by Land or by
 * ShowWinLayer.
 */
#include <algorithm>

#include "board/effects/algorithm_action.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_special.h"
#include "board/reactions/target_bar.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/adverts/level_interstitial.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/game_config.h"
#include "foundation/state/global.h"
#include "foundation/util/screen_fit.h"
#include "foundation/util/utils.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_validate.h"
#include "level/level_progress.h"
#include "level/outcome/outcome_layouts.h"
#include "level/screen/level_music.h"
#include "level/statistics/level_record_manager.h"

namespace orvane {
namespace {

// The logo's opening takes 2 and its queued end 0.4, so it has vanished shortly before this is up.
constexpr double kLogoTime = 2.5;
constexpr double kFlightInterval = 0.1;
constexpr double kFlightTime = 0.5;
constexpr float kFiringInterval = 0.2f;
constexpr double kWinPopupDelay = 0.3;

/// What a move that was not needed earns in the books event's book phase, a duel and the daily task.
constexpr int kSpareMoveWorth = 5;
constexpr std::array kBonusSpecials = {SpecialType::Row_Clear, SpecialType::Col_Clear, SpecialType::Area_Clear,
                                       SpecialType::Fly_Clear};

// Three moves are worth 3 * 5 = 15 to the duel and the daily task, and to the books 15 in the book
// phase or 3 outside it. Has to run before paid_out_ is set, as the counters ignore later calls.
void CreditSpareMoves(int moves) {
  if (Global().curLevel >= GameConfig::OpenBooksLevel && Global().isOpenBooks) {
    AddBookScore(BoardHooks::Instance().books_phase() == BooksPhase::kBook ? kSpareMoveWorth * moves : moves);
  }
  AddDuelHits(kSpareMoveWorth * moves);
  CountForTask(BoardTask::kGreenPieces, kSpareMoveWorth * moves);
}

}  // namespace

/// A spare move on its way from the counter to the piece that it makes special.
struct AlgorithmValidate::BonusFlight {
  Handle<Element> piece;
  // Where the special goes off if the piece is gone on arrival.
  Cell cell;
  SpecialType type;
  Handle<Node> trail;
};

void AlgorithmValidate::Celebrate() {
  PauseLevelMusic();
  AudioManger::PlaySound("levelcomplete");
  LogInfo("LevelComplete!");
  DoFireWork();
  m_logoSkel = Spawn(kWinLogoPath, Global().UIRoot);
  m_logoSkel->SetScale(ScreenFitScale());
  board().TouchPanel->Show();
}

// Only the show: the button pops up after 2 and the logo goes after 7, with nothing paid or saved.
void AlgorithmValidate::EditorWin() {
  Celebrate();
  Sequence(this).Wait(2).Call([this] { Utils::PopScale(m_logoSkel->Child("playBtn")); }).Wait(5).Call([this] {
    board().TouchPanel->Hide();
    m_logoSkel->Destroy();
  });
}

void AlgorithmValidate::LevelComplete() {
  Celebrate();
  m_logoSkel->Get<Rig>().Queue("end");
  board().m_skipObj->Show();
  board().TouchPanel->Get<Button>().OnClick(this, &AlgorithmValidate::OnSkipPanelClick);

  After(kLogoTime, [this] {
    LogInfo("m_isSkip {}", board().m_isSkip);
    // After a tap during the logo m_isShow is already set and this call does nothing; a coin level
    // skips the harvest.
    if (board().m_isSkip || board().IsCoinLevel()) {
      OnSkipPanelClick();
    } else {
      m_logoSkel->Hide();
      // Faded but not hidden, so its button can still take the tap that skips.
      FadeGraphicTo(board().TouchPanel, 0, 0.1);
      ChangeCoinTarget();
      HarvestTime();
    }
    ShowInterstitialIfDue();
  });
}

Task AlgorithmValidate::DoFireWork() {
  constexpr int kCount = 4;
  constexpr int kReach = 300;
  co_await Seconds(0.1);
  for (int i = 0; i < kCount && !board().m_isSkip; ++i) {
    Node& firework = Spawn("game_prefabs/FireWork", board().m_ActionRoot);
    firework.SetPosition({CosmeticRng().Int(-kReach, kReach), CosmeticRng().Int(-kReach, kReach)});
    firework.DestroyAfter(2);
    co_await Seconds(0.3);
  }
}

void AlgorithmValidate::ChangeCoinTarget() {
  ShowCoinCounter(board());
  Utils::PopScale(board().m_targetBox[0]);
}

void AlgorithmValidate::HarvestTime() {
  if (!board().m_isSkip) HarvestTimeTor();
}

Task AlgorithmValidate::HarvestTimeTor() {
  co_await Seconds(0.2);
  std::vector<Handle<Element>> candidates;
  for (const Cell cell : board().cells()) {
    if (Element* piece = board().PieceAt(cell); piece && piece->IsPlain()) candidates.push_back(piece);
  }
  // Counts launches on a local copy, since m_moveNum goes down as the flights land. Pieces are
  // drawn without repeats, so with 12 moves and 9 plain pieces 9 are thrown.
  for (int moves = board().m_moveNum; moves > 0 && !candidates.empty() && !board().m_isSkip; --moves) {
    co_await Seconds(kFlightInterval);
    const Handle<Element> piece = AlgorithmBring::GetBoxByList(candidates);
    if (piece && !board().m_isSkip) Launch(*piece);
  }
  // Longer than kFlightTime, so the last flight has landed. Five moves thrown have then brought
  // m_moveNum to 0, and the step below makes it -1.
  co_await Seconds(1);
  if (board().m_isSkip) co_return;
  // Below 0 tells the settle gate that the flights are over.
  --board().m_moveNum;
  DoHarvest();
}

void AlgorithmValidate::Launch(Element& piece) {
  Node& trail = Spawn("vorn_effect/Trail_3", board().m_ActionRoot);
  trail.SetWorldPosition(board().m_moveText->node().world_position());
  Utils::SetLiziScale(trail, 0.6f);
  AudioManger::PlaySound("colorbomb_ray3");
  MoveTo(trail, GetPoint(piece.cell()), kFlightTime);
  const BonusFlight flight{piece, piece.cell(), Rng().Pick(kBonusSpecials), trail};
  After(kFlightTime, [this, flight] { Land(flight); });
}

// A skip does not cancel the flights. One that lands within kWinPopupDelay of the tap is still
// credited here and lowers m_moveNum; a later one finds paid_out_ set, and ShowWinLayer has paid
// for it.
void AlgorithmValidate::Land(const BonusFlight& flight) {
  if (flight.trail) flight.trail->Destroy();
  // A skip has paid this move as an unspent one.
  if (paid_out_) return;

  if (flight.piece) flight.piece->SetSpectial(flight.type, true);
  const Cell cell = flight.piece ? flight.piece->cell() : flight.cell;
  AlgorithmSpecial::Instance().MakeCombine(cell, flight.type, true);
  AlgorithmAction::Instance().BuildAction(cell);
  --board().m_moveNum;
  board().SetMove();

  if (BoardHooks::Instance().duel_running()) AlgorithmAction::Instance().LightAction(cell, kSpareMoveWorth);
  CreditSpareMoves(1);
  CountForTask(BoardTask::kPropellers, 1);
}

Task AlgorithmValidate::DoHarvest() {
  m_harvesting = true;
  bool fired = false;
  const CellRange cells = board().cells(Scan::kRowsDown);
  for (const Cell cell : cells) {
    // Read only when the scan gets here, so a special that an earlier blast has already set off is
    // passed over.
    Element* piece = board().PieceAt(cell);
    if (!piece || !piece->IsArmed()) continue;
    piece->Clear(kFiringInterval);
    fired = true;
    co_await Seconds(kFiringInterval);
  }
  m_harvesting = false;
  // With nothing to fire, the board waits for the player's tap.
  if (fired) CheckFallEnd();
}

// Says no after a skip, even with armed pieces left.
bool AlgorithmValidate::HasSpecial() const {
  return !board().m_isSkip && std::ranges::any_of(board().cells(), [this](Cell cell) {
    const Element* piece = board().PieceAt(cell);
    return piece && piece->IsArmed();
  });
}

void AlgorithmValidate::OnSkipPanelClick() {
  LogInfo("OnSkipPanelClick");
  GameControl& level = board();
  if (level.m_isShow) return;
  level.m_isShow = true;
  level.m_isSkip = true;
  for (const Handle<Node>& part : {m_logoSkel, level.m_skipObj, level.TouchPanel, level.m_ActionRoot}) {
    if (part) part->Hide();
  }
  EventManager::TriggerEvent(events::kHideGameSceneArea);
  After(kWinPopupDelay, [this] { ShowWinLayer(); });
}

void AlgorithmValidate::ShowWinLayer() {
  GameControl& level = board();
  // A finished harvest can leave -1 here, which would take a coin away.
  level.m_moveNum = std::max(level.m_moveNum, 0);
  level.m_coinNum += level.m_moveNum;
  CreditSpareMoves(level.m_moveNum);
  // From here AddBookScore is shut off. It would copy m_bookScore over the multiplied global: with
  // 40 points and a multiple of 2, five more would turn 80 into 45.
  paid_out_ = true;

  SavedProgress().get_item_count = level.m_multiple;
  Global().coinNum = level.m_coinNum;
  Global().playNext = true;
  Global().bookScore *= level.m_multiple;
  Single().createSpecialRate = 0;
  SaveManager::Instance().AddCoin(level.m_coinNum, "level_win");
  SaveManager::Instance().SaveGameData();
  AudioManger::PlaySound("success");

  // Only a win at the first attempt, and without a revive, has moves to spare in the statistics.
  if (level.remainMove < 0 || SavedProgress().levelFailCount > 0) level.remainMove = 0;
  LevelScreens::Instance().show_win(level.IsCoinLevel());
  LevelRecordManager& records = LevelRecordManager::Instance();
  if (level.IsCoinLevel()) {
    records.UpdateDdaPrecent(Global().curLevel);
  } else {
    records.GameWin(level.m_difficulty, level.texiaoCount, level.remainMove, level.maxMoveNum);
  }
}

}  // namespace orvane
