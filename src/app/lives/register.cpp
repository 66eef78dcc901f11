#include "app/lives/register.h"

#include <vector>

#include "app/lives/free_lives_reward.h"
#include "app/lives/full_lives.h"
#include "app/lives/more_lives.h"
#include "engine/catalog/catalog.h"
#include "engine/core/singleton.h"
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

  static LivesState Of(const SaveData& data) {
    const SingleData& single = data.singleData;
    return {data.walletData.energy, single.lastTime, single.unlimitOpen, single.unlimitTime, single.unlimitNum};
  }
  static LivesState Current() { return Of(SaveManager::Instance().GetSaveData()); }

  void Into(SaveData& data) const {
    SingleData& single = data.singleData;
    single.lastTime = lastTime;
    single.unlimitOpen = unlimitOpen;
    single.unlimitTime = unlimitTime;
    single.unlimitNum = unlimitNum;
    data.walletData.energy = energy;
  }
  void Apply() const {
    const int before = Wallet().energy;
    Into(SaveManager::Instance().GetSaveData());
    // The top bar follows the count; its clock reads the rest each second.
    if (before != energy) EventManager::TriggerEvent(events::kOnUpdateLife);
  }
};

/// The lives samples that are open, the latest last. While the lives are as the latest shows them, the main save
/// stores the player's own from before the first: a sample is never saved. Once something was done in it, what it
/// did is saved, as it stands when the sample closes.
struct OpenSamples : Singleton<OpenSamples> {
  struct Sample {
    const Component* popup;
    LivesState players;
    LivesState shown;
  };

  void Changed() const {
    if (open.empty()) return SaveManager::Instance().StoreAs({});
    SaveManager::Instance().StoreAs([players = open.front().players, shown = open.back().shown](SaveData& data) {
      if (LivesState::Of(data) == shown) players.Into(data);
    });
  }

  std::vector<Sample> open;
};

/// Gives the player's own lives back when the sample's popup goes as it came. What was done in it stands, as it would
/// have in play: a gift claimed or lives bought there are not taken back while what they cost stays spent.
class PlayersLives : public Component {
 public:
  PlayersLives(LivesState kept, LivesState shown) : kept_(kept), shown_(shown) {
    OpenSamples& samples = OpenSamples::Instance();
    samples.open.push_back({this, samples.open.empty() ? kept : samples.open.front().players, shown});
    samples.Changed();
  }

 private:
  void OnDestroyed() override {
    OpenSamples& samples = OpenSamples::Instance();
    std::erase_if(samples.open, [this](const OpenSamples::Sample& sample) { return sample.popup == this; });
    samples.Changed();
    if (LivesState::Current() == shown_) kept_.Apply();
    // Whatever stands now, as the writes while it was open stored the player's own lives.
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
