// Hostile and broken metafiles: each gives a clear error or plays cleanly,
// never reading outside its bytes, and loops stay bounded by the data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "metafile_builder.h"
#include "platform/files/atomic_file.h"

namespace {

using wmftest::Dword;
using wmftest::MetafileBuilder;
using wmftest::Words;
namespace r = wmf;

// The bounding box alone settles the frame here, so a test needs no window records. With neither a
// box nor a window extent, parsing fails with "how large".
MetafileBuilder Framed() {
  MetafileBuilder b;
  b.placeable(0, 0, 100, 100, 96);
  return b;
}

// Writes the low byte first, as the format stores its numbers. at() throws on a wrong offset
// instead of writing past the vector.
void Put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.at(at + i) = static_cast<std::uint8_t>(x >> (8 * i));
}

// Returns the reason the parser gives for bytes that it must refuse. If they do parse, the
// expectation fails here, before the caller looks at the text.
std::string ParseError(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  const auto mf = wmf::ParseMetafile(bytes, error);
  EXPECT_FALSE(mf);
  return error;
}

TEST(Malformed, FilesThatDoNotParse) {
  const auto good = Framed().add(r::kRectangle, {10, 10, 0, 0}).bytes();
  // The placeable header takes 4 + 2 + 10 + 4 + 2 = 22 bytes and the standard header 18, so the
  // size field of the first record starts at byte 40.
  constexpr std::size_t kFirstRecord = 22 + 18;
  auto sizeZero = good;
  Put32(sizeZero, kFirstRecord, 0);
  auto pastEnd = good;
  Put32(pastEnd, kFirstRecord, 1000);
  // Sizes count 16-bit words. Doubled in 32 bits this one wraps to 2^32 - 2, and added to offset
  // 40 it gives 38, which would seem to lie inside the file.
  auto hugeSize = good;
  Put32(hugeSize, kFirstRecord, 0xFFFFFFFF);
  auto badType = good;
  // The low byte of the standard header's type. The placeable checksum covers the first 20 bytes,
  // so it still matches and the type is what gets refused.
  badType[22] = 7;
  // The good file has 60 bytes: headers up to 40, the rectangle up to 54, the end record up to 60.
  // Cutting 10 leaves 10 of the rectangle's 14 bytes; cutting 2 leaves the end record its size but
  // no function word.
  const struct { const char* name; std::vector<std::uint8_t> bytes; const char* message; } cases[] = {
      {"empty", {}, "not a Windows metafile"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!', '!', '!'},
       "not a Windows metafile"},
      {"placeable key only", {0xD7, 0xCD, 0xC6, 0x9A, 0, 0}, "placeable header"},
      {"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 30), "header"},
      {"unknown header type", badType, "not a Windows metafile"},
      {"record size 0", sizeZero, "invalid size"},
      {"record past the end", pastEnd, "past the end"},
      {"record size 2^32 - 1", hugeSize, "past the end"},
      {"cut inside a record", std::vector<std::uint8_t>(good.begin(), good.end() - 10), "past the end"},
      {"cut inside a record header", std::vector<std::uint8_t>(good.begin(), good.end() - 2), "incomplete"},
      {"plain without a window", MetafileBuilder().add(r::kRectangle, {10, 10, 0, 0}).bytes(), "how large"},
      {"empty box, no window", MetafileBuilder().placeable(5, 5, 5, 9, 96).bytes(), "how large"},
  };
  for (const auto& c : cases) EXPECT_NE(ParseError(c.bytes).find(c.message), std::string::npos) << c.name;
}

// An empty bounding box would make the natural size zero (and the preview's
// fit divide by zero): the window the records set up is the frame instead.
TEST(Malformed, EmptyBoundingBoxFallsBackToTheWindow) {
  std::string error;
  // Window extents are stored height first, so {50, 80} is 80 wide and 50 high. The 1440 units per
  // inch do not scale the result.
  const auto mf = wmf::ParseMetafile(
      MetafileBuilder().placeable(0, 0, 0, 0, 1440).add(r::kSetWindowExt, {50, 80}).bytes(), error);
  ASSERT_TRUE(mf) << error;
  EXPECT_EQ(mf->naturalSize(), (gdi::Size{80, 50}));
}

TEST(Malformed, MissingEndRecordIsAccepted) {
  std::string error;
  const auto mf = wmf::ParseMetafile(Framed().add(r::kRectangle, {10, 10, 0, 0}).bytes(false), error);
  ASSERT_TRUE(mf) << error;
  // The rectangle is the one record. An end record, when present, is counted too.
  EXPECT_EQ(mf->records.size(), 1u);
}

TEST(Malformed, LoadingReportsThePath) {
  std::string error;
  EXPECT_FALSE(wmf::LoadMetafileFile("/nonexistent/clip.wmf", error));
  EXPECT_NE(error.find("/nonexistent/clip.wmf"), std::string::npos) << error;
}

// Large real drawings load (up to 256 MB); a longer file is refused before it
// is read, its size and the limit given in MB. The files are sparse, so
// nothing large is written to disk.
TEST(Malformed, FilesUpTo256MbAreRead) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vellix-wmf-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::vector<std::uint8_t> drawing = Framed().add(r::kRectangle, {10, 10, 0, 0}).bytes();
  auto sparseFile = [&](const char* name, std::uintmax_t size) {
    const std::string path = (dir / name).string();
    std::string error;
    EXPECT_TRUE(files::WriteFileBytes(path, drawing, error)) << error;
    // Growing the file after the write keeps the drawing at its start and makes the rest read as
    // zeros.
    std::filesystem::resize_file(path, size);
    return path;
  };
  std::string error;
  const auto large = wmf::LoadMetafileFile(sparseFile("large.wmf", std::uintmax_t{79} << 20), error);
  ASSERT_TRUE(large) << error;
  EXPECT_EQ(large->records.size(), 2u);  // the rectangle and the end record; the zeros after are not read

  // One byte more than 300 MB is reported as 301 MB, so the size in the message is rounded up.
  const std::string tooLong = sparseFile("too-long.wmf", (std::uintmax_t{300} << 20) + 1);
  EXPECT_FALSE(wmf::LoadMetafileFile(tooLong, error));
  EXPECT_NE(error.find("It is 301 MB, more than the 256 MB this program reads."), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

// A metafile that parses but holds a record the player must refuse. `skipped` is an exact count,
// so the good records around the bad one still have to play.
struct PlayCase {
  const char* name;
  MetafileBuilder builder;
  std::size_t skipped;
  const char* message;  // part of the first problem
};

// add() works out the size field from the words it is given, so these records are well framed and
// get through the parser. The faults lie in their parameters, which the player has to check
// against the record's length and its own state.
std::vector<PlayCase> BadRecords() {
  std::vector<PlayCase> c;
  c.push_back({"polygon count beyond its points", Framed().add(r::kPolygon, {30000, 1, 2, 3, 4}), 1, "fewer points"});
  c.push_back({"polyline count beyond its points", Framed().add(r::kPolyline, {65535, 1, 2}), 1, "fewer points"});
  // The two counts add up to 131070 points, which would wrap to 65534 in 16 bits. Three words
  // follow them, enough for one whole point.
  c.push_back({"polypolygon counts beyond its points",
               Framed().add(r::kPolyPolygon, {2, 65535, 65535, 1, 2, 3}), 1, "fewer points"});
  c.push_back({"polypolygon polygons beyond the record", Framed().add(r::kPolyPolygon, {40000, 3}), 1,
               "fewer polygons"});
  c.push_back({"select out of range", Framed().add(r::kSelectObject, {999}), 1, "does not exist"});
  c.push_back({"select an empty slot", Framed().add(r::kSelectObject, {0}), 1, "does not exist"});
  // The first delete succeeds and empties the slot, so one record is skipped and not two.
  c.push_back({"delete twice",
               Framed().add(r::kCreateBrushIndirect, {0, 0, 0, 0}).add(r::kDeleteObject, {0}).add(r::kDeleteObject, {0}),
               1, "does not exist"});
  c.push_back({"restore without save", Framed().add(r::kRestoreDc, {-5}), 1, "RestoreDC"});
  c.push_back({"rectangle too short", Framed().add(r::kRectangle, {1, 2}), 1, "too short"});
  c.push_back({"text count beyond its bytes", Framed().add(r::kTextOut, {60000, 'a', 0, 0}), 1, "fewer characters"});
  // Options 0 mean that no rectangle is stored, so the text comes next: 5000 characters against
  // the two bytes of one word.
  c.push_back({"ext text count beyond its bytes", Framed().add(r::kExtTextOut, {0, 0, 5000, 0, 'a'}), 1,
               "fewer characters"});
  c.push_back({"zero window extent", Framed().add(r::kSetWindowExt, {0, 100}), 1, "zero extent"});
  c.push_back({"zero scale denominator", Framed().add(r::kScaleWindowExt, {0, 1, 0, 1}), 1, "invalid factors"});
  c.push_back({"fill region without region", Framed().add(r::kFillRegion, {3, 4}), 1, "region"});
  // The 40-byte header is whole, but 8 rows of 24 bytes should follow it and none does.
  c.push_back({"bitmap header only",
               Framed().add(r::kStretchDib, Words({Dword(0xCC0020), {0, 8, 8, 0, 0, 10, 10, 0, 0},
                                                   {40, 0, 8, 0, 8, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})),
               1, "truncated"});
  // 20000 rows of 60000 bytes would take 1.2 GB. The pixels are absent here too, so the expected
  // reason also fixes the order: dimensions are checked before the length of the data.
  c.push_back({"bitmap of 20000 x 20000",
               Framed().add(r::kStretchDib, Words({Dword(0xCC0020), {0, 8, 8, 0, 0, 10, 10, 0, 0},
                                                   {40, 0, 20000, 0, 20000, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})),
               1, "too large"});
  c.push_back({"bitmap with a negative header size",
               Framed().add(r::kDibBitBlt, Words({Dword(0xCC0020), {0, 0, 8, 8, 0, 0}, {0xFFFF, 0xFFFF, 1, 0, 1, 0}})),
               1, "invalid header"});
  c.push_back({"pattern brush without bitmap", Framed().add(r::kDibCreatePatternBrush, {5, 0}), 1, "truncated"});
  return c;
}

TEST(Malformed, BadRecordsAreSkippedWithAReason) {
  for (auto& c : BadRecords()) {
    wmf::PlayResult result;
    wmftest::Play(c.builder.bytes(), 50, 50, &result);
    EXPECT_EQ(result.skipped, c.skipped) << c.name;
    EXPECT_NE(result.firstProblem.find(c.message), std::string::npos) << c.name << ": " << result.firstProblem;
  }
}

TEST(Malformed, ObjectTableIsBounded) {
  // `b` has to be a copy: objects() returns a reference to the temporary from Framed(), which is
  // gone after this line. The header declares 0 objects, yet the records below still get slots.
  auto b = Framed().objects(0);
  for (int i = 0; i < 4100; ++i) b.add(r::kCreateBrushIndirect, {0, 0, 0, 0});
  // Slot 4095 is the last of 4096. Were it empty, this select would be a fifth skip on top of the
  // 4100 - 4096 = 4 refused brushes.
  b.add(r::kSelectObject, {4095});
  wmf::PlayResult result;
  wmftest::Play(b.bytes(), 10, 10, &result);
  EXPECT_EQ(result.skipped, 4u);
  EXPECT_NE(result.firstProblem.find("more objects"), std::string::npos);
}

TEST(Malformed, SaveDcNestingIsBounded) {
  auto b = Framed();
  for (int i = 0; i < 1100; ++i) b.add(r::kSaveDc, {});
  b.add(r::kRestoreDc, {1});
  wmf::PlayResult result;
  wmftest::Play(b.bytes(), 10, 10, &result);
  EXPECT_EQ(result.skipped, 1100u - 1024u);
  // The 1024 accepted saves and the restore. The end record does not count as played.
  EXPECT_EQ(result.played, 1025u);
}

TEST(Malformed, HugeCoordinatesAndPensStayCheap) {
  auto b = Framed();
  // With a window of 1 x 1 on 60 pixels, a coordinate of 32767 lies almost two million pixels out,
  // and the pen is as wide.
  b.add(r::kCreatePenIndirect, Words({{0, 32767, 0}, Dword(0)}))
      .add(r::kSelectObject, {0})
      .add(r::kSetWindowExt, {1, 1})  // every logical unit is the whole picture
      .add(r::kEllipse, {32767, 32767, -32768, -32768})
      .add(r::kArc, {1, 1, 0, 0, 32767, 32767, -32768, -32768})
      .add(r::kPolyline, {3, -32768, -32768, 32767, 32767, 0, 32767})
      .add(r::kRoundRect, {32767, 32767, 32767, 32767, -32768, -32768});
  wmf::PlayResult result;
  const gdi::Bitmap bmp = wmftest::Play(b.bytes(), 60, 60, &result);
  EXPECT_EQ(result.skipped, 0u) << result.firstProblem;
}

// Every fixture with bytes flipped at pseudo-random places: parsing and
// playback must stay within the data (run under AddressSanitizer to see
// any stray read) and never hang.
TEST(Malformed, MutatedFixturesParseOrFailCleanly) {
  // A fixed seed makes a failure repeatable. The sequence runs on from one fixture to the next, so
  // a change to the list also changes the mutations of the names after it.
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (const char* name : {"shapes", "lines", "hatch", "arcs", "polypoly", "savedc", "bitmap", "house"}) {
    std::string error;
    const auto original = files::ReadFileBytes(std::string(VELLIX_FIXTURES) + "/wmf/" + name + ".wmf", 1 << 20, error);
    ASSERT_TRUE(original) << error;
    for (int round = 0; round < 150; ++round) {
      auto bytes = *original;
      const int flips = 1 + next() % 4;
      for (int i = 0; i < flips; ++i) bytes[next() % bytes.size()] = static_cast<std::uint8_t>(next() >> 24);
      // Cutting comes after the byte changes, which take their position modulo the size. The new
      // length can be 0, and a division by that would fail.
      if (next() % 4 == 0) bytes.resize(next() % bytes.size());
      const auto mf = wmf::ParseMetafile(bytes, error);
      if (!mf) {
        EXPECT_FALSE(error.empty());
        continue;
      }
      gdi::Bitmap bmp(40, 40);
      gdi::DeviceContext dc(bmp);
      // Skipped records are fine here, so the result is not looked at. wmftest::Play would not do,
      // as it counts a parse failure as a test failure.
      wmf::PlayMetafile(*mf, dc, {0, 0, 40, 40});
    }
  }
}

}  // namespace
