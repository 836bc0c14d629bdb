// The public BMP conformance corpus ("bmpsuite"), kept beside the repository. Every file
// has an expected outcome; pictures are compared with the suite's reference renderings.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "read_result.h"

namespace {

namespace fs = std::filesystem;

// The corpus root is fixed by the build configuration; the table's keys, the ref folder of
// reference PNGs and the folder scan are all joined onto it.
const fs::path kSuite = VELL_BMPSUITE_DIR;

// kPicture must equal one of the references; kAnyImage only needs a non-empty image and no
// messages; kRowsThenBlack needs the first rowsPresent rows of the first reference followed by
// zero bytes; kUnknown, kConversion and kOutOfMemory need no image and exactly the one text
// MessageOf gives.
enum class Outcome { kPicture, kAnyImage, kRowsThenBlack, kUnknown, kConversion, kOutOfMemory };

struct Expectation {
  Outcome outcome;
  std::vector<const char*> references;  // ref/NAME.png; matching any one is correct
  // Counted in rows from the bottom, since CheckRowsThenBlack multiplies it by the width and 3
  // bytes a pixel to find where the black part starts.
  std::int32_t rowsPresent = 0;         // kRowsThenBlack
};

// Leaves rowsPresent at 0; only the shortfile entry builds its Expectation by hand to set a row
// count.
Expectation Picture(std::vector<const char*> refs) { return {Outcome::kPicture, std::move(refs)}; }
// Shared outcomes that carry no reference names, since they are never compared with a picture.
const Expectation kAnyImage{Outcome::kAnyImage, {}};
const Expectation kUnknown{Outcome::kUnknown, {}};
const Expectation kConversion{Outcome::kConversion, {}};

// The table is a function-local static, built on the first call and reused by both tests; its keys
// have the form "folder/file" relative to kSuite, the same form the folder scan produces.
const std::map<std::string, Expectation>& Expectations() {
  static const std::map<std::string, Expectation> table = {
      {"g/pal1.bmp", Picture({"pal1"})},
      {"g/pal1bg.bmp", Picture({"pal1bg"})},
      {"g/pal1wb.bmp", Picture({"pal1"})},
      {"g/pal4.bmp", Picture({"pal4"})},
      {"g/pal4gs.bmp", Picture({"pal4gs"})},
      {"g/pal4rle.bmp", Picture({"pal4"})},
      {"g/pal8-0.bmp", Picture({"pal8"})},
      {"g/pal8.bmp", Picture({"pal8"})},
      {"g/pal8gs.bmp", Picture({"pal8gs"})},
      {"g/pal8nonsquare.bmp", Picture({"pal8nonsquare-e", "pal8nonsquare-v"})},
      {"g/pal8os2.bmp", Picture({"pal8"})},
      {"g/pal8rle.bmp", Picture({"pal8"})},
      {"g/pal8topdown.bmp", Picture({"pal8"})},
      {"g/pal8v4.bmp", kUnknown},
      {"g/pal8v5.bmp", kUnknown},
      {"g/pal8w124.bmp", Picture({"pal8w124"})},
      {"g/pal8w125.bmp", Picture({"pal8w125"})},
      {"g/pal8w126.bmp", Picture({"pal8w126"})},
      {"g/rgb16-565.bmp", Picture({"rgb16-565"})},
      {"g/rgb16-565pal.bmp", Picture({"rgb16-565"})},
      {"g/rgb16.bmp", Picture({"rgb16"})},
      {"g/rgb16bfdef.bmp", Picture({"rgb16"})},
      {"g/rgb24.bmp", Picture({"rgb24"})},
      {"g/rgb24pal.bmp", Picture({"rgb24"})},
      {"g/rgb32.bmp", Picture({"rgb24"})},
      {"g/rgb32bf.bmp", Picture({"rgb24"})},
      {"g/rgb32bfdef.bmp", Picture({"rgb24"})},

      {"q/pal1huffmsb.bmp", kUnknown},
      {"q/pal1p1.bmp", Picture({"pal1p1"})},
      {"q/pal2.bmp", kConversion},
      {"q/pal2color.bmp", kConversion},
      // RLE pixels the stream never writes are black: the "-b" reading of the suite.
      {"q/pal4rlecut.bmp", Picture({"pal4rlecut-b"})},
      {"q/pal4rletrns.bmp", Picture({"pal4rletrns-b"})},
      {"q/pal8offs.bmp", Picture({"pal8"})},
      {"q/pal8os2-hs.bmp", Picture({"pal8"})},
      {"q/pal8os2-sz.bmp", Picture({"pal8"})},
      {"q/pal8os2sp.bmp", Picture({"pal8"})},
      {"q/pal8os2v2-16.bmp", kUnknown},
      {"q/pal8os2v2-40sz.bmp", Picture({"pal8"})},
      {"q/pal8os2v2-sz.bmp", kUnknown},
      {"q/pal8os2v2.bmp", kUnknown},
      {"q/pal8oversizepal.bmp", Picture({"pal8"})},
      {"q/pal8rlecut.bmp", Picture({"pal8rlecut-b"})},
      {"q/pal8rletrns.bmp", Picture({"pal8rletrns-b"})},
      {"q/rgb16-231.bmp", Picture({"rgb16-231"})},
      {"q/rgb16-3103.bmp", Picture({"rgb16-3103"})},
      {"q/rgb16faketrns.bmp", Picture({"rgb16faketrns"})},
      {"q/rgb24jpeg.bmp", kUnknown},
      {"q/rgb24largepal.bmp", Picture({"rgb24"})},
      {"q/rgb24lprof.bmp", kUnknown},
      {"q/rgb24png.bmp", kUnknown},
      {"q/rgb24prof.bmp", kUnknown},
      {"q/rgb24prof2.bmp", kUnknown},
      {"q/rgb24rle24.bmp", kUnknown},
      {"q/rgb32-111110.bmp", kAnyImage},
      {"q/rgb32-7187.bmp", Picture({"rgb32-7187"})},
      {"q/rgb32-xbgr.bmp", kUnknown},
      {"q/rgb32fakealpha.bmp", Picture({"rgb24"})},
      {"q/rgb32h52.bmp", kUnknown},
      {"q/rgba16-1924.bmp", kUnknown},
      {"q/rgba16-4444.bmp", kUnknown},
      {"q/rgba16-5551.bmp", kUnknown},
      {"q/rgba32-1.bmp", kUnknown},
      {"q/rgba32-1010102.bmp", kUnknown},
      {"q/rgba32-2.bmp", kUnknown},
      {"q/rgba32-61754.bmp", kUnknown},
      {"q/rgba32-81284.bmp", kUnknown},
      {"q/rgba32abf.bmp", kConversion},
      {"q/rgba32h56.bmp", kUnknown},
      {"q/rgba64.bmp", kConversion},

      {"b/badbitcount.bmp", kConversion},
      {"b/badbitssize.bmp", Picture({"pal1"})},
      {"b/baddens1.bmp", Picture({"pal1"})},
      {"b/baddens2.bmp", Picture({"pal1"})},
      {"b/badfilesize.bmp", Picture({"pal1"})},
      {"b/badheadersize.bmp", kUnknown},
      {"b/badpalettesize.bmp", Picture({"pal8"})},
      {"b/badplanes.bmp", kConversion},
      {"b/badrle.bmp", kAnyImage},
      {"b/badrle4.bmp", kAnyImage},
      {"b/badrle4bis.bmp", kAnyImage},
      {"b/badrle4ter.bmp", kAnyImage},
      {"b/badrlebis.bmp", kAnyImage},
      {"b/badrleter.bmp", kAnyImage},
      {"b/badwidth.bmp", kConversion},
      {"b/pal8badindex.bmp", kAnyImage},
      {"b/reallybig.bmp", {Outcome::kOutOfMemory, {}}},
      {"b/rgb16-880.bmp", Picture({"rgb16-880"})},
      {"b/rletopdown.bmp", kConversion},
      // 211 bytes of bits at 16 a row: 13 complete rows of pal1.
      {"b/shortfile.bmp", {Outcome::kRowsThenBlack, {"pal1"}, 13}},
  };
  return table;
}

// A reference picture, rows reordered bottom first to match the reader's output. Where
// it is transparent (the suite's reading of alpha bits we ignore) it shows no colour,
// so those pixels are not compared.
struct Reference {
  // Both stay 0 when the PNG cannot be loaded, so Matches then fails on the size check.
  int width = 0, height = 0;
  Bytes bottomUp;               // red, green, blue
  std::vector<bool> opaque;     // one flag a pixel
};

// Returns an empty Reference after recording a non-fatal failure when loading fails, so the
// calling test goes on to its next file.
Reference LoadReference(const char* name) {
  Reference ref;
  const std::string path = (kSuite / "ref" / (std::string(name) + ".png")).string();
  int channels = 0;
  // Asking for 4 channels makes stb_image return RGBA whatever the PNG stores, so every pixel is 4
  // bytes and channels only receives the file's own count.
  unsigned char* data = stbi_load(path.c_str(), &ref.width, &ref.height, &channels, 4);
  if (data == nullptr) {
    ADD_FAILURE() << "cannot load " << path;
    return ref;
  }
  // Walks the PNG's rows from the last to the first, so row 0 of bottomUp is the picture's bottom
  // row, the order the reader returns.
  for (int y = ref.height - 1; y >= 0; --y) {
    for (int x = 0; x < ref.width; ++x) {
      // The offset is computed in size_t so the row-times-width product is not formed in int.
      const unsigned char* p = data + (static_cast<std::size_t>(y) * ref.width + x) * 4;
      ref.bottomUp.insert(ref.bottomUp.end(), p, p + 3);
      // Only a fully opaque pixel is compared; any alpha below 255 drops it from the comparison.
      ref.opaque.push_back(p[3] == 255);
    }
  }
  stbi_image_free(data);
  return ref;
}

// After the size check, opaque holds width times height flags, and each flagged pixel's 3 bytes
// are compared at the same offset in PixelsOf and bottomUp; a pixel never returned early means a
// match.
bool Matches(const RgbImage& image, const Reference& ref) {
  if (ref.width != image.width || ref.height != image.height) return false;
  const Bytes pixels = PixelsOf(image);
  for (std::size_t i = 0; i < ref.opaque.size(); ++i) {
    if (ref.opaque[i] && !std::equal(pixels.begin() + 3 * i, pixels.begin() + 3 * i + 3,
                                     ref.bottomUp.begin() + 3 * i))
      return false;
  }
  return true;
}

// Loads each reference anew and stops at the first match; an empty list of references gives false.
bool MatchesAnyReference(const RgbImage& image, const Expectation& e) {
  for (const char* name : e.references)
    if (Matches(image, LoadReference(name))) return true;
  return false;
}

// Uses only the first reference and ignores its opacity flags. An ASSERT here ends only this
// helper, so the caller's loop goes on to the next file. With 13 rows present and a width of w,
// the first 13 × w × 3 bytes must equal the reference and every later byte must be 0.
void CheckRowsThenBlack(const RgbImage& image, const Expectation& e) {
  const Reference ref = LoadReference(e.references[0]);
  ASSERT_EQ(image.width, ref.width);
  ASSERT_EQ(image.height, ref.height);
  const std::size_t split = static_cast<std::size_t>(e.rowsPresent) * image.width * 3;
  const Bytes pixels = PixelsOf(image);
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.begin() + split, ref.bottomUp.begin()));
  EXPECT_TRUE(std::all_of(pixels.begin() + split, pixels.end(), [](auto b) { return b == 0; }));
}

// Returns null for outcomes that expect an image; the test loop uses that null to choose between
// its failure branch and its picture branch.
const char* MessageOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::kUnknown: return "Unknown DIB file format.";
    case Outcome::kConversion: return "Image file conversion error.";
    case Outcome::kOutOfMemory: return "Out of memory.";
    default: return nullptr;
  }
}

// SetUp runs before each test; a skip or a fatal failure there keeps the test body from running.
class Bmpsuite : public testing::Test {
 protected:
  void SetUp() override {
    if (fs::is_directory(kSuite)) return;
    // Only a build configured to do without the corpus may skip; elsewhere (CI) a
    // missing corpus is a failure, so its tests cannot vanish unnoticed.
    if (VELL_BMPSUITE_OPTIONAL) GTEST_SKIP() << "no conformance corpus at " << kSuite;
    FAIL() << "no conformance corpus at " << kSuite
           << " (configure with -DVELL_BMPSUITE_DIR=... or -DVELL_BMPSUITE_OPTIONAL=ON)";
  }
};

// Every file of the corpus has an entry, and every entry has its file: a renamed or
// deleted file fails here instead of dropping its check.
TEST_F(Bmpsuite, TableAndCorpusNameTheSameFiles) {
  // Holds names in the table's "folder/file" form, so the two sets can be compared name by name.
  std::set<std::string> onDisk;
  // Only these three folders are scanned, so files under ref are not expected in the table; a
  // missing folder makes directory_iterator throw, which gtest reports as a failure.
  for (const char* folder : {"g", "q", "b"}) {
    for (const auto& entry : fs::directory_iterator(kSuite / folder))
      onDisk.insert(std::string(folder) + "/" + entry.path().filename().string());
  }
  for (const auto& [name, expectation] : Expectations()) {
    EXPECT_TRUE(onDisk.count(name)) << name << " is in the table but not in the corpus";
  }
  for (const std::string& name : onDisk) {
    EXPECT_TRUE(Expectations().count(name)) << name << " has no expectation";
  }
}

// SCOPED_TRACE adds the file name to every failure inside the loop, and each check is non-fatal,
// so one bad file does not hide the rest.
TEST_F(Bmpsuite, EveryFileYieldsItsExpectedOutcome) {
  for (const auto& [name, e] : Expectations()) {
    SCOPED_TRACE(name);
    const fs::path path = kSuite / name;
    if (!fs::exists(path)) {
      ADD_FAILURE() << "missing file";
      continue;
    }
    ReadResult r = ReadPath(path.c_str());
    // A failure outcome must give no image and exactly one message, equal to the expected text.
    if (const char* message = MessageOf(e.outcome)) {
      EXPECT_FALSE(r.image);
      EXPECT_EQ(r.messages, std::vector<std::string>{message});
      continue;
    }
    // When an image was expected but none came, the first message is printed to show why.
    EXPECT_TRUE(r.image) << (r.messages.empty() ? "" : r.messages[0]);
    if (!r.image) continue;
    // A successful read must also be silent; kAnyImage entries are checked only this far, with no
    // picture comparison.
    EXPECT_TRUE(r.messages.empty());
    EXPECT_GT(r.image->width, 0);
    EXPECT_GT(r.image->height, 0);
    if (e.outcome == Outcome::kPicture) {
      EXPECT_TRUE(MatchesAnyReference(*r.image, e));
    }
    if (e.outcome == Outcome::kRowsThenBlack) CheckRowsThenBlack(*r.image, e);
  }
}

// Builds the value from the highest byte down, shifting each earlier byte up by 8: the bytes 0x36
// 0x04 0x00 0x00 with size 4 give 0x436. bytes.at makes a read past the end throw instead of
// reading outside the file.
std::uint32_t LittleEndian(const Bytes& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
  return value;
}

// An 8-bit file with 101 palette entries whose bits also use indices 101..255: each
// pixel is its index's palette colour, or black past the palette. The expectation is
// worked out from the file's own header, palette and index bytes.
TEST_F(Bmpsuite, IndicesPastThePaletteAreBlack) {
  const fs::path path = kSuite / "b/pal8badindex.bmp";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // These are the standard BMP offsets: bfOffBits at 10, the info header's size at 14, width at
  // 18, height at 22, bit count at 28 and biClrUsed at 46.
  const std::uint32_t bitsAt = LittleEndian(file, 10, 4);
  const std::uint32_t headerSize = LittleEndian(file, 14, 4);
  const int width = static_cast<int>(LittleEndian(file, 18, 4));
  const int height = static_cast<int>(LittleEndian(file, 22, 4));
  const std::uint32_t paletteSize = LittleEndian(file, 46, 4);
  ASSERT_EQ(LittleEndian(file, 28, 2), 8u);
  ASSERT_EQ(paletteSize, 101u);
  ASSERT_GT(height, 0) << "rows stored bottom first, as the reader returns them";
  // The palette starts right after the 14-byte file header and the info header, as 4-byte entries.
  const std::size_t palette = 14 + headerSize;
  // An 8-bit row is width bytes rounded up to a multiple of 4: a width of 10 gives a stride of 12.
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;

  Bytes expected;
  int pastThePalette = 0;
  // Rows are read in storage order; with a positive height that is bottom first, the same order
  // PixelsOf returns, so expected can be compared byte for byte.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t index = file.at(bitsAt + y * stride + x);
      if (index >= paletteSize) {
        ++pastThePalette;
        expected.insert(expected.end(), {0, 0, 0});
        continue;
      }
      const std::size_t entry = palette + 4 * std::size_t{index};  // blue, green, red, 0
      // The palette's blue, green, red order is turned into the red, green, blue order of the
      // reader's output.
      expected.insert(expected.end(), {file[entry + 2], file[entry + 1], file[entry]});
    }
  }
  // Guards the test's purpose: if the file stopped using indices past its palette, the test would
  // no longer check black filling.
  ASSERT_GT(pastThePalette, 0) << "the file must use indices past its palette";

  ReadResult r = ReadPath(path.c_str());
  ASSERT_TRUE(r.image);
  EXPECT_TRUE(r.messages.empty());
  ASSERT_EQ(r.image->width, width);
  ASSERT_EQ(r.image->height, height);
  const Bytes pixels = PixelsOf(*r.image);
  ASSERT_EQ(pixels.size(), expected.size());
  // Compares one pixel at a time so a failure names its coordinates; the ASSERT stops at the first
  // mismatch instead of reporting every pixel.
  for (std::size_t i = 0; i < pixels.size(); i += 3) {
    const std::size_t pixel = i / 3;
    ASSERT_TRUE(std::equal(pixels.begin() + i, pixels.begin() + i + 3, expected.begin() + i))
        << "pixel (" << pixel % width << ", " << pixel / width << ") from the bottom";
  }
}

}  // namespace
