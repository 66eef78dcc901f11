#include "services/local/local_services.h"

#include "engine/storage/live_state.h"
#include "engine/storage/storage.h"
#include "services/services.h"

namespace orvane {

LocalServices::LocalServices() : journal(Storage::Instance().folder()) {}

void LocalServices::Expose() {
  // Both functions look the instance up when they run, and a write changes the live behaviour in
  // place.
  LiveState::Expose("adverts",
                    {.read = [] { return ToJson(Instance().adverts.behaviour); },
                     .write = [](const JsonValue& json) { return FromJson(json, Instance().adverts.behaviour); }});
}

AdvertService& Services::Adverts() { return LocalServices::Instance().adverts; }
AnalyticsService& Services::Analytics() { return LocalServices::Instance().analytics; }
AttributionService& Services::Attribution() { return LocalServices::Instance().attribution; }
NativeBridge& Services::Bridge() { return LocalServices::Instance().bridge; }
RemoteConfigService& Services::RemoteConfig() { return LocalServices::Instance().remote_config; }
ReviewPrompt& Services::Review() { return LocalServices::Instance().review; }
SocialService& Services::Social() { return LocalServices::Instance().social; }

}  // namespace orvane
