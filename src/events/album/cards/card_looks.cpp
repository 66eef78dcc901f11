/*
 * Builds a card as a tree of named children and paints card data onto them. BuildCardParts must
 * come first, because PaintCard and RibbonTextOf find the parts by those names. The remaining
 * helpers colour labels, fill reward rows and make the pulsing tap line.
 */
#include "events/album/cards/card_looks.h"

#include "engine/animation/rig.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {

void BuildCardParts(Node& root) {
  root.SetSize(kCardSize);
  kit::Picture(root, "icon", "album/card_empty");
  kit::Picture(root, "goldkuang", "album/gold_frame").Hidden();
  const auto ribbon = kit::Picture(root, "caidai", "album/ribbon_1").At(0, -132);
  kit::Text(ribbon, "detail2", kit::Outlined(34)).At(0, 6).Size(230, 48);
  kit::Picture(root, "star", "album/star_1").At(0, 166);
  kit::Badge(root, "new", Key("album_new")).At(88, -76).Size(130, 54).Rotate(10).Hidden();
}

void PaintCard(Node& root, CardAddress card, bool as_empty_place) {
  const PasterData& data = CardDataOf(card);
  root.Child("icon").Get<Image>().SetPicture(as_empty_place ? "album/card_empty" : data.Sprite);
  root.Child("goldkuang").SetActive(data.isGold);

  auto& star = root.Child("star").Get<Image>();
  star.SetPicture(fmt::format("album/star_{}{}", as_empty_place ? "grey_" : "", data.star));
  // Has to follow SetPicture, since the size is taken from the picture now in place.
  star.UseNativeSize();

  Node& ribbon = root.Child("caidai");
  ribbon.SetActive(!as_empty_place);
  // Groups count from 0 and the ribbon pictures from 1, so group 0 gets "album/ribbon_1".
  ribbon.Get<Image>().SetPicture(fmt::format("album/ribbon_{}", card.x + 1));
}

Label& RibbonTextOf(Node& card) { return card.Child("caidai/detail2").Get<Label>(); }

void SetInk(Label& label, Color color) {
  // The three channels sum to between 0 for black and 3 for white, so 1.5 is the middle. Darker
  // ink gets the pale outline, lighter ink the dark one.
  const bool is_dark = color.r + color.g + color.b < 1.5f;
  label.SetStyle(label.style().Colored(color).Outlined(is_dark ? kit::kPaper.top : kit::kInk));
}

void ShowRewardIcons(Node& row, const std::vector<RewardStep>& rewards, float scale) {
  row.DestroyChildren();
  for (const RewardStep& step : rewards) {
    // A row goes by size and not by scale, so each icon stands in a place of its scaled size.
    const auto place = Group(row, "place").Size(RewardView::kSize * scale);
    Built(Spawn<RewardItem>(RewardItem::kPath, place)).Scale(scale)->InitStep(step);
  }
}

Built<Node> AddTapHint(NodeRef parent, Wording wording) {
  const auto hint = Group(parent, "tap").Hidden();
  kit::Text(hint, "Text", kit::Outlined(60), std::move(wording)).Size(900, 90);
  // The clip moves the inner "Text" and not the hint's own node, which callers place and show.
  hint->Add<Rig>().Define("breathe", clips::Breathe("Text", 1.4)).Loop("breathe");
  return hint;
}

}  // namespace orvane
