#include "dev/drive/targets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>

#include <fmt/format.h>

#include "dev/drive/script_line.h"
#include "dev/drive/sighting.h"
#include "engine/catalog/catalog.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace orvane {
namespace {

using Screen = std::vector<Sighting>;
using NodeTest = std::function<bool(const Node&)>;

constexpr std::string_view kTextKind = "text:";
constexpr size_t kMostSuggestions = 6;
/// Where a touch is tried, as shares of the target's visible part.
constexpr std::array<Vec2, 5> kAims = {{{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}}};

bool PathEndsWith(const Node& node, std::string_view end) {
  if (!end.ends_with(node.name())) return false;
  return ("/" + node.path()).ends_with("/" + std::string(end));
}

Screen::const_iterator SightingOf(const Screen& screen, const Handle<Node>& node) {
  return std::ranges::find(screen, node, &Sighting::node);
}

std::string ObstacleAt(Vec2 point, const Screen& screen, Screen::const_iterator target) {
  const Handle<Node> hit = HitTest(point);
  if (hit && hit->IsWithin(*target->node)) return {};
  if (const auto cover = SightingOf(screen, hit); cover != screen.end()) {
    const bool above = std::tie(cover->sort_order, cover) > std::tie(target->sort_order, target);
    if (above) return "is covered by " + hit->path();
  }
  // A picture or text leaves the touch to what lies beneath; a button that does so is switched off.
  return target->node->hittable() ? "takes no touches" : "";
}

TargetPlace PlaceOf(const Screen& screen, Screen::const_iterator target) {
  const Rect shown = target->rect.Intersection(target->clip);
  for (const Vec2 aim : kAims) {
    const Vec2 point = shown.min + shown.size() * aim;
    if (ObstacleAt(point, screen, target).empty()) return {.point = point, .node = target->node};
  }
  return {.point = shown.centre(), .node = target->node, .obstacle = ObstacleAt(shown.centre(), screen, target)};
}

bool IsScrolledAway(const Screen& screen, const Sighting& target) {
  if (target.clip.Contains(target.rect.centre())) return false;
  const auto list = target.node->parent().TryGetAbove<ScrollView>();
  return list && list->draggable() && SightingOf(screen, list->node())->visible;
}

TargetPlace FindNode(const NodeTest& fits) {
  const auto seen_now = LookAtScreen();
  const Screen& screen = *seen_now;
  TargetPlace blocked;
  TargetPlace scrolled;
  for (auto seen = screen.begin(); seen != screen.end(); ++seen) {
    if (!fits(*seen->node)) continue;
    if (seen->visible) {
      blocked = PlaceOf(screen, seen);
      if (blocked.reachable()) return blocked;
    } else if (!scrolled.node && IsScrolledAway(screen, *seen)) {
      scrolled = {.node = seen->node, .scrolled_away = true};
    }
  }
  if (!scrolled.node) return blocked;
  // One that is covered still counts as visible, but the one in the list is the one to touch.
  scrolled.point = blocked.point;
  scrolled.obstacle = blocked.obstacle;
  return scrolled;
}

TargetPlace FindText(std::string_view text) {
  return FindNode([&](const Node& node) { return !text.empty() && ShownText(node) == text; });
}

TargetPlace FindPixel(std::string_view pair) {
  const Vec2 pixel = ParseTargetPair(pair);
  if (!Rect{{0, 0}, ScreenPixels()}.Contains(pixel)) return {};
  // The middle of the pixel, so that the outermost rows are inside the screen.
  return {.point = PictureToCanvas(pixel + 0.5f)};
}

bool NameFits(const Node& node, std::string_view pattern) {
  if (pattern.ends_with('*')) return node.name().starts_with(pattern.substr(0, pattern.size() - 1));
  return PathEndsWith(node, pattern);
}

/// What a player sees of a node: the pictures that show in it, in order, and whether each is greyed. Empty for a node
/// that shows no picture, or one that shows a greyed one, as a locked piece does.
std::string LookOf(const Screen& screen, Screen::const_iterator seen) {
  std::string look;
  for (auto part = seen; part != screen.end() && (part == seen || part->depth > seen->depth); ++part) {
    if (!part->visible) continue;
    const Handle<Image> image = part->node->TryGet<Image>();
    if (!image || !image->picture()) continue;
    if (image->grey()) return {};
    look += image->picture()->path + "|";
  }
  return look;
}

/// Two reachable nodes that fit the pattern and look the same, as two pieces that could be merged; `which` is 0 for the
/// first in the tree's order and 1 for the other. The later of the first such pair is the first reachable node with an
/// earlier reachable twin, and a node is asked whether a touch reaches it only once it has a twin.
TargetPlace FindTwin(std::string_view pattern, int which) {
  const auto seen_now = LookAtScreen();
  const Screen& screen = *seen_now;
  struct Piece {
    std::string look;
    Screen::const_iterator seen;
    std::optional<TargetPlace> place;
  };
  const auto reachable = [&](Piece& piece) {
    if (!piece.place) piece.place = PlaceOf(screen, piece.seen);
    return piece.place->reachable();
  };
  std::vector<Piece> pieces;
  for (auto seen = screen.begin(); seen != screen.end(); ++seen) {
    if (!seen->visible || !NameFits(*seen->node, pattern)) continue;
    std::string look = LookOf(screen, seen);
    if (look.empty()) continue;
    Piece& piece = pieces.emplace_back(Piece{.look = std::move(look), .seen = seen});
    const auto twin = [&](const Piece& earlier) { return &earlier != &piece && earlier.look == piece.look; };
    if (std::ranges::none_of(pieces, twin) || !reachable(piece)) continue;
    for (Piece& earlier : pieces) {
      if (twin(earlier) && reachable(earlier)) return which == 0 ? *earlier.place : *piece.place;
    }
  }
  return {};
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lowered;
}

size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != to[i - 1])}));
    }
  }
  return row.back();
}

bool Resembles(std::string_view candidate, std::string_view wanted) {
  const std::string left = Lowered(candidate);
  const std::string right = Lowered(wanted);
  return !left.empty() &&
         (left.find(right) != std::string::npos || EditDistance(left, right) <= (right.size() + 1) / 3);
}

/// Visible targets that resemble the wanted one, and nodes that would fit if they could be seen.
std::vector<std::string> Suggestions(std::string_view target) {
  const bool by_text = target.starts_with(kTextKind);
  const std::string_view wanted = by_text ? target.substr(kTextKind.size()) : target.substr(target.rfind('/') + 1);
  std::vector<std::string> found;
  for (const Sighting& seen : SurveyScreen()) {
    const std::string name = by_text ? ShownText(*seen.node) : seen.node->name();
    if (seen.visible && Resembles(name, wanted)) {
      found.push_back(by_text ? fmt::format("\"text:{}\"", name) : seen.node->path());
    } else if (name == wanted) {
      found.push_back(seen.node->path() + " (out of view, transparent or scaled to nothing)");
    }
  }
  PersistentRoot().parent().Visit([&](Node& node) {
    if (!node.shown() && PathEndsWith(node, target)) found.push_back(node.path() + " (hidden)");
  });
  if (found.size() > kMostSuggestions) found.resize(kMostSuggestions);
  return found;
}

}  // namespace

Targets::Targets() {
  AddKind("text", FindText);
  AddKind("at", FindPixel);
  AddKind("twin", [](std::string_view pattern) { return FindTwin(pattern, 0); });
  AddKind("twin2", [](std::string_view pattern) { return FindTwin(pattern, 1); });
}

TargetPlace Targets::Find(std::string_view target) const {
  if (const size_t colon = target.find(':'); colon != std::string_view::npos) {
    const auto kind = kinds_.find(target.substr(0, colon));
    if (kind == kinds_.end()) FailDrive("there is no kind of target \"{}\"", target.substr(0, colon + 1));
    return kind->second(target.substr(colon + 1));
  }
  return FindNode([&](const Node& node) { return PathEndsWith(node, target); });
}

std::string Targets::ExplainAbsence(std::string_view target) {
  const std::vector<std::string> near = Suggestions(target);
  return fmt::format("{} is not visible in {}{}{}", target, SceneName(),
                     near.empty() ? "" : "; near matches: ", fmt::join(near, ", "));
}

Vec2 ParseTargetPair(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) FailDrive("\"{}\" is not two numbers with a comma between them", text);
  return {ParseScriptNumber(text.substr(0, comma)), ParseScriptNumber(text.substr(comma + 1))};
}

}  // namespace orvane
