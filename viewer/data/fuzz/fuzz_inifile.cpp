// The INI file reader on files of the fuzzer's bytes, read as its callers read: every section
// and key it lists, as text, whole number, boolean and number, then one entry written as a
// change of the patient log writes it, which must read back.
#include "viewer/data/fuzz/FuzzSupport.h"

#include "common/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zep;
  const QString path = fuzz::Scratch() + QStringLiteral("/fuzz.ini");
  fuzz::WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const IniFile ini(path);
  const QStringList sections = ini.ReadSections();
  for (const QString& section : sections) {
    // What the file lists, the lookups find.
    if (!ini.SectionExists(section)) std::abort();
    for (const QString& key : ini.ReadSection(section)) {
      if (!ini.ValueExists(section, key)) std::abort();
      ini.ReadString(section, key, QString());
      ini.ReadInteger(section, key, 0);
      ini.ReadBool(section, key, false);
      ini.ReadFloat(section, key, 0.0);
    }
  }
  // Callers write sections and keys of their own names, never ones read from the file.
  const QString section = QString::number(sections.size() + 1);
  if (ini.WriteString(section, QStringLiteral("Changer"), QStringLiteral("Fuzz")) &&
      ini.ReadString(section, QStringLiteral("Changer"), QString()) != QStringLiteral("Fuzz"))
    std::abort();
  return 0;
}
