#pragma once
// What window tests share: one QApplication for the whole test program (windows may outlive a
// test's scope until the process ends), and controls found by their objectName.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace zep::testing {

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "window-test";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  return *app;
}

// The control of that name; a test failure when the window has none.
template <typename T>
T* Find(const QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

}  // namespace zep::testing
