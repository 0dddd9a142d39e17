#pragma once
// The body-marker window TfrmNewPatientData of internal mode, an experiment that records
// nothing: which body picture a body and view show, which close-up a click on a body opens,
// where the probe mark is drawn, and the name lists of its three drop-down lists with their
// editor TfrmEdit.
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zep::patient {

enum class Body { Female, Male, Undefined };
enum class View { Front, Rear, FaceLeft, FaceRight, HeadTop, FeetBottom, FeetTop };

// The 29 body pictures of the config folder, indices 0 … 28; picture 4 is shown first.
inline constexpr int kBodyPictureCount = 29;
inline constexpr int kFirstBodyPicture = 4;
const std::array<const char*, kBodyPictureCount>& BodyPictureFiles();

int BodyPicture(Body body, View view);

// The close-up of a click on the body picture shown with the given height (the click is
// scaled to a picture 470 high); nullopt outside every region.
std::optional<int> CloseUpAt(QPointF click, int pictureHeight, Body body, View view);

// The probe mark at a point for a rotation of the gauge (0 … 360 in steps of 45): two red
// lines one pixel apart, 20 pixels long horizontal or vertical, 16 pixels along a diagonal.
std::array<QLineF, 2> ProbeMark(QPointF centre, int rotation);

// The state of the window: body and view choose the picture; a click opens a close-up, or,
// with the probe check box on, puts the probe mark there.
class BodyMarkerModel {
 public:
  void SetBody(Body body);
  void SetView(View view);
  Body CurrentBody() const { return body_; }
  View CurrentView() const { return view_; }
  int Picture() const { return picture_; }
  // A click at a point of the picture shown with that height; the close-up to open, if any.
  std::optional<int> Click(QPointF at, int pictureHeight);
  // Ticking the check box puts the mark at the picture's centre.
  void SetProbe(bool on, QPointF centre);
  bool Probe() const { return probe_; }
  void SetRotation(int degrees) { rotation_ = degrees; }
  int Rotation() const { return rotation_; }
  std::optional<std::array<QLineF, 2>> Mark() const;

 private:
  Body body_ = Body::Undefined;
  View view_ = View::Front;
  int picture_ = kFirstBodyPicture;
  bool probe_ = false;
  int rotation_ = 0;
  std::optional<QPointF> markAt_;
};

// The name lists of the drop-down lists: files "<Section>Names.ini" of the config folder with
// one section ("Clinic", "Examiner", "Preliminary_Diagnosis") and the keys "0" … "255".
inline constexpr int kNameListKeys = 256;
QString NameListFile(const QString& configFolder, const QString& section);
// Entries in key order; keys reading "empty" (also missing ones) are left out.
QStringList ReadNameList(const QString& configFolder, const QString& section);
// "Store" of TfrmEdit: the non-empty lines as keys "0", "1", …; the keys after them are
// removed, so that a line deleted in the editor is gone from the list. false when the file
// cannot be written.
bool StoreNameList(const QString& configFolder, const QString& section, const QStringList& lines);

}  // namespace zep::patient
