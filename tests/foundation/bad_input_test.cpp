// Damaged files of every kind that the game reads: none may crash or hang it, and each counts as missing.

#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "engine/storage/json_value.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "foundation/analytics/insight_sdk.h"
#include "foundation/config/ad_switch_config.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/video_manager.h"
#include "foundation/state/register.h"
#include "foundation/team/team_protocol.h"
#include "foundation/team/team_reply.h"
#include "foundation/team/user_manager.h"
#include "services/local/local_remote_config.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

/// Every scalar of `value` turned into a value of another kind, so that the shape stays and the types do not fit.
JsonValue Mistyped(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::kArray: {
      JsonValue array = JsonValue::Array();
      for (const JsonValue& item : value.items()) array.Append(Mistyped(item));
      // An empty array holds nothing to mistype and would still fit a list field, so a string
      // stands in for it.
      return array.size() > 0 ? array : JsonValue("none");
    }
    case JsonValue::Kind::kObject: {
      JsonValue object = JsonValue::Object();
      // Keys stay as they are and in their order. A record {"coin": 77} becomes {"coin": "seven"},
      // which still parses and fails only where the field is read.
      for (std::size_t i = 0; i < value.size(); ++i) object.AppendMember(value.keys()[i], Mistyped(value.items()[i]));
      return object;
    }
    case JsonValue::Kind::kString:
      // A string becomes a list, because a number or a boolean might still be accepted where text
      // is expected.
      return JsonValue::Array({1});
    default:
      // Numbers and every other kind without a case above end up as text that does not parse as a
      // number.
      return "seven";
  }
}

/// The ways in which a file goes bad, made from the bytes of a good one. Save files are CBOR, the others JSON text.
struct Damage {
  // Shown in the trace of a failure. The save test also compares it with "mistyped fields", so
  // renaming that entry changes what the test expects.
  const char* name;
  // Gets the bytes of a good file. The kinds that do not build on them ignore the argument.
  std::function<std::string(const std::string& good)> make;
};

// The length is passed explicitly because the third byte is zero: built from the pointer alone,
// the string would end after two bytes.
const std::string kRandomBytes("\x9f\xff\x00\x13\xfe\x7b\x22\xc3\x28\x81", 10);

// "JSON text" is well-formed data in the wrong encoding, and "another shape" is valid CBOR whose
// top level is a list instead of an object. The last entry decodes the good file, mistypes it and
// encodes it again, so it is the one kind in which the keys are right and the values wrong.
const Damage kDamagedSaves[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"random", [](const std::string&) { return kRandomBytes; }},
    {"JSON text", [](const std::string&) { return std::string(R"({"walletData": {"coin": 5}})"); }},
    {"another shape", [](const std::string&) { return JsonValue::Array({1, "two", 3.5}).ToCbor(); }},
    {"mistyped fields",
     [](const std::string& good) { return Mistyped(JsonValue::ParseCbor(good).value_or(JsonValue())).ToCbor(); }},
};

// The counterpart for files read as JSON text. It has no "JSON text" entry, since that encoding is
// the right one here, and its last entry goes through Parse and ToText in place of the CBOR pair.
const Damage kDamagedTexts[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"random", [](const std::string&) { return kRandomBytes; }},
    {"another shape", [](const std::string&) { return std::string(R"([1, "two", 3.5])"); }},
    {"mistyped fields",
     [](const std::string& good) { return Mistyped(JsonValue::Parse(good).value_or(JsonValue())).ToText(); }},
};

/// A save file of the foundation: how to write a good one and whether the record in memory has its defaults.
struct SavedRecord {
  // Name within the data folder. The copy set aside is looked for under the same name with
  // ".damaged" added.
  const char* file;
  // Must store something other than the default, or a file that was wrongly accepted would look
  // the same as one that was dropped.
  std::function<void()> write_good;
  // Also makes the record load where that takes a call, so it has to run after the damaged file is
  // written and while the log is captured.
  std::function<bool()> has_defaults;
  /// Holds values of any kind by key, so that mistyped values are no damage: each reads as its fallback.
  bool any_kind = false;
};

class BadInputTest : public EngineTest {
 protected:
  BadInputTest() { RegisterFoundationState(); }

  // Begins a new run on the same data folder. State is registered again after Kill(), as the
  // constructor did for the first run, so that the next access reads what now lies on disk.
  void StartOver() {
    Kill();
    RegisterFoundationState();
  }

  // Reads in binary mode so that no byte is translated. A file that cannot be opened gives an
  // empty string, which the caller has to check.
  std::string ReadFile(const char* name) const {
    std::ifstream file(data_folder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // Replaces the whole file. The stream is a temporary, so it is flushed and closed by the end of
  // the statement and the next run sees all the bytes.
  void WriteFile(const char* name, const std::string& bytes) const {
    std::ofstream(data_folder() / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  /// The log lines that name `name`. Informational lines are not logged at the tests' level.
  static int LinesNaming(const std::string& log, std::string_view name) {
    int lines = 0;
    // After a hit the search goes on from the next line break, so a line that names the file twice
    // counts once: "a a\na" gives 2 for "a". On a last line without a break the start becomes
    // npos, which finds nothing and ends the loop.
    for (std::size_t at = log.find(name); at != std::string::npos; at = log.find(name, log.find('\n', at))) ++lines;
    return lines;
  }
};

TEST_F(BadInputTest, ADamagedSaveFileLogsOnceIsKeptAsideAndCountsAsMissing) {
  // Six records meet six kinds of damage. Each record is written through its own manager, so the
  // good bytes are what the game itself saves.
  const SavedRecord records[] = {
      {"GameConfig.save",
       [] {
         // 77 differs from the starting 1000 that the check below expects.
         Wallet().coin = 77;
         SaveManager::Instance().SaveDataFile();
       },
       [] { return Wallet().coin == 1000 && Wallet().energy == 5 && Wallet().curLevel == 1; }},
      {"VideoConfig.save",
       [] {
         VideoManager::Instance().GetVideoData().freeCoinData.count = 1;
         VideoManager::Instance().SaveData();
       },
       [] {
         // Loaded explicitly, as the next run does not otherwise promise to have read this record
         // before the check.
         VideoManager::Instance().LoadGameData();
         return VideoManager::Instance().GetVideoData().freeCoinData.count == 5;
       }},
      {"RmbUserConfig.save", [] { RmbUserManager::Instance().AddPurchaseDict(9.99f); },
       [] {
         RmbUserManager::Instance().LoadGameData();
         return RmbUserManager::Instance().rmbLevel == RmbUserManager::RmbLevel::feiR;
       }},
      {"AdSwitchConfig.save",
       [] {
         // The profile is optional, and its default is to have none. Any filled profile therefore
         // shows that the file was accepted.
         AdSwitchConfig::Instance().cur_ad_switch = AdSwitchData{.dda_hard = 9};
         AdSwitchConfig::Instance().SaveData();
       },
       [] {
         AdSwitchConfig::Instance().LoadGameData();
         return !AdSwitchConfig::Instance().cur_ad_switch;
       }},
      {"UserConfig.save",
       [] {
         UserManager::Instance().GetUserConfig().firstLogin = true;
         UserManager::Instance().SaveData();
       },
       [] { return !UserManager::Instance().GetUserConfig().firstLogin; }},
      {"Preferences.save", [] { Preferences::SetInt("is_sound", 0); },
       [] { return Preferences::GetInt("is_sound", 1) == 1; }, true},
  };

  for (const SavedRecord& record : records) {
    // Each record starts from a fresh run, free of what the last damage of the record before it
    // left in memory.
    StartOver();
    record.write_good();
    // Gives the save time to reach the disk before it is read back.
    Wait(0.5);
    const std::string good = ReadFile(record.file);
    // Stops the test here, because truncating or mistyping an empty file would prove nothing.
    ASSERT_FALSE(good.empty()) << record.file;
    for (const Damage& damage : kDamagedSaves) {
      SCOPED_TRACE(fmt::format("{}, {}", record.file, damage.name));
      WriteFile(record.file, damage.make(good));
      // The copy from the previous damage has to go, or the check for its existence would pass
      // without a new one being made.
      fs::remove(data_folder() / (std::string(record.file) + ".damaged"));
      // The damaged bytes are in place before the new run begins, so its first read meets them.
      StartOver();
      // Capturing starts before has_defaults(), since that call can be the one that reads the file
      // and logs the damage.
      testing::internal::CaptureStderr();
      const bool defaults = record.has_defaults();
      Wait(0.5);
      const std::string log = testing::internal::GetCapturedStderr();
      // False for one pairing alone, the preferences with mistyped fields: that file is valid, so
      // no line is logged and no copy is set aside.
      const bool damaged = !record.any_kind || std::string_view(damage.name) != "mistyped fields";
      EXPECT_TRUE(defaults);
      // An exact count, so that both silence and a report repeated on every access fail.
      EXPECT_EQ(LinesNaming(log, record.file), damaged ? 1 : 0) << log;
      EXPECT_EQ(fs::exists(data_folder() / (std::string(record.file) + ".damaged")), damaged);
    }
  }
}

TEST_F(BadInputTest, ADamagedRemoteFileLeavesTheBuiltInValues) {
  // Read before any remote file is written, so the test follows the built-in value if that
  // changes.
  const int built_in = RemoteConfigData::Instance().newday_lv;
  for (const Damage& damage : kDamagedTexts) {
    SCOPED_TRACE(damage.name);
    // The undamaged text would set newday_lv to 9 and fill the first profile, so either one
    // getting through is visible below.
    WriteFile(LocalRemoteConfig::kFileName.data(),
              damage.make(R"({"newday_lv": 9, "dda_ad_switch_1": {"ad_insert_lv": 3}})"));
    // A new run for each damage, so that values taken over in one pass cannot carry into the next.
    StartOver();
    testing::internal::CaptureStderr();
    InsightSdk::Instance().initInsight();
    Wait(0.5);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(RemoteConfigData::Instance().newday_lv, built_in);
    EXPECT_FALSE(AdSwitchConfig::Instance().dda_ad_switch_1);
    // An upper bound only: damage that is met without a log line passes too, but a repeated report
    // does not.
    EXPECT_LE(LinesNaming(log, LocalRemoteConfig::kFileName), 1) << log;
  }
}

// A language file under Resources that cannot be read gives way to the shipped one, as every text there does.
TEST_F(BadInputTest, ADamagedLanguageFileGivesWayToTheShippedOne) {
  for (const Damage& damage : kDamagedTexts) {
    SCOPED_TRACE(damage.name);
    // The planted text differs from the shipped "Full", so a file that was used even in part would
    // show. It lies in the same place under Resources as the shipped language file, which is how
    // it takes precedence.
    Storage::Instance().WriteNow("Resources/Configs/language/English.json",
                                 damage.make(R"({"any": {"full": "Planted", "rankup_interface3": "x"}})"));
    testing::internal::CaptureStderr();
    // Reads the file anew on each call, so this test needs no new run between the kinds of damage.
    LanguageManager::Instance().LoadLanguage2();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Tr("full"), "Full");
    // The path is searched without its ending, and exactly one line has to name it.
    EXPECT_EQ(LinesNaming(log, "Configs/language/English"), 1) << log;
  }
}

TEST_F(BadInputTest, ADamagedServerReplyHoldsNothing) {
  // Undamaged, this is a success with one user. Mistyped, code 0 and id 42 become "seven" while
  // msg and token become [1], so the reply still has its shape but no field that fits.
  const std::string good = R"({"msg":"success","code":0,"data":{"token":"t","id":42}})";
  for (const Damage& damage : kDamagedTexts) {
    SCOPED_TRACE(damage.name);
    const TeamReply reply(damage.make(good));
    // Both ways to read the data have to come back empty rather than with a record of defaults,
    // which a caller could take for a real user.
    EXPECT_FALSE(reply.Data<MyTeam::UserInfo>());
    EXPECT_FALSE(reply.List<MyTeam::UserInfo>());
    EXPECT_FALSE(reply.success());
  }
}

}  // namespace
}  // namespace orvane
