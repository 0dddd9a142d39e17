/*
 * Reads and writes the hand-over INI file. ReadAcquisitionIn gathers settings from the misc,
 * scan-in and service sections. WriteAcquisitionOut, ReadScanOut and ClearSaveScan handle the
 * scan-out results, and WriteApplicator and WriteScanFile fill the scan-in section in single
 * batches.
 */
#include "scan/HandOff.h"

namespace zep::handoff {
namespace {

QString S(const char* text) { return QString::fromLatin1(text); }

}  // namespace

bool AcquisitionIn::ServiceMode() const {
  // Both numbers are looked at whole, whatever bits differ.
  const auto difference = static_cast<unsigned>(SVC1) ^ static_cast<unsigned>(ServiceCode);
  // True only when SVC1 and ServiceCode are equal, that is, when their XOR is zero.
  return difference == 0;
}

AcquisitionIn ReadAcquisitionIn(const IniFile& f) {
  // Each read falls back to the member's default, so a key absent from the file leaves that member
  // unchanged.
  AcquisitionIn in;
  const QString misc = S(kMisc), scanIn = S(kScanIn), service = S(kService);
  in.ADBoardType = f.ReadInteger(misc, S(key::ADBoardType), in.ADBoardType);
  in.Language = f.ReadInteger(misc, S(key::Language), in.Language);
  in.Voltage12V = f.ReadBool(misc, S(key::Voltage12V), in.Voltage12V);
  in.StdPauseLeft = f.ReadInteger(misc, S(key::StdPauseLeft), in.StdPauseLeft);
  in.StdPauseRight = f.ReadInteger(misc, S(key::StdPauseRight), in.StdPauseRight);
  in.ScanFilter = f.ReadBool(misc, S(key::ScanFilter), in.ScanFilter);
  in.PicFileName = f.ReadString(scanIn, S(key::PicFileName), in.PicFileName);
  in.ApplSN = f.ReadString(scanIn, S(key::ApplSN), in.ApplSN);
  in.ApplName = f.ReadString(scanIn, S(key::ApplName), in.ApplName);
  in.StdColor = f.ReadInteger(scanIn, S(key::StdColor), in.StdColor);
  in.USSpeed = f.ReadFloat(scanIn, S(key::USSpeed), in.USSpeed);
  // Read from the misc section, unlike the scan-in settings around it.
  in.ScanningModulFullscreen = f.ReadBool(misc, S(key::ScanningModulFullscreen), in.ScanningModulFullscreen);
  in.SVC1 = f.ReadInteger(service, S(key::SVC1), in.SVC1);
  in.ServiceCode = f.ReadInteger(service, S(key::ServiceCode), in.ServiceCode);
  return in;
}

bool WriteAcquisitionOut(const IniFile& f, bool voltage12V, const QString& picFileName, bool saveScan) {
  // Voltage12V goes to misc, the other two values to scan-out.
  bool ok = f.WriteBool(S(kMisc), S(key::Voltage12V), voltage12V);
  // ok comes last in each &&, so every write is tried even after one fails, and the result is
  // false if any failed.
  ok = f.WriteString(S(kScanOut), S(key::PicFileName), picFileName) && ok;
  ok = f.WriteBool(S(kScanOut), S(key::SaveScan), saveScan) && ok;
  return ok;
}

ScanOut ReadScanOut(const IniFile& f, const QString& handedOverPath) {
  ScanOut out;
  // Without a stored answer, the path handed over counts as the scan file.
  out.PicFileName = f.ReadString(S(kScanOut), S(key::PicFileName), handedOverPath);
  out.SaveScan = f.ReadBool(S(kScanOut), S(key::SaveScan), false);
  out.FullExit = f.ReadBool(S(kScanOut), S(key::FullExit), false);
  return out;
}

bool WriteApplicator(const IniFile& f, const QString& serial, const QString& name, const QString& type) {
  // The three keys go in a single WriteStrings call.
  return f.WriteStrings({{S(kScanIn), S(key::ApplSN), serial},
                         {S(kScanIn), S(key::ApplName), name},
                         {S(kScanIn), S(key::ApplType), type}});
}

bool WriteScanFile(const IniFile& f, const QString& path, const QString& surname, const QString& name) {
  return f.WriteStrings({{S(kScanIn), S(key::PicFileName), path},
                         {S(kScanIn), S(key::Surname), surname},
                         {S(kScanIn), S(key::Name), name}});
}

// Only SaveScan is reset to false; the rest of scan-out stays as it is.
bool ClearSaveScan(const IniFile& f) { return f.WriteBool(S(kScanOut), S(key::SaveScan), false); }

}  // namespace zep::handoff
