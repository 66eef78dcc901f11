#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

/// A download or a scene load, which its source keeps up to date. Dropping the pointer releases it.
struct RoomTransfer {
  enum class State { kRunning, kSucceeded, kFailed };
  /// Why a transfer failed, as far as its source can tell; each has a text of its own for the player.
  enum class Failure { kUnknown, kNoConnection, kTimeout, kNotFound, kDiskFull, kBadData };

  State state = State::kRunning;
  /// From 0 to 1.
  float fraction = 0;
  Failure reason = Failure::kUnknown;
  /// The source's own words, for the log.
  std::string failure;
};

/// Where the content of rooms comes from.
class RoomSource {
 public:
  /// The bytes still to fetch, or nothing when that cannot be found out.
  using SizeCallback = std::function<void(std::optional<int64_t> bytes)>;

  virtual ~RoomSource() = default;
  virtual void AskDownloadSize(const std::string& key, SizeCallback on_answer) = 0;
  virtual std::shared_ptr<RoomTransfer> Download(const std::string& key) = 0;
  virtual std::shared_ptr<RoomTransfer> EnterScene(const std::string& address) = 0;
};

/// The catalog, which ships every room and so never has anything to fetch.
class ShippedRooms : public RoomSource {
 public:
  void AskDownloadSize(const std::string& key, SizeCallback on_answer) override;
  std::shared_ptr<RoomTransfer> Download(const std::string& key) override;
  std::shared_ptr<RoomTransfer> EnterScene(const std::string& address) override;
};

}  // namespace orvane
