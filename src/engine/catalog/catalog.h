#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "engine/scene/scene.h"

namespace orvane {

struct Material;

/// The most bytes of a file that stands in for a shipped text, such as a level the editor wrote: twenty times the
/// largest shipped text (a language's, under 45 KB). A text decodes into up to about a hundred bytes of memory for each
/// byte, so that one of this size takes some 100 MB at the most.
inline constexpr std::size_t kMaxOverrideBytes = 1 << 20;

/// A picture of the catalog. One pixel is one canvas unit at native size.
struct PictureAsset {
  std::string path;
  std::filesystem::path file;
  Vec2 size{0, 0};
  /// Of a nine-slice picture; all 0 otherwise.
  Insets border;
};

/// A screen that the driver can list and open.
struct ScreenEntry {
  std::string path;
  bool is_scene = false;
  /// Opens the screen with sample data. Empty means that spawning it under the popup root is enough.
  Callback open_sample;
};

/// Answers every resource path, ignoring case and extension: layouts, pictures, sounds, tables and texts.
/// A text under "Resources/" in the data folder is read in place of the shipped one.
class Catalog : public Singleton<Catalog> {
 public:
  Catalog();
  ~Catalog() override;

  /// A widget, effect or other part of a screen. Registering a path twice is a fault.
  void AddLayout(std::string_view path, Builder builder);
  /// A layout that is a whole screen or popup. `open_sample` sets up whatever it needs, spawns it and fills it.
  void AddScreen(std::string_view path, Builder builder, Callback open_sample = {});
  void AddScene(std::string_view name, Builder builder, Callback open_sample = {});
  /// Null when there is none, which is no fault.
  const Builder* FindLayout(std::string_view path) const;
  const std::vector<ScreenEntry>& screens() const;

  const PictureAsset* FindPicture(std::string_view path) const;
  /// A missing picture is a fault.
  const PictureAsset& Picture(std::string_view path) const;
  /// The pictures whose path begins with `prefix`, in the order of their paths.
  std::vector<const PictureAsset*> PicturesUnder(std::string_view prefix) const;

  /// A material that graphics share. Its owner keeps it for the whole run; registering a path twice is a fault.
  void AddMaterial(std::string_view path, Material& material);
  /// Null when there is none, which is no fault.
  Material* FindMaterial(std::string_view path) const;

  /// Says whether a text is one that its reader can use.
  using TextCheck = std::function<bool(std::string_view text)>;

  bool HasText(std::string_view path) const;
  /// A file that stands in for the text is read in its place, unless it is no regular file with one name, is larger
  /// than kMaxOverrideBytes or is refused by `usable`: the shipped text is read then, with a line that says why. Only a
  /// file that stands in for a shipped text is checked, as the shipped one is part of the game.
  std::optional<std::string> FindText(std::string_view path, const TextCheck& usable = {}) const;
  /// A missing text is a fault.
  std::string Text(std::string_view path, const TextCheck& usable = {}) const;

  /// The file of a sound or font; empty when there is none.
  std::filesystem::path FindSound(std::string_view path) const;
  std::filesystem::path FindFont(std::string_view path) const;
  /// Where a file that stands in for a shipped text belongs.
  std::filesystem::path override_folder() const;

 private:
  /// The file under the override folder that stands in for `path`; empty when there is none.
  std::filesystem::path OverrideFile(std::string_view path) const;

  struct Entries;
  std::unique_ptr<Entries> entries_;
};

}  // namespace orvane
