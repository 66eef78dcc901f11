#pragma once

#include <string>
#include <vector>

#include "tools/editor/level_document.h"

namespace orvane {

/// What the designer can place, as the two configuration files name it. A thing's position in its list is its code.
class EditorConfig {
 public:
  struct Type {
    std::string name;
    std::vector<std::string> levels;
    /// One for each level, without the "element/" in front.
    std::vector<std::string> pictures;
  };
  struct Kind {
    std::string name;
    std::vector<Type> types;
  };

  /// A file that is missing or is no JSON is logged, and leaves its lists empty.
  static EditorConfig Load();

  /// Empty for the board codes and the marks.
  const std::vector<Kind>& kinds(ObjectType layer) const;
  /// The name of the n-th kind, counting from 1; empty when there is none.
  std::string GetKKK(ObjectType layer, int n) const;
  /// The kind's first picture for a type or level that it lacks, and none for an unknown kind.
  std::string PictureOf(ObjectType layer, const ObjElement& object) const;

  /// By target type.
  std::vector<std::string> m_targetTypes2;

 private:
  std::vector<std::vector<Kind>> m_objectList;
  std::vector<Kind> none_;
};

/// Plain pieces and specials record their level from 0, and everything else from 1.
int FirstLevelOf(ObjectType layer, const ObjElement& object);

/// The count of the playable cells, and a line for each kind on the board.
std::string ElementSummary(const LevelDocument& document, const EditorConfig& config);

}  // namespace orvane
