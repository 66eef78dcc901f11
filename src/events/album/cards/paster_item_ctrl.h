#pragma once

#include <string_view>

#include "engine/scene/built.h"

namespace orvane {

/// The face of one card, 300 x 380. It shows the card in full, whether the player owns it or not.
class PasterItemCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "Prefabs/item";

  void Init(int group, int index);
  /// An id that names no card leaves the face blank.
  void SetCard(std::string_view cardId);
  void IsNew(bool flag) { node().Child("new").SetActive(flag); }
  int GetStar() const { return m_star; }

 private:
  int m_star = 0;
};

void BuildCardFace(Node& root);

namespace widgets {

/// A blank face for a layout: `widgets::CardFace(row, "card").Scale(0.6f)`.
Built<PasterItemCtrl> CardFace(NodeRef parent, std::string_view name);

}  // namespace widgets
}  // namespace orvane
