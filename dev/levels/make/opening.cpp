/*
 * Turns the text of the hand-drawn levels into finished maps with their tutorials, in one pass
 * from top to bottom. Letter lines fill a legend, a level line draws and finishes a map with the
 * legend as it stands, and any other line adds a tutorial step to the latest level. The reader
 * keeps that level's draft after finishing it, because the steps look up moves and objects on it.
 * Order in the text therefore matters: letters before the levels that use them, steps after their
 * level.
 */
#include "dev/levels/make/opening.h"

#include <algorithm>

#include "board/model/level_text.h"
#include "dev/bot/board_letters.h"
#include "dev/levels/make/draft.h"
#include "dev/levels/make/plan_text.h"
#include "dev/levels/make/tutorial_steps.h"
#include "dev/levels/model/fixed_move.h"
#include "dev/levels/model/numbering.h"

namespace orvane {
namespace {

constexpr int kColorWeight = 10;

/// A word such as "box:2": a name, and a number that is 0 when left out.
struct Term {
  // "box:2" gives "box" and 2. Without a colon find returns npos and the whole word is the name; a
  // suffix that is no number gives 0.
  explicit Term(const std::string& word) : name(word.substr(0, word.find(':'))) {
    if (name != word) number = ParseEntryNumber(word.substr(name.size() + 1)).value_or(0);
  }

  /// Its place among the letters, from 1; 0 when it is none of them.
  int Among(std::string_view letters) const { return name.size() == 1 ? static_cast<int>(letters.find(name)) + 1 : 0; }

  std::string name;
  int number = 0;
};

class OpeningReader {
 public:
  std::map<int, CampaignLevel> Read(std::string_view text) {
    for (const PlanLine& line : ParsePlan(text)) {
      const std::string& verb = line.Word(0);
      if (verb == "letter") {
        legend_[line.Word(1)[0]] = {line.words.begin() + 2, line.words.end()};
      } else if (verb == "level") {
        Draw(line);
      } else if (draft_) {
        // The draft exists from the first level line on, so here it is always the latest level's.
        Teach(line);
      } else {
        Fail("\"{}\" comes before the first level", verb);
      }
    }
    return levels_;
  }

 private:
  void Draw(const PlanLine& line) {
    constexpr int kFirstTarget = 5;
    number_ = line.Number(1);
    const auto difficulty = std::ranges::find(kDifficultyNames, line.Word(2));
    if (difficulty == kDifficultyNames.end()) Fail("level {} has an unknown difficulty", number_);

    draft_.emplace(line.rows);
    for (const char letter : line.Word(4)) {
      draft_->AddCreator(static_cast<CreatorCode>(kColorLetters.find(letter) + 1), kColorWeight);
    }
    for (const Cell cell : draft_->playable()) {
      // Rows are written from the top down while c counts up from the bottom: on a board 9 high, c
      // = 0 reads rows[8] and c = 8 reads rows[0].
      const char letter = line.rows[draft_->level().height - 1 - cell.c][cell.r];
      if (letter == '.') continue;
      const auto words = legend_.find(letter);
      // A letter outside the legend is itself the term, which is how colours and specials are
      // drawn. The legend comes first, so an entry there overrides them.
      if (words == legend_.end()) Put(Term({letter}), cell);
      if (words != legend_.end())
        std::ranges::for_each(words->second, [&](const auto& word) { Put(Term(word), cell); });
    }
    // Targets come after all the cells are placed, since one without a number asks the draft for
    // its supply.
    for (int index = kFirstTarget; index < line.size(); ++index) Want(Term(line.Word(index)));
    // Assigning the whole level means that a repeated number replaces the earlier level, tutorial
    // included.
    levels_[number_] = {number_, draft_->Finish(line.Number(3), difficulty - kDifficultyNames.begin())};
  }

  // The tests run from single letters to names, so a one-letter name that is a colour or a special
  // never reaches the lookup by name.
  void Put(const Term& term, Cell cell) {
    if (const int color = term.Among(kColorLetters)) return draft_->Place(Placeable::kPlain, cell, {color});
    if (const int special = term.Among(kSpecialLetters)) return draft_->PlaceSpecial(SpecialFromCode(special), cell);
    if (term.name.starts_with('+')) {
      return draft_->AddSpawner(InfoOf(PlaceableNamed(term.name.substr(1))).spawner, cell);
    }
    // The further cells of a big obstacle repeat its letter.
    const Placeable id = PlaceableNamed(term.name);
    if (!draft_->Holds(id, cell)) draft_->Place(id, cell, {.level = term.number});
  }

  void Want(const Term& term) {
    const int color = term.Among(kColorLetters);
    const TargetType type = color > 0 ? TargetOf(ColorFromCode(color)) : InfoOf(PlaceableNamed(term.name)).target;
    draft_->Want(type, term.number > 0 ? term.number : draft_->Supply(type));
  }

  void Teach(const PlanLine& line) {
    std::optional<GuideConfig>& tutorial = levels_[number_].tutorial;
    if (!tutorial) tutorial = GuideConfig{number_};
    tutorial->stepList.push_back(Step(line));
  }

  GuideStep Step(const PlanLine& line) const {
    const std::string& verb = line.Word(0);
    const std::string& text = line.Word(1);
    if (verb == "button") return ButtonStep(text);
    if (verb == "swap")
      return SwapStep(*draft_, text, line.size() > 2 ? BesideTheMatch(line.Word(2)) : std::vector<Cell>{});
    if (verb != "aim") Fail("level {} has an unknown step \"{}\"", number_, verb);

    const Cell aim{line.Number(3), line.Number(4)};
    const std::string& reach = line.Word(2);
    std::vector<Cell> lit;
    // "row" drops the test on r and "column" the test on c; any other word keeps both and lights
    // the aimed cell alone.
    std::ranges::copy_if(draft_->playable(), std::back_inserter(lit), [&](Cell cell) {
      return (reach == "row" || cell.r == aim.r) && (reach == "column" || cell.c == aim.c);
    });
    return AimStep(*draft_, text, aim, lit);
  }

  /// The cells of the objects of that name which the tutorial's match will touch.
  std::vector<Cell> BesideTheMatch(const std::string& name) const {
    // SwapStep asks for the best move of the same unchanged draft, so both speak of one match.
    // With no move the cell list is empty, nothing is touched, and SwapStep reports the failure.
    const FixedMove move = BestFixedMove(*draft_).value_or(FixedMove{});
    const auto is_touched = [&](Cell cell) {
      return std::ranges::any_of(move.cells, [&](Cell matched) {
        // The swapped piece leaves move.from, so neighbours of that cell do not count. A sum of 1
        // means side by side; a diagonal neighbour gives 2.
        return matched != move.from && std::abs(matched.r - cell.r) + std::abs(matched.c - cell.c) == 1;
      });
    };
    std::vector<Cell> cells;
    for (const PlacedObject* object : draft_->All(PlaceableNamed(name))) {
      // One touched cell lights the whole object.
      if (std::ranges::any_of(object->cells, is_touched)) std::ranges::copy(object->cells, std::back_inserter(cells));
    }
    return cells;
  }

  std::map<char, std::vector<std::string>> legend_;
  std::map<int, CampaignLevel> levels_;
  std::optional<LevelDraft> draft_;
  int number_ = 0;
};

}  // namespace

std::map<int, CampaignLevel> ReadOpening(std::string_view text) { return OpeningReader().Read(text); }

}  // namespace orvane
