// 3D series: the ".3d4" file, the old concatenated series, creating and saving the header.
#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/data/tests/Fixtures.h"

#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using namespace zep::test;
namespace L = zep::layout;

namespace {

// One slice is 384 lines of 1024 samples, 384 × 1024 = 393216 bytes; every slice offset and buffer
// size below is a multiple of it.
constexpr qint64 kSlice = 393216;

// The header texts of Series, in slot order.
const char* const kSeriesTexts[] = {"S1", "Serie", "Vera", "2.2.1980", "Wange", "Akne", "Dr. A", "w", "05.06.2021", "08:09:10"};

// A ".3d4" file of n slices; slice k holds k + 1 in every sample, except a marker per line.
FileImage Series(int n, const QString& count) {
  // The header is 4869 bytes of 255-byte text slots: ten texts from 24, then sample rate at 2574,
  // transducer, gain, colour depth, DPL, lines, sound speed, slice count at 4359 and spacing at
  // 4614, which ends at 4614 + 255 = 4869 where slice 0 begins.
  FileImage f(4869 + n * kSlice);
  // Slot i starts at 24 + i × 255, so the tenth text (i = 9) sits at 2319 and the sample-rate slot
  // follows at 2574.
  for (int i = 0; i < 10; ++i) f.Text(24 + i * 255, 255, QString::fromLatin1(kSeriesTexts[i]));
  f.Text(2574, 255, QStringLiteral("50")).Text(2829, 255, QStringLiteral("22 MHz")).Text(3084, 255, QStringLiteral("80 %"));
  f.Text(3339, 255, QStringLiteral("256")).Text(3594, 255, QStringLiteral("1024")).Text(3849, 255, QStringLiteral("384"));
  // The count slot takes the caller's text, so tests can put in empty, negative, oversized or
  // non-numeric counts.
  f.Text(4104, 255, QStringLiteral("1540")).Text(4359, 255, count).Text(4614, 255, QStringLiteral("0,25"));
  for (int k = 0; k < n; ++k) {
    // Each slice is first filled whole with k + 1, so corner samples such as (0, 0) and (383,
    // 1023) read k + 1.
    f.Fill(4869 + k * kSlice, kSlice, static_cast<std::uint8_t>(k + 1));
    for (int line = 0; line < 384; ++line) f.bytes[4869 + k * kSlice + line * 1024 + 1] = static_cast<char>(line % 200);
  }
  return f;
}

// An old series of n blocks of size b; block k's samples are 10 + k, with the line number at
// sample 1 of each stored line.
FileImage OldSeries(qint64 b, int n) {
  // Each block is b bytes of 0x11 with its own copy of the header fields, so a file of n blocks is
  // n × b bytes; the fill byte shows only where no field or line is written.
  FileImage f(b * n, '\x11');
  for (int k = 0; k < n; ++k) {
    const qint64 base = k * b;
    f.Bytes(base + 0, 2, QByteArray("\x01\x02"));
    f.Bytes(base + 2, 26, QByteArray("Alt\xFC"));  // taken unchanged: ANSI ü
    f.Bytes(base + 28, 16, QByteArray("Otto")).Bytes(base + 44, 16, QByteArray("3.3.1933"));
    f.Bytes(base + 60, 81, QByteArray("Hand")).Bytes(base + 141, 74, QByteArray("Keratose"));
    f.Bytes(base + 215, 8, QByteArray("11:22:33")).Bytes(base + 223, 2, QByteArray("m"));
    f.Bytes(base + 227, 16, QByteArray("01.01.2001"));
    // Blocks of 131307 bytes hold 128 lines and the other sizes hold 384; the test expects each of
    // the 128 to be shown three times.
    const int stored = b == 131307 ? 128 : 384;
    qint64 at = base + 243;
    for (int m = 0; m < stored; ++m) {
      // std::min stops a line's fill at the block end, so it never runs into the next block.
      const qint64 count = std::min<qint64>(1008, base + b - at);
      f.Fill(at, count, static_cast<std::uint8_t>(10 + k));
      // Sample 1 of stored line m holds m % 250, which the test compares against m, or against m /
      // 3 for the small blocks.
      f.bytes[at + 1] = static_cast<char>(m % 250);
      at += 1008 + ((b != 131307 && (m == 127 || m == 191 || m == 255 || m == 319)) ? 8 : 16);
    }
    // Only the 393679 block carries 16-bit words after its lines; the test expects them to load as
    // DPL 1008, 384 lines, 22 MHz and rate 50, while the other sizes load 1024, 128 lines, 20 MHz
    // and 100.
    if (b == 393679) {
      f.Word(base + 393459, 1008).Word(base + 393461, 384).Word(base + 393463, 2).Word(base + 393465, 22);
      f.Word(base + 393467, 50).Word(base + 393473, 256);
    }
  }
  return f;
}

// Each test gets a fresh temporary directory, and dialogs records the messages raised while
// loading and saving so that tests can compare their texts.
class SeriesTest : public ::testing::Test {
 protected:
  // Writes the image under the given name in the test directory and returns the file info, whose
  // Type the tests check: 2 for ".3d4", 3 for the old block sizes, 6 for series bytes saved as
  // ".d4w".
  TFileInfo Save(const FileImage& f, const QString& name) const { return f.Save(dir.filePath(name)); }
  QTemporaryDir dir;
  FakeDialogs dialogs;
};

// The exact load-error text, with "\r" as its line break; each failed load must raise it exactly
// once.
const QString kLoadError = QStringLiteral("Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut.");

}  // namespace

// A default record has TypeCode 6 and sound speed 1580. SetSliceCount allocates only for TypeCode
// 2, giving count × kSlice samples of 127, and Clear resets the type and the count but keeps the
// buffer and the patient name.
TEST(SeriesRecordTest, ClearAndSliceAllocation) {
  T3DPicInfo s;
  EXPECT_EQ(s.TypeCode, 6);
  EXPECT_EQ(s.SoundSpeed, 1580);
  s.Name = QStringLiteral("bleibt");
  s.SetSliceCount(10);  // TypeCode 6: the slices stay as they are
  EXPECT_EQ(s.SliceCount, 10);
  EXPECT_TRUE(s.Slices.empty());
  s.TypeCode = 2;
  s.SetSliceCount(2);
  EXPECT_EQ(s.Slices.size(), size_t(2 * kSlice));
  EXPECT_EQ(s.Slices[12345], 127);
  s.Clear();
  EXPECT_EQ(s.TypeCode, 6);
  EXPECT_EQ(s.SliceCount, 0);
  EXPECT_EQ(s.Slices.size(), size_t(2 * kSlice));
  EXPECT_EQ(s.Name, QStringLiteral("bleibt"));
  // AllocOldSeries maps classes 2, 3 and 4 to 10, 20 and 30 slices, each buffer exactly slices ×
  // kSlice bytes.
  for (auto [cls, slices] : {std::pair{2, 10}, {3, 20}, {4, 30}}) {
    s.AllocOldSeries(cls);
    EXPECT_EQ(s.Slices.size(), size_t(slices * kSlice));
  }
  // Class 1 leaves a one-byte buffer rather than a slice.
  s.AllocOldSeries(1);
  EXPECT_EQ(s.Slices.size(), 1u);
}

// Every listed rate gives a depth with rate × depth = 800000, e.g. 50 → 16000, while 62.5, 19 and
// 0 are not listed and give 0. PixelArea divides the depth by 1024 for TypeCode 2 or by 1008 for
// TypeCode 3 and then scales by 100 / 3, so 16000 gives about 520.8 or 529.1, and TypeCode 6 gives
// 0.
TEST(SeriesRecordTest, SampleRateTable) {
  struct Case {
    double rate;
    double depth;
  } cases[] = {{6.25, 128000}, {12.5, 64000}, {25, 32000}, {50, 16000}, {100, 8000}, {200, 4000}, {250, 3200},
               {400, 2000},    {500, 1600},   {800, 1000}, {1000, 800}, {62.5, 0},   {19, 0},     {0, 0}};
  for (const Case& c : cases) {
    T3DPicInfo s;
    s.TypeCode = 2;
    s.SetSampleRate(c.rate);
    EXPECT_EQ(s.Depth, c.depth) << c.rate;
    EXPECT_DOUBLE_EQ(s.PixelArea, c.depth / 1024 * 100 / 3);
    s.TypeCode = 3;
    s.SetSampleRate(c.rate);
    EXPECT_DOUBLE_EQ(s.PixelArea, c.depth / 1008 * 100 / 3);
    s.TypeCode = 6;
    s.SetSampleRate(c.rate);
    EXPECT_EQ(s.PixelArea, 0);
  }
}

// A complete 10-slice file loads with no dialog: "0,25" becomes 0.25, rate 50 gives depth 16000,
// and each slice k reads k + 1 with the line marker at sample 1.
TEST_F(SeriesTest, LoadsASeriesFile) {
  const TFileInfo info = Save(Series(10, QStringLiteral("10")), QStringLiteral("s.3d4"));
  ASSERT_EQ(info.Type, 2);
  T3DPicInfo s;
  ASSERT_TRUE(s.LoadSeries(info));
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(s.TypeCode, 2);
  EXPECT_EQ(s.FileName, info.FileName);
  // kHeaderTextFields lists member pointers in the same slot order as kSeriesTexts, so one loop
  // checks all ten texts.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.*kHeaderTextFields[i], QString::fromLatin1(kSeriesTexts[i])) << i;
  EXPECT_EQ(s.SampleRate, 50);
  EXPECT_EQ(s.Depth, 16000);
  EXPECT_DOUBLE_EQ(s.PixelArea, 16000.0 / 1024 * 100 / 3);
  EXPECT_EQ(s.Transducer, QStringLiteral("22 MHz"));
  EXPECT_EQ(s.Gain, QStringLiteral("80 %"));
  EXPECT_EQ(s.ColorDepth, 256);
  EXPECT_EQ(s.DPL, 1024);
  EXPECT_EQ(s.Lines, 384);
  EXPECT_EQ(s.SoundSpeed, 1540);
  EXPECT_EQ(s.SliceCount, 10);
  EXPECT_EQ(s.SliceSpacing, 0.25);
  ASSERT_EQ(s.Slices.size(), size_t(10 * kSlice));
  for (int k = 0; k < 10; ++k) {
    // Sample(k, line, x) addresses slice, line and sample; these three reads catch a wrong slice
    // offset, a wrong row stride and a swapped line and sample order.
    EXPECT_EQ(s.Sample(k, 0, 0), k + 1);
    EXPECT_EQ(s.Sample(k, 383, 1023), k + 1);
    EXPECT_EQ(s.Sample(k, 199, 1), 199);
  }
}

// The stated count is the slot's value when it reads as a positive number, and 0 otherwise. A
// count of 0 loads every whole slice in the file, and any count is capped at 256. E.g. "12" loads
// 12 slices: 10 come from the file, and slices 10 and 11 keep 127.
TEST_F(SeriesTest, SliceCountSlotDecidesWhatIsRead) {
  // The file holds 10 slices.
  struct Case {
    const char* count;
    int stated;      // StatedSliceCount
    int sliceCount;  // what is loaded
    int lastFilled;  // slices up to here hold file data, the rest 127
  } cases[] = {{"10", 10, 10, 10},  {"12", 12, 12, 10}, {"3", 3, 3, 3}, {"1", 1, 1, 1}, {"256", 256, 256, 10},
               // No count stated: the whole slices of the file.
               {"0", 0, 10, 10},    {"", 0, 10, 10},    {"zehn", 0, 10, 10}, {"-4", 0, 10, 10},
               // More than a series is given: the first 256.
               {"257", 257, 256, 10}, {"100000", 100000, 256, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    dialogs.calls.clear();
    T3DPicInfo s;
    EXPECT_TRUE(s.LoadSeries(Save(Series(10, QString::fromLatin1(c.count)), QStringLiteral("s.3d4"))));
    EXPECT_EQ(s.StatedSliceCount, c.stated);
    EXPECT_EQ(s.SliceCount, c.sliceCount);
    ASSERT_EQ(s.Slices.size(), size_t(c.sliceCount) * kSlice);
    // Sample (5, 5) lies away from the line marker, so it holds only the slice value or the 127
    // fill.
    for (int k = 0; k < c.sliceCount; ++k) EXPECT_EQ(s.Sample(k, 5, 5), k < c.lastFilled ? k + 1 : 127);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(s.FileName.isEmpty());
  }
}

// Loading fails, with the load-error dialog and no file name, when the file holds no whole slice.
// Otherwise a missing count reads the whole slices present, up to 256, and slices past the file's
// end keep 127. E.g. count "300" with 3 written slices gives 256 slices, and slices 3 to 255 hold
// 127.
TEST_F(SeriesTest, WhatTheFileHoldsDecidesWhenTheCountIsMissingOrTooLarge) {
  // Each file is written with `written` slices (slice k holds k + 1), then `extra` bytes, then
  // made `sparseTo` slices long with zero bytes (a sparse file: 257 slices are 100 MB). It is
  // listed as the complete series of 10 slices it was.
  struct Case {
    const char* count;
    int written;
    qint64 extra;
    int sparseTo;    // 0: not extended
    bool ok;
    int sliceCount;
    int zeroUpTo;    // slices written … zeroUpTo − 1 hold the zero bytes of the file; the rest 127
  } cases[] = {
      {"0", 0, 0, 0, false, 0, 0},            // the header alone: nothing to show
      {"0", 0, 393215, 0, false, 0, 0},       // not one whole slice
      {"0", 2, 0, 0, true, 2, 2},
      {"", 2, 1000, 0, true, 2, 2},           // the part of a third slice is not a slice
      {"0", 1, 0, 300, true, 256, 256},       // no count, more slices than a series is given
      {"300", 3, 0, 0, true, 256, 3},         // the slices the file lacks stay 127
      {"300", 1, 0, 257, true, 256, 256},     // the first 256 of the file, the 257th is not read
      {"256", 2, 0, 0, true, 256, 2},
      {"1", 2, 0, 0, true, 1, 1},             // one slice read of the two there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " " + std::to_string(c.written) + "+" + std::to_string(c.extra) + " to " +
                 std::to_string(c.sparseTo));
    dialogs.calls.clear();
    FileImage f = Series(c.written, QString::fromLatin1(c.count));
    // The extra bytes of 5 follow the last slice; fewer than 393216 of them never count as a
    // slice.
    f.bytes.append(QByteArray(c.extra, '\x05'));
    const QString path = dir.filePath(QStringLiteral("s.3d4"));
    TFileInfo info = f.Save(path);
    if (c.sparseTo > 0) {
      // QFile::resize pads with zero bytes, so slices between the written ones and sparseTo read
      // as 0 rather than 127.
      ASSERT_TRUE(QFile::resize(path, L::SeriesFileSize(c.sparseTo)));
    }
    // Type and FileSize claim a full 10-slice series whatever the real file holds, so only the
    // file's actual length can explain the outcomes.
    info.Type = ScanType::Series;
    info.FileSize = static_cast<std::uint32_t>(L::SeriesFileSize(10));
    T3DPicInfo s;
    EXPECT_EQ(s.LoadSeries(info), c.ok);
    EXPECT_EQ(dialogs.Texts(), c.ok ? QStringList() : QStringList{kLoadError});
    EXPECT_EQ(s.FileName.isEmpty(), !c.ok);
    EXPECT_EQ(s.SliceCount, c.sliceCount);
    // Never more room than 256 slices, and room for every slice counted.
    ASSERT_EQ(s.Slices.size(), size_t(c.sliceCount) * kSlice);
    int wrong = 0;
    for (int k = 0; k < c.sliceCount; ++k) {
      // A slice holds k + 1 if it was written, 0 if it lies in the zero-padded part, and 127 if it
      // lies past the file's end.
      const int expected = k < c.written ? k + 1 : k < c.zeroUpTo ? 0 : 127;
      // Mismatches are counted instead of asserted one by one, so 256 slices give at most one
      // failure line.
      wrong += s.Sample(k, 0, 0) != expected;
      wrong += s.Sample(k, 383, 1023) != expected;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// "12,5" is read as 12.5 with depth 64000, a non-numeric colour depth and DPL still load as 256
// and 1024, non-numeric lines and spacing become 0, and "1540,5" leaves sound speed at 1580.
TEST_F(SeriesTest, NumbersThatAreNotNumbers) {
  FileImage f = Series(10, QStringLiteral("10"));
  f.Text(2574, 255, QStringLiteral("12,5")).Text(3339, 255, QStringLiteral("x")).Text(3594, 255, QStringLiteral("y"));
  f.Text(3849, 255, QStringLiteral("z")).Text(4104, 255, QStringLiteral("1540,5")).Text(4614, 255, QStringLiteral("?"));
  T3DPicInfo s;
  ASSERT_TRUE(s.LoadSeries(Save(f, QStringLiteral("s.3d4"))));
  EXPECT_EQ(s.SampleRate, 12.5);  // the comma is retried on a point system
  EXPECT_EQ(s.Depth, 64000);
  EXPECT_EQ(s.ColorDepth, 256);
  EXPECT_EQ(s.DPL, 1024);
  EXPECT_EQ(s.Lines, 0);
  EXPECT_EQ(s.SoundSpeed, 1580);  // no second try for the sound speed
  EXPECT_EQ(s.SliceSpacing, 0);
}

// The same bytes saved as ".d4w" are classified as type 6, and LoadSeries refuses them without any
// dialog.
TEST_F(SeriesTest, ASeriesWithoutItsExtensionIsNoSeries) {
  const TFileInfo info = Save(Series(10, QStringLiteral("10")), QStringLiteral("s.d4w"));
  EXPECT_EQ(info.Type, 6);
  T3DPicInfo s;
  EXPECT_FALSE(s.LoadSeries(info));
  EXPECT_TRUE(dialogs.calls.empty());
}

// FileSize 3937029 is a full 10-slice ".3d4" (4869 + 10 × 393216) and 1313070 is ten 131307
// blocks. With the file absent, both calls fail, raise one load error each and leave FileName
// empty.
TEST_F(SeriesTest, AMissingFileIsReportedAndLeavesNoName) {
  TFileInfo info;
  info.FileName = dir.filePath("weg.3d4");
  info.FileSize = 3937029;
  info.Type = 2;
  T3DPicInfo s;
  EXPECT_FALSE(s.LoadSeries(info));
  EXPECT_TRUE(s.FileName.isEmpty());
  info.Type = 3;
  info.FileSize = 1313070;
  EXPECT_FALSE(s.LoadSeries(info));
  EXPECT_EQ(dialogs.Texts(), (QStringList{kLoadError, kLoadError}));
}

TEST_F(SeriesTest, AShortFileKeeps127BeyondItsEnd) {
  const TFileInfo info = Save(Series(10, QStringLiteral("10")), QStringLiteral("s.3d4"));
  FileImage f = Series(10, QStringLiteral("10"));
  f.bytes.truncate(4869 + 2 * kSlice + 100);
  f.Save(info.FileName);
  T3DPicInfo s;
  ASSERT_TRUE(s.LoadSeries(info));
  EXPECT_EQ(s.Sample(2, 0, 99), 3);
  EXPECT_EQ(s.Sample(2, 0, 100), 127);
  EXPECT_EQ(s.Sample(9, 383, 1023), 127);
}

// Each block size is tried with 10 blocks, and 393679 also with 20 and 30; the file size is b × n.
TEST_F(SeriesTest, OldSeriesOfEveryBlockSize) {
  for (qint64 b : {131307, 393419, 393679}) {
    for (int n : {10, 20, 30}) {
      if (n > 10 && b != 393679) continue;  // one size each is enough for the others
      SCOPED_TRACE(b * n);
      const TFileInfo info = Save(OldSeries(b, n), QStringLiteral("alt.dat"));
      ASSERT_EQ(info.Type, 3);
      T3DPicInfo s;
      ASSERT_TRUE(s.LoadSeries(info));
      EXPECT_EQ(s.TypeCode, 3);
      EXPECT_EQ(s.SliceCount, n);
      ASSERT_EQ(s.Slices.size(), size_t(n * kSlice));
      // The ANSI byte 0xFC comes back as ü.
      EXPECT_EQ(s.Name, QStringLiteral("Altü"));
      EXPECT_EQ(s.Vorname, QStringLiteral("Otto"));
      EXPECT_EQ(s.Birthday, QStringLiteral("3.3.1933"));
      EXPECT_EQ(s.Local, QStringLiteral("Hand"));
      EXPECT_EQ(s.Diag, QStringLiteral("Keratose"));
      EXPECT_EQ(s.Time, QStringLiteral("11:22:33"));
      EXPECT_EQ(s.Sex, QStringLiteral("m"));
      EXPECT_EQ(s.Date, QStringLiteral("01.01.2001"));
      EXPECT_EQ(s.SliceSpacing, 0);
      if (b == 393679) {
        EXPECT_EQ(s.DPL, 1008);
        EXPECT_EQ(s.Lines, 384);
        EXPECT_EQ(s.Gain, QStringLiteral("14 dB"));
        EXPECT_EQ(s.Transducer, QStringLiteral("22 MHz"));
        EXPECT_EQ(s.SampleRate, 50);
        EXPECT_DOUBLE_EQ(s.PixelArea, 16000.0 / 1008 * 100 / 3);
      } else {
        EXPECT_EQ(s.DPL, 1024);
        EXPECT_EQ(s.Lines, 128);
        EXPECT_EQ(s.Gain, QStringLiteral("n.a."));
        EXPECT_EQ(s.Transducer, QStringLiteral("20 MHz"));
        EXPECT_EQ(s.SampleRate, 100);
      }
      int wrong = 0;
      for (int k = 0; k < n; ++k)
        for (int m = 0; m < 384; ++m) {
          const int stored = b == 131307 ? m / 3 : m;
          wrong += s.Sample(k, m, 0) != 10 + k;
          wrong += s.Sample(k, m, 1) != stored % 250;
          wrong += s.Sample(k, m, 1007) != 10 + k;
          // Stored lines hold 1008 samples, so samples 1008 to 1023 of every line keep the 127
          // fill.
          for (int x = 1008; x < 1024; ++x) wrong += s.Sample(k, m, x) != 127;
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// With the first-slice flag only block 0 is read: SliceCount is 1, yet the buffer still holds 10
// slices and slice 1 keeps 127. The same record then loads a ".3d4" with the flag set and gets all
// 10 slices.
TEST_F(SeriesTest, OldSeriesFirstSliceOnly) {
  const TFileInfo info = Save(OldSeries(393419, 10), QStringLiteral("alt.dat"));
  T3DPicInfo s;
  ASSERT_TRUE(s.LoadSeries(info, true));
  EXPECT_EQ(s.SliceCount, 1);
  EXPECT_EQ(s.Slices.size(), size_t(10 * kSlice));
  EXPECT_EQ(s.Sample(0, 5, 5), 10);
  EXPECT_EQ(s.Sample(1, 5, 5), 127);
  // The flag does not apply to ".3d4" files.
  ASSERT_TRUE(s.LoadSeries(Save(Series(10, QStringLiteral("10")), QStringLiteral("s.3d4")), true));
  EXPECT_EQ(s.SliceCount, 10);
}

// The new file is a 2064-byte header: 16 zero bytes, an 8-byte slot "5.36" at 16, then 255-byte
// text slots from 24 up to the sex slot at 1809, which ends at 2064. Slots with empty texts stay
// zero, and Date is cleared on creation.
TEST_F(SeriesTest, CreateSeriesFileAndSaveSeriesHeader) {
  T3DPicInfo s;
  s.PatNr = QStringLiteral("77");
  s.Name = QStringLiteral("Groß");
  s.Sex = QStringLiteral("w");
  s.Date = QStringLiteral("weg");
  const QString name = s.CreateSeriesFile(FixedClock(), dir.path(), QStringLiteral("Serie"));
  EXPECT_EQ(name, dir.filePath("Serie.3d4"));
  EXPECT_EQ(s.TypeCode, 2);
  EXPECT_EQ(s.FileName, name);
  EXPECT_TRUE(s.Date.isEmpty());
  EXPECT_EQ(s.Name, QStringLiteral("Groß"));
  QByteArray f = ReadFile(name);
  ASSERT_EQ(f.size(), 2064);
  EXPECT_TRUE(AllZero(f, 0, 16));
  EXPECT_EQ(SlotAt(f, 16, 8), "5.36");
  EXPECT_EQ(SlotAt(f, 24, 255), "77");
  // Text is written as one byte per character, so ß becomes 0xDF.
  EXPECT_EQ(SlotAt(f, 279, 255), QByteArray("Gro\xDF"));
  EXPECT_EQ(SlotAt(f, 1809, 255), "w");
  EXPECT_TRUE(AllZero(f, 534, 1809));

  s.Vorname = QStringLiteral("Ida");
  // SaveSeriesHeader rewrites the header in place, keeping the 2064 bytes, now with the first name
  // in its slot at 534.
  ASSERT_TRUE(s.SaveSeriesHeader());
  f = ReadFile(name);
  EXPECT_EQ(f.size(), 2064);
  EXPECT_EQ(SlotAt(f, 534, 255), "Ida");

  // Asked before overwriting; No keeps the file.
  EXPECT_EQ(s.CreateSeriesFile(FixedClock(), dir.path(), QStringLiteral("Serie")), QStringLiteral("NO_FILE"));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm),
            QStringList{QStringLiteral("Die Datei <%1> existiert bereits.\rSoll die Datei ueberschrieben werden?").arg(name)});
  // Without a name, the file is named from the clock's time as year-month-day_hour-minute-second
  // followed by ".3d4".
  const QString timed = s.CreateSeriesFile(FixedClock(), dir.path(), std::nullopt);
  EXPECT_TRUE(timed.endsWith(QStringLiteral(".3d4")));
  EXPECT_TRUE(QFileInfo::exists(timed));
  EXPECT_EQ(timed, dir.filePath("2026-03-14_09-26-53.3d4"));
}

// A missing directory makes CreateSeriesFile return "NO_FILE" and raise the creation error.
// SaveSeriesHeader fails on a missing file without creating it and raises the save error.
TEST_F(SeriesTest, CreateAndSaveFailures) {
  T3DPicInfo s;
  EXPECT_EQ(s.CreateSeriesFile(FixedClock(), dir.filePath("fehlt"), QStringLiteral("x")), QStringLiteral("NO_FILE"));
  s.FileName = dir.filePath("fehlt.3d4");
  EXPECT_FALSE(s.SaveSeriesHeader());
  EXPECT_FALSE(QFileInfo::exists(s.FileName));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            (QStringList{QStringLiteral("Fehler beim Erzeugen der Datendatei.\rBitte versuchen Sie es erneut."),
                         QStringLiteral("Fehler beim Speichern.\rBitte versuchen Sie es erneut.")}));
}
