/*
 * Checks the life of nodes and components: when hooks run, when destruction takes effect, and what
 * survives a fault, a scene change or a stop, and then anchors, layout, lookup, picture copies and
 * signals. Probes write their hooks into the fixture's trace, and Take hands it over and empties
 * it, often just to drop the notes of the setup. Destroying only dooms a node: it stays alive
 * until the frame's end, when its hooks run and handles to it become empty, so the place of
 * Frame() in a test matters.
 */
#include <gmock/gmock.h>

#include "engine/catalog/catalog.h"
#include "engine/scene/built.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes each of its hooks as "name hook".
class Probe : public Component {
 public:
  Probe(Trace& trace, Callback on_destroyed = {}) : trace_(trace), on_destroyed_(std::move(on_destroyed)) {}

 private:
  void Note(const char* hook) { trace_.push_back(node().name() + " " + hook); }
  void OnCreated() override { Note("created"); }
  void OnShown() override { Note("shown"); }
  void OnHidden() override { Note("hidden"); }
  void OnStarted() override { Note("started"); }
  // The note comes before the callback, so what the callback creates shows up after it in the
  // trace.
  void OnDestroyed() override {
    Note("destroyed");
    if (on_destroyed_) on_destroyed_();
  }

  Trace& trace_;
  Callback on_destroyed_;
};

class SceneTest : public EngineTest {
 protected:
  ~SceneTest() override { app_.reset(); }  // The probes write to the trace until they are gone.
  Trace Take() { return std::exchange(trace_, {}); }
  Trace trace_;
};

TEST_F(SceneTest, HooksRunOnceTheLayoutIsBuiltAndStartWaitsForActivity) {
  Node& popup = Build(root(), "a", [&](Node& a) {
    Group(a, "b").Hidden()->Add<Probe>(trace_);
    a.Add<Probe>(trace_);
    // Nothing has run inside the builder: the hooks wait until it returns, so they find the whole
    // layout in place.
    EXPECT_THAT(trace_, ElementsAre());
  });
  EXPECT_THAT(Take(), ElementsAre("b created", "a created", "a shown"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("a started"));
  popup.Child("b").Show();
  Frame();
  popup.Hide();
  popup.Show();
  Frame();
  // Showing "b" starts it at the next frame, and hiding and showing the parent notifies both again
  // but starts neither a second time.
  EXPECT_THAT(Take(), ElementsAre("b shown", "b started", "a hidden", "b hidden", "a shown", "b shown"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndItsHooksMayCreateObjects) {
  const auto a = Group(root(), "a");
  // The callback adds a child to a node that is being destroyed. The child is created, is never
  // shown because its parent is hidden by then, and goes in the same frame.
  a->Add<Probe>(trace_, [&] { Group(a, "late")->Add<Probe>(trace_); });
  Group(a, "off").Hidden()->Add<Probe>(trace_);
  Frame();
  Take();

  a->Destroy();
  // A second call changes nothing: the trace below has each hook of "a" once.
  a->Destroy();
  EXPECT_TRUE(a);
  Frame();
  EXPECT_FALSE(a);
  EXPECT_THAT(Take(), ElementsAre("a hidden", "a destroyed", "late created", "off destroyed", "late destroyed"));
}

TEST_F(SceneTest, AFaultAbandonsOnlyItsOwnCallback) {
  const Handle<Node> gone = root().AddChild("gone");
  gone->Destroy();
  // Each mistake must throw, so that "went on" is never noted, and must be counted as one fault
  // while the other timers of the same moment still run. The first uses a handle whose node is
  // gone by then.
  const std::vector<Callback> mistakes = {
      [&] { gone->Hide(); },
      [&] { root().Child("no/such"); },
      [&] { root().Get<Probe>(); },
      [&] { Spawn("no/such", root()); },
      [&] { Catalog::Instance().Picture("no/such"); },
      [&] { At(trace_, 99); },
  };
  for (const Callback& mistake : mistakes) {
    root().After(0.1, [&] {
      mistake();
      trace_.push_back("went on");
    });
  }
  root().After(0.1, [&] { trace_.push_back("next"); });
  Wait(0.1);
  EXPECT_THAT(trace_, ElementsAre("next"));
  EXPECT_EQ(TakeFaults(), std::ssize(mistakes));
}

TEST_F(SceneTest, ASceneChangeEndsWhatTheSceneOwnsAndCreatesTheControllerFirst) {
  Catalog::Instance().AddScene("next", [&](Node& scene) {
    // The child's probe is added first, yet the trace has the scene's own created and shown before
    // it. That is the reverse of Build, where the child came first, and lets a scene's controller
    // prepare things for its children.
    Group(scene, "child")->Add<Probe>(trace_);
    scene.Add<Probe>(trace_);
  });
  bool saw_unloading = false;
  Group(root(), "old")->Add<Probe>(trace_, [&] { saw_unloading = SceneIsUnloading(); });
  const Handle<Node> kept = PersistentRoot().AddChild("kept");
  // The scene changes at 0.1, so this timer goes with its owner before it is due, while the app's
  // timer fires in the new scene.
  SceneOwner().After(0.5, [&] { trace_.push_back("scene timer"); });
  AppOwner().After(0.5, [&] { trace_.push_back("app timer"); });
  root().After(0.1, [] { LoadScene("next"); });
  Frame();
  Take();

  Wait(1);
  EXPECT_THAT(Take(), ElementsAre("old hidden", "old destroyed", "next created", "next shown", "child created",
                                  "child shown", "next started", "child started", "app timer"));
  EXPECT_TRUE(saw_unloading && kept && !SceneIsUnloading());
}

TEST_F(SceneTest, AnOrderlyStopRunsTheHooksAndAKillDoesNot) {
  root().Add<Probe>(trace_);
  Take();
  Restart();
  // The root has no name, so its notes begin with the space.
  EXPECT_THAT(Take(), ElementsAre(" hidden", " destroyed"));
  root().Add<Probe>(trace_);
  Take();
  Kill();
  EXPECT_THAT(Take(), ElementsAre());
}

TEST_F(SceneTest, AnchorsFollowTheWindowAndReparentingKeepsTheScreenPlace) {
  const auto corner = Group(root(), "corner").Anchor(anchor::kTopRight).At(-100, -50).Size(40).Scale(2);
  // The top right corner is at (540, 1080) in canvas units, less (100, 50). The wide window keeps
  // the canvas height of 2160 and widens it to 1620, so the corner moves to x = 810.
  EXPECT_EQ(corner->canvas_position(), Vec2(440, 1030));
  app().Resize({2000, 1000});
  EXPECT_EQ(CanvasSize(), Vec2(1620, 2160));
  EXPECT_EQ(corner->canvas_position(), Vec2(710, 1030));

  const Rect before = corner->canvas_rect();
  corner->SetParent(*Group(root(), "other").At(30, 70).Size(300).Scale(0.5f).Rotate(90));
  EXPECT_LT(glm::distance(corner->canvas_rect().min, before.min), 0.01f);
  EXPECT_LT(glm::distance(corner->canvas_rect().max, before.max), 0.01f);
}

TEST_F(SceneTest, StartedHooksKeepTheCreationOrderAndSkipTheDoomed) {
  const auto first = Group(root(), "first").Hidden();
  first->Add<Probe>(trace_);
  Group(root(), "second")->Add<Probe>(trace_);
  Group(root(), "doomed")->Add<Probe>(trace_);
  // "first" is shown last but starts before "second", as starting goes by creation and not by the
  // order of showing. "doomed" is destroyed before its first frame and so never starts.
  first->Show();
  root().Child("doomed").Destroy();
  Frame();
  EXPECT_THAT(Take(),
              ElementsAre("first created", "second created", "second shown", "doomed created", "doomed shown",
                          "first shown", "first started", "second started", "doomed hidden", "doomed destroyed"));
}

TEST_F(SceneTest, TheScreenIsTenWorldUnitsHighAroundItsCentreWithYUp) {
  const auto top = Group(root(), "top").Anchor(anchor::kTop);
  EXPECT_EQ(top->world_position(), Vec2(0, 5));
  top->SetWorldPosition({1, -2});
  // 2160 canvas units over 10 world units make 216 for each.
  EXPECT_EQ(top->canvas_position(), Vec2(216, -432));
}

TEST_F(SceneTest, AParentThatFillsItsChildDuringLayoutSettles) {
  struct Filler : Component {
    void OnAttached() override { node().WatchLayout(); }
    // This changes the child in the middle of a layout. If setting the same size again asked for
    // another layout, the count would rise in every frame.
    void OnLayout() override { node().Child(0).Fill(Insets::All(10)); }
  };
  const auto frame = Group(root(), "frame").Size(100);
  const auto inner = Group(frame, "inner");
  frame->Add<Filler>();
  Frame();
  const int64_t layouts = app().stage().layout_count();
  Frame();
  EXPECT_EQ(app().stage().layout_count(), layouts);
  EXPECT_EQ(inner->size(), Vec2(80, 80));
}

TEST_F(SceneTest, OnlyAChangeCausesLayoutAndADoomedNodeTakesNoSpace) {
  const auto row = Group(root(), "row");
  row->Add<StackLayout>(Axis::kHorizontal);
  const auto first = Group(row, "first").Size(100);
  const auto second = Group(row, "second").Size(100);
  Frame();
  const int64_t layouts = app().stage().layout_count();
  Wait(1);
  EXPECT_EQ(app().stage().layout_count(), layouts);
  EXPECT_EQ(second->local_position().x, 50);
  // No frame runs before the next check: a doomed node gives up its space at once, and the
  // remaining child moves from 50 to the centre.
  first->Destroy();
  EXPECT_EQ(second->local_position().x, 0);
}

TEST_F(SceneTest, NodesAreFoundByNameIndexAndPathAndKeepTheirSiblingOrder) {
  const auto box = Group(root(), "box");
  const auto a = Group(box, "a");
  const auto b = Group(box, "b");
  const auto deep = Group(b, "deep");
  EXPECT_EQ(&box->Child("b/deep"), deep.get());
  EXPECT_EQ(box->Find("a"), a);
  EXPECT_FALSE(box->Find("b/none"));
  EXPECT_EQ(root().FindDeep("deep"), deep);

  const auto c = Group(box, "c");
  // From a, b, c the order becomes c, a, b.
  c->SetSiblingIndex(0);
  b->BringToFront();
  EXPECT_EQ(&box->Child(0), c.get());
  EXPECT_EQ(&box->Child(2), b.get());
  EXPECT_EQ(a->sibling_index(), 1);
}

TEST_F(SceneTest, APictureCopyShowsWhatIsShownInPlaceAndOutlivesItsSource) {
  const auto source = Group(root(), "source").At(100, 50).Scale(2);
  Group(source, "face").Size(30)->Add<Image>().SetColor({1, 0, 0});
  Group(source, "off").Hidden();
  source->Add<Probe>(trace_);
  Take();

  Node& copy = CopyPictures(source, *Group(root(), "layer").At(-40, 0));
  // The layer is shifted by -40, so the copy needs a different local position to appear where its
  // source does.
  EXPECT_EQ(copy.canvas_position(), source->canvas_position());
  // The hidden child is left out, and the copy has the image without the probe, so the source's
  // hooks are noted once only.
  ASSERT_EQ(copy.child_count(), 1);
  EXPECT_TRUE(copy.Child("face").TryGet<Image>());
  EXPECT_FALSE(copy.TryGet<Probe>());
  source->Destroy();
  Frame();
  EXPECT_THAT(Take(), ElementsAre("source hidden", "source destroyed"));
  EXPECT_EQ(copy.Child(0).size(), Vec2(30, 30));
}

TEST_F(SceneTest, ASignalDeliversFromASnapshotNestsAndSkipsTheDestroyed) {
  Signal<int> signal;
  const auto first = Group(root(), "first");
  const auto second = Group(root(), "second");
  bool added = false;
  signal.Add(first, [&](int depth) {
    trace_.push_back(fmt::format("first {}", depth));
    if (depth > 0) return;
    if (second) second->Destroy();  // Doomed, but alive until the frame's end.
    // Each Emit calls the listeners that were there when it began. The nested one therefore
    // reaches "late" while the outer one, begun earlier, does not.
    if (!std::exchange(added, true)) signal.Add(root(), [&](int) { trace_.push_back("late"); });
    signal.Emit(depth + 1);
  });
  signal.Add(second, [&](int depth) { trace_.push_back(fmt::format("second {}", depth)); });
  signal.Emit(0);
  EXPECT_THAT(Take(), ElementsAre("first 0", "first 1", "second 1", "late", "second 0"));
  Frame();
  signal.Emit(0);
  // With "second" gone, the nested and the outer emission each end with "late", which both now
  // have in their snapshots.
  EXPECT_THAT(Take(), ElementsAre("first 0", "first 1", "late", "late"));
}

}  // namespace
}  // namespace orvane
