/*
 * Fills the rows of the champions' ranking and opens a player's team on a click.
 * ChampionRank::AddRow builds an empty row, after which Init must be called to fill it; SetOwner
 * and the reward calls then adjust it. The row keeps a copy of the player's record for the click.
 */
#include "events/champion/champion_rank.h"

#include "engine/catalog/catalog.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "team/shared/row_bubbles.h"

namespace orvane {
namespace {

constexpr int kMedalRanks = 3;
/// A name without a team under it moves to the middle of the row.
constexpr float kLoneNameDrop = 20;

}  // namespace

// A coin needs no new picture, as the row is built with one.
void ChampionReward::SetReward(const RewardStep& step) {
  if (step.type != RewardType::Coin) logoImage->SetPicture(RewardIconPath(step.type));
  numText->SetText(fmt::format("+{}", step.num));
}

void ChampionsItem::OnStarted() { node().Get<Button>().OnClick(this, &ChampionsItem::OnClickEvent); }

// Call it once per row: the name is lowered from where it stands, so a second call without a team
// would lower it by 40 instead of 20.
void ChampionsItem::Init(int index, const MyTeam::PlayerInfo& player) {
  userInfo = player;
  const bool in_team = player.teamId != 0;
  for (const Handle<Label>& name : {ui_.m_nameText, ui_.m_nameText2}) {
    name->SetText(player.name);
    // Shows the gilded label for a gold pass and the plain one otherwise, so exactly one is
    // visible.
    name->node().SetActive((name == ui_.m_nameText2) == (player.isGoldenPass == 1));
    if (!in_team) name->node().SetY(name->node().position().y - kLoneNameDrop);
  }
  ui_.m_teamText->SetText(player.teamName);
  ui_.m_teamText->node().SetActive(in_team);
  ui_.m_scoreText->SetNumber(player.champion);

  const std::string avatar = fmt::format("tuandui/vorn_userlogo/{}", player.avatar);
  // An avatar the catalog does not know leaves the default picture in place.
  if (Catalog::Instance().FindPicture(avatar)) ui_.m_logoImage->SetPicture(avatar);

  // Index 2 gets the medal "champion/rank_3", and index 3 the number 4.
  const bool has_medal = index < kMedalRanks;
  ui_.m_rankImage->node().SetActive(has_medal);
  ui_.m_rankText->node().SetActive(!has_medal);
  ui_.m_rankText->SetNumber(index + 1);
  if (has_medal) ui_.m_rankImage->SetPicture(fmt::format("champion/rank_{}", index + 1));
}

// The name "card" must match the panel that BuildChampionsItem makes.
void ChampionsItem::SetOwner() { kit::SetTone(node().Child("card"), kit::kGo); }

void ChampionsItem::OnClickEvent() {
  AudioManger::PlayButtonSound();
  // A player without a team has no team to show.
  if (userInfo.teamId != 0) ViewTeam::Open(node(), ui_.m_logoImage->node(), userInfo.teamId);
}

ChampionsItem& ChampionRank::AddRow() { return Build(rows_, "ChampionsItem", BuildChampionsItem).Get<ChampionsItem>(); }

}  // namespace orvane
