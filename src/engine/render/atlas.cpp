#include "engine/render/atlas.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <malloc.h>

#include "engine/catalog/catalog.h"

namespace orvane {
namespace {

constexpr int kPageSide = 2048;
/// Anything with a longer side gets a texture of its own.
constexpr int kLongestPackedSide = 700;
constexpr int kShelfHeightStep = 8;
constexpr size_t kMegabyte = 1 << 20;
/// A change of scene hides the cost of a fresh start, so that is where it is preferred.
constexpr size_t kBudgetAtSceneChange = 40 * kMegabyte;
constexpr size_t kBudget = 80 * kMegabyte;
/// Bilinear filtering skips pixels below about half size; there the next smaller copy takes over.
constexpr float kSmallestScale = 0.45f;
constexpr int kLargeBlock = 256 << 10;

bool IsPacked(const Bitmap& bitmap) { return std::max(bitmap.width(), bitmap.height()) <= kLongestPackedSide; }

/// Decoding is most of what a new screen costs, and pictures decode side by side.
int DecodingThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)); }

}  // namespace

/// Decodes the pictures that are noted while a frame is painted, on helper threads, as they are noted, so that decoding
/// goes on beside the rest of the painting.
class Atlas::Decoder {
 public:
  struct Job {
    Decoded wanted;
    /// Looked up on the main thread: the helpers only read it.
    const Copies* copies;
  };

  ~Decoder() {
    Close();
    helpers_.clear();
  }

  void Note(const PictureAsset& picture, int level, PictureLook look, const Copies& copies) {
    {
      const std::lock_guard lock(mutex_);
      for (size_t i = 0; i < jobs_.size(); ++i) {
        Decoded& noted = jobs_[i].wanted;
        if (noted.picture != &picture || noted.look != look || level >= noted.first_level) continue;
        // One that has not been started can still be asked for a smaller copy; else that comes as a job of its own.
        if (i >= next_) {
          noted.first_level = level;
          return;
        }
      }
      for (const Job& job : jobs_) {
        if (job.wanted.picture == &picture && job.wanted.look == look && level >= job.wanted.first_level) return;
      }
      jobs_.push_back({Decoded{.picture = &picture, .first_level = level, .look = look}, &copies});
    }
    if (std::cmp_less(helpers_.size(), DecodingThreads())) helpers_.emplace_back([this] { Work(); });
    ready_.notify_one();
  }

  /// Helps with what is left and waits for the helpers. The jobs are in the order in which they were noted.
  std::deque<Job>& Finish() {
    Close();
    Work();
    helpers_.clear();
    return jobs_;
  }

 private:
  void Close() {
    {
      const std::lock_guard lock(mutex_);
      closed_ = true;
    }
    ready_.notify_all();
  }

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      if (next_ < jobs_.size()) {
        Job& job = jobs_[next_++];
        lock.unlock();
        Decode(job.wanted, *job.copies);
        lock.lock();
      } else if (closed_) {
        return;
      } else {
        ready_.wait(lock);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  /// A deque, so that a job stays in place while more are noted.
  std::deque<Job> jobs_;
  size_t next_ = 0;
  bool closed_ = false;
  /// Last, so that they end first.
  std::vector<std::jthread> helpers_;
};

Atlas::Atlas() {
#ifdef __GLIBC__
  // Large blocks, which are mostly pictures, come straight from the system and go back to it when freed. Otherwise the
  // C library keeps them, for each thread that decoded, and raises its threshold as they come and go.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
  OnSceneLoaded().Add(this, [this](const std::string&) { scene_changed_ = true; });
}

Atlas::~Atlas() = default;

Sprite Atlas::Picture(const PictureAsset& picture, float scale, PictureLook look) {
  int level = 0;
  for (; level < kLevels - 1 && scale < kSmallestScale; ++level) scale *= 2;
  Copies& copies = CopiesOf(picture, look);
  if (copies[level].texture) return copies[level];
  if (gathering_) {
    if (!decoder_) decoder_ = std::make_unique<Decoder>();
    decoder_->Note(picture, level, look, copies);
    return White();
  }
  Decoded wanted{.picture = &picture, .first_level = level, .look = look};
  Decode(wanted, copies);
  AddCopies(wanted);
  return copies[level];
}

void Atlas::StartGathering() { gathering_ = true; }

bool Atlas::LoadGathered() {
  gathering_ = false;
  if (!decoder_) return false;
  const std::unique_ptr<Decoder> decoder = std::move(decoder_);
  for (Decoder::Job& job : decoder->Finish()) AddCopies(job.wanted);
  return true;
}

Atlas::Copies& Atlas::CopiesOf(const PictureAsset& picture, PictureLook look) {
  return pictures_[(look.grey ? 1 : 0) + (look.premultiplied ? 2 : 0)][&picture];
}

// The smaller copies come along while the file is decoded anyway: most things shrink away in the end.
void Atlas::Decode(Decoded& wanted, const Copies& copies) {
  Bitmap bitmap;
  try {
    bitmap = Bitmap::Load(wanted.picture->file);
  } catch (const BitmapError& error) {
    wanted.error = error.what();
    bitmap = Bitmap(1, 1);
  }
  if (wanted.look.grey) bitmap.TurnGrey();
  Vec2 exact_size(bitmap.width(), bitmap.height());
  for (int level = 0; level < kLevels && (level <= wanted.first_level || !copies[level].texture); ++level) {
    if (level > 0) {
      bitmap = bitmap.Halved();
      exact_size /= 2;
    }
    if (level < wanted.first_level) continue;
    // Halving an odd side leaves a part of a pixel over, at the right or the bottom.
    wanted.used.push_back(exact_size / Vec2(bitmap.width(), bitmap.height()));
    // Premultiplied after the clear pixels have taken their neighbours' colour, which it then turns to nothing.
    wanted.levels.push_back(Texture::ReadyForFiltering(bitmap));
    if (wanted.look.premultiplied) wanted.levels.back().Premultiply();
    if (!IsPacked(bitmap)) return;
  }
}

void Atlas::AddCopies(Decoded& decoded) {
  if (!decoded.error.empty()) {
    ReportFault(fmt::format("the picture {} cannot be read: {}", decoded.picture->path, decoded.error));
  }
  Copies& copies = CopiesOf(*decoded.picture, decoded.look);
  for (size_t i = 0; i < decoded.levels.size(); ++i) {
    const Vec2 used = decoded.used[i];
    copies[decoded.first_level + i] = AddReady(std::move(decoded.levels[i])).Part({{0, 1 - used.y}, {used.x, 1}});
  }
}

Sprite Atlas::AddReady(Bitmap ready) {
  const int width = ready.width();
  const int height = ready.height();
  if (std::max(width, height) - 2 * Texture::kPadding > kLongestPackedSide) {
    return Hold(std::make_shared<Texture>(width, height)).PutReady(std::move(ready), 0, 0);
  }
  Shelf& shelf = ShelfFor(width, height);
  return shelf.page->PutReady(std::move(ready), std::exchange(shelf.used_width, shelf.used_width + width), shelf.y);
}

Sprite Atlas::White() {
  if (!newest_page_) OpenPage();
  return newest_page_->white;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  const int tallest = height + height / 4 + kShelfHeightStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.height <= tallest && shelf.used_width + width <= kPageSide;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) return *best;

  height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  if (!newest_page_ || newest_page_used_height_ + height > kPageSide) OpenPage();
  shelves_.push_back({newest_page_, newest_page_used_height_, height});
  newest_page_used_height_ += height;
  return shelves_.back();
}

void Atlas::OpenPage() {
  newest_page_ = &Hold(std::make_shared<Texture>(kPageSide, kPageSide));
  const Bitmap white(2, 2, {255, 255, 255, 255});
  newest_page_->white = newest_page_->Put(white);
  newest_page_used_height_ = white.height() + 2 * Texture::kPadding;
}

Texture& Atlas::Hold(std::shared_ptr<Texture> texture) {
  bytes_ += sizeof(Pixel) * texture->width() * texture->height();
  return *textures_.emplace_back(std::move(texture));
}

void Atlas::KeepWithinBudget() {
  if (!working_bytes_) working_bytes_ = bytes_;
  // One screen that alone needs the whole budget must not be loaded anew for every frame.
  const size_t budget = scene_changed_ ? kBudgetAtSceneChange : std::max(kBudget, *working_bytes_ * 3 / 2);
  scene_changed_ = false;
  if (bytes_ > budget) Clear();
}

void Atlas::Clear() {
  textures_.clear();
  shelves_.clear();
  for (auto& copies : pictures_) copies.clear();
  newest_page_ = nullptr;
  bytes_ = 0;
  working_bytes_.reset();
  ++generation_;
}

}  // namespace orvane
