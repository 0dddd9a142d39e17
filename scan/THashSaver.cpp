/*
 * Keeps the board parameters as an ordered list of "key=value" lines, where every lookup scans
 * from the top for the first line that begins with the key followed by "=". Get and GetNumber read
 * through that search, while Set rewrites the found line in place, appends a new line at the end,
 * or removes the line.
 */
#include "scan/THashSaver.h"

#include "common/Numbers.h"

namespace zep::scan {

THashSaver THashSaver::Defaults() {
  THashSaver list;
  list.lines_ = {
      QStringLiteral("ADBoard=ZEP-USB75 (ADBoardID = 103)"),
      QStringLiteral("CalLeft=0"),
      QStringLiteral("CalRight=0"),
      QStringLiteral("CalLeft_Hil=0"),
      QStringLiteral("CalRight_Hil=0"),
      QStringLiteral("PostTrigger=0"),
      QStringLiteral("PauseLeft=0"),
      QStringLiteral("PauseRight=0"),
      QStringLiteral("StdSamplerate=0"),
      QStringLiteral("StdGain=0"),
      QStringLiteral("sr25=25"),
      QStringLiteral("sr40=40"),
      QStringLiteral("sr50=33"),
      QStringLiteral("sr62_5=51"),
      QStringLiteral("sr80=52"),
      QStringLiteral("sr100=34"),
      QStringLiteral("sr125=53"),
      QStringLiteral("sr162_5=54"),
      QStringLiteral("sr200=35"),
      QStringLiteral("sr250=55"),
      QStringLiteral("sr400=36"),
      QStringLiteral("gv33=33"),
      QStringLiteral("gv36=36"),
      QStringLiteral("gv39=39"),
      QStringLiteral("gv42=42"),
      QStringLiteral("gv45=45"),
      QStringLiteral("gv48=48"),
      QStringLiteral("gv51=51"),
      QStringLiteral("gv54=54"),
      QStringLiteral("StdTGC=3"),
  };
  return list;
}

qsizetype THashSaver::Find(const QString& key) const {
  // The "=" in the prefix keeps key "CalLeft" from matching the line "CalLeft_Hil=0".
  const QString prefix = key + QLatin1Char('=');
  for (qsizetype i = 0; i < lines_.size(); ++i)
    if (lines_[i].startsWith(prefix, Qt::CaseSensitive)) return i;
  return -1;
}

QString THashSaver::Get(const QString& key) const {
  const qsizetype i = Find(key);
  // The text is cut after the key and its "=": for "StdTGC=3" the first 7 characters are skipped,
  // leaving "3". A missing key gives an empty string.
  return i < 0 ? QString() : lines_[i].mid(key.size() + 1);
}

std::optional<int> THashSaver::GetNumber(const QString& key) const { return ParseInt(Get(key)); }

void THashSaver::Set(const QString& key, const QString& value) {
  const qsizetype i = Find(key);
  // Only the first matching line is removed, so a later duplicate of the key would then answer
  // Get.
  if (value.isEmpty()) {
    if (i >= 0) lines_.removeAt(i);
    return;
  }
  const QString line = key + QLatin1Char('=') + value;
  // Replacing in place keeps the line order.
  if (i >= 0)
    lines_[i] = line;
  else
    lines_.push_back(line);
}

}  // namespace zep::scan
