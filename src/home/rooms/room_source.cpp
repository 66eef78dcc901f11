/*
 * Serves rooms straight from the catalog, so each request is settled before its call returns: a
 * known layout succeeds, and any other key fails.
 */
#include "home/rooms/room_source.h"

#include "engine/catalog/catalog.h"

namespace orvane {
namespace {

bool IsShipped(const std::string& key) { return Catalog::Instance().FindLayout(key) != nullptr; }

std::shared_ptr<RoomTransfer> Ended(bool succeeded) {
  const auto state = succeeded ? RoomTransfer::State::kSucceeded : RoomTransfer::State::kFailed;
  // The fraction is 1 after a failure too, so callers must go by the state.
  return std::make_shared<RoomTransfer>(RoomTransfer{.state = state, .fraction = 1});
}

}  // namespace

void ShippedRooms::AskDownloadSize(const std::string& key, SizeCallback on_answer) {
  // Zero bytes means nothing to fetch, while no value means the room is unknown. The callback runs
  // inside this call.
  on_answer(IsShipped(key) ? std::optional<int64_t>(0) : std::nullopt);
}

std::shared_ptr<RoomTransfer> ShippedRooms::Download(const std::string& key) { return Ended(IsShipped(key)); }

std::shared_ptr<RoomTransfer> ShippedRooms::EnterScene(const std::string& address) {
  if (IsShipped(address)) LoadScene(address);
  return Ended(IsShipped(address));
}

}  // namespace orvane
