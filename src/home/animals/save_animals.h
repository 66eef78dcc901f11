#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/base_ui.h"
#include "home/animals/animal_data.h"

namespace orvane {

class GuideCtrl;

/// One of the week's tasks on the save-the-animals screen: its progress towards the shown page's need, its points, and
/// a tap that claims them.
class AnimalTaskItem : public Component {
 public:
  static constexpr std::string_view kPath = "UI/animals/AnimalTaskItem";

  struct Widgets {
    Handle<Button> button;
    Handle<RoundedBox> frame;
    Handle<Image> iconImage;
    Handle<Label> detailText;
    Handle<kit::ProgressBar> barImage;  ///< Its node is the bar group.
    Handle<Node> lockPanel;
    Handle<Node> claimObj;
    Handle<Label> scoreText;  ///< Its parent is the points group.
    Handle<Node> gouObj;      ///< The tick.
  };

  explicit AnimalTaskItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void Init(const AnimalDataStep& step, int page, int position);
  void SetIcon(std::string_view picture) { ui_.iconImage->SetPicture(picture); }
  void SetIsLock(bool locked) { isLock = locked; }
  void SetNeedTask(int count);
  void SetScore(int score);
  /// Shows the row as claimed, on a page that is done.
  void SetIsOk(bool ok);

  const Widgets& widgets() const { return ui_; }
  bool isLock = false;
  bool isClaim = false;
  bool hasReward = false;
  int curIndex = 0;
  int needNum = 0;
  int cur_score = 0;
  AnimalTaskType cur_type = AnimalTaskType::coin;

 private:
  void OnCreated() override;
  void OnTap();
  void ShowClaimed();
  void Claim();

  Widgets ui_;
  int shownPage = 0;
};

/// The save-the-animals screen: a page of the week's five tasks, the points bar with its four boxes, and the animal
/// that the boxes free.
class SaveAnimals : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/animals/SaveAnimals";
  static constexpr std::string_view kPointPath = "UI/animals/Image";
  static constexpr std::string_view kGuidePath = "UI/animals/AnimalGuide";

  struct Widgets {
    Handle<Node> root;
    Handle<Button> closeBtn;
    Handle<Button> infoBtn;
    Handle<Button> testBtn;
    Handle<Node> bgObj;
    Handle<Node> taskPanel;
    std::array<Handle<Button>, kAnimalPages> boxBtns;
    std::array<Handle<Image>, kAnimalPages> boxImages;
    Handle<Node> guangObj;
    Handle<Node> selectBan;
    Handle<kit::ProgressBar> totalBar;
  };

  explicit SaveAnimals(Widgets widgets) : ui_(std::move(widgets)) {}

  void ChangePage(int page);

  int shownPage() const { return shown_page_; }
  int scoreIndex = 0;
  bool isComplete = false;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnCloseEvent() override;
  void AddRows();
  void PlaceAnimal();
  /// The tasks and the boxes come over the scene, in `fade` seconds.
  void ShareTheScreen(double fade);
  void MarkOpenedBoxes();
  void MoveSelection(int page);
  void ShowBoxPreview(int page);
  Task FlyPoints(Vec2 from);
  void CheckBox(int total);
  void OpenBox(int box);
  void ClaimBack();
  Task PlayScene(bool rescue);
  void ShowTutorial();
  void HideTutorial();
  void OnInfo();
  void OnTest();

  Widgets ui_;
  std::vector<Handle<AnimalTaskItem>> itemLists;
  Handle<GuideCtrl> gradeTip;
  int pageIndex = 0;
  int animalType = 1;
  int totalNum = 0;
  int shown_page_ = 0;
};

void BuildSaveAnimals(Node& root);
void BuildAnimalTaskItem(Node& root);
void BuildAnimalGuide(Node& root);
void BuildAnimalPoint(Node& root);
/// The animal in its cage, or free in the meadow.
void BuildAnimalScene(Node& root, int animal, bool rescued);
void BuildAnimalBtn(Node& root);
void BuildAnimalTop(Node& root);

}  // namespace orvane
