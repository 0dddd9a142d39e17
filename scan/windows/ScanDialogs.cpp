/*
 * Two Qt dialogs: a frameless popup of touch panels for picking a gain step, and a modal notice
 * that the PC is too slow, with three answer buttons. Each button's click handler stores its value
 * in a member and then accepts. Choose and Ask first reset that member, then run the dialog with
 * exec and return the member. So a dialog closed without a click yields the reset value: -1 for
 * the gain popup, StopRecording for the notice.
 */
#include "scan/windows/ScanDialogs.h"

#include "scan/ScanTables.h"
#include "scan/windows/TouchPanel.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zep::scan {

TFormGainSelection::TFormGainSelection(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormGainSelection"));
  setFixedSize(252, 293);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(4);
  // Left column 60, 100, 140, 180 %; right column 80, 120, 160, 200 %.
  for (int g = 0; g < kGainCount; ++g) {
    // The name suffix is 60 + 20·g percent, and the panel sits in row g/2, column g%2; e.g. g = 3
    // is pnlGain120 at row 1, column 1.
    auto* panel = new TouchPanel(QStringLiteral("pnlGain%1").arg(60 + 20 * g), GainText(g), this);
    panel->setFixedSize(120, 70);
    panel->SetPixelFont(20);
    grid->addWidget(panel, g / 2, g % 2);
    // g is captured by value, so each panel reports its own index before the dialog accepts.
    connect(panel, &TouchPanel::clicked, this, [this, g] {
      chosen_ = g;
      accept();
    });
  }
}

int TFormGainSelection::Choose(const QPoint& pointer) {
  // Reset to -1 so a popup dismissed without a click (a Qt popup closes on an outside click)
  // returns -1. The popup opens 260 px left of and 10 px below the pointer.
  chosen_ = -1;
  move(pointer + QPoint(-260, 10));
  exec();
  return chosen_;
}

SlowPcDialog::SlowPcDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSlowPC"));
  setWindowTitle(tr("Langsamer PC"));
  setModal(true);
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QStringLiteral("memSlowPC"));
  memo->setReadOnly(true);
  memo->setPlainText(tr("Der PC ist für die Anwendung zu langsam.") + QStringLiteral("\n\n") +
                     tr("Bitte beenden Sie alle nicht benötigten") + QStringLiteral("\n") +
                     tr("Anwendungen und versuchen es erneut."));
  QPalette p = memo->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 0));
  memo->setPalette(p);
  memo->setFixedHeight(110);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memo);
  struct Choice {
    const char* name;
    QString text;
    SlowPcAnswer answer;
  };
  // Each button's object name, text and answer come from one table, in the order they are shown.
  for (const Choice& c : {Choice{"btnArtefakte", tr("Scan mit Artefakten fortsetzen"), SlowPcAnswer::ContinueWithArtefacts},
                          Choice{"btnNochmal", tr("Nochmal versuchen"), SlowPcAnswer::TryAgain},
                          Choice{"btnBeenden", tr("Aufnahme beenden"), SlowPcAnswer::StopRecording}}) {
    auto* button = new QPushButton(c.text, this);
    button->setObjectName(QString::fromLatin1(c.name));
    button->setMinimumHeight(40);
    layout->addWidget(button);
    // The answer is captured by value per button, since the table entry is gone once the loop
    // ends.
    connect(button, &QPushButton::clicked, this, [this, answer = c.answer] {
      answer_ = answer;
      accept();
    });
  }
}

SlowPcAnswer SlowPcDialog::Ask() {
  // The default answer when the dialog is closed without a button.
  answer_ = SlowPcAnswer::StopRecording;
  exec();
  return answer_;
}

}  // namespace zep::scan
