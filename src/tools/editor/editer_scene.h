#pragma once

#include <array>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "tools/editor/board_preview.h"

namespace orvane {

/// The level editor: a brush, the document that it paints, the level's settings, and its file.
class EditerScene : public Component {
 public:
  static constexpr std::string_view kScene = "EditorScene";
  static constexpr int kCreatorCount = 17;

  struct TargetSlot {
    Handle<Dropdown> type;
    Handle<TextField> count;
  };

  struct Widgets {
    Handle<BoardPreview> board;
    Handle<Image> m_curImage;
    Handle<Label> brushLabel;
    Handle<Button> deleteBtn;
    Handle<Dropdown> dropKind, dropType, dropLevel;
    Handle<TextField> specifiedInput;
    Handle<Dropdown> dropMapCol, dropMapRow, dropDiff, dropStreak;
    Handle<TextField> inputLevel, moveInput;
    std::array<TargetSlot, kMaxTargets> targets;
    std::array<Handle<TextField>, kCreatorCount> creatorInputs;
    Handle<Label> showTargetText;
  };

  // The brush.
  void SeletBorad(CellCode code);
  void SeletObjType(ObjectType layer);
  void SeletSpecailType(int code);
  void TpClick(int type);
  void SetupClick(int code);
  void OnOkEvent();
  void OnDeleteClick();

  // The document.
  void JihuoGround();
  void OnClick(Cell cell);
  void ShowElementNum();

  // The file.
  void OnSaveEvent();
  void OnOpenEvent();
  void OnNextOpen() { StepLevel(1); }
  void OnPreOpen() { StepLevel(-1); }
  void OnTestLevel();

  /// The layout fills this in, since its buttons call the editor as they are made.
  Widgets ui;

 private:
  void OnStarted() override;

  void OnDropKind();
  void OnDropType();
  void OnDropLevel();
  /// What a press would place now, still without its cell.
  ObjElement Brush() const;
  void ShowBrush(std::string_view picture);
  void SetParameter(const std::string& text);
  void SelectUnlisted(ObjectType layer, std::string_view picture);

  void ShowBoard() { ui.board->Show(*document_, config_, opened_spawners_); }
  void Ask(std::string text, Callback on_yes = {});
  /// Gives the notice when the level input is empty, or is neither a number nor two joined by "-".
  bool CheckLevelName();
  std::string LevelPath() const { return "maps/map" + ui.inputLevel->text(); }
  void StepLevel(int step);
  /// False when one of the numbers is not a whole number.
  bool ReadSettings(MapData& level) const;
  void ShowSettings(const MapData& level);
  void OnSaveData();
  void OnOpenData();

  EditorConfig config_;
  std::optional<LevelDocument> document_;
  /// The cells of the spawners that the opened file brought, until they are painted over.
  std::set<Cell> opened_spawners_;
  ObjectType m_objectType = ObjectType::BORAD;
  CellCode m_boardType = CellCode::kPlayable;
  int m_onlyKind = 0;
  int m_tpType = 0;
  std::string m_specified;
  bool m_isDelete = false;
};

void BuildEditorScene(Node& root);

}  // namespace orvane
