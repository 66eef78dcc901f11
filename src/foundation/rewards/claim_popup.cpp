/*
 * Supplies the steps that reward popups are built from: fitting the texts, gating taps, adding and
 * removing entries, and ending the popup. Prepare connects the click and sets the scale, and Keep
 * stores the callback and the rewards that the later steps read. The popup ends through either
 * Finish or OpenCardPacks, and both report to the callback if there is one.
 */
#include "foundation/rewards/claim_popup.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kShrinkSeconds = 0.2;

void OpenPacksInTurn(std::vector<int> packs, ClaimCallback on_done) {
  if (packs.empty()) {
    if (on_done) on_done(false);
    return;
  }
  const int pack = packs.front();
  packs.erase(packs.begin());
  // The lambda holds the remaining packs and the callback by value, so the chain needs nothing
  // from the popup that started it. With packs 4 and 7 it opens 4, then 7, and the call with the
  // empty list reports once.
  CardPackHook::Instance().open(*Global().UIRoot, pack, [=] { OpenPacksInTurn(packs, on_done); });
}

}  // namespace

void ClaimPopup::Prepare(float fit_scale) {
  m_scale = fit_scale;
  texts_.m_tilleObj->SetScale(m_scale);
  texts_.m_continueText->node().SetScale(m_scale);
  texts_.m_continueText->node().Hide();
  Touches(this).on_click.Add(this, [this](const Pointer&) { OnPointerClick(); });
}

void ClaimPopup::Keep(ClaimCallback action, BookStep step) {
  m_action = std::move(action);
  m_bookStep = std::move(step);
  texts_.m_tilleObj->Show();
}

void ClaimPopup::SetDetailText() { Utils::PopScale(texts_.detailText, 0.2); }

void ClaimPopup::SetDetailText(Wording text) {
  texts_.detailText->SetText(std::move(text));
  SetDetailText();
}

void ClaimPopup::OnPointerClick() {
  // The flag is set before OnTap runs, so further taps do nothing until the popup clears it.
  if (!std::exchange(busy_, true)) OnTap();
}

RewardItem& ClaimPopup::AddEntry(const RewardStep& step, Vec2 position) {
  auto& entry = Spawn<RewardItem>(RewardItem::kPath, this);
  entry.node().SetLocalPosition(position);
  entry.InitStep(step);
  entry.ShowGlow();
  m_rewardItmes.push_back(entry.node());
  return entry;
}

void ClaimPopup::ShrinkTexts() {
  for (const NodeRef text : {NodeRef(texts_.m_tilleObj), NodeRef(texts_.m_continueText), NodeRef(texts_.detailText)}) {
    StopTweens(text);
    ScaleTo(text, 0.f, kShrinkSeconds);
  }
}

void ClaimPopup::ClearEntries() {
  // The exchange empties the list at once, so a second call would not find entries that are
  // already shrinking.
  for (const Handle<Node>& entry : std::exchange(m_rewardItmes, {})) {
    StopTweens(entry);
    // The sparkle goes beside the popup, which may end before it.
    ScaleTo(entry, 0.f, kShrinkSeconds).Then([this, entry] {
      Spawn("Lizi/last2", node().parent()).SetWorldPosition(entry->world_position());
      entry->Destroy();
    });
  }
}

bool ClaimPopup::hasCardPack() const {
  return std::ranges::any_of(m_bookStep.list, IsCardPackReward, &RewardStep::type);
}

void ClaimPopup::OpenCardPacks() {
  std::vector<int> packs;
  for (const RewardStep& step : m_bookStep.list) {
    if (IsCardPackReward(step.type)) packs.push_back(CardPackNumber(step.type));
  }
  node().DestroyAfter(0.3);
  OpenPacksInTurn(std::move(packs), m_action);
}

void ClaimPopup::Finish() {
  node().Destroy();
  if (m_action) m_action(false);
}

}  // namespace orvane
