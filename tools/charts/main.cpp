// zep-charts: the reference charts of the skin thickness diagram, "HDGW.jpg" and "HDGM.jpg"
// (481 × 320: ages 10 … 90 at 6 pixels a year, 600 … 1400 µm at 2.4922 µm a row) and their
// small copies "HDGWicon.jpg" and "HDGMicon.jpg" (125 × 80), written into the folder given.
//
// The bands follow the published course of skin thickness with age: it grows until early
// adulthood, then falls steadily, and men's skin is thicker than women's at every age
// (Shuster, Black & McVitie, "The influence of age and sex on skin thickness, skin collagen and
// density", Br J Dermatol 93:639-643, 1975; de Rigal et al., "Assessment of aging of the human
// skin by in vivo ultrasonic imaging", J Invest Dermatol 93:621-625, 1989). The mean curve and
// the spread of one standard deviation are a smooth stand-in of that course for the
// high-frequency read-out, not a fitted norm: the score bands read "thinner than the mean"
// (red, score < 0), "up to one deviation above it" (yellow) and "more" (lime, score > 1).
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

struct Norm {
  double peak;       // µm at 20 years
  double fallPerYear;
};

double Mean(const Norm& n, double age) {
  if (age < 20) return n.peak * (0.9 + 0.1 * (age - 10) / 10);
  return n.peak - n.fallPerYear * (age - 20);
}
constexpr double kDeviation = 120;

int Row(double um) { return static_cast<int>(320 - (um - 600) / 2.4922); }

QImage Chart(const Norm& n) {
  QImage chart(481, 320, QImage::Format_RGB32);
  chart.fill(QColor(Qt::white));
  for (int x = 0; x < 481; ++x) {
    const double age = 10 + x / 6.0;
    const int mean = Row(Mean(n, age));
    const int upper = Row(Mean(n, age) + kDeviation);
    for (int y = 0; y < 320; ++y) {
      const QColor colour = y >= mean ? QColor(Qt::red) : y >= upper ? QColor(Qt::yellow) : QColor(0, 255, 0);
      chart.setPixelColor(x, y, colour.lighter(118));
    }
  }
  QPainter p(&chart);
  p.setPen(QColor(120, 120, 120));
  for (int age = 20; age < 90; age += 10) p.drawLine(age * 6 - 60, 0, age * 6 - 60, 319);
  for (int um = 700; um < 1400; um += 100) p.drawLine(0, Row(um), 480, Row(um));
  p.setPen(QPen(Qt::darkGray, 2));
  for (int x = 0; x + 1 < 481; ++x)
    p.drawLine(x, Row(Mean(n, 10 + x / 6.0)), x + 1, Row(Mean(n, 10 + (x + 1) / 6.0)));
  p.end();
  return chart;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zep-charts FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const struct {
    const char* name;
    Norm norm;
  } charts[] = {{"HDGW", {1150, 3.8}}, {"HDGM", {1260, 4.0}}};
  for (const auto& c : charts) {
    const QImage chart = Chart(c.norm);
    const QImage icon = chart.scaled(125, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!chart.save(folder.filePath(QString::fromLatin1(c.name) + ".jpg"), "JPG", 92) ||
        !icon.save(folder.filePath(QString::fromLatin1(c.name) + "icon.jpg"), "JPG", 92)) {
      std::fprintf(stderr, "zep-charts: cannot write the charts into %s\n", argv[1]);
      return 1;
    }
  }
  return 0;
}
