/*
 * Runs the skin analysis as a series of band detections on one prepared record, and turns the
 * thicknesses and densities into read-out texts, export rows and three slot measurements.
 * SkinAnalysis only fills an AnalysisResult and changes no settings. StoreAnalysisSlots writes its
 * measures into the slots of own. WriteAnalysisFiles copies the export rows into both records and
 * saves the text and the scan picture.
 */
#include "viewer/analysis/SkinAnalysis.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "viewer/analysis/Density.h"
#include "viewer/analysis/SkinThickness.h"
#include "viewer/analysis/SlotStore.h"
#include "viewer/data/PicInfo.h"

#include <QSaveFile>
#include <algorithm>

namespace zep::analysis {
namespace {

// Thickness text: 1234 becomes "1234 µm".
QString Micrometres(int value) { return QString::number(value) + QStringLiteral(" µm"); }

// A density without text becomes the empty string, which StoreAnalysisSlots later stores as "-1".
QString Shown(const std::optional<QString>& text) { return text.value_or(QString()); }

}  // namespace

AnalysisResult SkinAnalysis(const TPicInfo& own, TPicInfo& current, const AnalysisInput& input) {
  AnalysisResult result;
  ALines lines = input.lines;
  PrepareMode4(own, current, input.phase);
  const auto detect = [&](int start) {
    DetectBand(current, lines, start, input.phase.newEnvelope);
    return BandThickness(current, lines);
  };

  const int a = std::max(input.line1, input.line2);
  const int b = std::min(input.line1, input.line2) + 50;
  lines.ARow1 = a;
  int largest = 0, smallest = 100000;
  while (b < lines.ARow1) {
    lines.ARow1 -= 10;
    lines.ARow2 = lines.ARow1 - 50;
    // Each band starts ACol1 at the surface (HautdickeStart 0), and each call overwrites ACol1 and
    // ACol2 of lines.
    const int t = detect(0);
    largest = std::max(largest, t);
    smallest = std::min(smallest, t);
    ++result.slidingBands;
  }
  result.largest = largest;
  result.smallest = smallest;
  result.lblHaut1Max = Micrometres(largest);
  result.lblHaut1Min = Micrometres(smallest);

  // The read-outs give the density in the display mode of the program first; then the
  // analysis reads them as percentage and absolute value, and keeps the absolute mode for the
  // rest of the run (the read-outs of the dermis and the epidermis show it).
  int densityMode = input.densityMode;
  // Only the first call shows the density in the program's mode. After that densityMode is 17, so
  // the dermis and epidermis labels match their absolute column. The returned absolute text
  // becomes the density stored with the slot.
  const auto readDensities = [&](QString& label, QString& percentage, QString& absolute) {
    const auto density = FourLineDensity(current, lines);
    label = Shown(DensityText(densityMode, density));
    percentage = Shown(DensityText(18, density));
    absolute = Shown(DensityText(17, density));
    densityMode = 17;
    return absolute;
  };

  // The whole band lies between the two lines: ARow2 = b − 50 is the smaller line.
  lines.ARow1 = a;
  lines.ARow2 = b - 50;
  result.whole = detect(0);
  result.lblHaut1Wert = Micrometres(result.whole);
  const QString wholeShown = readDensities(result.lblHaut1aWert, result.results[6], result.results[7]);
  result.measures[0] = {input.language == 0 ? QStringLiteral("Haut (komplett)") : QStringLiteral("Skin (completly)"),
                        lines, wholeShown};

  const ALines wholeLines = lines;
  // HautdickeStart 2 places ACol1 at the end of the entrance echo, so the dermis lines run from
  // there to the lower boundary.
  result.dermis = detect(2);
  result.lblHaut3Wert = Micrometres(result.dermis);
  const QString dermisShown = readDensities(result.lblHaut3aWert, result.results[10], result.results[11]);
  result.measures[1] = {QStringLiteral("Dermis"), lines, dermisShown};

  // The epidermis lines run from the whole skin's surface column to the dermis start column, so
  // their density covers the entrance echo.
  lines.ACol2 = lines.ACol1;
  lines.ACol1 = wholeLines.ACol1;
  // The epidermis is the difference of two thicknesses, not a third detection. Whole 1200 and
  // dermis 1000 give 200, and dermisPlusHalf is then 1200 − 100 = 1100.
  result.epidermis = static_cast<int>(RoundHalfEven(double(result.whole) - double(result.dermis)));
  result.lblHaut2Wert = Micrometres(result.epidermis);
  const QString epidermisShown = readDensities(result.lblHaut2aWert, result.results[8], result.results[9]);
  result.dermisPlusHalf = static_cast<int>(RoundHalfEven(result.whole - result.epidermis / 2.0));
  result.lblHaut4Wert = Micrometres(result.dermisPlusHalf);
  result.measures[2] = {input.language == 0 ? QStringLiteral("Epidermis / Eintrittsecho")
                                            : QStringLiteral("Epidermis / Entrance echo"),
                        lines, epidermisShown};

  // Restoring ACol2 leaves result.lines equal to the whole-skin lines.
  lines.ACol2 = wholeLines.ACol2;
  result.lines = lines;
  // R1 … R6 are the thickness texts. readDensities filled R7 … R12 as percentage and absolute
  // pairs for the whole skin, the epidermis and the dermis.
  result.results[0] = result.lblHaut1Wert;
  result.results[1] = result.lblHaut1Max;
  result.results[2] = result.lblHaut1Min;
  result.results[3] = result.lblHaut2Wert;
  result.results[4] = result.lblHaut3Wert;
  result.results[5] = result.lblHaut4Wert;
  return result;
}

int AnalysisSlotFor(const TPicInfo& pic, const QString& name, const std::array<bool, 6>& flat) {
  // A slot that already has the measure's name is reused even when it is in use, so a repeated
  // analysis overwrites its earlier slots.
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    if (pic.SlotName[std::size_t(i)] == name) return i;
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    if (!flat[std::size_t(i)]) return i;
  return -1;
}

std::array<int, 3> StoreAnalysisSlots(TPicInfo& own, TPicInfo& current, const AnalysisResult& result,
                                      const SlotContext& context) {
  // flat starts as the used state of own's slots and is set for each slot filled, so two measures
  // never take the same free slot. A measure with no slot keeps -1 and is skipped.
  std::array<bool, 6> flat{};
  for (int i = 0; i < TPicInfo::kSlots; ++i) flat[std::size_t(i)] = SlotUsed(own, i);
  std::array<int, 3> used{-1, -1, -1};
  for (std::size_t m = 0; m < result.measures.size(); ++m) {
    const AnalysisMeasure& measure = result.measures[m];
    const int slot = AnalysisSlotFor(own, measure.name, flat);
    used[m] = slot;
    if (slot < 0) continue;
    const auto s = static_cast<std::size_t>(slot);
    own.SlotKind[s] = 0;
    own.SlotX1[s] = measure.lines.ACol1;
    own.SlotX2[s] = measure.lines.ACol2;
    own.SlotY1[s] = measure.lines.ARow1;
    own.SlotY2[s] = measure.lines.ARow2;
    own.SlotName[s] = measure.name;
    own.SlotDensity[s] = measure.density.isEmpty() ? QStringLiteral("-1") : measure.density;
    // The slot keeps its previous picture when the display mode has none.
    if (const auto picture = SlotPictureFor(context.displayMode)) own.SlotPicture[s] = *picture;
    own.SlotPhaseLine[s] = context.slotPhaseLine;
    own.SlotLoopFrame[s] = context.slotLoopFrame;
    flat[s] = true;
    SaveSlotChange(own, current, context.messExport);
  }
  return used;
}

bool SaveAnalysisPicture(const QImage& scanPicture, const QString& path) {
  // The null check comes first, so no file is opened for an empty image. QSaveFile replaces the
  // target only on commit, so a failed JPEG encode leaves an earlier picture in place.
  QSaveFile file(path);
  return !scanPicture.isNull() && file.open(QIODevice::WriteOnly) && scanPicture.save(&file, "JPG", 90) &&
         file.commit();
}

bool WriteAnalysisFiles(TPicInfo& own, TPicInfo& current, const AnalysisResult& result, const QImage& scanPicture,
                        IDialogs& dialogs) {
  own.AnalysisText = result.results;
  current.AnalysisText = result.results;
  bool ok = current.SaveAnalysisText();
  // The picture is attempted even when the text export failed; only a failed picture shows
  // SaveErrorText here.
  if (!SaveAnalysisPicture(scanPicture, current.FileName + QStringLiteral(".jpg"))) {
    dialogs.Error(SaveErrorText());
    ok = false;
  }
  return ok;
}

}  // namespace zep::analysis
