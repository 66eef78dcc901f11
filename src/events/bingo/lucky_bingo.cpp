/*
 * Runs the bingo screen: it takes the taps, lets the rules change the save, and then plays out
 * what they returned. A flip goes from BeginFlip, which locks the screen, through the choice of a
 * cell to Reveal, which applies the rule, animates lines, boxes and a new grid, and unlocks at the
 * end. The save is therefore ahead of the picture during a flip, and level_, bingoCardList and
 * cardNum hold what is still on screen. Closing and the info popup are refused while the lock is
 * on, since the running tasks keep using this screen's nodes.
 */
#include "events/bingo/lucky_bingo.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "events/activity_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/base_ui.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kFoldSeconds = 0.15;
constexpr double kWaveGap = 0.1;
constexpr int kCoinsPerFlip = 2;
constexpr int kDebugCards = 10;

// Purely a reward for the flip, apart from the rules. The coins are added 0.9 s after the start,
// when the coin has faded in and risen, and are saved there separately from the flip.
void PayFlipCoins(Vec2 world) {
  Node& text = Spawn("game_prefabs/coinText", Global().UIRoot2);
  text.SetWorldPosition(world);
  Utils::FloatAmountText(
      text, kCoinsPerFlip,
      {.scale = 0.5f, .grow = 0.4, .rise_at = 0.1, .rise = 80, .rise_seconds = 0.8, .fade_out_at = 0.6});

  Node& coin = OpenPopup("game_prefabs/coin");
  Built(coin).Scale(0.7f).Alpha(0)->SetWorldPosition(world);
  Sequence(coin)
      .Append(FadeTo(coin, 1, 0.1))
      .Append(MoveBy(coin, {0, 80}, 0.8))
      .Call([] {
        SaveManager::Instance().AddCoin(kCoinsPerFlip, "lucky_bingo");
        SaveManager::Instance().SaveGameData();
        EventManager::TriggerEvent(events::kChangeCoin);
      })
      .Append(FadeTo(coin, 0, 0.1))
      .Then([&coin] { coin.Destroy(); });
}

}  // namespace

void BingoCard::ShowFlipped() {
  face_->SetPicture(BingoTokenPicture());
  node().Child("number").Hide();
}

void BingoCard::Blink() { Sequence(this).Append(FadeTo(light_, 0.9f, 0.12)).Append(FadeTo(light_, 0, 0.12)); }

// The picture changes while the card has no width, so the swap is not seen. Both halves take 0.3 s
// together, which Reveal waits for.
void BingoCard::TurnOver() {
  Sequence(this)
      .Append(ScaleTo(this, Vec2(0, 1), kFoldSeconds))
      .Call([this] { ShowFlipped(); })
      .Append(ScaleTo(this, 1.f, kFoldSeconds));
}

void LuckyBingo::OnCreated() {
  ui_.closeBtn->OnClick(this, &LuckyBingo::OnCloseEvent);
  ui_.infoBtn->OnClick(this, &LuckyBingo::OnInfoEvent);
  ui_.flipBtn->OnClick(this, &LuckyBingo::OnFlipEvent);
  ui_.flip5Btn->OnClick(this, &LuckyBingo::OnFlip5Event);
  ui_.cardTextBtn->OnClick(this, [this] {
    if (!Global().isDebug) return;
    // The saved count and the counter on screen are kept apart, so both must be raised.
    SavedProgress().bingoCardNum += kDebugCards;
    AddCarnNum(kDebugCards);
  });
  for (int box = 0; box < bingo::kBoxCount; ++box) {
    ui_.boxes[box].chest->OnClick(this, [this, box] { OnBoxClick(box); });
    ui_.boxes[box].claimBtn->OnClick(this, [this, box] { GetReward2(box); });
  }
  AddCarnNum(SavedProgress().bingoCardNum);
  InitBingo();
  if (!SavedProgress().bingoGuide) ShowGuide();
}

void LuckyBingo::InitBingo() {
  // Rebuilds the view from the save alone, so it must not run during a flip, when the save may be
  // a grid ahead.
  DealGrid();
  const int filled = SavedProgress().bingoCount;
  for (int box = 0; box < bingo::kBoxCount; ++box) {
    ShowBox(box, box >= filled ? BoxState::kEmpty : bingo::IsClaimed(box) ? BoxState::kClaimed : BoxState::kClaimable);
  }
  // The bar reaches box 1 at its middle. A single filled box leaves it at 0, and three are not
  // seen here because the third starts a new grid.
  ui_.barImage->SetProgress(filled >= 2 ? 0.5f : 0);
}

void LuckyBingo::DealGrid() {
  level_ = SavedProgress().bingoLevel;
  const int line = bingo::GridSide(level_);
  Node& grid = *ui_.bingoRoot;
  grid.DestroyChildren();
  grid.SetSize(Vec2(line * kCellSize));
  // Fits the grid to its parent whatever its side, so the larger grid gets smaller cells.
  grid.SetScale(grid.parent().size().x / grid.size().x);
  bingoCardList.clear();
  for (int key = 1; key <= line * line; ++key) {
    bingoCardList.push_back(AddBingoCard(grid, key));
    if (std::ranges::count(SavedProgress().bingoNumList, key)) bingoCardList.back()->ShowFlipped();
  }
}

void LuckyBingo::ShowGuide() {
  // The flag is saved together with the free card, so the gift is made only once.
  SavedProgress().bingoGuide = true;
  ++SavedProgress().bingoCardNum;
  AddCarnNum(1);
  SaveManager::Instance().SaveGameData();
  gradeTip = GuideCtrl::Open("BingoGuide", {0, -150});
  gradeTip->Spotlight(ui_.flipBtn, {0, 200});
}

void LuckyBingo::ShowBox(int box, BoxState state) {
  const RewardBox& parts = ui_.boxes[box];
  parts.chest->node().Get<Image>().SetPicture(BingoChestPicture(box, state == BoxState::kClaimed));
  parts.text->SetActive(state == BoxState::kEmpty);
  parts.glow->SetActive(state == BoxState::kClaimable);
  parts.claimBtn->node().SetActive(state != BoxState::kEmpty);
  kit::SetAvailable(parts.claimBtn, state == BoxState::kClaimable);
}

// The counter on screen; the saved count changes with the rules.
void LuckyBingo::AddCarnNum(int num) { ui_.cardText->SetNumber(cardNum += num); }

void LuckyBingo::SetFlipping(bool flipping) {
  startFliping = flipping;
  ui_.flipBtn->SetEnabled(!flipping);
  ui_.flip5Btn->SetEnabled(!flipping);
}

// Checks and takes the card on the counter only; the saved count drops later, in bingo::Flip. A
// true result obliges the caller to reach Reveal, which releases the lock.
bool LuckyBingo::BeginFlip() {
  if (startFliping) return false;
  if (cardNum <= 0) {
    Utils::ShowGuideTip2(Key("You have no bingo cards."));
    return false;
  }
  if (gradeTip) gradeTip->Close();
  SetFlipping(true);
  AddCarnNum(-1);
  AudioManger::PlaySound("collect3");
  return true;
}

Task LuckyBingo::OnFlipEvent() {
  if (!BeginFlip()) co_return;
  // The list is not empty: with one cell left, a 4 by 4 grid has at least seven full lines, and
  // the third has already brought a new grid.
  const std::vector<int> keys = bingo::UnflippedKeys();
  const int count = static_cast<int>(keys.size());
  const int steps = Rng().Int(count, 2 * count);
  for (int step = 0; step < steps; ++step) {
    // The light runs over the unflipped cells and wraps around. With 6 cells and 8 steps it passes
    // indexes 0 to 5, then 0 and 1, and the flip takes index 8 - 6 = 2, the next in turn. Keys
    // count from 1, hence the - 1.
    bingoCardList[keys[step % count] - 1]->Blink();
    co_await Seconds(steps < 17 ? 0.04 : 0.03);
  }
  // Lets the last blink finish, which takes twice 0.12 s.
  co_await Seconds(0.24);
  Reveal(At(keys, steps - count), {});
}

Task LuckyBingo::OnFlip5Event() {
  if (!BeginFlip()) co_return;
  const std::vector<int> keys = bingo::UnflippedKeys();
  LogInfo("{} bingo cells are left", keys.size());
  // Goes on flipping one card at a time until a flip completes a line or the cards run out.
  Reveal(Rng().Pick(keys), [this] {
    if (cardNum > 0) OnFlip5Event();
  });
}

Task LuckyBingo::Reveal(int key, Callback on_blank) {
  // The flip is applied and saved before its animation. Everything below must use result and the
  // cards on screen, as the save may already hold the next grid.
  const bingo::FlipResult result = bingo::Flip(key);
  const Handle<BingoCard> card = bingoCardList[key - 1];
  card->TurnOver();
  AudioManger::PlaySound("collect2");
  co_await Seconds(2 * kFoldSeconds);
  PayFlipCoins(card->node().world_position());

  for (const bingo::Line& line : result.lines) {
    for (size_t i = 0; i < line.size(); ++i) {
      const Handle<BingoCard>& cell = bingoCardList[line[i] - 1];
      Sequence(cell).Wait(i * kWaveGap).Append(ScaleTo(cell, 1.2f, 0.2)).Append(ScaleTo(cell, 1.f, 0.2));
    }
  }
  Task last;
  // The celebrations run side by side and only the last is awaited. That is enough, because a
  // later box takes at least as long: box 0 skips the bar's 0.2 s.
  for (const int box : result.filled) last = Celebrate(box);
  co_await Seconds(0.2);
  co_await last;
  if (!result.paid.empty()) {
    last = ChangeGrid(result.paid);
    co_await last;
  }
  // Must come before on_blank, whose next flip would be refused by BeginFlip while the lock is on.
  SetFlipping(false);
  if (result.lines.empty() && on_blank) on_blank();
}

Task LuckyBingo::Celebrate(int box) {
  AudioManger::PlaySound("bingo1");
  co_await Seconds(0.5);
  const bool weekend = SavedProgress().bingo_type == bingo::kWeekendEvent;
  const Handle<Node> banner = Spawn(weekend ? "UI/LuckyBingo/bingoAni2" : "UI/LuckyBingo/bingoAni", Global().UIRoot2);
  co_await Seconds(0.9);

  const auto token = kit::Picture(Global().UIRoot2, "clover", BingoTokenPicture()).Size(170);
  JumpTo(token, ui_.boxes[box].chest->node().world_position(), -2, 0.6, Space::kWorld);
  ScaleTo(token, 0.8f, 0.6);
  AudioManger::PlaySound("bingo2");
  co_await Seconds(0.6);
  token.node().Destroy();
  banner->Destroy();

  // Box 1 moves the bar to 0.5 and box 2 to 1; box 0 stands at its start, so there is nothing to
  // move.
  if (box > 0) co_await ui_.barImage->AnimateTo(box * 0.5f, 0.2);
  ShowBox(box, BoxState::kClaimable);
}

// Works with the old level_ until DealGrid reads the new one, so the paid rewards and the bonus
// are shown for the grid that was finished.
Task LuckyBingo::ChangeGrid(std::vector<int> paid) {
  co_await Seconds(0.5);
  for (const int box : paid) ShowClaim(box);
  if (bingo::IsSmallGrid(level_)) {
    const auto cards = kit::Picture(this, "cards", "bingo/cards").Size(140).Scale(0.8f);
    cards.node().SetWorldPosition(ui_.boxes[bingo::kLastBox].chest->node().world_position());
    JumpTo(cards, ui_.cardText->node().world_position(), -1, 0.8, Space::kWorld).Then([this, cards] {
      // Only the counter moves here; FinishGrid has already saved these cards.
      AddCarnNum(bingo::kBonusCards);
      cards.node().Destroy();
    });
  }
  co_await Seconds(1);

  // Waits until the last card has folded before DealGrid destroys them all. On side 4 that is 0.6
  // + 0.15 = 0.75 s.
  co_await Seconds(Ripple(0) + kFoldSeconds);
  DealGrid();
  // The new cards start folded, so that the second ripple can open them.
  for (const auto& card : bingoCardList) card->node().SetScale({0, 1});
  co_await Seconds(Ripple(1) + 2 * kFoldSeconds);
  for (int box = 0; box < bingo::kBoxCount; ++box) ShowBox(box, BoxState::kEmpty);
  ui_.barImage->AnimateTo(0, 0.2);
}

// Scales the cards in a wave along the diagonals, starting from the first cell, and returns the
// delay of the last one: (2 * 4 - 2) * 0.1 = 0.6 s on side 4. The scaling itself comes on top of
// that.
double LuckyBingo::Ripple(float width) {
  const int line = bingo::GridSide(level_);
  for (int i = 0; i < std::ssize(bingoCardList); ++i) {
    ScaleTo(bingoCardList[i], Vec2(width, 1), kFoldSeconds).Delay((i / line + i % line) * kWaveGap);
  }
  return (2 * line - 2) * kWaveGap;
}

// Serves the first two boxes; the last is paid by the flip that fills it.
void LuckyBingo::GetReward2(int box) {
  // Once the third bingo is in, the saved grid is the next one, on which nothing is filled.
  if (box >= SavedProgress().bingoCount || bingo::IsClaimed(box)) return;
  bingo::Claim(box);
  ShowClaim(box);
}

void LuckyBingo::ShowClaim(int box) {
  AudioManger::PlaySound("reward2");
  // Uses the level on screen, because for boxes paid at a grid's end the saved level is already
  // the next.
  const RewardStep& reward = bingo::BoxReward(level_, box);
  auto& label = Spawn<RewardGet2>("UI/dreampass/rewardGet2", ui_.boxes[box].chest);
  label.Init(reward.type, reward.num);
  Utils::PopScale(label, 0, 0.7f);
  label.node().DestroyAfter(1.6);
  ShowBox(box, BoxState::kClaimed);
}

void LuckyBingo::OnBoxClick(int box) {
  // A tap while a bubble is open only closes it, whichever box was tapped. Nothing here resets
  // kuangObj, so the test relies on the handle reading empty once its node is gone.
  if (kuangObj) return kuangObj->Destroy();
  AudioManger::PlayButtonSound();
  const bool pays_cards = box == bingo::kLastBox && bingo::IsSmallGrid(level_);
  std::vector<RewardStep> rewards = {bingo::BoxReward(level_, box)};
  // The bonus cards borrow a reward type just to get an entry in the bubble. It is pushed last, so
  // that itemList.back() below finds it and gives it the card picture.
  if (pays_cards) rewards.push_back({RewardType::limitDbBook, bingo::kBonusCards});
  // On the screen, 110 over the box.
  constexpr float kBubbleRise = 110;
  ShowBoxes& bubble = Utils::ShowRewardBox(rewards, this);
  bubble.node().SetLocalPosition(node().FromCanvas(ui_.boxes[box].chest->node().canvas_position()) +
                                 Vec2(0, kBubbleRise));
  bubble.MiddleDown();
  bubble.KeepOnScreen();  // The outer boxes stand near the screen's sides.
  if (pays_cards) bubble.itemList.back()->AllBelow<RewardView>().at(0)->m_iconImage->SetPicture("bingo/cards");
  kuangObj = bubble.node();
}

void LuckyBingo::OnCloseEvent() {
  if (startFliping) return;
  AudioManger::PlaySound("button");
  // While the event runs, closing tells the home button to refresh its dot. After its end,
  // leftovers lead to the quit question instead, and the screen stays alive behind it.
  if (!SavedProgress().bingo_finish) {
    EventManager::TriggerEvent(events::kUpdateCardNum);
  } else if (ActivityManager::Instance().BingoHasCard()) {
    return OpenOver("UI/LuckyBingo/BingoQuit");
  }
  node().Destroy();
}

void LuckyBingo::OnInfoEvent() {
  if (startFliping) return;
  AudioManger::PlaySound("button");
  OpenOver("UI/LuckyBingo/BingoGuide");
}

void LuckyBingo::OpenOver(std::string_view path) {
  // The screen is hidden, not destroyed, and handed over as the opener, so that the popup has
  // something to return to.
  OpenPopup<BaseUI>(path).preObj = node();
  node().Hide();
}

}  // namespace orvane
