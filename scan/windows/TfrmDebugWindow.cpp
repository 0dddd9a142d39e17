/*
 * Shows the acquisition's debug log in a read-only text view, with buttons to save and clear it.
 * The DebugLog member holds the lines: Write adds to it and appends only the newest lines to the
 * view, while clearing redraws the whole view from the log. The window deletes itself when closed,
 * so any pointer kept to it must not be used after that.
 */
#include "scan/windows/TfrmDebugWindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zep::scan {

TfrmDebugWindow::TfrmDebugWindow(IDialogs& dialogs, QString programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), programFolder_(std::move(programFolder)),
      memo_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("frmDebugWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(" Debug Window"));
  resize(420, 520);
  memo_->setObjectName(QStringLiteral("memDebug"));
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* save = new QPushButton(tr("Speichern"), this);
  save->setObjectName(QStringLiteral("btnSpeichern"));
  auto* clear = new QPushButton(tr("Löschen"), this);
  clear->setObjectName(QStringLiteral("btnLoeschen"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(clear);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memo_);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { log_.Save(dialogs_, programFolder_); });
  // Clearing goes through the log first and then redraws the view from the lines the log still
  // holds, so the view never shows lines the log has dropped.
  connect(clear, &QPushButton::clicked, this, [this] {
    log_.Clear(dialogs_);
    ShowLines();
  });
}

void TfrmDebugWindow::Write(const QString& source, const QString& text) {
  log_.Write(source, text, QDateTime::currentDateTime());
  const QStringList& lines = log_.Lines();
  // Appends only the log's last three lines instead of resetting the whole text, then scrolls the
  // view to the bottom.
  for (qsizetype i = lines.size() - 3; i < lines.size(); ++i) memo_->appendPlainText(lines[i]);
  memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

void TfrmDebugWindow::ShowLines() { memo_->setPlainText(log_.Lines().join(QLatin1Char('\n'))); }

}  // namespace zep::scan
