#pragma once

#include <string_view>

#include "board/pieces/element.h"

namespace orvane {

/// A teddy bear, which only blasts unwrap.
class BearElement : public Element {
 public:
  static constexpr std::string_view kTemplate = "element/bear_element";
  static constexpr int kMaxLevel = 4;

  void Init(Cell cell, int level = 1);
  void SetLevel() override;
};

/// The vase and the shell, which break at their second hit.
class VaseElement : public Element {
 public:
  static constexpr std::string_view kTemplate = "element/vase_element";

  /// The vase.
  void Init(Cell cell);
  void InitShell(Cell cell, int lv);
  void SetLevel() override;
};

/// Blooms at its first hit, and scatters pink grass at its second.
class FlowerPot : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/FlowerPot";

  void Init(Cell cell);
  void SetLevel() override;
};

/// Loses its ribbon, opens, and then gives up its ring.
class RingBox : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/RingBox";

  void Init(Cell cell);
  void SetLevel() override;
};

/// A bag that opens in three hits and leaves a special behind. `m_type` is the choice number of that special.
class PropsBag : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/PropsBag";

  void InitBag(Cell cell, int type);
  void SetLevel() override { DoBag(); }
  void DoBag();
};

/// Opens at its first hit, and is eaten in three more.
class PizzaBox : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/PizzaBox";

  void InitPizza(Cell cell);
  void SetLevel() override { DoPizza(); }
  void DoPizza();
};

/// A box that shows three rockets at its first hit and fires them at its second.
class RocketElement : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/RocketElemet";

  void InitRocket(Cell cell);
  void SetLevel() override { DoLevel(); }
  void DoLevel();
};

/// Lights up at its first hit, and charges an energy building at its second.
class EnergyBall : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/EnergyBall";

  void Init(Cell cell);
  void SetLevel() override { DoLevel(); }
  void DoLevel();
};

/// A duck thrown by the jelly duck. Its first hit knocks its hat off.
class JellyDuckItem : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/JellyDuckItem";
  static constexpr int kHatCount = 3;

  void Init(Cell cell, int index);
  void SetLevel() override;

  int m_index = 0;  ///< Which hat.

 private:
  Handle<Image> hatImage;
};

/// Popcorn from a burst bag.
class PopcornItem : public Element {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/PopcornItem";

  void Init(Cell cell);
};

}  // namespace orvane
