/*
 * Lays out the profile popup: the player card, then the tabs, a heading and a well in which three
 * picker panels share the same space. AddPicker makes one panel and its cells from a PickerLook,
 * whose draw function fills each cell. SettingName later finds the children "picture", "lock" and
 * "check" by name, so those names must stay the same on both sides. The component is added last,
 * once its widgets are complete.
 */
#include "app/profile/setting_name.h"
#include "engine/ui/text_field.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

constexpr int kLongestName = 16;

struct PickerLook {
  const char* cell_name;
  int first_id;
  // Inclusive: banners from 0 to MaxCount make MaxCount + 1 cells.
  int last_id;
  float side;
  int columns;
  void (*draw)(Node& cell, int id);
};

void DrawAvatar(Node& cell, int id) { widgets::Avatar(cell, "picture", 164)->SetAvator(id); }

/// The popup puts the player's avatar inside once it knows it.
void DrawBanner(Node& cell, int id) { widgets::Portrait(cell, "picture", 164)->Set(-1, id); }

// The lock starts hidden, and SettingName::InitCharms shows it on charms that are not yet earned.
void DrawCharm(Node& cell, int id) {
  kit::Picture(cell, "picture", CharmCtrl::PicturePath(id)).Size(160);
  kit::Picture(cell, "lock", "icons/lock").At(54, -52).Size(68).Hidden();
}

SettingName::Cells AddPicker(NodeRef well, const PickerLook& look, SettingName::Widgets& ui) {
  const auto panel = Group(well, fmt::format("{}Panel", look.cell_name)).Fill(Insets::All(6));
  Node& content = panel->Add<ScrollView>().content();
  // The widths are matched: the well's 802 less two insets of 6 leaves 790, and four cells of 180
  // with three gaps and two paddings of 14 take exactly 790. Three banners of 244 take 788. A
  // larger side or gap would overflow the panel.
  content.Add<GridLayout>(GridOptions{.cell = Vec2(look.side),
                                      .spacing = {14, 14},
                                      .columns = look.columns,
                                      .padding = Insets::All(14),
                                      .horizontal = Align::kStart,
                                      .fits_children = true});
  // SettingName picks a panel by its tab's number, so the order of the AddPicker calls must follow
  // ProfileTab.
  ui.panels.push_back(panel);

  SettingName::Cells cells;
  for (int id = look.first_id; id <= look.last_id; ++id) {
    const auto cell = kit::PlainButton(content, fmt::format("{}{}", look.cell_name, id)).Size(look.side);
    look.draw(cell.node(), id);
    kit::Picture(cell, "check", "icons/check").At(58, -56).Size(84);
    // Position 0 holds first_id, which SettingName::InitPicker relies on when it turns positions
    // back into ids.
    cells.push_back(cell);
  }
  return cells;
}

void AddPlayerCard(NodeRef paper, SettingName::Widgets& ui) {
  const auto card = kit::Panel(paper, "card", kit::Matte(kit::kSky, 44, 10)).At(0, 480).Size(800, 350);
  kit::Rays(card, "rays", kWhite).At(-240, 4).Size(330);
  ui.portrait = widgets::Portrait(card, "portrait", 210).At(-240, 4);
  ui.nameInput = kit::Field(card, "nameInput", Key("profile_name")).At(145, 96).Size(450, 96);
  ui.nameInput->SetMaxLength(kLongestName);
  kit::Picture(card, "pencil", "icons/pencil").At(362, 132).Size(64);
  ui.levelText = kit::Counter(card, "level", "icons/star").At(155, -4).Size(430, 72)->label();
  const auto team = kit::Counter(card, "team", "icons/shield").At(155, -96).Size(430, 72);
  ui.teamText = team->label();
  // The team's logo replaces the shield in the counter's own icon, so the shield remains for a
  // player without a team.
  ui.teamLogo = team.node().Child("icon").Get<Image>();
}

}  // namespace

void BuildSettingName(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("profile_title"), .size = {940, 1640}, .footer = 150});
  SettingName::Widgets ui{.closeBtn = popup.close};
  AddPlayerCard(popup.paper, ui);
  ui.tabs = kit::Tabs(popup.paper, "tabs", {Key("profile_avatar"), Key("profile_banner"), Key("profile_charm")})
                .At(0, 225)
                .Size(800, 112);
  ui.heading = kit::Text(popup.paper, "heading", kit::kHeading).At(0, 112).Size(760, 76);
  const auto well = kit::Well(popup.paper, "pickers").At(0, -300).Size(802, 720);
  ui.avatarList = AddPicker(well, {"avatar", 1, AvatarCtrl::MaxCount, 180, 4, DrawAvatar}, ui);
  ui.bannerList = AddPicker(well, {"banner", 0, BannerObjCtrl::MaxCount, 244, 3, DrawBanner}, ui);
  ui.charmList = AddPicker(well, {"charm", 1, CharmCtrl::kCharmCount, 180, 4, DrawCharm}, ui);
  kit::Text(popup.footer, "hint", kit::kNote.Outlined(kit::kFrame.lip), Key("profile_hint")).Size(820, 100);
  root.Add<SettingName>(std::move(ui));
}

}  // namespace orvane
