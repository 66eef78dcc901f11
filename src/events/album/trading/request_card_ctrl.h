#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// The picker of the one missing card to ask the team for. Gold cards are never offered.
///
///     OpenPopup<RequestCardCtrl>(RequestCardCtrl::kPath).SetCallBack(WhileAlive([this](const std::string& id) { … }));
class RequestCardCtrl : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Prefabs/RequestCard";
  using OnChosen = std::function<void(const std::string& cardId)>;

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> requestBtn;
    /// The content of the list.
    Handle<Node> list;
    /// Shown when there is no card to offer.
    Handle<Node> empty_note;
  };

  explicit RequestCardCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Called once, when the player confirms; never when the picker is just closed.
  void SetCallBack(OnChosen on_chosen) { callBack = std::move(on_chosen); }

 private:
  void OnCreated() override;
  void AddSet(int set);
  void OnChoice(const std::string& cardId);
  void OnRequest();

  Widgets ui_;
  OnChosen callBack;
  std::string selectId;
};

/// A card of the picker. Choosing one shades all the others.
class RequestCardItemCtrl : public Component {
 public:
  RequestCardItemCtrl(Handle<Node> shadow, Handle<Node> tick) : shadowObj(std::move(shadow)), gouObj(std::move(tick)) {}

  void SetCardId(std::string id) { cardId = std::move(id); }
  const std::string& GetCardId() const { return cardId; }

 private:
  void OnCreated() override;
  void OnTap();
  void OnChoice(const std::string& chosen);

  Handle<Node> shadowObj;
  Handle<Node> gouObj;
  bool isSelect = false;
  std::string cardId;
};

void BuildRequestCard(Node& root);
/// With the children "nameText", "numText" and "rewardRoot".
void BuildRequestSetHeader(Node& root, int set);
void BuildRequestCardRow(Node& root);
/// With the face "card".
void BuildRequestCardItem(Node& root);

}  // namespace orvane
