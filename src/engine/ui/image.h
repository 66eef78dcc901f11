#pragma once

#include <string_view>

#include "engine/render/graphic.h"

namespace orvane {

struct PictureAsset;

/// How a picture meets its node's rectangle. A nine-slice picture always fills it.
enum class Fit { kContain, kStretch, kCover };
/// The edge from which a partly filled image grows; radial fills start at the top.
enum class FillFrom { kLeft, kRight, kBottom, kTop, kClockwise, kCounterClockwise };

/// Draws a picture of the catalog, or without one a plain rectangle of its colour.
class Image : public Graphic {
 public:
  Image() = default;
  /// A node that has no size yet takes the picture's.
  explicit Image(std::string_view path);

  /// Keeps the node's size. A missing picture is a fault.
  void SetPicture(std::string_view path);
  const PictureAsset* picture() const { return picture_; }
  /// Gives the node the picture's own size.
  void UseNativeSize();
  void SetFit(Fit fit) { fit_ = fit; }
  /// From 0 to 1.
  float fill() const { return fill_; }
  void SetFill(float amount);
  void SetFillFrom(FillFrom from) { fill_from_ = from; }
  bool grey() const { return grey_; }
  void SetGrey(bool grey) { grey_ = grey; }
  /// Multiplies the picture by a colour that runs from its top to its bottom.
  void SetGradient(Color top, Color bottom);

  void Draw(Painter& painter) override;
  void CopyTo(Node& copy) const override;

 protected:
  void OnAttached() override;

 private:
  const PictureAsset* picture_ = nullptr;
  Fit fit_ = Fit::kContain;
  float fill_ = 1;
  FillFrom fill_from_ = FillFrom::kLeft;
  bool grey_ = false;
  Color top_;
  Color bottom_;
};

}  // namespace orvane
