/*
 * Maps a body and view to one of the body pictures, turns a click on a body picture into a
 * close-up picture index, and draws the probe mark as two parallel lines. BodyMarkerModel keeps
 * the body, view, probe switch, rotation and mark point together. SetBody and SetView both
 * recompute the picture from the pair, and Click either moves the mark or asks CloseUpAt for a
 * close-up. The name lists are INI files with one section and numbered keys, read in key order and
 * rewritten by StoreNameList as a gap-free run from key 0.
 */
#include "viewer/patient/BodyMarker.h"

#include "common/IniFile.h"

#include <vector>

namespace zep::patient {

// The position in this list is the index that BodyPicture and CloseUpAt return, e.g. 9 is
// "RightInnerHand.jpg" and 27 is "LegRightFront.jpg", so the order must not change.
const std::array<const char*, kBodyPictureCount>& BodyPictureFiles() {
  static const std::array<const char*, kBodyPictureCount> files = {
      "FemaleFullBodyFront.jpg", "FemaleFullBodyRear.jpg", "MaleFullBodyFront.jpg", "MaleFullBodyRear.jpg",
      "UndefinedFullBodyFront.jpg", "UndefinedFullBodyRear.jpg", "LeftOuterHand.jpg", "LeftInnerHand.jpg",
      "RightOuterHand.jpg", "RightInnerHand.jpg", "LeftOuterArm.jpg", "LeftInnerArm.jpg", "RightOuterArm.jpg",
      "RightInnerArm.jpg", "MaleLeftLegRear.jpg", "MaleRightLegRear.jpg", "FemaleLeftLegRear.jpg",
      "FemaleRightLegRear.jpg", "HeadTop.jpg", "FeetBottom.jpg", "FeetTop.jpg", "MaleFaceRight.jpg",
      "FemaleFaceRight.jpg", "UndefinedFaceRight.jpg", "MaleFaceLeft.jpg", "FemaleFaceLeft.jpg",
      "UndefinedFaceLeft.jpg", "LegRightFront.jpg", "LegLeftFront.jpg"};
  return files;
}

int BodyPicture(Body body, View view) {
  // Female, Male and Undefined become columns 0, 1 and 2 of the tables below; e.g. Male with
  // FaceLeft picks {25, 24, 26}[1] = 24, "MaleFaceLeft.jpg".
  const int b = body == Body::Female ? 0 : body == Body::Male ? 1 : 2;
  switch (view) {
    case View::Front: return std::array{0, 2, 4}[b];
    case View::Rear: return std::array{1, 3, 5}[b];
    case View::FaceLeft: return std::array{25, 24, 26}[b];
    case View::FaceRight: return std::array{22, 21, 23}[b];
    case View::HeadTop: return 18;
    case View::FeetBottom: return 19;
    case View::FeetTop: return 20;
  }
  return kFirstBodyPicture;
}

std::optional<int> CloseUpAt(QPointF click, int pictureHeight, Body body, View view) {
  if (pictureHeight <= 0) return std::nullopt;
  // Scaling to a picture 470 high keeps the regions below fixed; e.g. a click at (80, 500) on a
  // picture 940 high becomes (40, 250).
  const double x = click.x() * 470.0 / pictureHeight;
  const double y = click.y() * 470.0 / pictureHeight;
  const auto in = [](double v, double from, double to) { return v >= from && v <= to; };
  const bool front = view == View::Front;
  const bool male = body == Body::Male;
  // Regions are tested in this order with inclusive bounds; (40, 250) falls here and gives 9 on
  // the Front view and 6 on every other view.
  if (in(x, 21, 54) && in(y, 221, 269)) return front ? 9 : 6;
  if (in(x, 276, 304) && in(y, 221, 279)) return front ? 7 : 8;
  if (in(x, 36, 109) && in(y, 111, 224)) return front ? 13 : 10;
  if (in(x, 206, 274) && in(y, 116, 234)) return front ? 11 : 12;
  // On views other than Front the leg picture also depends on the body, and Undefined takes the
  // female one.
  if (y < 470 && ((in(x, 81, 164) && y > 250) || (in(x, 41, 119) && y > 420))) return front ? 27 : male ? 14 : 16;
  if (y < 470 && ((in(x, 176, 244) && y > 250) || (in(x, 176, 274) && y > 410))) return front ? 28 : male ? 15 : 17;
  return std::nullopt;
}

std::array<QLineF, 2> ProbeMark(QPointF c, int rotation) {
  // Folds any rotation, negative ones too, into 0 … 179, so opposite directions draw the same
  // line; e.g. -45 gives 135 and 225 gives 45.
  const int r = ((rotation % 180) + 180) % 180;
  QLineF line;
  QPointF apart;
  if (r == 0) {
    line = QLineF(c.x() - 10, c.y(), c.x() + 10, c.y());
    apart = QPointF(0, 1);
  } else if (r == 90) {
    line = QLineF(c.x(), c.y() - 10, c.x(), c.y() + 10);
    apart = QPointF(1, 0);
  } else if (r == 45) {
    line = QLineF(c.x() - 8, c.y() + 8, c.x() + 8, c.y() - 8);
    apart = QPointF(1, 0);
  } else {
    // Every other value, 135 included, draws the diagonal from upper left to lower right.
    line = QLineF(c.x() - 8, c.y() - 8, c.x() + 8, c.y() + 8);
    apart = QPointF(1, 0);
  }
  // The second line is shifted one pixel down for the horizontal mark and one pixel right for all
  // the others.
  return {line, line.translated(apart)};
}

void BodyMarkerModel::SetBody(Body body) {
  body_ = body;
  picture_ = BodyPicture(body_, view_);
}

void BodyMarkerModel::SetView(View view) {
  view_ = view;
  picture_ = BodyPicture(body_, view_);
}

std::optional<int> BodyMarkerModel::Click(QPointF at, int pictureHeight) {
  if (probe_) {
    markAt_ = at;
    return std::nullopt;
  }
  return CloseUpAt(at, pictureHeight, body_, view_);
}

void BodyMarkerModel::SetProbe(bool on, QPointF centre) {
  probe_ = on;
  // Switching the probe off drops the mark, so Mark returns nullopt until the probe is switched on
  // again.
  markAt_ = on ? std::optional<QPointF>(centre) : std::nullopt;
}

std::optional<std::array<QLineF, 2>> BodyMarkerModel::Mark() const {
  if (!markAt_) return std::nullopt;
  return ProbeMark(*markAt_, rotation_);
}

QString NameListFile(const QString& configFolder, const QString& section) {
  // "cfg" and "Clinic" give "cfg/ClinicNames.ini"; no separator comes before "Names.ini".
  return configFolder + u'/' + section + QStringLiteral("Names.ini");
}

QStringList ReadNameList(const QString& configFolder, const QString& section) {
  const IniFile ini(NameListFile(configFolder, section));
  const QString empty = QStringLiteral("empty");
  QStringList names;
  for (int key = 0; key < kNameListKeys; ++key) {
    // A missing key reads as the default "empty" and is skipped like a stored "empty"; a skipped
    // key does not end the list.
    const QString name = ini.ReadString(section, QString::number(key), empty);
    if (name != empty) names << name;
  }
  return names;
}

bool StoreNameList(const QString& configFolder, const QString& section, const QStringList& lines) {
  const IniFile ini(NameListFile(configFolder, section));
  std::vector<IniFile::Value> values;
  for (const QString& line : lines) {
    // Empty lines are dropped and the rest renumbered, e.g. {"A", "", "B"} becomes 0 = "A" and 1 =
    // "B"; non-empty lines past the 256th are dropped.
    if (line.isEmpty() || static_cast<int>(values.size()) >= kNameListKeys) continue;
    values.push_back({section, QString::number(values.size()), line});
  }
  bool ok = ini.WriteStrings(values);
  for (int key = static_cast<int>(values.size()); key < kNameListKeys; ++key)
    if (ini.ValueExists(section, QString::number(key))) ok = ini.DeleteKey(section, QString::number(key)) && ok;
  return ok;
}

}  // namespace zep::patient
