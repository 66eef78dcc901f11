#include "engine/render/atlas.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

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
/// While a frame gathers its new pictures, small ones are read at once, up to this many of their pixels in the frame:
/// reading them takes less than painting the frame again, and than starting a helper thread.
constexpr float kSmallPicturePixels = 200 * 200;
constexpr float kPixelsReadAtOnce = 2 * kSmallPicturePixels;

bool IsPacked(const Bitmap& bitmap) { return std::max(bitmap.width(), bitmap.height()) <= kLongestPackedSide; }
/// Of a bitmap made ready for filtering: whether it gets a texture of its own.
bool StandsAlone(const Bitmap& ready) {
  return std::max(ready.width(), ready.height()) - 2 * Texture::kPadding > kLongestPackedSide;
}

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
    bool started = false;
  };

  ~Decoder() {
    Close();
    helpers_.clear();
  }

  void Note(const PictureAsset& picture, int level, PictureLook look, const Copies& copies) {
    {
      const std::lock_guard lock(mutex_);
      for (Job& job : jobs_) {
        Decoded& noted = job.wanted;
        if (noted.picture != &picture || noted.look != look || level >= noted.first_level) continue;
        // One that has not been started can still be asked for a smaller copy; else that comes as a job of its own.
        if (!job.started) {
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
      if (Job* job = Largest()) {
        job->started = true;
        lock.unlock();
        Decode(job->wanted, *job->copies);
        lock.lock();
      } else if (closed_) {
        return;
      } else {
        ready_.wait(lock);
      }
    }
  }

  /// The largest picture that has not been started: the one that would otherwise end last. Under the lock.
  Job* Largest() {
    Job* largest = nullptr;
    for (Job& job : jobs_) {
      if (!job.started && (!largest || PixelsOf(job) > PixelsOf(*largest))) largest = &job;
    }
    return largest;
  }

  static float PixelsOf(const Job& job) {
    const Vec2 size = job.wanted.picture->size;
    return size.x * size.y;
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  /// A deque, so that a job stays in place while more are noted.
  std::deque<Job> jobs_;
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
  Entry& entry = EntryOf(picture, look);
  entry.drawn = frame_;
  Copies& copies = entry.copies;
  if (copies[level].texture) return copies[level];
  const float pixels = picture.size.x * picture.size.y;
  const bool read_at_once =
      !changing_scene_ && pixels <= kSmallPicturePixels && read_at_once_ + pixels <= kPixelsReadAtOnce;
  if (gathering_ && read_at_once) read_at_once_ += pixels;
  if (gathering_ && !read_at_once) {
    if (!decoder_) decoder_ = std::make_unique<Decoder>();
    decoder_->Note(picture, level, look, copies);
    return White();
  }
  Decoded wanted{.picture = &picture, .first_level = level, .look = look};
  Decode(wanted, copies);
  AddCopies(wanted);
  return copies[level];
}

void Atlas::Prefetch(const PictureAsset& picture, Vec2 pixels, Blending blending) {
  if (picture.size.x <= 0 || picture.size.y <= 0) return;
  const float scale = std::max(pixels.x / picture.size.x, pixels.y / picture.size.y);
  // Asked again before a frame is drawn (as by levels played with drawing off), it is still read once.
  const auto asked = std::ranges::find_if(
      prefetched_, [&](const Prefetched& entry) { return entry.picture == &picture && entry.blending == blending; });
  if (asked == prefetched_.end()) {
    prefetched_.push_back({&picture, scale, blending});
  } else {
    asked->scale = std::max(asked->scale, scale);
  }
}

void Atlas::StartGathering(bool premultiplied_blending) {
  gathering_ = true;
  read_at_once_ = 0;
  for (const auto& [picture, scale, blending] : std::exchange(prefetched_, {})) {
    const PictureLook look{.premultiplied = premultiplied_blending && blending == Blending::kPremultiplied};
    // Not drawn yet, so the first to go should the atlas be over its budget before it is.
    Entry& entry = EntryOf(*picture, look);
    const int drawn = entry.drawn;
    Picture(*picture, scale, look);
    entry.drawn = drawn;
    entry.read_ahead = true;
  }
}

bool Atlas::LoadGathered() {
  gathering_ = false;
  if (!decoder_) return false;
  const std::unique_ptr<Decoder> decoder = std::move(decoder_);
  std::deque<Decoder::Job>& jobs = decoder->Finish();
  // The last scene's pictures were kept in case the new one draws them. When they and the new ones would not fit the
  // budget together, the last scene's go now, before the new ones are uploaded, and are not held beside them. What this
  // frame drew of them comes back with the second pass.
  if (changing_scene_) {
    size_t alone = 0;
    size_t packed = 0;
    for (const Decoder::Job& job : jobs) {
      for (const Bitmap& level : job.wanted.levels) {
        (StandsAlone(level) ? alone : packed) += sizeof(Pixel) * level.width() * level.height();
      }
    }
    // Packed pictures open new pages, which count whole, unless they fit in half of what the newest page has left:
    // shelves leave gaps.
    const size_t page = sizeof(Pixel) * kPageSide * kPageSide;
    const size_t room = newest_page_ ? sizeof(Pixel) * kPageSide * (kPageSide - newest_page_used_height_) / 2 : 0;
    const size_t to_add = alone + (packed > room ? (packed - room + page - 1) / page * page : 0);
    if (bytes_ + to_add > kBudgetAtSceneChange) Clear([&](const Entry& entry) { return entry.drawn == frame_; });
  }
  for (Decoder::Job& job : jobs) AddCopies(job.wanted);
  return true;
}

Atlas::Entry& Atlas::EntryOf(const PictureAsset& picture, PictureLook look) {
  return pictures_[(look.grey ? 1 : 0) + (look.premultiplied ? 2 : 0)][&picture];
}

// The smaller copies come along while the file is decoded anyway: most things shrink away in the end.
void Atlas::Decode(Decoded& wanted, const Copies& copies) {
  // A picture too large to be packed is wanted at full size alone, and is padded as it is read: one copy of its pixels
  // fewer, which is a quarter of the time of the largest.
  if (wanted.first_level == 0 && std::max(wanted.picture->size.x, wanted.picture->size.y) > kLongestPackedSide) {
    try {
      Bitmap ready = Bitmap::LoadPadded(wanted.picture->file);
      if (wanted.look.grey) ready.TurnGrey();
      ready.BleedEdges();
      if (wanted.look.premultiplied) ready.Premultiply();
      wanted.used.emplace_back(1, 1);
      wanted.levels.push_back(std::move(ready));
      return;
    } catch (const BitmapError&) {
      // Read again below, which reports it.
    }
  }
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
    const bool alone = StandsAlone(decoded.levels[i]);
    const Sprite sprite = AddReady(std::move(decoded.levels[i]));
    if (alone) lone_pictures_.insert(sprite.texture);
    copies[decoded.first_level + i] = sprite.Part({{0, 1 - used.y}, {used.x, 1}});
  }
}

Sprite Atlas::AddReady(Bitmap ready) {
  const int width = ready.width();
  const int height = ready.height();
  if (StandsAlone(ready)) {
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
  const bool scene_changed = std::exchange(scene_changed_, false);
  changing_scene_ = scene_changed;
  // One screen that alone needs the whole budget must not be loaded anew for every frame.
  const size_t budget = scene_changed ? kBudgetAtSceneChange : std::max(kBudget, *working_bytes_ * 3 / 2);
  const int last_frame = frame_++;
  if (scene_changed) {
    KeepForNewScene(budget);
    return;
  }
  if (bytes_ <= budget) return;
  // A picture that was read ahead and never drawn goes first, and so does a backdrop of a popup that has closed.
  ReleaseLonePictures([&](const Entry& entry) { return entry.drawn < last_frame; });
  if (bytes_ <= budget) return;
  // What is still on the screen would cost the most to read again.
  Clear([&](const Entry& entry) { return entry.drawn == last_frame; });
}

// What was read ahead since the last change of scene was read for the new one, and its large pictures stay; what the
// last scene drew is not wanted any more. Over the budget, all of that goes at once: dropping only its large pictures
// would leave its pages too full for the new scene's, and the atlas would start afresh once those were decoded, to read
// what the first frame drew of the old pages again, one after another, in place of beside the new ones.
void Atlas::KeepForNewScene(size_t budget) {
  if (bytes_ > budget) Clear([](const Entry& entry) { return entry.read_ahead; });
  for (auto& pictures : pictures_) {
    for (auto& [picture, entry] : pictures) entry.read_ahead = false;
  }
}

void Atlas::ReleaseLonePictures(const std::function<bool(const Entry&)>& goes) {
  std::unordered_set<const Texture*> released;
  for (auto& pictures : pictures_) {
    for (auto& [picture, entry] : pictures) {
      if (!goes(entry)) continue;
      for (Sprite& copy : entry.copies) {
        if (lone_pictures_.contains(copy.texture)) released.insert(std::exchange(copy, {}).texture);
      }
    }
  }
  if (released.empty()) return;
  std::erase_if(textures_, [&](const std::shared_ptr<Texture>& texture) {
    if (!released.contains(texture.get())) return false;
    bytes_ -= sizeof(Pixel) * texture->width() * texture->height();
    lone_pictures_.erase(texture.get());
    return true;
  });
}

void Atlas::Clear(const std::function<bool(const Entry&)>& stays) {
  std::unordered_set<const Texture*> kept;
  for (auto& pictures : pictures_) {
    for (auto item = pictures.begin(); item != pictures.end();) {
      Entry& entry = item->second;
      bool any = false;
      const bool lone_stay = stays(entry);
      for (Sprite& copy : entry.copies) {
        if (lone_stay && lone_pictures_.contains(copy.texture)) {
          kept.insert(copy.texture);
          any = true;
        } else {
          copy = {};
        }
      }
      item = any ? std::next(item) : pictures.erase(item);
    }
  }
  std::erase_if(textures_, [&](const std::shared_ptr<Texture>& texture) { return !kept.contains(texture.get()); });
  lone_pictures_ = std::move(kept);
  shelves_.clear();
  newest_page_ = nullptr;
  bytes_ = 0;
  for (const auto& texture : textures_) bytes_ += sizeof(Pixel) * texture->width() * texture->height();
  working_bytes_.reset();
  ++generation_;
}

}  // namespace orvane
