/*
 * Maps an animal's number to its pictures, sound, layout and idle motion. Paths are formatted from
 * the number itself, while the clip name, sound and motion come from one table row found through
 * MemberOf.
 */
#include "home/animals/animal_cast.h"

#include <fmt/format.h>

#include "home/animals/animal_data.h"

namespace orvane {
namespace {

struct CastMember {
  std::string_view clip;
  std::string_view intro_sound;
  float sway_degrees;
  float bob_height;
  double seconds;
};

// Penguin, puppy, kitten, duckling, piglet, rabbit, hedgehog, squirrel, deer, fox. The sounds' names are only labels:
// each is the call of the animal in its row.
constexpr std::array<CastMember, kAnimalCount> kCast = {{
    {"qie", "fox", 9, 0, 1.2},
    {"dog", "cat", 4, 5, 0.9},
    {"cat", "dog", 3, 2, 2.4},
    {"yazi", "animal", 7, 4, 1.8},
    {"zhu", "deer", 5, 2, 1.4},
    {"tuzi", "tuzi", 2, 8, 0.8},
    {"hedgehog", "songshu", 6, 1, 2.0},
    {"sonshu", "duck", 3, 6, 0.7},
    {"deer", "pig", 2, 4, 2.2},
    {"fox", "qie", 8, 2, 2.6},
}};

// Animals count from 1 and rows from 0, so animal 1 reads row 0 and animal 10 reads row 9.
const CastMember& MemberOf(int animal) { return At(kCast, animal - 1); }

}  // namespace

std::string AnimalPicture(int animal) { return fmt::format("UI/animals/animal_{}", animal); }

std::string AnimalFigure(int animal) { return fmt::format("UI/animals/figure_{}", animal); }

std::string AnimalIntroSound(int animal) { return fmt::format("animal/{}", MemberOf(animal).intro_sound); }

// Animal 3 gives "UI/animals/animal_complete_3" when rescued and "UI/animals/animal_save_3"
// before.
std::string AnimalScenePath(int animal, bool rescued) {
  return fmt::format("UI/animals/animal_{}_{}", rescued ? "complete" : "save", animal);
}

std::string_view AnimalClipName(int animal) { return MemberOf(animal).clip; }

// Adds a sway and a float on the same part. The row's `seconds` goes to the sway alone; the float
// is given just its height.
Clip AnimalIdleClip(int animal, const std::string& part) {
  const CastMember& member = MemberOf(animal);
  return clips::Sway(part, member.sway_degrees, member.seconds) + clips::Float(part, member.bob_height);
}

}  // namespace orvane
