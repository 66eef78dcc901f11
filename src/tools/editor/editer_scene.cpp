/*
 * Turns button presses and dropdown choices into a brush, and presses on cells into edits of the
 * document. A choice runs down a chain from kind to type to level, where one step refills the next
 * list and the last sets the picture and clears the parameter. A press on a cell needs a document,
 * which JihuoGround or an opened file provides, and shows the whole board again after the edit.
 */
#include "tools/editor/editer_scene.h"

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "foundation/kit/kit.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

// The new list starts at its first entry through the silent setter, so the dropdown steps below
// call the next step themselves.
template <class Items, class Name = std::identity>
void Fill(Dropdown& dropdown, const Items& items, Name name = {}) {
  std::vector<Wording> options;
  for (const auto& item : items) options.push_back(std::invoke(name, item));
  dropdown.SetOptions(std::move(options));
  dropdown.SetValueSilently(0);
}

}  // namespace

void EditerScene::OnStarted() {
  config_ = EditorConfig::Load();
  for (const TargetSlot& slot : ui.targets) Fill(*slot.type, config_.m_targetTypes2);
  ui.dropKind->on_changed.Add(this, [this](int) { OnDropKind(); });
  ui.dropType->on_changed.Add(this, [this](int) { OnDropType(); });
  ui.dropLevel->on_changed.Add(this, [this](int) { OnDropLevel(); });
  ui.dropDiff->on_changed.Add(this, [](int difficulty) { LogInfo("{}", difficulty); });
  ui.board->on_cell.Add(this, [this](Cell cell) { OnClick(cell); });
  SeletBorad(CellCode::kPlayable);
  ui.inputLevel->SetText(std::to_string(Global().curLevel));
}

void EditerScene::SelectUnlisted(ObjectType layer, std::string_view picture) {
  m_objectType = layer;
  for (const auto& dropdown : {ui.dropKind, ui.dropType, ui.dropLevel}) dropdown->SetOptions({});
  ShowBrush(picture);
}

void EditerScene::SeletBorad(CellCode code) {
  m_boardType = code;
  SelectUnlisted(ObjectType::BORAD, BoardCodePicture(code));
}

void EditerScene::TpClick(int type) {
  m_tpType = type;
  SelectUnlisted(ObjectType::TP, MarkPicture(type));
}

void EditerScene::SetupClick(int code) {
  m_onlyKind = code;
  SelectUnlisted(ObjectType::SETUP, kSpawnerBrushPicture);
  SetParameter("");
}

// The layer must be set before OnDropKind, which looks up the kinds by it. For a layer without
// kinds the chain stops there, with the three lists empty.
void EditerScene::SeletObjType(ObjectType layer) {
  SelectUnlisted(layer, "");
  Fill(*ui.dropKind, config_.kinds(layer), &EditorConfig::Kind::name);
  OnDropKind();
}

// The type goes in before the level, because a change of type refills the levels and returns to
// the first one. The -1 undoes the +1 in Brush, and specials count levels from 0, so code 2 is
// recorded as level 2.
void EditerScene::SeletSpecailType(int code) {
  SeletObjType(ObjectType::BOX);
  ui.dropType->SetValue(static_cast<int>(PlainEntry::kSpecial) - 1);
  ui.dropLevel->SetValue(code);
}

void EditerScene::OnDropKind() {
  if (ui.dropKind->options().empty()) return;
  Fill(*ui.dropType, config_.kinds(m_objectType)[ui.dropKind->value()].types, &EditorConfig::Type::name);
  OnDropType();
}

void EditerScene::OnDropType() {
  if (ui.dropType->options().empty()) return;
  Fill(*ui.dropLevel, config_.kinds(m_objectType)[ui.dropKind->value()].types[ui.dropType->value()].levels);
  OnDropLevel();
}

void EditerScene::OnDropLevel() {
  ShowBrush(m_objectType == ObjectType::SETUP ? std::string(kSpawnerBrushPicture)
                                              : config_.PictureOf(m_objectType, Brush()));
  SetParameter("");
}

// Dropdown positions count from 0 and types from 1, so position 1 gives type 2. Kind and type must
// be set before FirstLevelOf reads them. Spawners and marks then take their code from the button
// that was pressed.
ObjElement EditerScene::Brush() const {
  ObjElement object{.kind = ui.dropKind->value(), .type = ui.dropType->value() + 1, .specified = m_specified};
  object.level = ui.dropLevel->value() + FirstLevelOf(m_objectType, object);
  if (m_objectType == ObjectType::SETUP) object.kind = m_onlyKind;
  if (m_objectType == ObjectType::TP) object.type = m_tpType;
  return object;
}

void EditerScene::ShowBrush(std::string_view picture) {
  const bool exists = Catalog::Instance().FindPicture(picture);
  ui.m_curImage->SetEnabled(exists);
  if (exists) ui.m_curImage->SetPicture(picture);
}

void EditerScene::SetParameter(const std::string& text) {
  m_specified = text;
  ui.specifiedInput->SetText(m_specified);
  ui.brushLabel->SetText(m_specified);
}

void EditerScene::OnOkEvent() { SetParameter(ui.specifiedInput->text()); }

void EditerScene::OnDeleteClick() {
  m_isDelete = !m_isDelete;
  kit::SetTone(ui.deleteBtn, m_isDelete ? kit::kAlert : kit::kMuted);
}

// Both size lists run down from the largest, so position 2 means two columns fewer than the most.
void EditerScene::JihuoGround() {
  document_.emplace(LevelDocument::kMostColumns - ui.dropMapRow->value(),
                    LevelDocument::kMostRows - ui.dropMapCol->value());
  LogInfo("row : {}", document_->width());
  LogInfo("col : {}", document_->height());
  opened_spawners_.clear();
  ShowBoard();
}

// The delete toggle does not affect board codes, which are simply painted over. A spawner press
// ends the cell's opened look whether it places or deletes. Problem holds x to the width and y to
// the height, so r must run along the width here.
void EditerScene::OnClick(Cell cell) {
  if (m_objectType == ObjectType::SETUP) opened_spawners_.erase(cell);
  if (m_objectType == ObjectType::BORAD) {
    document_->PaintCode(cell, m_boardType);
  } else if (m_isDelete) {
    document_->Delete(m_objectType, cell);
  } else {
    if (m_objectType == ObjectType::SETUP) LogInfo("m_kind {}", m_onlyKind);
    ObjElement object = Brush();
    object.x = cell.r;
    object.y = cell.c;
    document_->Place(m_objectType, std::move(object));
  }
  ShowBoard();
}

void EditerScene::ShowElementNum() {
  if (!document_) LogInfo("未激活地图");
  ui.showTargetText->SetText(document_ ? ElementSummary(*document_, config_) : "未激活地图");
}

}  // namespace orvane
