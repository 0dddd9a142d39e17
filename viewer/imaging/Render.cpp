#include "viewer/imaging/Render.h"

#include "viewer/data/PicInfo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace zep::imaging {
namespace {

constexpr QRgb kOpaqueBlack = 0xff000000u;

// Row y of the bitmap; rows of a detached ARGB32 image are contiguous with a fixed stride.
struct Rows {
  explicit Rows(QImage& image)
      : bits(image.bits()), stride(image.bytesPerLine()) {}
  QRgb* operator()(int y) const { return reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride); }
  uchar* bits;
  qsizetype stride;
};

std::array<QRgb, 256> RuleTable(const std::array<QRgb, kEntries8>& scale, bool magnitudeRule) {
  std::array<QRgb, 256> lut;
  for (int v = 0; v < 256; ++v) lut[v] = scale[magnitudeRule ? MagnitudeEntry(v) : v];
  return lut;
}

std::array<std::uint8_t, 256> MagnitudeTable() {
  std::array<std::uint8_t, 256> m;
  for (int v = 0; v < 256; ++v) m[v] = static_cast<std::uint8_t>(Magnitude(v));
  return m;
}

// GCC vectorises the index arithmetic of the table loops and then takes every lane out again
// for its table load, which is slower than plain loads; the drawing loops stay scalar.
#if defined(__GNUC__) && !defined(__clang__)
#define ZEP_TABLE_LOOPS __attribute__((optimize("no-tree-vectorize")))
#else
#define ZEP_TABLE_LOOPS
#endif

// The pictures are drawn line by line, each line from the samples alone, so a second core can
// draw bands of lines at the same time: a change of display mode waits on this. The bands are
// shared out as they come; a helper that has not started by the time this thread has drawn
// every band is taken back, so a busy machine never makes the picture wait for a thread.
template <typename Draw>
void InBands(const Draw& draw) {
  constexpr int kBands = 16;
  constexpr int kLinesPerBand = kLines / kBands;
  static_assert(kLinesPerBand * kBands == kLines);
  std::atomic<int> next{0};
  const auto work = [&] {
    for (int band = next.fetch_add(1); band < kBands; band = next.fetch_add(1))
      draw(band * kLinesPerBand, (band + 1) * kLinesPerBand);
  };
  QThreadPool& pool = *QThreadPool::globalInstance();
  if (pool.maxThreadCount() < 2) {
    work();
    return;
  }
  QSemaphore finished;
  QRunnable* helper = QRunnable::create([&] {
    work();
    finished.release();
  });
  pool.start(helper);
  work();
  if (pool.tryTake(helper)) {
    delete helper;
    return;
  }
  finished.acquire();
}

}  // namespace

void PrepareTarget(QImage& target, int width, int height) {
  if (target.width() == width && target.height() == height && target.format() == QImage::Format_ARGB32) return;
  target = QImage(width, height, QImage::Format_ARGB32);
  target.fill(kOpaqueBlack);
}

const std::uint16_t* RawValues(const TPicInfo& pic) {
  if (!pic.RawSamples.IsMade()) return nullptr;
  // A made block is a plain vector: data() hands it out without changing anything.
  return const_cast<TRawSamples&>(pic.RawSamples).data();
}

QRgb QuadValueColour(const std::array<QRgb, kEntries8>& scale, int value) {
  return value <= 127 ? scale[2 * value] : scale[kEntries8 - 1];
}

namespace {

ZEP_TABLE_LOOPS void DrawSingleLines(const std::uint8_t* samples, const std::array<QRgb, 256>& lut, const Rows& rows,
                                     int begin, int end) {
  for (int line = begin; line < end; ++line) {
    const std::uint8_t* src = samples + line * kSamplesPerLine;
    QRgb* dst = rows(kLines - 1 - line);
    for (int s = 0; s < kSamplesPerLine; ++s) dst[s] = lut[src[s]];
  }
}

}  // namespace

void RenderSingle(const std::uint8_t* samples, bool magnitudeRule, int colourScale, QImage& target,
                  const ColourTables& tables) {
  PrepareTarget(target, kSamplesPerLine, kLines);
  const auto lut = RuleTable(tables.Scale8(colourScale), magnitudeRule);
  const Rows rows(target);
  InBands([&](int begin, int end) { DrawSingleLines(samples, lut, rows, begin, end); });
}

namespace {

// Lines [begin, end) of the doubled picture.
ZEP_TABLE_LOOPS void DrawDoubleLines(const std::uint8_t* samples, const std::array<QRgb, 255>& bySum,
                                     const std::array<std::uint8_t, 256>& mag, const Rows& rows, int begin, int end) {
  constexpr int H = 2 * kLines;
  constexpr int last = kSamplesPerLine - 1;
  std::array<std::uint8_t, kSamplesPerLine> mb{}, mu{};
  const std::uint8_t* first = samples + begin * kSamplesPerLine;
  for (int s = 0; s < kSamplesPerLine; ++s) mu[s] = mag[first[s]];
  for (int line = begin; line < end; ++line) {
    mb = mu;
    const bool hasUpper = line < kLines - 1;
    if (hasUpper) {
      const std::uint8_t* up = samples + (line + 1) * kSamplesPerLine;
      for (int s = 0; s < kSamplesPerLine; ++s) mu[s] = mag[up[s]];
    }
    QRgb* d0 = rows(H - 1 - 2 * line);
    for (int s = 0; s < last; ++s) {
      d0[2 * s] = bySum[2 * mb[s]];
      d0[2 * s + 1] = bySum[mb[s] + mb[s + 1]];
    }
    d0[2 * last] = bySum[2 * mb[last]];
    if (!hasUpper) continue;
    QRgb* d1 = rows(H - 2 - 2 * line);
    for (int s = 0; s < last; ++s) {
      d1[2 * s] = bySum[mb[s] + mu[s]];
      d1[2 * s + 1] = bySum[mb[s] + mu[s + 1]];
    }
    d1[2 * last] = bySum[mb[last] + mu[last]];
  }
}

}  // namespace

void RenderDouble(const std::uint8_t* samples, int colourScale, QImage& target, const ColourTables& tables) {
  PrepareTarget(target, 2 * kSamplesPerLine, 2 * kLines);
  const auto scale = tables.Scale8(colourScale);
  // Colour of avg(a, b) by the sum a + b of two magnitudes (0 … 254).
  std::array<QRgb, 255> bySum;
  for (int sum = 0; sum < 255; ++sum) bySum[sum] = scale[2 * AverageHalfEven(sum, 0)];
  const auto mag = MagnitudeTable();
  const Rows rows(target);
  InBands([&](int begin, int end) { DrawDoubleLines(samples, bySum, mag, rows, begin, end); });
}

namespace {

// mid(P, Q) and beyond(P, Q) of the quadrupled picture for P, Q in 0 … 127; a result outside
// 0 … 255 becomes 0.
struct QuadTables {
  std::uint8_t mid[128 * 128];
  std::uint8_t beyond[128 * 128];
  QuadTables() {
    for (int p = 0; p < 128; ++p)
      for (int q = 0; q < 128; ++q) {
        const int diff = q >= p ? q - p : p - q;
        const int h = AverageHalfEven(diff, 0);  // |Q − P| / 2 rounded, halves to even
        const int t = q >= p ? 1 : -1;
        const int m = p + t * h, b = q + t * h;
        mid[p * 128 + q] = static_cast<std::uint8_t>(m < 0 || m > 255 ? 0 : m);
        beyond[p * 128 + q] = static_cast<std::uint8_t>(b < 0 || b > 255 ? 0 : b);
      }
  }
};

const QuadTables& Quad() {
  static const QuadTables tables;
  return tables;
}

// The colours of one scale for the quadrupled picture: of a value, and of mid(P, Q) and
// beyond(P, Q) at index P · 128 + Q, so that most pixels take one look-up.
struct QuadColours {
  const QuadTables& qt = Quad();
  std::array<QRgb, 256> value;
  std::vector<QRgb> mid = std::vector<QRgb>(128 * 128);
  std::vector<QRgb> beyond = std::vector<QRgb>(128 * 128);
  explicit QuadColours(const std::array<QRgb, kEntries8>& scale) {
    for (int v = 0; v < 256; ++v) value[v] = QuadValueColour(scale, v);
    for (int i = 0; i < 128 * 128; ++i) {
      mid[i] = value[qt.mid[i]];
      beyond[i] = value[qt.beyond[i]];
    }
  }
};

// One line's magnitudes b and their averages RA, UA, DA with the neighbour to the right, above
// and above right; 0 where that neighbour is missing (those pixels are never drawn).
struct QuadLine {
  std::array<std::uint8_t, kSamplesPerLine> mb{}, ra{}, ua{}, da{};
};

void PrepareQuadLine(const std::uint8_t* samples, int line, const std::array<std::uint8_t, 256>& mag, QuadLine& l) {
  constexpr int N = kSamplesPerLine;
  const std::uint8_t* cur = samples + line * N;
  for (int s = 0; s < N; ++s) l.mb[s] = mag[cur[s]];
  for (int s = 0; s + 1 < N; ++s) l.ra[s] = static_cast<std::uint8_t>(AverageHalfEven(l.mb[s], l.mb[s + 1]));
  l.ra[N - 1] = 0;
  if (line + 1 < kLines) {
    const std::uint8_t* up = cur + N;
    std::array<std::uint8_t, N> mu;
    for (int s = 0; s < N; ++s) mu[s] = mag[up[s]];
    for (int s = 0; s < N; ++s) l.ua[s] = static_cast<std::uint8_t>(AverageHalfEven(l.mb[s], mu[s]));
    for (int s = 0; s + 1 < N; ++s) l.da[s] = static_cast<std::uint8_t>(AverageHalfEven(l.mb[s], mu[s + 1]));
    l.da[N - 1] = 0;
  } else {
    l.ua.fill(0);
    l.da.fill(0);
  }
}

// The four pixels i = 0 … 3 of row J of the block of sample s, left to right.
template <int J>
inline void QuadBlockRow(const QuadLine& l, int s, const QuadColours& c, QRgb* p) {
  const int b = l.mb[s] << 7, r = l.ra[s], u = l.ua[s], d = l.da[s];
  if constexpr (J == 0) {
    p[0] = c.value[l.mb[s]];
    p[1] = c.mid[b | r];
    p[2] = c.value[r];
    p[3] = c.beyond[b | r];
  } else if constexpr (J == 1) {
    p[0] = c.mid[b | u];
    p[1] = c.mid[b | d];
    p[2] = c.mid[(r << 7) | d];
    p[3] = c.value[AverageHalfEven(c.qt.beyond[b | r], c.qt.beyond[(u << 7) | d])];
  } else if constexpr (J == 2) {
    const int ud = (u << 7) | d;
    p[0] = c.value[u];
    p[1] = c.mid[ud];
    p[2] = c.value[d];
    p[3] = c.beyond[ud];
  } else {
    const int bu = c.qt.beyond[b | u], rd = c.qt.beyond[(r << 7) | d];
    p[0] = c.value[bu];
    p[1] = c.value[AverageHalfEven(bu, rd)];
    p[2] = c.value[rd];
    p[3] = c.beyond[b | d];
  }
}

// Row J of every block of a line: pixel i of the block of sample s is drawn for s < limit[i].
template <int J>
void DrawQuadRow(const QuadLine& l, const int (&limit)[4], const QuadColours& c, QRgb* row) {
  const int common = std::min(std::min(limit[0], limit[1]), std::min(limit[2], limit[3]));
  for (int s = 0; s < common; ++s) QuadBlockRow<J>(l, s, c, row + 4 * s);
  // The blocks at the deep end and the top lines, where some pixels stay undrawn.
  for (int s = common; s < kSamplesPerLine; ++s) {
    QRgb block[4];
    QuadBlockRow<J>(l, s, c, block);
    for (int i = 0; i < 4; ++i)
      if (s < limit[i]) row[4 * s + i] = block[i];
  }
}

// Lines [begin, end) of the quadrupled picture.
void DrawQuadLines(const std::uint8_t* samples, const std::array<std::uint8_t, 256>& mag, const QuadColours& colours,
                   const Rows& rows, int begin, int end) {
  constexpr int N = kSamplesPerLine, H = 4 * kLines;
  // Limits per block pixel (i, j): drawn for s < sLimit and line < lLimit.
  static constexpr int sLimit[4][4] = {  // [j][i]
      {N, N - 1, N - 2, N - 3},
      {N, N - 1, N - 1, N - 3},
      {N, N - 1, N - 2, N - 3},
      {N, N - 1, N - 3, N - 3}};
  static constexpr int lLimit[4][4] = {
      {kLines, kLines, kLines, kLines},
      {kLines - 2, kLines - 2, kLines - 2, kLines - 2},
      {kLines - 2, kLines - 2, kLines - 2, kLines - 3},
      {kLines - 3, kLines - 3, kLines - 3, kLines - 3}};
  QuadLine l;
  for (int line = begin; line < end; ++line) {
    PrepareQuadLine(samples, line, mag, l);
    for (int j = 0; j < 4; ++j) {
      int limit[4];
      for (int i = 0; i < 4; ++i) limit[i] = line < lLimit[j][i] ? sLimit[j][i] : 0;
      if (limit[0] == 0 && limit[1] == 0 && limit[2] == 0 && limit[3] == 0) continue;
      QRgb* row = rows(H - 1 - 4 * line - j);
      switch (j) {
        case 0:
          DrawQuadRow<0>(l, limit, colours, row);
          break;
        case 1:
          DrawQuadRow<1>(l, limit, colours, row);
          break;
        case 2:
          DrawQuadRow<2>(l, limit, colours, row);
          break;
        default:
          DrawQuadRow<3>(l, limit, colours, row);
          break;
      }
    }
  }
}

}  // namespace

void RenderQuad(const std::uint8_t* samples, int colourScale, QImage& target, const ColourTables& tables) {
  PrepareTarget(target, 4 * kSamplesPerLine, 4 * kLines);
  const QuadColours colours(tables.Scale8(colourScale));
  const auto mag = MagnitudeTable();
  const Rows rows(target);
  InBands([&](int begin, int end) { DrawQuadLines(samples, mag, colours, rows, begin, end); });
}

void RenderThumbnail(const std::uint8_t* samples, int colourScale, QImage& target, const ColourTables& tables) {
  PrepareTarget(target, 256, 96);
  const auto lut = RuleTable(tables.Scale8(colourScale), true);
  const Rows rows(target);
  for (int k = 0; k < 96; ++k) {
    const std::uint8_t* src = samples + 4 * k * kSamplesPerLine;
    QRgb* dst = rows(95 - k);
    for (int c = 0; c < 256; ++c) dst[c] = lut[src[4 * c]];
  }
}

void RenderRaw16(const std::uint16_t* raw, bool magnitudeRule, int colourScale, QImage& target,
                 const ColourTables& tables) {
  PrepareTarget(target, kSamplesPerLine, kRawRows);
  const auto scale = tables.Scale12(colourScale);
  // Every value from 4095 on gives entry 4094 under both rules.
  std::vector<QRgb> lut(4096);
  for (int h = 0; h < 4096; ++h) lut[h] = scale[magnitudeRule ? Magnitude12Entry(h) : Direct12Entry(h)];
  const Rows rows(target);
  for (int j = 0; j < kRawRows; ++j) {
    QRgb* dst = rows(kRawRows - 1 - j);
    if (!raw) {
      std::fill(dst, dst + kSamplesPerLine, lut[127]);
      continue;
    }
    const std::uint16_t* src = raw + j * kSamplesPerLine;
    for (int s = 0; s < kSamplesPerLine; ++s) dst[s] = lut[std::min<int>(src[s], 4095)];
  }
}

void RenderColourPattern(QImage& target, const ColourTables& tables) {
  PrepareTarget(target, kSamplesPerLine, kLines);
  std::array<QRgb, kSamplesPerLine> row;
  for (int c = 0; c < kSamplesPerLine; ++c) row[c] = tables.Colour12At(17408 + c);
  const Rows rows(target);
  for (int y = 0; y < kLines; ++y) std::memcpy(rows(y), row.data(), sizeof row);
}

bool RenderSamplePicture(const std::uint8_t* samples, int displayMode, int colourScale, const RenderSwitches& switches,
                         QImage& target, const ColourTables& tables) {
  switch (displayMode) {
    case 0:
    case 4:
      if (switches.imageQuad)
        RenderQuad(samples, colourScale, target, tables);
      else if (switches.imageDouble)
        RenderDouble(samples, colourScale, target, tables);
      else
        RenderSingle(samples, true, colourScale, target, tables);
      return true;
    case 1:
    case 5:
      RenderSingle(samples, false, colourScale, target, tables);
      return true;
    case 2:
    case 3:
    case 6:
    case 7:
      RenderSingle(samples, switches.hilbertMagnitude, colourScale, target, tables);
      return true;
    case 8:
      RenderThumbnail(samples, colourScale, target, tables);
      return true;
    default:
      return false;
  }
}

// ---- identification text ----

QRgb IdentificationTextColour(int colourScale) {
  switch (colourScale) {
    case 0:
    case 1:
    case 3:
    case 5:
      return qRgb(0, 0, 0);
    default:
      return qRgb(255, 255, 255);
  }
}

QString IdentificationText(const TPicInfo& pic, bool scanIdent) {
  if (!scanIdent) return QStringLiteral("ZEP by hrx");
  return pic.Name + QStringLiteral(", ") + pic.Vorname + QStringLiteral(": ") + pic.Birthday + QStringLiteral(";  ") +
         pic.Local + QStringLiteral("  ") + pic.Diag + QStringLiteral("  ") + pic.Transducer +
         QStringLiteral("  Recording-Date: ") + pic.Date + QStringLiteral("  ") + QStringLiteral("(ZEP by hrx) ");
}

void InstallArialSubstitute() {
  static std::once_flag once;
  // Substitutes are consulted only when the family itself is not installed.
  std::call_once(once, [] { QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans")); });
}

void DrawIdentificationText(QImage& target, const QString& text, int colourScale, int pixelSize) {
  InstallArialSubstitute();
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setStyleStrategy(QFont::PreferAntialias);
  const QFontMetrics metrics(font);
  const int x = target.width() - metrics.horizontalAdvance(text) - 5;
  const int y = target.height() - metrics.height();
  QPainter painter(&target);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(IdentificationTextColour(colourScale)));
  painter.drawText(x, y + metrics.ascent(), text);
}

// ---- scan records ----

void RenderScan(const TPicInfo& pic, int displayMode, int colourScale, QImage& target, const RenderOptions& options,
                const ColourTables& tables) {
  bool drawn = false;
  if (displayMode == 10 || displayMode == 11) {
    RenderRaw16(RawValues(pic), displayMode == 10, colourScale, target, tables);
    drawn = true;
  } else if (displayMode == 12) {
    RenderColourPattern(target, tables);
    drawn = true;
  } else if (pic.Samples.size() >= static_cast<std::size_t>(kSampleCount)) {
    drawn = RenderSamplePicture(pic.Samples.data(), displayMode, colourScale, options.switches, target, tables);
  }
  if (drawn && displayMode != 8 && options.drawText)
    DrawIdentificationText(target, IdentificationText(pic, options.scanIdent), colourScale, 16);
}

void RenderRecordPreview(const TPicInfo& pic, int colourScale, QImage& target, const ColourTables& tables) {
  RenderScan(pic, 8, colourScale, target, {}, tables);
}

bool DrawLinePairs(const QImage& image, int layerCount, bool imageDouble, int pageKind, int row1, int row2,
                   int column1, int column2, QImage& target) {
  if (layerCount < 1) return false;
  target = image.convertToFormat(QImage::Format_ARGB32);
  const int f = imageDouble ? 2 : 1;
  const int rowBefore = imageDouble ? 2 : 1, colBefore = imageDouble ? 3 : 2;
  const QRect all = target.rect();
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const auto row = [&](int r, QRgb colour) {
    const int y = r * f;
    painter.fillRect(QRect(QPoint(0, y - rowBefore), QPoint(all.width() - 1, y + rowBefore - 1)).intersected(all),
                     QColor::fromRgb(colour));
  };
  const auto column = [&](int c, QRgb colour) {
    const int x = c * f;
    painter.fillRect(QRect(QPoint(x - colBefore, 0), QPoint(x + colBefore - 1, all.height() - 1)).intersected(all),
                     QColor::fromRgb(colour));
  };
  const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0);
  row(row1, red);
  column(column1, red);
  column(column2, yellow);
  if (pageKind == 2 || (pageKind == 1 && layerCount == 4)) row(row2, yellow);
  return true;
}

}  // namespace zep::imaging
