// The skin thickness diagram: chart rows at the range ends, the birth year from the birthday
// text, and the marks on both charts.
#include "viewer/analysis/ThicknessDiagram.h"

#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

TEST(ThicknessDiagram, ChartRows) {
  EXPECT_EQ(ChartRow(600), 320);
  EXPECT_EQ(ChartRow(1000), 159);  // 320 − 160.50 = 159.499
  EXPECT_EQ(ChartRow(1397), 0);
  EXPECT_FALSE(ChartRow(1399));    // row −1
  EXPECT_FALSE(ChartRow(1400));
  EXPECT_FALSE(ChartRow(1401));
  EXPECT_FALSE(ChartRow(599.9));
}

TEST(ThicknessDiagram, BirthYears) {
  struct Case {
    const char* birthday;
    int year;
    int born;
  } cases[] = {{"12.03.75", 2024, 1975}, {"12.03.1975", 2024, 1975}, {"1975-03-12", 2024, 1975},
               {"", 2024, 0},            {"12.03.75", 2032, 0},        {"12.03.1999", 2032, 1999},
               {"5.5.05", 2024, 0},      {"01.01.2010", 2024, 2010}};
  for (const Case& c : cases) EXPECT_EQ(BirthYear(QString::fromLatin1(c.birthday), c.year), c.born) << c.birthday;
}

TEST(ThicknessDiagram, OpeningAndMessages) {
  auto opening = OpenDiagram(1000, QStringLiteral("12.03.75"), 2024, 0);
  EXPECT_EQ(opening.age, 49);
  EXPECT_FALSE(opening.message);
  // No year: the age is the current year, outside the chart.
  opening = OpenDiagram(1000, QStringLiteral("unbekannt"), 2024, 0);
  EXPECT_EQ(opening.age, 2024);
  EXPECT_EQ(opening.message, QStringLiteral("Das Alter liegt ausserhalb des Diagramms oder konnte nicht ermittelt "
                                             "werden.\r\rKontrollieren Sie die Eingabe im Feld \"Geburtsdatum\"."));
  EXPECT_EQ(OpenDiagram(1000, QStringLiteral("2020"), 2024, 3).message,
            QStringLiteral("The patient age is outside the diagram or could not be detected.\r\rPlease check the "
                           "value in the field \"birthday\"."));
  EXPECT_FALSE(OpenDiagram(1000, QStringLiteral("1934"), 2024, 0).message);  // 90
  EXPECT_TRUE(OpenDiagram(1000, QStringLiteral("1933"), 2024, 0).message);   // 91
  EXPECT_EQ(ChartFileName(QStringLiteral("W"), false), QStringLiteral("HDGW.jpg"));
  EXPECT_EQ(ChartFileName(QStringLiteral("female"), true), QStringLiteral("HDGWicon.jpg"));
  EXPECT_EQ(ChartFileName(QStringLiteral("m"), false), QStringLiteral("HDGM.jpg"));
  EXPECT_EQ(ChartFileName(QString(), true), QStringLiteral("HDGMicon.jpg"));
}

TEST(ThicknessDiagram, Marks) {
  // 1000 µm at 40: a line at row 159 over ages 25 … 35, the age line at x 180.
  auto m = MarksFor(1000, 40);
  ASSERT_EQ(m.chart.size(), 2u);
  EXPECT_EQ(m.chart[0], QLine(150, 159, 210, 159));
  EXPECT_EQ(m.chart[1], QLine(180, 0, 180, 320));
  EXPECT_EQ(m.icon[0], QLine(39, 40, 55, 40));  // 39.06, 54.69; row 159 / 4 = 39.75
  EXPECT_EQ(m.icon[1], QLine(47, 0, 47, 79));   // 46.875
  // Above 1400 at 12: a roof from age 10 (e = 0) to 14 (f = 2 × 12 − 20).
  m = MarksFor(1401, 12);
  ASSERT_EQ(m.chart.size(), 3u);
  EXPECT_EQ(m.chart[0], QLine(0, 20, 12, 0));
  EXPECT_EQ(m.chart[1], QLine(12, 0, 24, 20));
  EXPECT_EQ(m.icon[1], QLine(3, 0, 6, 5));
  // Below 600 at 88: a V from e = 2 × 88 − 100 = 76 to f = 80.
  m = MarksFor(550, 88);
  EXPECT_EQ(m.chart[0], QLine(456, 300, 468, 320));
  EXPECT_EQ(m.chart[1], QLine(468, 320, 480, 300));
  // 1399 and 1400: only the age line.
  EXPECT_EQ(MarksFor(1400, 50).chart.size(), 1u);
  EXPECT_EQ(MarksFor(1399, 50).icon.size(), 1u);

  QImage chart(481, 320, QImage::Format_RGB32);
  chart.fill(Qt::white);
  DrawMarks(chart, MarksFor(1000, 40).chart);
  EXPECT_EQ(chart.pixel(150, 159), 0xFF000000u);
  EXPECT_EQ(chart.pixel(180, 10), 0xFF000000u);
  EXPECT_EQ(chart.pixel(100, 10), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace zep::analysis
