#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zep {

QString ProgramFolder() {
  const QString home = qEnvironmentVariable("ZEP_HOME");
  if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath());
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  // Without an application object (libraries loaded by other programs) the binary's own
  // link in /proc still names the folder.
  return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

ProgramPaths PathsFor(const QString& folder) {
  ProgramPaths p;
  p.programFolder = folder;
  p.settingsFile = folder + QStringLiteral("/config/zep4100_cfg.ini");
  p.adBoardList = folder + QStringLiteral("/config/ad_list.cfg");
  p.applicatorList = folder + QStringLiteral("/config/appl_list.cfg");
  p.applicatorCalibration = folder + QStringLiteral("/config/appl_cal.cfg");
  p.defaultDataFolder = folder + QStringLiteral("/Data");
  p.tempDataFolder = folder + QStringLiteral("/Temp/Storage");
  p.tempFolder = folder + QStringLiteral("/Temp/");
  p.reportTemplateFolder = folder + QStringLiteral("/LL_Forms/");
  for (const char* name : {"ZEP_Report2012_eng.lst", "ZEP_Report2012_deu.lst", "ZEP_Report5_eng.lst",
                           "ZEP_Report5_deu.lst"})
    p.reportTemplates << p.reportTemplateFolder + QString::fromLatin1(name);
  p.colourTable = folder + QStringLiteral("/zepini.ovl");
  // The optional tables were once looked up in the working folder; the program folder is
  // where they are installed, and a start from another folder must not lose them.
  p.colourTable12 = folder + QStringLiteral("/zepini12.ovl");
  p.colourTable16 = folder + QStringLiteral("/zepini16.ovl");
  p.helpGerman = folder + QStringLiteral("/help/ZEP_de.html");
  p.helpEnglish = folder + QStringLiteral("/help/ZEP_en.html");
  return p;
}

const ProgramPaths& Paths() {
  static const ProgramPaths paths = PathsFor(ProgramFolder());
  return paths;
}

}  // namespace zep
