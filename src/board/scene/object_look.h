#pragma once

#include <string_view>

#include "board/model/cell.h"
#include "engine/scene/built.h"

namespace orvane {

class Image;
class Label;

// What item pieces, obstacles and layers share to make and show themselves.

/// Builds the layout at `path` on the centre of a cell.
Node& SpawnOnCell(std::string_view path, NodeRef parent, Cell cell);
/// A board object from its class's `kTemplate`, to be initialised by the caller. The grids are left alone.
template <class T>
T& MakeBoardObject(NodeRef parent, Cell cell) {
  return SpawnOnCell(T::kTemplate, parent, cell).template Get<T>();
}

/// Shows a picture at its size on the board, where two of its pixels make one unit.
void ShowObjectPicture(const Handle<Image>& image, std::string_view path);
/// The same for the picture whose path is `stem` followed by a number.
void ShowObjectPicture(const Handle<Image>& image, std::string_view stem, int number);
/// Shows a picture stretched to `size` units, whatever size it was drawn at.
void ShowObjectPicture(const Handle<Image>& image, std::string_view path, Vec2 size);
/// The same for a square of `size` units.
void ShowObjectPicture(const Handle<Image>& image, std::string_view path, float size);
void ShowObjectPicture(const Handle<Image>& image, std::string_view stem, int number, float size);
Built<Image> AddObjectPicture(NodeRef parent, std::string_view name, std::string_view path);
Built<Image> AddObjectPicture(NodeRef parent, std::string_view name, std::string_view stem, int number);
/// The number of items that an object still wants.
Built<Label> AddObjectCounter(NodeRef parent);

/// How far a shake may swing, in degrees: a whole number from min to max, both included, or any angle between them.
struct ShakeRange {
  int min = 0;
  int max = 0;
  bool whole = true;
};

inline constexpr ShakeRange kHeavyShake{2, 4};
inline constexpr ShakeRange kMediumShake{4, 6};
inline constexpr ShakeRange kLightShake{7, 11};
inline constexpr ShakeRange kPieceShake{10, 17};
/// The cactus's, which may stop anywhere in its range.
inline constexpr ShakeRange kCactusShake{2, 5, false};

/// Draws the swing of one shake.
float ShakeAngle(ShakeRange range);

/// Starts over from upright.
void HitShake(NodeRef node, ShakeRange range);
/// Lets a shake that is running play out instead.
void HitShakeIfStill(NodeRef node, ShakeRange range);
/// The two scales that a squash passes through before it settles at 1.
struct SquashShape {
  Vec2 stretched;
  Vec2 squashed;
};

inline constexpr SquashShape kBouncySquash{{0.92f, 1.1f}, {1.07f, 0.93f}};
/// The magic hat's, which is stiffer.
inline constexpr SquashShape kHatSquash{{0.95f, 1.08f}, {1.05f, 0.95f}};

/// Stretches, squashes and settles, unless the node is moving already.
void HitSquash(NodeRef node, SquashShape shape = kBouncySquash);
/// From nothing to a little over full size, and back to it.
void PopIntoView(NodeRef node);

}  // namespace orvane
