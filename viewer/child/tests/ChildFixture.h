#pragma once
// A program state in a temporary program folder, scan files written in code, and a main
// window stand-in that records what a viewer asks of it: what the viewer tests build on.
#include "common/FixedSlot.h"
#include "phantom/PhantomFiles.h"
#include "testing/FakeDialogs.h"
#include "viewer/child/ChildModel.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/main/ProgramState.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zep::child::test {

// The tests read and write numbers with the point; set before anything asks QLocale::system().
inline const bool kPointLocale = (qputenv("LC_ALL", "C"), qputenv("LANG", "C"), true);

// Rendering draws text, text needs fonts, fonts need a GUI application (offscreen); tests of
// windows need a widget application. It lives to the end of the process.
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_child";
    static char* argv[] = {name, nullptr};
#ifdef QT_WIDGETS_LIB
    new QApplication(argc, argv);
#else
    new QGuiApplication(argc, argv);
#endif
  }
};
inline ::testing::Environment* const kGuiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

class FakeHost final : public ViewerHost {
 public:
  void SelectScanInList(const QString& path) override { selected << path; }
  bool SelectedEntryIsSeries() const override { return series; }
  void SetColourRange(const ColourRange& range) override { ranges.push_back(range); }
  void StartNewScan() override { ++newScans; }
  bool OpeningSeriesPreview() const override { return openingPreview; }

  QStringList selected;
  std::vector<ColourRange> ranges;
  int newScans = 0;
  bool series = false;
  bool openingPreview = false;
};

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The sample of line L, sample s of a test pattern: distinct per position, never 127.
inline std::uint8_t PatternSample(int line, int sample) {
  const int v = (line * 7 + sample * 3) % 251;
  return static_cast<std::uint8_t>(v == 127 ? 128 : v);
}

class ChildFixture : public ::testing::Test {
 protected:
  QTemporaryDir home;
  ProgramPaths paths = PathsFor(home.path());
  FakeDialogs dialogs;
  ProgramState state;
  FakeHost host;

  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // Colour tables whose entries differ, so that pictures of different samples differ.
    for (int i = 0; i < imaging::kTableBytes8; ++i) state.tables.table8[static_cast<std::size_t>(i)] = std::uint8_t(i * 7);
    for (int i = 0; i < imaging::kTableBytes12; ++i) state.tables.table12[static_cast<std::size_t>(i)] = std::uint8_t(i * 3);
    state.settings.ScanFilter = false;
    state.settings.AutoExportPath = home.path();
  }

  ViewerContext Context() { return state.Context(paths, dialogs, [] { return QDateTime(QDate(2024, 3, 5), QTime(13, 47, 5)); }); }

  QString PathOf(const QString& name) const { return home.filePath(name); }

  // A phantom scan file of the format; returns its path.
  QString WriteScan(const QString& name, const QString& format = QStringLiteral("d4w"),
                    phantom::PhantomOptions options = {}) {
    const QString path = PathOf(name);
    QString error;
    options.clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(13, 47, 5)); };
    EXPECT_TRUE(phantom::WritePhantom(path, format, options, &error)) << error.toStdString();
    return path;
  }

  // Replaces bytes of a file at offset.
  static void Patch(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  static void PatchText(const QString& path, qint64 offset, const QString& text) {
    Patch(path, offset, MakeSlot(text.toLatin1(), layout::kTextWidth));
  }
  // The pattern as one picture of samples.
  static QByteArray PatternPicture(int shift = 0) {
    QByteArray bytes(layout::kSampleBytes, '\0');
    for (int line = 0; line < layout::kLines; ++line)
      for (int s = 0; s < layout::kSamplesPerLine; ++s)
        bytes[line * layout::kSamplesPerLine + s] = static_cast<char>(PatternSample(line, (s + shift) % 1024));
    return bytes;
  }

  // What the main window does to open a scan: load it into the current record, create the
  // viewer, show it.
  std::unique_ptr<ChildModel> Open(const QString& path, int seriesIndex = -1) {
    state.current.LoadFromFile(FileInfoFor(path));
    auto model = std::make_unique<ChildModel>(Context(), path, seriesIndex, &host);
    model->Shown();
    return model;
  }
  // The same, with the pattern as the samples the file holds.
  std::unique_ptr<ChildModel> OpenPattern(const QString& name = QStringLiteral("pattern.d4w")) {
    const QString path = WriteScan(name);
    Patch(path, layout::kSamples, PatternPicture());
    return Open(path);
  }
};

}  // namespace zep::child::test
