#pragma once

#include <string_view>

#include "app/level_start/start_layer.h"

namespace orvane {

/// Invites a player who has won the last level into champion mode: endless rounds, each a level drawn at random, whose
/// wins add up to a score.
class ChampionGuide : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/champion/ChampionGuide";

  ChampionGuide(Handle<Button> close, Handle<Button> enter) : closeBtn(close), enterBtn(enter) {}

 private:
  void OnStarted() override;
  void OnEnterEvent();

  Handle<Button> closeBtn;
  Handle<Button> enterBtn;
};

/// The gate into a champion round; or, after a lost one, the choice between another try and the way home.
class ChampionStart : public StartLayer {
 public:
  static constexpr std::string_view kPath = "UI/champion/ChampionStart";
  static constexpr std::string_view kLosePath = "UI/champion/ChampionLose";

  ChampionStart(Widgets widgets, bool is_lose) : StartLayer(std::move(widgets)), isLose(is_lose) {}

 private:
  void OnStarted() override;
  void OnCloseEvent2() { GoHome(); }

  bool isLose;
};

void BuildChampionGuide(Node& root);
void BuildChampionStart(Node& root);
void BuildChampionLose(Node& root);

}  // namespace orvane
