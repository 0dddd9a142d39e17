/*
 * Chooses the start-up window's caption, loading text and whether the second line shows, using two
 * integers: the reads of the Language setting. The integer overload decides; the IniFile overload
 * only performs the two reads. Unknown codes end in English.
 */
#include "IntroTexts.h"

namespace zep {

namespace {
const QString kGermanCaption = QStringLiteral(" Willkommen");
const QString kGermanLoading = QStringLiteral("Die Anwendung wird geladen.");
const QString kEnglishCaption = QStringLiteral(" Welcome");
const QString kEnglishLoading = QStringLiteral("Please wait while the application is loading...");
}  // namespace

QString IntroSecondLine() { return QStringLiteral("Bitte haben Sie einen Augenblick Geduld..."); }

IntroTexts IntroTextsFor(int withDefault0, int withDefault1) {
  IntroTexts texts;
  // The first read only decides secondLine: a value of 1 hides it. The caption and loading text
  // set here are always overwritten by the switch below.
  if (withDefault0 == 1) {
    texts.caption = kEnglishCaption;
    texts.loading = kEnglishLoading;
    texts.secondLine = false;
  } else {
    texts.caption = kGermanCaption;
    texts.loading = kGermanLoading;
  }
  // The second read decides the texts; the second line keeps what the first read decided.
  switch (withDefault1) {
    // Example: reads (1, 0) give German texts without the second line; reads (0, 3) give the
    // Italian texts with it.
    case 0:
      texts.caption = kGermanCaption;
      texts.loading = kGermanLoading;
      break;
    case 2:
      texts.caption = QString::fromUtf8("Добро пожаловать");
      texts.loading = QString::fromUtf8("Приложение загружается.");
      break;
    case 3:
      texts.caption = QStringLiteral("Benvenuti");
      texts.loading = QStringLiteral("L'applicazione sta caricando");
      break;
    case 4:
      texts.caption = QStringLiteral("Witamy");
      texts.loading = QStringLiteral("Uruchamianie programu.");
      break;
    case 6:
      texts.caption = QString::fromUtf8("欢迎");
      texts.loading = QString::fromUtf8("应用正在加载");
      break;
    // Codes 1, 5 and 7 and any unlisted code take English, so Spanish and French start in English.
    default:
      texts.caption = kEnglishCaption;
      texts.loading = kEnglishLoading;
      break;
  }
  return texts;
}

IntroTexts IntroTextsFor(const IniFile& settings) {
  const QString section = QStringLiteral("Misc");
  const QString key = QStringLiteral("Language");
  // With no Language key, the reads return 0 and 1: the second line stays shown and the default
  // case picks the English texts.
  return IntroTextsFor(settings.ReadInteger(section, key, 0), settings.ReadInteger(section, key, 1));
}

}  // namespace zep
