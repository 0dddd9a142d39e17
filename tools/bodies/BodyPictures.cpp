#include "tools/bodies/BodyPictures.h"

#include "viewer/patient/BodyMarker.h"

#include <QDir>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>
#include <vector>

namespace zep::bodies {
namespace {

using patient::Body;

const QColor kBackground(250, 250, 248);
const QColor kFill(204, 207, 212);
const QColor kHair(158, 162, 170);
const QColor kOutline(58, 62, 70);
const QColor kDetail(118, 122, 132);

// The whole body stands on this vertical; the limbs are placed on the click regions, which
// are not quite mirror images of each other.
constexpr double kAxis = 163;

// A closed curve through the points (Catmull-Rom), for the rounded outlines of torso, palm,
// foot and face.
QPainterPath Smooth(const std::vector<QPointF>& points) {
  QPainterPath path;
  const int n = static_cast<int>(points.size());
  path.moveTo(points[0]);
  for (int i = 0; i < n; ++i) {
    const QPointF p0 = points[(i + n - 1) % n], p1 = points[i], p2 = points[(i + 1) % n], p3 = points[(i + 2) % n];
    path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
  }
  path.closeSubpath();
  return path;
}

// A limb piece between two points with the given widths there, rounded at both ends.
QPainterPath Capsule(QPointF a, double wa, QPointF b, double wb) {
  const QLineF normal = QLineF(a, b).normalVector().unitVector();
  const QPointF n = normal.p2() - normal.p1();
  QPainterPath piece;
  piece.addPolygon(QPolygonF{a + n * wa / 2, b + n * wb / 2, b - n * wb / 2, a - n * wa / 2});
  piece.closeSubpath();
  QPainterPath ends;
  ends.addEllipse(a, wa / 2, wa / 2);
  QPainterPath end;
  end.addEllipse(b, wb / 2, wb / 2);
  return piece.united(ends).united(end);
}

struct Joint {
  QPointF at;
  double width;
};

QPainterPath Limb(std::initializer_list<Joint> joints) {
  QPainterPath path;
  const Joint* previous = nullptr;
  for (const Joint& joint : joints) {
    if (previous) path = path.united(Capsule(previous->at, previous->width, joint.at, joint.width));
    previous = &joint;
  }
  return path;
}

// Collects the parts of one silhouette; drawn as their union, so that only the outer outline
// shows.
class Silhouette {
 public:
  Silhouette& operator<<(const QPainterPath& part) {
    path_ = path_.united(part);
    return *this;
  }
  void Draw(QPainter& p, const QColor& fill = kFill) const {
    p.setPen(QPen(kOutline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path_);
  }

 private:
  QPainterPath path_;
};

void DetailPen(QPainter& p, double width = 1.5) {
  p.setPen(QPen(kDetail, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
}

void Curve(QPainter& p, QPointF from, QPointF via, QPointF to) {
  QPainterPath path(from);
  path.quadTo(via, to);
  p.drawPath(path);
}

// The patient's sides, so that front and rear views cannot be confused.
void SideLabels(QPainter& p, const char* left, const char* right, int y = 24) {
  QFont font;
  font.setPixelSize(16);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kDetail);
  p.drawText(QRect(8, y - 16, 30, 20), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(left));
  p.drawText(QRect(kPictureSize.width() - 38, y - 16, 30, 20), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromLatin1(right));
}

// Draws the picture for one side and its mirror image for the other.
void Mirror(QPainter& p) {
  p.translate(kPictureSize.width(), 0);
  p.scale(-1, 1);
}

// ---- The whole body ----

struct Build {
  double shoulder;  // half widths
  double waist;
  double hip;
};

Build BuildOf(Body body) {
  switch (body) {
    case Body::Female: return {40, 26, 44};
    case Body::Male: return {47, 35, 39};
    case Body::Undefined: break;
  }
  return {43, 31, 41};
}

QPainterPath Torso(const Build& b) {
  std::vector<QPointF> left = {{kAxis - 12, 94},          {kAxis - b.shoulder + 8, 100}, {kAxis - b.shoulder, 116},
                               {kAxis - b.shoulder + 5, 150}, {kAxis - b.waist, 200},     {kAxis - b.hip, 242},
                               {kAxis - b.hip + 4, 266}};
  std::vector<QPointF> outline = left;
  outline.push_back({kAxis, 272});
  for (auto it = left.rbegin(); it != left.rend(); ++it) outline.push_back({2 * kAxis - it->x(), it->y()});
  return Smooth(outline);
}

// Hair seen from the front lies behind the head (drawn before the body) with a fringe over
// the forehead; seen from behind it covers the back of the head.
void Hair(QPainter& p, Body body, bool front, bool behind) {
  if (body == Body::Undefined || (behind && !(front && body == Body::Female))) return;
  QPainterPath head;
  head.addEllipse(QPointF(kAxis, 46), 23, 29);
  QPainterPath hair;
  if (body == Body::Female && (behind || !front)) {
    hair.addEllipse(QPointF(kAxis, 44), 27, 31);
    QPainterPath strands;
    strands.addRoundedRect(QRectF(kAxis - 27, 40, 54, 52), 12, 12);
    hair = hair.united(strands);
  } else {
    // The part of the head above the hairline.
    QPainterPath face;
    face.addEllipse(QPointF(kAxis, front ? 56 : 74), 28, front ? 30 : 36);
    hair = head.subtracted(face);
  }
  p.setPen(QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kHair);
  p.drawPath(hair);
}

void FullBody(QPainter& p, Body body, bool front) {
  const Build b = BuildOf(body);
  Silhouette s;
  QPainterPath head;
  head.addEllipse(QPointF(kAxis, 46), 23, 29);
  s << head << Capsule({kAxis, 68}, 24, {kAxis, 98}, 32) << Torso(b);
  // Arms hang a little away from the body, palms forward, so that elbows and hands lie in
  // the regions of the arm and hand close-ups.
  s << Limb({{{kAxis - b.shoulder + 12, 112}, 26}, {{76, 167}, 22}, {{44, 224}, 16}})
    << Limb({{{kAxis + b.shoulder - 12, 112}, 26}, {{242, 170}, 22}, {{280, 226}, 16}});
  s << Capsule({43, 228}, 17, {37, 252}, 21) << Capsule({38, 233}, 7, {29, 248}, 6);
  s << Capsule({283, 228}, 17, {289, 254}, 21) << Capsule({288, 233}, 7, {297, 248}, 6);
  // Legs apart, feet turned out.
  s << Limb({{{141, 258}, 46}, {{122, 360}, 30}, {{106, 436}, 18}}) << Capsule({103, 440}, 18, {80, 450}, 22);
  s << Limb({{{185, 258}, 46}, {{206, 360}, 30}, {{220, 436}, 18}}) << Capsule({223, 440}, 18, {246, 450}, 22);
  Hair(p, body, front, true);
  s.Draw(p);
  Hair(p, body, front, false);

  DetailPen(p);
  if (front) {
    if (body == Body::Female) {
      Curve(p, {kAxis - 30, 140}, {kAxis - 17, 156}, {kAxis - 4, 142});
      Curve(p, {kAxis + 4, 142}, {kAxis + 17, 156}, {kAxis + 30, 140});
    } else if (body == Body::Male) {
      Curve(p, {kAxis - 32, 146}, {kAxis - 16, 152}, {kAxis - 3, 142});
      Curve(p, {kAxis + 3, 142}, {kAxis + 16, 152}, {kAxis + 32, 146});
    }
    p.drawEllipse(QPointF(kAxis, 208), 1.8, 1.8);
    p.drawEllipse(QPointF(121, 356), 7, 9);
    p.drawEllipse(QPointF(207, 356), 7, 9);
    SideLabels(p, "R", "L");
  } else {
    p.drawLine(QPointF(kAxis, 104), QPointF(kAxis, 214));
    p.drawLine(QPointF(kAxis, 236), QPointF(kAxis, 268));
    Curve(p, {kAxis - 36, 268}, {kAxis - 20, 278}, {kAxis - 4, 270});
    Curve(p, {kAxis + 4, 270}, {kAxis + 20, 278}, {kAxis + 36, 268});
    Curve(p, {kAxis - 30, 122}, {kAxis - 22, 138}, {kAxis - 12, 126});
    Curve(p, {kAxis + 12, 126}, {kAxis + 22, 138}, {kAxis + 30, 122});
    p.drawLine(QPointF(115, 362), QPointF(128, 362));
    p.drawLine(QPointF(200, 362), QPointF(213, 362));
    SideLabels(p, "L", "R");
  }
}

// ---- Close-ups: drawn with the thumb (or the inner side of the leg) on the picture's right ----

// A hand, fingers up.
void Hand(QPainter& p, bool back) {
  p.translate(-12, 0);
  struct Finger {
    QPointF base, tip;
    double width;
  };
  const Finger fingers[] = {{{108, 250}, {96, 132}, 26},
                            {{138, 240}, {130, 88}, 28},
                            {{168, 236}, {167, 70}, 29},
                            {{198, 244}, {204, 92}, 28}};
  Silhouette s;
  s << Capsule({152, 520}, 104, {152, 400}, 98);
  s << Smooth({{97, 395}, {92, 300}, {100, 236}, {150, 222}, {205, 230}, {214, 300}, {206, 395}});
  for (const Finger& f : fingers) s << Capsule(f.base, f.width, f.tip, f.width - 2);
  s << Limb({{{198, 352}, 40}, {{244, 286}, 31}, {{262, 226}, 26}});
  s.Draw(p);
  DetailPen(p);
  for (const Finger& f : fingers) {
    const QLineF along(f.tip, f.base);
    const QLineF across = along.normalVector().unitVector();
    const QPointF n = (across.p2() - across.p1()) * (f.width / 2 - 4);
    const QPointF u = (along.unitVector().p2() - along.p1());
    if (back) {
      const QPointF nail = f.tip + u * 14;
      p.drawRoundedRect(QRectF(nail - n * 0.7 - u * 6, nail + n * 0.7 + u * 8).normalized(), 4, 4);
      Curve(p, f.base - n + u * 6, f.base + u * 14, f.base + n + u * 6);
    } else {
      for (double at : {0.33, 0.62}) {
        const QPointF c = along.pointAt(at);
        p.drawLine(c - n, c + n);
      }
    }
  }
  if (back) {
    Curve(p, {150, 380}, {165, 300}, {160, 250});
    Curve(p, {175, 380}, {190, 310}, {196, 262});
  } else {
    Curve(p, {100, 272}, {160, 292}, {208, 258});
    Curve(p, {104, 310}, {160, 318}, {198, 282});
    Curve(p, {196, 370}, {170, 320}, {192, 262});
  }
}

// An arm from the shoulder to the hand.
void Arm(QPainter& p, bool inner) {
  Silhouette s;
  s << Limb({{{160, 44}, 98}, {{163, 150}, 82}, {{165, 226}, 68}, {{168, 300}, 62}, {{170, 376}, 44}});
  s << Capsule({170, 384}, 50, {170, 440}, 52) << Capsule({188, 392}, 17, {204, 432}, 13);
  s.Draw(p);
  DetailPen(p);
  if (inner) {
    Curve(p, {146, 226}, {165, 234}, {184, 226});
    Curve(p, {150, 80}, {172, 140}, {166, 200});
    p.drawLine(QPointF(155, 372), QPointF(185, 372));
    p.drawLine(QPointF(156, 380), QPointF(184, 380));
  } else {
    p.drawEllipse(QPointF(163, 228), 7, 5);
    Curve(p, {190, 90}, {200, 140}, {192, 190});
    for (double x : {156.0, 166.0, 176.0}) p.drawLine(QPointF(x, 428), QPointF(x, 440));
  }
}

// A leg from the hip to the foot.
void Leg(QPainter& p, bool front, bool male) {
  const double thigh = male ? 124 : 138;
  const double calf = male ? 84 : 74;
  Silhouette s;
  s << Limb({{{150, -30}, thigh + 6}, {{158, 110}, thigh - 16}, {{166, 246}, 74}, {{164, 304}, calf}, {{168, 408}, 42}});
  if (front)
    s << Capsule({168, 418}, 46, {176, 452}, 70);
  else
    s << Capsule({168, 418}, 46, {168, 446}, 52);
  s.Draw(p);
  DetailPen(p);
  if (front) {
    p.drawEllipse(QPointF(166, 244), 19, 23);
    Curve(p, {160, 290}, {150, 350}, {162, 400});
    for (double x : {154.0, 166.0, 178.0, 190.0}) p.drawLine(QPointF(x, 460), QPointF(x + 2, 474));
  } else {
    Curve(p, {94, 44}, {140, 62}, {214, 40});
    p.drawLine(QPointF(146, 252), QPointF(186, 252));
    p.drawLine(QPointF(160, 360), QPointF(164, 420));
    p.drawLine(QPointF(176, 360), QPointF(172, 420));
  }
}

// The head from above, face up.
void HeadTop(QPainter& p) {
  Silhouette s;
  QPainterPath head;
  head.addEllipse(QPointF(165, 248), 104, 130);
  QPainterPath ears;
  ears.addEllipse(QPointF(62, 250), 13, 30);
  ears.addEllipse(QPointF(268, 250), 13, 30);
  s << head << ears << Capsule({165, 126}, 34, {165, 100}, 18);
  s.Draw(p);
  DetailPen(p);
  p.setPen(QPen(kDetail, 1.3, Qt::DashLine));
  p.drawLine(QPointF(165, 132), QPointF(165, 372));
  DetailPen(p);
  QPainterPath whorl(QPointF(178, 322));
  whorl.cubicTo(QPointF(196, 300), QPointF(160, 290), QPointF(158, 318));
  whorl.cubicTo(QPointF(156, 344), QPointF(200, 344), QPointF(204, 312));
  p.drawPath(whorl);
  SideLabels(p, "L", "R", 250);
}

// A left foot, toes up, the big toe towards the picture's centre.
std::vector<QPointF> FootOutline(double x) {
  return {{x - 36, 420}, {x - 48, 330}, {x - 54, 236}, {x - 48, 176}, {x - 28, 156}, {x + 12, 150},
          {x + 44, 158}, {x + 50, 204}, {x + 38, 300}, {x + 34, 418}, {x, 440}};
}

void Feet(QPainter& p, bool top) {
  for (bool right : {false, true}) {
    p.save();
    if (right) Mirror(p);
    const double x = 108;
    struct Toe {
      QPointF at;
      double rx, ry;
    };
    const Toe toes[] = {{{x + 30, 130}, 17, 24}, {{x + 1, 120}, 11, 16}, {{x - 20, 128}, 10, 14},
                        {{x - 38, 140}, 9, 12},   {{x - 51, 158}, 8, 10}};
    Silhouette s;
    s << Smooth(FootOutline(x));
    for (const Toe& t : toes) {
      QPainterPath toe;
      toe.addEllipse(t.at, t.rx, t.ry);
      s << toe;
    }
    s.Draw(p);
    DetailPen(p);
    if (top) {
      for (const Toe& t : toes) p.drawEllipse(t.at - QPointF(0, t.ry * 0.45), t.rx * 0.5, t.ry * 0.35);
      p.drawEllipse(QPointF(x - 4, 392), 30, 26);
      Curve(p, {x + 30, 170}, {x + 10, 260}, {x + 14, 370});
    } else {
      Curve(p, {x - 46, 200}, {x, 222}, {x + 44, 196});
      p.drawEllipse(QPointF(x - 2, 392), 26, 30);
      Curve(p, {x - 40, 300}, {x - 30, 250}, {x - 44, 210});
    }
    p.restore();
  }
  SideLabels(p, "L", "R", 460);
}

// A face in profile, looking to the picture's right.
void Face(QPainter& p, Body body) {
  Silhouette s;
  s << Smooth({{82, 250},  {84, 150},  {130, 84},  {205, 70},  {254, 108}, {268, 162}, {272, 192},
               {271, 204}, {298, 244}, {278, 260}, {282, 276}, {275, 286}, {280, 298}, {272, 326},
               {258, 342}, {226, 348}, {222, 392}, {262, 430}, {340, 470}, {340, 490}, {20, 490},
               {20, 470},  {96, 430},  {114, 360}, {100, 300}});
  s.Draw(p);
  if (body != Body::Undefined) {
    const QPainterPath hair =
        body == Body::Female
            ? Smooth({{262, 130}, {252, 90}, {205, 58}, {132, 62}, {78, 112}, {62, 214}, {58, 320}, {74, 410},
                      {112, 414}, {118, 330}, {126, 250}, {140, 170}, {186, 120}, {238, 120}})
            : Smooth({{262, 126}, {250, 92}, {205, 64}, {134, 68}, {88, 112}, {78, 182}, {94, 204}, {120, 154},
                      {170, 114}, {236, 112}});
    p.setPen(QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kHair);
    p.drawPath(hair);
  }
  DetailPen(p);
  p.drawEllipse(QPointF(160, 222), 15, 27);
  Curve(p, {162, 206}, {152, 222}, {164, 238});
  Curve(p, {236, 186}, {246, 180}, {256, 188});
  Curve(p, {238, 170}, {250, 162}, {262, 168});
  Curve(p, {272, 254}, {266, 250}, {268, 244});
  p.drawLine(QPointF(262, 286), QPointF(275, 286));
}

}  // namespace

QImage DrawBodyPicture(int index) {
  QImage image(kPictureSize, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Full bodies, close-ups and views in the order of BodyPictureFiles().
  const Body bodies[] = {Body::Female, Body::Male, Body::Undefined};
  if (index >= 0 && index <= 5) {
    FullBody(p, bodies[index / 2], index % 2 == 0);
  } else if (index <= 9) {
    // Left outer, left inner, right outer, right inner.
    const bool left = index <= 7, back = index % 2 == 0;
    if (left != back) Mirror(p);
    Hand(p, back);
  } else if (index <= 13) {
    const bool left = index <= 11, inner = index % 2 == 1;
    if (left != inner) Mirror(p);
    Arm(p, inner);
  } else if (index <= 17) {
    // Rear views: a left leg has its inner side on the picture's right.
    const bool left = index % 2 == 0;
    if (!left) Mirror(p);
    Leg(p, false, index <= 15);
  } else if (index == 18) {
    HeadTop(p);
  } else if (index == 19 || index == 20) {
    Feet(p, index == 20);
  } else if (index <= 26) {
    // Faces right 21 … 23 (male, female, undefined), faces left 24 … 26.
    const Body faceBodies[] = {Body::Male, Body::Female, Body::Undefined};
    if (index >= 24) Mirror(p);
    Face(p, faceBodies[(index - 21) % 3]);
  } else if (index <= 28) {
    // Front views: the right leg has its inner side on the picture's right.
    if (index == 28) Mirror(p);
    Leg(p, true, false);
  }
  p.end();
  return image;
}

bool WriteBodyPictures(const QString& folder) {
  const QDir dir(folder);
  for (int i = 0; i < patient::kBodyPictureCount; ++i)
    if (!DrawBodyPicture(i).save(dir.filePath(QString::fromLatin1(patient::BodyPictureFiles()[i])), "JPG", 92))
      return false;
  return true;
}

}  // namespace zep::bodies
