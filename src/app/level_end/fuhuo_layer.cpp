/*
 * Drives the revive popup from offer to outcome. SetFuhuoNum fills in the price, the video offer
 * and the gifts for the revives so far, while OnStarted connects the buttons and adds the packs.
 * The ways out that end the popup meet in Conclude, which runs one of the callbacks given to Init.
 * Coins, counters and forfeits are settled and saved before that callback runs.
 */
#include "app/level_end/fuhuo_layer.h"

#include <algorithm>

#include "app/boosters/video_button.h"
#include "app/level_popup_features.h"
#include "engine/core/log.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "level/outcome/revive_rules.h"

namespace orvane {
namespace {

// Indexed by the paid revives so far.
constexpr std::array<int, kMaxCountedRevives + 1> kRevivePrices = {900, 1500, 2100, 3000, 5000};
/// Of the row of gifts, by the number of specials in it.
constexpr std::array kRowScales = {1.f, 0.9f, 0.75f};
constexpr Vec2 kLonePayPlace{0, -282};
constexpr Vec2 kStepUpPlace{0, 350};
/// How far the panel makes way for the packs.
constexpr float kPacksLift = 180;

void ShowSpecial(Image& icon, Node& plus_sign, SpecialType special) {
  icon.SetPicture(special == SpecialType::Color_Clear  ? "special/ball"
                  : special == SpecialType::Area_Clear ? "special/tnt"
                                                       : "special/rocket");
  icon.node().Show();
  plus_sign.Show();
}

}  // namespace

// Two earlier paid revives make the next cost 2100. A negative count is priced like 0, and a count
// past the table like its last entry.
int RevivePrice(int paid_revives) { return kRevivePrices[std::clamp(paid_revives, 0, kMaxCountedRevives)]; }

void FuhuoLayer::Init(Callback on_paid, Callback on_video, Callback on_close) {
  callBack = std::move(on_paid);
  videoCallBack = std::move(on_video);
  closeCallBack = std::move(on_close);
}

// The count is stored first because ShowSpecials and ShowExtraMoves read it from the member.
void FuhuoLayer::SetFuhuoNum(int paid_revives, int video_revives) {
  m_fuhuoNum = paid_revives;
  ui_.textPrice->SetNumber(RevivePrice(paid_revives));
  InitVideoOffer(video_revives);
  ShowSpecials();
  ShowExtraMoves();
}

// The offer needs rewarded ads to be on, a level above the configured one (not equal to it), and
// consent for this number of video revives. Otherwise the whole "video" group is hidden and the
// pay button moves to the middle.
void FuhuoLayer::InitVideoOffer(int video_revives) {
  const auto& config = RemoteConfigData::Instance();
  LogInfo("revive videos today {}, limit {}", Single().video_fuhuo_accumulate_num, config.fuhuo_video_day_limit_num);
  if (config.IsOpenRewardAds() && Global().curLevel > config.ad_video_fuhuo_lv &&
      config.IsFuhuoRewardAds(video_revives)) {
    ui_.m_freeBtn->completeAction = WhileAlive([this] { OnFreeClick(); });
    return;
  }
  ui_.m_freeBtn->node().parent().Hide();
  ui_.m_playBtn->node().parent().SetPosition(kLonePayPlace);
}

void FuhuoLayer::ShowSpecials() {
  std::vector<SpecialType> specials = SpecialsOfRevive(m_fuhuoNum);
  std::ranges::sort(specials);  // The stronger one stands last.
  // A single special goes to the second place alone, where front() and back() would be the same
  // one. The row is scaled by the count: 0.9 for one, 0.75 for two.
  if (specials.size() > 1) ShowSpecial(*ui_.m_iconImage1, *ui_.m_jiaObj1, specials.front());
  if (!specials.empty()) ShowSpecial(*ui_.m_iconImage3, *ui_.m_jiaObj2, specials.back());
  ui_.m_iconImage3->node().parent().SetScale(At(kRowScales, specials.size()));
}

void FuhuoLayer::ShowExtraMoves() {
  const int moves = PaidReviveMoves();
  ui_.detailText->SetText(Tr("revive_popup", moves));
  // The layout already shows the usual picture, so only a larger number needs more work. The text
  // above is set in either case.
  if (moves == kReviveMovesStep) return;
  LogInfo("levelFailCount {}", SavedProgress().levelFailCount);
  // The step up is animated at the first offer only; after a paid revive the final picture appears
  // at once.
  if (m_fuhuoNum == 0) {
    PlayStepUp(moves);
  } else {
    ui_.m_iconImage2->SetPicture(ReviveMovesPicture(moves));
  }
}

// The bonus for repeated failures flies into the usual five moves.
Task FuhuoLayer::PlayStepUp(int moves) {
  co_await Seconds(0.3);
  AudioManger::PlaySound("booster_appear");
  const Handle<Node> bonus = Group(this, "bonusMoves").At(kStepUpPlace).Size(ui_.m_iconImage2->node().size());
  bonus->Add<Image>(ReviveMovesPicture(moves - kReviveMovesStep));
  Utils::PopScale(bonus, 0, 0.85f);
  co_await Seconds(0.5);
  // Not awaited: the wait below has the same length as the flight, so change both together. The
  // target is in world space because the icon sits in the row and the bonus directly under this
  // layer. The picture is swapped about 1.3 seconds after the start.
  MoveTo(bonus, ui_.m_iconImage2->node().world_position(), 0.5, Space::kWorld);
  co_await Seconds(0.5);
  AudioManger::PlaySound("reward2");
  bonus->Destroy();
  ui_.m_iconImage2->SetPicture(ReviveMovesPicture(moves));
}

void FuhuoLayer::OnStarted() {
  ui_.m_playBtn->OnClick(this, &FuhuoLayer::OnPlayOnClick);
  ui_.m_closeBtn->OnClick(this, &FuhuoLayer::OnCloseClick);
  InitRevivePack();
  EventManager::AddEventListener(events::kHideStarterBtn, this, &FuhuoLayer::OnBuyDreamPass);
}

void FuhuoLayer::InitRevivePack() {
  const auto& add_packs = LevelPopupFeatures::Instance().add_revive_packs;
  if (!add_packs) return;
  // Raises the panel before the packs are added to it, by 180 times the panel's scale.
  bg->SetY(bg->position().y + kPacksLift * scale);
  add_packs(*bg, m_fuhuoNum);
}

void FuhuoLayer::OnPlayOnClick() {
  const int price = RevivePrice(m_fuhuoNum);
  // Having exactly the price is enough. With less, the shop opens and this method neither charges
  // nor calls a callback.
  if (Wallet().coin < price) {
    AudioManger::PlayButtonSound();
    OpenInstead("UI/layer/ShopLayer");
    return;
  }
  SaveManager::Instance().AddCoin(-price, "fuhuo");
  SaveManager::Instance().SaveGameData();
  Conclude(callBack);
}

void FuhuoLayer::OnCloseClick() {
  AudioManger::PlayButtonSound();
  // If something is at stake, the first tap just turns to the warning. Nothing is forfeited until
  // a tap gets past this line.
  if (ui_.panels.WarnFirst()) return;
  ForfeitStakes();
  QuilloSdk::Instance().SetLevelEndEvent("level_lose");
  Conclude(closeCallBack);
}

void FuhuoLayer::OnFreeClick() {
  AudioManger::PlayButtonSound();
  UserEventSdk::Event("video_fuhuo3Step", "level", Global().curLevel);
  ++Single().video_fuhuo_accumulate_num;
  SaveManager::Instance().SaveGameData();
  Conclude(videoCallBack);
}

void FuhuoLayer::ShowDreamPass() {
  AudioManger::PlayButtonSound();
  // The pass popup receives this node as its preObj. The node is hidden and not destroyed, since
  // the revive is still undecided.
  Spawn<BaseUI>("UI/dreampass/BuyPassLayer", Global().UIRoot2).preObj = node();
  node().Hide();
}

void FuhuoLayer::OnBuyDreamPass() { Conclude(callBack); }

void FuhuoLayer::Conclude(const Callback& outcome) {
  // The exchange returns the old flag, so the first caller goes on and later ones stop here. A
  // purchase event after a tap therefore cannot revive twice.
  if (std::exchange(concluded_, true)) return;
  node().Destroy();
  outcome();
}

}  // namespace orvane
