/*
 * Divides the screen's aspect by the design's and caps the result at 1, so nothing is ever
 * enlarged.
 */
#include "foundation/util/screen_fit.h"

#include <algorithm>

#include "engine/scene/screen.h"

namespace orvane {
namespace {

float FitTo(float design_aspect) { return std::min(1.f, ScreenAspect() / design_aspect); }

}  // namespace

float ScreenFitScale() { return FitTo(1.f / 2); }
float WideScreenFitScale() { return FitTo(9.f / 16); }

}  // namespace orvane
