#pragma once
// The image adjustment controls of a viewer, without widgets: the dialog "Bildbearbeitung"
// (TfrmBildbearbeitung), the header control "sTGC", the "Tumor" panel and the zoom window
// TfrmZoom. The controls change the program-wide adjustment settings at once; the viewer model
// (ChildModel) applies them to its picture.
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/Zoom.h"

#include <QImage>
#include <QPoint>
#include <QString>

namespace zep::child {

// TfrmBildbearbeitung. On creation the controls show the settings in effect (the TGC bar the
// dialog TGC, which the viewer has just taken from the scan's software TGC); the settings keep
// their values between openings of the dialog.
class AdjustmentDialogModel {
 public:
  static constexpr int kDefaultHideLow = 50;
  static constexpr int kDefaultHideHigh = 200;
  static constexpr int kDefaultFoil = 100;

  explicit AdjustmentDialogModel(imaging::AdjustmentSettings& settings);

  // ---- positions and checks ----
  int TGCPosition() const { return tgc_; }          // tbTGC 0 … 16
  int GainPosition() const { return gain_; }        // tbGain −12 … 12
  int DynamicPosition() const { return dynamic_; }  // tbDynamic 0 … 30
  bool Positive() const { return positive_; }       // cbPositiveWerte
  bool Negative() const { return negative_; }       // cbNegativeWerte
  bool Individual() const { return individual_; }   // cbHideIndividuell
  int HideLow() const { return hideLow_; }          // gbHide 0 … 127
  int HideHigh() const { return hideHigh_; }        // gbHide2 128 … 255
  bool Foil() const { return foil_; }               // cbFoil
  int FoilPosition() const { return foilPosition_; }  // sbFolieLoeschen 0 … 1000
  bool DCRemoval() const { return settings_.dcRemoval; }  // cbGleichanteil
  bool Filter() const { return settings_.imageFilter; }   // cbFilter

  // ---- labels ----
  QString TGCLabel() const;    // lblTGC: "TGC: %.1f dB / mm" ("TGC: 0 dB / mm" before a change)
  QString GainLabel() const;   // lblGain: "Gain: %d dB" ("Gain 0 dB" before a change)
  QString HideLabel() const;   // lblHide: "0 - " + position
  QString Hide2Label() const;  // lblHide2: position + " - 255" ("205 - 255" before a change)

  // ---- changes ----
  void SetTGCPosition(int position);
  void SetGainPosition(int position);
  void SetDynamicPosition(int position);
  // The three boxes of "Ausblenden" act on mouse-up: checking one unchecks the others.
  void CheckPositive(bool checked);
  void CheckNegative(bool checked);
  void CheckIndividual(bool checked);
  void SetHideLow(int position);
  void SetHideHigh(int position);
  void CheckFoil(bool checked);
  void SetFoilPosition(int position);
  void CheckDCRemoval(bool checked);
  void CheckFilter(bool checked);
  // "Reset": TGC and gain to 0, every box unchecked, the switches off, no hiding, no foil; the
  // dynamic bar, the gauges and the foil bar keep their positions.
  void Reset();

 private:
  void CheckHide(int mode, bool checked);

  imaging::AdjustmentSettings& settings_;
  int tgc_ = 0;
  int gain_ = 0;
  int dynamic_ = 0;
  bool positive_ = false;
  bool negative_ = false;
  bool individual_ = false;
  int hideLow_ = kDefaultHideLow;
  int hideHigh_ = kDefaultHideHigh;
  bool foil_ = false;
  int foilPosition_ = kDefaultFoil;
  bool tgcChanged_ = false;
  bool gainChanged_ = false;
  bool hide2Changed_ = false;
};

// The header control "sTGC": the up-down upTGC 0 … 16 and its value label lblTGCvalue.
struct STGCPanel {
  static QString InitialText();              // "0,0 dB / mm"
  static QString ValueText(int position);    // "%.1f dB / mm" of position / 2
  static double DbPerMm(int position) { return position / 2.0; }
};

// The "Tumor" panel Panel2: three scroll bars 0 … 100 whose labels show "0" until their first
// change, then the position and their unit.
class TumorPanelModel {
 public:
  enum Bar { Gain = 0, Filter = 1, Smoothing = 2 };  // ScrollBar3, ScrollBar1, ScrollBar2
  void SetPosition(Bar bar, int position);
  int Position(Bar bar) const { return positions_[bar]; }
  QString Label(Bar bar) const;

 private:
  int positions_[3] = {0, 0, 0};
  bool changed_[3] = {false, false, false};
};

// TfrmZoom: the overview with its red frame and the magnified view of the viewer's four-times
// picture.
class ZoomWindowModel {
 public:
  ZoomWindowModel(QImage picture, QPoint startCentre);
  const imaging::ZoomPictures& Pictures() const { return pictures_; }
  int Magnification() const { return magnification_; }
  // sbMagnification: draws at the stored centre.
  void SetMagnification(int magnification);
  // The mouse on the preview: a press starts tracking, moves draw while tracking, the release
  // stores the unlimited position as the centre.
  void Press(QPoint preview);
  void Move(QPoint preview);
  void Release(QPoint preview);
  bool Tracking() const { return tracking_; }
  // One step more, from 13 back to 7.
  void DoubleClick();
  QPoint StoredCentre() const { return centre_; }
  // The window's size: 0.9 of the screen's.
  static QSize WindowSize(QSize screen);

 private:
  void Draw(QPoint centre);

  QImage picture_;
  QPoint centre_;
  int magnification_ = imaging::kZoomDefaultMagnification;
  bool tracking_ = false;
  imaging::ZoomPictures pictures_;
};

}  // namespace zep::child
