#pragma once
// The depth and gain choices of the acquisition program and how the stored standard codes of
// an applicator map to them.
#include "scan/THashSaver.h"

#include <QString>
#include <array>
#include <optional>

namespace zep::scan {

struct DepthChoice {
  int index;              // depth index of the controls
  const char* caption;    // panel caption
  const char* codeKey;    // key of the sample-rate code in the board parameter list
  int rateStep;           // sent with SetStep(10, step)
  double sampleRateMHz;
  const char* rateText;   // into the scan file and the scan-loop frames
  const char* tgcLabel;   // depth in mm under the TGC graph
};

inline constexpr std::array<DepthChoice, 10> kDepths = {{
    {0, "32 mm", "sr25", 10, 25, "25", "32"},
    {2, "20 mm", "sr40", 0, 40, "40", "20"},
    {3, "16 mm", "sr50", 1, 50, "50", "16"},
    {4, "13 mm", "sr62_5", 2, 62.5, "62,5", "13"},
    {5, "10 mm", "sr80", 3, 80, "80", "10"},
    {6, "8 mm", "sr100", 4, 100, "100", "8"},
    {7, "6.4 mm", "sr125", 5, 125, "125", "6.4"},
    {8, "5 mm", "sr162_5", 6, 162.5, "162,5", "5"},
    {9, "4 mm", "sr200", 7, 200, "200", "4"},
    {11, "3.2 mm", "sr250", 9, 250, "250", "3.2"},
}};

inline constexpr int kDefaultDepthIndex = 6;

// nullopt for an index without a depth (1, 10, 12 …).
std::optional<DepthChoice> DepthFor(int index);
// The sample-rate text of a depth index; "0" for an index without a depth.
QString RateTextFor(int index);

// The depth index whose code the standard sample-rate code equals; 8 mm for any other code
// (the codes of 32 mm and 20 mm included).
int DepthIndexForCode(const THashSaver& board, int code);

inline constexpr int kGainCount = 8;
// "60 %" … "200 %" for gain index 0 … 7.
QString GainText(int gainIndex);
// Gain step sent for a gain index: 7 for 60 %, 0 for 200 %.
inline constexpr int GainStepFor(int gainIndex) { return 7 - gainIndex; }
// Key of the gain code of a gain index: "gv33" … "gv54".
QString GainCodeKey(int gainIndex);
// The gain index whose code the standard gain code equals; 60 % for any other code.
int GainIndexForCode(const THashSaver& board, int code);

// Picture types of the live image.
enum PicType : int { ptB = 0, ptHF = 1, ptBHil = 2 };
// "ptB", "ptHF", "ptBHil".
QString PicTypeCode(int picType);

inline constexpr int kMaxPostTrigger = 32;
inline constexpr int kZeroPostTrigger = 6;
inline constexpr int kMaxTgcLevel = 6;

}  // namespace zep::scan
