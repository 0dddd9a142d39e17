// The patient log readers on logs of the fuzzer's bytes: the newest entry, the audit trail
// list and one entry's values.
#include "viewer/data/fuzz/FuzzSupport.h"
#include "viewer/data/PatientLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zep;
  const QString log = fuzz::Scratch() + QStringLiteral("/scan.d4w.log");
  fuzz::WriteFile(log, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const int newest = NewestLogEntry(log);
  if (newest > kMaxLogEntries) std::abort();
  ReadNewestLogEntry(log);
  int count = -1;
  const QStringList items = LogEntryItems(log, &count);
  if (count != items.size()) std::abort();
  if (newest >= 0) ReadLogEntry(log, newest);
  return 0;
}
