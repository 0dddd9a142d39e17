/*
 * Turns a mustache-tagged HTML template and a report data set into a one-page A4 layout, and
 * paints that page on a painter, an image or a PDF file. ReadTemplate decodes the file,
 * ExpandTemplate rewrites the tags and fills them through the mustache engine, and Make splits the
 * resulting HTML at the footer mark and collects the pictures by their addresses. Paint lays out
 * body and footer separately at a fixed 96 dpi on a private image device, then scales them onto
 * the target device. Render and WritePdf only prepare a device for Paint.
 */
#include "viewer/report/ReportDocument.h"

#include "viewer/imaging/Render.h"
#include "viewer/main/UnitGlobal.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

#include <kainjow/mustache.hpp>

namespace zep::report {
namespace {

// Templates are laid out in CSS pixels, whatever the resolution of the page they go to.
constexpr double kLayoutDpi = 96;
constexpr double kFooterGap = 8;
const QString kFooterMark = QStringLiteral("<!--footer-->");
const QString kPictureScheme = QStringLiteral("report");

// Markup characters become entities, and every line end (CR LF, LF CR, LF or CR: the report
// memo's lines end in LF CR) a line break of the page.
std::string Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\r':
      case '\n':
        out += "<br>";
        // A CR LF or LF CR pair yields a single break, while two equal ends in a row yield two:
        // "a\r\n\r\nb" becomes "a<br><br>b", but "a\n\nb" also becomes "a<br><br>b".
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
        break;
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Rewrites every tag to the escaped form with the variable's own spelling.
std::optional<QString> NormaliseTags(const QString& text, const ReportData& data, QString* error) {
  // A leading sigil chooses the tag kind. Whatever follows it is the variable name, with
  // surrounding spaces trimmed.
  static const QString sigils = QStringLiteral("#^/&>!=");
  QString out;
  out.reserve(text.size());
  qsizetype at = 0;
  while (true) {
    const qsizetype open = text.indexOf(QStringLiteral("{{"), at);
    if (open < 0) {
      out += QStringView(text).mid(at);
      return out;
    }
    out += QStringView(text).mid(at, open - at);
    // A triple brace marks an unescaped tag. It is treated like "&", which this function then
    // writes back as a plain {{name}}, so the custom escape still applies.
    const bool triple = QStringView(text).mid(open, 3) == u"{{{";
    const qsizetype innerStart = open + (triple ? 3 : 2);
    // Error positions are character indexes of the opening "{{" in the template text.
    const qsizetype close = text.indexOf(triple ? QStringLiteral("}}}") : QStringLiteral("}}"), innerStart);
    if (close < 0) {
      if (error) *error = QStringLiteral("unclosed tag at character %1").arg(open);
      return std::nullopt;
    }
    const qsizetype next = close + (triple ? 3 : 2);
    QString inner = text.mid(innerStart, close - innerStart).trimmed();
    QChar sigil = triple ? QChar(u'&') : QChar();
    // Sigils are only looked for inside double-brace tags. For "{{# CamImage }}" this gives sigil
    // "#" and name "CamImage".
    if (!triple && !inner.isEmpty() && sigils.contains(inner.front())) {
      sigil = inner.front();
      inner = inner.mid(1).trimmed();
    }
    if (sigil == u'=') {
      if (error) *error = QStringLiteral("changing the tag delimiters is not supported (character %1)").arg(open);
      return std::nullopt;
    }
    // Comments and partials are copied unchanged, braces included.
    if (sigil == u'!' || sigil == u'>') {
      out += QStringView(text).mid(open, next - open);
    } else {
      // The name the data set's Find returns replaces the tag's spelling, so the engine looks it
      // up under the exact key MustacheData uses. When no variable is found, the tag's own trimmed
      // text is kept.
      const ReportVariable* variable = data.Find(inner);
      const QString name = variable ? variable->name : inner;
      out += QStringLiteral("{{");
      if (sigil == u'#' || sigil == u'^' || sigil == u'/') out += sigil;
      out += name + QStringLiteral("}}");
    }
    at = next;
  }
}

// Builds the engine's values under each variable's own name. A picture becomes its address, for
// example "report:Pic_ZEP-Scan". A flag becomes a boolean that is true for any non-empty text, so
// {{#flag}} sections show only then. Every other type becomes its text.
kainjow::mustache::data MustacheData(const ReportData& data) {
  kainjow::mustache::data values;
  for (const ReportVariable& v : data.Variables()) {
    const std::string name = v.name.toStdString();
    switch (v.type) {
      case VariableType::Picture:
        values.set(name, PictureAddress(v.name).toStdString());
        break;
      case VariableType::Flag:
        values.set(name, kainjow::mustache::data(!v.text.isEmpty()));
        break;
      default:
        values.set(name, v.text.toStdString());
    }
  }
  return values;
}

// The style sheets of the body, so that the footer looks like the page it stands on.
QString StyleSheets(const QString& html) {
  // The lazy ".*?" takes each style block separately, so the text between two blocks is not
  // swallowed. Whole blocks are returned, tags included, ready to be prefixed to the footer HTML.
  static const QRegularExpression style(QStringLiteral("<style[^>]*>.*?</style>"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
  QString sheets;
  for (auto it = style.globalMatch(html); it.hasNext();) sheets += it.next().captured(0);
  return sheets;
}

// A device of exactly the layout resolution: point sizes in templates then mean the same on
// every screen and every printer.
QImage LayoutDevice() {
  // Only the resolution of this 1×1 image matters. 96 / 0.0254 rounds to 3780 dots per metre on
  // both axes.
  QImage device(1, 1, QImage::Format_ARGB32);
  device.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
  device.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
  return device;
}

// The paint device is set before the HTML so that layout uses its 96 dpi metrics. The pictures are
// registered before setHtml so that img sources of the "report:" scheme resolve. The text width is
// set last and fixes the line breaking, and from it the document height.
void SetUp(QTextDocument& document, QPaintDevice& device, const QString& html, const QHash<QString, QImage>& pictures,
           double width) {
  document.documentLayout()->setPaintDevice(&device);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(10);
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
    document.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
  document.setHtml(html);
  document.setTextWidth(width);
}

}  // namespace

QString PictureAddress(const QString& variable) { return kPictureScheme + u':' + variable; }

std::optional<QString> ReadTemplate(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("cannot open %1").arg(path);
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  // Bytes that are not valid UTF-8, or any NUL byte, reject the file as a template.
  if (utf8.hasError() || bytes.contains('\0')) {
    if (error) *error = QStringLiteral("%1 is not a text template").arg(path);
    return std::nullopt;
  }
  // A leading byte-order mark is dropped so that it never reaches the HTML.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

std::optional<QString> ExpandTemplate(const QString& templateText, const ReportData& data, QString* error) {
  const auto normalised = NormaliseTags(templateText, data, error);
  if (!normalised) return std::nullopt;
  kainjow::mustache::mustache engine(normalised->toStdString());
  // The engine is checked twice: once after parsing the normalised template, and again after
  // rendering, because rendering can also put it into an error state.
  if (!engine.is_valid()) {
    if (error) *error = QString::fromStdString(engine.error_message());
    return std::nullopt;
  }
  // Escape is installed for every escaped tag. Since NormaliseTags turns every value tag into that
  // form, all inserted text passes through it.
  engine.set_custom_escape(Escape);
  const std::string html = engine.render(MustacheData(data));
  if (!engine.is_valid()) {
    if (error) *error = QString::fromStdString(engine.error_message());
    return std::nullopt;
  }
  return QString::fromStdString(html);
}

std::optional<ReportDocument> ReportDocument::Make(const QString& templateText, const ReportData& data,
                                                   QString* error) {
  const auto html = ExpandTemplate(templateText, data, error);
  if (!html) return std::nullopt;
  ReportDocument document;
  // Only the first footer mark splits the page, and the mark itself belongs to neither part.
  // Without a mark the footer stays empty and Paint reserves no room for it.
  const qsizetype mark = html->indexOf(kFooterMark);
  document.body_ = mark < 0 ? *html : html->left(mark);
  // The footer is laid out as its own document, so it gets the body's style sheets in front of its
  // HTML.
  if (mark >= 0) document.footer_ = StyleSheets(document.body_) + html->mid(mark + kFooterMark.size());
  // The keys match the addresses MustacheData puts into the HTML, so SetUp can hand each picture
  // to the documents under the URL the img tag uses.
  for (const ReportVariable& v : data.Variables())
    if (v.type == VariableType::Picture) document.pictures_.insert(PictureAddress(v.name), v.picture);
  return document;
}

std::optional<ReportDocument> ReportDocument::FromFile(const QString& templatePath, const ReportData& data,
                                                       QString* error) {
  const auto text = ReadTemplate(templatePath, error);
  if (!text) return std::nullopt;
  return Make(*text, data, error);
}

void ReportDocument::Paint(QPainter& painter, const QRectF& sheet) const {
  imaging::InstallArialSubstitute();
  // Layout pixels are converted to device pixels by this scale. At 300 dpi, scale is 3.125. The
  // margin is 15 / 25.4 × 96 ≈ 56.7 layout pixels, and an A4 sheet of 2480 × 3508 device pixels
  // becomes about 793.6 × 1122.5 layout pixels, leaving a content area of about 680.2 × 1009.1.
  const double scale = painter.device()->logicalDpiX() / kLayoutDpi;
  const double margin = kMarginMm / 25.4 * kLayoutDpi;
  const QSizeF page = sheet.size() / scale;
  const QRectF content(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);

  QImage device = LayoutDevice();
  QTextDocument body, footer;
  SetUp(body, device, body_, pictures_, content.width());
  double footerHeight = 0;
  if (!footer_.isEmpty()) {
    SetUp(footer, device, footer_, pictures_, content.width());
    footerHeight = footer.size().height();
  }
  // The body may use the content height minus the footer and the 8-pixel gap. With no footer, it
  // gets the whole content height.
  const double available = content.height() - (footerHeight > 0 ? footerHeight + kFooterGap : 0);
  const double bodyHeight = body.size().height();
  // Only a body that is too tall is shrunk, uniformly, so it also gets narrower. For a 1200-pixel
  // body and 1000 available pixels, shrink is about 0.833. A body that fits is never enlarged.
  const double shrink = bodyHeight > available && bodyHeight > 0 ? available / bodyHeight : 1.0;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(sheet.topLeft());
  painter.scale(scale, scale);
  painter.translate(content.topLeft());
  // The shrink is applied inside its own save/restore so that the footer, translated afterwards,
  // is drawn at full size.
  painter.save();
  painter.scale(shrink, shrink);
  body.drawContents(&painter);
  painter.restore();
  if (footerHeight > 0) {
    // The footer's top sits footerHeight above the bottom of the content area, so it ends exactly
    // on the bottom margin.
    painter.translate(0, content.height() - footerHeight);
    footer.drawContents(&painter);
  }
  painter.restore();
}

QImage ReportDocument::Render(int dpi) const {
  const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  // A4 is 210 × 297 mm. At 150 dpi this gives 1240 × 1754 pixels. The dots-per-metre values are
  // set so that logicalDpiX in Paint reports dpi and the scale matches the page size.
  QImage page(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_ARGB32);
  page.setDotsPerMeterX(qRound(dpi / 0.0254));
  page.setDotsPerMeterY(qRound(dpi / 0.0254));
  // The image's pixels are not initialised on creation, so the sheet is filled white before
  // anything is painted.
  page.fill(Qt::white);
  QPainter painter(&page);
  Paint(painter, page.rect());
  return page;
}

bool ReportDocument::WritePdf(const QString& path, const QString& title, QString* error) const {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  // Without page margins, the writer's width and height cover the whole sheet, which is what Paint
  // expects, since it draws its own 15 mm margins.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(300);
  writer.setCreator(ProductTitle());
  writer.setTitle(title);
  QPainter painter;
  if (!painter.begin(&writer)) {
    if (error) *error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  Paint(painter, QRectF(0, 0, writer.width(), writer.height()));
  // A failed end, or no file at the path afterwards, counts as a failed write, with the same
  // message as a failed begin.
  if (!painter.end() || !QFileInfo(path).isFile()) {
    if (error) *error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  return true;
}

}  // namespace zep::report
