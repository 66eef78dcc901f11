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

/// Counts a cooldown down on the caption of its node, and shows on the request button meanwhile that it is counting.
/// The button stays usable.
class CooldownLabel : public Component {
 public:
  CooldownLabel(RequestCooldown cooldown, Handle<Button> button) : cooldown_(cooldown), requestBtn(button) {}

  void Init();

 protected:
  virtual void Finish();
  /// The button's look while the cooldown runs, and once it is over.
  virtual void ShowOnButton(Button& button, bool ready) = 0;

 private:
  void OnCreated() override { Init(); }

  RequestCooldown cooldown_;
  Handle<Button> requestBtn;
};

/// For the lives request, whose button's "icon" shows one of two pictures.
class LivesTimeMgr : public CooldownLabel {
 public:
  static constexpr std::string_view kReadyPicture = "team/lives_request_ready";
  static constexpr std::string_view kCountingPicture = "team/lives_request_counting";

  explicit LivesTimeMgr(Handle<Button> button) : CooldownLabel(kLivesCooldown, button) {}

 private:
  void ShowOnButton(Button& button, bool ready) override;
};

/// For the card request, whose button is muted while it counts. Without a button it stays on show at the end.
class PotionsTimeMgr : public CooldownLabel {
 public:
  PotionsTimeMgr(Handle<Button> button, const kit::Tone& ready) : CooldownLabel(kCardCooldown, button), ready_(ready) {}

 private:
  void Finish() override;
  void ShowOnButton(Button& button, bool ready) override;

  kit::Tone ready_;
};

}  // namespace orvane
