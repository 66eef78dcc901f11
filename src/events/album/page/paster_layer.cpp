/*
 * Shows one set's nine cards and, over them, a single enlarged card. Open and Leaf both go through
 * Init, which sets curIndex before it refills the places, because FillSlot builds each card's
 * address from it. PasterShowCard moves a copy of the tapped place, so the page beneath keeps its
 * own card.
 */
#include "events/album/page/paster_layer.h"

#include "engine/input/pointer.h"
#include "events/album/cards/card_looks.h"
#include "events/album/paster_manager.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"

namespace orvane {
namespace {

constexpr float kEnlargedScale = 2;
constexpr float kEnlargedDarkness = 0.92f;
constexpr double kShadeSeconds = 0.1;
constexpr double kLiftSeconds = 0.3;

}  // namespace

void PasterLayer::Open(int set) {
  OpenPopup<PasterLayer>(kPath).Init(PasterManager::Instance().GetGroupData(set), set);
}

void PasterLayer::OnCreated() {
  BaseUI::OnCreated();
  ui_.closeBtn->OnClick(this, &PasterLayer::OnCloseEvent);
  ui_.leftBtn->OnClick(this, [this] { Leaf(-1); });
  ui_.rightBtn->OnClick(this, [this] { Leaf(1); });
  for (int index = 0; index < kCardsPerSet; ++index) {
    ui_.panel->Child(index).Get<Button>().OnClick(this, [this, index] {
      ui_.panel->Child(index).Child("new").Hide();
      ShowCard(index);
    });
  }
}

void PasterLayer::Init(const PasterGroup& data, int index) {
  curIndex = index;
  ui_.iconImage->SetPicture(data.iconSprite);
  ui_.nameText->SetText(Key(data.detail));
  SetInk(*ui_.nameText, data.text_color());
  ui_.topBgImage->SetPicture(fmt::format("album/header_{}", index + 1));
  ui_.pageNumText->SetText(Tr("album_set_number", index + 1, kAlbumSets));
  for (int card = 0; card < kCardsPerSet; ++card) FillSlot(card, data.text_color());
  ShowRewardIcons(*ui_.rewardRoot, data.reward, 0.65f);
}

void PasterLayer::FillSlot(int index, Color ink) {
  PasterManager& album = PasterManager::Instance();
  const CardAddress card{curIndex, index};
  const int copies = album.CountOf(card);
  const bool owned = copies > 0;
  Node& slot = ui_.panel->Child(index);
  PaintCard(slot, card, !owned);

  const Wording name = Key(CardDataOf(card).name);
  slot.Child("detail").Get<Label>().SetText(name);
  slot.Child("detail").SetActive(!owned);
  RibbonTextOf(slot).SetText(name);
  SetInk(RibbonTextOf(slot), ink);

  // Reading the flag also clears it, so the mark shows on one filling only. A card without copies
  // fails the first test and keeps its flag.
  const bool is_new = owned && std::exchange(album.Paster_new[card.x][card.y], false);
  slot.Child("new").SetActive(is_new);
  Node& spares = slot.Child("numBan");
  // With 3 copies the badge reads +2. A new card hides it even when it has spares, until the set
  // is filled in again.
  spares.SetActive(!is_new && copies > 1);
  spares.Get<kit::Caption>().SetText(fmt::format("+{}", copies - 1));
}

void PasterLayer::Leaf(int sets) {
  // The added kAlbumSets keeps the sum from going negative, where % would give a negative set:
  // back from set 0 is (0 - 1 + 10) % 10 = 9.
  const int set = (curIndex + sets + kAlbumSets) % kAlbumSets;
  Init(PasterManager::Instance().GetGroupData(set), set);
}

void PasterLayer::ShowCard(int index) {
  OpenPopup<PasterShowCard>(PasterShowCard::kPath).Enlarge(ui_.panel->Child(index));
}

void PasterShowCard::OnCreated() {
  Touches(this).on_click.Add(this, [this](const Pointer&) {
    // canTouch is false until the lift has ended, and the exchange lets just one tap through, so
    // PutBack and its Destroy run once.
    if (std::exchange(canTouch, false)) PutBack();
  });
}

Task PasterShowCard::Enlarge(Handle<Node> slot) {
  FadeGraphicTo(this, kEnlargedDarkness, kShadeSeconds);
  card_ = CopyPictures(slot, this);
  // Place and scale are noted before the tweens start to change them; PutBack has no other record
  // of where the card belongs.
  home_ = card_->world_position();
  home_scale_ = card_->scale().x;
  ScaleTo(card_, kEnlargedScale, kLiftSeconds).With(Ease::kInSine);
  MoveTo(card_, {0, 0}, kLiftSeconds, Space::kWorld).With(Ease::kInSine);
  co_await Seconds(kLiftSeconds);
  canTouch = true;
}

Task PasterShowCard::PutBack() {
  FadeGraphicTo(this, 0, kShadeSeconds);
  ScaleTo(card_, home_scale_, kLiftSeconds).With(Ease::kOutSine);
  MoveTo(card_, home_, kLiftSeconds, Space::kWorld).With(Ease::kOutSine);
  co_await Seconds(kLiftSeconds);
  node().Destroy();
  if (callback) callback();
}

}  // namespace orvane
