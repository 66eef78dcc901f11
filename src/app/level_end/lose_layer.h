#pragma once

#include <vector>

#include "app/level_start/start_layer.h"

namespace orvane {

/// Closes a lost level: books the loss, ticks the targets that were met, and offers another try or the way home.
class LoseLayer : public StartLayer {
 public:
  static constexpr std::string_view kPath = "UI/layer/LoseLayer";

  using StartLayer::StartLayer;

  /// Once for each target, in order, before the popup starts.
  void AddDoneList(bool done) { m_targetDone.push_back(done); }

 private:
  void OnStarted() override;
  void OnCloseEvent2() { GoHome(); }
  void TickTargets(size_t count);

  std::vector<bool> m_targetDone;
};

/// What every lost attempt costs, also in champion mode: the super ball, and one more failure. It saves.
void CountFailedAttempt();

void BuildLoseLayer(Node& root);

}  // namespace orvane
