// The reader end to end: headers, where the bits are found, failures and their texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "read_result.h"

namespace {

// A 4 bpp picture of 3 x 2 pixels with 16 distinct grey-ish colours.
BmpLayout FourBitSpec() {
  // Each row is 4 bits a pixel, so 3 pixels fill 2 bytes, with the last nibble unused.
  BmpLayout layout;
  layout.bitCount = 4;
  layout.width = 3;
  layout.height = 2;
  // 16 entries, every index a 4-bit pixel can address; entry i holds blue i, green 2i and red 3i
  // in the palette's blue, green, red order.
  for (std::uint8_t i = 0; i < 16; ++i)
    layout.palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 2),
                            static_cast<std::uint8_t>(i * 3)});
  // The first row listed is the bottom one: nibbles 1, 2, 3, giving red, green, blue (3, 2, 1),
  // (6, 4, 2) and (9, 6, 3); the top row's 15, 14, 13 give (45, 30, 15) onward, as in
  // kFourBitPixels.
  layout.bits = PadRows({{0x12, 0x30}, {0xFE, 0xD0}});
  return layout;
}
// What FourBitSpec shows: index i is (red 3i, green 2i, blue i).
const Bytes kFourBitPixels = {3, 2, 1,    6, 4, 2,    9, 6, 3,
                              45, 30, 15, 42, 28, 14, 39, 26, 13};

// 5 pixels at 3 bytes each fill 15 bytes, padded to 16 in the file; the output drops the padding
// and swaps each pixel's blue and red.
TEST(DibReader, Width5At24BitsGivesTightRgbRowsBottomFirst) {
  BmpLayout layout;
  layout.width = 5;
  layout.height = 2;
  Bytes bottom, top;
  for (std::uint8_t i = 0; i < 5; ++i) {
    bottom.insert(bottom.end(), {static_cast<std::uint8_t>(10 + i), 20, 30});  // B, G, R
    top.insert(top.end(), {40, static_cast<std::uint8_t>(50 + i), 60});
  }
  layout.bits = PadRows({bottom, top});  // 15 bytes + 1 padding byte a row
  ReadResult r = ReadBytes(BuildBmp(layout));
  ASSERT_TRUE(r.image);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.image->width, 5);
  EXPECT_EQ(r.image->height, 2);
  Bytes expected;
  for (std::uint8_t i = 0; i < 5; ++i) expected.insert(expected.end(), {30, 20, static_cast<std::uint8_t>(10 + i)});
  for (std::uint8_t i = 0; i < 5; ++i) expected.insert(expected.end(), {60, static_cast<std::uint8_t>(50 + i), 40});
  EXPECT_EQ(PixelsOf(*r.image), expected);
}

// A negative height means the rows are stored top first; the reader reports height 3 and reverses
// the rows so the bottom row comes first.
TEST(DibReader, TopDownBitmapComesOutBottomRowFirstWithPositiveHeight) {
  BmpLayout layout;
  layout.width = 1;
  layout.height = -3;
  layout.bits = PadRows({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});  // the top row first
  ReadResult r = ReadBytes(BuildBmp(layout));
  ASSERT_TRUE(r.image);
  EXPECT_EQ(r.image->height, 3);
  EXPECT_EQ(PixelsOf(*r.image), (Bytes{3, 3, 3, 2, 2, 2, 1, 1, 1}));
}

// The same picture under the 40-byte info header and the 12-byte core header, each with and
// without a file header, must give identical pixels.
TEST(DibReader, CoreAndInfoHeadersGiveTheSameImage) {
  BmpLayout info = FourBitSpec();
  BmpLayout core = FourBitSpec();
  core.headerSize = 12;
  for (bool fileHeader : {true, false}) {
    info.fileHeader = core.fileHeader = fileHeader;
    ReadResult a = ReadBytes(BuildBmp(info));
    ReadResult b = ReadBytes(BuildBmp(core));
    // EXPECT rather than ASSERT, so a failure of one header version still lets the other be
    // checked.
    EXPECT_TRUE(a.image && b.image) << "file header " << fileHeader;
    if (a.image) {
      EXPECT_EQ(PixelsOf(*a.image), kFourBitPixels) << "info header";
    }
    if (b.image) {
      EXPECT_EQ(PixelsOf(*b.image), kFourBitPixels) << "core header";
    }
  }
}

// bcWidth and bcHeight are unsigned: 40000 is a width, not a negative number.
TEST(DibReader, CoreHeaderSizesAreUnsigned16Bit) {
  // 40000 is above 32767, so a signed 16-bit reading would give a negative width.
  BmpLayout layout;
  layout.headerSize = 12;
  layout.bitCount = 1;
  layout.width = 40000;
  layout.height = 1;
  layout.palette = {{0, 0, 0}, {255, 255, 255}};
  // 5000 bytes of 8 pixels each make 40000 pixels, all of index 1 and so white; 5000 is a multiple
  // of 4, so the row needs no padding.
  layout.bits = PadRows({Bytes(5000, 0xFF)});
  ReadResult r = ReadBytes(BuildBmp(layout));
  ASSERT_TRUE(r.image);
  EXPECT_EQ(r.image->width, 40000);
  EXPECT_EQ(PixelsOf(*r.image), Bytes(40000 * 3, 255));
}

// Without a file header the bits follow the palette: 40 + 16 * 4 = 104 bytes into the
// info header version, 12 + 16 * 3 = 60 into the core header version.
TEST(DibReader, PackedDibBitsFollowThePalette) {
  for (std::uint32_t headerSize : {40u, 12u}) {
    BmpLayout layout = FourBitSpec();
    layout.fileHeader = false;
    layout.headerSize = headerSize;
    const Bytes file = BuildBmp(layout);
    // Ties BuildBmp's packed layout to the offsets in the comment above, so the pixel check below
    // really tests where the reader looks for the bits.
    EXPECT_EQ(file.size(), (headerSize == 40 ? 104u : 60u) + layout.bits.size());
    ReadResult r = ReadBytes(file);
    EXPECT_TRUE(r.image) << headerSize;
    if (r.image) {
      EXPECT_EQ(PixelsOf(*r.image), kFourBitPixels) << headerSize;
    }
  }
}

// A 7-byte gap between the palette and the bits means the reader can find them only through
// bfOffBits, not by assuming they follow the palette.
TEST(DibReader, FileHeaderBitsStartAtBfOffBitsPastAGap) {
  BmpLayout layout = FourBitSpec();
  layout.gap = 7;
  ReadResult r = ReadBytes(BuildBmp(layout));
  ASSERT_TRUE(r.image);
  EXPECT_EQ(PixelsOf(*r.image), kFourBitPixels);
}

// biClrUsed 16 carries 16 entries (index 20 is past them: black); biClrUsed 0 carries 256.
TEST(DibReader, EightBitPaletteFollowsBiClrUsed) {
  for (bool fileHeader : {true, false}) {
    for (std::uint32_t clrUsed : {16u, 0u}) {
      BmpLayout layout;
      layout.fileHeader = fileHeader;
      layout.bitCount = 8;
      layout.width = 2;
      layout.clrUsed = clrUsed;
      for (unsigned i = 0; i < (clrUsed == 0 ? 256u : clrUsed); ++i)
        layout.palette.push_back({static_cast<std::uint8_t>(i), 7, 9});
      layout.bits = PadRows({{5, 20}});
      ReadResult r = ReadBytes(BuildBmp(layout));
      ASSERT_TRUE(r.image) << clrUsed;
      // Entry i is red 9, green 7, blue i, so index 5 is (9, 7, 5); index 20 is (9, 7, 20) with
      // 256 entries and black with only 16.
      const Bytes expected = clrUsed == 0 ? Bytes{9, 7, 5, 9, 7, 20} : Bytes{9, 7, 5, 0, 0, 0};
      EXPECT_EQ(PixelsOf(*r.image), expected) << "biClrUsed " << clrUsed << " file header " << fileHeader;
    }
  }
}

// A 1 bpp header announcing 4 entries: only 2 are addressable, but a packed DIB's bits
// still begin after all 4.
TEST(DibReader, PaletteClampedToDepthButPackedBitsSkipAnnouncedEntries) {
  BmpLayout layout;
  layout.fileHeader = false;
  layout.bitCount = 1;
  layout.width = 2;
  layout.clrUsed = 4;
  layout.palette = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
  // 0x40 is the bit pattern 01000000: pixel 0 has index 0 and pixel 1 has index 1, giving the
  // first two entries.
  layout.bits = PadRows({{0x40}});  // pixels 0, 1
  ReadResult r = ReadBytes(BuildBmp(layout));
  ASSERT_TRUE(r.image);
  EXPECT_EQ(PixelsOf(*r.image), (Bytes{1, 1, 1, 2, 2, 2}));
}

// The bits start inside the announced palette: the entries they cover are not carried.
TEST(DibReader, PaletteCutShortByTheBitsCarriesOnlyTheEntriesBefore) {
  // Only 3 of the 256 announced entries are written before the bits begin, so indices 0 to 2 keep
  // their colours and index 3 comes out black.
  BmpLayout layout;
  layout.bitCount = 8;
  layout.width = 4;
  layout.clrUsed = 0;  // announces 256
  layout.palette = {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}};
  layout.bits = PadRows({{0, 1, 2, 3}});
  ReadResult r = ReadBytes(BuildBmp(layout));
  ASSERT_TRUE(r.image);
  EXPECT_EQ(PixelsOf(*r.image), (Bytes{10, 10, 10, 20, 20, 20, 30, 30, 30, 0, 0, 0}));
}

// Sizes 108 and 124 belong to later header versions; the rest are not 12 or 40. All of them are
// rejected with the same single message.
TEST(DibReader, LaterHeaderVersionsAndOtherSizesAreUnknown) {
  for (std::uint32_t headerSize : {108u, 124u, 64u, 16u, 0u, 41u}) {
    BmpLayout layout = FourBitSpec();
    layout.headerSize = headerSize;
    ReadResult r = ReadBytes(BuildBmp(layout));
    EXPECT_FALSE(r.image) << headerSize;
    EXPECT_EQ(r.messages, std::vector<std::string>{"Unknown DIB file format."}) << headerSize;
  }
}

TEST(DibReader, FilesTooShortForTheirHeaderAreUnknown) {
  const Bytes whole = BuildBmp(FourBitSpec());
  const Bytes packed = [] { BmpLayout s = FourBitSpec(); s.fileHeader = false; return BuildBmp(s); }();
  // The cuts fall one byte short of a field: 13 bytes end inside bfOffBits at 10 to 13, 17 inside
  // the header size at 14 to 17, 53 is 14 + 39, the packed case keeps 39 of 40 header bytes, and
  // the core case keeps 25 of the 26 bytes its headers need.
  const std::vector<Bytes> cases = {
      {0x42},                                  // one byte
      {'B', 'M'},                              // a signature only
      Bytes(whole.begin(), whole.begin() + 13),  // bfOffBits cut
      Bytes(whole.begin(), whole.begin() + 17),  // header size cut
      Bytes(whole.begin(), whole.begin() + 53),  // one byte short of the info header
      Bytes(packed.begin(), packed.begin() + 39),
      [] { BmpLayout s = FourBitSpec(); s.headerSize = 12; Bytes b = BuildBmp(s); b.resize(25); return b; }(),
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ReadResult r = ReadBytes(cases[i]);
    EXPECT_FALSE(r.image) << "case " << i;
    EXPECT_EQ(r.messages, std::vector<std::string>{"Unknown DIB file format."}) << "case " << i;
  }
}

// An empty file and a directory fail exactly like a missing file, and the message repeats the path
// as it was given, followed by ".\n".
TEST(DibReader, MissingEmptyAndNonRegularFilesGiveTheOpenFailureWithThePathAsGiven) {
  const std::string empty = WriteTempFile("empty.bmp", {});
  const std::string folder = testing::TempDir();
  for (const std::string& path : {std::string("Data/NoSuchParticle.bmp"), empty, folder}) {
    ReadResult r = ReadPath(path.c_str());
    EXPECT_FALSE(r.image);
    EXPECT_EQ(r.messages, std::vector<std::string>{"Failed to open DIB file " + path + ".\n"});
  }
}

TEST(DibReader, WidePathIsConvertedForOpeningAndForTheMessage) {
  BmpLayout layout = FourBitSpec();
  // The UTF-8 name is written with the "vell_bitmap_" prefix that the wide path below repeats.
  const std::string path = WriteTempFile("宽路径.bmp", BuildBmp(layout));
  std::u16string wide;
  // Widening byte by byte is right only for ASCII characters, which is why the folder is assumed
  // to be ASCII.
  for (char c : testing::TempDir()) wide += static_cast<char16_t>(c);  // ASCII folder
  ReadResult ok = ReadPathWide((wide + u"vell_bitmap_宽路径.bmp").c_str());
  ASSERT_TRUE(ok.image) << path;
  EXPECT_EQ(PixelsOf(*ok.image), kFourBitPixels);

  // The emoji is a surrogate pair in UTF-16; the expected message holds its 4-byte UTF-8 form, so
  // the pair must be combined, not converted half by half.
  ReadResult missing = ReadPathWide(u"缺少/😀.bmp");
  EXPECT_FALSE(missing.image);
  EXPECT_EQ(missing.messages, std::vector<std::string>{"Failed to open DIB file 缺少/😀.bmp.\n"});
}

// The text had room for 255 bytes; a long path is cut there, never inside a character.
TEST(DibReader, OpenFailureTextIsCutAt255BytesOnACharacterBoundary) {
  std::string path = "/no/such/";
  while (path.size() < 400) path += "笔";  // 3 bytes each
  ReadResult r = ReadPath(path.c_str());
  ASSERT_EQ(r.messages.size(), 1u);
  const std::string& text = r.messages[0];
  EXPECT_LE(text.size(), 255u);
  // The prefix and path are ASCII followed by 3-byte characters, so cutting back to a character
  // boundary loses at most 2 bytes, which keeps the length between 253 and 255.
  EXPECT_GE(text.size(), 253u);
  const std::string full = "Failed to open DIB file " + path + ".\n";
  EXPECT_EQ(text, full.substr(0, text.size()));
  // A byte of the form 10xxxxxx continues a UTF-8 character; the first byte left out must not be
  // one, or the cut split a character.
  EXPECT_NE(static_cast<unsigned char>(full[text.size()]) & 0xC0, 0x80u) << "cut inside a character";
}

TEST(DibReader, DefaultReporterWritesToStandardErrorAndReplacementsChain) {
  // The unary plus turns the capture-less lambda into a plain function pointer, the type the
  // setter takes.
  const DibErrorReporter captureAll = +[](const char*) {};
  const DibErrorReporter standard = SetDibErrorReporter(captureAll);
  // The setter returns the reporter it replaces; installing null reports captureAll and restores
  // the default, and the next call returns that default, proving it was the first reporter. The
  // reporter is shared state, and this test leaves the default installed.
  EXPECT_EQ(SetDibErrorReporter(nullptr), captureAll);  // null restores the default...
  EXPECT_EQ(SetDibErrorReporter(standard), standard);   // ...which was the first one
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadDibImage("Data/NoSuchParticle.bmp"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to open DIB file Data/NoSuchParticle.bmp.\n");
  testing::internal::CaptureStderr();
  BmpLayout layout;
  layout.headerSize = 108;
  // A 108-byte header is an unknown format, and the default reporter adds a newline after the
  // text.
  EXPECT_EQ(ReadDibImage(WriteTempFile("v4.bmp", BuildBmp(layout)).c_str()), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unknown DIB file format.\n");
}

TEST(DibPaletteCount, FollowsTheHeaderAsItLiesInTheFile) {
  struct Case {
    std::uint32_t headerSize;
    std::uint16_t bitCount;
    std::uint32_t clrUsed;
    std::uint16_t expected;
  };
  // Up to 8 bits a pixel, a zero biClrUsed means 2 to the bit count entries, and above 8 it means
  // none; a nonzero biClrUsed wins even at 24 bits, and only its low 16 bits are kept, so 0x12345
  // gives 0x2345.
  const Case cases[] = {
      {12, 1, 0, 2},    {12, 4, 0, 16},   {12, 8, 0, 256},  {12, 24, 0, 0},
      {40, 1, 0, 2},    {40, 4, 0, 16},   {40, 8, 0, 256},  {40, 16, 0, 0},
      {40, 32, 0, 0},   {40, 8, 16, 16},  {40, 24, 300, 300},
      {40, 8, 0x12345, 0x2345},  // the low 16 bits of biClrUsed
  };
  for (const Case& c : cases) {
    BmpLayout layout;
    layout.fileHeader = false;
    layout.headerSize = c.headerSize;
    layout.bitCount = c.bitCount;
    layout.clrUsed = c.clrUsed;
    const Bytes header = BuildBmp(layout);
    EXPECT_EQ(DibPaletteCount(header.data(), header.size()), c.expected)
        << c.headerSize << "/" << c.bitCount << "/" << c.clrUsed;
    // With no file header, 11 bytes end inside the core header's bit count at 10 and 11, and 35
    // bytes end inside biClrUsed at 32 to 35; either cut gives 0.
    EXPECT_EQ(DibPaletteCount(header.data(), c.headerSize == 12 ? 11 : 35), 0) << "cut header";
  }
}

}  // namespace
