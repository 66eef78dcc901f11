#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/storage/record.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// A data file is missing, cannot be decrypted, or does not fit its record.
class DataLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Stores any record under a path within the data folder.
class IDataService {
 public:
  virtual ~IDataService() = default;

  /// Writes before it returns. A failure is logged and gives false.
  template <class Record>
  bool SaveData(std::string_view relative_path, const Record& data, bool encrypted) {
    return SaveJson(relative_path, ToJson(data), encrypted);
  }

  /// Throws DataLoadError.
  template <class Record>
  Record LoadData(std::string_view relative_path, bool encrypted) {
    Record data{};
    LoadJson(relative_path, encrypted, [&](const JsonValue& json) { return FromJson(json, data); });
    return data;
  }

 protected:
  using Acceptor = std::function<bool(const JsonValue&)>;

  virtual bool SaveJson(std::string_view relative_path, const JsonValue& json, bool encrypted) = 0;
  virtual void LoadJson(std::string_view relative_path, bool encrypted, const Acceptor& accept) = 0;
};

/// Stores records as JSON text, either plain or encrypted with AES-256 under the key and vector of the settings.
class JsonDataService : public IDataService, public BaseSingelton<JsonDataService> {
 private:
  bool SaveJson(std::string_view relative_path, const JsonValue& json, bool encrypted) override;
  void LoadJson(std::string_view relative_path, bool encrypted, const Acceptor& accept) override;
};

}  // namespace orvane
