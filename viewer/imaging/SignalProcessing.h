#pragma once
// The signal operations behind the display modes: phase correction, the envelope ("Hilbert",
// new and old) and the summed A-scan. They work in place on 384 lines × 1024 samples (line 0
// first); the viewer runs them on the current scan record after copying its own scan copy over
// it, so the stored data never change.
#include <array>
#include <cstdint>

namespace zep {
class TPicInfo;
}

namespace zep::imaging {

constexpr int kPhaseNotFound = 100000;

// Where the phase correction finds the entrance echo of each line: the first sample from start
// on that lies at least sensitivity away from 127 and is followed by strong echoes (the
// distances from 127 of the samples 10 … 20 after it, summed, divided by 10 and rounded, above
// 15). Then, line by line from 4 to 380, a position more than 50 away from the rounded mean of
// the positions found in lines j − 3 … j + 3 takes that mean. kPhaseNotFound where none
// qualified and nothing replaced it.
std::array<int, 384> PhaseEchoPositions(const std::uint8_t* samples, int start, int sensitivity);
// Shifts every line so that its entrance echo lies at one common depth: at start when start
// is not 0, else at the shallowest echo of the scan.
void PhaseCorrect(std::uint8_t* samples, int start, int sensitivity);

// The new envelope: 2 dB gain, then the three-point magnitude smoothing down the lines and
// along them. The Hilbert display modes run it twice.
void EnvelopeNew(std::uint8_t* samples);
// EnvelopeNew twice, the second gain taken along with the first pass.
void EnvelopeNewTwice(std::uint8_t* samples);
// Its first two steps alone (the 2 dB gain and the smoothing down the lines): the depth
// smoothing of the image adjustment.
void EnvelopeGainAndVerticalPass(std::uint8_t* samples);
// The old envelope: peaks of the half-waves about the line's mean, joined linearly.
void EnvelopeOld(std::uint8_t* samples);
void EnvelopeOldLine(std::uint8_t* line);

// What the summed A-scan adds per sample.
enum class Summand { None, Rectified /* |v − 128| */, Raw /* v */ };
Summand SummandFor(int displayMode, bool newEnvelope);

struct SummedAScan {
  Summand summand = Summand::None;
  int lineCount = 0;                    // rows in the band
  std::array<std::int32_t, 1024> sums{};
  std::array<int, 1024> points{};       // sums / lineCount, rounded halves to even
};
// The band of image rows row1 … row2 (row1 ≤ row2; row y shows line 383 − y).
SummedAScan SumAScan(const std::uint8_t* samples, int row1, int row2, int displayMode, bool newEnvelope);
// The same on a record; a Depth below 0.1 µm is first set to 4.0, so that later divisions
// by the depth stay finite.
SummedAScan SumAScan(TPicInfo& pic, int row1, int row2, int displayMode, bool newEnvelope);

// What a display mode does to the samples before rendering: mode 2 the envelope, modes 4 … 7
// the phase correction at phaseStart, mode 6 then the envelope. The envelope is the new one
// applied twice when newEnvelope is on, else the old one.
struct DisplayProcessing {
  int phaseStart = 0;     // PhaseLine while the position line is on, else 0
  int sensitivity = 30;   // the record's phase-correction sensitivity
  bool newEnvelope = true;  // "Neue Hilbert"
};
void ProcessDisplayMode(std::uint8_t* samples, int displayMode, const DisplayProcessing& processing);
// On the current scan record, with its phase-correction sensitivity.
void ProcessDisplayMode(TPicInfo& pic, int displayMode, int phaseStart, bool newEnvelope);

}  // namespace zep::imaging
