#pragma once

#include <functional>
#include <map>
#include <vector>

#include "foundation/popups/pop_ui_data.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// The queue of the popups that features want to show. Each "ui_pop_event" opens the one at its head, but only six
/// such events count between two level starts. A name that has nothing to show, no layout in this build or no opener
/// that takes it, is dropped with a warning, and the event opens the next.
class UIPopManager : public SingletonComponentBase<UIPopManager> {
 public:
  enum class PopLayerName {
    DreamPassStart,
    DreamPassFinish,
    DreamPassUI,
    RemoveAdPack,
    CirclePack,
    BookStart,
    StartLayer,
    BigCatchPack,
    WeekendPack,
    TeamPack,
    SkyRace,
    SkyRace2,
    Rate,
    ChangeName,
    Daily,
    WelcomeGift,
    HunderdLevel,
    HighRewardAd,
    Bingo,
    ActiveSuperBall,
    BoxingFinish,
    SuperBall,
    PiggyBank,
    StarterPack,
    DreamPassBuy,
    CrazyGift,
    CouponLayer,
    TaskLayer,
    Merge,
    Animal,
    CardPark,
    IcecreamMerge,
    CardReceived,
    ChooseOnePack,
  };

  UIPopManager();
  /// Asking for the instance is what makes it listen; the boot scene does so through this.
  void Init() {}
  /// For tools, the live key "PopQueue": "names" lists the queue from its head, and writing a name to "tail" or
  /// "head" queues it as AddPopList or AddPopListFirst would.
  static void Expose();

  /// A name that is queued already keeps its place.
  void AddPopList(PopLayerName name);
  void AddPopListFirst(PopLayerName name);
  void RemovePopList(PopLayerName name);
  int GetPopListCount() const { return static_cast<int>(popLists.size()); }
  bool IsQueued(PopLayerName name) const;

  /// Most names just spawn a layout. A feature whose popup needs more, a condition or data, says here how it opens.
  /// The opener answers whether it showed something: false when it had nothing to show and opened nothing, so that
  /// the same event opens the next name.
  void SetOpener(PopLayerName name, std::function<bool()> opener) { openers_[name] = std::move(opener); }

  void UIPopEvent(PopUIData::Condistion condition);

  std::vector<PopLayerName> popLists;
  /// The reason of the last event that gave one.
  PopUIData::Condistion m_condition = PopUIData::Condistion::login;

 private:
  /// False when nothing was opened.
  bool Open(PopLayerName name);

  std::map<PopLayerName, std::function<bool()>> openers_;
};

using PopLayerName = UIPopManager::PopLayerName;

}  // namespace orvane
