#pragma once

#include <string_view>

#include "board/pieces/element.h"

namespace orvane {

class Rig;

/// Opens and closes with every move, and can be hit only while open.
class OvenElement : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/OvenElement";

  void InitBowtie(Cell cell, bool open);
  bool MatchObs(PieceColor /*type*/) override { return !m_closing; }
  void ChangeOpenState();

 private:
  void SetOpen(bool open);

  /// Its door folds down into a tray and back, the iron gives way to the warm stove, and the lamp lights.
  Handle<Rig> m_skeleton;
  bool aciton = false;  ///< It has just changed, so a second end of the same move is ignored.
};

/// Lights up at its first hit, and goes out again after a move that does not hit it.
class LanternElement : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/Lantern";

  void InitLatern(Cell cell);
  void SetLevel() override { DoLatern(); }
  void DoLatern();
  void ResetLatern();
  void ChangeColor();

 protected:
  void OnStarted() override;
};

}  // namespace orvane
