#include "home/books/register.h"

#include "app/level_end/fuhuo_layer.h"
#include "app/level_popup_features.h"
#include "board/board_hooks.h"
#include "engine/catalog/catalog.h"
#include "engine/scene/scene.h"
#include "engine/storage/live_state.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/books/book_icon.h"
#include "home/books/book_manager.h"
#include "home/books/book_panel.h"
#include "home/books/book_screens.h"
#include "home/books/lose_books.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr std::string_view kPrefabs = "Assets/Module/book/Prefabs/";
constexpr int kSampleBooks = 42;

std::string Prefab(std::string_view name) { return std::string(kPrefabs) + std::string(name); }

void BuildBigBook(Node& root) {
  kit::Rays(root, "rays", kit::kReward.top).Size(900);
  kit::Picture(root, "book", "books/big_book").Size(720);
}

/// The dimming is the root's own picture, and its first child the book that flies to the panel.
void BuildBookNode(Node& root) {
  kit::Backdrop(root, 1).Fill();
  const auto book = kit::Picture(root, "book", "books/book").Size(300);
  book->node().Add<BookIcon>();
  kit::Text(book, "Text", kit::kBanner).At(0, -130).Size(400, 130);
}

/// Opens a books screen over a running phase, as the driver shows it.
Callback Sample(std::string_view path, int level) {
  return [path, level] {
    BookManager::Instance().CheckPhase();
    Books().level = level;
    Books().score = 7;
    Spawn(path, *Global().UIRoot2);
  };
}

/// The revive popup, turned to its warning, with the books and a win streak at stake.
void BuildLoseBooksSample(Node& root) {
  (*Catalog::Instance().FindLayout(FuhuoLayer::kPath))(root);
  root.FindDeep("panel1")->Hide();
  root.FindDeep("panel2")->Show();
}

}  // namespace

void RegisterBooks() {
  LiveState::ExposeSave("book-data", [] { return &BookManager::Instance().file(); });
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(BookManager::kPanelPath, BuildBookPanel);
  catalog.AddScreen(BookLayer::kPath, BuildBookLayer, Sample(BookLayer::kPath, 3));
  catalog.AddScreen(BookBeginLayer::kPath, BuildBookBeginLayer, Sample(BookBeginLayer::kPath, 0));
  catalog.AddScreen(BookReward::kPath, BuildBookReward, [] {
    Spawn<BookReward>(BookReward::kPath, *Global().UIRoot2).SetReward({}, {RewardType::Coin, 200}, true);
  });
  catalog.AddScreen(LoseBooks::kSamplePath, BuildLoseBooksSample, [] {
    Global().bookScore = kSampleBooks;
    Single().winCount = 2;
    Node& popup = Spawn(LoseBooks::kSamplePath, *Global().UIRoot);
    // Priced as for a first paid revive, and still on its warning.
    popup.Get<FuhuoLayer>().SetFuhuoNum(0, 0);
    popup.FindDeep("panel1")->Hide();
    popup.FindDeep("panel2")->Show();
  });
  catalog.AddLayout(Prefab("BigBook"), BuildBigBook);
  catalog.AddLayout(Prefab("bookNode"), BuildBookNode);
  catalog.AddLayout(Prefab("BookMark"), *catalog.FindLayout(Prefab("RewardIn")));
  catalog.AddLayout(Prefab("RewardIn_9"), *catalog.FindLayout(Prefab("RewardIn_2")));

  HomeFeatures& home = HomeFeatures::Instance();
  home.schedule[ScheduleStep::kBooks] = [](const HomePanels& panels) { BookManager::Instance().Init(panels.top); };
  home.play_books = [](Callback on_done) { BookManager::Instance().PlayBookAction(std::move(on_done)); };
  BoardHooks::Instance().books_phase = [] {
    return BookManager::Instance().IsDronePhase() ? BooksPhase::kDrone : BooksPhase::kBook;
  };

  LevelPopupFeatures& popups = LevelPopupFeatures::Instance();
  popups.build_give_up_warning = BuildLoseBooks;
  popups.give_up_costs = [] {
    const auto stakes = LoseBooks::Stakes();
    return std::ranges::find(stakes, true) != stakes.end();
  };

  LiveState::ExposeSave("book-data", [] {
    Books();
    return &BookManager::Instance().file();
  });

  // Opened by the queue, the intro takes its turn in the list of open popups.
  UIPopManager::Instance().SetOpener(PopLayerName::BookStart, [] {
    Spawn(BookBeginLayer::kPath, *Global().UIRoot2).GetOrAdd<UIInterface>();
    return true;
  });
}

}  // namespace orvane
