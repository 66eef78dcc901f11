/*
 * Saves and loads JSON files for the record templates of IDataService. Saving turns JSON into
 * text, optionally encrypts it and reports failure as false; loading runs the same path backwards
 * and throws at the first step that fails. Both take the cipher's key and vector from the settings
 * on each encrypted call.
 */
#include "foundation/save/json_data_service.h"

#include "engine/core/log.h"
#include "engine/storage/cipher.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage.h"

namespace orvane {
namespace {

AesKey DataKey() {
  return {.key = DecodeBase64(Settings::Get("data_cipher_key")).value_or(""),
          .iv = DecodeBase64(Settings::Get("data_cipher_iv")).value_or("")};
}

bool FailToSave(std::string_view reason) {
  LogError("Unable to save data due to: {}", reason);
  return false;
}

[[noreturn]] void FailToLoad(std::string_view relative_path, std::string_view problem) {
  // Dropping a leading slash matters: joining an absolute path to the folder would discard the
  // folder.
  const auto path = Storage::Instance().folder() / std::filesystem::path(relative_path).relative_path();
  const std::string message = fmt::format("{} {}", path.string(), problem);
  LogError("{}", message);
  throw DataLoadError(message);
}

}  // namespace

bool JsonDataService::SaveJson(std::string_view relative_path, const JsonValue& json, bool encrypted) {
  Storage& storage = Storage::Instance();
  if (!storage.Exists(relative_path)) LogInfo("Writing file for the first time!");
  const auto bytes = encrypted ? AesEncrypt(json.ToAsciiText(), DataKey()) : json.ToText();
  // Only the encrypted branch can come out empty; plain text always gives a value.
  if (!bytes) return FailToSave("the cipher's key or vector is not valid");
  return storage.WriteNow(relative_path, *bytes) || FailToSave("the file could not be written");
}

void JsonDataService::LoadJson(std::string_view relative_path, bool encrypted, const Acceptor& accept) {
  const auto bytes = Storage::Instance().Read(relative_path);
  if (!bytes) FailToLoad(relative_path, "does not exist!");
  const auto text = encrypted ? AesDecrypt(*bytes, DataKey()) : bytes;
  if (!text) FailToLoad(relative_path, "cannot be decrypted: probably wrong key or iv");
  const auto json = JsonValue::Parse(*text);
  if (!json) FailToLoad(relative_path, "is not valid JSON");
  // The acceptor fills the caller's record, so a refusal must throw or LoadData would return a
  // partly filled one.
  if (!accept(*json)) FailToLoad(relative_path, "does not fit the record");
}

}  // namespace orvane
