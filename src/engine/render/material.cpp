/*
 * Keeps the fixed table of draw programs and finds them by exact name.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

constexpr std::array kShaders = {
    Shader{.name = shaders::kStraightAlpha, .blending = Blending::kStraight},
    Shader{.name = shaders::kPremultipliedAlpha, .blending = Blending::kPremultiplied},
};

}  // namespace

const Shader* FindShader(std::string_view name) {
  const auto found = std::ranges::find(kShaders, name, &Shader::name);
  return found == kShaders.end() ? nullptr : &*found;
}

// The first entry of the table, so reordering kShaders changes what graphics without a bound
// material draw with.
const Shader& DefaultShader() { return kShaders.front(); }

}  // namespace orvane
