#pragma once
// The main window of ZEP4100Scan: the live B-scan between its two millimetre rulers and the
// column of touch-sized panels on the right. It draws the engine's panel state and posts every
// click to the engine; what the controls do is the engine's.
#include "scan/AcquisitionHost.h"
#include "scan/TAcquisition.h"
#include "scan/windows/TfrmDebugWindow.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QTranslator>
#include <map>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;

namespace zep::scan {

class TouchPanel;

// The live image, stretched over its area.
class LiveImageView : public QWidget {
  Q_OBJECT
 public:
  explicit LiveImageView(QWidget* parent = nullptr);
  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// A millimetre ruler: the ruler bitmap stretched along the widget.
class RulerView : public QWidget {
  Q_OBJECT
 public:
  RulerView(Qt::Orientation orientation, QWidget* parent = nullptr);
  void SetBitmap(const QImage& bitmap);
  const QImage& Bitmap() const { return bitmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Orientation orientation_;
  QImage bitmap_;
};

class TfrmMain : public QDialog {
  Q_OBJECT
 public:
  // dialogs: the message boxes; programFolder: where the debug window saves its lines.
  TfrmMain(AcquisitionHost& host, IDialogs& dialogs, QString programFolder, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Sizes the window as the settings say (80 % of the screen, or the whole work area) and shows it.
  void ShowFirst(bool fullscreen);
  AcquisitionHost& Host() { return host_; }
  TfrmDebugWindow* DebugWindow() const { return debugWindow_; }

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* BuildImageArea();
  QWidget* BuildControlColumn();
  TouchPanel* Panel(const char* name, const QString& caption, int fontPixels,
                    std::function<void(TAcquisition&)> control = {});
  void RetranslateUi();
  void ApplyPanels(const TPanelState& state);
  void ShowImage(const QImage& image);
  void UpdateRulers(const TPanelState& state);
  void ChooseGain();
  void OpenDebugWindow(bool atTopLeft);
  void OpenLiveA();
  void ShowRangeMenu(const QPoint& globalPos);
  bool HandleShortcut(QKeyEvent* key);
  // The dictionary of a dictionary language (1 German, the texts of the code; 2 Russian,
  // 3 Italian, 4 Polish, 6 Chinese, 7 French).
  void ApplyLanguage(int language);

  AcquisitionHost& host_;
  IDialogs& dialogs_;
  QString programFolder_;
  TPanelState state_;
  bool closing_ = false;
  bool terminated_ = false;

  LiveImageView* img2_ = nullptr;
  RulerView* rulerLeft_ = nullptr;
  RulerView* rulerBottom_ = nullptr;
  QLabel* lblRange1_ = nullptr;
  QLabel* lblRange2_ = nullptr;
  std::map<int, TouchPanel*> depthPanels_;
  TouchPanel* pnlWeaker_ = nullptr;
  TouchPanel* pnlGain_ = nullptr;
  TouchPanel* pnlStronger_ = nullptr;
  TouchPanel* pnlTGCUp_ = nullptr;
  TouchPanel* pnlTGCDown_ = nullptr;
  QLabel* imgTGC_ = nullptr;
  QLabel* lblTGC_ = nullptr;
  QLabel* lblTGCDepth_ = nullptr;
  TouchPanel* picTypePanels_[3] = {};
  TouchPanel* pnlPTLinks_ = nullptr;
  TouchPanel* pnlPTNull_ = nullptr;
  TouchPanel* pnlPTRechts_ = nullptr;
  TouchPanel* pnlStandard_ = nullptr;
  TouchPanel* pnlLiveA_ = nullptr;
  TouchPanel* pnlStart_ = nullptr;
  TouchPanel* pnlStopp_ = nullptr;
  TouchPanel* pnlSpeichern_ = nullptr;
  TouchPanel* pnlVerwerfen_ = nullptr;
  QWidget* pnlLogo_ = nullptr;
  QLineEdit* edtFocus_ = nullptr;
  QMenu* rangeMenu_ = nullptr;
  QAction* actHorizontal_ = nullptr;
  QAction* actDouble_ = nullptr;
  QPointer<TfrmDebugWindow> debugWindow_;
  QTranslator dictionary_;
  bool dictionaryInstalled_ = false;
};

}  // namespace zep::scan
