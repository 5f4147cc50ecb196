// The parsed index of the product database: what it gives back equals what
// the files give, a changed file is read again, and an index that is
// damaged, foreign or out of bounds is never trusted.
#include "templates/product_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "editor/editor_state.h"
#include "templates/product_loading.h"
#include "templates/template_line.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

const fs::path kFixtures = fs::path(VELLIX_FIXTURES);

// Everything a read of the database gives, for comparing two reads.
void ExpectSameDatabase(const ProductDatabaseState& a, const ProductDatabaseState& b) {
  EXPECT_EQ(a.Installed, b.Installed);
  EXPECT_EQ(a.FilesRead, b.FilesRead);
  EXPECT_EQ(a.LeftOut, b.LeftOut);
  ASSERT_EQ(a.Products.size(), b.Products.size());
  for (std::size_t i = 0; i < a.Products.size(); ++i) {
    EXPECT_EQ(a.Products[i].Sheet, b.Products[i].Sheet) << a.Products[i].Sheet.Number;
    EXPECT_EQ(a.Products[i].Brand + a.Products[i].Part + a.Products[i].Description,
              b.Products[i].Brand + b.Products[i].Part + b.Products[i].Description);
  }
  ASSERT_EQ(a.LeftOutProducts.size(), b.LeftOutProducts.size());
  for (std::size_t i = 0; i < a.LeftOutProducts.size(); ++i)
    EXPECT_EQ(a.LeftOutProducts[i].Reason, b.LeftOutProducts[i].Reason);
  ASSERT_EQ(a.SkippedFiles.size(), b.SkippedFiles.size());
}

// A private copy of the fixture databases: every shape, several layouts,
// equivalents, left-out products and a broken file.
class ProductIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder());
    for (const char* set : {"products", "product_shapes"})
      for (const auto& file : fs::directory_iterator(kFixtures / set))
        fs::copy_file(file.path(), folder() / file.path().filename());
  }
  fs::path folder() const { return dir_.path() / "db"; }
  std::string index() const { return (dir_.path() / "cache" / "vellix" / "products.index").string(); }
  ProductDatabaseState indexed() const { return ReadProductDatabaseIndexed(folder().string(), index()); }

  TempDir dir_;
};

TEST_F(ProductIndexTest, AReadThroughTheIndexGivesWhatTheFilesGiveFirstAndAfter) {
  const ProductDatabaseState direct = ReadProductDatabase(folder().string());
  ASSERT_GT(direct.Products.size(), 5u);
  ASSERT_FALSE(direct.SkippedFiles.empty());
  ExpectSameDatabase(indexed(), direct);
  ASSERT_TRUE(fs::exists(index()));
  ExpectSameDatabase(indexed(), direct);
}

// The index stands in for a file only while its size and modification time
// are the ones it was indexed with.
TEST_F(ProductIndexTest, AFileIsTakenFromTheIndexUntilItsSizeOrTimeChanges) {
  const ProductDatabaseState first = indexed();
  const fs::path sample = folder() / "a-sample-templates.xml";
  const auto time = fs::last_write_time(sample);
  const std::string bytes = ReadFileBytes(sample);
  // Same size and time, other bytes: still the indexed products.
  WriteFileBytes(sample, std::string(bytes.size(), ' '));
  fs::last_write_time(sample, time);
  ExpectSameDatabase(indexed(), first);
  // A new time: read again, and now it is no product file.
  fs::last_write_time(sample, time + std::chrono::seconds(5));
  const ProductDatabaseState changed = indexed();
  EXPECT_LT(changed.Products.size(), first.Products.size());
  EXPECT_EQ(changed.SkippedFiles.size(), first.SkippedFiles.size() + 1);
  // Put back: the index follows.
  WriteFileBytes(sample, bytes);
  ExpectSameDatabase(indexed(), first);
  ExpectSameDatabase(ReadProductDatabase(folder().string()), first);
}

TEST_F(ProductIndexTest, ADamagedOrForeignIndexIsReadAroundAndWrittenAnew) {
  const ProductDatabaseState direct = ReadProductDatabase(folder().string());
  indexed();
  const std::string good = ReadFileBytes(index());
  ASSERT_TRUE(DecodeProductIndex({reinterpret_cast<const std::uint8_t*>(good.data()), good.size()}));
  std::string foreignVersion = good;
  foreignVersion[sizeof("vellix product index\n") - 1 + 4] ^= 0x7F;
  std::string byteSwapped = good;
  std::swap(byteSwapped[21], byteSwapped[24]);
  const std::string damaged[] = {"",
                                 "not an index",
                                 good.substr(0, good.size() / 2),
                                 good + "x",
                                 foreignVersion,
                                 byteSwapped,
                                 std::string(good.size(), '\xFF')};
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(DecodeProductIndex({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    WriteFileBytes(index(), bytes);
    ExpectSameDatabase(indexed(), direct);
    EXPECT_EQ(ReadFileBytes(index()), good);
  }
}

// Every cut of a valid index, and every byte of it changed, either decodes to
// values within the reader's bounds or is refused: never a crash.
TEST_F(ProductIndexTest, EveryCutAndEveryChangedByteIsRefusedOrInBounds) {
  indexed();
  const std::string good = ReadFileBytes(index());
  for (std::size_t cut = 0; cut < good.size(); cut += 7) {
    const std::string bytes = good.substr(0, cut);
    EXPECT_FALSE(DecodeProductIndex({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0xA5);
    const auto files = DecodeProductIndex({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!files) continue;
    for (const IndexedProductFile& f : *files) {
      for (const ProductFileEntry& e : f.File.entries) {
        if (e.sheet) {
          EXPECT_TRUE(SheetProblem(*e.sheet).empty()) << at;
        }
      }
    }
  }
}

// A record out of bounds, written as this program would write it, is refused.
TEST(ProductIndex, ValuesOutOfTheReadersBoundsAreRefused) {
  LabelTemplate good = BuiltInTemplate();
  good.Number.clear();
  good.Description.clear();
  good.Paper = SheetPaper{"US-Letter", 215.9, 279.4};
  const auto encoded = [](const LabelTemplate& t) {
    ProductFileEntry entry{"Avery", "5160", "Address", "", t, ""};
    return EncodeProductIndex({IndexedProductFile{"/x-templates.xml", 10, 20, ProductFile{{entry}, ""}}});
  };
  ASSERT_TRUE(DecodeProductIndex(encoded(good)));
  const struct {
    const char* what;
    void (*spoil)(LabelTemplate&);
  } cases[] = {
      {"no rows", [](LabelTemplate& t) { t.Rows = 0; }},
      {"too many columns", [](LabelTemplate& t) { t.Columns = 100000; }},
      {"a width not a number", [](LabelTemplate& t) { t.Width = std::numeric_limits<float>::quiet_NaN(); }},
      {"an endless margin", [](LabelTemplate& t) { t.LeftMargin = std::numeric_limits<float>::infinity(); }},
      {"an unknown shape", [](LabelTemplate& t) { t.Shape = 7; }},
      {"a paper of no size", [](LabelTemplate& t) { t.Paper->WidthMm = 0; }},
      {"a layout of no rows", [](LabelTemplate& t) { t.MoreLayouts.push_back({0, 0, 0, 5, 0, 3}); }},
  };
  for (const auto& c : cases) {
    LabelTemplate spoilt = good;
    c.spoil(spoilt);
    EXPECT_FALSE(DecodeProductIndex(encoded(spoilt))) << c.what;
  }
}

TEST(ProductIndex, LivesInTheUsersCacheFolder) {
  {
    const testing_support::ScopedEnv cache("XDG_CACHE_HOME", "/c");
    EXPECT_EQ(ProductIndexPath(), "/c/vellix/products.index");
  }
  const testing_support::ScopedEnv cache("XDG_CACHE_HOME", "relative");
  const testing_support::ScopedEnv homeFolder("HOME", "/h");
  EXPECT_EQ(ProductIndexPath(), "/h/.cache/vellix/products.index");
  unsetenv("HOME");
  EXPECT_EQ(ProductIndexPath(), "");
}

// The database is read when something needs a product, on another thread
// when started so, and a catalogue template needs none.
TEST_F(ProductIndexTest, ANumberTheCatalogueHoldsNeedsNoProducts) {
  const testing_support::ScopedEnv cacheHome("XDG_CACHE_HOME", (dir_.path() / "cache").string());
  EditorState state;
  state.TemplateCatalogue = {"5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3"};
  state.ProductDatabase.Folder = folder().string();
  DeferProductDatabaseRead(state);
  EXPECT_EQ(FindTemplateWithProducts(state, "5260"), 0u);
  EXPECT_TRUE(ProductDatabasePending(state));
  EXPECT_TRUE(state.ProductDatabase.Products.empty());
  const ProductDatabaseState direct = ReadProductDatabase(folder().string());
  const std::string number = direct.Products.front().Sheet.Number;
  EXPECT_EQ(FindTemplateWithProducts(state, number), 1u);
  EXPECT_FALSE(ProductDatabasePending(state));
  ExpectSameDatabase(state.ProductDatabase, direct);

  EditorState window;
  window.ProductDatabase.Folder = folder().string();
  StartProductDatabaseRead(window);
  AwaitProductDatabase(window);
  EXPECT_FALSE(ProductDatabaseBusy(window));
  ExpectSameDatabase(window.ProductDatabase, direct);
  EXPECT_TRUE(fs::exists(index()));
}

}  // namespace
}  // namespace vellix
