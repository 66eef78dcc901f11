#include <array>
#include <span>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "engine/storage/cipher.h"
#include "server/endpoints/endpoints.h"

namespace orvane::server {
namespace {

constexpr size_t kTokenBytes = 24;
// Every start of the game logs in. Older tokens are kept for a while, since another run may still be using one.
constexpr int kTokensPerPlayer = 16;
constexpr int kNeverExpires = 0;

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// Credentials are stored only as digests. They are long and random, so a fast, unsalted hash is enough.
std::string Digest(std::string_view secret) { return Sha256Hex(secret); }

std::string NewToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes for a token");
  return Hex(bytes);
}

int FindOrCreatePlayer(Database& db, std::string_view login_id) {
  const std::string digest = Digest(login_id);
  if (const auto known = db.Number("SELECT id FROM players WHERE login_digest = ?", {digest})) return *known;
  return db.Insert("INSERT INTO players (login_digest) VALUES (?)", {digest});
}

}  // namespace

Json LogIn(Call& call) {
  const int player = FindOrCreatePlayer(call.db, call.input.Text("loginId", kMaxName));
  const std::string token = NewToken();
  call.db.Run("INSERT INTO tokens (digest, player) VALUES (?, ?)", {Digest(token), player});
  call.db.Run(
      "DELETE FROM tokens WHERE id IN (SELECT id FROM tokens WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {player, kTokensPerPlayer});
  return {{"expire", kNeverExpires}, {"token", token}};
}

Caller Authenticate(Database& db, std::string_view token) {
  const auto player = db.Number("SELECT player FROM tokens WHERE digest = ?", {Digest(token)});
  Require(player.has_value(), "not logged in");
  return {.id = *player, .team = db.Number("SELECT team FROM members WHERE player = ?", {*player}).value_or(0)};
}

}  // namespace orvane::server
