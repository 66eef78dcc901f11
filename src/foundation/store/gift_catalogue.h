#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Every offer that is sold for money. The names are also keys of the shop's table and of the analytics.
enum class GiftID : int {
  gift1,
  gift2,
  treasure1,
  treasure2,
  treasure3,
  treasure4,
  treasure5,
  coins1000,
  coins5000,
  coins10000,
  coins25000,
  coins50000,
  coins100000,
  bigcatch099,
  circle299,
  circle499,
  circle599,
  circle899,
  circle999,
  circle1499,
  circle1999,
  circle4999,
  addmovespack099,
  addmovespack299,
  addmovespack499,
  addmovespack599,
  addmovespack899,
  revivepack999,
  revivepack1999,
  revivepack3999,
  pack399,
  pack699,
  pack1299,
  pack1399,
  pack2499,
  pack3499,
};

/// The price tiers, cheapest first.
enum class PkgID : int {
  pack099,
  pack199,
  pack299,
  pack399,
  pack499,
  pack599,
  pack699,
  pack799,
  pack899,
  pack999,
  pack1299,
  pack1399,
  pack1499,
  pack1999,
  pack2499,
  pack2999,
  pack3499,
  pack3999,
  pack4999,
  pack5499,
  pack7999,
  pack9999,
};

/// What each gift costs. Asking about an id that is not listed is a fault.
struct MyConst {
  static bool IsListed(GiftID gift);
  static PkgID IAPProductDict(GiftID gift);
  /// "$7.99".
  static std::string IAPProductDefaultPrice(PkgID package);
};

/// "coins5000".
std::string_view GiftName(GiftID gift);
/// In US dollars.
float GiftPrice(GiftID gift);
/// "$7.99".
std::string GiftPriceText(GiftID gift);

}  // namespace orvane
