// Server reply text, as the team client reads it: the envelope, its data as records and lists, and the log line.

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "foundation/team/team_records.h"
#include "foundation/team/team_reply.h"
#include "foundation/team/user_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  SetLogLevel(LogLevel::kSilent);
  const TeamReply reply(std::string(reinterpret_cast<const char*>(data), size));
  reply.readable();
  reply.refused();
  reply.ForLog();
  reply.Data<MyTeam::UserInfo>();
  reply.Data<MyTeam::TeamData>();
  reply.Data<UserConfig>();
  reply.List<MyTeam::ChatInfo>();
  reply.List<MyTeam::LivesInfo>();
  reply.List<MyTeam::TeamCardInfo>();
  reply.List<MyTeam::HelpInfo>();
  reply.List<MyTeam::PlayerInfo>();
  return 0;
}
