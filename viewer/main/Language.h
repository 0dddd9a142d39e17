#pragma once
// The user-interface language of the main program. The texts in the code are German; the
// other languages come from Qt Linguist dictionaries embedded in the program. Installing a
// dictionary sends a LanguageChange event to every window, which then sets its texts again.
#include <QString>
#include <memory>

class QTranslator;

namespace zep {

// Language codes of the setting Language.
enum LanguageCode : int {
  kGerman = 0,
  kEnglish = 1,
  kRussian = 2,
  kItalian = 3,
  kPolish = 4,
  kSpanish = 5,  // no dictionary of its own: applying it keeps the dictionary in use
  kChinese = 6,
  kFrench = 7,
};

// The locale name of a code's dictionary: "" for German (the texts of the code), "en", "ru",
// "it", "pl", "zh_CN", "fr". Codes outside the list take English, as the help file does.
QString DictionaryLocale(int code);

// One per program run, owned by its ProgramState.
class TDictionary {
 public:
  TDictionary();
  ~TDictionary();

  // Switches every text of the program to the language of code (Spanish keeps the current
  // dictionary). Also installs Qt's own texts (dialog buttons) of that language when the
  // system has them.
  void Apply(int code);
  // The locale name of the dictionary in use ("" German).
  const QString& Locale() const { return locale_; }

 private:
  void Remove();

  QString locale_;
  std::unique_ptr<QTranslator> own_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace zep
