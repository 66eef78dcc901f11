#pragma once

#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace orvane {

/// Destroys its node `time` seconds after it has started; never for a time of 0 or less.
class AutoDestroy : public Component {
 public:
  explicit AutoDestroy(float seconds = -1) : time(seconds) {}

  float time;

 private:
  void OnStarted() override;
};

/// Really shrinks a button's node while it is pressed, in place of the squash that every button is drawn with.
class ButtonTran : public Component {
 public:
  float scale = 0.95f;

 private:
  void OnCreated() override;

  Vec2 localScale{1, 1};
};

/// Keeps the top edge of a panel clear of the screen's notch, and fits the panel's children to a narrow screen.
class DisplayHelper : public Component {
  void OnStarted() override;
};

/// Moves one element down, clear of the screen's notch.
class DisplayItem : public Component {
  void OnStarted() override;
};

/// Keeps its node's label on a key's text in the player's language, but leaves it alone where that text is empty.
class LoadText : public Component {
 public:
  explicit LoadText(std::string language_key) : key(std::move(language_key)) {}

 private:
  void OnCreated() override;
  void Refresh();

  std::string key;
};

/// Pops in its children "logo" and "title", one after the other.
class LogoSkel : public Component {
  void OnStarted() override;
};

/// Binds the rigs' material, which the effects bundle carries, to the rigs' program when it starts; without the bundle
/// or the material it does nothing, and the rigs draw with the default program.
class SkelLoad : public Component {
  void OnStarted() override;
};

/// Sits on a coin picture, and only finds its image.
class CoinAni : public Component {
 public:
  Handle<Image> m_image;

 private:
  void OnStarted() override { m_image = node().TryGet<Image>(); }
};

/// Lifts its node over the layers around it while "show_top_panel" asks for that.
class AddCanvasOrder : public Component {
  void OnStarted() override;
};

}  // namespace orvane
