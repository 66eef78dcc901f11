#pragma once

#include "engine/scene/task.h"
#include "engine/ui/image.h"
#include "events/golden_pass/pass_season.h"
#include "foundation/kit/controls.h"

namespace orvane {

/// The pass's home button: a ring for the level in progress, and a badge that counts the rewards waiting. It levels up
/// a copy of the progress as crowns arrive; only the pass screen really applies them.
class DreamPassBtn : public Component {
 public:
  DreamPassBtn(Handle<Image> ring, Handle<kit::Caption> dot) : m_circleProgress(ring), dotObj(dot) {}

 private:
  /// Early, so that the offer is queued before the schedule's popups.
  void OnCreated() override;
  void QueueOfferIfDue();
  void UpdateTempLv();
  void UpdateDotNum();
  void AddProgress();
  Task UpdatePassLv();
  void OnShowDreamLayer();

  /// The crowns that the shown level needs.
  int curExp() const;
  /// Takes those out of `passExp`.
  void LevelUp();
  float RingFill() const;

  Handle<Image> m_circleProgress;
  Handle<kit::Caption> dotObj;
  PassSeason passList;
  // As shown; the level may run past the end of the track.
  int passLv = 0;
  int passExp = 0;
  int dotnum = 0;
};

void BuildDreamPassBtn(Node& root);

}  // namespace orvane
