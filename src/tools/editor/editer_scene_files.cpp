/*
 * Saves, opens and tests the level named in the input. Saving and opening first ask for a yes,
 * then check the name again, because the input is read afresh when the answer comes. A save joins
 * the document's board and objects with the settings from the widgets. Opening checks the whole
 * file before it touches the widgets or the document, so a damaged file leaves the current work in
 * place.
 */
#include <algorithm>

#include "board/model/level_text.h"
#include "board/model/map_manager.h"
#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tools/editor/editer_scene.h"
#include "tools/editor/message_box.h"

namespace orvane {
namespace {

constexpr const char* kNoSuchLevel = "关卡不存在！";

struct LevelName {
  int level = 0;
  std::optional<int> part;
};

/// Without leading zeros, so that the file that is saved is the one that a test plays.
std::optional<int> ParseDigits(std::string_view text) {
  // "0" and "12" pass, while "012" and "-5" do not. An empty text also passes this test and is
  // left to ParseEntryNumber.
  const bool canonical = text.find_first_not_of("0123456789") == text.npos && !(text.size() > 1 && text[0] == '0');
  return canonical ? ParseEntryNumber(text) : std::nullopt;
}

/// "12" or "12-3". The name becomes part of a path, so nothing else passes.
std::optional<LevelName> ParseLevelName(std::string_view text) {
  // "12-3" splits into 12 and 3. Without a dash, substr takes the whole text. In "1-2-3" the rest
  // is "2-3", whose dash makes the name fail.
  const size_t dash = text.find('-');
  const auto level = ParseDigits(text.substr(0, dash));
  const auto part = dash == text.npos ? std::nullopt : ParseDigits(text.substr(dash + 1));
  if (!level || (dash != text.npos && !part)) return std::nullopt;
  return LevelName{*level, part};
}

}  // namespace

void EditerScene::Ask(std::string text, Callback on_yes) {
  OpenPopup<MessageBox>(MessageBox::kPath).Init(std::move(on_yes), std::move(text));
}

bool EditerScene::CheckLevelName() {
  const bool valid = ParseLevelName(ui.inputLevel->text()).has_value();
  if (!valid) Ask("请输入关卡");
  return valid;
}

void EditerScene::OnSaveEvent() {
  if (CheckLevelName()) Ask("保存关卡 " + ui.inputLevel->text(), WhileAlive([this] { OnSaveData(); }));
}

void EditerScene::OnOpenEvent() {
  if (CheckLevelName()) Ask("读取关卡 " + ui.inputLevel->text(), WhileAlive([this] { OnOpenData(); }));
}

// Works on a plain number, so "12-3" gets the notice. The input changes before the question is
// asked and keeps the new number after a no.
void EditerScene::StepLevel(int step) {
  const auto level = ParseDigits(ui.inputLevel->text());
  if (!level) return Ask("请输入关卡");
  ui.inputLevel->SetText(std::to_string(static_cast<long>(*level) + step));
  OnOpenEvent();
}

// Reads on after a bad number, with 0 in its place, so that one save logs all the bad inputs it
// meets. The caller must discard the level when this returns false.
bool EditerScene::ReadSettings(MapData& level) const {
  bool all_whole = true;
  const auto number = [&](const Handle<TextField>& input) {
    const auto value = ParseEntryNumber(input->text());
    if (!value) LogError("\"{}\" in {} is not a whole number.", input->text(), input->node().name());
    all_whole &= value.has_value();
    return value.value_or(0);
  };
  level.move = number(ui.moveInput);
  level.difficulty = ui.dropDiff->value();
  for (const TargetSlot& slot : ui.targets) {
    // Type 0 means an unused slot, whose count is not read and so cannot fail the save.
    if (slot.type->value() > 0) level.targets.push_back({TargetType(slot.type->value()), number(slot.count)});
  }
  for (int i = 0; i < kCreatorCount; ++i) {
    // An empty input leaves the creator out of the file, whereas "0" records it with weight 0.
    if (!ui.creatorInputs[i]->text().empty())
      level.creators.push_back({CreatorCode(i + 1), number(ui.creatorInputs[i])});
  }
  return all_whole;
}

void EditerScene::OnSaveData() {
  if (!CheckLevelName()) return;
  if (!document_) return Ask("未激活地图！");
  MapData level = document_->ToLevel();
  const bool readable = ReadSettings(level);
  if (level.targets.empty()) return Ask("未设置target目标！");
  if (!readable) return Ask("Not saved: the moves, counts and weights must be whole numbers.");
  // For level 12 this writes "Resources/maps/map12.txt", while opening asks the catalog for
  // "maps/map12".
  if (!Storage::Instance().WriteNow("Resources/" + LevelPath() + ".txt", LevelToText(level))) {
    return Ask("Not saved: the file could not be written.");
  }
  MapManager::Instance().Forget();
}

void EditerScene::ShowSettings(const MapData& level) {
  ui.dropMapCol->SetValue(LevelDocument::kMostRows - level.height);
  ui.dropMapRow->SetValue(LevelDocument::kMostColumns - level.width);
  ui.dropDiff->SetValue(level.difficulty);
  ui.moveInput->SetText(std::to_string(level.move));
  // The level lists only the creators that it uses, so the inputs of the previous level must be
  // emptied first.
  for (const auto& input : ui.creatorInputs) input->SetText("");
  for (const Creator& creator : level.creators) {
    // Creator codes count from 1 and inputs from 0. Problem has to check the codes beforehand, or
    // this index could leave the array.
    ui.creatorInputs[static_cast<int>(creator.k) - 1]->SetText(std::to_string(creator.v));
  }
  for (size_t i = 0; i < ui.targets.size(); ++i) {
    const Target target = i < level.targets.size() ? level.targets[i] : Target{};
    ui.targets[i].type->SetValue(static_cast<int>(target.type));
    ui.targets[i].count->SetText(std::to_string(target.num));
  }
}

void EditerScene::OnOpenData() {
  if (!CheckLevelName()) return;
  // A name with a part gives 0 here and leaves curLevel alone. A plain number is kept even when
  // the file then turns out to be missing or damaged.
  if (const int number = ParseDigits(ui.inputLevel->text()).value_or(0); number != 0) {
    Global().curLevel = number;
    LogInfo("level: {}", number);
  }
  const std::optional<std::string> text = Catalog::Instance().FindText(LevelPath());
  if (!text) return Ask(kNoSuchLevel);
  MapData level;
  // The size is checked before parsing, and Problem sees only text that parsed. No value means
  // that the level can be used.
  const std::optional<std::string> problem = text->size() > kMaxLevelBytes
                                                 ? fmt::format("its size, over {} bytes", kMaxLevelBytes)
                                             : FromJsonText(*text, level) ? LevelDocument::Problem(level)
                                                                          : "its text";
  if (problem) {
    LogError("{} cannot be opened because of {}.", LevelPath(), *problem);
    return Ask(fmt::format("Not opened: the file is damaged ({}).", *problem));
  }
  if (m_isDelete) OnDeleteClick();
  ShowSettings(level);
  document_.emplace(level);
  opened_spawners_.clear();
  for (const ObjElement& spawner : level.objSetup) opened_spawners_.insert(spawner.cell());
  ShowBoard();
  SetParameter("");
  // SeletBorad leaves the parameter as it is, which is why it is cleared separately above.
  SeletBorad(CellCode::kPlayable);
}

void EditerScene::OnTestLevel() {
  if (!CheckLevelName()) return;
  const LevelName name = *ParseLevelName(ui.inputLevel->text());
  MapManager::Instance().Retry();  // Each tap says why the level cannot be played.
  if (!MapManager::Instance().GetMapData(name.level)) return Ask(kNoSuchLevel);
  Single().winStreakOpen = true;
  Single().winCount = ui.dropStreak->value();
  Wallet().curLevel = Global().curLevel = name.level;
  // A plain number leaves curPart as it was.
  if (name.part) Global().curPart = *name.part;
  LoadScene("GameScene");
}

}  // namespace orvane
