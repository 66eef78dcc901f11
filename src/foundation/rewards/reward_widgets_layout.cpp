/*
 * Builds the nodes behind the reward views and registers them by path. BuildView is the common
 * tree of glow, icon and count; the catalog uses it for spawned views, and widgets::Reward calls
 * it directly for views placed in a layout. The remaining layouts are speech bubbles and sets of
 * empty slots that mark where entries go.
 */
#include "engine/catalog/catalog.h"
#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_places.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/screen_fit.h"
#include "foundation/widgets/register.h"

namespace orvane {
namespace {

constexpr int kLongestRewardList = 18;

/// The parts follow the view's size, so `.Size(120)` makes a smaller one.
template <class View>
View& BuildView(Node& root) {
  root.SetSize(Vec2(RewardView::kSize));
  // Must stay the first child, since RewardItem::ShowGlow takes child 0.
  const auto glow = kit::Picture(root, "glow", "kit/glow").Hidden();
  glow->SetColor(kit::kReward.top.WithAlpha(0.6f));
  // The coin is a placeholder until an Init call sets the real picture.
  const auto icon = kit::Picture(root, "icon", RewardIconPath(RewardType::Coin)).Fill();
  const auto count = kit::Text(root, "numText", kit::kNumber);
  // Runs after this function has returned, so the handles are copied. The view is looked up at
  // layout time because it is added to the root only on the last line.
  root.Add<kit::Arranger>([=, &root](Vec2 size) {
    const float side = std::min(size.x, size.y);
    const float limit = root.Get<View>().count_width();
    glow.Size(side * 1.7f);
    // At a side of 190 the count is 209 wide and centred 74 below the middle. A limit can narrow
    // it but not widen it.
    count.At(0, -0.39f * side).Size(limit > 0 ? std::min(side * 1.1f, limit) : side * 1.1f, side * 0.46f);
    kit::ResizeType(*count, 12 + side * 0.23f);
  });
  return root.Add<View>(icon, count);
}

void BuildTextBubble(Node& root) {
  ShowTextObj::Widgets ui = widgets::BubbleFrame(root, {600, 190});
  ui.m_text = kit::Text(ui.m_kuang, "Text", kit::kBody.Sized(40)).Fill({28, 18, 28, 18});
  root.Add<ShowTextObj>(ui);
}

void BuildRewardBubble(Node& root) {
  ShowTextObj::Widgets ui = widgets::BubbleFrame(root, {790, 190});
  ui.m_text = kit::Text(ui.m_kuang, "Text", kit::kBody.Sized(38)).Hidden();
  root.Add<ShowBoxes>(ui);
}

void AddSlots(Node& root, const std::vector<Vec2>& places) {
  // The order of the children is the order of the places, so slot 0 belongs to the first entry.
  // Places are scaled to the screen, as the reward popup scales its own.
  for (const Vec2 place : places) Group(root, "slot").At(place * ScreenFitScale());
}

/// Filled from the middle outwards, so that any number of entries looks balanced.
void BuildFlyInSlots(Node& root) {
  std::vector<Vec2> places;
  for (const int row : {0, -1, 1, -2}) {
    // Gives 4 × 5 = 20 slots: the first at the centre, then (-195, 0) and (195, 0), with the row
    // below starting at the sixth.
    for (const int column : {0, -1, 1, -2, 2}) places.emplace_back(column * 195, row * 205);
  }
  AddSlots(root, places);
}

}  // namespace

namespace widgets {

Built<RewardItem> Reward(NodeRef parent, std::string_view name, float size, RewardStep step) {
  const auto item = Built(BuildView<RewardItem>(parent->AddChild(name))).Size(size);
  // The default step has type None, which leaves the placeholder showing.
  if (step.type != RewardType::None) item->InitStep(step);
  return item;
}

Built<RewardList> Rewards(NodeRef parent, std::string_view name, Vec2 area, float largest_icon) {
  // The size has to be set before RewardList::Set is called, which divides this area among the
  // icons.
  return Group(parent, name).Size(area)->Add<RewardList>(largest_icon);
}

Built<Node> PrizeLight(NodeRef parent, std::string_view name, float diameter) {
  const auto light = kit::Rays(parent, name, Rgb(0xffbe55)).Size(diameter);
  kit::Twinkles(light, "twinkles", Vec2(diameter * 0.65f));
  return light;
}

}  // namespace widgets

void RegisterRewardWidgets() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(RewardItem::kPath, BuildView<RewardItem>);
  catalog.AddLayout("Assets/Module/pass/Prefabs/showTextObj", BuildTextBubble);
  // The same four layouts answer to both folders, so a view can be spawned by either path.
  for (const std::string folder : {"Assets/Module/pass/Prefabs/", "UI/dreampass/"}) {
    catalog.AddLayout(folder + "rewardIcon1", BuildView<RewardIcon>);
    catalog.AddLayout(folder + "rewardGet2", BuildView<RewardGet2>);
    catalog.AddLayout(folder + "showBoxes", BuildRewardBubble);
    catalog.AddLayout(folder + "showBoxes2", BuildRewardBubble);
  }
  catalog.AddLayout("Reward/rewardPos", BuildFlyInSlots);
  for (int count = 0; count <= kLongestRewardList; ++count) {
    catalog.AddLayout(fmt::format("Reward/rewardPos{}", count),
                      [count](Node& root) { AddSlots(root, RewardPopupPlaces(count)); });
  }
}

}  // namespace orvane
