#pragma once
// The models of the two small dialogs of the contour panel: the sensitivity choice
// (TfrmMagneticEmpfindlichkeit) and the density factor range (TfrmDichtefaktorVB).
namespace zep::analysis {

// Ten panels "L 1" … "L 5" and "R 1" … "R 5"; the current ones are greyed; a click on one
// sets that side and closes the dialog.
class SensitivityChoice {
 public:
  SensitivityChoice(int left, int right) : left_(left), right_(right) {}
  bool IsGreyed(bool leftSide, int value) const { return (leftSide ? left_ : right_) == value; }
  void Click(bool leftSide, int value) {
    (leftSide ? left_ : right_) = value;
    closed_ = true;
  }
  bool Closed() const { return closed_; }
  int Left() const { return left_; }
  int Right() const { return right_; }

 private:
  int left_, right_;
  bool closed_ = false;
};

// The gauges "von" and "bis" (0 … 255, large change 8): "von" stays below "bis", moving one
// onto the other pushes the other one step on. Cancel returns to the positions at show.
class DensityRangeModel {
 public:
  static constexpr int kLargeChange = 8;
  DensityRangeModel(int from, int to);
  void SetFrom(int value);
  void SetTo(int value);
  void Cancel();
  int From() const { return from_; }
  int To() const { return to_; }

 private:
  int from_, to_;
  int shownFrom_, shownTo_;
};

}  // namespace zep::analysis
