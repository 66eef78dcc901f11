/*
 * Shows what the player stands to lose by giving up the level, as icons and as one sentence. The
 * four stakes are gathered once into an array indexed by the Loss enum, and both the icons and the
 * sentence are derived from it. The drone phase changes the picture and the wording for the books.
 */
#include "home/books/lose_books.h"

#include <algorithm>

#include "events/boxing_duel/boxing_duel_manager.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "home/books/book_manager.h"

namespace orvane {
namespace {

std::string_view LossKey(LoseBooks::Loss loss, bool drone_phase) {
  switch (loss) {
    case LoseBooks::kSuperBall:
      return "supercolor_logo";
    case LoseBooks::kLightning:
      return "Lightning";
    case LoseBooks::kGift:
      return "winning_streak_fail4";
    default:
      return drone_phase ? "winning_streak_fail5" : "winning_streak_fail6";
  }
}

}  // namespace

std::array<bool, LoseBooks::kLosses> LoseBooks::Stakes() {
  const BoxingDuelData& duel = BoxingDuelManager::Instance().GetBoxingDuelData();
  // These values must stay in the order of the Loss enum, because they are read back by its
  // constants.
  return {SavedProgress().superball_open, duel.isOpen && duel.curLightGet > 0, Single().winCount > 0,
          Global().bookScore > 0};
}

std::string LoseBooks::Sentence(const std::array<bool, kLosses>& stakes, bool drone_phase) {
  std::vector<std::string> named;
  // The enum order is also the priority: with gift, lightning and books at stake, the sentence
  // names lightning and the gift.
  for (int loss = 0; loss < kLosses && named.size() < 2; ++loss) {
    if (stakes[loss]) named.push_back(Tr(LossKey(static_cast<Loss>(loss), drone_phase)));
  }
  if (named.size() == 2) return Tr("winning_streak_fail3", named[0], named[1]);
  if (named.size() == 1) return Tr("winning_streak_fail2", named[0]);
  return {};
}

void LoseBooks::OnCreated() {
  const auto stakes = Stakes();
  const bool drones = BookManager::Instance().IsDronePhase();
  const int count = static_cast<int>(std::ranges::count(stakes, true));
  ui_.m_superBallObj->SetActive(stakes[kSuperBall]);
  ui_.m_lightObj->SetActive(stakes[kLightning]);
  ui_.m_lightText->SetNumber(BoxingDuelManager::Instance().GetBoxingDuelData().curLightGet);
  // Icons give way when much is at stake: the books go at three losses, the gift only at all four.
  // The sentence does not depend on this.
  ui_.m_giftObj->SetActive(stakes[kGift] && count < kLosses);
  ui_.m_bookObj->SetActive(stakes[kBooks] && count < 3);
  ui_.m_bookNumText->SetNumber(Global().bookScore);
  if (drones) ui_.m_bookImage->SetPicture("books/drone");
  ui_.m_detailText->SetText(Sentence(stakes, drones));
  Utils::PopScale3(node().Child(0));
  Utils::PopScale3(node().Child(1), 0.1);
}

}  // namespace orvane
