#pragma once

#include "foundation/kit/controls.h"
#include "foundation/team/user_config.h"

namespace orvane {

/// How long a player waits between two requests of one kind.
struct RequestCooldown {
  DateTime UserConfig::* last_request;
  int seconds;

  /// Negative once it is over.
  int64_t SecondsLeft() const;
  /// Whether more than the whole cooldown has passed, to the tick: a wait that is over by half a second is exceeded,
  /// though it has no whole second left over.
  bool Exceeded() const;
  /// From now, and saves.
  void Start() const;
};

inline constexpr RequestCooldown kLivesCooldown{&UserConfig::requestLivesTime, 4 * kSecondsPerHour};
inline constexpr RequestCooldown kCardCooldown{&UserConfig::requestPotionTime, kSecondsPerDay};

/// Counts a cooldown down on the caption of its node, and greys the request button meanwhile. The button stays usable.
class CooldownLabel : public Component {
 public:
  CooldownLabel(RequestCooldown cooldown, Handle<Button> button, const kit::Tone& ready)
      : cooldown_(cooldown), requestBtn(button), ready_(ready) {}

  void Init();

 protected:
  virtual void Finish();

 private:
  void OnCreated() override { Init(); }

  RequestCooldown cooldown_;
  Handle<Button> requestBtn;
  kit::Tone ready_;
};

class LivesTimeMgr : public CooldownLabel {
 public:
  LivesTimeMgr(Handle<Button> button, const kit::Tone& ready) : CooldownLabel(kLivesCooldown, button, ready) {}
};

/// For the card request. Without a button it stays on show at the end.
class PotionsTimeMgr : public CooldownLabel {
 public:
  PotionsTimeMgr(Handle<Button> button, const kit::Tone& ready) : CooldownLabel(kCardCooldown, button, ready) {}

 private:
  void Finish() override;
};

}  // namespace orvane
