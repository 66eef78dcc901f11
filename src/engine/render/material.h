#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// How a draw program lays what it draws over what lies beneath.
enum class Blending {
  /// Colours keep their opacity apart, as pictures are stored.
  kStraight,
  /// Colours come multiplied by their opacity, and so do the pictures drawn with it. Filtering and scaling then
  /// blend a part's edge with clear pixels and not with their colour, which keeps moving cut-out parts free of fringes.
  kPremultiplied,
};

/// One of the renderer's built-in draw programs. There is a fixed set of them, found by name; a pointer to one
/// stays good for the whole run.
struct Shader {
  std::string_view name;
  Blending blending = Blending::kStraight;
};

namespace shaders {
inline constexpr std::string_view kStraightAlpha = "ui/straight-alpha";
inline constexpr std::string_view kPremultipliedAlpha = "ui/premultiplied-alpha";
}  // namespace shaders

/// Null for a name that is none of the built-in programs.
const Shader* FindShader(std::string_view name);
/// What a graphic draws with when it has no material, or one that is not bound to a program.
const Shader& DefaultShader();

/// A named look that graphics share, so that binding it to another program changes all of them at once.
struct Material {
  std::string name;
  /// Null while unbound.
  const Shader* shader = nullptr;
};

/// The program that a graphic with this material, or with none, draws with.
inline const Shader& ShaderOf(const Material* material) {
  return material && material->shader ? *material->shader : DefaultShader();
}

}  // namespace orvane
