/*
 * Finds the game's content and its registered parts by path. The constructor reads the index once
 * and sorts its files into maps by kind; layouts, screens, scenes and materials are added by later
 * calls. Both adding and finding turn the path into a key, so "/UI/Button.png" and "ui/button"
 * name the same entry. Texts alone can be replaced while the game runs: FindText() looks in the
 * override folder first and falls back to the shipped file.
 */
#include "engine/catalog/catalog.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <unordered_map>

#include <fcntl.h>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "engine/scene/app.h"
#include "engine/storage/safe_files.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

enum class FileKind { kPicture, kSound, kFont, kText };

constexpr std::pair<std::string_view, FileKind> kExtensions[] = {
    {".png", FileKind::kPicture}, {".ogg", FileKind::kSound}, {".ttf", FileKind::kFont}, {".json", FileKind::kText},
    {".txt", FileKind::kText},    {".csv", FileKind::kText},  {".tsv", FileKind::kText},
};

std::string_view ExtensionOf(std::string_view path) {
  // The slash is searched for too, so that a dot in a folder's name is not taken for an extension:
  // "v1.2/map" has none.
  const size_t dot = path.find_last_of("./");
  return dot != path.npos && path[dot] == '.' ? path.substr(dot) : std::string_view();
}

std::optional<FileKind> KindOf(std::string_view path) {
  const auto* found = std::ranges::find(kExtensions, ExtensionOf(path), [](const auto& entry) { return entry.first; });
  return found == std::end(kExtensions) ? std::nullopt : std::optional(found->second);
}

std::string_view WithoutExtension(std::string_view path) {
  // An ending that is not in the table stays: "intro.v2" keeps its ".v2".
  if (KindOf(path)) path.remove_suffix(ExtensionOf(path).size());
  return path;
}

/// The one spelling under which a path is kept.
std::string KeyOf(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  std::string key(WithoutExtension(path));
  for (char& letter : key) {
    // Plain ASCII only, so the key does not depend on the locale, and the bytes of other letters
    // stay as they are.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return key;
}

/// Cuts `text` up to the next separator off its front.
std::string_view Take(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // The 1 is the separator. The last field has none after it, and the minimum keeps the cut within
  // the text.
  text.remove_prefix(std::min(text.size(), head.size() + 1));
  return head;
}

float TakeNumber(std::string_view& line) {
  const std::string_view field = Take(line, '\t');
  int number = 0;
  // An empty or malformed field leaves the 0, so columns absent at the end of a line read as 0.
  std::from_chars(field.begin(), field.end(), number);
  return number;
}

// Null when there is no such entry. The pointer is into the map, and adding further entries does
// not move it.
template <class Map>
auto* Lookup(Map& map, std::string_view path) {
  const auto found = map.find(KeyOf(path));
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

struct Catalog::Entries {
  using Files = std::unordered_map<std::string, std::string>;

  fs::path FileIn(const Files& files, std::string_view path) const {
    const std::string* name = Lookup(files, path);
    // The map holds the name as the index spells it, since the key has lost the case and extension
    // that the disk needs.
    return name ? folder / *name : fs::path();
  }

  fs::path folder;
  std::unordered_map<std::string, Builder> layouts;
  std::vector<ScreenEntry> screens;
  std::unordered_map<std::string, PictureAsset> pictures;
  std::unordered_map<std::string, Material*> materials;
  Files sounds;
  Files fonts;
  Files texts;
};

Catalog::Catalog() : entries_(std::make_unique<Entries>()) {
  entries_->folder = App::Current().options().content_folder;
  const std::optional<std::string> index = ReadWholeFile(entries_->folder / "index.tsv");
  if (!index) Fail("the game's content is missing from {}", entries_->folder.string());
  for (std::string_view rest = *index; !rest.empty();) {
    std::string_view line = Take(rest, '\n');
    const std::string_view name = Take(line, '\t');
    // A file of another kind counts as a text, and its key keeps the extension.
    const FileKind kind = KindOf(name).value_or(FileKind::kText);
    if (kind == FileKind::kPicture) {
      // Each TakeNumber() cuts the next column off `line`, and braces evaluate in order, so the
      // fields must stay in the order of the columns. A line with just 120 and 40 after the name
      // gives that size and a border of zeros.
      entries_->pictures[KeyOf(name)] = {
          .path = std::string(WithoutExtension(name)),
          .file = entries_->folder / name,
          .size = {TakeNumber(line), TakeNumber(line)},
          .border = {TakeNumber(line), TakeNumber(line), TakeNumber(line), TakeNumber(line)},
      };
    } else {
      auto& files = kind == FileKind::kSound  ? entries_->sounds
                    : kind == FileKind::kFont ? entries_->fonts
                                              : entries_->texts;
      // Names with the same key, such as "a.txt" and "a.json", share one entry, and the later line
      // of the index wins.
      files[KeyOf(name)] = name;
    }
  }
}

Catalog::~Catalog() = default;

void Catalog::AddLayout(std::string_view path, Builder builder) {
  if (!entries_->layouts.emplace(KeyOf(path), std::move(builder)).second) Fail("\"{}\" is registered twice", path);
}

void Catalog::AddScreen(std::string_view path, Builder builder, Callback open_sample) {
  // Comes first, as Fail() does not return: a path registered twice adds no second screen.
  AddLayout(path, std::move(builder));
  entries_->screens.push_back({std::string(path), false, std::move(open_sample)});
}

void Catalog::AddScene(std::string_view name, Builder builder, Callback open_sample) {
  AddScreen(name, std::move(builder), std::move(open_sample));
  entries_->screens.back().is_scene = true;
}

const Builder* Catalog::FindLayout(std::string_view path) const { return Lookup(entries_->layouts, path); }

// Adding a screen may move the entries, so a pointer to one must not be kept across that.
const std::vector<ScreenEntry>& Catalog::screens() const { return entries_->screens; }

const PictureAsset* Catalog::FindPicture(std::string_view path) const { return Lookup(entries_->pictures, path); }

// Keeps the address alone, so the material must stay in place for as long as it can be looked up.
void Catalog::AddMaterial(std::string_view path, Material& material) {
  if (!entries_->materials.emplace(KeyOf(path), &material).second) Fail("\"{}\" is registered twice", path);
}

Material* Catalog::FindMaterial(std::string_view path) const {
  Material* const* found = Lookup(entries_->materials, path);
  return found ? *found : nullptr;
}

const PictureAsset& Catalog::Picture(std::string_view path) const {
  const PictureAsset* picture = FindPicture(path);
  if (!picture) Fail("there is no picture \"{}\"", path);
  return *picture;
}

std::vector<const PictureAsset*> Catalog::PicturesUnder(std::string_view prefix) const {
  const std::string start = KeyOf(prefix);
  std::vector<const PictureAsset*> found;
  for (const auto& [key, picture] : entries_->pictures) {
    // A plain comparison of text, not of folders: "ui/b" finds both "ui/box" and "ui/bar/left".
    if (key.starts_with(start)) found.push_back(&picture);
  }
  // The map has no order of its own; sorting by path gives callers a steady one.
  std::ranges::sort(found, {}, &PictureAsset::path);
  return found;
}

fs::path Catalog::OverrideFile(std::string_view path) const {
  // The folder is searched, and never joined with `path`, so a path cannot lead out of it. It is searched each time
  // because the level editor writes there while the game runs. Links are not followed, there or below.
  const fs::path overrides = override_folder();
  const std::string key = KeyOf(path);
  std::error_code error;
  if (fs::symlink_status(overrides, error).type() == fs::file_type::directory) {
    // An error ends the search as if there were no override.
    for (fs::recursive_directory_iterator file(overrides, error), end; !error && file != end; file.increment(error)) {
      if (file->symlink_status(error).type() == fs::file_type::regular &&
          KeyOf(file->path().lexically_relative(overrides).string()) == key) {
        return *file;
      }
    }
  }
  return {};
}

// Goes by the names alone and opens nothing, so FindText() can still come back empty.
bool Catalog::HasText(std::string_view path) const {
  return !OverrideFile(path).empty() || !entries_->FileIn(entries_->texts, path).empty();
}

std::optional<std::string> Catalog::FindText(std::string_view path, const TextCheck& usable) const {
  if (const fs::path file = OverrideFile(path); !file.empty()) {
    // It may be a second name of a file elsewhere, or have become anything since it was found. The shipped text is
    // read then, as if the file were not there.
    const OpenedFile opened = OpenRegular(file, O_RDONLY, false);
    std::optional<std::string> text =
        opened.found == Found::kRegular ? ReadRest(opened.file.get(), kMaxOverrideBytes) : std::nullopt;
    // Taken at once, before the check or the logging can change errno.
    const int error = errno;
    // Someone may have written it by hand, and a mistake in it must not stop the game.
    if (text && (!usable || usable(*text))) return text;
    // A text that was read and gets here was refused by `usable`.
    if (text) {
      const fs::path shipped = entries_->FileIn(entries_->texts, path);
      LogError("{} cannot be used in place of {}; {}", file.string(), path,
               shipped.empty() ? "there is no shipped text to read instead" : "the shipped text is read");
    } else if (opened.found == Found::kRegular && error == EFBIG) {
      LogError("{} is larger than {} bytes, which no text of the game is; it is not read", file.string(),
               kMaxOverrideBytes);
    } else {
      LogWarning("{} is {}; it is not read", file.string(),
                 opened.found == Found::kOther ? opened.Problem() : "unreadable: " + opened.Problem());
    }
  }
  // The shipped text is returned without being put to `usable`.
  return ReadWholeFile(entries_->FileIn(entries_->texts, path));
}

std::string Catalog::Text(std::string_view path, const TextCheck& usable) const {
  std::optional<std::string> text = FindText(path, usable);
  if (text) return *std::move(text);
  // Saved before the lookup below, which can change errno.
  const int error = errno;
  // As when the process has no descriptor left.
  if (const fs::path shipped = entries_->FileIn(entries_->texts, path); !shipped.empty() && fs::exists(shipped)) {
    Fail("the text \"{}\" cannot be read ({})", path, std::strerror(error));
  }
  Fail("there is no text \"{}\"", path);
}

fs::path Catalog::FindSound(std::string_view path) const { return entries_->FileIn(entries_->sounds, path); }

fs::path Catalog::FindFont(std::string_view path) const { return entries_->FileIn(entries_->fonts, path); }

fs::path Catalog::override_folder() const { return App::Current().options().data_folder / "Resources"; }

}  // namespace orvane
