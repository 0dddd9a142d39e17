/*
 * Maps the Language codes to dictionary locale names and swaps the translators installed in
 * QCoreApplication. TDictionary holds at most two translators: the program's embedded dictionary
 * and Qt's own qtbase texts. Apply removes both before loading new ones, and drops any translator
 * that fails to load instead of keeping it installed empty.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zep {

QString DictionaryLocale(int code) {
  switch (code) {
    case kGerman:
      // The empty name stands for the German texts in the code; Apply loads no dictionary of its
      // own when the name is empty.
      return {};
    case kRussian:
      return QStringLiteral("ru");
    case kItalian:
      return QStringLiteral("it");
    case kPolish:
      return QStringLiteral("pl");
    case kChinese:
      return QStringLiteral("zh_CN");
    case kFrench:
      return QStringLiteral("fr");
    default:
      return QStringLiteral("en");
  }
}

TDictionary::TDictionary() = default;

TDictionary::~TDictionary() = default;

void TDictionary::Remove() {
  for (auto* translator : {&own_, &qt_}) {
    // Each translator is removed from the application before reset deletes it, so QCoreApplication
    // keeps no pointer to a deleted object.
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
}

void TDictionary::Apply(int code) {
  // Returning before Remove keeps locale_ and both installed translators unchanged.
  if (code == kSpanish) return;
  Remove();
  locale_ = DictionaryLocale(code);
  if (!locale_.isEmpty()) {
    own_ = std::make_unique<QTranslator>();
    // Example: code 3 loads the resource ":/i18n/zep4100_it".
    if (own_->load(QStringLiteral(":/i18n/zep4100_") + locale_))
      QCoreApplication::installTranslator(own_.get());
    else
      own_.reset();
  }
  // Qt's message box buttons and file dialogs speak English by themselves.
  const QString qtLocale = locale_.isEmpty() ? QStringLiteral("de") : locale_;
  // German still installs qtbase_de, while English installs no Qt translator. Example: code 0
  // gives qtLocale "de"; code 1 gives "en" and is skipped.
  if (qtLocale != QStringLiteral("en")) {
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qtbase_") + qtLocale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qt_.get());
    else
      qt_.reset();
  }
  // Windows whose texts do not come from a dictionary (German) are told all the same.
  if (!own_ && !qt_ && QCoreApplication::instance()) {
    // sendEvent delivers the event at once to the application object.
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
  }
}

}  // namespace zep
