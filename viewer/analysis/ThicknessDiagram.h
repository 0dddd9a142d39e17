#pragma once
// The skin thickness diagram: the last measured thickness over the patient's age on the
// reference chart ("HDGW.jpg" for women, "HDGM.jpg" otherwise, 481 × 320 used) and on its
// small copy on the "A-Bild" page (125 × 80).
#include <QImage>
#include <QLine>
#include <QString>
#include <optional>
#include <vector>

namespace zep::analysis {

// The chart row of a thickness: round(320 − (T − 600) / 2.4922) for 600 ≤ T ≤ 1400; nullopt
// outside that range or for a row above the chart (1399 and 1400 µm give row −1).
std::optional<int> ChartRow(double thicknessUm);

// The birth year read from the birthday text: the last of the numbers 32 … 99 that occur in it
// (as 19xx, only while the current year is at most 2031), overridden by the last of the years
// 1900 … currentYear that occur in it; 0 when none does.
int BirthYear(const QString& birthday, int currentYear);

// "Das Alter liegt ausserhalb des Diagramms …" (English for a Language other than 0).
QString AgeOutOfRangeText(int language);

// "HDGW" for a sex containing f or w (any case), else "HDGM"; + ".jpg" or "icon.jpg".
QString ChartFileName(const QString& sex, bool icon);

// The black marks on both charts, in their pixels, as lines of the pen (end point left out).
struct DiagramMarks {
  std::vector<QLine> chart;
  std::vector<QLine> icon;
};

// The marks for a thickness at an age of 10 … 90 years: the thickness as a horizontal line over
// ±5 years (a roof above 1400 µm, a V below 600 µm, nothing for 1399 and 1400), and the age
// as a vertical line.
DiagramMarks MarksFor(double thicknessUm, int age);

// Draws the marks in black, one pixel wide.
void DrawMarks(QImage& image, const std::vector<QLine>& lines);

// The diagram opened by a click: the age from the birthday, then either the message or the
// marks.
struct DiagramOpening {
  int age = 0;
  std::optional<QString> message;  // shown instead of the diagram
  DiagramMarks marks;
};
DiagramOpening OpenDiagram(double thicknessUm, const QString& birthday, int currentYear, int language);

}  // namespace zep::analysis
