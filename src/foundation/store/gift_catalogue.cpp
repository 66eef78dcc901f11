/*
 * Answers what a gift is called and what it costs from two constant tables. A GiftID is the index
 * of its row in kGifts, that row names a PkgID, and the PkgID is the index of a price in
 * kPackageCents. Adding a gift or a tier therefore means changing the enum and its table together,
 * at the same position.
 */
#include "foundation/store/gift_catalogue.h"

#include <array>

#include "engine/core/fault.h"

namespace orvane {
namespace {

using enum PkgID;

struct Gift {
  std::string_view name;
  PkgID package;
};

/// In the order of GiftID.
constexpr auto kGifts = std::to_array<Gift>({
    {"gift1", pack199},           {"gift2", pack199},           {"treasure1", pack999},
    {"treasure2", pack1999},      {"treasure3", pack3999},      {"treasure4", pack7999},
    {"treasure5", pack9999},      {"coins1000", pack199},       {"coins5000", pack799},
    {"coins10000", pack1499},     {"coins25000", pack2999},     {"coins50000", pack5499},
    {"coins100000", pack9999},    {"bigcatch099", pack099},     {"circle299", pack299},
    {"circle499", pack499},       {"circle599", pack599},       {"circle899", pack899},
    {"circle999", pack999},       {"circle1499", pack1499},     {"circle1999", pack1999},
    {"circle4999", pack4999},     {"addmovespack099", pack099}, {"addmovespack299", pack299},
    {"addmovespack499", pack499}, {"addmovespack599", pack599}, {"addmovespack899", pack899},
    {"revivepack999", pack999},   {"revivepack1999", pack1999}, {"revivepack3999", pack3999},
    {"pack399", pack399},         {"pack699", pack699},         {"pack1299", pack1299},
    {"pack1399", pack1399},       {"pack2499", pack2499},       {"pack3499", pack3499},
});
// Catches a missing or extra row, but not two rows that have been swapped.
static_assert(kGifts.size() == static_cast<size_t>(GiftID::pack3499) + 1);

/// US cents, in the order of PkgID.
constexpr std::array kPackageCents = {99,   199,  299,  399,  499,  599,  699,  799,  899,  999,  1299,
                                      1399, 1499, 1999, 2499, 2999, 3499, 3999, 4999, 5499, 7999, 9999};
static_assert(kPackageCents.size() == static_cast<size_t>(pack9999) + 1);

int CentsOf(PkgID package) { return At(kPackageCents, static_cast<int>(package)); }

}  // namespace

// The cast turns a negative id into a huge number, so one comparison rejects both ends of the
// range.
bool MyConst::IsListed(GiftID gift) { return static_cast<size_t>(gift) < kGifts.size(); }

PkgID MyConst::IAPProductDict(GiftID gift) { return At(kGifts, static_cast<int>(gift)).package; }

std::string MyConst::IAPProductDefaultPrice(PkgID package) {
  // Whole cents keep the text exact: 799 gives 7 and 99, hence "$7.99". The :02 would keep the
  // zero of an amount such as 505, "$5.05".
  return fmt::format("${}.{:02}", CentsOf(package) / 100, CentsOf(package) % 100);
}

std::string_view GiftName(GiftID gift) { return At(kGifts, static_cast<int>(gift)).name; }

// Dividing by a float keeps the cents; 799 / 100 in integers would be 7.
float GiftPrice(GiftID gift) { return CentsOf(MyConst::IAPProductDict(gift)) / 100.f; }

std::string GiftPriceText(GiftID gift) { return MyConst::IAPProductDefaultPrice(MyConst::IAPProductDict(gift)); }

}  // namespace orvane
