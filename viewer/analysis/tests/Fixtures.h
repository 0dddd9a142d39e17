#pragma once
// Scans built in code for the evaluation tests: records with every line alike, and phantom
// scans whose skin the model knows.
#include "phantom/SkinModel.h"
#include "viewer/data/PicInfo.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zep::analysis::testing {

// A run of samples with one value: samples from … to (inclusive).
struct Run {
  int from;
  int to;
  int value;
};

// A record of scan type 0 at the given sample rate (100 MHz: Depth 8000 µm) whose 384 lines
// all hold 128 except the runs.
inline TPicInfo UniformScan(double sampleRate, std::initializer_list<Run> runs) {
  TPicInfo pic;
  pic.TypeCode = ScanType::Scan;
  pic.SetSampleRate(sampleRate);
  pic.DPL = 1024;
  pic.Lines = 384;
  pic.AllocSamples(2);
  for (int line = 0; line < 384; ++line) {
    std::uint8_t* l = pic.Samples.data() + line * 1024;
    std::fill(l, l + 1024, std::uint8_t(128));
    for (const Run& r : runs)
      for (int x = r.from; x <= r.to; ++x) l[x] = static_cast<std::uint8_t>(r.value);
  }
  return pic;
}

// A phantom scan in memory: the model's B-scan at depthMm (sample rate 800 / depth).
inline TPicInfo PhantomScan(const phantom::SkinModel& model, double depthMm) {
  TPicInfo pic;
  pic.TypeCode = ScanType::Scan;
  pic.SetSampleRate(800.0 / depthMm);
  pic.DPL = 1024;
  pic.Lines = 384;
  pic.SampleBlock = 2;
  pic.Samples = model.BScan(800.0 / depthMm);
  return pic;
}

}  // namespace zep::analysis::testing
