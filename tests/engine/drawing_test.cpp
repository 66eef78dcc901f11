#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <libdeflate.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "engine/render/atlas.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/built.h"
#include "engine/scene/screen.h"
#include "engine/ui/bitmap_image.h"
#include "engine/ui/cutout_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_box.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

constexpr Color kRed = Rgb(0xff0000);
constexpr Color kGreen = Rgb(0x00ff00);
constexpr Color kBlue = Rgb(0x0000ff);
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};

template <class Fn>
Bitmap Painted(int width, int height, Fn pixel_at) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.at(x, y) = pixel_at(x, y);
  }
  return bitmap;
}

/// A white screen of four units to the pixel, with a catalog of plain test pictures.
class DrawingTest : public EngineTest {
 protected:
  struct Spot {
    Vec2 canvas;
    Color color;
  };

  DrawingTest() {
    options_.content_folder = data_folder() / "content";
    options_.window_pixels = {270, 540};
    std::filesystem::create_directory(options_.content_folder);
    AddPicture("wide", Painted(200, 100, [](int x, int) { return x < 50 ? kRedPixel : kGreenPixel; }));
    AddPicture("card", Painted(120, 120, [](int, int y) { return y < 40 ? kRedPixel : kGreenPixel; }), 40);
    AddPicture("lines", Painted(512, 512, [](int x, int) { return x % 8 < 2 ? kRedPixel : kGreenPixel; }));
    AddPicture("dot", Painted(8, 8, [](int x, int) { return x < 4 ? Pixel{255, 255, 255, 255} : Pixel{}; }));
    // Too long to be packed with others.
    AddPicture("banner", Painted(800, 20, [](int x, int) { return x < 400 ? kRedPixel : Pixel{}; }));
    AddPicture("poster", Painted(20, 800, [](int, int) { return kGreenPixel; }));
    Restart();
    Group(root(), "paper").Fill()->Add<Image>();
  }

  void AddPicture(const std::string& name, const Bitmap& bitmap, int border = 0) {
    bitmap.SavePng(options_.content_folder / (name + ".png"));
    std::ofstream(options_.content_folder / "index.tsv", std::ios::app)
        << fmt::format("{0}.png\t{1}\t{2}\t{3}\t{3}\t{3}\t{3}\n", name, bitmap.width(), bitmap.height(), border);
  }

  static Built<Image> Square(NodeRef parent, Color color) {
    Built<Image> square = Group(parent, "square").Size(400)->Add<Image>();
    square->SetColor(color);
    return square;
  }

  Built<Image> Picture(std::string_view path) { return root().AddChild(path).Add<Image>(path); }

  static void ExpectScreen(const std::vector<Spot>& spots) {
    const Bitmap shot = TakeScreenshot();
    for (const auto& [canvas, color] : spots) {
      const glm::ivec2 place(CanvasToPixels(canvas));
      const Pixel seen = shot.at(place.x, shot.height() - 1 - place.y);
      const float error = std::max(
          {std::abs(seen.r - color.r * 255), std::abs(seen.g - color.g * 255), std::abs(seen.b - color.b * 255)});
      EXPECT_LE(error, 6) << fmt::format("({}, {}) is #{:02x}{:02x}{:02x}", canvas.x, canvas.y, seen.r, seen.g, seen.b);
    }
  }

  FrameBuilder builder_;
};

TEST_F(DrawingTest, GroupsPassOnTheirTransformAndOpacity) {
  const auto group = Group(root(), "group").At(0, 400).Rotate(90).Scale(0.5f).Alpha(0.5f);
  Square(group, kBlack).At(600, 0).Alpha(0.5f);
  Square(group, kRed).Hidden();
  Square(group, kRed)->SetEnabled(false);
  ExpectScreen({{{0, 700}, {0.75f, 0.75f, 0.75f}}, {{120, 700}, kWhite}, {{0, 400}, kWhite}});
}

TEST_F(DrawingTest, ClipsNestAndASortOrderEscapesThem) {
  const auto outer = Group(root(), "outer").Size(200, 1000);
  const auto inner = Group(outer, "inner").Size(1000, 200);
  outer->SetClips(true);
  inner->SetClips(true);
  Square(inner, kRed).Rotate(45);
  Square(inner, kGreen).At(0, 600).node().SetSortOrder(1);
  Square(root(), kBlue).At(100, 600);
  Square(root(), kBlack).At(0, -600).node().SetSortOrder(-1);
  ExpectScreen({{{90, 90}, kRed},
                {{110, 0}, kWhite},
                {{0, 110}, kWhite},
                {{150, 600}, kGreen},
                {{250, 600}, kBlue},
                {{0, -600}, kWhite}});
}

TEST_F(DrawingTest, PicturesFitTheirRectangle) {
  Picture("wide").Size(400).At(0, 800);
  Picture("wide").Size(400).At(0, 300)->SetFit(Fit::kCover);
  Picture("wide").Size(400).At(0, -200)->SetFit(Fit::kStretch);
  Picture("card").Size(400).At(0, -700);
  ExpectScreen({{{-150, 800}, kRed},
                {{0, 950}, kWhite},
                {{-180, 480}, kGreen},
                {{220, 300}, kWhite},
                {{-150, -20}, kRed},
                {{0, -525}, kRed},
                {{0, -555}, kGreen}});
}

TEST_F(DrawingTest, FillsGrowFromTheirEdge) {
  const struct {
    FillFrom from;
    float amount;
    Vec2 filled;
    Vec2 empty;
  } cases[] = {
      {FillFrom::kLeft, 0.25f, {-110, 0}, {-90, 0}},
      {FillFrom::kRight, 0.25f, {110, 0}, {90, 0}},
      {FillFrom::kBottom, 0.75f, {0, 90}, {0, 110}},
      {FillFrom::kTop, 0.75f, {0, -90}, {0, -110}},
      {FillFrom::kClockwise, 0.125f, {120, 160}, {160, 120}},
      {FillFrom::kClockwise, 0.75f, {-150, -20}, {-150, 20}},
      {FillFrom::kCounterClockwise, 0.5f, {-20, -150}, {20, -150}},
  };
  const auto square = Square(root(), kRed);
  for (const auto& [from, amount, filled, empty] : cases) {
    square->SetFillFrom(from);
    square->SetFill(amount);
    ExpectScreen({{filled, kRed}, {empty, kWhite}});
  }
}

TEST_F(DrawingTest, ScaledPicturesNeitherShimmerNorGetADarkFringe) {
  Picture("lines").Size(256).At(0, 600);
  Picture("dot").Size(800).At(0, -300);
  const Color average = Mix(kGreen, kRed, 0.25f);
  ExpectScreen({{{0, 600}, average}, {{4, 600}, average}, {{0, -300}, kWhite}});
}

TEST_F(DrawingTest, AGreyPictureLeavesOthersInColour) {
  Picture("wide").At(0, 200)->SetGrey(true);
  Picture("wide");
  ExpectScreen({{{50, 200}, Rgb(0x959595)}, {{50, 0}, kGreen}});
}

TEST_F(DrawingTest, ABoxKeepsItsLipAndRimOutOfATranslucentFace) {
  const Color glass = kBlack.WithAlpha(0.5f);
  Group(root(), "box")
      .Size(800)
      ->Add<RoundedBox>(BoxStyle{
          .top = glass, .bottom = glass, .radius = 200, .lip = kRed, .lip_depth = 80, .rim = kBlue, .rim_width = 40});
  ExpectScreen({{{0, -250}, {0.5f, 0.5f, 0.5f}},
                {{0, -300}, kBlue},
                {{380, 0}, kBlue},
                {{0, -360}, kRed},
                {{370, 370}, kWhite},
                {{0, -410}, kWhite}});
}

TEST_F(DrawingTest, AMasksHolesJoinUpAndMayPassTouches) {
  const auto cover = Group(root(), "cover").Fill();
  const auto holes = Group(cover, "holes");
  Group(holes, "left").Size(400).At(-200, 0);
  Group(holes, "right").Size(400).At(200, 0);
  Group(holes, "hidden").Size(400).At(0, 600).Hidden();
  CutoutMask& mask = cover->Add<CutoutMask>(holes, 100);
  mask.SetColor(kBlack);
  ExpectScreen(
      {{{0, 190}, kWhite}, {{-390, 190}, kBlack}, {{-390, 0}, kWhite}, {{420, 0}, kBlack}, {{0, 600}, kBlack}});

  EXPECT_TRUE(mask.Covers({200, 0}));
  mask.SetHolesPassTouches(true);
  EXPECT_FALSE(mask.Covers({200, 0}));
  EXPECT_TRUE(mask.Covers({0, 600}));
}

TEST_F(DrawingTest, ABitmapImageShowsItsEditsAndRefusesWhatIsNoPicture) {
  BitmapImage& image = Group(root(), "cover").Size(800)->Add<BitmapImage>(Bitmap(2, 2, kRedPixel));
  ExpectScreen({{{-300, 300}, kRed}});
  image.Edit().at(0, 0).a = 0;
  ExpectScreen({{{-300, 300}, kWhite}, {{-300, -300}, kRed}});
  image.SetBitmap(Bitmap(5, 9, kGreenPixel));
  ExpectScreen({{{300, -300}, kGreen}});
  EXPECT_THROW(Bitmap::Decode("\x89PNG but no more"), BitmapError);
}

TEST_F(DrawingTest, WhatIsOnScreenTakesOneCallAndTheRestCostsNothing) {
  Picture("wide");
  Group(root(), "box").Size(300)->Add<RoundedBox>(BoxStyle{});
  Picture("card");
  ASSERT_EQ(builder_.Build().batches().size(), 1u);
  const int vertices = builder_.Build().batches().front().vertex_count;

  Picture("lines").At(0, 2000);
  Picture("lines").Scale(0);
  Picture("lines").Alpha(0);
  EXPECT_EQ(builder_.Build().batches().front().vertex_count, vertices);
}

TEST(ShaderTest, TheBuiltInProgramsAreFoundByName) {
  ASSERT_NE(FindShader(shaders::kPremultipliedAlpha), nullptr);
  EXPECT_EQ(FindShader(shaders::kPremultipliedAlpha)->blending, Blending::kPremultiplied);
  EXPECT_EQ(FindShader(shaders::kStraightAlpha), &DefaultShader());
  EXPECT_EQ(FindShader("ui/no-such-program"), nullptr);
  const Material unbound{.name = "unbound"};
  EXPECT_EQ(&ShaderOf(&unbound), &DefaultShader());
  EXPECT_EQ(&ShaderOf(nullptr), &DefaultShader());
}

TEST_F(DrawingTest, AChangeOfProgramEndsABatchOnlyWhereTheProgramDiffers) {
  const Shader& premultiplied = *FindShader(shaders::kPremultipliedAlpha);
  const Material unbound{.name = "unbound"};
  const Material bound{.name = "bound", .shader = &premultiplied};
  Picture("wide");
  Picture("card")->SetMaterial(&unbound);
  Picture("wide").At(0, 300)->SetMaterial(&bound);
  Picture("card").At(0, 300)->SetMaterial(&bound);
  Picture("wide").At(0, -300);
  const auto batches = builder_.Build().batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].shader, &DefaultShader());
  EXPECT_EQ(batches[1].shader, &premultiplied);
  EXPECT_EQ(batches[2].shader, &DefaultShader());
  EXPECT_EQ(batches[0].texture, batches[1].texture);
}

TEST_F(DrawingTest, APremultiplyingProgramGetsPremultipliedColoursAndPictures) {
  const Material bound{.name = "bound", .shader = FindShader(shaders::kPremultipliedAlpha)};
  Square(root(), kBlack).At(0, 400);
  // The clear pixels beside its white half are stored in white, which must not show through.
  Picture("dot").Size(400).At(0, 400)->SetMaterial(&bound);
  Picture("wide").At(0, -300).Alpha(0.5f)->SetMaterial(&bound);
  const DrawList& list = builder_.Build();
  const DrawBatch& last = list.batches().back();
  ASSERT_EQ(last.shader->blending, Blending::kPremultiplied);
  const Pixel half = list.vertices(last).back().color;
  EXPECT_EQ(std::vector({half.r, half.g, half.b, half.a}), std::vector<uint8_t>(4, 128));
  ExpectScreen({{{-100, 400}, kWhite}, {{30, 400}, kBlack}, {{50, -300}, {0.5f, 1, 0.5f}}});
}

TEST_F(DrawingTest, ARigsPicturesDrawWithTheRigsMaterialOnceItIsBound) {
  const auto rig = Group(root(), "rig");
  rig->AddChild("wide").Add<Image>("wide");
  Square(rig, kRed);
  rig->Add<Rig>();
  Picture("card").At(0, 600);
  Frame();
  EXPECT_EQ(builder_.Build().batches().size(), 1u);

  RigUiMaterial().shader = FindShader(kRigUiShader);
  const auto batches = builder_.Build().batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[1].shader, FindShader(kRigUiShader));
  EXPECT_EQ(batches[1].vertex_count, 8);  // Both pictures of the rig, and nothing of the card beside it.
}

TEST_F(DrawingTest, AnOverfullAtlasStartsAfreshAndThePicturesComeBack) {
  Picture("wide");
  ExpectScreen({{{50, 0}, kGreen}});
  Atlas& atlas = Atlas::Instance();
  const size_t needed = atlas.bytes();
  for (int i = 0; i < 5; ++i) atlas.Add(Bitmap(2048, 2048, kRedPixel));
  ExpectScreen({{{50, 0}, kGreen}});
  EXPECT_EQ(atlas.bytes(), needed);
}

// A picture too large to be packed has a texture of its own, which goes alone once it is not drawn any more, and stays
// while it is drawn: a file that is damaged after it was read shows which were read again.
TEST_F(DrawingTest, AnOverfullAtlasKeepsTheLargePicturesOnTheScreen) {
  // Drawn at more than half their size, which only the pictures themselves serve.
  Picture("banner").Size(2000, 50).At(0, 300);
  const auto closed = Picture("poster").Size(50, 2000).At(300, 0);
  ExpectScreen({{{-250, 300}, kRed}, {{300, -500}, kGreen}});
  closed->node().Hide();
  builder_.Build();
  for (const std::string_view name : {"banner", "poster"}) {
    std::ofstream(options_.content_folder / fmt::format("{}.png", name)) << "damaged";
  }
  Atlas& atlas = Atlas::Instance();
  const int generation = atlas.generation();
  for (int i = 0; i < 5; ++i) atlas.Add(Bitmap(2048, 2048, kRedPixel));
  ExpectScreen({{{-250, 300}, kRed}});
  EXPECT_NE(atlas.generation(), generation);
  EXPECT_EQ(TakeFaults(), 0);
  closed->node().Show();
  builder_.Build();
  EXPECT_EQ(TakeFaults(), 1);
}

// What the last scene read ahead was read for the next one: at a change over the budget its large pictures stay, and
// the last scene's go.
TEST_F(DrawingTest, AChangeOfSceneKeepsTheLargePicturesReadAheadForIt) {
  constexpr size_t kSceneChangeBudget = 40 << 20;
  AddPicture("huge", Bitmap(2900, 2900, kRedPixel));
  AddPicture("cover", Bitmap(1400, 1000, kGreenPixel));
  Restart();
  // Four canvas units to the pixel: drawn at their own sizes.
  Catalog::Instance().AddScene("next",
                               [](Node& scene) { Group(scene, "cover").Size(5600, 4000)->Add<Image>("cover"); });
  Group(root(), "huge").Size(11600, 11600)->Add<Image>("huge");
  Picture("wide");
  builder_.Build();
  Atlas& atlas = Atlas::Instance();
  atlas.Prefetch(Catalog::Instance().Picture("cover"), {1400, 1000});
  builder_.Build();
  ASSERT_GT(atlas.bytes(), kSceneChangeBudget);
  // Read again, it would be a fault.
  std::ofstream(options_.content_folder / "cover.png") << "damaged";

  LoadScene("next");
  Frame();
  builder_.Build();
  EXPECT_LT(atlas.bytes(), kSceneChangeBudget);
  ExpectScreen({{{0, 0}, kGreen}});
  EXPECT_EQ(TakeFaults(), 0);
}

// The last scene's pictures stay at a change of scene only while the new scene's fit beside them; else they go before
// the new ones are added, and are not held with them.
TEST_F(DrawingTest, AChangeOfSceneDropsTheLastScenesPicturesWhereTheNewOnesWouldNotFitBeside) {
  constexpr size_t kSceneChangeBudget = 40 << 20;
  AddPicture("tall", Bitmap(1400, 2000, kRedPixel));
  Restart();
  // Four canvas units to the pixel: drawn at its own size.
  Catalog::Instance().AddScene("next", [](Node& scene) { Group(scene, "tall").Size(5600, 8000)->Add<Image>("tall"); });
  Picture("wide");
  Atlas& atlas = Atlas::Instance();
  atlas.Add(Bitmap(2048, 2048, kGreenPixel));
  builder_.Build();
  ASSERT_LE(atlas.bytes(), kSceneChangeBudget);
  ASSERT_GT(atlas.bytes() + 1400 * 2000 * sizeof(Pixel), kSceneChangeBudget);

  const int generation = atlas.generation();
  LoadScene("next");
  Frame();
  builder_.Build();
  EXPECT_LE(atlas.bytes(), kSceneChangeBudget);
  EXPECT_NE(atlas.generation(), generation);
  ExpectScreen({{{0, 0}, kRed}});
}

TEST_F(DrawingTest, APictureReadAheadIsReadWithTheNextFrame) {
  Atlas& atlas = Atlas::Instance();
  // Drawn at a quarter of its size, four canvas units to the pixel.
  atlas.Prefetch(Catalog::Instance().Picture("wide"), {50, 25});
  const size_t before = atlas.bytes();
  builder_.Build();
  EXPECT_GT(atlas.bytes(), before);
  std::ofstream(options_.content_folder / "wide.png") << "damaged";
  Picture("wide");
  ExpectScreen({{{50, 0}, kGreen}, {{-80, 0}, kRed}});
  EXPECT_EQ(TakeFaults(), 0);
}

// Many pictures, large and small, in colour and grey, asked for at one size and then at a larger one while the decoding
// threads decode: under ThreadSanitizer this shows any race between painting and decoding, and each round must leave
// nothing to be read again.
TEST_F(DrawingTest, PicturesDecodedSideBySideAreAllLoadedOnce) {
  constexpr int kPictures = 24;
  constexpr int kRounds = 6;
  for (int i = 0; i < kPictures; ++i) {
    // Every fourth is too long to be packed.
    const int side = i % 4 == 3 ? 720 + 8 * i : 24 + 23 * i;
    AddPicture(fmt::format("p{}", i), Bitmap(side, side / 2 + 1, Pixel{uint8_t(10 * i), 90, 200, 255}));
  }
  Restart();
  Atlas& atlas = Atlas::Instance();
  std::vector<const PictureAsset*> pictures;
  for (int i = 0; i < kPictures; ++i) pictures.push_back(&Catalog::Instance().Picture(fmt::format("p{}", i)));
  for (int round = 0; round < kRounds; ++round) {
    atlas.StartGathering();
    for (int i = 0; i < kPictures; ++i) {
      const PictureLook look{.grey = (i + round) % 3 == 0, .premultiplied = (i + round) % 5 == 0};
      atlas.Picture(*pictures[i], 0.1f, look);
      atlas.Picture(*pictures[(i * 7) % kPictures], 0.2f, look);
      atlas.Picture(*pictures[i], i % 2 == 0 ? 1.f : 0.3f, look);
    }
    ASSERT_TRUE(atlas.LoadGathered());
    atlas.StartGathering();
    for (int i = 0; i < kPictures; ++i) {
      const PictureLook look{.grey = (i + round) % 3 == 0, .premultiplied = (i + round) % 5 == 0};
      EXPECT_TRUE(atlas.Picture(*pictures[i], 0.1f, look).texture);
      EXPECT_TRUE(atlas.Picture(*pictures[i], i % 2 == 0 ? 1.f : 0.3f, look).texture);
    }
    EXPECT_FALSE(atlas.LoadGathered()) << "round " << round;
    // Overfull, so that the next round starts afresh.
    for (int page = 0; page < 6; ++page) atlas.Add(Bitmap(2048, 2048, kRedPixel));
    atlas.KeepWithinBudget();
  }
  EXPECT_EQ(TakeFaults(), 0);
}

// A picture read ahead is read once, at the size asked, in the look of the program it will be drawn with: with
// premultiplied colours only where the frame blends that way, and at every smaller size with it.
TEST_F(DrawingTest, PicturesReadAheadAreReadInTheLookTheyWillBeDrawnIn) {
  AddPicture("ahead", Bitmap(300, 300, kRedPixel));  // Too large to be read at once.
  Restart();
  Atlas& atlas = Atlas::Instance();
  const PictureAsset& picture = Catalog::Instance().Picture("ahead");
  const PictureLook premultiplied{.premultiplied = true};
  for (const bool blends_premultiplied : {true, false}) {
    SCOPED_TRACE(blends_premultiplied);
    atlas.StartGathering();
    ASSERT_FALSE(atlas.LoadGathered());
    // Asked three times, as by levels played without drawing, and still read once.
    for (int i = 0; i < 3; ++i) atlas.Prefetch(picture, {300, 300}, Blending::kPremultiplied);
    atlas.StartGathering(blends_premultiplied);
    EXPECT_TRUE(atlas.LoadGathered());
    atlas.StartGathering(blends_premultiplied);
    const PictureLook drawn = blends_premultiplied ? premultiplied : PictureLook{};
    for (const float scale : {1.f, 0.4f, 0.2f, 0.1f}) EXPECT_TRUE(atlas.Picture(picture, scale, drawn).texture);
    EXPECT_FALSE(atlas.LoadGathered());
    // The other look was not read.
    atlas.StartGathering(blends_premultiplied);
    atlas.Picture(picture, 1, blends_premultiplied ? PictureLook{} : premultiplied);
    EXPECT_TRUE(atlas.LoadGathered());
    for (int page = 0; page < 6; ++page) atlas.Add(Bitmap(2048, 2048, kRedPixel));
    atlas.KeepWithinBudget();
  }
  EXPECT_EQ(TakeFaults(), 0);
}

/// A blue cover with the sort order of a loading screen, over `size` of the screen, or all of it.
Node& Cover(Node& parent, std::optional<Vec2> size = {}) {
  auto cover = Group(parent, "cover");
  if (size) {
    cover.Size(size->x, size->y);
  } else {
    cover.Fill();
  }
  cover->SetSortOrder(20000);
  cover->SetHidesBeneath(true);
  cover->Add<Image>().SetColor(kBlue);
  return *cover;
}

/// Builds frames while the atlas decodes in the background, until it is done; false if it is not within a minute. The
/// bound is one of time, not of frames, as a loaded machine may take far longer than a frame to decode a picture.
bool BuildUntilDecoded(FrameBuilder& builder) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (Atlas::Instance().decoding() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    builder.Build();
  }
  return !Atlas::Instance().decoding();
}

// A picture that only a whole opaque cover hides is not waited for: it decodes behind the cover, over the frames it
// stays whole, or, should the cover start to fade first, that frame waits for it. Nor does the cover hide anything
// while it leaves part of the screen, is clipped to a part, or lets it show through. What the cover itself shows is
// read at once.
TEST_F(DrawingTest, APictureUnderAWholeCoverDecodesBehindItAndIsThereOnceItFades) {
  struct Case {
    const char* name;
    std::optional<Vec2> size;
    float alpha;
    bool hides;
    /// Within a frame that clips it to part of the screen, with no sort order of its own to escape it.
    bool clipped = false;
  };
  const Case cases[] = {
      {"whole", {}, 1, true},
      {"half the screen", Vec2(1080, 1000), 1, false},
      {"translucent", {}, 0.99f, false},
      {"clipped", Vec2(6000, 6000), 1, false, true},
  };
  AddPicture("face", Bitmap(300, 300, kGreenPixel));
  // The poster stands alone, so that the atlas grows by it, padded, as it comes.
  const size_t poster = sizeof(Pixel) * (20 + 2) * (800 + 2);
  for (const bool faded_at_once : {false, true}) {
    for (const auto& [name, size, alpha, hides, clipped] : cases) {
      if (faded_at_once && !hides) continue;
      SCOPED_TRACE(fmt::format("{}{}", name, faded_at_once ? ", faded at once" : ""));
      Restart();
      Group(root(), "paper").Fill()->Add<Image>();
      Picture("poster").Size(80, 2000).At(300, 0);
      Node* parent = &root();
      if (clipped) {
        parent = &*Group(root(), "frame").Size(1080, 1000);
        parent->SetClips(true);
      }
      Node& cover = Cover(*parent, size);
      if (clipped) cover.SetSortOrder({});
      cover.SetAlpha(alpha);
      Group(cover, "face").Size(300).At(-200, 300)->Add<Image>("face");
      builder_.Build();
      Atlas& atlas = Atlas::Instance();
      const size_t first = atlas.bytes();
      // Read again, they would be faults.
      const Bitmap face = Bitmap::Load(options_.content_folder / "face.png");
      const Bitmap poster_pixels = Bitmap::Load(options_.content_folder / "poster.png");
      std::ofstream(options_.content_folder / "face.png") << "damaged";
      if (!faded_at_once) {
        ASSERT_TRUE(BuildUntilDecoded(builder_));
        EXPECT_EQ(atlas.bytes(), first + (hides ? poster : 0));
        std::ofstream(options_.content_folder / "poster.png") << "damaged";
      }
      cover.SetAlpha(0.5f);
      // Half blue over the green poster and over the white paper, and half green over that.
      ExpectScreen({{{300, 0}, {0, 0.5f, 0.5f}}, {{0, -300}, {0.5f, 0.5f, 1}}, {{-200, 300}, {0.25f, 0.75f, 0.5f}}});
      EXPECT_EQ(TakeFaults(), 0);
      face.SavePng(options_.content_folder / "face.png");
      poster_pixels.SavePng(options_.content_folder / "poster.png");
    }
  }

  // A hidden picture that cannot be read is a fault once, when it has been decoded behind the cover, and not again in
  // the frames after, nor in the one where the cover fades and everything is drawn.
  AddPicture("torn", Bitmap(300, 300, kGreenPixel));
  std::ofstream(options_.content_folder / "torn.png") << "damaged";
  Restart();
  Group(root(), "torn").Size(300).At(300, 0)->Add<Image>("torn");
  Node& cover = Cover(root());
  builder_.Build();
  ASSERT_TRUE(BuildUntilDecoded(builder_));
  EXPECT_EQ(TakeFaults(), 1);
  for (int frame = 0; frame < 3; ++frame) builder_.Build();
  cover.SetAlpha(0.5f);
  builder_.Build();
  EXPECT_EQ(TakeFaults(), 0);
}

// The atlas starts afresh, and ends, while pictures that a cover hides are decoded: what comes of them afterwards goes
// into the new pages, and nothing that the decoding threads write into is freed.
TEST_F(DrawingTest, AFreshStartOfTheAtlasWhileHiddenPicturesDecodeLosesNothing) {
  constexpr int kPictures = 16;
  for (int i = 0; i < kPictures; ++i) {
    const int side = i % 4 == 3 ? 720 + 8 * i : 100 + 30 * i;
    AddPicture(fmt::format("h{}", i), Bitmap(side, side, Pixel{uint8_t(15 * i), 90, 200, 255}));
  }
  Restart();
  const auto place = [](int i) { return Vec2(-400 + 260 * (i % 4), -800 + 500 * (i / 4)); };
  for (int i = 0; i < kPictures; ++i) {
    Group(root(), fmt::format("h{}", i)).Size(200).At(place(i).x, place(i).y)->Add<Image>(fmt::format("h{}", i));
  }
  Node& cover = Cover(root());
  Atlas& atlas = Atlas::Instance();
  for (int round = 0; round < 4; ++round) {
    builder_.Build();
    for (int page = 0; page < 6; ++page) atlas.Add(Bitmap(2048, 2048, kRedPixel));
    const int generation = atlas.generation();
    builder_.Build();
    EXPECT_NE(atlas.generation(), generation);
  }
  ASSERT_TRUE(BuildUntilDecoded(builder_));
  for (int i = 0; i < kPictures; ++i) {
    std::ofstream(options_.content_folder / fmt::format("h{}.png", i)) << "damaged";
  }
  cover.Hide();
  std::vector<Spot> spots;
  for (int i = 0; i < kPictures; ++i) spots.push_back({place(i), Rgb(uint32_t(15 * i) << 16 | 90 << 8 | 200)});
  ExpectScreen(spots);
  EXPECT_EQ(TakeFaults(), 0);

  // And the atlas ends while they decode.
  for (int i = 0; i < kPictures; ++i) AddPicture(fmt::format("g{}", i), Bitmap(800, 800, kGreenPixel));
  Restart();
  for (int i = 0; i < kPictures; ++i) root().AddChild(fmt::format("g{}", i)).Add<Image>(fmt::format("g{}", i));
  Cover(root());
  builder_.Build();
  ASSERT_TRUE(Atlas::Instance().decoding());
  Restart();
  EXPECT_EQ(TakeFaults(), 0);
}

/// A PNG file written by hand: its rows filtered in turn by each of the five filters, its data split over two chunks.
class PngFile {
 public:
  PngFile(const Bitmap& bitmap, uint8_t depth = 8, uint8_t colour_type = 6) {
    std::string header;
    AppendNumber(header, bitmap.width());
    AppendNumber(header, bitmap.height());
    header += std::string{static_cast<char>(depth), static_cast<char>(colour_type), 0, 0, 0};
    const int channels = colour_type == 6 ? 4 : 1;
    std::string rows;
    const size_t row_size = static_cast<size_t>(bitmap.width()) * channels;
    std::vector<uint8_t> above(row_size, 0);
    for (int y = 0; y < bitmap.height(); ++y) {
      std::vector<uint8_t> row;
      for (int x = 0; x < bitmap.width(); ++x) {
        const Pixel& pixel = bitmap.at(x, y);
        if (channels == 4) {
          row.insert(row.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        } else {
          row.push_back(pixel.r);
        }
      }
      const int filter = y % 5;
      rows += static_cast<char>(filter);
      for (size_t i = 0; i < row_size; ++i) {
        const int a = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
        const int b = y > 0 ? above[i] : 0;
        const int c = y > 0 && i >= static_cast<size_t>(channels) ? above[i - channels] : 0;
        const int guess = a + b - c;
        const int paeth = std::abs(guess - a) <= std::abs(guess - b) && std::abs(guess - a) <= std::abs(guess - c) ? a
                          : std::abs(guess - b) <= std::abs(guess - c)                                             ? b
                                                                                                                   : c;
        const std::array<int, 5> predicted = {0, a, b, (a + b) / 2, paeth};
        rows += static_cast<char>(row[i] - predicted[filter]);
      }
      above = row;
    }
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    std::string compressed(libdeflate_zlib_compress_bound(compressor, rows.size()), '\0');
    compressed.resize(
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);

    bytes = "\x89PNG\r\n\x1a\n";
    AppendChunk("IHDR", header);
    AppendChunk("tEXt", std::string("Comment\0by hand", 15));
    AppendChunk("IDAT", compressed.substr(0, compressed.size() / 2));
    AppendChunk("IDAT", compressed.substr(compressed.size() / 2));
    AppendChunk("IEND", "");
  }

  std::string bytes;

 private:
  static void AppendNumber(std::string& text, uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(number >> shift & 0xff);
  }
  void AppendChunk(std::string_view type, const std::string& data) {
    AppendNumber(bytes, static_cast<uint32_t>(data.size()));
    const std::string checked = std::string(type) + data;
    bytes += checked;
    AppendNumber(bytes, libdeflate_crc32(0, checked.data(), checked.size()));
  }
};

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
}

TEST_F(DrawingTest, PictureFilesReadTheSameByEveryReader) {
  // Every colour and opacity varies, so that each filter predicts something.
  const Bitmap picture = Painted(37, 23, [](int x, int y) {
    return Pixel{static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x * y),
                 static_cast<uint8_t>(255 - x * 3)};
  });
  const std::string plain = PngFile(picture).bytes;
  EXPECT_TRUE(SamePixels(Bitmap::Decode(plain), picture));
  const std::filesystem::path file = data_folder() / "by_hand.png";
  std::ofstream(file, std::ios::binary) << plain;
  EXPECT_TRUE(SamePixels(Bitmap::Load(file), picture));
  EXPECT_TRUE(SamePixels(Bitmap::LoadPadded(file), picture.Padded()));

  // Written by the general writer, which picks filters of its own.
  const std::filesystem::path written = data_folder() / "written.png";
  picture.SavePng(written);
  EXPECT_TRUE(SamePixels(Bitmap::Load(written), picture));
  EXPECT_TRUE(SamePixels(Bitmap::LoadPadded(written), picture.Padded()));

  // Grey, which only the general reader knows.
  const Bitmap grey = Painted(9, 5, [](int x, int y) {
    const auto level = static_cast<uint8_t>(x * 20 + y);
    return Pixel{level, level, level, 255};
  });
  EXPECT_TRUE(SamePixels(Bitmap::Decode(PngFile(grey, 8, 0).bytes), grey));

  // A changed byte anywhere in the data, a cut file or a wrong size is refused, not shown as garbage.
  std::string damaged = plain;
  damaged[damaged.size() - 30] ^= 0x10;
  EXPECT_THROW(Bitmap::Decode(damaged), BitmapError);
  EXPECT_THROW(Bitmap::Decode(plain.substr(0, plain.size() - 20)), BitmapError);
  EXPECT_THROW(Bitmap::Decode(PngFile(Painted(0, 3, [](int, int) { return kRedPixel; })).bytes), BitmapError);

  // Nor is a file that the general reader refuses shown because the quick one would take it: a chunk whose type is not
  // four letters, or data that another chunk splits.
  constexpr size_t kCommentType = 8 + 25 + 4;
  std::string strange_chunk = plain;
  strange_chunk[kCommentType + 2] = '\xff';
  EXPECT_THROW(Bitmap::Decode(strange_chunk), BitmapError);
  const size_t data = plain.find("IDAT") - 4;
  const size_t comment_size = data - (kCommentType - 4);
  const size_t second_data = plain.find("IDAT", data + 8) - 4;
  std::string split_data = plain.substr(0, kCommentType - 4) + plain.substr(data, second_data - data) +
                           plain.substr(kCommentType - 4, comment_size) + plain.substr(second_data);
  ASSERT_EQ(split_data.size(), plain.size());
  EXPECT_THROW(Bitmap::Decode(split_data), BitmapError);

  // A file that claims a picture far larger than its data can hold is refused before a gigabyte is taken for it.
  std::string claims_more = plain;
  for (const size_t side : {16, 20}) claims_more.replace(side, 4, std::string("\0\0\x40\0", 4));
  const uint32_t check = libdeflate_crc32(0, claims_more.data() + 12, 17);
  for (int i = 0; i < 4; ++i) claims_more[29 + i] = static_cast<char>(check >> (24 - 8 * i));
  const pid_t reader = fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    const auto peak_kilobytes = [] {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      return usage.ru_maxrss;
    };
    const long before = peak_kilobytes();
    bool refused = false;
    try {
      Bitmap::Decode(claims_more);
    } catch (const BitmapError&) {
      refused = true;
    }
    _exit(refused && peak_kilobytes() - before < 64 << 10 ? 0 : 1);
  }
  int status = 0;
  waitpid(reader, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(DrawingTest, APictureTooLargeToBePackedLooksTheSame) {
  const std::filesystem::path file = options_.content_folder / "banner.png";
  const Bitmap padded = Bitmap::LoadPadded(file);
  const Bitmap expected = Bitmap::Load(file).Padded();
  ASSERT_EQ(padded.width(), expected.width());
  ASSERT_EQ(padded.height(), expected.height());
  EXPECT_TRUE(std::equal(padded.data(), padded.data() + padded.width() * padded.height(), expected.data()));

  Picture("banner").Size(2000, 50).At(0, 300);
  Picture("banner").Size(2000, 50).At(0, -300)->SetGrey(true);
  ExpectScreen({{{-250, 300}, kRed}, {{250, 300}, kWhite}, {{-250, -300}, Rgb(0x4c4c4c)}, {{250, -300}, kWhite}});
}

TEST_F(DrawingTest, ADamagedPictureIsOneFaultAndAFailedSaveIsReported) {
  std::ofstream(options_.content_folder / "wide.png") << "damaged";
  Picture("wide");
  builder_.Build();
  builder_.Build();
  EXPECT_EQ(TakeFaults(), 1);
  std::ofstream(options_.content_folder / "banner.png") << "damaged";
  Picture("banner");
  builder_.Build();
  builder_.Build();
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_FALSE(SaveScreenshot(data_folder() / "no folder" / "shot.png"));
}

TEST_F(DrawingTest, NoSeamOpensBetweenPicturesThatMeetInEitherRenderer) {
  AddPicture("panel", Painted(120, 120, [](int, int) { return kGreenPixel; }), 40);
  AddPicture("tile", Painted(64, 64, [](int, int) { return kGreenPixel; }));
  struct Area {
    Vec2 centre, size;
    float radius = 0;
    float alpha = 1;
  };
  // On a screen of 1.5 units to the pixel: a row of tiles that meet at the middle of the screen, as a board's cells
  // do; nine-slice panels; two squares that meet a fraction into a pixel; a square wider than the software cut; and
  // rounded cards a little more than four times as wide as the software cut, whose level bands the cut must halve at
  // the same points on both sides of each band's edge.
  constexpr float kTile = 114.6f;
  const Area row = {{0, -400}, {8 * kTile, kTile}};
  std::vector<Area> panels;
  for (int i = 0; i < 4; ++i) panels.push_back({{-405 + 270.7f * i, 700.5f + 1.1f * i}, {170.6f + 1.3f * i, 200.3f}});
  const Area meeting[] = {{{-298.4f, 0}, {302.4f, 300}}, {{4, 0}, {302.4f, 300}}};
  const Area both = {{-147.2f, 0}, {604.8f, 300}};
  const Area wide = {{3.3f, -700.2f}, {1050.5f, 101.7f}};
  std::vector<Area> cards;
  for (int i = 0; i < 4; ++i) cards.push_back({{-5.3f * i, 210 + 112.3f * i}, {776.5f + 4.9f * i, 96.2f}, 36});
  // A translucent one, where a pixel drawn twice shows as much as one left out.
  cards.push_back({{0, -860.4f}, {1050.3f, 40.2f}, 20, 0.5f});
  // All in a scaled group, as a board or a popup is, so that edges that meet come out a rounding error apart.
  constexpr float kScale = 0.955f;
  // By the screen's sides, columns of tiles turned and mirrored as a board's ground is, that meet on the middles of
  // pixels, each a rounding error short, as tiles that reach their edges through transforms of their own come out.
  constexpr float kTurnedTile = 75;
  constexpr int kTurnedTiles = 15;
  const Area columns[] = {{{-497.25f, -36.75f}, {kTurnedTile, kTurnedTiles * kTurnedTile}},
                          {{497.25f, -36.75f}, {kTurnedTile, kTurnedTiles * kTurnedTile}}};

  options_.window_pixels = {720, 1440};
  const char* const driver = std::getenv("SDL_VIDEODRIVER");
  const std::string old_driver = driver ? driver : "";
  for (const bool software : {false, true}) {
    SCOPED_TRACE(software ? "software" : "OpenGL");
    if (software) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
    Restart();
    Group(root(), "paper").Fill()->Add<Image>();
    const auto scaled = Group(root(), "scaled").Scale(kScale);
    const auto place = [&](const Area& area, std::string_view picture) {
      const auto node = Group(scaled, "part").Size(area.size / kScale).At(area.centre / kScale);
      if (area.radius > 0) {
        const Color color = kGreen.WithAlpha(area.alpha);
        node->Add<RoundedBox>(BoxStyle{.top = color, .bottom = color, .radius = area.radius / kScale});
      } else if (picture.empty()) {
        node->Add<Image>().SetColor(kGreen);
      } else {
        node->Add<Image>(picture);
      }
    };
    for (int i = 0; i < 8; ++i) place({{(i - 3.5f) * kTile, row.centre.y}, Vec2(kTile)}, "tile");
    for (const Area& panel : panels) place(panel, "panel");
    for (const Area& square : meeting) place(square, "");
    place(wide, "");
    for (const Area& card : cards) place(card, "");
    for (const Area& column : columns) {
      for (int j = 0; j < kTurnedTiles; ++j) {
        const Vec2 centre(column.centre.x, column.centre.y + (j - (kTurnedTiles - 1) / 2.f) * kTurnedTile);
        const auto tile = Group(scaled, "turned").Size((kTurnedTile - 0.0004f) / kScale).At(centre / kScale);
        tile.Rotate(90.f * (j % 4) - 90);
        if (j % 3 == 1) tile.Mirror();
        tile->Add<Image>("tile");
      }
    }

    const Bitmap shot = TakeScreenshot();
    std::vector<Area> areas = panels;
    areas.insert(areas.end(), {row, both, wide});
    areas.insert(areas.end(), cards.begin(), cards.end());
    areas.insert(areas.end(), std::begin(columns), std::end(columns));
    for (const Area& area : areas) {
      // A pixel in from the edges, which are drawn part covered.
      const glm::ivec2 low = glm::ivec2(glm::ceil(CanvasToPixels(area.centre - area.size / 2.f))) + 1;
      const glm::ivec2 high = glm::ivec2(glm::floor(CanvasToPixels(area.centre + area.size / 2.f))) - 2;
      // And, in the corners of a card, two pixels in from the curve.
      const Vec2 centre = CanvasToPixels(area.centre);
      const float radius = area.radius / 1.5f;
      const Vec2 straight = area.size / 3.f - radius;
      int off = 0;
      std::string first;
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          const Vec2 beyond = glm::max(glm::abs(Vec2(x, y) + 0.5f - centre) - straight, 0.f);
          if (radius > 0 && glm::length(beyond) > radius - 2) continue;
          const Pixel seen = shot.at(x, shot.height() - 1 - y);
          // Green over white paper.
          const float white = 255 * (1 - area.alpha);
          if (std::abs(seen.r - white) <= 6 && seen.g >= 249 && std::abs(seen.b - white) <= 6) continue;
          if (off++ == 0) first = fmt::format("pixel ({}, {}) is #{:02x}{:02x}{:02x}", x, y, seen.r, seen.g, seen.b);
        }
      }
      EXPECT_EQ(off, 0) << "in the area at " << area.centre.x << ", " << area.centre.y << ": " << first;
    }
  }
  if (driver) {
    setenv("SDL_VIDEODRIVER", old_driver.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

double TwiceTheArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  const Vec2 ab = b.position - a.position;
  const Vec2 ac = c.position - a.position;
  return std::abs(double{ab.x} * ac.y - double{ab.y} * ac.x);
}

TEST(SoftwareTrianglesTest, CutsLongRaysSmallAndDropsWhatCannotShow) {
  // A ray of the win's celebration, on which SDL's software rasteriser overran; one beside the screen, and one far off.
  const std::vector<DrawVertex> vertices = {{{0, 1026.2f}, {255, 226, 122, 255}, {0.028f, 0.682f}},
                                            {{720, 1045.1f}, {255, 226, 122, 255}, {0.229f, 0.682f}},
                                            {{720, 147.1f}, {255, 226, 122, 255}, {0.223f, 0.432f}},
                                            {{-400, 10}, {}, {}},
                                            {{-300, 10}, {}, {}},
                                            {{-350, 90}, {}, {}},
                                            {{1e6f, 0}, {}, {}}};
  const std::vector<int> indices = {0, 1, 2, 3, 4, 5, 0, 1, 6};
  SoftwareTriangles cut;
  cut.Prepare(vertices, indices, {720, 1440});

  ASSERT_FALSE(cut.indices.empty());
  double area = 0;
  for (size_t first = 0; first < cut.indices.size(); first += 3) {
    const DrawVertex& a = cut.vertices[cut.indices[first]];
    const DrawVertex& b = cut.vertices[cut.indices[first + 1]];
    const DrawVertex& c = cut.vertices[cut.indices[first + 2]];
    // Small enough for the rasteriser, though a thin one may stay long.
    EXPECT_LE(TwiceTheArea(a, b, c), SoftwareTriangles::kLargestTwiceArea);
    for (const DrawVertex* p : {&a, &b, &c}) {
      // Colours and the picture follow the cut.
      EXPECT_EQ(p->color.g, 226);
      EXPECT_GE(p->uv.y, 0.43f);
    }
    area += TwiceTheArea(a, b, c);
  }
  EXPECT_NEAR(area, TwiceTheArea(vertices[0], vertices[1], vertices[2]), 1);
}

// SDL's rasteriser draws into a target whose rows lie inside a larger buffer, so that whatever it writes beside the
// target lands in a margin that must keep its pattern. Thin triangles reach from one end of the reach to the other,
// with long sides that are nearly level or upright, which the cut leaves whole.
TEST(SoftwareTrianglesTest, ThinTrianglesAcrossTheWholeReachWriteOnlyIntoTheTarget) {
  constexpr int kWidth = 720;
  constexpr int kHeight = 1440;
  constexpr int kMargin = 512;
  constexpr int kStride = kWidth + 2 * kMargin;
  constexpr uint32_t kGuard = 0x5a5a5a5a;
  std::vector<uint32_t> buffer(static_cast<size_t>(kStride) * (kHeight + 2 * kMargin), kGuard);
  uint32_t* const target = buffer.data() + static_cast<size_t>(kMargin) * kStride + kMargin;
  // Draws into a target of that width, in the buffer's rows, and counts the pixels written inside the true target
  // and beside it.
  const auto draw = [&](int width, const std::vector<DrawVertex>& corners) {
    std::fill(buffer.begin(), buffer.end(), kGuard);
    for (int row = 0; row < kHeight; ++row) std::fill_n(target + static_cast<size_t>(row) * kStride, kWidth, 0u);
    DrawInSoftware(corners, std::vector<int>{0, 1, 2}, target, {width, kHeight}, kStride);
    std::pair<int, int> drawn_and_beside;
    for (int y = 0; y < kHeight + 2 * kMargin; ++y) {
      for (int x = 0; x < kStride; ++x) {
        const bool inside = y >= kMargin && y < kMargin + kHeight && x >= kMargin && x < kMargin + kWidth;
        const uint32_t pixel = buffer[static_cast<size_t>(y) * kStride + x];
        (inside ? drawn_and_beside.first : drawn_and_beside.second) += pixel != (inside ? 0 : kGuard);
      }
    }
    return drawn_and_beside;
  };

  constexpr float kFar = 8191.5f;  // Just within the reach.
  const auto corner = [](float x, float y) { return DrawVertex{{x, y}, {255, 226, 122, 255}, {0.5f, 0.5f}}; };
  const struct {
    const char* what;
    std::vector<DrawVertex> corners;
  } cases[] = {
      {"level, across the whole reach", {corner(-kFar, 700), corner(kFar, 701), corner(kFar, 703)}},
      {"level, from far beside into a corner", {corner(-kFar, -3), corner(2, 6), corner(kFar, 4)}},
      {"upright, across the whole reach", {corner(360, -kFar), corner(361, kFar), corner(364, kFar)}},
      {"upright, from far above into a corner", {corner(-2, -kFar), corner(1, 2), corner(5, kFar)}},
      {"as slanting as a side is left whole", {corner(-kFar, 600), corner(kFar, 664), corner(kFar, 666)}},
      {"as steep as a side is left whole", {corner(300, -kFar), corner(364, kFar), corner(367, kFar)}},
      {"diagonal, corner to corner", {corner(-kFar, -kFar), corner(kFar, kFar), corner(kFar, kFar - 3)}},
      {"a sliver along the bottom edge",
       {corner(-kFar, kHeight - 0.5f), corner(kFar, kHeight - 1.5f), corner(kFar, kHeight + 0.5f)}},
      {"a sliver along the right edge",
       {corner(kWidth - 0.5f, -kFar), corner(kWidth + 0.5f, kFar), corner(kWidth - 1.5f, kFar)}},
  };
  for (const auto& [what, corners] : cases) {
    const auto [drawn, beside] = draw(kWidth, corners);
    EXPECT_GT(drawn, 0) << what << ": the triangle shows";
    EXPECT_EQ(beside, 0) << what << ": pixels written beside the target";
  }
  // The margin does see a write beside the target: here SDL is told that the target is wider than it is.
  EXPECT_GT(draw(kWidth + 8, cases[0].corners).second, 0);
}

}  // namespace
}  // namespace orvane
