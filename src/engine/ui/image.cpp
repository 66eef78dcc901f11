/*
 * Draws a picture, or a plain rectangle, fitted to its node and cut down to its fill. Draw settles
 * where the picture lies and which part of it shows; DrawSlices splits a bordered one into nine
 * pieces. Each piece goes through a PieceDrawer, which knows the whole image's rectangle, so that
 * fill and gradient run on across the pieces.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/catalog/catalog.h"
#include "engine/render/shape_mesh.h"

namespace orvane {
namespace {

/// Draws the pieces of an image with its gradient, cut down to the part that its fill has reached.
class PieceDrawer {
 public:
  PieceDrawer(Painter& painter, const Rect& whole, float fill, FillFrom from, Color top, Color bottom)
      : painter_(painter), whole_(whole), fill_(fill), from_(from), shading_(top, bottom, whole) {}

  void Draw(const Sprite& sprite, const Rect& rect) const {
    if (rect.empty()) return;
    if (fill_ >= 1 && shading_.top == shading_.bottom) return painter_.DrawSprite(sprite, rect, shading_.top);

    const auto corner = [&](Vec2 share) {
      const Vec2 point = glm::mix(rect.min, rect.max, share);
      return Corner{point, sprite.At(share), shading_.At(point)};
    };
    ConvexPolygon quad(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    if (from_ == FillFrom::kClockwise || from_ == FillFrom::kCounterClockwise) return DrawSweep(sprite.texture, quad);
    // Cuts by the whole image's bar and not the piece's: a slice beyond the fill loses everything,
    // one before it nothing.
    quad.CutTo(Bar());
    painter_.DrawPolygon(sprite.texture, quad);
  }

 private:
  Rect Bar() const {
    Rect bar = whole_;
    // Takes the unfilled share off the far side: 200 wide and filled to 0.25 from the left, the
    // bar loses 150 and keeps the left 50.
    const Vec2 missing = whole_.size() * (1 - fill_);
    if (from_ == FillFrom::kLeft) bar.max.x -= missing.x;
    if (from_ == FillFrom::kRight) bar.min.x += missing.x;
    if (from_ == FillFrom::kBottom) bar.max.y -= missing.y;
    if (from_ == FillFrom::kTop) bar.min.y += missing.y;
    return bar;
  }

  // In two halves, since a wedge of more than half a turn is not convex.
  void DrawSweep(Texture* texture, const ConvexPolygon& quad) const {
    const float sense = from_ == FillFrom::kClockwise ? 1 : -1;
    // The way the sweeping hand moves after this share of a turn from the top. Clockwise that is
    // right at 0 and down at 0.25.
    const auto onwards = [&](float turns) {
      return Vec2(sense * std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns));
    };
    for (const float start : {0.f, 0.5f}) {
      if (fill_ <= start) return;
      ConvexPolygon wedge = quad;
      wedge.CutAt(whole_.centre(), {start == 0 ? sense : -sense, 0});
      // Keeps what the hand has passed: clockwise at 0.25, the top right quarter of the image.
      // From 0.5 on, the first half stays whole.
      if (fill_ < start + 0.5f) wedge.CutAt(whole_.centre(), -onwards(fill_));
      painter_.DrawPolygon(texture, wedge);
    }
  }

  Painter& painter_;
  Rect whole_;
  float fill_;
  FillFrom from_;
  Shading shading_;
};

bool IsSliced(const PictureAsset& picture) {
  const Insets& border = picture.border;
  return border.left + border.right + border.top + border.bottom > 0;
}

/// Borders keep their size, unless the rectangle is too small for them: then they shrink alike, and stay round.
float BorderScale(const Insets& border, Vec2 size) {
  const Vec2 borders(border.left + border.right, border.bottom + border.top);
  // Borders of 40 in a width of 20 give 0.5, and those that fit give 1. A size of 0 without
  // borders would divide 0 by 0, so Draw turns empty rectangles away beforehand.
  const Vec2 room = size / glm::max(borders, size);
  return std::min(room.x, room.y);
}

void DrawSlices(const PieceDrawer& drawer, const Sprite& sprite, const PictureAsset& picture, const Rect& rect) {
  const float scale = BorderScale(picture.border, rect.size());
  const Vec2 low(picture.border.left, picture.border.bottom);
  const Vec2 high(picture.border.right, picture.border.top);
  // Four grid lines from the bottom left, in the node's units and as shares of the picture:
  // borders of 20 on a picture of 100 put the inner shares at 0.2 and 0.8. A side without a border
  // gives empty cells, which the drawer skips.
  const std::array places = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array shares = {Vec2(0), low / picture.size, 1.f - high / picture.size, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      drawer.Draw(sprite.Part(cell(shares)), cell(places));
    }
  }
}

Vec2 FittedSize(Vec2 picture, Vec2 room, Fit fit) {
  if (fit == Fit::kStretch) return room;
  const Vec2 scale = room / picture;
  // A picture of 100 by 50 in a room of 200 by 200 has the scales 2 and 4: kContain gives 200 by
  // 100, kCover 400 by 200.
  return picture * (fit == Fit::kContain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
}

}  // namespace

Image::Image(std::string_view path) : picture_(&Catalog::Instance().Picture(path)) {}

void Image::OnAttached() {
  Graphic::OnAttached();
  if (node().size() == Vec2(0, 0)) UseNativeSize();
}

void Image::SetPicture(std::string_view path) { picture_ = &Catalog::Instance().Picture(path); }

void Image::UseNativeSize() {
  if (picture_) node().SetSize(picture_->size);
}

// The comparison also turns NaN into 0.
void Image::SetFill(float amount) { fill_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::SetGradient(Color top, Color bottom) {
  top_ = top;
  bottom_ = bottom;
}

void Image::Draw(Painter& painter) {
  const Rect rect = node().rect();
  if (fill_ <= 0 || rect.empty() || !painter.Sees(rect)) return;
  const auto drawer = [&](const Rect& whole) { return PieceDrawer(painter, whole, fill_, fill_from_, top_, bottom_); };

  if (!picture_) return drawer(rect).Draw(painter.Solid(), rect);
  if (IsSliced(*picture_)) {
    const Vec2 size = picture_->size * BorderScale(picture_->border, rect.size());
    return DrawSlices(drawer(rect), painter.SpriteOf(*picture_, size, grey_), *picture_, rect);
  }
  const Vec2 size = FittedSize(picture_->size, rect.size(), fit_);
  // Crops what kCover makes larger than the room: of 400 by 200 in 200 by 200, the middle half of
  // the picture's width shows.
  const Vec2 shown_size = glm::min(size, rect.size());
  const Rect shown = Rect::Around(rect.centre(), shown_size);
  drawer(shown).Draw(painter.SpriteOf(*picture_, size, grey_).Part(Rect::Around({0.5f, 0.5f}, shown_size / size)),
                     shown);
}

void Image::CopyTo(Node& copy) const {
  // Added without a picture, so that attaching it cannot resize the copy's node.
  Image& image = copy.Add<Image>();
  image.picture_ = picture_;
  image.fit_ = fit_;
  image.fill_ = fill_;
  image.fill_from_ = fill_from_;
  image.grey_ = grey_;
  image.SetGradient(top_, bottom_);
  image.SetColor(color());
  image.SetMaterial(material());
}

}  // namespace orvane
