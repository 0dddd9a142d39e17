#pragma once
// What the scan record and the series record share: the header of their files (the patient and
// examination texts and the acquisition values from offset 24 to 4358), and the table that says
// where each text of the header lies in every file that keeps one.
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanFileLayout.h"

#include <QString>
#include <cstdint>

namespace zep {

// The patient data a dialog hands over (and the twelve keys of a patient log entry).
struct TPatientData {
  QString PatNr;
  QString Name;
  QString Vorname;
  QString Birthday;
  QString Sex;
  QString Examiner;
  QString Local;
  QString Diag;
  QString SkinType;
  QString Misc1;
  QString Misc2;
  QString Comment;
  bool operator==(const TPatientData&) const = default;
};

// The fields of the header, as both records hold them.
struct ScanHeader {
  std::uint8_t TypeCode = ScanType::NotAScan;
  QString FileName;
  QString PatNr;
  QString Name;
  QString Vorname;
  QString Birthday;
  QString Local;
  QString Diag;
  QString Examiner;
  QString Sex;
  QString Date;
  QString Time;
  double SampleRate = 0;      // MHz
  double Depth = 0;           // micrometres covered by the 1024 samples of a line (derived)
  double PixelArea = 0;       // square micrometres of one sample cell (derived)
  int ColorDepth = 0;
  QString Transducer;
  QString Gain;
  int DPL = 0;
  int Lines = 0;
  double SoundSpeed = 1580;   // m/s

  // What Clear resets in both records: everything but the patient texts.
  void ClearHeader() {
    TypeCode = ScanType::NotAScan;
    FileName.clear();
    Date.clear();
    Time.clear();
    SampleRate = Depth = PixelArea = 0;
    ColorDepth = 0;
    Transducer.clear();
    Gain.clear();
    DPL = 0;
    Lines = 0;
    SoundSpeed = 1580;
  }
};

// Where an old file keeps a text of its header (an old series in every block); width 0 where
// old files have none.
struct OldTextSlot {
  int offset = 0;
  int width = 0;
  bool inCodePage = false;  // in the file's code page; the others were written as they are
  bool seriesOnly = false;  // old single scans have no sex field
};

// A text field of a record and where the files keep it.
template <typename Record>
struct TextField {
  const char* name;                 // the field's name, also zeptool's JSON key
  QString Record::*field;
  QString TPatientData::*patient;   // nullptr: not part of the patient data
  int slot;                         // offset of its 255-byte slot in scan and series files
  OldTextSlot old = {};
};

// The ten texts of the header from offset 24, in file order.
inline constexpr TextField<ScanHeader> kHeaderTexts[] = {
    {"PatNr", &ScanHeader::PatNr, &TPatientData::PatNr, layout::kPatNr},
    {"Name", &ScanHeader::Name, &TPatientData::Name, layout::kName, {2, 26, true}},
    {"Vorname", &ScanHeader::Vorname, &TPatientData::Vorname, layout::kVorname, {28, 16, true}},
    {"Birthday", &ScanHeader::Birthday, &TPatientData::Birthday, layout::kBirthday, {44, 16, true}},
    {"Local", &ScanHeader::Local, &TPatientData::Local, layout::kLocal, {60, 81, true}},
    {"Diag", &ScanHeader::Diag, &TPatientData::Diag, layout::kDiag, {141, 74, true}},
    {"Examiner", &ScanHeader::Examiner, &TPatientData::Examiner, layout::kExaminer},
    {"Sex", &ScanHeader::Sex, &TPatientData::Sex, layout::kSex, {223, 2, false, true}},
    {"Date", &ScanHeader::Date, nullptr, layout::kDate, {227, 16}},
    {"Time", &ScanHeader::Time, nullptr, layout::kTime, {215, 8}},
};

// Where old files keep this text of the header.
constexpr OldTextSlot OldSlotOf(QString ScanHeader::*field) {
  for (const auto& f : kHeaderTexts)
    if (f.field == field) return f.old;
  return {};
}

}  // namespace zep
