// zep-bodies: the 29 body pictures of the body-marker window, written as JPEG files into the
// folder given (the program folder's config/).
#include "tools/bodies/BodyPictures.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zep-bodies FOLDER\n");
    return 2;
  }
  // Fonts for the side letters need the application.
  QGuiApplication app(argc, argv);
  if (!zep::bodies::WriteBodyPictures(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "zep-bodies: cannot write the body pictures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
