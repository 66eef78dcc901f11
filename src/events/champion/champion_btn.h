#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane {

/// Counts down to the end of the champions' week. As an icon, its node's button also opens the ranking.
class ChampionBtn : public Component {
 public:
  explicit ChampionBtn(Handle<Label> time_text, bool is_icon = true) : m_timeText(time_text), m_isIcon(is_icon) {}

 private:
  void OnStarted() override;
  void OnShowLayer();

  Handle<Label> m_timeText;
  bool m_isIcon;
};

/// Gives its node's image another picture in champion mode.
class ChampionImage : public Component {
 public:
  explicit ChampionImage(std::string picture) : m_sprites(std::move(picture)) {}

 private:
  void OnCreated() override;

  std::string m_sprites;
};

}  // namespace orvane
