/*
 * Looks up depths in the fixed table by control index and maps an applicator's stored sample-rate
 * and gain codes back to control indices, falling back to 8 mm and 60 % when no code matches.
 */
#include "scan/ScanTables.h"

namespace zep::scan {

std::optional<DepthChoice> DepthFor(int index) {
  for (const DepthChoice& d : kDepths)
    if (d.index == index) return d;
  return std::nullopt;
}

QString RateTextFor(int index) {
  const auto d = DepthFor(index);
  return QString::fromLatin1(d ? d->rateText : "0");
}

int DepthIndexForCode(const THashSaver& board, int code) {
  // 32 mm and 20 mm are never chosen from a stored standard.
  for (const int index : {3, 4, 5, 6, 7, 8, 9, 11}) {
    // Only indices listed here are dereferenced, and each has a table entry, so DepthFor never
    // yields nullopt in this loop.
    if (board.GetNumber(QString::fromLatin1(DepthFor(index)->codeKey)) == code) return index;
  }
  return kDefaultDepthIndex;
}

// Gain index 3 gives 60 + 60, "120 %"; index 7 gives "200 %".
QString GainText(int gainIndex) { return QString::number(60 + 20 * gainIndex) + QStringLiteral(" %"); }

QString GainCodeKey(int gainIndex) { return QStringLiteral("gv") + QString::number(33 + 3 * gainIndex); }

int GainIndexForCode(const THashSaver& board, int code) {
  for (int g = 0; g < kGainCount; ++g)
    if (board.GetNumber(GainCodeKey(g)) == code) return g;
  return 0;
}

// Any value other than ptHF or ptBHil, out-of-range ones included, reads as ptB.
QString PicTypeCode(int picType) {
  switch (picType) {
    case ptHF: return QStringLiteral("ptHF");
    case ptBHil: return QStringLiteral("ptBHil");
    default: return QStringLiteral("ptB");
  }
}

}  // namespace zep::scan
