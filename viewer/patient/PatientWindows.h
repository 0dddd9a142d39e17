#pragma once
// The windows of the patient data and the camera pictures: thin, over the models of
// ScanDataModel.h, ActPicDataModel.h, PasswordModel.h, CameraPictures.h and BodyMarker.h.
// Controls carry their names as objectName; file dialogs can be replaced for tests.
#include "viewer/patient/ActPicDataModel.h"
#include "viewer/patient/BodyMarker.h"
#include "viewer/patient/PasswordModel.h"
#include "viewer/patient/ScanDataModel.h"

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDial;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zep {
class TPicInfo;
}

namespace zep::patient {

// The picture file a user picks for an import; empty when cancelled.
using PickPicture = std::function<QString(QWidget* parent)>;
// A picture open dialog with the filters "Alle Dateien" and "JPEG-Bilder", the second chosen.
QString PickPictureFile(QWidget* parent);

// A picture that fills its label, stretched as the scan data dialog and the picture window
// show camera pictures.
class TPictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPictureBox(const QString& name, QWidget* parent);
  void SetFile(const QString& file);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// The fields of both patient dialogs: label and edit (the skin group a hidden drop-down list).
struct PatientFieldControls {
  std::array<QLabel*, kFieldCount> labels{};
  std::array<QWidget*, kFieldCount> edits{};
};

// "Bilddaten eingeben": the patient data before a scan.
class TfrmScanData : public QDialog {
  Q_OBJECT
 public:
  TfrmScanData(ScanDataContext context, bool cameraOnly, QWidget* parent = nullptr);
  ScanDataModel& Model() { return model_; }
  void SetPickPicture(PickPicture pick) { pickPicture_ = std::move(pick); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void Sync();
  void Finish();
  int FieldOf(QObject* object) const;

  ScanDataModel model_;
  PickPicture pickPicture_;
  bool activated_ = false;
  PatientFieldControls fields_;
  QPushButton* btnPrevious_ = nullptr;
  QWidget* pnlFileName_ = nullptr;
  QLineEdit* edtFileName_ = nullptr;
  QPushButton* btnKamera_ = nullptr;
  QPushButton* btnImport_ = nullptr;
  QWidget* pnlPicture_ = nullptr;
  TPictureBox* imgKamera_ = nullptr;
  QLabel* lblPictureNumber_ = nullptr;
  QPushButton* btnDeletePicture_ = nullptr;
};

// " Bildinformationen": the patient data, recording values, pictures and report of an open
// scan.
class TfrmActPicData : public QDialog {
  Q_OBJECT
 public:
  TfrmActPicData(TPicInfo& pic, PicDataContext context, QWidget* parent = nullptr);
  ActPicDataModel& Model() { return model_; }
  void SetPickPicture(PickPicture pick) { pickPicture_ = std::move(pick); }
  // The viewer's decisions (old formats, scans that cannot be saved).
  void SetPatientReadOnly(bool readOnly);
  void SetSaveVisible(bool visible);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  QWidget* BuildPatientPage();
  QWidget* BuildRecordingPage();
  QWidget* BuildImagesPage();
  void Sync();
  void Finish();
  int FieldOf(QObject* object) const;

  ActPicDataModel model_;
  PickPicture pickPicture_;
  bool german_;
  bool activated_ = false;
  QTabWidget* pcInfo_ = nullptr;
  PatientFieldControls fields_;
  QLabel* lblAuditTrail_ = nullptr;
  QComboBox* cbAuditTrail_ = nullptr;
  std::array<QLabel*, 4> hiddenLabels_{};
  std::array<QLabel*, 4> hiddenValues_{};
  QLabel* lblDPL_ = nullptr;
  TPictureBox* imgKamera_ = nullptr;
  QLabel* lblNoImages_ = nullptr;
  QLabel* lblPictureNumber_ = nullptr;
  QPlainTextEdit* memReport_ = nullptr;
  QPushButton* btnSaveLabels_ = nullptr;
  QPushButton* btnSave_ = nullptr;
  QPushButton* btnClose_ = nullptr;
};

// "Passwort-Abfrage", placed at the mouse pointer.
class TfrmPassword : public QDialog {
  Q_OBJECT
 public:
  TfrmPassword(const QString& expected, bool fixedCode, IDialogs& dialogs, QWidget* parent = nullptr);
  PasswordModel& Model() { return model_; }
  // Asks for a fixed code: true when the right one was entered.
  static bool AskFixedCode(const QString& code, IDialogs& dialogs, QWidget* parent);

 protected:
  void reject() override;

 private:
  void PressOk();
  PasswordModel model_;
  QLineEdit* edtPassword_ = nullptr;
};

// "Audit Trail": the name of the person who changes a scan's patient data.
class TfrmChanger : public QDialog {
  Q_OBJECT
 public:
  // language: the Language setting (not German: English texts).
  explicit TfrmChanger(int language, QWidget* parent = nullptr);
  QString Changer() const;
  // The typed name, nullopt for "Abbruch".
  static std::optional<QString> Ask(int language, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edtChanger_ = nullptr;
};

// "Kamerabild": one camera picture of the scan record, stepped with "<" and ">".
class TfrmKamerabild : public QDialog {
  Q_OBJECT
 public:
  // language: the Language setting (German: "Schließen").
  TfrmKamerabild(TPicInfo& pic, int language, QWidget* parent = nullptr);
  const PictureSeries& Pictures() const { return pictures_; }
  void Step(bool forward);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowPicture();
  TPicInfo& pic_;
  PictureSeries pictures_;
  TPictureBox* imgKamerabild_ = nullptr;
  QWidget* pnlBottom_ = nullptr;
  QLabel* pnlNumber_ = nullptr;
  QPushButton* pnlClose_ = nullptr;
};

// The body picture with the probe mark of the body-marker window.
class TBodyPicture : public QWidget {
  Q_OBJECT
 public:
  explicit TBodyPicture(QWidget* parent);
  void SetPicture(const QImage& picture);
  void SetMark(const std::optional<std::array<QLineF, 2>>& mark);
  // Where a picture's point lies in the widget, and the height it is drawn with.
  int PictureHeight() const;
 signals:
  void clicked(QPointF pictureRelative);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect Target() const;
  QImage picture_;
  std::optional<std::array<QLineF, 2>> mark_;
};

// "New Patient Data" of internal mode: body markers on a body picture; records nothing.
class TfrmNewPatientData : public QDialog {
  Q_OBJECT
 public:
  TfrmNewPatientData(const QString& configFolder, QWidget* parent = nullptr);
  BodyMarkerModel& Model() { return model_; }
  void ClickPicture(QPointF at);

 private:
  void ShowBody();
  void FillLists();
  void EditList(const QString& section);
  QImage LoadPicture(int index) const;

  QString configFolder_;
  BodyMarkerModel model_;
  std::array<QComboBox*, 3> lists_{};
  TBodyPicture* imgBody_ = nullptr;
  QCheckBox* cbProbe_ = nullptr;
  QDial* gaugeRotation_ = nullptr;
};

// The name-list editor: a memo of one list, "Store" and "Close".
class TfrmEdit : public QDialog {
  Q_OBJECT
 public:
  TfrmEdit(const QString& configFolder, const QString& section, QWidget* parent = nullptr);
  QPlainTextEdit* Memo() const { return memList_; }
  bool Store();

 private:
  QString configFolder_;
  QPlainTextEdit* memList_ = nullptr;
};

}  // namespace zep::patient
