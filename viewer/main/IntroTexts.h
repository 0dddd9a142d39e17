#pragma once
// Texts of the start-up window. They are chosen before any dictionary is loaded, from the
// Language key read twice from the settings file: with default 0 and with default 1.
#include "common/IniFile.h"

#include <QString>

namespace zep {

struct IntroTexts {
  QString caption;          // " Willkommen", " Welcome", ...
  QString loading;          // "Die Anwendung wird geladen.", ...
  bool secondLine = true;   // "Bitte haben Sie einen Augenblick Geduld..."
};

QString IntroSecondLine();  // "Bitte haben Sie einen Augenblick Geduld..."

// withDefault0 and withDefault1: the two reads of Misc Language.
IntroTexts IntroTextsFor(int withDefault0, int withDefault1);
IntroTexts IntroTextsFor(const IniFile& settings);

}  // namespace zep
