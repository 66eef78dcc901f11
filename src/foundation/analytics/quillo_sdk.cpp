// The way to the native bridge. What is sent is in quillo_events.cpp, quillo_user.cpp and quillo_attribution.cpp.

#include "foundation/analytics/quillo_sdk.h"

#include "engine/core/log.h"
#include "foundation/analytics/quillo_records.h"
#include "foundation/state/global.h"
#include "services/native_bridge.h"
#include "services/services.h"

namespace orvane {
namespace {

// Given both without a bridge and when the bridge returns no number for the key.
constexpr int kDefaultConfigValue = 2;

std::string_view MethodFor(QuilloSdk::UserOperation operation) {
  if (operation == QuilloSdk::UserOperation::kSetOnce) return "QuilloUserSetOnce";
  // kAdd is what remains here, so a new operation needs a case of its own before this line.
  return operation == QuilloSdk::UserOperation::kUpdate ? "QuilloUserUpdate" : "QuilloUserAdd";
}

}  // namespace

// Borrows the bridge. The other methods test this pointer, so calls made earlier are dropped, not
// queued.
void QuilloSdk::InitSDK() { javaSdkTool = &Services::Bridge(); }

void QuilloSdk::InitQuilloConfig() {
  if (javaSdkTool) javaSdkTool->Call("InitRemoteConfig");
}

int QuilloSdk::GetConfigVaule(std::string_view key) {
  if (!javaSdkTool) return kDefaultConfigValue;
  return javaSdkTool->CallForInt("getConfigVaule", key).value_or(kDefaultConfigValue);
}

void QuilloSdk::QuilloEvent(std::string_view eventName, const QuilloEventData& eventdata) {
  // Unfilled members vanish here, which lets one struct serve events with quite different
  // contents.
  SendEvent(eventName, ToJsonText(eventdata, JsonForm::kOmitDefaults));
}

void QuilloSdk::QuilloEventNoNull(std::string_view eventName, const CurrencyData& eventdata) {
  SendEvent(eventName, ToJsonText(eventdata));
}

void QuilloSdk::ToAndroidQuilloUserData(const QuilloUserData& userdata, UserOperation type) {
  SendUserData(type, ToJsonText(userdata, JsonForm::kOmitDefaults));
}

void QuilloSdk::ToAndroidQuilloUserData3(const QuilloRecordUserData& userdata, UserOperation type) {
  // Keeps zeros, because a statistic of 0 is a result and not a gap.
  SendUserData(type, ToJsonText(userdata));
}

void QuilloSdk::SendEvent(std::string_view name, const std::string& json) {
  // Logged before the bridge is tested, so with isDebug set the payload shows even when nothing is
  // sent.
  if (Global().isDebug) LogInfo("QuilloEvent:{}--->>>{}", name, json);
  if (javaSdkTool) javaSdkTool->Call("EventData", {name, json});
}

void QuilloSdk::SendUserData(UserOperation type, const std::string& json) {
  if (Global().isDebug) LogInfo("{}:--->>>{}", MethodFor(type), json);
  // The operation travels as the name of the bridge method and is not part of the JSON.
  if (javaSdkTool) javaSdkTool->Call(MethodFor(type), {json});
}

}  // namespace orvane
