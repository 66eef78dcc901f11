/*
 * Builds the node trees of the pass popups and attaches the behaviours that drive them. PassPopup
 * gives the shared frame, and BuildNotice fills it for the two popups that differ just in picture,
 * texts and behaviour class. Widgets are created before their behaviour, whose constructor takes
 * their handles. BuildBuyPassReward leaves its moving parts hidden for ShowUi to pop in, and
 * BuildDreamGuide passes its pictures on to the common rules page.
 */
#include "engine/animation/rig.h"
#include "events/golden_pass/pass_look.h"
#include "events/golden_pass/pass_popups.h"
#include "events/golden_pass/pass_widgets.h"
#include "events/illustrated_rules.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/kit.h"
#include "foundation/team/user_manager.h"

namespace orvane {
namespace {

kit::PopupParts PassPopup(Node& root, std::string_view title_key, float height) {
  return kit::Popup(root, {.title = Key(title_key),
                           .size = {940, height},
                           .tone = kPassTone,
                           .title_tone = kit::kReward,
                           .header = "pass/header"});
}

/// Gives the place for the perk's picture.
Built<Node> AddPerk(NodeRef paper, float y, std::string_view text_key) {
  // Callers step y by 226 (310, 84, -142, -368), which leaves a gap of 20 between wells 206 high.
  // The text covers x from -140 to 360, so pictures belong to the left of it.
  const auto well = kit::Well(paper, "perk").At(0, y).Size(780, 206);
  kit::Text(well, "Text", kit::kBody.Left(), Key(text_key)).At(110, 0).Size(500, 170);
  return Group(well, "icon").At(-270, 0);
}

// Behaviour must take the close button first and the action button second. Both are buttons, so
// swapped parameters would still compile.
template <class Behaviour>
void BuildNotice(Node& root, std::string_view picture, std::string_view text_key, std::string_view button_key) {
  const auto popup = PassPopup(root, "pass_title", 1080);
  kit::Rays(popup.paper, "rays").At(0, 90).Size(500);
  kit::Picture(popup.paper, "picture", picture).At(0, 90).Size(380);
  // The clip is given the child's name, so a new name for the picture above has to be repeated
  // here.
  popup.paper->Add<Rig>().Define("float", clips::Float("picture")).Loop("float");
  kit::Text(popup.paper, "Text", kit::kBody, Key(text_key)).At(0, -230).Size(740, 180);
  root.Add<Behaviour>(popup.close, kit::TextButton(popup.footer, "okBtn", Key(button_key)));
}

}  // namespace

void BuildBuyPassLayer(Node& root) {
  const auto popup = PassPopup(root, "pass_title", 1440);
  // PassDay reads the Label of its own node and hides that node when the month runs out, so it has
  // to sit on the label's node and not on the frame around it.
  kit::TimeLeft(popup.paper, "time").At(16, 474)->label().node().Add<PassDay>();
  kit::Picture(AddPerk(popup.paper, 310, "pass_perk_rewards"), "chests", "pass/chests").Size(210);
  kit::Picture(AddPerk(popup.paper, 84, "pass_perk_lives"), "lives", "pass/eight_lives").Size(176);
  // Kept in a variable because two things share this place: the avatar, and the banner that is
  // created in the Widgets initialiser below.
  const auto frame = AddPerk(popup.paper, -142, "pass_perk_frame");
  widgets::Avatar(frame, "avatar", 128)->SetAvator(UserManager::Instance().GetUserInfo().avatar);
  kit::Picture(AddPerk(popup.paper, -368, "pass_perk_team"), "gift", "icons/gift").Size(160);
  root.Add<BuyPassLayer>(BuyPassLayer::Widgets{
      .m_closeBtn = popup.close,
      .m_payBtn = widgets::MoneyButton(popup.footer, "payBtn", BuyPassLayer::kGift, {540, 170}),
      .bannerObjCtrl = widgets::Banner(frame, "banner", 128),
  });
}

void BuildBuyPassCompleted(Node& root) {
  BuildNotice<BuyPassCompleted>(root, "pass/gold_ticket", "pass_bought", "notice_ok");
}

void BuildDreamStart(Node& root) { BuildNotice<DreamStart>(root, "pass/chests", "pass_season_over", "reward_claim"); }

void BuildBuyPassReward(Node& root) {
  struct Perk {
    std::string_view picture;
    std::string_view text_key;
  };
  // The order is fixed by BuyPassReward::OnPointerClick, which sends entry 0 to the lives and
  // entry 1 to BottomPos1. The arrays in Widgets hold three, so a fourth perk needs larger arrays
  // too.
  constexpr Perk kPerks[] = {{"pass/eight_lives", "pass_perk_lives"},
                             {"icons/crown", "pass_perk_frame"},
                             {"pass/chests", "pass_perk_rewards"}};

  kit::Backdrop(root, 0.93f);
  const auto area = kit::DesignArea(root, "area");
  BuyPassReward::Widgets ui;
  ui.passObj = Group(area, "pass").At(0, 540).Hidden();
  kit::Rays(ui.passObj, "rays").Size(860);
  kit::Picture(ui.passObj, "ticket", "pass/gold_ticket").Size(500);
  kit::Twinkles(ui.passObj, "twinkles", {700, 500});
  ui.activeObj = kit::Ribbon(area, "active", Key("pass_active"), kit::kReward).At(0, 230).Hidden().node();
  for (int i = 0; i < std::ssize(kPerks); ++i) {
    // Centres the three columns: i = 0, 1, 2 gives x = -340, 0, 340. Texts 310 wide then stand 30
    // apart.
    const float x = (i - 1) * 340;
    ui.items[i] = Group(area, "item").At(x, -100).Hidden();
    // FlyAway looks this child up by the name "glow" to hide it before the flight.
    kit::Rays(ui.items[i], "glow").Size(360);
    kit::Picture(ui.items[i], "icon", kPerks[i].picture).Size(230);
    // A child of the area and not of the item, so the text stays behind when the item flies off.
    ui.showTexts[i] =
        kit::Text(area, "Text", kit::kNote.Top(), Key(kPerks[i].text_key)).At(x, -400).Size(310, 280).Hidden().node();
  }
  ui.tapObj =
      kit::Text(area, "tap", kit::Outlined(56), Key("win_tap_to_continue")).At(0, -760).Size(900, 80).Hidden().node();
  root.Add<BuyPassReward>(ui);
}

void BuildDreamGuide(Node& root) {
  // The list runs from the top of the page down, with the first picture on the left and the sides
  // alternating after it.
  BuildIllustratedRules(root, "pass_title", kPassTone,
                        {{"pass/crowns", "pass_rule_crowns"},
                         {"pass/chests", "pass_rule_levels"},
                         {"pass/gold_ticket", "pass_rule_gold"}});
}

}  // namespace orvane
