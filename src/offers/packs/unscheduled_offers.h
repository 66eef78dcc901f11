#pragma once

namespace orvane {

class Node;

// Steps for the home schedule that it does not run at present. `column` is the right-hand column. The starter, grandpa
// and team packs have no screens in this edition, so their steps keep the books but find no button to add.

void InitStarterPackBtn(Node& column);
/// Opens the remove-ads offer for an hour, once in a run.
void ShowRemoveAdLayer(Node& column);
void InitCarnieReward();
void InitGrandaPackBtn(Node& column);
void InitTeamPackBtn(Node& column);
/// The three-day gift.
void IniCrazyGift(Node& column);
/// Ends a stale coupon, and offers a new week's scratch card.
void InitCoupon();
void ShowChangerName();

}  // namespace orvane
