#include "foundation/team/team_records.h"

#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/team/value_check.h"

namespace orvane::MyTeam {
namespace {

// A player's looks, as the views that draw them know them. Ids above these draw the last one, so the range only
// keeps such an id from being stored.
void CheckAvatar(ValueCheck& check, std::string_view name, int& value) {
  check.Range(name, value, 0, AvatarCtrl::MaxCount);
}
void CheckBanner(ValueCheck& check, std::string_view name, int& value) {
  check.Range(name, value, 0, BannerObjCtrl::MaxCount);
}
// What every row shows of the player it is about: the pass's crown, the avatar and its frame.
void CheckLooks(ValueCheck& check, int& isGoldenPass, int& avatar, int& frameId) {
  check.Flag("isGoldenPass", isGoldenPass);
  CheckAvatar(check, "avatar", avatar);
  CheckBanner(check, "frameId", frameId);
}

}  // namespace

void TeamData::CheckValues(ValueCheck& check) {
  check.Id("id", id);
  check.Range("capacity", capacity, 0, kMaxTeamMembers);
  check.Range("requiredLevel", requiredLevel, 0);
  check.Range("score", score, 0);
}

void UserInfo::CheckValues(ValueCheck& check) {
  check.Id("id", id);
  CheckLooks(check, isGoldenPass, avatar, frameId);
  check.Flag("isLeader", isLeader);
  check.Id("teamId", teamId);
  check.Range("level", level, 0);
  check.Range("userStar", userStar, 0);
  CheckBanner(check, "banner", banner);
  check.Range("pendant1", pendant1, 0, CharmCtrl::kCharmCount);
  check.Range("pendant2", pendant2, 0, CharmCtrl::kCharmCount);
  check.Time("joinTeamTime", joinTeamTime);
  check.Range("kingSCupLevel", kingSCupLevel, 0);
  check.Range("lightingFlushLevel", lightingFlushLevel, 0);
  check.Range("skyRaceLevel", skyRaceLevel, 0);
  check.Range("teamBattleLevel", teamBattleLevel, 0);
  check.Range("teamTreasureLevel", teamTreasureLevel, 0);
  check.Range("helps", helps, 0);
  check.Range("champion", champion, 0);
}

void ItemInfo::CheckValues(ValueCheck& check) {
  check.Id("id", id);
  check.Id("teamId", teamId);
  check.Id("userId", userId);
  check.Time("time", time);
  CheckLooks(check, isGoldenPass, avatar, frameId);
}

// Every type other than lives asks for potions, so any type can be.
void LivesInfo::CheckValues(ValueCheck& check) {
  ItemInfo::CheckValues(check);
  check.Flag("isUsed", isUsed);
  check.Range("helpCount", helpCount, 0, kMaxHelps);
}

void OrderInfo::CheckValues(ValueCheck& check) {
  ItemInfo::CheckValues(check);
  check.Range("amount", amount, 0);
  check.Time("createTime", createTime);
}

void TeamCardInfo::CheckValues(ValueCheck& check) {
  ItemInfo::CheckValues(check);
  check.Range("type", type, 0);
  check.Range("versions", versions, 0);
  CheckAvatar(check, "toUserAvatar", toUserAvatar);
}

void HelpInfo::CheckValues(ValueCheck& check) {
  check.Id("id", id);
  check.Id("livesId", livesId);
  check.Id("helpUserId", helpUserId);
  check.Time("createTime", createTime);
  check.Range("type", type, kLivesType, kPotionType);
}

}  // namespace orvane::MyTeam
