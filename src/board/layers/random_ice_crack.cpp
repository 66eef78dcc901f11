/*
 * Picks a crack picture at random on start, or hides the node.
 */
#include "board/layers/random_ice_crack.h"

#include "board/scene/object_look.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace orvane {

void RandomIceCrack::OnStarted() {
  constexpr int kCrackCount = 3;
  const int crack = CosmeticRng().Int(0, kCrackCount + 1);
  // A draw of 3 hides it; 0 to 2 show crack_1 to crack_3.
  if (crack == kCrackCount) return node().Hide();
  ShowObjectPicture(node().Add<Image>(), "matches/ice/crack_", crack + 1);
}

}  // namespace orvane
