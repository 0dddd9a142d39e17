#pragma once
// " Live-A-Bild": the live A-scan dialog. The post-trigger sweep runs on the engine's thread
// (TLiveAModel); the dialog shows its trace, places the recording window by dragging, and hands
// the post-trigger back with "&OK && Zurueck".
#include "scan/AcquisitionHost.h"
#include "scan/LiveAModel.h"

#include <QDialog>
#include <memory>
#include <vector>

class QCustomPlot;
class QCPItemRect;
class QCPItemStraightLine;
class QCPItemLine;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace zep::scan {

class TouchPanel;

class TfrmLiveA : public QDialog {
  Q_OBJECT
 public:
  // What a sweep leaves for the window.
  struct Snapshot {
    std::vector<std::uint8_t> trace;
    std::vector<double> spectrum;
    int windowPosition = 0;
    int depthIndex = 6;
    int gainIndex = 0;
    bool running = false;
    double mhzPerBin = 0;
    double fullDivisor = 0;
    double zoomDivisor = 0;
    QString postTriggerText;
  };

  TfrmLiveA(AcquisitionHost& host, const TPanelState& main, QWidget* parent = nullptr);
  ~TfrmLiveA() override;

  const Snapshot& Last() const { return last_; }
  QCustomPlot* FullView() const { return plotFull_; }
  QCustomPlot* ZoomView() const { return plotZoom_; }
  QCustomPlot* SpectrumView() const { return plotFft_; }
  // What the drag on the full view does at a trace point (also for tests).
  void DragTo(int point);
  bool GuideLinesShown() const;

 public slots:
  void StartSweeps();
  void StopSweeps();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QCustomPlot* MakePlot(const char* name, const QString& unit);
  void Show(const Snapshot& s);
  void PostSweep();
  void ShowSpectrumScale();
  void MarkFrequency(double x);
  void ToggleGuideLines();
  void OpenMotorControl();
  void Finish(int result);

  AcquisitionHost& host_;
  TPanelState main_;
  // Made here, used on the engine's thread only; the posted work holds it, so a sweep posted
  // before the dialog went finds it still there (and stopped).
  std::shared_ptr<TLiveAModel> model_;
  Snapshot last_;
  bool finishing_ = false;
  bool draggingFull_ = false;
  bool draggingFft_ = false;

  QPushButton* btnStart_ = nullptr;
  QPushButton* btnStopp_ = nullptr;
  QCustomPlot* plotFull_ = nullptr;
  QCustomPlot* plotZoom_ = nullptr;
  QCustomPlot* plotFft_ = nullptr;
  QGroupBox* grpFft_ = nullptr;
  QCPItemRect* window_ = nullptr;
  QCPItemStraightLine* zoomMarkers_[2] = {};
  std::vector<QCPItemLine*> guides_;
  QCPItemStraightLine* fftMarker_ = nullptr;
  std::vector<std::pair<int, QRadioButton*>> depthRadios_;
  std::vector<QRadioButton*> gainRadios_;
  QCheckBox* chkAutoScale_ = nullptr;
  QLineEdit* edtScale_ = nullptr;
  QLabel* lblYMax_ = nullptr;
  QLabel* lblFrequency_ = nullptr;
  QLabel* lblPostTrigger_ = nullptr;
};

}  // namespace zep::scan
