/*
 * Lays out a booster's slot and repaints it from the booster's state. AddBoosterSlot builds the
 * icon, the dot and the time badge and hands their handles to the component; Show then picks the
 * locked look, or the tone, dot and badge of an open one.
 */
#include "app/level_start/booster_slot.h"

#include "app/boosters/booster_config.h"
#include "events/super_ball/super_ball_screens.h"
#include "foundation/kit/kit.h"
#include "foundation/save/wallet_data.h"
#include "foundation/util/time_format.h"

namespace orvane {

void BoosterSlot::Show(const Booster& booster, bool selected, int seconds_left) {
  // The time badge is left alone in this case, since the layout starts it hidden.
  if (!booster.isUnLock) return ShowLocked();
  kit::SetTone(this, selected ? kit::kGo : kit::kReward);
  ShowDot(booster, selected);
  ui_.time->node().parent().SetActive(booster.isUnlimit);
  if (booster.isUnlimit) ui_.time->SetText(FormatClockCountdown(seconds_left));
}

void BoosterSlot::ShowLocked() {
  button().SetEnabled(false);
  kit::SetTone(this, kit::kMuted);
  ui_.icon->SetPicture("icons/lock");
  ui_.icon->node().SetScale(0.7f);
  ui_.dot->Hide();
}

void BoosterSlot::ShowDot(const Booster& booster, bool selected) {
  // The dot shows either the count or a mark. For a booster of limited use, 3 in stock and not
  // selected gives the number, selecting it gives the tick, and 0 in stock gives the plus.
  const bool counts = !selected && booster.num > 0;
  ui_.num->node().SetActive(counts);
  ui_.mark->node().SetActive(!counts);
  ui_.num->SetNumber(booster.num);
  ui_.mark->SetPicture(booster.isUnlimit ? "icons/infinity" : selected ? "icons/tick" : "icons/plus");
  kit::SetTone(ui_.dot, counts ? kit::kAlert : selected ? kit::kSky : kit::kGo);
}

Built<BoosterSlot> AddBoosterSlot(NodeRef row, int index) {
  const auto slot = kit::Panel(row, "tool" + std::to_string(index + 1), kit::Raised(kit::kReward, 48)).Size(200);
  // BoosterSlot::button() looks this component up on the same node.
  slot.node().Add<Button>();
  const auto icon = kit::Picture(slot, "icon", RewardIconPath(BoosterTypeAt(index))).At(0, 6).Size(156);
  if (BoosterTypeAt(index) == RewardType::Lightball) icon.node().Add<SuperBallImage>();
  const auto dot = kit::Badge(slot, "dot", "").At(78, -72).Size(72);
  return slot.node().Add<BoosterSlot>(BoosterSlot::Widgets{
      .icon = icon,
      .dot = dot.node(),
      .num = dot->label(),
      .mark = kit::Picture(dot, "mark", "icons/plus").Size(44),
      .time = kit::Pill(slot, "limitBg").At(0, 96).Size(184, 50).Hidden()->label(),
  });
}

}  // namespace orvane
