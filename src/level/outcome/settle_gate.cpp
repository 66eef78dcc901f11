/*
 * Decides what happens once the board has come to rest. CheckFallEnd takes a settled board through
 * a fixed order: leftover matches, boosters still to be brought, a win, the next move, and last
 * the loss. A step that acts ends the call, so a later one can rely on the earlier ones having had
 * nothing to do. PrepareNextMove shares its shuffle counter and flag with the shuffling code, and
 * they carry over from one settle to the next.
 */
#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/rules/algorithm_match.h"
#include "engine/core/log.h"
#include "level/algorithm_ai.h"
#include "level/algorithm_bring.h"
#include "level/algorithm_dda.h"
#include "level/algorithm_validate.h"
#include "level/screen/game_role_ctrl.h"
#include "level/screen/level_music.h"

namespace orvane {
namespace {

constexpr float kSweepClearTime = 0.12f;
constexpr float kSweepCombineClearTime = 0.3f;

}  // namespace

void AlgorithmValidate::Init(GameControl& control) {
  AlgorithmBase::Init(control);
  m_harvesting = false;
  lost_ = false;
  paid_out_ = false;
  shuffled_in_vain_ = false;
  shuffles_in_a_row_ = 0;
}

void AlgorithmValidate::CheckFallEnd() {
  GameControl& level = board();
  if (!level.m_touchEnble || level.m_isShow || lost_ || m_harvesting || !level.IsQuiet()) return;
  if (AlgorithmMatch::Instance().MatchAll()) return SweepMatches();
  level.m_refillsAt.Reset(level.Row_InMap, level.Col_InMap);
  level.m_refillingSince.reset();

  AlgorithmBring& bring = AlgorithmBring::Instance();
  if (bring.CanBringTool()) {
    bring.InitBringTool();
    return;
  }

  level.m_gaming = false;
  if (CheckWin()) {
    level.m_roleSkel->PlayWin();
    level.m_isWin = true;
  }
  // m_isWin is tested apart from CheckWin because ImmediateWin can have set it already. The win
  // comes before the move count, so a last move that fills the targets still wins.
  if (level.m_isWin) return CheckGame();
  if (level.m_moveNum > 0 || level.IsCoinLevel()) return PrepareNextMove();
  RunOutOfMoves();
}

// A match that no landing has noticed is cleared as it stands, and builds nothing.
void AlgorithmValidate::SweepMatches() {
  LogError("Fall End Not Match !!");
  AlgorithmMatch::Group matched;
  AlgorithmMatch::Instance().MatchAll(matched);

  float clear_time = kSweepClearTime;
  int book_pieces = 0;
  for (Element* piece : matched) {
    // Cell and colour are copied before Clear, so the reactions below do not depend on what it
    // leaves in the piece.
    const Cell cell = piece->cell();
    const PieceColor color = piece->color();
    if (color == PieceColor::kBlue) ++book_pieces;
    if (piece->m_combining) {
      piece->m_combining = false;
      piece->m_buildType = SpecialType::No_Clear;
      clear_time = kSweepCombineClearTime;
    }
    piece->Clear(clear_time);
    AlgorithmDoObj::Instance().DoMatch(cell, color);
    AlgorithmCollect::Instance().CollectTarget(cell, TargetOf(color));
  }
  AlgorithmDoObj::Instance().DoGrass();
  AudioManger::PlayMatchSound();
  board().ScoreBookPieces(book_pieces);
}

void AlgorithmValidate::PrepareNextMove() {
  // After shuffles in vain, only a piece that could still become the propeller is worth another round.
  const bool shuffle_could_help =
      !shuffled_in_vain_ || !PlainPiecesToShuffle().empty() || !PlainPiecesUnderJam().empty();
  // Returning here keeps shuffles_in_a_row_ for the next settle, so its limit spans repeated
  // shuffles. It goes back to 0 below, when a settle needs no shuffle or none could help.
  if (AlgorithmBring::Instance().bringCount == 0 && shuffle_could_help && !CheckCanMatch()) return ExchangeBox();
  shuffles_in_a_row_ = 0;
  AlgorithmAi::Instance().StartTipAction();
  AlgorithmDda::Instance().SetWeidgtData();
}

void AlgorithmValidate::RunOutOfMoves() {
  LogInfo("You Lose!");
  board().m_roleSkel->PlayLose();
  AudioManger::PlaySound("ui_fuhuo");
  PauseLevelMusic();
  ShowFuhuo();
}

}  // namespace orvane
