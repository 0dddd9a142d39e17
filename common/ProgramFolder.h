#pragma once
// The program folder and the fixed paths built from it. The program folder is the folder of
// the running binary; $ZEP_HOME replaces it when set (tests, read-only installs, demo data).
#include <QString>
#include <QStringList>

namespace zep {

QString ProgramFolder();

struct ProgramPaths {
  QString programFolder;
  QString settingsFile;        // config/zep4100_cfg.ini, also the hand-off file
  QString adBoardList;         // config/ad_list.cfg
  QString applicatorList;      // config/appl_list.cfg
  QString applicatorCalibration;  // config/appl_cal.cfg
  QString defaultDataFolder;   // Data
  QString tempDataFolder;      // Temp/Storage
  QString tempFolder;          // Temp/ (with the trailing separator, names are appended)
  QString reportTemplateFolder;  // LL_Forms/ (names are appended)
  QStringList reportTemplates;
  QString colourTable;         // zepini.ovl
  QString colourTable12;       // zepini12.ovl
  QString colourTable16;       // zepini16.ovl
  QString helpGerman;          // help/ZEP_de.html
  QString helpEnglish;         // help/ZEP_en.html
};

ProgramPaths PathsFor(const QString& programFolder);

// Built once, on first use, from ProgramFolder().
const ProgramPaths& Paths();

}  // namespace zep
