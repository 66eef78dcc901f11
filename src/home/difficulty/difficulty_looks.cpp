/*
 * Turns a level's difficulty into a look and paints screen parts with it. LookOf makes the choice;
 * the start button feeds it from the round number or the level's data, and the other components go
 * through CurrentDifficultyLook. Each component paints once, when it starts, so a level that
 * changes later does not repaint it.
 */
#include "home/difficulty/difficulty_looks.h"

#include <algorithm>

#include "board/model/map_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

struct LookStyle {
  kit::Tone tone;
  Color outline;
  // Null for looks that show no difficulty label.
  const char* label_key = nullptr;
};

// In the order of DifficultyLook.
constexpr LookStyle kStyles[] = {
    {kit::kGo, kit::kInk},
    {kit::kSky, {0.02f, 0.02f, 0.24f, 1}, "Hard Level"},
    {kit::ToneOf(0xa535e0), {0.25f, 0.06f, 0.45f, 1}, "Super Hard"},
    {kit::kAlert, {0.27f, 0.12f, 0.12f, 1}},
};

// The enum value is the index, so a new look needs a row at the same position; without one this
// reads past the table.
const LookStyle& StyleOf(DifficultyLook look) { return kStyles[static_cast<int>(look)]; }

DifficultyLook LookOf(int difficulty) {
  // The hard grades are tested before champion mode, so a champion's hard round still looks hard.
  if (difficulty == kSuperHardDifficulty) return DifficultyLook::kSuperHard;
  if (difficulty == kHardDifficulty) return DifficultyLook::kHard;
  return Wallet().isChampion ? DifficultyLook::kChampion : DifficultyLook::kPlain;
}

/// The start button goes by the round's last digit, or by the level's file.
DifficultyLook StartButtonLook() {
  if (Wallet().isChampion) {
    // Round 19 ends in 9 and is super hard, round 25 ends in 5 and is hard, and round 30 gets the
    // champion look. The digit alone decides, so no level is drawn for the button.
    const int digit = Wallet().championLv % 10;
    return LookOf(digit == 9 ? kSuperHardDifficulty : digit == 5 ? kHardDifficulty : kNormalDifficulty);
  }
  const auto level = MapManager::Instance().GetMapData(Wallet().curLevel);
  // A level without data counts as normal.
  return LookOf(level ? level->difficulty : kNormalDifficulty);
}

}  // namespace

DifficultyLook CurrentDifficultyLook() { return LookOf(MapManager::Instance().GetDifficulty()); }

const kit::Tone& DifficultyTone(DifficultyLook look) { return StyleOf(look).tone; }

void DifficultyBtn::OnStarted() {
  const LookStyle& style = StyleOf(StartButtonLook());
  kit::SetTone(this, style.tone);
  for (const auto& label : {ui_.word, ui_.m_lvText, ui_.m_hardText}) {
    if (label) label->SetStyle(label->style().Outlined(style.tone.lip));
  }
  if (style.label_key && ui_.m_hardText) {
    ui_.m_hardText->node().Show();
    ui_.m_hardText->SetText(Key(style.label_key));
    for (const auto& label : {ui_.word, ui_.m_lvText}) label->node().SetY(20);
  }
  CentreLine();
}

void DifficultyBtn::CentreLine() {
  constexpr float kSpace = 8;
  constexpr float kMargin = 30;
  const float word = ui_.word->Measure().x;
  const float number = ui_.m_lvText->Measure().x;
  // Each label moves by half of what the other one and the gap take up, which centres the pair.
  // With a word of 100 and a number of 40, the word sits at -24 and covers -74 to 26, and the
  // number sits at 54 and covers 34 to 74.
  ui_.word->node().SetX(-(number + kSpace) / 2);
  ui_.m_lvText->node().SetX((word + kSpace) / 2);
  // Only shrinks, never enlarges: a button 300 wide leaves 240, so a line of 320 is scaled by
  // 0.75. The scale goes on the word's parent, which must hold the number too.
  ui_.word->node().parent().SetScale(std::min(1.f, (node().size().x - 2 * kMargin) / (word + kSpace + number)));
}

void DifficultyImage::OnStarted() {
  const DifficultyLook look = CurrentDifficultyLook();
  if (look == DifficultyLook::kPlain) return;
  if (m_diffBgSprites.empty()) return kit::SetTone(this, DifficultyTone(look));
  // Plain has returned already, so the pictures start at kHard: kSuperHard, with value 2, takes
  // index 1. With just two pictures, a champion level has index 2 and keeps the image it has.
  const size_t index = static_cast<size_t>(look) - 1;
  if (index < m_diffBgSprites.size()) node().Get<Image>().SetPicture(m_diffBgSprites[index]);
}

void DifficultyText::OnStarted() {
  const DifficultyLook look = CurrentDifficultyLook();
  auto& label = node().Get<Label>();
  if (look != DifficultyLook::kPlain)
    label.SetStyle(label.style().Colored(Mix(DifficultyTone(look).top, kWhite, 0.7f)));
}

void DifficultyText2::OnStarted() {
  const DifficultyLook look = CurrentDifficultyLook();
  auto& label = node().Get<Label>();
  if (look != DifficultyLook::kPlain) label.SetStyle(label.style().Outlined(StyleOf(look).outline));
}

void DifficultRewardCtrl::OnStarted() {
  const DifficultyLook look = CurrentDifficultyLook();
  if (look == DifficultyLook::kSuperHard) kit::SetTone(this, DifficultyTone(look));
  if (look == DifficultyLook::kPlain || look == DifficultyLook::kChampion) node().Hide();
}

}  // namespace orvane
