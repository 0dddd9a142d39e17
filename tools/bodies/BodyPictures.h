#pragma once
// The body pictures of the body-marker window: outline drawings of the whole body (front and
// rear, female, male and undefined), of hands, arms and legs as close-ups, of the head from
// above, the feet from above and below and of the face in profile. Every picture is 330 × 470,
// the whole-body ones laid out so that hands, arms, legs and feet fill the click regions of
// CloseUpAt (which reads clicks on a picture 470 high).
#include <QImage>
#include <QSize>
#include <QString>

namespace zep::bodies {

inline constexpr QSize kPictureSize(330, 470);

// The picture of index 0 … 28 of BodyPictureFiles().
QImage DrawBodyPicture(int index);

// Writes all 29 pictures as JPEG files into the folder; false when one cannot be written.
bool WriteBodyPictures(const QString& folder);

}  // namespace zep::bodies
