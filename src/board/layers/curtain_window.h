#pragma once

#include <optional>
#include <string_view>

#include "board/model/target_type.h"
#include "engine/scene/node.h"

namespace orvane {

class Label;

/// What a curtain's text in the level file says.
struct CurtainPlan {
  TargetType wants = TargetType::kRed;
  int count = 0;
  int columns = 0;
  int rows = 0;
};

/// Reads "COLOUR:count:width:height", where an unknown colour means red. Nothing for any other text.
std::optional<CurtainPlan> ParseCurtainText(std::string_view specified);

/// A curtain over a block of cells, which opens once enough items of one sort have reached its lock.
class CurtainWindow : public Component {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/CurtainRoot";

  /// The node's origin becomes the top left corner, so a scale rolls the curtain up.
  void Init(const CurtainPlan& plan);
  /// One item has arrived.
  void SetTarget();

  TargetType m_targetType = TargetType::kRed;  ///< A colour, or kShell.
  int m_num = 0;                               ///< Items still to arrive.
  int m_curNum = 0;                            ///< Items still to be sent.
  bool m_closed = false;                       ///< It has all it wanted, and is going away.
  Handle<Node> m_lockObj;

 private:
  void HangLock(int rows);

  Handle<Label> m_numText;
};

}  // namespace orvane
