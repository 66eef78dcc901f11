/*
 * Drives the event's screen and its task rows from the saved record. A tap on a claimable row
 * books its points and raises kGetAnimalScore; FlyPoints answers with the flight, and the last
 * flight to land lets CheckBox open a box that is due. OpenBox pays at once and hides the screen,
 * and ClaimBack brings it back on the next page or, after the last box, with the rescue scene. The
 * screen's pageIndex and totalNum are copies that follow the record, totalNum only when the points
 * arrive.
 */
#include "home/animals/save_animals.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/bubble.h"
#include "foundation/widgets/fly_icons.h"
#include "home/animals/animal_cast.h"
#include "home/animals/animal_manager.h"

namespace orvane {
namespace {

constexpr float kDetailX = -20;
constexpr float kDetailProgressY = 45;
// Level with a claimed row's: lower, it would sit on the row's edge beside the icon.
constexpr float kDetailClaimableY = 0;
// The total at which the bar is full. The layout spaces the boxes by AnimalBoxThreshold(3), so the
// two have to agree for the fill to reach each box at its threshold.
constexpr int kMostPoints = 3000;
// The bubble in OnTap names level 69 in its text, so the two have to change together.
constexpr int kSuperHardOpenLevel = 69;
// The number of icons in a flight, whatever the task is worth.
constexpr int kPointsPerClaim = 5;
constexpr double kPointGap = 0.1;
constexpr double kPointFlight = 0.6;
constexpr double kPauseAfterPoints = 0.5;
constexpr float kSceneY = 756;
constexpr double kScenePlayTime = 3;

std::string OpenedBoxPicture(int box) { return fmt::format("UI/boxreward/chest{}_open", AnimalBox(box).boxKind); }

/// Where a bubble stands from the node it explains, and where along its lower edge the arrow is (right of the middle
/// when positive).
struct BubblePlace {
  Vec2 at;
  float arrow;
};

// A locked row's bubble points at its lock, any other row's at its task.
constexpr BubblePlace kLockedRowBubble{{140, 120}, 120};
constexpr BubblePlace kRowBubble{{-140, 120}, -120};
// The boxes' previews, by box: each keeps its arrow over its box and its contents on the screen.
constexpr std::array<BubblePlace, kAnimalPages> kBoxBubbles = {{
    {{120, 260}, -100},
    {{0, 260}, 0},
    {{-40, 260}, 40},
    {{-300, 280}, 300},
}};

void Place(ShowTextObj& bubble, const BubblePlace& place) {
  bubble.node().SetLocalPosition(place.at);
  // The arrow's distance goes in without its sign; the sign only picks the side, and 0 means the
  // middle.
  bubble.SetPoint(std::abs(place.arrow));
  if (place.arrow > 0) {
    bubble.RightDown();
  } else if (place.arrow < 0) {
    bubble.LeftDown();
  } else {
    bubble.MiddleDown();
  }
}

}  // namespace

// A row.

void AnimalTaskItem::OnCreated() { ui_.button->OnClick(this, &AnimalTaskItem::OnTap); }

// Has to run before SetNeedTask, which judges the row by the need, claim flag and page stored
// here. The saved claim flags belong to the current page alone, so for other pages the caller adds
// the lock or SetIsOk.
void AnimalTaskItem::Init(const AnimalDataStep& step, int page, int position) {
  cur_type = step.type;
  needNum = AnimalTaskNeed(step.type, page);
  ui_.detailText->SetText(Tr(AnimalTaskOf(step.type).detail, needNum));
  curIndex = position;
  hasReward = At(Animals().hasItemRewards, position);
  shownPage = page;
}

void AnimalTaskItem::SetNeedTask(int count) {
  const AnimalRowState state = AnimalRowStateOf({.count = count,
                                                 .need = needNum,
                                                 .locked = isLock,
                                                 .claimed = hasReward,
                                                 .current_page = shownPage == Animals().pageIndex});
  // Worked out afresh at every redraw, so that a row of another page can never be claimed.
  isClaim = state == AnimalRowState::kClaimable;
  kit::SetTone(ui_.frame, isClaim ? kit::kReward : kit::kPaper);
  ui_.claimObj->SetActive(isClaim);
  ui_.barImage->node().SetActive(state == AnimalRowState::kProgress);
  switch (state) {
    case AnimalRowState::kProgress:
      ui_.barImage->SetCount(count, needNum);
      ui_.detailText->node().SetPosition({kDetailX, kDetailProgressY});
      break;
    case AnimalRowState::kClaimed:
      ui_.detailText->node().SetPosition({kDetailX, 0});
      // Claimed rows go to the end of the siblings and claimable ones to the start. The short
      // delay puts this move after the pass that redraws all the rows. Since rows change places,
      // curIndex and not the order of children tells which task a row stands for.
      After(0.02, [this] { node().BringToFront(); });
      break;
    case AnimalRowState::kClaimable:
      ui_.detailText->node().SetPosition({kDetailX, kDetailClaimableY});
      node().SendToBack();
      break;
  }
  ui_.lockPanel->SetActive(isLock);
  ui_.gouObj->SetActive(hasReward && !isLock);
  ui_.scoreText->node().parent().SetActive(!hasReward && !isLock);
}

void AnimalTaskItem::SetScore(int score) {
  cur_score = score;
  ui_.scoreText->SetText(fmt::format("+{}", score));
}

// Gives a row of a finished page its claimed look, whatever the current page's flags say. It comes
// after SetNeedTask, which would undo it; false changes nothing.
void AnimalTaskItem::SetIsOk(bool ok) {
  if (!ok) return;
  isClaim = false;
  kit::SetTone(ui_.frame, kit::kPaper);
  ui_.claimObj->Hide();
  ShowClaimed();
  ui_.gouObj->Show();
}

void AnimalTaskItem::ShowClaimed() {
  ui_.scoreText->node().parent().Hide();
  ui_.barImage->node().Hide();
  ui_.detailText->node().SetPosition({kDetailX, 0});
}

void AnimalTaskItem::OnTap() {
  AudioManger::PlayButtonSound();
  // The lock is asked about first, because a locked row is not claimable either and would
  // otherwise get the bubble with its task.
  if (isLock) {
    Place(Utils::ShowBoxText(Key("Complete all previous stages to unlock this mission!"), node()), kLockedRowBubble);
  } else if (!isClaim || hasReward) {
    const bool not_yet = cur_type == AnimalTaskType::super_hard && Global().curLevel < kSuperHardOpenLevel;
    Place(Utils::ShowBoxText(not_yet ? Key("Unlock at Level 69!") : Wording(ui_.detailText->text()), node()),
          kRowBubble);
  } else {
    Claim();
  }
}

void AnimalTaskItem::Claim() {
  // Both flags change before anything else, so a second tap ends in the bubble branch of OnTap and
  // the points are booked once.
  isClaim = false;
  hasReward = true;
  kit::SetTone(ui_.frame, kit::kPaper);
  ui_.claimObj->Hide();
  ShowClaimed();
  ui_.gouObj->Hide();
  Utils::PopScale(ui_.gouObj, 0.6);
  // The points are in the saved record before the event goes out; the flight only shows what has
  // already been booked.
  AnimalManager::Instance().ClaimTask(curIndex);
  AudioManger::PlaySound("booster_appear");
  EventManager::TriggerEvent(events::kGetAnimalScore, ui_.scoreText->node().parent().world_position());
  EventManager::TriggerEvent(events::kChangeAnimalDot);
}

// The screen.

void SaveAnimals::OnCreated() {
  BaseUI::OnCreated();
  const AnimalSaveData& data = Animals();
  // Copied before the scene or the rows are built, as both work from these members.
  pageIndex = data.pageIndex;
  animalType = data.animal_type;
  totalNum = data.animal_total_count;
  if (data.first_open) {
    // Cleared and saved before the scene plays, so leaving in the middle does not bring the
    // opening scene back next time.
    Animals().first_open = false;
    AnimalManager::Instance().SaveData();
    PlayScene(false);
  } else {
    PlaceAnimal();
  }
  MarkOpenedBoxes();
  AddRows();
  ui_.totalBar->SetProgress(static_cast<float>(totalNum) / kMostPoints);
  ui_.totalBar->SetText(fmt::format("{}/{}", totalNum, kMostPoints));
  // Follows AddRows, which sets shown_page_.
  MoveSelection(shown_page_);

  for (int box = 0; box < kAnimalPages; ++box) ui_.boxBtns[box]->OnClick(this, [this, box] { ChangePage(box); });
  ui_.closeBtn->OnClick(this, &SaveAnimals::OnCloseEvent);
  ui_.infoBtn->OnClick(this, &SaveAnimals::OnInfo);
  ui_.testBtn->OnClick(this, &SaveAnimals::OnTest);
  ui_.testBtn->node().SetActive(Global().isDebug);
  EventManager::AddEventListener(events::kGetAnimalScore, this, [this](Vec2 from) { FlyPoints(from); });
}

void SaveAnimals::OnStarted() {
  // A claim is saved before its points have flown, so a game that ended in between left the box unpaid.
  if (IsAnimalBoxDue(Animals())) CheckBox(Animals().animal_total_count);
}

void SaveAnimals::AddRows() {
  // After the last box pageIndex is kAnimalPages, one past the last page, so the last page is
  // shown instead. It then counts as finished, and SetIsOk below marks its rows as claimed. No row
  // needs a lock here, because the page shown is never ahead of the current one.
  shown_page_ = std::min(pageIndex, kAnimalPages - 1);
  const std::vector<AnimalDataStep>& steps = Animals().stepLists;
  for (int position = 0; position < std::ssize(steps); ++position) {
    auto& item = Spawn<AnimalTaskItem>(AnimalTaskItem::kPath, ui_.taskPanel);
    item.node().SetName(fmt::format("task{}", position));
    item.Init(steps[position], shown_page_, position);
    item.SetIcon(AnimalTaskIcon(steps[position].type));
    item.SetNeedTask(steps[position].num);
    item.SetScore(AnimalTaskPoints(position, shown_page_));
    if (shown_page_ < pageIndex) item.SetIsOk(true);
    itemLists.push_back(item);
  }
}

void SaveAnimals::PlaceAnimal() {
  Spawn(AnimalScenePath(animalType, pageIndex >= kAnimalPages), ui_.bgObj);
  ui_.bgObj->SetPosition({0, kSceneY});
  ShareTheScreen(0);
}

void SaveAnimals::ShareTheScreen(double fade) {
  // The plea speaks for the caged animal, and the meadow's near side fills the screen, only while the scene has the
  // screen to itself: the boxes and the tasks stand on plain grass, with nothing peeping out between them.
  if (const Handle<Node> plea = ui_.bgObj->FindDeep("plea")) plea->Hide();
  const Handle<Node> near = ui_.bgObj->FindDeep("nearMeadow");
  if (!near) return;
  // The scene is already in its place when there is no fade, so the near meadow must not be seen
  // even for a moment.
  if (fade <= 0) return near->Hide();
  FadeTo(*near, 0, fade).Then([&near = *near] { near.Hide(); });
}

void SaveAnimals::MarkOpenedBoxes() {
  for (int box = 0; box < std::min(pageIndex, kAnimalPages); ++box)
    ui_.boxImages[box]->SetPicture(OpenedBoxPicture(box));
}

void SaveAnimals::MoveSelection(int page) {
  const float x = ui_.boxBtns[page]->node().position().x;
  ui_.guangObj->SetX(x);
  ui_.selectBan->SetX(x);
}

// Refills the existing rows for any page, finished or still to come. With pageIndex at 1, box 0
// shows claimed rows, box 1 the live ones and box 2 locked ones.
void SaveAnimals::ChangePage(int page) {
  AudioManger::PlayButtonSound();
  MoveSelection(page);
  shown_page_ = page;
  const std::vector<AnimalDataStep>& steps = Animals().stepLists;
  for (const Handle<AnimalTaskItem>& row : itemLists) {
    AnimalTaskItem& item = *row;
    // Looked up by the row's own position, which stays right however the rows have been moved
    // about.
    const AnimalDataStep& step = At(steps, item.curIndex);
    item.Init(step, page, item.curIndex);
    item.SetIcon(AnimalTaskIcon(step.type));
    // Set before SetNeedTask, which reads the lock to decide the row's state.
    item.SetIsLock(pageIndex < page);
    item.SetNeedTask(step.num);
    item.SetScore(AnimalTaskPoints(item.curIndex, page));
    if (page < pageIndex) item.SetIsOk(true);
  }
  ShowBoxPreview(page);
}

void SaveAnimals::ShowBoxPreview(int page) {
  Node& box = ui_.boxBtns[page]->node();
  if (page < kAnimalPages - 1) {
    Place(Utils::ShowRewardBox(AnimalBox(page).list, box), At(kBoxBubbles, page));
    return;
  }
  // The last box also frees the animal, whose charm comes with it.
  auto& bubble = Spawn<ShowBoxes>("Assets/Module/pass/Prefabs/showBoxes2", box);
  bubble.SetReward2(AnimalBox(page).list);
  bubble.AddCharm(animalType);  // Charms count from 1, as animals do.
  Place(bubble, At(kBoxBubbles, page));
}

Task SaveAnimals::FlyPoints(Vec2 from) {
  // Counts the flights under way. While it is above 0, OnCloseEvent keeps the screen open, so that
  // the last flight can still open a box.
  ++scoreIndex;
  // Named: a temporary that owns strings is destroyed twice inside a coroutine.
  const CurveFlight flight{.icon = std::string(kPointPath),
                           .from = from,
                           .to = ui_.totalBar->node().world_position(),
                           .bends = {{{-2, 0}, {-2, 1}}},
                           .count = kPointsPerClaim,
                           .gap = kPointGap,
                           .seconds = kPointFlight,
                           .arrival_sound = "collect1"};
  FlyAlongCurve(*this, flight);
  // Comes to 4 * 0.1 + 0.5 = 0.9 seconds, so the bar starts to move just before the last icon
  // lands at 0.4 + 0.6 = 1.0.
  co_await Seconds((kPointsPerClaim - 1) * kPointGap + kPauseAfterPoints);
  // The first of two overlapping flights shows the whole gain: if 300 has become 360 by two quick
  // claims, it rolls from 300 to 360 and the second from 360 to 360.
  const int old_total = std::exchange(totalNum, Animals().animal_total_count);
  ui_.totalBar->AnimateTo(static_cast<float>(totalNum) / kMostPoints, 0.7);
  // The doubled braces leave a {0} in the result, "{0}/3000", for RollNumber to fill in.
  Utils::RollNumber(Handle<Label>(ui_.totalBar->label()), fmt::format("{{0}}/{}", kMostPoints), old_total, totalNum);
  co_await Seconds(0.7);
  // Only the last of several flights looks at the total.
  if (--scoreIndex == 0) CheckBox(Animals().animal_total_count);
}

void SaveAnimals::CheckBox(int total) {
  const std::optional<int> box = AnimalBoxReachedAt(total);
  // A box that is paid has moved pageIndex on, so the same total cannot open it again.
  if (box && *box == Animals().pageIndex) OpenBox(*box);
}

void SaveAnimals::OpenBox(int box) {
  ui_.boxImages[box]->SetPicture(OpenedBoxPicture(box));
  AudioManger::PlaySound("chest_open");
  RewardCtrl::Open(AnimalBox(box), RewardTitleType::Animal, WhileAlive([this](bool) { ClaimBack(); }));
  node().Hide();
  // Paid as soon as the reward popup opens, not when it closes, so a game that ends in between has
  // the reward saved. From here the record is a page further on, which is why the box is passed in
  // as a number and pageIndex is read again below.
  AnimalManager::Instance().PayBox();
  pageIndex = Animals().pageIndex;
}

void SaveAnimals::ClaimBack() {
  node().Show();
  // With pages left, the screen comes back on the one just unlocked; otherwise the animal has been
  // freed.
  if (pageIndex < kAnimalPages) {
    ChangePage(pageIndex);
  } else {
    PlayScene(true);
  }
}

Task SaveAnimals::PlayScene(bool rescue) {
  // Removes the caged scene, which would otherwise stay beneath the rescued one.
  if (rescue) ui_.bgObj->DestroyChildren();
  // The close and info buttons are outside ui_.root, so the loop over its children does not reach
  // them. Hidden, they also cannot close the screen or open the guide while the scene plays.
  ui_.closeBtn->node().Hide();
  ui_.infoBtn->node().Hide();
  if (!rescue) AudioManger::PlaySound(AnimalIntroSound(animalType));
  Spawn(AnimalScenePath(animalType, rescue), ui_.bgObj);
  ui_.bgObj->SetPosition({0, 0});
  Node& root = *ui_.root;
  // Child 0 is bgObj, which holds the scene and has to stay in view.
  for (int child = 1; child < root.child_count(); ++child) root.Child(child).Hide();

  co_await Seconds(kScenePlayTime);
  for (int child = 1; child < root.child_count(); ++child) {
    Node& part = root.Child(child);
    part.Show();
    part.SetAlpha(0);
    FadeTo(part, 1, 0.3);
  }
  ShareTheScreen(0.3);
  // Ends where PlaceAnimal puts the scene at once when nothing is played.
  MoveYTo(ui_.bgObj, kSceneY, 0.3);
  // Makes OnCloseEvent show the charm once the screen is closed.
  if (rescue) isComplete = true;  // The charm itself was given with the last box.
  ui_.closeBtn->node().Show();
  ui_.infoBtn->node().Show();
  if (rescue) co_return;

  co_await Seconds(0.4);
  // The tutorial can follow only the caged scene, and only until guide_tip has been set.
  if (Animals().guide_tip == 0) ShowTutorial();
}

void SaveAnimals::ShowTutorial() {
  gradeTip = GuideCtrl::Open("Event instructions!", {0, 50});
  gradeTip->SetTxt("Event instructions!", WhileAlive([this] { HideTutorial(); }));
  gradeTip->Spotlight(ui_.infoBtn, {0, -180});  // Under it: above, it would be off the screen.
  // Saved when the tip appears, not when it is dismissed, so it is not shown again even if the
  // game ends first.
  Animals().guide_tip = 1;
  AnimalManager::Instance().SaveData();
}

void SaveAnimals::HideTutorial() {
  // The handle is emptied before Close, so a further call, from the tip's own callback or from a
  // button, finds nothing to close.
  if (gradeTip) std::exchange(gradeTip, {})->Close();
}

void SaveAnimals::OnInfo() {
  HideTutorial();
  AudioManger::PlayButtonSound();
  OpenPopup(kGuidePath);
}

void SaveAnimals::OnCloseEvent() {
  AudioManger::PlayButtonSound();
  if (scoreIndex > 0) return;
  HideTutorial();
  node().Destroy();
  // The index here starts from 0: animal 1 is passed as 0.
  if (isComplete) CharmReward::Open(animalType - 1);
}

void SaveAnimals::OnTest() {
  AnimalManager::Instance().AddDebugCount();
  // The screen is opened afresh, so that OnCreated builds the rows from the raised counts.
  node().Destroy();
  OpenPopup(kPath);
}

}  // namespace orvane
