#pragma once

#include <memory>

namespace orvane {

template <auto Free>
struct SdlDeleter {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

/// Owns an object of SDL's: `SdlPointer<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

}  // namespace orvane
