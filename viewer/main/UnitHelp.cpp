/*
 * A top-level window made of nothing but one QTextBrowser that fills it without margins; external
 * links are handed to the system. ShowContext loads a local help file at its anchor and raises the
 * window. A language change retranslates only the window title.
 */
#include "UnitHelp.h"

#include <QEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zep {

TfrmHelp::TfrmHelp(QWidget* parent) : QWidget(parent, Qt::Window), txtHelp_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("frmHelp"));
  txtHelp_->setObjectName(QStringLiteral("txtHelp"));
  txtHelp_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(txtHelp_);
  resize(760, 640);
  setWindowTitle(tr("Hilfe"));
}

void TfrmHelp::ShowContext(const QString& file) {
  QUrl url = QUrl::fromLocalFile(file);
  url.setFragment(QStringLiteral("context100"));
  txtHelp_->setSource(url);
  show();
  raise();
  activateWindow();
}

void TfrmHelp::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("Hilfe"));
  QWidget::changeEvent(event);
}

}  // namespace zep
