/*
 * Counts down to the end of the event week, hiding its node at zero, and swaps an image's picture
 * in champion mode.
 */
#include "events/champion/champion_btn.h"

#include "events/champion/champion_rank.h"
#include "events/event_week.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/widgets/countdown.h"

namespace orvane {

void ChampionBtn::OnStarted() {
  Countdown::Start(this, m_timeText, [] { return SecondsLeftInEventWeek(Now()); }, [this] { node().Hide(); });
  // Without the icon flag the node needs no Button, which lets a plain time label use this
  // component.
  if (m_isIcon) node().Get<Button>().OnClick(this, &ChampionBtn::OnShowLayer);
}

void ChampionBtn::OnShowLayer() {
  AudioManger::PlayButtonSound();
  OpenPopup(ChampionRank::kPath);
}

void ChampionImage::OnCreated() {
  // Looked up once at creation, so a later change of mode shows when the node is next built.
  if (Wallet().isChampion) node().Get<Image>().SetPicture(m_sprites);
}

}  // namespace orvane
