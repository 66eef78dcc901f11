#pragma once

#include <vector>

#include "engine/storage/save_file.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/state/singletons.h"
#include "home/books/book_data.h"

namespace orvane {

class BookPanel;
class Node;

/// Owns the books event: in each half of the week, won levels collect books or drones, which climb a track of
/// stages that each pay a reward. The home panel shows it and plays the points of a won level onto it.
class BookManager : public SingletonComponentBase<BookManager> {
 public:
  static constexpr std::string_view kPanelPath = "Assets/Module/book/Prefabs/BookOfTreasure";

  BookData& GetBookData() { return *file_; }
  void LoadGameData() { file_.Load(); }
  void SaveData() { file_.Save(); }
  SaveFileBase& file() { return file_; }

  /// The home schedule's step: the panel, from the level that opens the event.
  void Init(Node& root);
  /// Flies the won level's points onto the panel, and calls back once they are counted and every stage they
  /// reach has paid. With no panel or no points it calls back at once.
  void PlayBookAction(Callback callback);

  /// Starts the first phase, or the next one once the running one has ended; each start queues the intro. Then
  /// decides whether levels collect points. Answers the current stage's index, or the number of stages when the
  /// track is complete.
  int CheckPhase();
  /// The running phase's track.
  const std::vector<BookStep>& Stages();
  bool IsDronePhase() { return GetBookData().taskType == BookData::TaskType::drone; }

  /// Pays the current stage and moves on to the next, in one save, so that closing the game while the rewards are
  /// shown neither loses nor repeats them. Card packs are left to the presentation, which opens them.
  void CompleteStage();

 private:
  void StartPhase(DateTime now);

  SaveFile<BookData> file_{"book-data.json"};
  Handle<BookPanel> m_bookPanel;
};

/// The live record, for short.
inline BookData& Books() { return BookManager::Instance().GetBookData(); }

}  // namespace orvane
