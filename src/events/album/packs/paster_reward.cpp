/*
 * Plays the opening of a card pack, from the draw to the payment of completed sets. Init draws the
 * cards, OnStarted slides the pack in, and two taps drive the rest. The first runs OpenPack, which
 * deals the faces into cardList; the second runs Claim, which turns duplicates into stars and
 * clears the new cards away. Claim ends in PayNextSet, which shows one set reward at a time, then
 * removes the popup and fires kAddPasterNew for the album page.
 */
#include "events/album/packs/paster_reward.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/input/pointer.h"
#include "events/album/cards/paster_item_ctrl.h"
#include "events/album/packs/paster_group_reward.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr float kSlideWay = 800;
constexpr float kSoftOvershoot = 0.8f;
constexpr double kTurnSeconds = 0.5;
constexpr Vec2 kTearPlace{129, 226};

/// Up to three cards lie in one row, and more in two, the longer one above.
Vec2 CardPlace(int place, int count) {
  // Rounded up, so five cards give three above and two below.
  const int upper = count <= 3 ? count : (count + 1) / 2;
  const bool is_upper = place < upper;
  const int in_row = is_upper ? upper : count - upper;
  const float pitch = in_row == 2 ? 400 : 340;
  // Centres the row on 0: three cards at a pitch of 340 lie at -340, 0 and 340, and two at 400 lie
  // at -200 and 200.
  const float x = ((is_upper ? place : place - upper) - (in_row - 1) / 2.f) * pitch;
  return {x, upper == count ? 0 : is_upper ? 220 : -220};
}

void ShrinkAway(NodeRef node) {
  // A scale tween still running on the node would compete with the shrinking.
  StopTweens(node);
  ScaleTo(node, 0.f, 0.3).With(Ease::kInBack, kSoftOvershoot);
}

}  // namespace

PasterReward& PasterReward::Open(Node& parent, int pack, Callback on_closed) {
  auto& popup = Spawn<PasterReward>(kPath, parent);
  popup.Init(std::move(on_closed), pack);
  return popup;
}

void PasterReward::Init(Callback action, int index) {
  AudioManger::PlaySound("dream1");
  m_action = std::move(action);
  m_index = index;
  drawn_ = PasterManager::Instance().DrawPack(index);

  Node& pack = ui_.m_skeleton->node();
  for (const std::string_view part : {"body", "lid"}) {
    pack.Child(part).Get<Image>().SetPicture(fmt::format("album/pack_{}_{}", part, look()));
  }
  ui_.m_kuangObj->Get<Image>().SetPicture(fmt::format("album/pack_inside_{}", look()));
}

// A pack number out of range borrows the nearest look: 8 shows the pictures and clips of pack 6.
// DrawPack still receives the number as it was given.
int PasterReward::look() const { return std::clamp(m_index, 1, kPackKinds); }

void PasterReward::OnStarted() {
  Touches(this).on_click.Add(this, [this](const Pointer&) { OnTap(); });
  ui_.m_skeleton->Loop(fmt::format("pack{}-", look()));
  // Starts kSlideWay to the left and moves by the same distance, so the pack ends at 0 whatever
  // that constant is.
  Built(*ui_.packageObj).At(-kSlideWay, 0).Scale(0.3f);
  MoveBy(ui_.packageObj, {kSlideWay, 0}, 0.6).With(Ease::kOutBack, kSoftOvershoot).Delay(0.2);
  ScaleTo(ui_.packageObj, 1.f, 0.6);
  Utils::PopScale(ui_.m_tilleObj);
  Utils::PopScale(ui_.m_tapObj, 0.3);
}

void PasterReward::OnTap() {
  // The tap that gets through shuts out the next ones. OpenPack clears the flag at its end and
  // Claim does not, so a third tap has no effect.
  if (std::exchange(m_canTouch, true)) return;
  // The old value decides: the first accepted tap finds false and opens the pack, the second finds
  // true and claims.
  std::exchange(m_isOpen, true) ? Claim() : OpenPack();
}

Task PasterReward::OpenPack() {
  co_await NextFrame();
  StopTweens(ui_.m_tapObj);
  ui_.m_tapObj->Hide();
  AudioManger::PlaySound("shikai");
  ui_.m_skeleton->Play(fmt::format("pack{}", look()));
  Spawn("Lizi/open", this).SetPosition(kTearPlace);
  MoveBy(ui_.m_skeleton, {0, -10}, 0.2);
  MoveBy(ui_.m_kuangObj, {0, -10}, 0.2);
  co_await Seconds(0.4);

  ui_.m_kuangObj->Show();
  std::vector<Handle<Node>> backs;
  for (int place = 0; place < std::ssize(drawn_); ++place) backs.push_back(RaiseCardBack(place));
  co_await Seconds(0.18);
  MoveBy(ui_.packageObj, {0, -1000}, 0.3);
  co_await Seconds(0.4);

  for (int place = 0; place < std::ssize(drawn_); ++place) {
    if (place > 0) co_await Seconds(0.1);
    // Not awaited, so the half-second turns overlap and start 0.1 seconds apart.
    DealCard(place, backs[place]);
  }
  // Counted from the last card's deal.
  co_await Seconds(0.4);
  ui_.m_kuangObj->Hide();
  MoveYTo(ui_.m_skeleton, -500, 0.5).With(Ease::kInBack, 0.7f).Then([this] { ui_.packageObj->Hide(); });
  co_await Seconds(0.3);

  ui_.m_tapObj->Child("Text").Get<Label>().SetText(Key("rankup_interface3"));
  Utils::PopScale(ui_.m_tapObj);
  // By now 0.7 seconds have passed since the last deal, more than the 0.5 of kTurnSeconds, so
  // Claim finds all the cards face up.
  m_canTouch = false;
  AudioManger::PlaySound("dream3");
}

Handle<Node> PasterReward::RaiseCardBack(int place) {
  const Node& model = *ui_.cardObj;
  const auto back = kit::Picture(ui_.packageObj, "back", model.Get<Image>().picture()->path);
  // Each new back takes index 1, ahead of the earlier ones in the sibling order, and rises 5
  // further than the one before: 20, 25, 30 and so on.
  back.At(model.position() - Vec2(0, 30)).Scale(model.scale().x).node().SetSiblingIndex(1);
  MoveBy(back, {0, 20 + 5 * place}, 0.15);
  return back.node();
}

Task PasterReward::DealCard(int place, Handle<Node> back) {
  const DrawnCard drawn = drawn_[place];
  const Built face = Spawn<PasterItemCtrl>(PasterItemCtrl::kPath, table());
  // Placed at once but hidden, so that its world position can serve as the target of the flying
  // back.
  face.At(CardPlace(place, static_cast<int>(drawn_.size()))).Scale(1.2f).Hidden();
  face->Init(drawn.card.x, drawn.card.y);
  face->IsNew(drawn.is_new);
  // Added before the first wait, which keeps cardList in the order of drawn_ although the deals
  // overlap.
  cardList.push_back(face);

  // Half a turn about the upright axis, seen from the front, is a change of width.
  const float size = back->scale().x;
  // The size reaches 0.8 at four fifths of the time. The cosine falls from 1 through 0 at half
  // time to -1, so the back is edge-on in the middle and mirrored at the end, when the face
  // replaces it.
  Animate(back, 0, 1, kTurnSeconds, [back, size](float share) {
    const float scale = std::lerp(size, 0.8f, std::min(1.f, share / 0.8f));
    back->SetScale({scale * std::cos(share * kPi), scale});
  });
  MoveTo(back, face.node().world_position(), kTurnSeconds, Space::kWorld);
  co_await Seconds(kTurnSeconds);

  AudioManger::PlaySound("reward1");
  back->Hide();
  face.node().Show();
  ScaleTo(face, 0.95f, 0.1);
  Spawn("Lizi/bomb", table()).SetPosition(face.node().position());
}

Task PasterReward::Claim() {
  co_await NextFrame();
  ShrinkAway(ui_.m_tapObj);
  std::vector<Handle<PasterItemCtrl>> new_cards;
  for (size_t place = 0; place < drawn_.size(); ++place) {
    // One place serves both lists, since each drawn card has its face at the same index.
    drawn_[place].is_new ? new_cards.push_back(cardList[place]) : TurnIntoStars(*cardList[place]);
  }
  // Fewer new cards than drawn ones means that at least one star is flying. The wait of 0.9 is the
  // delay of 0.3 plus the flight of 0.6 in TurnIntoStars, so the count changes as the stars
  // arrive.
  if (new_cards.size() < drawn_.size()) {
    co_await Seconds(0.9);
    Spawn("game_prefabs/CoinCollect", ui_.recycleBtn);
    EventManager::TriggerEvent(events::kChangePasterStar);
    co_await Seconds(0.1);
  }

  for (const auto& card : new_cards) ShrinkAway(card);
  if (!new_cards.empty()) co_await Seconds(0.3);
  for (const auto& card : new_cards) Spawn("Lizi/last", table()).SetPosition(card->node().position());
  co_await Seconds(0.3);
  PayNextSet();
}

void PasterReward::TurnIntoStars(PasterItemCtrl& card) {
  ui_.recycleBtn->Show();
  ScaleTo(card, 0.f, 0.1);
  Node& star = Spawn(kStarPath, table());
  star.SetPosition(card.node().position());
  star.Child("Text").Get<Label>().SetText(fmt::format("+{}", card.GetStar()));
  Utils::PopScale(star, 0.1);
  Spawn("Lizi/last2", table()).SetPosition(star.position());
  MoveTo(star, ui_.recycleBtn->world_position(), 0.6, Space::kWorld).Delay(0.3).Then([&star] { star.Destroy(); });
}

void PasterReward::PayNextSet() {
  // Scans from the start after each popup. This relies on a set no longer being due once
  // PasterGroupReward has recorded it; otherwise the same popup would open again. Two cards of one
  // set therefore lead to one payment.
  for (const DrawnCard& drawn : drawn_) {
    if (!PasterManager::Instance().IsSetRewardDue(drawn.card.x)) continue;
    node().Hide();
    PasterGroupReward::Open(drawn.card.x, WhileAlive([this] { PayNextSet(); }));
    return;
  }
  node().Destroy();
  EventManager::TriggerEvent(events::kAddPasterNew);
  if (m_action) m_action();
}

}  // namespace orvane
