// Hostile input at the program's edges. Each case runs in a child process
// that is killed after a minute; it must finish, pass its checks and add no
// more than a few hundred MB to the process's peak memory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "bounded_run.h"
#include "editor/editor_state.h"
#include "editor/import_state.h"
#include "editor/label_file_names.h"
#include "editor/label_files_state.h"
#include "editor/merge_state.h"
#include "fields/data_list.h"
#include "fields/fields_file.h"
#include "fields/record_text.h"
#include "labels/label_files.h"
#include "labels/thumbs_dialog.h"
#include "merge/merge_printing.h"
#include "platform/codecs/bmp.h"
#include "platform/codecs/picture_decoder.h"
#include "platform/ui/error.h"
#include "platform/ui/message_script.h"
#include "platform/ui/qt_printer.h"
#include "platform/wmf/metafile.h"
#include "platform/wmf/player.h"
#include "printing/sheet_printing.h"
#include "shapes/fill_chooser_pages.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/template_line.h"

namespace vellix {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kSecondsPerCase = 60;
// Field 1 is the template's number and field 2 its description. The bitmap names made for the user
// folder begin with 5260 so that they belong to this line.
constexpr const char* kGoodLine = "5260,Mailing Label,2.625,1,0.125,0,0.188,0.5,10,3,3";

// The folders are made first because an output stream doesn't create them. The stream is a
// temporary, so it is flushed and closed when the statement ends, before anything reads the file
// back.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened gives an empty string, not an error, which is why the metafile case
// checks for emptiness before it starts its child.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The generator's sequence is fixed by the C++ standard, so one seed gives the same junk on each
// run and a failure can be repeated.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vellix-hostile-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    dir_ = pattern;
    state_.AppDir = dir_.string() + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Runs `body` bounded in time and memory and reports how it went.
  void ExpectBounded(const std::function<void()>& body) {
    // What the body changes in the editor stays in the child, so checks on that state belong
    // inside the body. A failed assertion there reaches this process only through r.passed.
    const testing_support::BoundedResult r = testing_support::RunBounded(kSecondsPerCase, body);
    EXPECT_TRUE(r.finished) << r.how;
    EXPECT_TRUE(r.passed) << "see the child's failures above (" << r.how << ")";
    EXPECT_LT(r.peakGrowthMb, testing_support::MemoryBudgetMb()) << "peak memory growth in MB";
    std::printf("[ peak memory ] +%ld MB\n", r.peakGrowthMb);
  }

  EditorState& state() { return state_; }
  EditorState state_;
  fs::path dir_;
};

// --- catalogue ---

TEST_F(HostileInput, ACatalogueOfAHundredThousandLinesLoadsAndIsSearched) {
  std::string text;
  for (int i = 0; i < 100000; ++i) {
    // Mostly good lines; every seventh malformed, every eleventh empty (blank
    // lines hold no template and are not kept).
    if (i % 11 == 0) {
      text += "\r\n";
    } else if (i % 7 == 0) {
      text += "N" + std::to_string(i) + ",broken,x,,,\n";
    } else {
      text += "N" + std::to_string(i) + ",Sheet " + std::to_string(i) + ",1,1,0,0,0,0,1,1,1\r\n";
    }
  }
  WriteBytes(dir_ / "b1.kdt", text);
  ExpectBounded([&] {
    LoadTemplateCatalogue(state());
    ASSERT_EQ(state().TemplateCatalogue.size(), 90909u);
    const auto last = FindTemplate(state().TemplateCatalogue, "n99999");
    ASSERT_TRUE(last.has_value());
    LoadTemplate(state(), *last);
    EXPECT_EQ(state().CurrentTemplate.Description, "Sheet 99999");
    const auto broken = FindTemplate(state().TemplateCatalogue, "N7");
    ASSERT_TRUE(broken.has_value());
    EXPECT_THROW(LoadTemplate(state(), *broken), platform::Error);
    EXPECT_EQ(state().CurrentTemplate.Number, "N99999");
    SaveTemplateCatalogue(state());
    LoadTemplateCatalogue(state());
    EXPECT_EQ(state().TemplateCatalogue.size(), 90909u);
  });
}

TEST_F(HostileInput, AMegabyteCatalogueLineIsRefusedAndTheOthersStillRead) {
  // The description alone is 1,048,576 characters. The line has the usual eleven fields, so its
  // length is what sets it apart from a good one.
  const std::string huge = "HUGE," + std::string(1 << 20, 'x') + ",1,1,0,0,0,0,1,1,1";
  WriteBytes(dir_ / "b1.kdt", std::string(kGoodLine) + "\r\n" + huge + "\r\nA12,After,1,2,0,0,0,0,1,1,2\r\n");
  ExpectBounded([&] {
    LoadTemplateCatalogue(state());
    ASSERT_EQ(state().TemplateCatalogue.size(), 3u);
    // A copy to compare with after the refusal: a template filled in halfway before the error
    // would differ from it.
    const LabelTemplate before = state().CurrentTemplate;
    try {
      LoadTemplate(state(), 1);
      ADD_FAILURE() << "a 1 MB line was taken as a template";
    } catch (const platform::Error& e) {
      EXPECT_EQ(std::string(e.what()), "The template line is longer than 400 characters.");
    }
    EXPECT_EQ(state().CurrentTemplate, before);
    EXPECT_EQ(TemplateField(huge, 1), "HUGE");
    // Reading a single field still works on the oversized line, but the text is cut to that
    // field's limit.
    EXPECT_EQ(TemplateField(huge, 2).size(), TemplateFieldLimit(2));
    EXPECT_EQ(FindTemplate(state().TemplateCatalogue, "a12"), 2u);
    LoadTemplate(state(), 2);
    EXPECT_EQ(state().CurrentTemplate.Description, "After");
  });
}

// --- settings ---

TEST_F(HostileInput, BinaryJunkInTheSettingsFileIsReportedAndKeepsTheValues) {
  // The length 4 keeps the three zero bytes, at which a plain C string would end. The byte-order
  // mark is a separate literal because "\xbf1" would be read as one longer hex escape.
  const std::vector<std::string> junk = {
      RandomBytes(64 << 10, 1),
      std::string("1\0\0\0", 4) + "\r\n" + RandomBytes(4096, 2),
      "\xef\xbb\xbf" "1\r\n1\r\n",               // a byte-order mark
      std::string(20u << 20, '\n'),               // larger than any text file we read
  };
  ExpectBounded([&] {
    for (const std::string& bytes : junk) {
      WriteBytes(dir_ / "Vellix.ini", bytes);
      state().MarginMode = 2;
      // Set again for each file, so that a value changed by one read can't carry over into the
      // check of the next.
      state().ShowMarginWarning = 0;
      EXPECT_THROW(ReadSettingsFile(state()), platform::Error);
      EXPECT_EQ(state().ShowMarginWarning, 0);
      EXPECT_EQ(ReadBytes(dir_ / "Vellix.ini").size(), bytes.size()) << "the file was not touched";
    }
  });
}

// --- devices and text in UTF-16 ---

// Endless devices named where a design, the catalogue, the settings or a
// picture belong are refused before a byte is read: /dev/zero as a design
// used to read 640 MB first.
TEST_F(HostileInput, DevicesInPlaceOfFilesAreRefusedAtOnce) {
  fs::create_symlink("/dev/zero", dir_ / "b1.kdt");
  fs::create_symlink("/dev/urandom", dir_ / "Vellix.ini");
  fs::create_directories(dir_ / "user");
  fs::create_symlink("/dev/zero", dir_ / "user" / "5260KZero.BMP");
  ExpectBounded([&] {
    const auto refused = [](const std::function<void()>& read, const std::string& path) {
      try {
        read();
        ADD_FAILURE() << path << " was read";
      } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\". It is not a regular file.");
      }
    };
    refused([&] { LoadTemplateCatalogue(state()); }, state().AppDir + "b1.kdt");
    refused([&] { ReadSettingsFile(state()); }, state().AppDir + "Vellix.ini");
    refused([&] { ReadLabelFile(state().AppDir + "user/5260KZero.BMP"); }, state().AppDir + "user/5260KZero.BMP");
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
      std::string error;
      EXPECT_FALSE(codecs::DecodePictureFile(device, error));
      EXPECT_NE(error.find("It is not a regular file."), std::string::npos) << error;
    }
  });
}

// A catalogue or settings file saved as UTF-16 says so, and a value with a
// NUL in it is shown whole, escaped, not cut off at the NUL.
TEST_F(HostileInput, Utf16AndNulBytesAreNamedInTheMessages) {
  const std::string utf16 = std::string("\xff\xfe", 2) + std::string("5\0" "2\0" "6\0" "0\0" ",\0", 10);
  WriteBytes(dir_ / "b1.kdt", utf16);
  WriteBytes(dir_ / "Vellix.ini", utf16);
  ExpectBounded([&] {
    for (const auto& read : std::vector<std::function<void()>>{[&] { LoadTemplateCatalogue(state()); },
                                                               [&] { ReadSettingsFile(state()); }}) {
      try {
        read();
        ADD_FAILURE() << "UTF-16 was read";
      } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("It looks like UTF-16 text; save it as UTF-8."), std::string::npos)
            << e.what();
      }
    }
    using namespace std::string_literals;
    state().TemplateCatalogue = {"N1,Bad\xff,1\0" "2,1,0,0,0,0,1,1,1"s};
    try {
      LoadTemplate(state(), 0);
      ADD_FAILURE() << "a NUL in a number was taken";
    } catch (const platform::Error& e) {
      EXPECT_EQ(std::string(e.what()), "'1\\02' is not a valid floating point value");
    }
  });
}

// --- user folder ---

TEST_F(HostileInput, ACrowdedUserFolderWithJunkAndBadNamesIsBrowsed) {
  std::string error;
  std::string design;
  {
    ASSERT_TRUE(codecs::WriteBmpFile((dir_ / "design.tmp").string(), gdi::Bitmap(8, 4, 0xFF0000), error));
    design = ReadBytes(dir_ / "design.tmp");
    fs::remove(dir_ / "design.tmp");
  }
  const fs::path user = dir_ / "user";
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(1000 + i);
    if (i % 10 == 0) {
      WriteBytes(user / ("5260K\xff\xfe" + n + ".bmp"), design);  // not valid UTF-8
    } else if (i % 10 == 1) {
      WriteBytes(user / ("5260KJunk" + n + ".BMP"), RandomBytes(200 + i, i));  // not a bitmap
    } else if (i % 10 == 2) {
      WriteBytes(user / ("5260KEmpty" + n + ".bmp"), "");
    } else if (i % 10 == 3) {
      WriteBytes(user / ("notes" + n + ".txt"), "text");
    } else if (i % 10 == 4) {
      fs::create_directories(user / ("5260KFolder" + n + ".bmp"));  // a folder named like one
    } else {
      WriteBytes(user / ("5260KDesign" + n + ".BMP"), design);
    }
  }
  for (const char* name : {"a920.bmp", "a921.bmp"})
    fs::copy_file(fs::path(VELLIX_DATA_DIR) / name, dir_ / name);
  state().TemplateCatalogue = {kGoodLine};
  ExpectBounded([&] {
    const std::vector<std::string> saved = FindSavedLabels(state().AppDir);
    EXPECT_EQ(saved.size(), 240u) << "all but the 30 text files and the 30 folders";
    for (const std::string& entry : saved) {
      EXPECT_TRUE(IsBmpFileName(entry)) << entry;
      EXPECT_EQ(TemplateOfFile(state().TemplateCatalogue, FileNameOf(entry)), 0u) << entry;
      EXPECT_FALSE(LabelWindowTitle(FileNameOf(entry)).empty());
    }
    platform::ScriptedMessages messages;
    DesignBrowserDialog designBrowser{state()};
    designBrowser.onShow();
    for (int page = 0; page < 70; ++page) designBrowser.onNextClicked();
    for (int page = 0; page < 70; ++page) designBrowser.onPreviousClicked();
    designBrowser.onThumb1Clicked();
    designBrowser.onThumb4Clicked();
  });
}

// --- textures ---

TEST_F(HostileInput, ATextureFolderThatLoopsIsListedOnce) {
  const fs::path textures = dir_ / "textures";
  WriteBytes(textures / "wood.bmp", "w");
  WriteBytes(textures / "a" / "stone.bmp", "s");
  WriteBytes(textures / "a" / "b" / "sand.bmp", "s");
  fs::create_directory_symlink("..", textures / "a" / "b" / "up");        // a/b/up -> a
  fs::create_directory_symlink(textures, textures / "a" / "root");        // back to the top
  fs::create_directory_symlink("self", textures / "self");                // points at itself
  fs::create_symlink("missing.bmp", textures / "dangling.bmp");
  ExpectBounded([&] {
    platform::ScriptedMessages messages;
    BuildTextureList(state());
    std::vector<std::string> names;
    for (const std::string& path : ImportVariables(state()).TextureList)
      names.push_back(fs::path(path).filename());
    std::sort(names.begin(), names.end());
    // One level down only: a/b/sand.bmp lies deeper.
    EXPECT_EQ(names, (std::vector<std::string>{"stone.bmp", "wood.bmp"}));
  });
}

// --- pictures that claim an enormous size ---

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
    // polynomial is applied just for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig16(std::string& b, std::size_t at, unsigned v) {
  b[at] = static_cast<char>(v >> 8);
  b[at + 1] = static_cast<char>(v);
}
void PutBig32(std::string& b, std::size_t at, std::uint32_t v) {
  // Highest byte first: 100000 is 0x000186A0 and is stored as 00 01 86 A0.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (24 - 8 * i));
}
void PutLittle(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
  // Lowest byte first: 118 in four bytes is stored as 76 00 00 00.
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// Real small pictures with their declared size made huge: the largest each
// format can state (100 000 where it fits, 65 535 where the field is 16 bits,
// 60 000 for JPEG, whose library refuses more itself).
std::vector<std::pair<std::string, std::string>> ClaimedGiants() {
  const std::string fixtures = std::string(VELLIX_FIXTURES) + "/fuzz/";
  std::vector<std::pair<std::string, std::string>> giants;

  // 54 bytes are the 14-byte file header and the 40-byte info header. At 24 bits a pixel the
  // declared size needs 30,000,000,000 bytes, while 64 follow.
  std::string bmp(54, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  PutLittle(bmp, 2, 54 + 64, 4);
  PutLittle(bmp, 10, 54, 4);
  PutLittle(bmp, 14, 40, 4);
  PutLittle(bmp, 18, 100000, 4);
  PutLittle(bmp, 22, 100000, 4);
  PutLittle(bmp, 26, 1, 2);
  PutLittle(bmp, 28, 24, 2);
  giants.emplace_back("giant.bmp", bmp + std::string(64, '\x7f'));

  std::string png = ReadBytes(fixtures + "png/grey1.png");
  PutBig32(png, 16, 100000);
  PutBig32(png, 20, 100000);
  // The checksum covers the chunk's type and its 13 data bytes, 17 from offset 12, so it is
  // computed after both sizes are written. With the old checksum the file could be refused as
  // damaged instead of too large.
  PutBig32(png, 29, Crc32(reinterpret_cast<const std::uint8_t*>(png.data()) + 12, 17));
  giants.emplace_back("giant.png", png);

  std::string jpeg = ReadBytes(fixtures + "jpeg/baseline.jpg");
  // From the frame marker, two bytes of marker, two of length and one of precision come before the
  // height at +5 and the width at +7.
  const std::size_t sof = jpeg.find("\xff\xc0");
  PutBig16(jpeg, sof + 5, 60000);  // below the decoder library's own limit
  PutBig16(jpeg, sof + 7, 60000);
  giants.emplace_back("giant.jpg", jpeg);

  std::string gif = ReadBytes(fixtures + "gif/first.gif");
  PutLittle(gif, 6, 65535, 2);
  PutLittle(gif, 8, 65535, 2);
  // This takes the first comma byte in the file, so a fixture put in its place must have none in
  // its header or colour table. The image gets the same size as the screen, so the two agree.
  const std::size_t image = gif.find(',');  // the image descriptor
  PutLittle(gif, image + 5, 65535, 2);
  PutLittle(gif, image + 7, 65535, 2);
  giants.emplace_back("giant.gif", gif);
  return giants;
}

TEST_F(HostileInput, APictureThatClaimsAnEnormousSizeIsRefused) {
  const auto giants = ClaimedGiants();
  for (const auto& [name, bytes] : giants) WriteBytes(dir_ / name, bytes);
  ExpectBounded([&] {
    for (const auto& [name, bytes] : giants) {
      // Declared inside the loop, so the message for one picture can't satisfy the check for the
      // next.
      std::string error;
      EXPECT_FALSE(codecs::DecodePictureFile((dir_ / name).string(), error)) << name;
      EXPECT_FALSE(error.empty()) << name;
      std::printf("[ %-9s ] %s\n", name.c_str(), error.c_str());
      EXPECT_TRUE(codecs::NViewLibLoad((dir_ / name).string(), 0).empty()) << name;
    }
  });
}

// A design of 72 bytes that declares 16384 x 8192 pixels (RLE8): four of
// them in the browser, opened, and printed as a sheet to PDF, each within
// the memory budget: no 32-bit copy of the whole picture is ever made.
TEST_F(HostileInput, ADesignDeclaringAHundredMegapixelsIsBrowsedOpenedAndPrintedInLittleMemory) {
  std::string rle = std::string("BM") + std::string(52, '\0');
  PutLittle(rle, 10, 54 + 8, 4);
  PutLittle(rle, 14, 40, 4);
  PutLittle(rle, 18, 16384, 4);
  PutLittle(rle, 22, 8192, 4);
  PutLittle(rle, 26, 1, 2);
  PutLittle(rle, 28, 8, 2);
  PutLittle(rle, 30, 1, 4);  // RLE8
  PutLittle(rle, 46, 2, 4);  // two colours
  rle += std::string("\xff\xff\xff\0\0\0\xff\0", 8);  // white, red
  rle += std::string("\xff\x01\0\0\0\x01", 6);        // 255 red pixels, end of bitmap
  const fs::path user = dir_ / "user";
  for (int i = 0; i < 4; ++i) WriteBytes(user / ("5260KHuge" + std::to_string(i) + ".BMP"), rle);
  state().TemplateCatalogue = {kGoodLine};
  for (const char* name : {"a920.bmp", "a921.bmp"})
    fs::copy_file(fs::path(VELLIX_DATA_DIR) / name, dir_ / name);

  ExpectBounded([&] {
    platform::ScriptedMessages messages;
    DesignBrowserDialog designBrowser{state()};
    designBrowser.onShow();
    EXPECT_TRUE(LabelFileVariables(state()).SlotOpenable[3]);
  });
  ExpectBounded([&] {
    const gdi::Bitmap design = ReadLabelFile((user / "5260KHuge0.BMP").string());
    EXPECT_EQ(design.width(), 5462);  // reduced by 3, within 16 megapixels
    EXPECT_EQ(design.height(), 2731);
  });
  ExpectBounded([&] {
    platform::ScriptedMessages messages;
    state().Snapshot = CanvasSnapshot(ReadLabelFile((user / "5260KHuge0.BMP").string()));
    state().CanvasWidth = state().Snapshot.picture().width();
    state().CanvasHeight = state().Snapshot.picture().height();
    LoadTemplate(state(), 0);
    state().MarginMode = 1;
    platform::QtPrinter printer((dir_ / "unused.pdf").string());
    printer.printToFile((dir_ / "huge.pdf").string());
    EXPECT_TRUE(PrintSheet(state(), WholeSheet{1}, printer));
    EXPECT_GT(fs::file_size(dir_ / "huge.pdf"), 0u);
  });
}

// --- merge fields ---

// A text field that repeats a long value ten thousand times, and one value
// of 24 MB: the value and the filled text are cut, their records named,
// never expanded whole (that took gigabytes and then crashed in the text
// layout).
TEST_F(HostileInput, AFieldRepeatingALongValueIsCutNotExpanded) {
  std::string repeated;
  for (int i = 0; i < 10000; ++i) repeated += "${Name}";
  const std::string fields = "# Vellix fields 1\n[text]\nbox = 10 10 250 90\ntext = " + repeated + "\nsize = 10\n";
  WriteBytes(dir_ / "list.csv", "Name\n" + std::string(100000, 'n') + "\nshort\n" + std::string(24 << 20, 'N') + "\n");
  state().TemplateCatalogue = {kGoodLine};

  ExpectBounded([&] {
    platform::ScriptedMessages messages;
    LoadTemplate(state(), 0);
    state().MarginMode = 1;
    state().Snapshot = CanvasSnapshot(gdi::Bitmap(263, 100, gdi::kWhite));
    state().CanvasWidth = 263;
    state().CanvasHeight = 100;
    FieldsResult parsed = ParseFields(fields, 263, 100);
    ASSERT_EQ(parsed.index(), 0u);
    DataListResult read = ReadDataList((dir_ / "list.csv").string());
    ASSERT_EQ(read.index(), 0u);
    MergeState& merge = MergeVariables(state());
    merge.Fields = std::get<0>(std::move(parsed));
    merge.Data = std::get<DataList>(std::move(read));
    EXPECT_EQ(merge.Data->cutLines, (std::vector<int>{2, 4}));
    EXPECT_EQ(merge.Data->records[2][0].size(), kMaxValueBytes);
    EXPECT_EQ(CutTextLines(state()), (std::vector<int>{2, 4}));  // "short" fills 50 000 bytes
    platform::QtPrinter printer((dir_ / "unused.pdf").string());
    printer.printToFile((dir_ / "merged.pdf").string());
    EXPECT_EQ(PrintMerge(state(), {0, 1, 2}, {}, printer, {}), 1);
    EXPECT_GT(fs::file_size(dir_ / "merged.pdf"), 0u);
  });
}

// --- metafiles found by the fuzzer ---

// Every metafile the fuzzer found plays, soon and without fault: a chord
// drawn with a wide pen whose outline runs far outside the canvas (every piece
// of the outline used to be swept on every row, seconds per record), and a
// rounded rectangle clipped to a band of rows next to its corners (the rows'
// widths were read outside the computed ones).
TEST_F(HostileInput, MetafilesTheFuzzerFoundPlayAtOnce) {
  struct Found {
    const char* name;
    int width, height;  // the canvas it was found on
  };
  for (const auto& [name, width, height] :
       {Found{"chord-wide-pen.wmf", 600, 400}, Found{"roundrect-clipped-band.wmf", 48, 40}}) {
    SCOPED_TRACE(name);
    const std::string bytes =
        ReadBytes(std::string(VELLIX_FIXTURES) + "/fuzz/wmf_regressions/" + name);
    ASSERT_FALSE(bytes.empty());
    ExpectBounded([&] {
      std::string error;
      const auto metafile = wmf::ParseMetafile(
          std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
      ASSERT_TRUE(metafile) << error;
      gdi::Bitmap canvas(width, height, 0xFFFFFF);
      gdi::DeviceContext dc(canvas);
      wmf::PlayMetafile(*metafile, dc, {0, 0, width, height}, wmf::PlayOptions{});
    });
  }
}

}  // namespace
}  // namespace vellix
