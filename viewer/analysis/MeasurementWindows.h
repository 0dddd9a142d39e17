#pragma once
// The measuring windows of the viewer: the name dialog of a slot (TfrmMeasure), the rectangle
// dialog (TfrmRechteckform), and the connection that brings the tool panel pnlRight_2 of a
// viewer to life: its tool buttons, read-outs, drawing layer, value distribution, the popups of
// the density labels, of the free-form tool and of the distribution, and the slot buttons
// SpeedButton1 … SpeedButton6 with store, recall and delete.
#include "viewer/analysis/MeasurementSlots.h"
#include "viewer/analysis/MeasurementTool.h"
#include "viewer/main/ViewerContext.h"

#include <QDialog>
#include <QImage>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace zep::child {
class TfrmChild;
class ChildModel;
}  // namespace zep::child

namespace zep::analysis {

// "Messung": the name of a measurement to store.
class TfrmMeasure : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMeasure(QWidget* parent = nullptr);
  // The typed name after OK, nullopt after "Abbruch".
  std::optional<QString> Ask();

 private:
  QLineEdit* edit_;
};

// "Rechteckgroesse": area and lateral side of the rectangle tool, with three presets.
class TfrmRechteckform : public QDialog {
  Q_OBJECT
 public:
  TfrmRechteckform(RectangleDialogModel& model, const QImage& image, int language, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();
  RectangleDialogModel& model_;
  QImage image_;
  std::vector<QRadioButton*> areas_;
  QScrollBar* bar_ = nullptr;
  QLabel* depth_ = nullptr;
  QLabel* lateral_ = nullptr;
  QLabel* preview_ = nullptr;
  std::vector<QToolButton*> presets_;
};

class MeasurementConnection : public QObject {
  Q_OBJECT
 public:
  MeasurementConnection(child::TfrmChild& viewer, const ViewerContext& context);
  ~MeasurementConnection() override;

  MeasurementToolModel& Tools() { return *tools_; }
  // Where the windows ask; tests replace them.
  std::function<std::optional<QString>()> askName;
  std::function<void(RectangleDialogModel&, const QImage&)> editRectangle;

  // A tool button's click (its Tag), a slot button's release, the rectangle dialog.
  void SelectTool(int tool);
  void SlotReleased(int n, Qt::MouseButton button);
  void OpenRectangleDialog();
  // The used slots flat with their names as hints, the others raised.
  void ShowSlotButtons();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnableTools();
  void UpdateReadouts();
  void ShowPanel();
  void ShowDistribution();
  void BuildMenus();
  void StoreSlot(int n);
  void RecallSlot(int n);
  void DeleteSlot(int n);
  void SaveChange();
  SlotMeasurement CurrentMeasurement() const;
  QToolButton* Button(const char* name) const;
  QString MessenLabelName(int row) const;

  child::TfrmChild& viewer_;
  child::ChildModel& model_;
  ViewerContext context_;
  std::unique_ptr<MeasurementToolModel> tools_;
  QLabel* distribution_ = nullptr;
  QMenu* popupDichte_ = nullptr;
  QMenu* popupPolygon_ = nullptr;
  QMenu* popupWerteverteilung_ = nullptr;
};

// Connects a new viewer's measuring controls; the connection lives as long as the viewer.
MeasurementConnection* ConnectMeasurements(child::TfrmChild& viewer, const ViewerContext& context);

}  // namespace zep::analysis
