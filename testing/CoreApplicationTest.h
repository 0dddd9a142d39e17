#pragma once
// A QCoreApplication for the length of one test: event loops, timers, sockets and
// translators need one.
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace zep {

class CoreApplicationTest : public ::testing::Test {
 private:
  int argc_ = 1;
  char name_[8] = "test";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication app_{argc_, argv_};
};

}  // namespace zep
