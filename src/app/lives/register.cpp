#include "app/lives/register.h"

#include <utility>

#include "app/lives/free_lives_reward.h"
#include "app/lives/full_lives.h"
#include "app/lives/more_lives.h"
#include "engine/catalog/catalog.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

/// What the lives popups read: the count, the refill clock and the window of unlimited lives.
struct LivesState {
  int energy = 0;
  DateTime lastTime;
  bool unlimitOpen = false;
  std::int64_t unlimitTime = 0;
  int unlimitNum = 0;

  bool operator==(const LivesState&) const = default;

  static LivesState Current() {
    const SingleData& single = Single();
    return {Wallet().energy, single.lastTime, single.unlimitOpen, single.unlimitTime, single.unlimitNum};
  }
  void Apply() const {
    SingleData& single = Single();
    single.lastTime = lastTime;
    single.unlimitOpen = unlimitOpen;
    single.unlimitTime = unlimitTime;
    single.unlimitNum = unlimitNum;
    // The top bar follows the count; its clock reads the rest each second.
    if (std::exchange(Wallet().energy, energy) != energy) EventManager::TriggerEvent(events::kOnUpdateLife);
  }
};

/// Gives the player's own lives back when the sample's popup goes as it came. What was done in it stands, as it would
/// have in play: a gift claimed or lives bought there are not taken back while what they cost stays spent.
class PlayersLives : public Component {
 public:
  PlayersLives(LivesState kept, LivesState shown) : kept_(kept), shown_(shown) {}

 private:
  void OnDestroyed() override {
    if (LivesState::Current() != shown_) return;
    kept_.Apply();
    SaveManager::Instance().SaveGameData();
  }

  LivesState kept_;
  LivesState shown_;
};

/// Opens `path` as a player meets it, with full lives or with none, a refill that has just begun and no unlimited
/// lives, so that the top bar and the popup tell the same story whatever was opened before. The player's own lives
/// are back once it closes untouched.
void OpenWithLives(std::string_view path, bool full) {
  const LivesState kept = LivesState::Current();
  const LivesState shown{.energy = full ? LifeManager::Instance().Max_Life : 0, .lastTime = Now()};
  shown.Apply();
  OpenPopup(path).Add<PlayersLives>(kept, shown);
}

}  // namespace

void RegisterLivesPopups() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(FullLives::kPath, FullLives::Build, [] { OpenWithLives(FullLives::kPath, true); });
  catalog.AddScreen(MoreLives::kPath, BuildMoreLives, [] { OpenWithLives(MoreLives::kPath, false); });
  catalog.AddScreen(FreeLivesReward::kPath, BuildFreeLivesReward, [] { OpenWithLives(FreeLivesReward::kPath, false); });
}

}  // namespace orvane
