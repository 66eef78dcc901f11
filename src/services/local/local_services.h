#pragma once

#include "engine/core/singleton.h"
#include "services/local/event_journal.h"
#include "services/local/local_adverts.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_reporters.h"

namespace orvane {

/// The stand-ins behind Services. Nothing they are told leaves the machine, and they answer by game time, so the same
/// run always goes the same way.
class LocalServices : public Singleton<LocalServices> {
 public:
  LocalServices();

  /// Makes LocalAdverts::Behaviour reachable in LiveState, as in "adverts.has_ad".
  static void Expose();

  EventJournal journal;
  LocalAdverts adverts{journal};
  LocalAnalytics analytics{journal};
  LocalAttribution attribution{journal};
  LocalBridge bridge{journal};
  LocalRemoteConfig remote_config;
  LocalReviewPrompt review{journal};
  LocalSocial social{journal};
};

}  // namespace orvane
