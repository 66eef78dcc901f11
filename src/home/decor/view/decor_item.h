#pragma once

#include "engine/scene/task.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/decor/decor_records.h"

namespace orvane {

/// The buy button of an offered step. Its first two children, the price tag and the picture, pop in and out.
class DecorItem : public Component {
 public:
  static constexpr std::string_view kPath = "decor/decorItem";
  static constexpr std::string_view kPotionPath = "game_prefabs/potion";

  DecorItem(Handle<Image> icon, Handle<Label> price) : iconImage(std::move(icon)), diamondText(std::move(price)) {}

  void InitStep(int room, DecorStep offered);
  void HideItem();

 private:
  void OnShown() override;
  void OnStarted() override;
  void OnOkEvent();
  bool IsPaid() const;
  Task FlyPotion();
  void BeginReveal();

  Handle<Image> iconImage;
  Handle<Label> diamondText;
  int room_ = 0;
  DecorStep step;
  /// This button's purchase is running.
  bool isTouch = false;
};

void BuildDecorItem(Node& root);

}  // namespace orvane
