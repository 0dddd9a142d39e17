/*
 * Keeps the density range's from value in 0 … 254 and to value in 1 … 255 with from always below
 * to. Cancel restores the pair clamped at construction.
 */
#include "viewer/analysis/DialogModels.h"

#include <algorithm>

namespace zep::analysis {

DensityRangeModel::DensityRangeModel(int from, int to)
    : from_(std::clamp(from, 0, 254)), to_(std::clamp(to, from_ + 1, 255)), shownFrom_(from_), shownTo_(to_) {}

void DensityRangeModel::SetFrom(int value) {
  from_ = std::clamp(value, 0, 254);
  // Moving from onto or past to pushes to one step above it: from 200 with to 200 gives to 201.
  if (to_ <= from_) to_ = from_ + 1;
}

void DensityRangeModel::SetTo(int value) {
  to_ = std::clamp(value, 1, 255);
  if (from_ >= to_) from_ = to_ - 1;
}

void DensityRangeModel::Cancel() {
  from_ = shownFrom_;
  to_ = shownTo_;
}

}  // namespace zep::analysis
