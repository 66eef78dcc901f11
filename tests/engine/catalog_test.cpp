#include "engine/catalog/catalog.h"

#include <fstream>

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"
#include "tests/support/hostile_files.h"

namespace orvane {
namespace {

using CatalogTest = EngineTest;

TEST_F(CatalogTest, IgnoresCaseAndExtensionAndNamesANodeAfterItsPath) {
  Catalog& catalog = Catalog::Instance();
  EXPECT_EQ(catalog.FindPicture("ICONS/Heart.png"), &catalog.Picture("icons/heart"));
  EXPECT_EQ(catalog.FindPicture("icons/none"), nullptr);
  catalog.AddLayout("ui/thing", [](Node&) {});
  EXPECT_EQ(Spawn("UI/Thing", root()).name(), "Thing");
}

TEST_F(CatalogTest, APrefixGathersThePicturesUnderItInOrder) {
  Catalog& catalog = Catalog::Instance();
  const std::vector<const PictureAsset*> icons = catalog.PicturesUnder("Icons/");
  EXPECT_THAT(icons, testing::Contains(&catalog.Picture("icons/heart")));
  EXPECT_TRUE(std::ranges::is_sorted(icons, {}, &PictureAsset::path));
  for (const PictureAsset* icon : icons) EXPECT_TRUE(icon->path.starts_with("icons/")) << icon->path;
  EXPECT_THAT(catalog.PicturesUnder("icons/none/"), testing::IsEmpty());
}

TEST_F(CatalogTest, AskingAfterAMissingPathIsNoFault) {
  Catalog& catalog = Catalog::Instance();
  EXPECT_FALSE(catalog.HasText("no/such"));
  EXPECT_FALSE(catalog.FindText("no/such"));
  EXPECT_EQ(catalog.FindLayout("no/such"), nullptr);
  EXPECT_TRUE(catalog.FindSound("no/such").empty());
  EXPECT_TRUE(catalog.FindFont("no/such").empty());
  EXPECT_TRUE(catalog.HasText("SETTINGS.json"));
}

TEST_F(CatalogTest, ReadsAFileUnderResourcesInPlaceOfTheShippedOneButNothingOutside) {
  Catalog& catalog = Catalog::Instance();
  EXPECT_NE(catalog.Text("settings"), "mine");
  std::filesystem::create_directories(catalog.override_folder());
  std::ofstream(catalog.override_folder() / "Settings.json") << "mine";
  std::ofstream(data_folder() / "secret.txt") << "secret";
  EXPECT_EQ(catalog.Text("settings"), "mine");
  EXPECT_FALSE(catalog.FindText("../secret"));
}

TEST_F(CatalogTest, ReadsNoLinkUnderResourcesNorAResourcesThatIsALink) {
  Catalog& catalog = Catalog::Instance();
  const Decoy decoy;
  const std::filesystem::path overrides = catalog.override_folder();
  std::filesystem::create_directories(overrides / "levels");
  std::filesystem::create_symlink(decoy.file(), overrides / "levels/level1.txt");
  std::filesystem::create_symlink(decoy.folder(), overrides / "linked");
  EXPECT_NE(catalog.FindText("levels/level1"), Decoy::kBytes);
  EXPECT_FALSE(catalog.FindText("linked/file"));

  std::filesystem::remove_all(overrides);
  std::filesystem::create_directory_symlink(decoy.folder(), overrides);
  EXPECT_FALSE(catalog.FindText("file"));
  EXPECT_EQ(decoy.Changes(), "");
}

// A file under Resources that the game cannot use stands in for nothing: the shipped text is read, as if it were not
// there, so that a level stays playable.
TEST_F(CatalogTest, AnOverrideThatCannotBeUsedLeavesTheShippedTextInPlace) {
  Catalog& catalog = Catalog::Instance();
  const std::string shipped = catalog.Text("settings");
  const Decoy decoy;
  std::filesystem::create_directories(catalog.override_folder());
  // A second name of a file elsewhere is found like a regular file, but is refused when it is opened.
  std::filesystem::create_hard_link(decoy.file(), catalog.override_folder() / "Settings.json");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(catalog.HasText("settings"));
  EXPECT_EQ(catalog.FindText("settings"), shipped);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Settings.json is a file with other names"));
  EXPECT_EQ(decoy.Changes(), "");

  // Nor is one larger than any text of the game's read, while one at the bound is.
  std::filesystem::remove(catalog.override_folder() / "Settings.json");
  for (const std::size_t size : {kMaxOverrideBytes, kMaxOverrideBytes + 1}) {
    const std::string text(size, ' ');
    std::ofstream(catalog.override_folder() / "Settings.json") << text;
    testing::internal::CaptureStderr();
    EXPECT_EQ(catalog.FindText("settings"), size == kMaxOverrideBytes ? text : shipped) << size;
    EXPECT_EQ(testing::internal::GetCapturedStderr().find(fmt::format("is larger than {} bytes", kMaxOverrideBytes)) !=
                  std::string::npos,
              size > kMaxOverrideBytes);
  }
}

// A process that has used up its descriptors cannot read the game's own texts: the fault says so, and does not
// claim that there is no such text.
TEST_F(CatalogTest, AShippedTextThatCannotBeReadNowIsAFaultThatSaysWhy) {
  if (!kDescriptorsMayRunOut) GTEST_SKIP() << "no descriptors can be used up under the sanitizers";
  Catalog& catalog = Catalog::Instance();
  const DescriptorsLeft descriptors(0);
  try {
    catalog.Text("settings");
    ADD_FAILURE() << "the text was read";
  } catch (const Fault& fault) {
    EXPECT_THAT(fault.what(), testing::HasSubstr("the text \"settings\" cannot be read (Too many open files)"));
  }
}

}  // namespace
}  // namespace orvane
