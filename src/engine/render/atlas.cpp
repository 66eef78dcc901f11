#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <list>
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
/// reading them takes less than painting the frame again, and than starting a decoding thread.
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

/// Decodes the pictures that are noted while a frame is painted, on decoding threads, as they are noted, so that
/// decoding goes on beside the rest of the painting. Those that a frame waits for go first; the others may take several
/// frames.
class Atlas::Decoder {
 public:
  ~Decoder() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      // What has not been started is not wanted any more; what runs ends into its own job.
      std::erase_if(jobs_, [](const Job& job) { return !job.started; });
    }
    ready_.notify_all();
    threads_.clear();
  }

  void Note(Decoded wanted, bool waited) {
    bool wake = true;
    {
      const std::lock_guard lock(mutex_);
      for (Job& job : jobs_) {
        Decoded& noted = job.wanted;
        if (noted.picture != wanted.picture || noted.look != wanted.look) continue;
        // One that has not been started can still be asked for a smaller copy; else that comes as a job of its own.
        if (wanted.first_level >= noted.first_level || !job.started) {
          // A job that has started is read by its decoding thread: it is left as it is.
          if (!job.started) noted.first_level = std::min(noted.first_level, wanted.first_level);
          if (waited && !job.waited) {
            job.waited = true;
            if (!job.done) ++waited_left_;
          }
          return;
        }
      }
      jobs_.push_back({std::move(wanted), waited});
      if (waited) ++waited_left_;
      if (!waited && background_held_) wake = false;
    }
    Spawn();
    if (wake) ready_.notify_one();
  }

  /// With `wait`, first helps with what a frame waits for and waits for the rest of it. Then takes out every job that
  /// has ended, in the order in which they were noted.
  std::vector<Decoded> TakeFinished(bool wait) {
    std::unique_lock lock(mutex_);
    while (wait && waited_left_ > 0) {
      if (Job* job = Next(/*waited_only=*/true)) {
        Run(*job, lock);
      } else {
        done_.wait(lock);
      }
    }
    std::vector<Decoded> finished;
    for (auto job = jobs_.begin(); job != jobs_.end();) {
      if (!job->done) {
        ++job;
        continue;
      }
      finished.push_back(std::move(job->wanted));
      job = jobs_.erase(job);
    }
    return finished;
  }

  /// Held, the decoding threads start only what a frame waits for: what it draws unseen waits until that is done.
  void HoldBackground(bool held) {
    {
      const std::lock_guard lock(mutex_);
      if (std::exchange(background_held_, held) == held || held) return;
      if (std::ranges::none_of(jobs_, [](const Job& job) { return !job.started; })) return;
    }
    ready_.notify_all();
  }

  bool busy() {
    const std::lock_guard lock(mutex_);
    return !jobs_.empty();
  }

  /// What the jobs that have not ended will add.
  Bytes PendingBytes() {
    const std::lock_guard lock(mutex_);
    Bytes bytes;
    for (const Job& job : jobs_) {
      if (job.done) continue;
      const Bytes more = EstimatedBytes(job.wanted);
      bytes.alone += more.alone;
      bytes.packed += more.packed;
    }
    return bytes;
  }

 private:
  struct Job {
    Decoded wanted;
    /// A frame waits for it, as it is seen.
    bool waited = false;
    bool started = false;
    bool done = false;
  };

  struct DecodingThread {
    std::jthread thread;
    /// Set by the thread itself, under the lock, as it returns.
    bool ended = false;
  };

  /// Adds a decoding thread while there are fewer than DecodingThreads(). Those that have ended are joined first.
  void Spawn() {
    std::list<DecodingThread> ended;
    {
      const std::lock_guard lock(mutex_);
      for (auto thread = threads_.begin(); thread != threads_.end();) {
        const auto next = std::next(thread);
        if (thread->ended) ended.splice(ended.end(), threads_, thread);
        thread = next;
      }
      if (!std::cmp_less(threads_.size(), DecodingThreads())) return;
    }
    DecodingThread& thread = threads_.emplace_back();
    thread.thread = std::jthread([this, &thread] {
      Work(thread);
      Bitmap::EndOfThread();
    });
  }

  // A decoding thread ends once nothing is left to start, as a thread that waits costs more to wake than a new one to
  // start; while what is hidden is held back, it waits for it.
  void Work(DecodingThread& self) {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (Job* job = Next(/*waited_only=*/background_held_)) {
        Run(*job, lock);
      } else if (std::ranges::none_of(jobs_, [](const Job& job) { return !job.started; })) {
        break;
      } else {
        ready_.wait(lock);
      }
    }
    self.ended = true;
  }

  /// Under the lock, which it lets go while it decodes.
  void Run(Job& job, std::unique_lock<std::mutex>& lock) {
    job.started = true;
    lock.unlock();
    Decode(job.wanted);
    lock.lock();
    job.done = true;
    // The frame is woken once, when all that it waits for has ended.
    if (job.waited && --waited_left_ == 0) done_.notify_all();
  }

  /// What a frame waits for comes first, and of that the largest picture, which would otherwise end last. Under the
  /// lock.
  Job* Next(bool waited_only) {
    Job* next = nullptr;
    for (Job& job : jobs_) {
      if (job.started || (waited_only && !job.waited)) continue;
      if (!next || std::pair(job.waited, PixelsOf(job)) > std::pair(next->waited, PixelsOf(*next))) next = &job;
    }
    return next;
  }

  static float PixelsOf(const Job& job) { return job.wanted.size.x * job.wanted.size.y; }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable done_;
  /// A list, so that a job stays in place while others are noted and taken out.
  std::list<Job> jobs_;
  /// The jobs that a frame waits for and that have not ended.
  int waited_left_ = 0;
  bool stopping_ = false;
  bool background_held_ = false;
  /// Last, so that they end first. A list, so that each thread's place stays put while others come and go.
  std::list<DecodingThread> threads_;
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
  // Unseen, it is not worth a moment of the frame's own, nor of its wait.
  if (hidden_) {
    Note(picture, level, look, copies, /*waited=*/false);
    return White();
  }
  const float pixels = picture.size.x * picture.size.y;
  const bool read_at_once =
      !changing_scene_ && pixels <= kSmallPicturePixels && read_at_once_ + pixels <= kPixelsReadAtOnce;
  if (gathering_ && read_at_once) read_at_once_ += pixels;
  if (gathering_ && !read_at_once) {
    Note(picture, level, look, copies, /*waited=*/true);
    return White();
  }
  Decoded wanted = Wanted(picture, level, look, copies);
  Decode(wanted);
  AddCopies(wanted);
  return copies[level];
}

void Atlas::Note(const PictureAsset& picture, int level, PictureLook look, const Copies& copies, bool waited) {
  if (!decoder_) decoder_ = std::make_unique<Decoder>();
  if (gathering_ && !held_) {
    decoder_->HoldBackground(true);
    held_ = true;
  }
  decoder_->Note(Wanted(picture, level, look, copies), waited);
  waiting_ = waiting_ || waited;
}

bool Atlas::decoding() const { return decoder_ && decoder_->busy(); }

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

void Atlas::StartGathering(bool premultiplied_blending, bool covered) {
  // What was decoded in the background is loaded before anything is painted, so that this frame draws it.
  if (decoder_ && decoder_->busy()) {
    for (Decoded& decoded : decoder_->TakeFinished(/*wait=*/false)) AddCopies(decoded);
    decoder_->HoldBackground(true);
    held_ = true;
  }
  gathering_ = true;
  read_at_once_ = 0;
  // Nothing read ahead is seen yet, but when nothing is hidden this frame is the one to read it in.
  hidden_ = covered;
  for (const auto& [picture, scale, blending] : std::exchange(prefetched_, {})) {
    const PictureLook look{.premultiplied = premultiplied_blending && blending == Blending::kPremultiplied};
    // Not drawn yet, so the first to go should the atlas be over its budget before it is.
    Entry& entry = EntryOf(*picture, look);
    const int drawn = entry.drawn;
    Picture(*picture, scale, look);
    entry.drawn = drawn;
    entry.read_ahead = true;
  }
  hidden_ = false;
}

bool Atlas::LoadGathered() {
  gathering_ = false;
  if (!decoder_) return false;
  if (!std::exchange(waiting_, false) && !changing_scene_) {
    if (std::exchange(held_, false)) decoder_->HoldBackground(false);
    return false;
  }
  std::vector<Decoded> finished = decoder_->TakeFinished(/*wait=*/true);
  if (std::exchange(held_, false)) decoder_->HoldBackground(false);
  // The last scene's pictures were kept in case the new one draws them. When they and the new ones would not fit the
  // budget together, the last scene's go now, before the new ones are uploaded, and are not held beside them. What this
  // frame drew of them comes back with the second pass. The new ones that are still being decoded count as well, by
  // their size.
  bool cleared = false;
  if (changing_scene_) {
    auto [alone, packed] = decoder_->PendingBytes();
    for (const Decoded& decoded : finished) {
      for (const Bitmap& level : decoded.levels) {
        (StandsAlone(level) ? alone : packed) += sizeof(Pixel) * level.width() * level.height();
      }
    }
    // Packed pictures open new pages, which count whole, unless they fit in half of what the newest page has left:
    // shelves leave gaps.
    const size_t page = sizeof(Pixel) * kPageSide * kPageSide;
    const size_t room = newest_page_ ? sizeof(Pixel) * kPageSide * (kPageSide - newest_page_used_height_) / 2 : 0;
    const size_t to_add = alone + (packed > room ? (packed - room + page - 1) / page * page : 0);
    if (bytes_ + to_add > kBudgetAtSceneChange) {
      Clear([&](const Entry& entry) { return entry.drawn == frame_; });
      cleared = true;
    }
  }
  for (Decoded& decoded : finished) AddCopies(decoded);
  return cleared || !finished.empty();
}

Atlas::Entry& Atlas::EntryOf(const PictureAsset& picture, PictureLook look) {
  return pictures_[(look.grey ? 1 : 0) + (look.premultiplied ? 2 : 0)][&picture];
}

Atlas::Decoded Atlas::Wanted(const PictureAsset& picture, int first_level, PictureLook look, const Copies& copies) {
  Decoded wanted{
      .picture = &picture, .first_level = first_level, .look = look, .file = picture.file, .size = picture.size};
  for (int level = 0; level < kLevels; ++level) wanted.present[level] = copies[level].texture != nullptr;
  return wanted;
}

namespace {

/// Whether a picture of that size is read at full size alone, padded as it is read.
bool ReadAlone(int first_level, Vec2 size) { return first_level == 0 && std::max(size.x, size.y) > kLongestPackedSide; }

}  // namespace

// The smaller copies come along while the file is decoded anyway: most things shrink away in the end.
void Atlas::Decode(Decoded& wanted) {
  // A picture too large to be packed is wanted at full size alone, and is padded as it is read: one copy of its pixels
  // fewer, which is a quarter of the time of the largest.
  if (ReadAlone(wanted.first_level, wanted.size)) {
    try {
      Bitmap ready = Bitmap::LoadPadded(wanted.file);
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
    bitmap = Bitmap::Load(wanted.file);
  } catch (const BitmapError& error) {
    wanted.error = error.what();
    bitmap = Bitmap(1, 1);
  }
  if (wanted.look.grey) bitmap.TurnGrey();
  Vec2 exact_size(bitmap.width(), bitmap.height());
  for (int level = 0; level < kLevels && (level <= wanted.first_level || !wanted.present[level]); ++level) {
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

// The same copies as Decode makes, by the picture's size as the catalog gives it.
Atlas::Bytes Atlas::EstimatedBytes(const Decoded& wanted) {
  const auto bytes_of = [](int width, int height) {
    return sizeof(Pixel) * (width + 2 * Texture::kPadding) * (height + 2 * Texture::kPadding);
  };
  int width = static_cast<int>(std::ceil(wanted.size.x));
  int height = static_cast<int>(std::ceil(wanted.size.y));
  if (ReadAlone(wanted.first_level, wanted.size)) return {.alone = bytes_of(width, height)};
  Bytes bytes;
  for (int level = 0; level < kLevels && (level <= wanted.first_level || !wanted.present[level]); ++level) {
    if (level > 0) {
      width = (width + 1) / 2;
      height = (height + 1) / 2;
    }
    if (level < wanted.first_level) continue;
    const bool packed = std::max(width, height) <= kLongestPackedSide;
    (packed ? bytes.packed : bytes.alone) += bytes_of(width, height);
    if (!packed) break;
  }
  return bytes;
}

void Atlas::AddCopies(Decoded& decoded) {
  if (!decoded.error.empty()) {
    ReportFault(fmt::format("the picture {} cannot be read: {}", decoded.picture->path, decoded.error));
  }
  Copies& copies = CopiesOf(*decoded.picture, decoded.look);
  for (size_t i = 0; i < decoded.levels.size(); ++i) {
    // A copy that came by another way in the meantime stays, and keeps its place.
    if (copies[decoded.first_level + i].texture) continue;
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
