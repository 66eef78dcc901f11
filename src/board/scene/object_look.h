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
/// Shows a picture at a given size on the board, in units, whatever its own size.
void ShowObjectPicture(const Handle<Image>& image, std::string_view path, float size);
void ShowObjectPicture(const Handle<Image>& image, std::string_view stem, int number, float size);
Built<Image> AddObjectPicture(NodeRef parent, std::string_view name, std::string_view path);
Built<Image> AddObjectPicture(NodeRef parent, std::string_view name, std::string_view stem, int number);
/// The number of items that an object still wants.
Built<Label> AddObjectCounter(NodeRef parent);

/// How far a shake may swing, in degrees.
struct ShakeRange {
  int min = 0;
  int max = 0;
};

inline constexpr ShakeRange kHeavyShake{2, 4};
inline constexpr ShakeRange kMediumShake{4, 6};
inline constexpr ShakeRange kLightShake{7, 11};
inline constexpr ShakeRange kPieceShake{10, 17};

/// Starts over from upright.
void HitShake(NodeRef node, ShakeRange range);
/// Lets a shake that is running play out instead.
void HitShakeIfStill(NodeRef node, ShakeRange range);
/// Stretches, squashes and settles, unless the node is moving already.
void HitSquash(NodeRef node);
/// From nothing to a little over full size, and back to it.
void PopIntoView(NodeRef node);

}  // namespace orvane
