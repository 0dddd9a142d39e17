#pragma once
// A report template filled with a data set and laid out on one A4 page. Templates are HTML
// with mustache tags ({{Pic_Surname}}, {{#CamImage}} … {{/CamImage}}); every variable is
// inserted as escaped text, whatever tag the template uses, so a patient field can never become
// markup. A picture variable stands for the address of its picture: <img src="{{Pic_ZEP-Scan}}">.
// What follows the comment <!--footer--> is laid out at the foot of the page.
//
// The page is drawn with QTextDocument and QPainter on any paged device: a PDF writer, a
// printer, a preview, or a picture.
#include "viewer/report/ReportData.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace zep::report {

// The template text of a file; nullopt with *error when it cannot be read or is no text (a
// template of the Windows report engine, for one).
std::optional<QString> ReadTemplate(const QString& path, QString* error);

// Fills the template: tag names are matched without regard to case, {{{name}}} and {{&name}}
// are escaped like {{name}}. nullopt with *error when the template is malformed or changes
// the tag delimiters.
std::optional<QString> ExpandTemplate(const QString& templateText, const ReportData& data, QString* error);

// The address a picture variable stands for in the expanded HTML.
QString PictureAddress(const QString& variable);

class ReportDocument {
 public:
  static constexpr double kMarginMm = 15;

  static std::optional<ReportDocument> Make(const QString& templateText, const ReportData& data, QString* error);
  static std::optional<ReportDocument> FromFile(const QString& templatePath, const ReportData& data, QString* error);

  // The expanded template, body and footer.
  const QString& BodyHtml() const { return body_; }
  const QString& FooterHtml() const { return footer_; }

  // Paints the page on the sheet (device pixels of the painter's device, the whole paper):
  // margins of 15 mm, the footer at the bottom margin, the body above it, shrunk as a whole
  // when it would not fit, so that a report is always one page.
  void Paint(QPainter& painter, const QRectF& sheet) const;
  // The page as a picture of the A4 sheet at dpi.
  QImage Render(int dpi) const;
  // The page as a one-page A4 PDF; false with *error when the file cannot be written.
  bool WritePdf(const QString& path, const QString& title, QString* error) const;

 private:
  QString body_;
  QString footer_;
  QHash<QString, QImage> pictures_;
};

}  // namespace zep::report
