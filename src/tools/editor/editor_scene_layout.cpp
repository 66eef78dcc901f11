/*
 * Builds the editor's screen: a file bar, the board with its brush, and four tabs of tools. The
 * editor component is added first, because the builders store their widgets in its ui and bind the
 * buttons to its methods. Buttons made in rows pass on their index as a code, so the order of the
 * name tables is part of the behaviour. The same holds for the dropdowns, whose positions the
 * editor reads as sizes, difficulty and streak. OnStarted uses these widgets, so they must be in
 * place before it runs.
 */
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "tools/editor/editer_scene.h"

namespace orvane {
namespace {

// Button i selects ObjectType(i + 1), so a new name must stand where its layer stands in the enum.
constexpr const char* kObjectTypeNames[] = {"Piece", "Obstacle", "Floor", "Big", "Cover",
                                            "Cage",  "Bubble",   "Grass", "Ice", "Spawner"};
// Board codes run downwards from 0: "Hole", at index 2, paints CellCode(-2).
constexpr const char* kBoardCodeNames[] = {"Cell", "Gap", "Hole", "Blocker"};
// The index is the position in the level list of the special type, and so the level that is
// recorded.
constexpr const char* kSpecialNames[] = {"Row", "Column", "TNT", "Ball", "Propeller"};
constexpr const char* kMarkNames[] = {"Down", "Up", "Exit"};
// The index becomes the spawner's kind in the saved level, so inserting a name in the middle would
// shift the codes of those after it.
constexpr const char* kSpawnerNames[] = {"Sequence",  "Coin",    "Claw",      "Vase",  "Choice",    "Ring box",
                                         "Bear",      "Special", "Rock",      "Pot",   "Open oven", "Shut oven",
                                         "Props bag", "Lantern", "Pizza box", "Shell", "Honey",     "Tough bear"};
/// The target icon that stands for each creator code; 0 for "any colour".
constexpr int kCreatorIcons[EditerScene::kCreatorCount] = {1,  2,  3,  4, 5,  10, 17, 22, 21,
                                                           23, 16, 28, 0, 34, 36, 51, 45};
constexpr Vec2 kButtonSize{196, 84};

Built<Label> Heading(NodeRef panel, float y, Wording text) {
  return kit::Text(panel, "heading", kit::kSmall.Left(), std::move(text)).At(0, y).Size(1000, 44);
}

/// Rows of buttons named `name` + index, hanging from `top`.
void ButtonRows(NodeRef panel, std::string_view name, std::span<const char* const> texts, float top,
                EditerScene& editor, const std::function<void(int index)>& on_click) {
  // Five columns stand 204 apart, which leaves 8 between buttons 196 wide. Index 7 falls in the
  // middle column of the second row, at x 0 and y top - 136. The handler is captured by value,
  // since the buttons outlive this call.
  constexpr int kPerRow = 5;
  for (int i = 0; i < std::ssize(texts); ++i) {
    kit::TextButton(panel, fmt::format("{}{}", name, i), texts[i], kit::kSky)
        .Size(kButtonSize)
        .At((i % kPerRow - 2) * 204, top - 44 - i / kPerRow * 92)
        ->OnClick(editor, [on_click, i] { on_click(i); });
  }
}

// Both ends are included, and the list runs down when first is above last. Equal ends give one
// entry, because the step is then -1 and the loop stops right after it.
std::vector<Wording> Numbers(std::string_view format, int first, int last) {
  std::vector<Wording> options;
  const int step = first < last ? 1 : -1;
  for (int n = first; n != last + step; n += step) options.push_back(fmt::format(fmt::runtime(format), n));
  return options;
}

void BuildFileBar(NodeRef area, EditerScene& editor) {
  const auto bar = Group(area, "file").Anchor(anchor::kTop).At(0, -70);
  kit::RoundButton(bar, "preBtn", "icons/chevron")
      .At(-484, 0)
      .Size(88)
      .Mirror()
      ->OnClick(&editor, &EditerScene::OnPreOpen);
  // The file actions all read the level's name from this field, and the two arrows also write the
  // new number into it.
  editor.ui.inputLevel = kit::Field(bar, "inputLevel", "Level").At(-330, 0).Size(200, 88);
  kit::RoundButton(bar, "nextBtn", "icons/chevron").At(-176, 0).Size(88)->OnClick(&editor, &EditerScene::OnNextOpen);
  kit::TextButton(bar, "openBtn", "Open", kit::kSky)
      .At(-10, 0)
      .Size(204, 92)
      ->OnClick(&editor, &EditerScene::OnOpenEvent);
  kit::TextButton(bar, "saveBtn", "Save", kit::kReward)
      .At(206, 0)
      .Size(204, 92)
      ->OnClick(&editor, &EditerScene::OnSaveEvent);
  kit::TextButton(bar, "testBtn", "Test").At(422, 0).Size(204, 92)->OnClick(&editor, &EditerScene::OnTestLevel);
}

void BuildBoardArea(NodeRef area, EditerScene& editor) {
  const auto stage = Group(area, "stage").Anchor(anchor::kTop).At(0, -610);
  editor.ui.board = Group(stage, "board").At(70, 0).Scale(1.02f)->Add<BoardPreview>();
  const auto brush = kit::Panel(stage, "brush", kit::Matte(kit::kPaper)).At(-440, 330).Size(170);
  // This picture stands only until OnStarted selects the playable cell as the brush.
  editor.ui.m_curImage = kit::Picture(brush, "m_curImage", kSpawnerBrushPicture).Size(130).At(0, 4);
  editor.ui.brushLabel = kit::Text(editor.ui.m_curImage, "Text", kit::Outlined(36)).Size(160, 60);
  // The muted tone matches m_isDelete, which starts as false. OnDeleteClick changes the two
  // together.
  editor.ui.deleteBtn = kit::TextButton(stage, "deleteBtn", "Delete", kit::kMuted).At(-440, 180).Size(170, 84);
  editor.ui.deleteBtn->OnClick(&editor, &EditerScene::OnDeleteClick);
  editor.ui.specifiedInput = kit::Field(stage, "specifiedInput", "Value").At(-440, 40).Size(170, 84);
  kit::TextButton(stage, "okBtn", "OK").At(-440, -56).Size(170, 84)->OnClick(&editor, &EditerScene::OnOkEvent);
}

void BuildObjectsTab(Node& panel, EditerScene& editor) {
  Heading(panel, 400, "Board");
  ButtonRows(panel, "code", kBoardCodeNames, 374, editor, [&editor](int i) { editor.SeletBorad(CellCode(-i)); });
  Heading(panel, 240, "Objects");
  ButtonRows(panel, "object", kObjectTypeNames, 214, editor,
             [&editor](int i) { editor.SeletObjType(ObjectType(i + 1)); });
  // The three lists start empty, and SeletObjType fills them once an object button is pressed.
  editor.ui.dropKind = kit::Choice(panel, "dropKind", {}).At(-320, -40).Size(372, 88);
  editor.ui.dropType = kit::Choice(panel, "dropType", {}).At(36, -40).Size(316, 88);
  editor.ui.dropLevel = kit::Choice(panel, "dropLevel", {}).At(356, -40).Size(300, 88);
  Heading(panel, -150, "Specials");
  ButtonRows(panel, "special", kSpecialNames, -176, editor, [&editor](int i) { editor.SeletSpecailType(i); });
}

// Both rows hand over the index unchanged. Mark 0 is "Down", which the document numbers with its
// own counter.
void BuildMarksTab(Node& panel, EditerScene& editor) {
  Heading(panel, 400, "Marks");
  ButtonRows(panel, "mark", kMarkNames, 374, editor, [&editor](int i) { editor.TpClick(i); });
  Heading(panel, 240, "Spawners");
  ButtonRows(panel, "spawner", kSpawnerNames, 214, editor, [&editor](int i) { editor.SetupClick(i); });
}

void BuildLevelTab(Node& panel, EditerScene& editor) {
  EditerScene::Widgets& ui = editor.ui;
  constexpr Vec2 kControl{328, 84};
  constexpr int kFewest = LevelDocument::kFewestCells;
  // The list must run from the most columns down, because JihuoGround and ShowSettings both
  // convert by subtracting from kMostColumns. The same holds for the height and kMostRows.
  ui.dropMapRow = kit::Choice(panel, "dropMapRow", Numbers("{} wide", LevelDocument::kMostColumns, kFewest))
                      .At(-340, 380)
                      .Size(kControl);
  ui.dropMapCol =
      kit::Choice(panel, "dropMapCol", Numbers("{} high", LevelDocument::kMostRows, kFewest)).At(0, 380).Size(kControl);
  kit::TextButton(panel, "activateBtn", "New board")
      .At(340, 380)
      .Size(kControl)
      ->OnClick(&editor, &EditerScene::JihuoGround);
  ui.moveInput = kit::Field(panel, "moveInput", "Moves").At(-340, 282).Size(kControl);
  // The position is saved as the level's difficulty, so these entries must keep the order of the
  // difficulty codes.
  ui.dropDiff = kit::Choice(panel, "dropDiff", {"Normal", "Hard", "Super hard"}).At(0, 282).Size(kControl);
  // Position and streak are the same number, 0 to 3, and OnTestLevel stores the position as the
  // win count.
  ui.dropStreak = kit::Choice(panel, "dropStreak", Numbers("Streak {}", 0, 3)).At(340, 282).Size(kControl);

  Heading(panel, 206, "Targets");
  for (int i = 0; i < kMaxTargets; ++i) {
    // Slots fill two columns row by row: index 3 goes right in the second row, at x 256 and y 46.
    const auto slot = Group(panel, "target").At(i % 2 ? 256 : -256, 138 - i / 2 * 92);
    // The type lists stay empty here, since their names come from the configuration that OnStarted
    // loads.
    ui.targets[i] = {kit::Choice(slot, fmt::format("targetDrop_{}", i + 1), {}).At(-74, 0).Size(348, 84),
                     kit::Field(slot, fmt::format("targetInput_{}", i + 1), "0").At(178, 0).Size(140, 84)};
  }

  Heading(panel, -34, "Refill weights");
  for (int i = 0; i < EditerScene::kCreatorCount; ++i) {
    // Index 16, the last, lands in the second column of the fourth row, at x -204 and y -378.
    const auto creator = Group(panel, "creator").At((i % 5 - 2) * 204, -102 - i / 5 * 92);
    const std::string icon = kCreatorIcons[i] ? TargetIconPath(TargetType(kCreatorIcons[i])) : "special/ball";
    kit::Picture(creator, "icon", icon).At(-64, 0).Size(66);
    // Input i holds the weight of CreatorCode(i + 1), so the icon table has to follow the same
    // order.
    ui.creatorInputs[i] = kit::Field(creator, fmt::format("creatorInput_{}", i + 1)).At(34, 0).Size(126, 82);
  }
}

void BuildSummaryTab(Node& panel, EditerScene& editor) {
  kit::TextButton(panel, "countBtn", "Count")
      .At(380, 380)
      .Size(240, 92)
      ->OnClick(&editor, &EditerScene::ShowElementNum);
  // Filled when Count is pressed, so it does not follow later edits by itself.
  editor.ui.showTargetText = kit::Text(panel, "showTargetText", kit::kBody.Left().Top()).At(-130, 0).Size(740, 840);
}

}  // namespace

void BuildEditorScene(Node& root) {
  auto& editor = root.Add<EditerScene>();
  const auto canvas = Group(root, "Canvas").Fill();
  kit::Wash(canvas, "bg", kit::kTitle.bottom, kit::kTitle.lip);
  const auto area = kit::DesignArea(canvas, "editor");
  BuildFileBar(area, editor);
  BuildBoardArea(area, editor);

  const auto paper =
      kit::Panel(area, "tools", kit::Matte(kit::kPaper, 40)).Anchor(anchor::kBottom).At(0, 470).Size(1056, 910);
  std::vector<Handle<Node>> panels;
  // The builders must stand in the order of the tab names below, since show_panel matches them by
  // index.
  for (const auto build : {BuildObjectsTab, BuildMarksTab, BuildLevelTab, BuildSummaryTab}) {
    build(*panels.emplace_back(Group(paper, "panel")), editor);
  }
  // The handles are copied into the lambda, because the local vector is gone when a tab is pressed
  // later.
  const auto show_panel = [panels](int chosen) {
    for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == chosen);
  };
  const auto tabs = kit::Tabs(area, "tabs", {"Objects", "Marks", "Level", "Summary"});
  tabs.Anchor(anchor::kBottom).At(0, 990).Size(1056, 110)->on_selected.Add(editor, show_panel);
  constexpr int kLevelTab = 2;  // Where a new board is made.
  tabs->Select(kLevelTab);
  // Called directly as well, so that the other panels are hidden from the start without relying on
  // Select to report the choice.
  show_panel(kLevelTab);
  AddPopupRoots(canvas);
}

}  // namespace orvane
