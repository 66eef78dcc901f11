/*
 * Turns a card's address into its shared id and back, and finds the card's entry in its set's
 * table.
 */
#include "events/album/paster_data.h"

#include <charconv>

#include "engine/core/fault.h"
#include "engine/storage/table.h"

namespace orvane {
namespace {

constexpr int kIdsPerSet = 10000;
/// Only an id's last two digits count the card.
constexpr int kCardDigits = 100;

}  // namespace

std::string CardIdOf(CardAddress card) { return std::to_string((card.x + 1) * kIdsPerSet + card.y + 1); }

std::optional<CardAddress> ParseCardId(std::string_view id) {
  int number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  // Text left over after the digits refuses the id as well.
  if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  // For 30007 the set is 30007 / 10000 - 1 = 2 and the card 30007 % 100 - 1 = 6. An id such as
  // 30000 gives card -1, which the range check refuses.
  const CardAddress card{number / kIdsPerSet - 1, number % kCardDigits - 1};
  if (card.x < 0 || card.x >= kAlbumSets || card.y < 0 || card.y >= kCardsPerSet) return std::nullopt;
  return card;
}

const PasterData& CardDataOf(CardAddress card) {
  return At(Table<PasterConfig>("Configs/pasterConfig" + std::to_string(card.x + 1)).datas, card.y);
}

}  // namespace orvane
