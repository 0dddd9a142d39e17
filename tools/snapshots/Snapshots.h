#pragma once
// The windows of the snapshot program: each registers a function that builds the window on the
// demo data and returns its picture.
#include <QImage>
#include <functional>
#include <vector>

namespace zep::snapshots {

struct Snapshot {
  const char* name;  // the PNG's file name without ".png"
  std::function<QImage()> take;
};

const std::vector<Snapshot>& All();

}  // namespace zep::snapshots
