// zeptool acquire as a script runs it: on the scanner simulator through libHRX.so, with a
// program folder prepared as the main program leaves it; the stored scan read back by
// zeptool info and the data library.
#include "scan/HandOff.h"
#include "scan/testing/PreparedScan.h"
#include "scan/testing/TestFiles.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using zep::scan::testing::WriteFile;

namespace {

// status stays -1 when the tool does not finish within 60 s or does not exit normally. json is the
// object parsed from standard output, empty if that is not a JSON object.
struct ToolRun {
  int status = -1;
  QByteArray out, err;
  QJsonObject json;
};

class ZeptoolAcquire : public ::testing::Test {
 protected:
  // Builds the program folder in a temporary directory: a prepared scan under Data, a config
  // giving board type 115, and hand-off entries naming applicator A-17, the probe and the scan
  // file. A calibration file gives A-17 post-trigger 11. Dialogs go to FakeDialogs while the
  // hand-off is written.
  ZeptoolAcquire() {
    home = dir.path();
    FakeDialogs dialogs;
    scan = zep::scan::testing::PreparedScan(home + "/Data", 3);
    WriteFile(home + "/config/zep4100_cfg.ini", "[Misc]\r\nADBoardType=115\r\n");
    const IniFile handOff(home + "/config/zep4100_cfg.ini");
    handoff::WriteApplicator(handOff, "A-17", "Sonde 22 MHz", "B");
    handoff::WriteScanFile(handOff, scan, "Muster", "Erika");
    WriteFile(home + "/config/appl_cal.cfg", "[A-17]\r\nPostTrigger=11\r\n");
  }


  // travelMs: the simulated pass; a pass too short for a busy machine gives short images.
  ToolRun Run(const QString& tool, const QStringList& args, const QString& simCommands = {},
              const QString& travelMs = "60") {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // ZEP_HOME points the tool at the prepared folder. HRX_SIM_COMMANDS carries the fault commands
    // a case injects. Trace and control-file variables are removed so the test process's settings
    // cannot reach the child.
    env.insert("ZEP_HOME", home);
    env.insert("HRX_DEVICE", "simulator");
    env.insert("HRX_SIM_TRAVEL_MS", travelMs);
    env.insert("HRX_SIM_COMMANDS", simCommands);
    env.insert("LC_ALL", "C");
    env.remove("HRX_TRACE");
    env.remove("HRX_SIM_CONTROL");
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("ZEP_BIN_DIR") + "/zeptool", QStringList{tool} + args);
    ToolRun run;
    if (!process.waitForFinished(60000)) return run;
    // A crash counts as -1, the same as a timeout.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.json = QJsonDocument::fromJson(run.out).object();
    return run;
  }

  // Reads back the answer the tool left in the hand-off config.
  handoff::ScanOut Answer() const { return handoff::ReadScanOut(IniFile(home + "/config/zep4100_cfg.ini"), ""); }

  QTemporaryDir dir;
  QString home;
  QString scan;
};

}  // namespace

TEST_F(ZeptoolAcquire, StoresAScanThatInfoAndTheViewerOpen) {
  // A 200 ms pass, longer than the default, so a busy machine still gets full images.
  const ToolRun run = Run("acquire", {"--images", "2"}, {}, "200");
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.json["ShownImages"].toInt(), 2) << run.out.toStdString();
  EXPECT_TRUE(run.json["SaveScan"].toBool());
  EXPECT_EQ(run.json["FramesWritten"].toInt(), 2);
  EXPECT_EQ(run.json["PicFileName"].toString(), scan);
  EXPECT_TRUE(Answer().SaveScan);
  EXPECT_EQ(Answer().PicFileName, scan);
  EXPECT_TRUE(QFileInfo::exists(scan + "SL1"));
  EXPECT_TRUE(QFileInfo::exists(scan + "SL2"));
  // Two images give SL1 and SL2 and nothing more; one AutoStore backup is written alongside.
  EXPECT_FALSE(QFileInfo::exists(scan + "SL3"));
  EXPECT_EQ(QDir(home + "/Backup").entryList({"AutoStore_*.d4w"}).size(), 1);

  const ToolRun info = Run("info", {scan});
  ASSERT_EQ(info.status, 0) << info.err.toStdString();
  EXPECT_EQ(info.json["Gain"].toString(), "60 %");
  EXPECT_EQ(info.json["FileVersion"].toString(), "75S_2.06");
  EXPECT_EQ(info.json["ApplSN"].toString(), "A-17");
  EXPECT_EQ(info.json["Name"].toString(), "Muster");

  FakeDialogs dialogs;
  TPicInfo pic;
  ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(scan)));
  EXPECT_DOUBLE_EQ(pic.SampleRate, 100);
  EXPECT_EQ(pic.Transducer, "Sonde 22 MHz");
  // Samples outside 118..138 count as echoes; more than 5000 means the simulated images carry
  // signal.
  const auto echoes = std::count_if(pic.Samples.begin(), pic.Samples.end(), [](auto v) { return v > 138 || v < 118; });
  EXPECT_GT(echoes, 5000);
}

TEST_F(ZeptoolAcquire, DiscardAnswersNo) {
  // --discard answers no: nothing is stored and the hand-off says so.
  const ToolRun run = Run("acquire", {"--discard"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_FALSE(run.json["SaveScan"].toBool());
  EXPECT_FALSE(Answer().SaveScan);
  EXPECT_FALSE(QFileInfo::exists(scan + "SL1"));
}

TEST_F(ZeptoolAcquire, FaultsAreNotStored) {
  struct Case {
    const char* name;
    QString commands;
    const char* message;
  };
  const Case cases[] = {
      {"stuck motor", "motor stuck", "Der Schlitten hat den Endschalter nicht rechtzeitig erreicht."},
      {"unplugged", "fail-after 400", "ZEP Kommunikationsfehler"},
  };
  // Both faults exit with status 1, print their message on standard error and leave SaveScan
  // false.
  for (const Case& c : cases) {
    const ToolRun run = Run("acquire", {}, c.commands);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
    EXPECT_FALSE(run.json["SaveScan"].toBool()) << c.name;
    EXPECT_FALSE(Answer().SaveScan) << c.name;
  }
}

TEST_F(ZeptoolAcquire, ARefusedBoardAnswersNoAndStoresNothing) {
  // The config is rewritten with board 114 and a stale SaveScan=1, so the check shows the refusal
  // resets the answer to no.
  WriteFile(home + "/config/zep4100_cfg.ini", "[Misc]\r\nADBoardType=114\r\n[ScanOut]\r\nSaveScan=1\r\n");
  const ToolRun run = Run("acquire", {});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains("This scanning module is not compatible with your hardware.")) << run.err.toStdString();
  EXPECT_FALSE(Answer().SaveScan);
  // Bad arguments exit with status 2: zero images, or save and discard together.
  EXPECT_EQ(Run("acquire", {"--images", "0"}).status, 2);
  EXPECT_EQ(Run("acquire", {"--save", "--discard"}).status, 2);
}
