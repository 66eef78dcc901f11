/*
 * Takes records with declared fields through JSON text and CBOR and back, and checks what the
 * readers refuse. Home has a field of each supported kind, and kFullHome is its exact text, so one
 * comparison covers names, order and number formats. The last tests cover the JSON values beneath
 * the records, and the cipher and Base64 helpers.
 */
#include "engine/storage/record.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/calendar.h"
#include "engine/core/geometry.h"
#include "engine/storage/cipher.h"

namespace orvane {
namespace {

// The gap before 7 shows that an enum is stored by its value, not by its position.
enum class Mood { kCalm, kWild = 7 };

struct Pet {
  std::string name;
  int age = 3;
  ORVANE_FIELDS(name, age)
};

struct Home {
  bool open = false;
  std::int64_t ticks = 0;
  float price = 0;
  Mood mood = Mood::kCalm;
  std::string kind;
  Vec2 place{0, 0};
  DateTime built;
  std::vector<bool> lights;
  std::array<int, 2> doors{1, 1};
  std::map<int, Pet> pets;
  std::set<std::string> tags;
  std::optional<int> rent;
  // The order here is the order in the written text, which the tests compare character by
  // character. StoredAs gives a field a stored name that cannot be a C++ member name.
  ORVANE_FIELDS(open, ticks, price, mood, StoredAs("class", kind), place, built, lights, doors, pets, tags, rent)
};

// The ticks are above 2^53, so a detour through a double would lose the final 1.
constexpr std::string_view kFullHome =
    R"({"open":true,"ticks":639081360000000001,"price":4.99,"mood":7,"class":"城","place":{"x":1.5,"y":-2.0},)"
    R"("built":"2026-03-03 12:00:00.0000420","lights":[true,false],"doors":[4,5],)"
    R"("pets":{"-2":{"name":"Rex","age":9}},"tags":["a","b"],"rent":0})";

TEST(Record, EveryKindOfFieldSurvivesTextAndCbor) {
  Home home;
  ASSERT_TRUE(FromJsonText(kFullHome, home));
  EXPECT_EQ(home.kind, "城");
  // A tick is 100 nanoseconds, so the fraction .0000420 is 420 ticks.
  EXPECT_EQ(home.built.ticks(), DateTime(2026, 3, 3, 12).ticks() + 420);
  EXPECT_EQ(home.pets.at(-2).age, 9);
  EXPECT_EQ(ToJsonText(home), kFullHome);

  Home copy;
  ASSERT_TRUE(FromJson(JsonValue::ParseCbor(ToJson(home).ToCbor()).value(), copy));
  EXPECT_EQ(ToJsonText(copy), kFullHome);
}

TEST(Record, MissingAndNullFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  Home home{.rent = 5};
  // A short array replaces only the elements it has, so [8] leaves the second door at 1. Null
  // keeps a plain field's default, but empties an optional one, here the rent of 5.
  ASSERT_TRUE(FromJsonText(R"({"pets":{"1":{"name":"Rex","age":null}},"doors":[8],"rent":null,"new":[1]})", home));
  EXPECT_EQ(home.pets.at(1).age, 3);
  EXPECT_EQ(home.doors, (std::array{8, 1}));
  EXPECT_FALSE(home.rent);
}

TEST(Record, TheOmittingFormKeepsOnlyWhatWasSet) {
  const auto json = ToJson(Home{.ticks = -1, .rent = 0}, JsonForm::kOmitDefaults);
  // Plain values that equal their defaults are left out, while structs and containers are written
  // even when unchanged. A rent of 0 stays, since an optional that is set differs from an empty
  // one.
  EXPECT_EQ(json.keys(),
            (std::vector<std::string>{"ticks", "place", "built", "lights", "doors", "pets", "tags", "rent"}));
}

TEST(Record, BadInputIsRefusedAndChangesNothing) {
  // Most of these set "open" before the faulty part, so a reader that filled the record as it went
  // would leave it true. The numbers are just out of range: 2^64 - 1 for 64 signed bits, 2^31 for
  // an int.
  const std::string bad_inputs[] = {
      "",
      "null",
      "[]",
      R"({"open":true)",
      R"({"open":true,"ticks":"7"})",
      R"({"open":true,"ticks":1.5})",
      R"({"open":true,"ticks":18446744073709551615})",
      R"({"open":true,"doors":[2147483648]})",
      R"({"open":true,"built":"yesterday"})",
      R"({"open":true,"built":"2026-03-03 12:00:00.x"})",
      R"({"open":true,"pets":{"one":{}}})",
      R"({"open":true,"pets":[]})",
      R"({"open":true,"extra":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
  };
  for (const std::string& text : bad_inputs) {
    Home home;
    EXPECT_FALSE(FromJsonText(text, home)) << text.substr(0, 60);
    EXPECT_FALSE(home.open) << text.substr(0, 60);
  }
}

TEST(JsonValue, CborOfOneRepeatedByteNeverExhaustsTheStack) {
  for (int byte = 0; byte < 256; ++byte) {
    // A byte such as 0x81 opens an array of one element, so the run nests 300,000 deep and must be
    // refused by depth. One such as 0x00 is a whole value, and the bytes after it are the error.
    const auto json = JsonValue::ParseCbor(std::string(300'000, static_cast<char>(byte)));
    EXPECT_FALSE(json) << byte;
  }
}

TEST(JsonValue, ReadsLenientlyAndWritesAnyText) {
  const auto json = JsonValue::Parse(R"({"a":1,"a":2,"list":[{"b":"é"}]})").value();
  // The first of two equal keys wins, and a lookup past the end gives an empty value that can be
  // indexed further, so the fallback comes out at the end of the chain.
  EXPECT_EQ(json["a"].AsInt(), 1);
  EXPECT_EQ(json["list"][3]["b"].AsString("none"), "none");
  EXPECT_EQ(json["list"].ToAsciiText(), R"([{"b":"\u00e9"}])");
  EXPECT_EQ(JsonValue("\xff").ToAsciiText(), R"("\ufffd")");
}

TEST(Cipher, MatchesAKnownResultAndRefusesBadInput) {
  const AesKey key{.key = "0123456789abcdef", .iv = "fedcba9876543210"};
  const std::string encrypted = AesEncrypt("three in a row", key).value();
  // The 14 bytes are padded to one block of 16, which makes 24 characters of Base64. Cutting one
  // byte off below leaves no whole block to decrypt.
  EXPECT_EQ(EncodeBase64(encrypted), "XCcKJCbTbegxXvCMyNJbQA==");
  EXPECT_EQ(AesDecrypt(encrypted, key), "three in a row");
  EXPECT_FALSE(AesDecrypt(encrypted.substr(1), key));
  EXPECT_FALSE(AesEncrypt("text", {.key = "short", .iv = key.iv}));

  // Line breaks within Base64 are skipped, but padding must be complete and stand at the end.
  EXPECT_EQ(DecodeBase64("TW\nE=\n"), "Ma");
  EXPECT_EQ(DecodeBase64(""), "");
  for (const char* bad : {"TWE", "T=E=", "TW!=", "T==="}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace orvane
