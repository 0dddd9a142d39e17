// The measurement, skin analysis and area exports and the point files beside a scan.
#include "viewer/data/PicInfo.h"
#include "viewer/data/SlotIO.h"

#include "common/Dialogs.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "common/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <charconv>
#include <cmath>

namespace zep {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Three header lines, with the name given as first name then surname, followed by one blank line.
QString HeaderLines(const TPicInfo& r) {
  return QStringLiteral("ZEP Kutoscan\t- Measurements -\thrx Veltaro GmbH") + kCrLf + QStringLiteral("Patient-#.: ") +
         r.PatNr + QStringLiteral("\tName: ") + r.Vorname + u' ' + r.Name + kCrLf + r.FileName + kCrLf + kCrLf;
}

// Of the twelve AnalysisText entries, rows 0, 3 and 4 carry thickness, density and greyscale. The
// max, min and "+50%" rows carry thickness only.
QString AnalysisLines(const TPicInfo& r) {
  const auto& t = r.AnalysisText;
  const QChar tab = u'\t';
  return QStringLiteral("Description\tThickness\tDensity\tGreyscale\t") + kCrLf +
         QStringLiteral("skin complete") + tab + t[0] + tab + t[6] + tab + t[7] + kCrLf +
         QStringLiteral("skin max") + tab + t[1] + kCrLf +
         QStringLiteral("skin min") + tab + t[2] + kCrLf +
         QStringLiteral("epidermis/ entrance echo") + tab + t[3] + tab + t[8] + tab + t[9] + kCrLf +
         QStringLiteral("dermis") + tab + t[4] + tab + t[10] + tab + t[11] + kCrLf +
         QStringLiteral("dermis +50% epidermis") + tab + t[5] + kCrLf;
}

// "%.nf" with the system's decimal separator. A value exactly halfway rounds to the even
// neighbour at every precision (0.0625 -> "0.062", 62.5 -> "62"), as the system rounds, and
// any magnitude prints in full.
QString Fixed(double value, int decimals) {
  // Fixed notation of the largest double needs 309 digits before the point, so 400 chars leaves
  // room for the sign, the point and some decimals. Any result that still does not fit prints "0".
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  QString text = result.ec == std::errc() ? QString::fromLatin1(buffer, result.ptr - buffer) : QStringLiteral("0");
  const QChar separator = SystemDecimalSeparator();
  // to_chars always writes '.', whatever the locale, so the separator is swapped afterwards.
  if (separator != u'.') text.replace(u'.', separator);
  return text;
}

// "%.0f".
QString Whole(double value) { return Fixed(value, 0); }

// The file is replaced as a whole, in the ANSI code page.
bool WriteText(const QString& path, const QString& text) {
  // ToAnsi yields nothing when some character has no ANSI form. The first message then names those
  // characters and the second is the general save error.
  const auto bytes = ToAnsi(text);
  if (!bytes) {
    Dialogs().Error(data::UnencodableText(Unencodable(CodePage::Ansi, text)));
    Dialogs().Error(SaveErrorText());
    return false;
  }
  // Written beside and renamed over the old file, so that a failed write leaves it whole.
  QSaveFile file(path);
  // Open, the full write and commit can each fail; without a commit QSaveFile discards the
  // temporary file and the old file stays untouched.
  if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
    Dialogs().Error(SaveErrorText());
    return false;
  }
  return true;
}

}  // namespace

bool TPicInfo::SaveMeasurementText() {
  QString text = HeaderLines(*this);
  text += QStringLiteral("Nr.\tDescription\tDepth\tWidth\tDiagonal\tArea\tDensity\tPixel count") + kCrLf;
  for (int i = 0; i < kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    // Only slots of kind 0 or 1 with a nonzero x coordinate are written. Each line keeps its slot
    // number, so skipped slots leave gaps in the numbering.
    if ((SlotKind[s] != 0 && SlotKind[s] != 1) || (SlotX1[s] == 0 && SlotX2[s] == 0)) continue;
    const double columns = std::abs(double(SlotX1[s]) - double(SlotX2[s]));
    const double rows = std::abs(double(SlotY1[s]) - double(SlotY2[s]));
    // Example: X1 = 100, X2 = 612 gives 512 columns; with Depth 2000, d = 512·2000/1024 = 1000 µm.
    // 30 rows give w = 1000 µm. The diagonal prints as 1414, the area as 1.000 mm² and the pixel
    // count as 513·31 = 15903, counting both end coordinates.
    const double d = columns * Depth / 1024.0;
    const double w = rows * 100.0 / 3.0;
    text += QString::number(i + 1) + QStringLiteral(".\t") + SlotName[s] + u'\t' + Whole(d) + QStringLiteral(" µm\t") +
            Whole(w) + QStringLiteral(" µm\t") + Whole(std::sqrt(d * d + w * w)) + QStringLiteral(" µm\t") +
            Fixed(d * w / 1000000.0, 3) + QStringLiteral(" mm²\t") + SlotDensity[s] + u'\t' +
            Whole((columns + 1) * (rows + 1)) + QStringLiteral(" pixels\t") + kCrLf;
  }
  return WriteText(FileName + QStringLiteral(".txt"), text);
}

bool TPicInfo::SaveAnalysisText() {
  return WriteText(FileName + QStringLiteral("_ANALYZE.txt"), HeaderLines(*this) + AnalysisLines(*this));
}

bool TPicInfo::SaveAreaText() {
  QString text = HeaderLines(*this) + AnalysisLines(*this) + kCrLf + kCrLf;
  for (const QString& line : AreaClassText) text += line + kCrLf;
  return WriteText(FileName + QStringLiteral("_AREA_Measurement.txt"), text);
}

namespace {

// Always 32-bit little-endian, whatever the host byte order.
void PutInt(QByteArray& out, int value) {
  char bytes[4];
  qToLittleEndian<qint32>(value, bytes);
  out.append(bytes, 4);
}

int IntAt(const QByteArray& in, qint64 offset) { return qFromLittleEndian<qint32>(in.constData() + offset); }

// N, then (with scale factors) x and y factors, then N + 1 pairs. nullopt for a file that is
// shorter than it says or holds more points than the record can take.
struct Points {
  // last is the index of the final point, so a file holds last + 1 pairs and -1 means none. The
  // scales stay -1 when the file has no scale fields.
  int last = -1;
  int scaleX = -1;
  int scaleY = -1;
  std::vector<int> x, y;
};

std::optional<Points> ReadPoints(const QString& path, bool withScale) {
  QFile file(path);
  if (!OpenRegularFile(file)) return std::nullopt;
  // At most the largest valid file is read, 12 header bytes plus kMaxPoints pairs of 8 bytes; any
  // bytes after that are ignored.
  const QByteArray in = file.read(12 + qint64(TPicInfo::kMaxPoints) * 8);
  const qint64 header = withScale ? 12 : 4;
  if (in.size() < header) return std::nullopt;
  Points p;
  p.last = IntAt(in, 0);
  if (withScale) {
    p.scaleX = IntAt(in, 4);
    p.scaleY = IntAt(in, 8);
  }
  if (p.last >= TPicInfo::kMaxPoints) return std::nullopt;
  // A negative last gives no points. Example: last = 2 with scales needs 12 + 3·8 = 36 bytes.
  const int count = std::max(p.last + 1, 0);
  if (in.size() < header + qint64(count) * 8) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    p.x.push_back(IntAt(in, header + i * 8));
    p.y.push_back(IntAt(in, header + i * 8 + 4));
  }
  return p;
}

}  // namespace

// Always writes the scaled format, a 12-byte header then PointLast + 1 pairs, to the ".2poly" file
// of the slot.
bool TPicInfo::SavePointFile(int slot) {
  if (PointLast >= kMaxPoints) {
    Dialogs().Error(SaveErrorText());
    return false;
  }
  QByteArray out;
  PutInt(out, PointLast);
  PutInt(out, PointScaleX);
  PutInt(out, PointScaleY);
  for (int i = 0; i <= PointLast; ++i) {
    PutInt(out, PointX[static_cast<std::size_t>(i)]);
    PutInt(out, PointY[static_cast<std::size_t>(i)]);
  }
  QSaveFile file(FileName + QStringLiteral(".2poly") + QString::number(slot));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
    Dialogs().Error(SaveErrorText());
    return false;
  }
  return true;
}

bool TPicInfo::LoadPointFile(int slot) {
  bool found = false;
  const QString number = QString::number(slot);
  // The unscaled ".poly" file is read first, then ".2poly". When both exist the second overwrites
  // the first, and an unscaled file leaves both scales at -1. Any existing file that cannot be
  // read stops the load with an error, even after the other file has been loaded.
  for (bool withScale : {false, true}) {
    const QString path = FileName + (withScale ? QStringLiteral(".2poly") : QStringLiteral(".poly")) + number;
    if (!IsRegularFile(path)) continue;
    const auto points = ReadPoints(path, withScale);
    if (!points) {
      Dialogs().Error(SaveErrorText());
      return false;
    }
    PointLast = points->last;
    PointScaleX = points->scaleX;
    PointScaleY = points->scaleY;
    // Only count values are copied; entries beyond them keep their earlier contents. count is
    // below kMaxPoints because ReadPoints rejects any larger last.
    std::copy(points->x.begin(), points->x.end(), PointX.begin());
    std::copy(points->y.begin(), points->y.end(), PointY.begin());
    found = true;
  }
  return found;
}

}  // namespace zep
