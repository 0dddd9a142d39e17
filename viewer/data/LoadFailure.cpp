#include "viewer/data/LoadFailure.h"

#include "viewer/data/PicInfo3D.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/data/SlotIO.h"

#include "common/RegularFile.h"

#include <QFileInfo>

namespace zep::data {
namespace {

namespace L = layout;

QString NotReadToTheEnd() { return QStringLiteral("could not be read to its end"); }

// What every file can have against it: not there, not a file, not to be opened, too short.
// Empty when none of these holds; file is then open.
QString FileProblem(QFile& file, qint64 needed) {
  if (!QFileInfo::exists(file.fileName())) return QStringLiteral("no such file");
  QString why;
  if (!OpenRegularFile(file, &why)) return why;
  if (file.size() < needed)
    return QStringLiteral("holds %1 bytes, fewer than the %2 of its format").arg(file.size()).arg(needed);
  return {};
}

// The series loader's decision on the SliceCount slot and the slices after the header, in words.
QString SliceCountProblem(QFile& file) {
  const SlotReader head(ReadAt(file, 0, L::kSlices), 0);
  if (T3DPicInfo::SlicesToLoad(head.Int(L::kSliceCount).value_or(0), file.size()) >= 1) return {};
  return QStringLiteral("the series holds no slices (SliceCount \"%1\")").arg(head.Text(L::kSliceCount));
}

}  // namespace

QString WhyNotLoaded(const TFileInfo& info) {
  QFile file(info.FileName);
  QString why = FileProblem(file, info.FileSize);
  if (why.isEmpty() && info.Type == ScanType::Series) why = SliceCountProblem(file);
  return why.isEmpty() ? NotReadToTheEnd() : why;
}

QString WhyXNotLoaded(const TFileInfo& info) {
  QFile file(info.FileName + QStringLiteral("X"));
  const QString why = FileProblem(file, L::kSamples + L::kSampleBytes);
  return why.isEmpty() ? NotReadToTheEnd() : why;
}

}  // namespace zep::data
