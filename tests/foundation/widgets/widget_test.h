#pragma once

#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/state/register.h"
#include "foundation/widgets/register.h"
#include "tests/support/input_test.h"

namespace orvane {

/// An empty scene with popup roots, in which the shared widgets can be spawned and touched.
class WidgetTest : public InputTest {
 protected:
  WidgetTest() {
    RegisterFoundationState();
    RegisterSharedWidgets();
    AddPopupRoots(root());
  }

  void TapOn(NodeRef node) { Tap(node->canvas_rect().centre()); }
  static int OpenPopupCount() { return Global().UIRoot->child_count() + Global().UIRoot2->child_count(); }
};

}  // namespace orvane
