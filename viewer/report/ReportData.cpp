/*
 * Builds the variable set a report template reads and picks the template file to use. The
 * variables sit in a vector that is searched linearly and without regard to case. Define and
 * DefinePicture both go through Slot, which returns the existing entry or appends a new one, so
 * the order of first definition is kept and a later definition replaces a value in place.
 * BuildReportData defines, in order, the general and record variables, the text pictures, the
 * memo, the scan pictures and the measurements, and a later call may override an earlier one of
 * the same name.
 */
#include "viewer/report/ReportData.h"

#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Render.h"
#include "viewer/main/Language.h"
#include "viewer/main/UnitGlobal.h"

#include <QFile>
#include <QFont>
#include <QLocale>
#include <QPainter>

namespace zep::report {

// The picture is cleared so that a name that held a picture before now carries only its text.
void ReportData::Define(const QString& name, VariableType type, const QString& text) {
  ReportVariable& v = Slot(name);
  v.type = type;
  v.text = text;
  v.picture = QImage();
}

// A null picture returns before Slot, so no new name is created and an earlier value of that name
// stays as it was.
void ReportData::DefinePicture(const QString& name, const QImage& picture) {
  if (picture.isNull()) return;
  ReportVariable& v = Slot(name);
  v.type = VariableType::Picture;
  v.text.clear();
  v.picture = picture;
}

void ReportData::DefineFlag(const QString& name, bool value) {
  Define(name, VariableType::Flag, value ? QStringLiteral("1") : QString());
}

// Slot never appends a name that is already present (case-insensitively), so at most one entry can
// match.
const ReportVariable* ReportData::Find(const QString& name) const {
  for (const ReportVariable& v : variables_)
    if (v.name.compare(name, Qt::CaseInsensitive) == 0) return &v;
  return nullptr;
}

// A defined variable with empty text, such as a false Flag or a Picture, gives an empty string
// here, not nullopt.
std::optional<QString> ReportData::Text(const QString& name) const {
  const ReportVariable* v = Find(name);
  if (!v) return std::nullopt;
  return v->text;
}

// push_back may reallocate, so pointers from Find and references from Slot taken before defining a
// new name may no longer be valid.
ReportVariable& ReportData::Slot(const QString& name) {
  for (ReportVariable& v : variables_)
    if (v.name.compare(name, Qt::CaseInsensitive) == 0) return v;
  variables_.push_back({name, VariableType::Text, {}, {}});
  return variables_.back();
}

// Modes 1, 3, 5 and 7 give "RF-Pic"; any other mode, including a negative one, gives "B-Pic".
QString PicTypeText(int displayMode) {
  switch (displayMode) {
    case 1:
    case 3:
    case 5:
    case 7:
      return QStringLiteral("RF-Pic");
    default:
      return QStringLiteral("B-Pic");
  }
}

QString MesstypeText(int tool) {
  switch (tool) {
    case 0: return QStringLiteral("measure");
    case 1: return QStringLiteral("rect");
    case 4: return QStringLiteral("select");
    case 6: return QStringLiteral("line");
    case 9: return QStringLiteral("3lines");
    case 10: return QStringLiteral("magnetic");
    default: return QStringLiteral("none");
  }
}

// For example, scan-loop gain "12" at frame 3 gives "12 / SL3"; a frame of 0 or less gives the
// record's gain unchanged.
QString GainText(const TPicInfo& pic, const ViewerReadouts& viewer) {
  if (viewer.scanLoopFrame > 0) return viewer.scanLoopGain + QStringLiteral(" / SL") + QString::number(viewer.scanLoopFrame);
  return pic.Gain;
}

// The picture is filled white before drawing. A single line of text is drawn from the top-left
// corner, and whatever runs past the picture's width is lost.
QImage TextPicture(const QString& text, int width, int height) {
  imaging::InstallArialSubstitute();
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  QFont font(QStringLiteral("SimSun"));
  font.setPixelSize(50);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  return picture;
}

// There are three outcomes: nullopt when the file is missing, an empty string when it exists but
// cannot be opened, and otherwise the memo text.
std::optional<QString> ReportMemo(const QString& scanPath) {
  QFile file(scanPath + QStringLiteral(".report"));
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray bytes = file.readAll();
  // The memo is written in the ANSI code page; a memo saved by an editor as UTF-8 with its
  // byte order mark is read as what it is.
  const QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : FromAnsi(bytes);
  // Lines end with CR LF, CR or LF; the end of the last line is no line of its own.
  QString normalised = text;
  // CR LF must be replaced first; replacing lone CRs first would turn each CR LF into two line
  // breaks.
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QStringList lines = normalised.split(u'\n');
  // For example, "a\r\nb\r\n" splits into "a", "b" and "", and the trailing empty entry is
  // dropped. An empty file likewise leaves no lines and gives an empty memo.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  QString memo;
  // Lines past the twentieth are dropped.
  for (qsizetype i = 0; i < lines.size() && i < 20; ++i) memo += lines[i] + QStringLiteral("\n\r");
  return memo;
}

// On page A the A-scan cursor pairs are burnt into a copy of the bitmap; if DrawLinePairs returns
// false, the plain bitmap is used. The measuring page does the same for tool 0 with its own lines.
// Tools 1, 3, 4, 6, 9 and 10 use the painted measuring page when it is not null. Every other case
// gives the bitmap.
QImage ReportScanPicture(const ViewerReadouts& v) {
  QImage withLines;
  if (v.page == kPageA) {
    if (imaging::DrawLinePairs(v.scanBitmap, v.cursorLayers, v.imageDouble, 1, v.aLines.ARow1, v.aLines.ARow2,
                               v.aLines.ACol1, v.aLines.ACol2, withLines))
      return withLines;
    return v.scanBitmap;
  }
  if (v.page != kPageMessen) return v.scanBitmap;
  switch (v.measurementTool) {
    case 0:
      if (imaging::DrawLinePairs(v.scanBitmap, v.cursorLayers, v.imageDouble, 2, v.mLines.ARow1, v.mLines.ARow2,
                                 v.mLines.ACol1, v.mLines.ACol2, withLines))
        return withLines;
      return v.scanBitmap;
    case 1:
    case 3:
    case 4:
    case 6:
    case 9:
    case 10:
      return v.measurePage.isNull() ? v.scanBitmap : v.measurePage;
    default:
      return v.scanBitmap;
  }
}

namespace {

// The six texts in the order DefineMeasurements writes them: depth, width, diagonal, area,
// density, pixels.
struct MeasurementTexts {
  QString depthUm, widthUm, diagonalUm, areaMm2, density, pixels;
};

// Any quantity a tool does not give is filled with "--". Tool 10 places its contour read-outs in
// the six slots in order, so its depth slot carries the skin-thickness value.
MeasurementTexts MessenTexts(const ViewerReadouts& v) {
  const QString none = QStringLiteral("--");
  switch (v.measurementTool) {
    case 0:
    case 1:
    case 9:
      return {v.lblMeas_TiefeTNT, v.lblMeas_BreiteTNT, v.lblMeas_DiagonaleTNT, v.lblMeas_AreaTNT, v.lblMeas_Dichte,
              v.lblMeas_Pixels};
    case 3:
      return {none, none, none, v.lblMeas_Area, v.lblMeas_Dichte, v.lblMeas_Pixels};
    case 4:
    case 6:
      return {none, none, v.lblMeas_Diagonale, none, none, none};
    case 10:
      return {v.contour.LblHautdickeWert,    v.contour.LblHautdickeMaxWert, v.contour.LblHautdickeMinWert,
              v.contour.LblKonturLaengeWert, v.contour.LblDermisDichteWert, v.contour.LabelDichtefaktor};
    default:
      return {v.lblMeas_Tiefe, v.lblMeas_Breite, v.lblMeas_Diagonale, v.lblMeas_Area, v.lblMeas_Dichte, v.lblMeas_Pixels};
  }
}

}  // namespace

// Page A and the measuring page copy label texts. Every other page gets numeric -1 and density
// "n.a.", while still taking the depth in mm from the page-A label.
void DefineMeasurements(ReportData& data, const ViewerReadouts& v) {
  const auto text = [&](const char* name, const QString& value) {
    data.Define(QLatin1String(name), VariableType::Text, value);
  };
  if (v.page == kPageA) {
    text("Meas_Depth_mum", v.lblA_TiefeTNT);
    text("Meas_Depth_mm", v.lblA_Tiefe);
    text("Meas_Width_mum", v.lblA_BreiteTNT);
    text("Meas_Diagonal_mum", v.lblA_DiagonaleTNT);
    text("Meas_Area_mm2", v.lblA_AreaTNT);
    text("Meas_UltrasoundDensity", v.lblA_Dichte);
    text("Meas_NumberOfPixels", v.lblA_Pixels);
  } else if (v.page == kPageMessen) {
    // The measuring page leaves Meas_Depth_mm undefined: its depth is Meas_Depth_mum.
    const MeasurementTexts m = MessenTexts(v);
    text("Meas_Depth_mum", m.depthUm);
    text("Meas_Width_mum", m.widthUm);
    text("Meas_Diagonal_mum", m.diagonalUm);
    text("Meas_Area_mm2", m.areaMm2);
    text("Meas_UltrasoundDensity", m.density);
    text("Meas_NumberOfPixels", m.pixels);
  } else {
    const QString minusOne = QStringLiteral("-1");
    data.Define(QStringLiteral("Meas_Depth_mum"), VariableType::Number, minusOne);
    text("Meas_Depth_mm", v.lblA_Tiefe);
    data.Define(QStringLiteral("Meas_Width_mum"), VariableType::Number, minusOne);
    data.Define(QStringLiteral("Meas_Diagonal_mum"), VariableType::Number, minusOne);
    data.Define(QStringLiteral("Meas_Area_mm2"), VariableType::Number, minusOne);
    text("Meas_UltrasoundDensity", QStringLiteral("n.a."));
    data.Define(QStringLiteral("Meas_NumberOfPixels"), VariableType::Number, minusOne);
  }
}

// Names are defined in this order, which is also the order of Variables().
ReportData BuildReportData(const TPicInfo& pic, const ViewerReadouts& v, const ReportEnvironment& environment) {
  ReportData data;
  const auto text = [&](const char* name, const QString& value) {
    data.Define(QLatin1String(name), VariableType::Text, value);
  };
  const auto rich = [&](const char* name, const QString& value) {
    data.Define(QLatin1String(name), VariableType::RichText, value);
  };
  const auto number = [&](const char* name, const QString& value) {
    data.Define(QLatin1String(name), VariableType::Number, value);
  };

  text("Allg_PicType", PicTypeText(v.displayMode));
  number("Allg_Register_Nr", QString::number(v.page));
  text("Allg_Messtype", MesstypeText(v.measurementTool));
  text("Allg_Version", ProductTitle());
  text("Pic_Filename", pic.FileName);
  text("Pic_PatNo", pic.PatNr);
  text("Pic_Surname", pic.Name);
  text("Pic_Name", pic.Vorname);
  text("Pic_Birthday", pic.Birthday);
  rich("Pic_Localization", pic.Local);
  rich("Pic_Diagnosis", pic.Diag);
  text("Pic_Examiner", pic.Examiner);
  text("Pic_Sex", pic.Sex);
  text("Pic_RecDate", pic.Date);
  text("Pic_RecTime", pic.Time);
  number("Pic_Samplerate_MHz", FormatFloat(pic.SampleRate));
  number("Pic_PicDepth_mum", FormatFloat(pic.Depth));
  number("Pic_ColorDepth", QString::number(pic.ColorDepth));
  text("Pic_Transducer", pic.Transducer);
  text("Customer_Name", environment.customerName);
  text("Pic_Gain_dB", pic.Gain);
  number("Pic_DotsPerLine", QString::number(pic.DPL));
  number("Pic_Lines", QString::number(pic.Lines));
  number("Pic_USSpeed", FormatFloat(pic.SoundSpeed));
  // Redefining Pic_Gain_dB keeps its earlier place in the order but replaces its value with the
  // gain text plus the frame number.
  if (v.scanLoopFrame > 0) text("Pic_Gain_dB", GainText(pic, v));

  // Widths differ by field; all pictures are 51 pixels high to hold the 50-pixel font.
  data.DefinePicture(QStringLiteral("Pic_LocalBMP"), TextPicture(pic.Local, 2200, 51));
  data.DefinePicture(QStringLiteral("Pic_DiagBMP"), TextPicture(pic.Diag, 2200, 51));
  data.DefinePicture(QStringLiteral("Pic_NameBMP"), TextPicture(pic.Name + QStringLiteral(", ") + pic.Vorname, 1100, 51));
  data.DefinePicture(QStringLiteral("Pic_PatNrBMP"), TextPicture(pic.PatNr, 550, 51));
  data.DefinePicture(QStringLiteral("Pic_ExaminerBMP"), TextPicture(pic.Examiner, 550, 51));
  data.DefinePicture(QStringLiteral("Pic_BirthdayBMP"), TextPicture(pic.Birthday, 388, 51));
  data.DefinePicture(QStringLiteral("Pic_SexBMP"), TextPicture(pic.Sex, 388, 51));

  // Pic_Report is defined only when the memo file exists. An existing file that cannot be read
  // still defines it, with an empty value.
  if (const auto memo = ReportMemo(pic.FileName)) text("Pic_Report", *memo);

  // The A-scan plot and the thickness diagram are offered only on page A. Because DefinePicture
  // skips null pictures, any picture the viewer lacks stays undefined, CamImage included.
  if (v.page == kPageA) {
    data.DefinePicture(QStringLiteral("Pic_A-Pic"), v.aScanPlot);
    data.DefinePicture(QStringLiteral("Pic_HDD"), v.thicknessDiagram);
  }
  data.DefinePicture(QStringLiteral("Pic_ZEP-Scan"), ReportScanPicture(v));
  data.DefinePicture(QStringLiteral("Pic_DepthScale"), v.depthRuler);
  data.DefinePicture(QStringLiteral("Pic_WidthScale"), v.lateralRuler);
  data.DefinePicture(QStringLiteral("CamImage"), v.cameraPicture);

  DefineMeasurements(data, v);

  // Ours, for the templates: the date of the print and whether the page measures at all (the
  // "B-/HF-Bild" page gives -1 and "n.a.", which a report should not print as results).
  const QLocale locale = QLocale::system();
  // The date uses the system locale's short format; the time is always 24-hour hours and minutes.
  text("Report_Date", locale.toString(environment.printedAt.date(), QLocale::ShortFormat));
  text("Report_Time", locale.toString(environment.printedAt.time(), QStringLiteral("HH:mm")));
  data.DefineFlag(QStringLiteral("Report_HasMeasurement"), v.page == kPageA || v.page == kPageMessen);
  return data;
}

// Any language other than kGerman gets the English file. Print uses the Report2012 tables; Preview
// uses the Report5 tables.
QString TableTemplate(const ProgramPaths& paths, int language, ReportUse use) {
  const bool german = language == kGerman;
  const char* name = use == ReportUse::Print ? (german ? "ZEP_Report2012_deu.lst" : "ZEP_Report2012_eng.lst")
                                              : (german ? "ZEP_Report5_deu.lst" : "ZEP_Report5_eng.lst");
  return paths.reportTemplateFolder + QLatin1String(name);
}

// This changes the settings. The first call with an empty PrinterTemplate stores the table
// template, and later calls return that stored path even if the language or use changes.
QString StandardTemplate(TProgramSettings& settings, const ProgramPaths& paths, ReportUse use) {
  if (settings.PrinterTemplate.isEmpty()) settings.PrinterTemplate = TableTemplate(paths, settings.Language, use);
  return settings.PrinterTemplate;
}

}  // namespace zep::report
