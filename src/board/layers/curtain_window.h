#pragma once

#include "board/model/target_type.h"
#include "engine/scene/node.h"

namespace orvane {

/// A curtain over a block of cells, which opens once enough items of one sort have reached its lock.
class CurtainWindow : public Component {
 public:
  /// One item has arrived.
  void SetTarget();

  TargetType m_targetType = TargetType::kRed;  ///< A colour, or kShell.
  int m_num = 0;                               ///< Items still to arrive.
  int m_curNum = 0;                            ///< Items still to be sent.
  bool m_closed = false;                       ///< It has all it wanted, and is going away.
  Handle<Node> m_lockObj;
};

}  // namespace orvane
