// Measurement slots through the scan file: what each tool stores, the recall of it after the
// scan is read again, deleting one slot, the point files of areas and paths; the rectangle
// dialog's sizes and presets in the settings file.
#include "viewer/analysis/MeasurementSlots.h"
#include "viewer/analysis/MeasurementTool.h"
#include "viewer/analysis/SlotStore.h"

#include "common/IniFile.h"
#include "phantom/PhantomFiles.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

// Each test writes a fresh phantom scan into its own temporary directory, loads it as current and
// copies it into own. Slots are edited on own, SaveSlotChange writes them, and Reread loads a
// separate record from disk so assertions see only what reached the file.
class SlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.filePath(QStringLiteral("scan.d4w"));
    QString error;
    ASSERT_TRUE(phantom::WritePhantom(path, QStringLiteral("d4w"), phantom::PhantomOptions(), &error));
    ASSERT_TRUE(current.LoadFromFile(FileInfoFor(path)));
    own.Assign(current);
  }
  // Uses EXPECT rather than ASSERT, so a failed load still returns a default record to the caller.
  TPicInfo Reread() {
    TPicInfo again;
    EXPECT_TRUE(again.LoadFromFile(FileInfoFor(path)));
    return again;
  }

  QTemporaryDir dir;
  QString path;
  TPicInfo current, own;
  FakeDialogs dialogs;
};

TEST_F(SlotTest, EachToolStoresAndRecallsThroughTheFile) {
  SlotMeasurement lines;
  lines.lines = ALines{50, 100, 228, 110};
  lines.densityText = QStringLiteral("15,55 %  /  39,65");
  // lines leaves tool at its default and is recalled as kind 0.
  SlotMeasurement rectangle;
  rectangle.tool = kToolRectangle;
  rectangle.rectangle = {300, 200, 64, 15};
  rectangle.densityText = QStringLiteral("12,00");
  SlotMeasurement area;
  area.tool = kToolFreeForm;
  area.points = {{10, 10}, {200, 10}, {200, 90}};
  // The layer the points were drawn on is stored as scale factors. A 512 × 192 layer gives 500
  // (see the asserts below); in the tool test a 1024 × 384 layer gives 1000.
  area.layer = {512, 192};
  SlotMeasurement distance;
  distance.tool = kToolDistance;
  distance.lineStart = {10, 20};
  distance.lineEnd = {400, 300};
  SlotMeasurement three;
  three.tool = kToolThree;

  // Slot numbers count from one, while SlotName, SlotDensity and SlotKind count from zero. The
  // last argument is display mode, phase line and loop frame, as the recalls below show.
  ASSERT_TRUE(StoreSlot(own, 1, QStringLiteral("Linien"), lines, {4, 20, 0}));
  ASSERT_TRUE(StoreSlot(own, 2, QStringLiteral("Rechteck"), rectangle, {2, 0, 3}));
  ASSERT_TRUE(StoreSlot(own, 3, QStringLiteral("Fläche"), area, {1, 0, 0}));
  ASSERT_TRUE(StoreSlot(own, 4, QStringLiteral("Distanz"), distance, {0, 0, 0}));
  ASSERT_TRUE(StoreSlot(own, 5, QStringLiteral("Drei"), three, {0, 0, 0}));
  // Nothing reaches the file before this call.
  ASSERT_TRUE(SaveSlotChange(own, current, false));

  TPicInfo again = Reread();
  const SlotRecall r1 = RecallSlot(again, 1);
  EXPECT_EQ(r1.kind, 0);
  EXPECT_EQ(r1.lines, (ALines{50, 100, 228, 110}));
  EXPECT_EQ(r1.displayMode, 4);
  EXPECT_EQ(r1.phaseLine, 20);
  EXPECT_EQ(again.SlotDensity[0], QStringLiteral("15,55 %  /  39,65"));
  EXPECT_EQ(again.SlotName[0], QStringLiteral("Linien"));

  const SlotRecall r2 = RecallSlot(again, 2);
  EXPECT_EQ(r2.kind, 1);
  EXPECT_EQ(r2.rectangle, (RectangleCells{300, 200, 64, 15}));
  EXPECT_EQ(r2.displayMode, 2);
  EXPECT_EQ(r2.loopFrame, 3);

  const SlotRecall r3 = RecallSlot(again, 3);
  // Kinds 0, 1, 3, 6 and 9 match the values SelectTool returns for these tools in the tool test.
  EXPECT_EQ(r3.kind, 3);
  EXPECT_EQ(r3.displayMode, 1);
  // The points come from the slot's own point file. PointLast is the index of the last of the
  // three points.
  ASSERT_TRUE(again.LoadPointFile(3));
  EXPECT_EQ(again.PointLast, 2);
  EXPECT_EQ(again.PointScaleX, 500);
  EXPECT_EQ(again.PointScaleY, 500);
  EXPECT_EQ(again.PointX[1], 200);
  EXPECT_EQ(again.PointY[2], 90);
  EXPECT_EQ(again.SlotName[2], QStringLiteral("Fläche"));

  const SlotRecall r4 = RecallSlot(again, 4);
  EXPECT_EQ(r4.kind, 6);
  EXPECT_EQ(r4.lineStart, QPoint(10, 20));
  EXPECT_EQ(r4.lineEnd, QPoint(400, 300));
  EXPECT_EQ(r4.displayMode, 0);

  // Three distances keep no positions: recalled as four lines, and unused without them.
  EXPECT_EQ(again.SlotKind[4], 9);
  EXPECT_EQ(RecallSlot(again, 5).kind, 0);
  EXPECT_FALSE(SlotUsed(again, 4));
}

// StoreSlot results are not checked here; only the saved file is asserted.
TEST_F(SlotTest, DeletingOneSlotLeavesTheOthers) {
  for (int n = 1; n <= 6; ++n) {
    SlotMeasurement m;
    m.lines = ALines{n, 10 * n, 20 * n, 2 * n};
    StoreSlot(own, n, QStringLiteral("M%1").arg(n), m, {});
  }
  ASSERT_TRUE(SaveSlotChange(own, current, false));
  EXPECT_EQ(DeleteQuestion(own, 3), QStringLiteral("Loesche Messung 3: \rM3"));
  DeleteSlot(own, 3);
  ASSERT_TRUE(SaveSlotChange(own, current, false));
  const TPicInfo again = Reread();
  for (int n = 1; n <= 6; ++n) {
    // Converts the one-based slot number to the zero-based array index.
    const auto s = std::size_t(n - 1);
    if (n == 3) {
      EXPECT_FALSE(SlotUsed(again, 2));
      EXPECT_TRUE(again.SlotName[s].isEmpty());
      continue;
    }
    EXPECT_EQ(RecallSlot(again, n).lines, (ALines{n, 10 * n, 20 * n, 2 * n})) << n;
    EXPECT_EQ(again.SlotName[s], QStringLiteral("M%1").arg(n));
  }
}

// The first save puts "vorher" in the file. The second save targets a file under the missing
// directory "gone", so writing fails.
TEST_F(SlotTest, AFailedSaveKeepsTheOwnCopyAndTheFile) {
  SlotMeasurement m;
  m.lines = ALines{1, 2, 3, 4};
  StoreSlot(own, 1, QStringLiteral("vorher"), m, {});
  ASSERT_TRUE(SaveSlotChange(own, current, false));
  const QByteArray before = [&] {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  TPicInfo changed = own;
  StoreSlot(changed, 1, QStringLiteral("nachher"), m, {});
  changed.FileName = dir.filePath(QStringLiteral("gone/scan.d4w"));
  current.FileName = changed.FileName;
  EXPECT_FALSE(SaveSlotChange(changed, current, false));
  // current still receives the new name even though the file write failed.
  EXPECT_EQ(current.SlotName[0], QStringLiteral("nachher"));  // the current record follows the own copy
  EXPECT_FALSE(dialogs.Texts().isEmpty());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The scan on disk keeps exactly the bytes of the first save.
  EXPECT_EQ(f.readAll(), before);
}

// Modes 0 to 7 each have a picture code. Mapping back gives 1 for mode 3 and 5 for mode 7, and the
// other modes return unchanged. An unknown code gives no mode.
TEST_F(SlotTest, ModesOfPictureCodes) {
  for (int mode = 0; mode <= 7; ++mode) {
    const auto code = SlotPictureFor(mode);
    ASSERT_TRUE(code);
    const int back = *ModeOfPicture(*code);
    EXPECT_EQ(back, mode == 3 ? 1 : mode == 7 ? 5 : mode);
  }
  EXPECT_FALSE(ModeOfPicture(QStringLiteral("ptX")));
}

TEST(RectangleDialog, SizesPresetsAndTheSettingsFile) {
  QTemporaryDir dir;
  const IniFile ini(dir.filePath(QStringLiteral("zep4100_cfg.ini")));
  // 8000 is the depth limit for the rectangle's depth side, as the widening case below shows.
  RectangleDialogModel model(8000);
  model.Load(ini);  // no file: a = 1000000, y = 1000
  EXPECT_EQ(model.Area(), 1000000);
  EXPECT_EQ(model.Lateral(), 1000);
  EXPECT_EQ(model.DepthSide(), 1000);
  EXPECT_EQ(model.AreaIndex(), 1);

  // In each case the lateral side is the square root of the area rounded to 100 µm. The depth side
  // is area / lateral, rounded: 2 000 000 / 1400 = 1428.6 → 1429.
  struct Case {
    int index;
    int lateral;
    int depthSide;
  } cases[] = {{0, 700, 714}, {2, 1400, 1429}, {3, 2000, 2000}, {6, 3200, 3125}};
  for (const Case& c : cases) {
    model.ChooseArea(c.index);
    EXPECT_EQ(model.Lateral(), c.lateral) << c.index;
    EXPECT_EQ(model.DepthSide(), c.depthSide) << c.index;
  }
  // A depth side beyond the scan's depth widens the rectangle until it fits.
  model.ChooseArea(6);  // 10 mm²
  // Position 1 would give a 100 µm lateral side and a 100 000 µm depth side. The lateral side
  // grows to 1300, where 10 000 000 / 1300 = 7692 fits under 8000; at 1200 the depth side would be
  // 8333.
  model.SetPosition(1);
  EXPECT_EQ(model.Lateral(), 1300);
  EXPECT_LE(model.DepthSide(), 8000);

  model.StorePreset(2);
  EXPECT_EQ(model.PresetHint(2), QStringLiteral("7692 x 1300"));
  model.ChooseArea(0);
  // Loading preset 2 restores both its area and its lateral side over the area chosen just before.
  model.LoadPreset(2);
  EXPECT_EQ(model.Area(), 10000000);
  EXPECT_EQ(model.Lateral(), 1300);
  ASSERT_TRUE(model.Save(ini));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Rectangle"), QStringLiteral("a2"), 0), 10000000);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Rectangle"), QStringLiteral("y"), 0), 1300);

  // A second model loaded from the same file ends with the same size and presets.
  RectangleDialogModel again(8000);
  again.Load(ini);
  EXPECT_EQ(again.Size(), model.Size());
  EXPECT_EQ(again.PresetHint(2), QStringLiteral("7692 x 1300"));

  // a or y of 0: 2 mm² at position 14; preset laterals of 0 become 100.
  ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Rectangle"), QStringLiteral("y"), 0));
  ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Rectangle"), QStringLiteral("y1"), 0));
  RectangleDialogModel zero(8000);
  zero.Load(ini);
  // With y at 0 the fallback is 2 mm² at position 14, that is 1400 µm lateral. Preset 1's lateral
  // side of 0 becomes 100, and its depth side follows from its area.
  EXPECT_EQ(zero.Area(), 2000000);
  EXPECT_EQ(zero.Lateral(), 1400);
  EXPECT_EQ(zero.PresetHint(1), QStringLiteral("10000 x 100"));

  // Without a scan image the preview is a 1024 × 384 canvas. The rectangle is drawn as a red
  // outline around a black centre.
  const QImage preview = RectangleDialogModel(8000).Preview(QImage());
  EXPECT_EQ(preview.size(), QSize(1024, 384));
  EXPECT_EQ(preview.pixel(512, 192 - 21), qRgb(255, 0, 0));  // 2 mm² at 1400 µm: 21 rows up
  EXPECT_EQ(preview.pixel(512, 192), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace zep::analysis
