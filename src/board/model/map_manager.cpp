/*
 * Finds a level's record by number, rates its difficulty, draws levels for champion rounds, and
 * holds the cipher of the level files. GetMapData tries the substitute, the kept record and the
 * kept refusal before it goes to the catalog; a text found there is deciphered if need be, parsed,
 * rated and kept. The difficulty and champion code share one convention, that a level number's
 * last digit tells its sort.
 */
#include "board/model/map_manager.h"

#include "board/model/level_text.h"
#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/cipher.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/game_config.h"

namespace orvane {
namespace {

constexpr int kLastLevelRatedByFile = 100;
constexpr int kFirstChampionLevel = 300;

// What the last digit of a level or champion round makes of it.
constexpr int kDuelDigit = 0;
constexpr int kHardDigit = 5;
constexpr int kSuperHardDigit = 9;
constexpr std::array kNormalDigits = {1, 2, 3, 4, 6, 7, 8};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int DifficultyByNumber(int level) {
  if (level % 10 == kHardDigit) return kHardDifficulty;
  return level % 10 == kSuperHardDigit ? kSuperHardDifficulty : kNormalDifficulty;
}

// Draws the tens and appends the digit: a draw of 30 with digit 5 gives level 305.
int RandomLevelEndingIn(int digit) {
  return Rng().Int(kFirstChampionLevel / 10, GameConfig::MaxLevel / 10) * 10 + digit;
}

AesKey LevelKey() { return {Settings::Get("level_cipher_key"), Settings::Get("level_cipher_iv")}; }

}  // namespace

std::shared_ptr<const MapData> MapManager::GetMapData(int level) {
  // Comes first so that a substitute wins over a kept record or a refusal of the same level.
  if (level == substitute_level_) return substitute_;
  if (level == curLevel) return curMapData;
  if (level == refused_level_) return nullptr;

  mapPathStr = isEncrypt ? "map_encrypt/map" : "maps/map";
  const std::string path = mapPathStr + std::to_string(level);
  std::optional<std::string> text = Catalog::Instance().FindText(path);
  if (!text) {
    if (level <= GameConfig::MaxLevel) LogError("There is no level file {}", path);
    // One number is remembered, so refusing another level replaces it. The record kept from the
    // last good level stays as it was.
    refused_level_ = level;
    return nullptr;
  }
  if (isEncrypt) {
    LogInfo("decryptJson=");
    text = EncryptUtils::DecryptString(*text);
  }
  // A failed decryption goes on as an empty text, which ParseLevel refuses for lack of cell codes,
  // so the refusal is kept below.
  std::optional<MapData> data = ParseLevel(text.value_or(""), path);
  if (!data) {
    refused_level_ = level;
    return nullptr;
  }

  // Past level 100 a last digit of 5 or 9 overrides the file's difficulty; with other digits the
  // file's own value stays in the record.
  if (level > kLastLevelRatedByFile && DifficultyByNumber(level) != kNormalDifficulty) {
    data->difficulty = DifficultyByNumber(level);
  }
  curLevel = level;
  curMapData = std::make_shared<const MapData>(std::move(*data));
  return curMapData;
}

int MapManager::GetDifficulty(int level) {
  if (level > kLastLevelRatedByFile) return DifficultyByNumber(level);
  const auto data = GetMapData(level);
  return data ? data->difficulty : kNormalDifficulty;
}

// In champion mode each call draws a new level, yet the answer is steady: round 15 draws some
// level ending in 5, which is rated hard whatever its tens are.
int MapManager::GetDifficulty() { return GetDifficulty(Wallet().isChampion ? GetRandomLv() : Wallet().curLevel); }

int MapManager::GetRandomLv() {
  switch (Wallet().championLv % 10) {
    case kHardDigit:
      return GetRandomHardLv();
    case kSuperHardDigit:
      return GetRandomSuperLv();
    case kDuelDigit:
      return GetRandomPVPLv();
    default:
      return GetRandomNomalLv();
  }
}

int MapManager::GetRandomHardLv() { return RandomLevelEndingIn(kHardDigit); }
int MapManager::GetRandomSuperLv() { return RandomLevelEndingIn(kSuperHardDigit); }
int MapManager::GetRandomPVPLv() { return RandomLevelEndingIn(kDuelDigit); }
int MapManager::GetRandomNomalLv() { return RandomLevelEndingIn(Rng().Pick(kNormalDigits)); }

void MapManager::Substitute(int level, MapData data) {
  substitute_level_ = level;
  substitute_ = std::make_shared<const MapData>(std::move(data));
}

// Clears the refusal too. Whoever still holds a record from GetMapData keeps it alive through the
// shared pointer.
void MapManager::Forget() {
  curLevel = substitute_level_ = refused_level_ = kNoLevel;
  curMapData = substitute_ = nullptr;
}

std::optional<std::string> EncryptUtils::EncryptString(std::string_view plainText) {
  if (plainText.empty()) {
    LogError("The argument plainText is missing");
    return std::nullopt;
  }
  // The mark goes in front of the text before enciphering, and DecryptString takes it off again,
  // so a round trip returns the plain text alone.
  const auto bytes = AesEncrypt(std::string(kByteOrderMark).append(plainText), LevelKey());
  if (bytes) return EncodeBase64(*bytes);
  LogError("The level cipher's key or vector has the wrong length");
  return std::nullopt;
}

std::optional<std::string> EncryptUtils::DecryptString(std::string_view cipherText) {
  const std::string bytes = DecodeBase64(cipherText).value_or("");
  // Text that is not Base64 ends up here as well as an empty one, with the same message.
  if (bytes.empty()) {
    LogError("The argument cipherText is missing");
    return std::nullopt;
  }
  std::optional<std::string> text = AesDecrypt(bytes, LevelKey());
  if (!text) LogError("The text was not made with the level cipher");
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace orvane
