#pragma once
// The hand-off between the main program and the acquisition program: the keys of the settings
// file (sections Misc, ScanIn, ScanOut, Service) that the two programs exchange, with their
// defaults, and the readers and writers both sides use. The main program writes ScanIn before
// it starts the acquisition program and reads ScanOut after it ended; the acquisition program
// reads Misc and ScanIn once at its start and writes ScanOut once at its end.
#include "common/IniFile.h"

#include <QString>

namespace zep::handoff {

// Section names.
inline constexpr char kMisc[] = "Misc";
inline constexpr char kScanIn[] = "ScanIn";
inline constexpr char kScanOut[] = "ScanOut";
inline constexpr char kService[] = "Service";

// Key names.
namespace key {
inline constexpr char ADBoardType[] = "ADBoardType";
inline constexpr char Language[] = "Language";
inline constexpr char Voltage12V[] = "Voltage12V";
inline constexpr char StdPauseLeft[] = "StdPauseLeft";
inline constexpr char StdPauseRight[] = "StdPauseRight";
inline constexpr char ScanFilter[] = "ScanFilter";
inline constexpr char ScanningModulFullscreen[] = "ScanningModulFullscreen";
inline constexpr char PicFileName[] = "PicFileName";
inline constexpr char ApplSN[] = "ApplSN";
inline constexpr char ApplName[] = "ApplName";
inline constexpr char ApplType[] = "ApplType";
inline constexpr char Surname[] = "Surname";
inline constexpr char Name[] = "Name";
inline constexpr char StdColor[] = "StdColor";
inline constexpr char USSpeed[] = "USSpeed";
inline constexpr char SaveScan[] = "SaveScan";
inline constexpr char FullExit[] = "FullExit";
inline constexpr char SVC1[] = "SVC1";
// The code that SVC1 must hold for service mode. It was built into the program; it is a
// setting now, so that an installation can change it, with the old value as its default.
inline constexpr char ServiceCode[] = "ServiceCode";
}  // namespace key

// The applicator serial that stands for "no applicator chosen".
inline constexpr char kNoApplicator[] = "NO APPL.";
inline constexpr int kDefaultServiceCode = 28317;
// The only A/D board the acquisition program of this system drives.
inline constexpr int kBoardType = 115;

// What the acquisition program reads at its start, in the order in which it reads it.
struct AcquisitionIn {
  int ADBoardType = -1;
  int Language = 0;
  bool Voltage12V = true;
  int StdPauseLeft = 0;
  int StdPauseRight = 0;
  bool ScanFilter = true;
  QString PicFileName;
  QString ApplSN = QString::fromLatin1(kNoApplicator);
  QString ApplName;
  int StdColor = 4;
  double USSpeed = 1580;
  bool ScanningModulFullscreen = false;
  int SVC1 = 0;
  int ServiceCode = kDefaultServiceCode;

  // SVC1 holds the service code. The comparison does not depend on where the two differ.
  bool ServiceMode() const;
  bool operator==(const AcquisitionIn&) const = default;
};

AcquisitionIn ReadAcquisitionIn(const IniFile& file);

// The acquisition program's answer: written at its end, in this order, Misc Voltage12V (the
// value read), ScanOut PicFileName (the path read from ScanIn), ScanOut SaveScan. false when a
// key could not be written.
bool WriteAcquisitionOut(const IniFile& file, bool voltage12V, const QString& picFileName, bool saveScan);

// What the main program reads after the acquisition program ended; PicFileName defaults to
// the path it handed over.
struct ScanOut {
  QString PicFileName;
  bool SaveScan = false;
  bool FullExit = false;
};
ScanOut ReadScanOut(const IniFile& file, const QString& handedOverPath);

// The main program's side before the start: the chosen applicator, then the prepared scan file.
bool WriteApplicator(const IniFile& file, const QString& serial, const QString& name, const QString& type);
bool WriteScanFile(const IniFile& file, const QString& path, const QString& surname, const QString& name);
// A SaveScan left by an earlier run must not be taken for this run's answer when the
// acquisition program ends without writing one.
bool ClearSaveScan(const IniFile& file);

}  // namespace zep::handoff
