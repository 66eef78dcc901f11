#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/kit/theme.h"

/// Components that mark a screen with the difficulty of the player's next level, when they start.
namespace orvane {

enum class DifficultyLook { kPlain, kHard, kSuperHard, kChampion };

/// In champion mode this draws a level for the round, as the board will.
DifficultyLook CurrentDifficultyLook();
const kit::Tone& DifficultyTone(DifficultyLook look);

/// Colours the start button, on whose kit panel it sits, and sets its word and number as one centred line.
class DifficultyBtn : public Component {
 public:
  struct Widgets {
    Handle<Label> word;
    Handle<Label> m_lvText;
    /// Optional.
    Handle<Label> m_hardText;
  };

  explicit DifficultyBtn(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void CentreLine();

  Widgets ui_;
};

/// Gives its node's image the picture for hard, super hard or, where there is a third, champion levels. Without
/// pictures it repaints its node's kit panel or button.
class DifficultyImage : public Component {
 public:
  explicit DifficultyImage(std::vector<std::string> pictures = {}) : m_diffBgSprites(std::move(pictures)) {}

 private:
  void OnStarted() override;

  std::vector<std::string> m_diffBgSprites;
};

/// Letters its node's label in the difficulty's colour.
class DifficultyText : public Component {
 private:
  void OnStarted() override;
};

/// Gives its node's label the difficulty's outline.
class DifficultyText2 : public Component {
 private:
  void OnStarted() override;
};

/// A badge for the extra reward of a hard level, on a kit panel: hidden for a normal level, repainted for a super hard.
class DifficultRewardCtrl : public Component {
 private:
  void OnStarted() override;
};

}  // namespace orvane
