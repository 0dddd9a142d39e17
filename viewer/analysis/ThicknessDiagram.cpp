/*
 * Turns a thickness and a birthday text into diagram marks. OpenDiagram derives the age and
 * answers ages outside 10 … 90 with a message. Otherwise MarksFor builds a thickness line at
 * ChartRow's row plus an age line, in both chart and icon pixels, which DrawMarks paints onto a
 * loaded image.
 */
#include "viewer/analysis/ThicknessDiagram.h"

#include "common/Numbers.h"
#include "viewer/analysis/Contour.h"

namespace zep::analysis {
namespace {

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

}  // namespace

std::optional<int> ChartRow(double t) {
  if (!(t >= 600 && t <= 1400)) return std::nullopt;
  // For T = 1000: 320 − 400 / 2.4922 ≈ 159.499, so row 159; T = 600 gives the bottom row 320.
  const int row = Round(320 - (t - 600) / 2.4922);
  if (row < 0) return std::nullopt;
  return row;
}

int BirthYear(const QString& birthday, int currentYear) {
  int year = 0;
  // For "3.5.1987" this scan matches 87 and then 98, leaving 1998; the four-digit scan below then
  // finds 1987 and overrides it.
  if (currentYear <= 2031)
    for (int n = 32; n <= 99; ++n)
      if (birthday.contains(QString::number(n))) year = 1900 + n;
  if (currentYear > 1899)
    for (int y = 1900; y <= currentYear; ++y)
      if (birthday.contains(QString::number(y))) year = y;
  return year;
}

QString AgeOutOfRangeText(int language) {
  return language != 0
             ? QStringLiteral("The patient age is outside the diagram or could not be detected.\r\rPlease check the "
                              "value in the field \"birthday\".")
             : QStringLiteral("Das Alter liegt ausserhalb des Diagramms oder konnte nicht ermittelt werden.\r\r"
                              "Kontrollieren Sie die Eingabe im Feld \"Geburtsdatum\".");
}

QString ChartFileName(const QString& sex, bool icon) {
  const QString lower = sex.toLower();
  const bool woman = lower.contains(u'f') || lower.contains(u'w');
  return QString(woman ? QStringLiteral("HDGW") : QStringLiteral("HDGM")) +
         (icon ? QStringLiteral("icon.jpg") : QStringLiteral(".jpg"));
}

DiagramMarks MarksFor(double t, int c) {
  DiagramMarks m;
  const double small = 1.5625;
  const int h = c * 6 - 60;
  // For age 60: h = 300, ageX = round(78.125) = 78, arms from 45 to 55, i.e. chart x 270 … 330 and
  // icon x 70 … 86.
  const int ageX = Round((c - 10) * small);
  // Arm ends count years past 10, five either side of c − 10, clamped to 0 … 80.
  int e = c < 15 ? 0 : c - 15;
  int f = c > 85 ? 80 : c - 5;
  const auto chartX = [](int years) { return 6 * years; };
  const auto iconX = [&](int years) { return Round(small * years); };
  if (const auto y = ChartRow(t)) {
    m.chart.emplace_back(chartX(e), *y, chartX(f), *y);
    m.icon.emplace_back(iconX(e), Round(*y / 4.0), iconX(f), Round(*y / 4.0));
  } else {
    // Near the chart's ends the mark leans on the edge with its other arm doubled.
    if (c < 15) f = 2 * c - 20;
    if (c > 85) e = 2 * c - 100;
    if (t > 1400) {
      m.chart.emplace_back(chartX(e), 20, h, 0);
      m.chart.emplace_back(h, 0, chartX(f), 20);
      m.icon.emplace_back(iconX(e), 5, ageX, 0);
      m.icon.emplace_back(ageX, 0, iconX(f), 5);
    } else if (t < 600) {
      m.chart.emplace_back(chartX(e), 300, h, 320);
      m.chart.emplace_back(h, 320, chartX(f), 300);
      m.icon.emplace_back(iconX(e), 75, ageX, 80);
      m.icon.emplace_back(ageX, 80, iconX(f), 75);
    }
  }
  m.chart.emplace_back(h, 0, h, 320);
  m.icon.emplace_back(ageX, 0, ageX, 79);
  return m;
}

void DrawMarks(QImage& image, const std::vector<QLine>& lines) {
  if (image.isNull()) return;
  if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
    image = image.convertToFormat(QImage::Format_RGB32);
  for (const QLine& line : lines) DrawPenLine(image, line.p1(), line.p2(), 0xFF000000u);
}

DiagramOpening OpenDiagram(double thicknessUm, const QString& birthday, int currentYear, int language) {
  DiagramOpening opening;
  // A birthday with no year found gives 0, so the age equals the current year and ends in the
  // message.
  opening.age = currentYear - BirthYear(birthday, currentYear);
  if (opening.age < 10 || opening.age > 90) {
    opening.message = AgeOutOfRangeText(language);
    return opening;
  }
  opening.marks = MarksFor(thicknessUm, opening.age);
  return opening;
}

}  // namespace zep::analysis
