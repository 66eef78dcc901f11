/*
 * Spins a reel in a coroutine that starts from a random picture, steps round the list with growing
 * waits and ends on the target.
 */
#include "board/obstacles/big/texture_scroller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

// Seconds for which a picture shows: at first, and at least before the reel may stop.
constexpr double kInitialInterval = 0.02;
constexpr double kStoppingInterval = 0.1;
constexpr double kSlowDownFactor = 1.2;
constexpr int kFullSpeedSteps = 3;

}  // namespace

void TextureScroller::StartScrolling(int targetIndex) {
  // This also turns away an empty list, for which Scroll would take a remainder by zero.
  if (targetIndex < 0 || targetIndex >= std::ssize(textures)) return LogError("目标纹理索引无效");
  scrollingCoroutine.Stop();
  scrollingCoroutine = Scroll(targetIndex);
}

void TextureScroller::SetTexture(int index) { node().Get<Image>().SetPicture(At(textures, index)); }

Task TextureScroller::Scroll(int targetIndex) {
  const int count = static_cast<int>(textures.size());
  int current = CosmeticRng().Int(0, count);
  double interval = kInitialInterval;
  // Twelve pictures pass before it can stop: four waits of 0.02 s, then longer ones until the
  // ninth growth gives 0.103. Less than one more round then reaches the target.
  for (int steps = 0; interval < kStoppingInterval || current != targetIndex; ++steps) {
    current = (current + 1) % count;
    SetTexture(current);
    co_await Seconds(interval);
    if (steps >= kFullSpeedSteps && interval < kStoppingInterval) interval *= kSlowDownFactor;
  }
  LogInfo("已停在目标纹理：{}", targetIndex);
}

}  // namespace orvane
