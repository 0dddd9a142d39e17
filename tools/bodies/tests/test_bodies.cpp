// The body pictures: all of them written as JPEG files of the window's size, each its own
// drawing, and the whole-body pictures drawn so that every click region of a close-up lies
// on the body.
#include "tools/bodies/BodyPictures.h"
#include "viewer/patient/BodyMarker.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace zep;
using patient::Body;
using patient::View;

namespace {

// The side letters need fonts, and fonts need the application.
class BodyPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(bodies::WriteBodyPictures(dir_.path()));
  }
  QString File(int index) const { return QDir(dir_.path()).filePath(QString::fromLatin1(patient::BodyPictureFiles()[index])); }
  QImage Picture(int index) const {
    QImageReader reader(File(index));
    return reader.read();
  }

 private:
  int argc_ = 1;
  char name_[8] = "test";
  char* argv_[2] = {name_, nullptr};
  QGuiApplication app_{argc_, argv_};
  QTemporaryDir dir_;
};

// The light background against the grey body and its dark outline, with room for the
// blur of the compression.
bool OnBody(const QImage& picture, QPointF at) { return qGray(picture.pixel(at.toPoint())) < 232; }

TEST_F(BodyPictures, EveryFileIsAJpegOfTheWindowsSizeAndItsOwnDrawing) {
  std::vector<QImage> pictures;
  for (int i = 0; i < patient::kBodyPictureCount; ++i) {
    QImageReader reader(File(i));
    EXPECT_EQ(reader.format(), "jpeg") << patient::BodyPictureFiles()[i];
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << patient::BodyPictureFiles()[i] << ": " << reader.errorString().toStdString();
    EXPECT_EQ(picture.size(), QSize(330, 470)) << patient::BodyPictureFiles()[i];
    EXPECT_FALSE(OnBody(picture, {2, 2})) << patient::BodyPictureFiles()[i] << " has no light background";
    int dark = 0;
    for (int y = 0; y < picture.height(); y += 2)
      for (int x = 0; x < picture.width(); x += 2) dark += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(dark, 150) << patient::BodyPictureFiles()[i] << " has no outline";
    for (size_t j = 0; j < pictures.size(); ++j)
      EXPECT_NE(picture, pictures[j]) << patient::BodyPictureFiles()[i] << " repeats " << patient::BodyPictureFiles()[j];
    pictures.push_back(picture);
  }
}

struct RegionCase {
  const char* part;
  QPointF at;  // the middle of the click region, in a picture 470 high
  int front, maleRear, otherRear;
};

const RegionCase kRegions[] = {
    {"left hand", {37.5, 245}, 9, 6, 6},       {"right hand", {290, 250}, 7, 8, 8},
    {"left arm", {72.5, 167.5}, 13, 10, 10},   {"right arm", {240, 175}, 11, 12, 12},
    {"left leg", {122.5, 360}, 27, 14, 16},    {"left foot", {80, 445}, 27, 14, 16},
    {"right leg", {210, 360}, 28, 15, 17},     {"right foot", {225, 440}, 28, 15, 17},
};

TEST_F(BodyPictures, EveryCloseUpRegionOfAWholeBodyLiesOnTheBody) {
  for (Body body : {Body::Female, Body::Male, Body::Undefined}) {
    for (View view : {View::Front, View::Rear}) {
      const int index = patient::BodyPicture(body, view);
      const QImage picture = Picture(index);
      ASSERT_EQ(picture.height(), 470) << patient::BodyPictureFiles()[index];
      for (const RegionCase& region : kRegions) {
        const int expected = view == View::Front ? region.front : body == Body::Male ? region.maleRear : region.otherRear;
        EXPECT_EQ(patient::CloseUpAt(region.at, picture.height(), body, view), expected) << region.part;
        EXPECT_TRUE(OnBody(picture, region.at)) << patient::BodyPictureFiles()[index] << ": " << region.part;
      }
      // Between the legs and beside the body there is nothing to click.
      for (QPointF outside : {QPointF(170, 420), QPointF(20, 100), QPointF(310, 380)}) {
        EXPECT_FALSE(patient::CloseUpAt(outside, picture.height(), body, view));
        EXPECT_FALSE(OnBody(picture, outside)) << patient::BodyPictureFiles()[index] << " at " << outside.x() << ","
                                              << outside.y();
      }
    }
  }
}

}  // namespace
