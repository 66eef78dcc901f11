#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace orvane {

/// The home screen's tab bar: it pages the screen, and follows the pages when they are dragged.
class BottomCtrl : public Component {
 public:
  static constexpr float smallWidth = 200;
  static constexpr float bigWidth = 280;
  static constexpr float height = 255;

  struct Tab {
    Handle<Button> button;
    Handle<Node> highlight;
    Handle<Node> icon;
    /// Shown in place of the icon while the tab is selected; only the home tab has one.
    Handle<Node> selected_icon;
  };

  BottomCtrl(std::vector<Tab> tabs, Handle<Node> start_panel)
      : m_pageBtns(std::move(tabs)), startBtnBg(std::move(start_panel)) {}

  int page_index() const { return m_pageIndex; }

 private:
  void OnCreated() override;
  void Select(int index);
  void Lower(const Tab& tab);
  void Raise(const Tab& tab);

  std::vector<Tab> m_pageBtns;
  Handle<Node> startBtnBg;
  int m_pageIndex = 2;
};

}  // namespace orvane
