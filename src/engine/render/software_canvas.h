#pragma once

#include <memory>

#include "engine/core/geometry.h"

namespace orvane {

/// SDL's software renderer drawing the running app into memory at the screen's size, for measuring what a frame costs
/// beside what SDL itself spends on the same triangles.
class SoftwareCanvas {
 public:
  SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
  ~SoftwareCanvas();

  /// The scene's present frame, drawn whole: the draw list built and handed to SDL.
  void Draw();
  /// Keeps the triangles of the scene's present frame, as Draw hands them to SDL.
  void Record();
  /// Clears and hands SDL the recorded triangles, and does nothing else.
  void Replay();
  int recorded_triangles() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace orvane
