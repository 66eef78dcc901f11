#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/record.h"

namespace orvane {

/// A count that no play can make negative, by its name in the file.
struct NeverNegative {
  std::string_view name;
  int* count;
};
/// For an AfterRead() member: reads each negative count as 0, with a warning that names `file`.
void ReadNegativeCountsAsZero(std::string_view file, std::initializer_list<NeverNegative> counts);

enum class SaveFormat { kCbor, kJsonText };

/// The part of SaveFile that does not depend on the record's type.
class SaveFileBase {
 public:
  virtual ~SaveFileBase() = default;

  const std::string& name() const { return name_; }
  bool Exists() const;

  /// Writes the record at the end of this step, together with a pending write of the main save. Logs
  /// `success_line`, if any, once it is on the disk.
  void Save(std::string_view success_line = {});

  /// Writes it with the next file that is written, or on quit or loss of focus.
  void SaveWithNext();

  /// Deletes the file. The record in memory stays as it is.
  void Delete();

  /// The record as JSON, for LiveState. Assign does not save.
  virtual JsonValue Snapshot() = 0;
  virtual bool Assign(const JsonValue& json) = 0;

 protected:
  SaveFileBase(std::string name, SaveFormat format) : name_(std::move(name)), format_(format) {}

  bool ReadFile(const std::function<bool(const JsonValue&)>& accept) const;

  /// A snapshot function that shares the record, since a write may outlive this object.
  virtual std::function<JsonValue()> LateSnapshot() = 0;

 private:
  std::function<std::string()> Encoder();

  std::string name_;
  SaveFormat format_;
};

/// A record with a file of its own in the data folder. It is read on first use and stays at one address for the run.
///
///   SaveFile<PackData> file_{"pack-data.json"};
///   file_->bigcatch_is_buy = true;
///   file_.Save();
template <class Record>
class SaveFile final : public SaveFileBase {
 public:
  /// `first_run` makes the record when the file is missing or unreadable; without it the fields' defaults serve.
  explicit SaveFile(std::string name, std::function<Record()> first_run = {}, SaveFormat format = SaveFormat::kCbor)
      : SaveFileBase(std::move(name), format), first_run_(std::move(first_run)) {}

  Record& Get() {
    if (!record_) Load();
    return *record_;
  }
  Record& operator*() { return Get(); }
  Record* operator->() { return &Get(); }

  bool loaded() const { return record_ != nullptr; }

  /// Reads the file, replacing what is in memory. Returns false when first-run values had to serve. A file that holds
  /// none of the record's fields counts as damaged, as one that cannot be read does. A record may mend values that
  /// cannot be with an AfterRead() member, which is called on what was read.
  bool Load() {
    Record stored{};
    const bool found =
        ReadFile([&](const JsonValue& json) { return HoldsAnyField(json, stored) && FromJson(json, stored); });
    if constexpr (requires { stored.AfterRead(); }) {
      if (found) stored.AfterRead();
    }
    if (found) {
      Replace(std::move(stored));
    } else {
      Reset();
    }
    return found;
  }

  /// Goes back to first-run values, in memory only.
  void Reset() { Replace(first_run_ ? first_run_() : Record{}); }

  /// While set, a write stores a copy of the record as `stored` leaves it, and the record in memory stays as it is: for
  /// a screen that puts sample values in the player's place. It counts at the moment of writing. Empty clears it.
  void StoreAs(std::function<void(Record&)> stored) { *stored_ = std::move(stored); }

  JsonValue Snapshot() override { return ToJson(Get()); }
  bool Assign(const JsonValue& json) override { return FromJson(json, Get()); }

 private:
  void Replace(Record record) {
    if (!record_) record_ = std::make_shared<Record>();
    *record_ = std::move(record);
  }

  std::function<JsonValue()> LateSnapshot() override {
    Get();
    return [record = record_, stored = stored_] {
      if (!*stored) return ToJson(*record);
      Record copy = *record;
      (*stored)(copy);
      return ToJson(copy);
    };
  }

  std::function<Record()> first_run_;
  std::shared_ptr<Record> record_;
  // Shared with the writes that are pending.
  std::shared_ptr<std::function<void(Record&)>> stored_ = std::make_shared<std::function<void(Record&)>>();
};

}  // namespace orvane
