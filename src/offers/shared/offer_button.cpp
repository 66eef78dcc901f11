/*
 * Makes an offer's home-screen button answer a tap with a sound and its popup, and ties its
 * countdown to its own node.
 */
#include "offers/shared/offer_button.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"

namespace orvane {

void OfferButton::OnShowLayer() {
  AudioManger::PlayButtonSound();
  OpenPopup(popup_);
}

void OfferButton::CountDown(Countdown::SecondsLeft seconds_left, Countdown::Format format) {
  Countdown::Start(this, parts_.caption->label(), std::move(seconds_left), {}, std::move(format), {.hide = node()});
}

}  // namespace orvane
