// The windows of reports and exports, offscreen: their controls carry their names and texts,
// the export dialog follows its model, and ReportActions runs each of the viewer's actions
// through to the file it writes, with the questions answered as a user would.
#include "viewer/report/ReportWindows.h"
#include "viewer/report/tests/Fixtures.h"

#include "common/ProgramFolder.h"
#include "phantom/SkinModel.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/Language.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/report/ViewerPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zep::report {
namespace {

// Every test calls this before making a widget, so one QApplication is built on the first call and
// shared by all tests in the process.
QApplication& App() {
  static int argc = 1;
  static char name[] = "test_report_windows";
  static char* argv[] = {name, nullptr};
  // Left to the end of the process: destroyed among the statics it would outlive its fonts.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Looks up a child by object name. When it is missing, it records a non-fatal failure that names
// it and returns null, so callers that go on using the pointer check it first.
template <typename T>
T* Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QLatin1String(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Each button, when clicked, both sets Choice() and closes the dialog. Only Abbrechen rejects, so
// a caller can tell a cancel apart by either value.
TEST(ReportWindows, ThePrintChoiceHasItsFourButtonsAndRemembersTheClick) {
  App();
  // One row per button: its object name, its exact text with the mnemonic ampersand, and the
  // choice and dialog result a click must leave behind.
  const struct {
    const char* name;
    const char* text;
    PrintChoice choice;
    int result;
  } cases[] = {
      {"btnStandardVorlage", " &Vorschau mit Standarddruckvorlage", PrintChoice::StandardPreview, QDialog::Accepted},
      {"btnAuswahlVorlage", "&Vorschau mit Auswahl der Vorlage...", PrintChoice::SelectPreview, QDialog::Accepted},
      {"btnDesigner", "Druckformular-De&signer", PrintChoice::Designer, QDialog::Accepted},
      {"btnAbbrechen", "&Abbrechen", PrintChoice::Cancel, QDialog::Rejected},
  };
  for (const auto& c : cases) {
    // A fresh dialog for each row, because a click closes it and fixes its choice. This also
    // proves that an untouched dialog starts at Cancel.
    TfrmPrintChoice choice;
    EXPECT_EQ(choice.windowTitle(), "Druckoptionen");
    EXPECT_EQ(choice.Choice(), PrintChoice::Cancel);
    QPushButton* button = Child<QPushButton>(choice, c.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QLatin1String(c.text));
    button->click();
    EXPECT_EQ(choice.Choice(), c.choice) << c.name;
    EXPECT_EQ(choice.result(), c.result) << c.name;
  }
}

TEST(ReportWindows, ThePreviewNote) {
  App();
  TfrmPreviewInfo info;
  EXPECT_EQ(info.windowTitle(), "Hinweis");
  EXPECT_EQ(Child<QLabel>(info, "lblWait")->text(), "Einen Moment bitte...");
  EXPECT_EQ(Child<QLabel>(info, "lblLoading")->text(), "die Druckvorschau wird geladen.");
}

// The constructor's values map onto the controls in order: format index 2 checks rgBildFormat2,
// kTiff checks rgDateiFormat2, and then come the mm bars, the rotation and the screen copy.
TEST(ReportWindows, TheExportDialogShowsAndChangesItsModel) {
  App();
  TfrmExport dialog({2, kTiff, true, false, false});
  EXPECT_EQ(dialog.windowTitle(), "Export Einstellungen");
  auto* format = Child<QGroupBox>(dialog, "rgBildFormat");
  auto* fileType = Child<QGroupBox>(dialog, "rgDateiFormat");
  auto* bars = Child<QCheckBox>(dialog, "cbMmBalken");
  auto* rotate = Child<QCheckBox>(dialog, "cb90Grad");
  auto* screen = Child<QCheckBox>(dialog, "cbBildschirmkopie");
  ASSERT_TRUE(format && fileType && bars && rotate && screen);
  EXPECT_EQ(format->title(), "Bild-Format");
  EXPECT_EQ(fileType->title(), "Datei-Format");
  EXPECT_EQ(bars->text(), "mm Balken einblenden");
  EXPECT_EQ(rotate->text(), "Bild um 90 Grad drehen");
  EXPECT_EQ(screen->text(), "Bildschirmkopie des aktuellen Scans");
  EXPECT_TRUE(Child<QRadioButton>(dialog, "rgBildFormat2")->isChecked());
  EXPECT_EQ(Child<QRadioButton>(dialog, "rgBildFormat1")->text(), "Standardformat 768x1024 Pixel");
  EXPECT_TRUE(Child<QRadioButton>(dialog, "rgDateiFormat2")->isChecked());
  EXPECT_TRUE(bars->isChecked());
  EXPECT_FALSE(rotate->isChecked());

  // Ticking the screen copy greys out everything that only applies to a rendered picture, but not
  // the file format. A second click restores it.
  screen->click();
  EXPECT_FALSE(format->isEnabled());
  EXPECT_FALSE(bars->isEnabled());
  EXPECT_FALSE(rotate->isEnabled());
  EXPECT_TRUE(fileType->isEnabled());
  screen->click();
  EXPECT_TRUE(format->isEnabled());
  Child<QRadioButton>(dialog, "rgBildFormat0")->click();
  // rgDateiFormat1 stands for kJpeg, as the settings checked after Weiter show. Bars go from true
  // to false, and rotation goes from false to true.
  Child<QRadioButton>(dialog, "rgDateiFormat1")->click();
  bars->click();
  rotate->click();
  // Weiter moves the model to Continued and makes its settings reflect each click above.
  // Abbrechen, below, leaves it Cancelled instead.
  Child<QPushButton>(dialog, "btnWeiter")->click();
  EXPECT_EQ(dialog.Model().GetState(), ExportDialogModel::State::Continued);
  EXPECT_EQ(dialog.Model().Settings(), (ExportSettings{0, kJpeg, false, true, false}));

  TfrmExport cancelled({1, kBitmap, true, false, false});
  Child<QPushButton>(cancelled, "btnAbbrechen")->click();
  EXPECT_EQ(cancelled.Model().GetState(), ExportDialogModel::State::Cancelled);
}

TEST(ReportWindows, TheMessageWindowShowsItsLinesAndClosesItself) {
  App();
  // A QPointer, because the window deletes itself. The pointer turns null once that happens, which
  // the final wait relies on.
  QPointer<TfrmMessage> message = new TfrmMessage(ClipboardDoneTitle(), ClipboardDoneText());
  EXPECT_EQ(Child<QLabel>(*message, "lblTitle")->text(), "Export erfolgreich.");
  EXPECT_EQ(Child<QLabel>(*message, "lblText")->text(),
            "Die aktuelle Ansicht wurde erfolgreich\nin die Windows-Zwischenablage (Clipboard) uebertragen.");
  EXPECT_TRUE(Child<QLabel>(*message, "lblTitle")->font().bold());
  // The window must appear exactly at the given point and then destroy itself. The wait allows up
  // to 5000 ms for that.
  message->ShowFor(QPoint(100, 120), 20);
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->pos(), QPoint(100, 120));
  QTRY_VERIFY_WITH_TIMEOUT(message.isNull(), 5000);
}

// ---- the viewer's actions ----

class Actions : public ::testing::Test {
 protected:
  // Builds a scratch program folder holding the two report templates copied from
  // ZEP_BIN_DIR/LL_Forms. It also sets up a scan with no diagnosis and a synthetic B-scan, plus a
  // fixed clock. Every file question is replaced by a lambda that logs what was asked and returns
  // a preset answer.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    paths = PathsFor(folder.path());
    ASSERT_TRUE(QDir().mkpath(paths.reportTemplateFolder));
    for (const char* name : {"ZEP_Report2012_deu.lst", "ZEP_Report5_deu.lst"})
      ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ZEP_BIN_DIR") + "/LL_Forms/" + name,
                              paths.reportTemplateFolder + QLatin1String(name)));
    pic = fixtures::PatientScan(folder.filePath("Probe 1.d4w"));
    pic.Diag.clear();
    pic.SampleBlock = 2;
    pic.Samples = phantom::SkinModel({3}).BScan(100);
    imaging::RenderOptions options;
    options.switches.imageDouble = true;
    // The readouts are rendered with imageDouble set. The export test's picture size depends on
    // them.
    readouts = OpenedViewerReadouts(pic, 0, 4, options, tables);
    // A plain one-colour screen copy, so the clipboard test can check that it arrives unchanged,
    // pixel for pixel.
    readouts.screenCopy = QImage(640, 480, QImage::Format_ARGB32);
    readouts.screenCopy.fill(qRgb(30, 60, 90));
    window.resize(800, 600);
    // The input lambda hands over a pointer to the fixture's pic, so the report always sees the
    // scan as the test last changed it. The clock is fixed so that file contents don't depend on
    // when the test runs.
    actions = std::make_unique<ReportActions>(
        ViewerContext{paths, settings, tables, adjustment, dictionary, dialogs,
                      [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 41)); }, current, switches, session},
        [this] { return ReportInput{&pic, readouts}; }, &window);
    ReportActions::Questions questions;
    // Open and save questions log "title|start|filter". An empty answer is the user cancelling.
    questions.openFile = [this](const QString& title, const QString& start, const QString& filter) {
      asked << title + "|" + start + "|" + filter;
      return openAnswer;
    };
    questions.saveFile = [this](const QString& title, const QString& start, const QString& filter) {
      asked << title + "|" + start + "|" + filter;
      return saveAnswer;
    };
    // The export question logs only the title and the proposed file name. exportAnswer stays empty
    // unless a test sets it, which means cancelled.
    questions.exportPath = [this](const SaveRequest& request) -> std::optional<SaveAnswer> {
      asked << request.title + "|" + request.fileName;
      return exportAnswer;
    };
    // Stands in for showing a dialog modally. It records the dialog's object name and lets the
    // test's onShow click inside it; without onShow the dialog comes back untouched.
    questions.show = [this](QDialog& shown) {
      shownWindows << shown.objectName();
      if (onShow) onShow(shown);
    };
    actions->SetQuestions(questions);
  }

  QApplication& app = App();  // before the widgets below
  QTemporaryDir folder;
  ProgramPaths paths;
  TProgramSettings settings;
  imaging::ColourTables tables;
  imaging::AdjustmentSettings adjustment;
  TDictionary dictionary;
  TPicInfo current;
  ViewerSwitches switches;
  SessionState session;
  FakeDialogs dialogs;
  TPicInfo pic;
  ViewerReadouts readouts;
  QWidget window;
  // Declared after everything it refers to, so it is destroyed first, before the window and the
  // data it was given.
  std::unique_ptr<ReportActions> actions;
  QStringList asked, shownWindows;
  QString openAnswer, saveAnswer;
  std::optional<SaveAnswer> exportAnswer;
  std::function<void(QDialog&)> onShow;
};

// Choosing the standard template must go straight to the preview with no file question and no
// message. It must also store ZEP_Report5_deu.lst as the printer template.
TEST_F(Actions, ThePreviewWithTheStandardTemplateDrawsTheReport) {
  QImage previewPicture;
  onShow = [&](QDialog& shown) {
    if (auto* choice = qobject_cast<TfrmPrintChoice*>(&shown)) {
      choice->findChild<QPushButton*>("btnStandardVorlage")->click();
    } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&shown)) {
      EXPECT_EQ(preview->windowTitle(), "Druckvorschau");
      preview->show();
      // Gives the preview time to lay out and paint the page before it is grabbed.
      QTest::qWait(200);
      previewPicture = preview->grab().toImage();
      preview->close();
    }
  };
  actions->Preview(QPoint(50, 60));
  EXPECT_EQ(shownWindows, (QStringList{"frmPrintChoice", "frmPrintPreview"}));
  EXPECT_EQ(settings.PrinterTemplate, paths.reportTemplateFolder + "ZEP_Report5_deu.lst");
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(dialogs.calls.empty());
  ASSERT_FALSE(previewPicture.isNull());
  // The page is on show: white paper among the preview's grey.
  int white = 0;
  for (int y = 0; y < previewPicture.height(); y += 4)
    for (int x = 0; x < previewPicture.width(); x += 4) white += previewPicture.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_GT(white, 1000);
}

// A missing standard template gives a message, then a file question that starts at the missing
// path. Cancelling that question ends the job with no preview shown.
TEST_F(Actions, APreviewWithAMissingTemplateSaysSoAndAsksForOne) {
  settings.PrinterTemplate = folder.filePath("weg.lst");
  onShow = [](QDialog& shown) {
    if (auto* choice = qobject_cast<TfrmPrintChoice*>(&shown)) choice->findChild<QPushButton*>("btnStandardVorlage")->click();
  };
  openAnswer.clear();  // the user cancels the selection: the job ends quietly
  actions->Preview(QPoint());
  EXPECT_EQ(dialogs.Texts(), QStringList{"Standarddruckvorlage existiert nicht, bitte Einstellung anpassen."});
  EXPECT_EQ(asked, QStringList{"Druckvorschau|" + folder.filePath("weg.lst") + "|Druckvorlagen (*.lst)"});
  EXPECT_EQ(shownWindows, QStringList{"frmPrintChoice"});
}

// A file the report cannot use, chosen through "Auswahl der Vorlage". The one message names the
// file and continues after a carriage return with the reason.
TEST_F(Actions, ABrokenTemplateIsNamed) {
  const QString broken = folder.filePath("kaputt.lst");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html>{{#Pic_Report}}</html>");
  file.close();
  onShow = [](QDialog& shown) {
    if (auto* choice = qobject_cast<TfrmPrintChoice*>(&shown)) choice->findChild<QPushButton*>("btnAuswahlVorlage")->click();
  };
  openAnswer = broken;
  actions->Preview(QPoint());
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_TRUE(dialogs.calls[0].text.startsWith("Die Druckvorlage " + broken + " kann nicht verwendet werden:\r"));
  EXPECT_EQ(shownWindows, QStringList{"frmPrintChoice"});
}

TEST_F(Actions, CancelInThePrintChoiceDoesNothing) {
  // No onShow, so no button is clicked and the choice stays Cancel. The stored template is left
  // untouched.
  actions->Preview(QPoint());  // closed without a click: cancelled
  EXPECT_EQ(shownWindows, QStringList{"frmPrintChoice"});
  EXPECT_TRUE(settings.PrinterTemplate.isEmpty());
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(Actions, APdfBesideTheScanAndWhereTheUserChooses) {
  const QString beside = actions->SavePdfBesideScan();
  EXPECT_EQ(beside, pic.FileName + ".pdf");
  QFile pdf(beside);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
  EXPECT_EQ(settings.PrinterTemplate, paths.reportTemplateFolder + "ZEP_Report2012_deu.lst");

  // A second one asks before it overwrites the first.
  EXPECT_TRUE(actions->SavePdfBesideScan().isEmpty());
  EXPECT_EQ(dialogs.Texts(), QStringList{"Die Datei <" + beside + "> existiert bereits.\rSoll die Datei ueberschrieben werden?"});
  dialogs.confirmAnswers.push_back(true);
  EXPECT_EQ(actions->SavePdfBesideScan(), beside);

  saveAnswer = folder.filePath("woanders.pdf");
  // Save as asks with the scan's own PDF name as the starting point and a PDF filter.
  actions->SavePdfAs();
  EXPECT_EQ(asked, QStringList{"Bericht als PDF speichern|" + pic.FileName + ".pdf|PDF (*.pdf)"});
  EXPECT_TRUE(QFile::exists(saveAnswer));
}

// onShow picks format 0 and continues. The proposed file name is built from the patient's name and
// the scan's time.
TEST_F(Actions, TheExportRunsFromTheDialogToTheFiles) {
  onShow = [](QDialog& shown) {
    shown.findChild<QRadioButton*>("rgBildFormat0")->click();
    shown.findChild<QPushButton*>("btnWeiter")->click();
  };
  exportAnswer = SaveAnswer{folder.filePath("bild.bmp"), 1};
  actions->Export();
  EXPECT_EQ(shownWindows, QStringList{"frmExport"});
  EXPECT_EQ(asked, QStringList{QStringLiteral("Aktuelles Bild exportieren|Müller_Jürgen__14.03.2024_09_12_40.bmp")});
  // The picture is written at this exact size, with a text file beside it. The format and the
  // chosen folder are kept in the settings.
  EXPECT_EQ(QImage(folder.filePath("bild.bmp")).size(), QSize(2048 + 19, 768 + 19));
  EXPECT_TRUE(QFile::exists(folder.filePath("bild.bmp.txt")));
  EXPECT_EQ(settings.ExportFormat, 0);
  EXPECT_EQ(settings.ExportVerzeichnis, folder.path());
}

TEST_F(Actions, CancelInTheExportDialogWritesNothing) {
  // Cancelling stops before any path question, and the settings file is never written.
  onShow = [](QDialog& shown) { shown.findChild<QPushButton*>("btnAbbrechen")->click(); };
  actions->Export();
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_FALSE(QFile::exists(paths.settingsFile));
}

TEST_F(Actions, TheClipboardGetsTheViewerAsShown) {
  // The clipboard gets the screen copy itself: same size and the fill colour. A single
  // confirmation window is created as a child of the viewer window.
  actions->CopyToClipboard(QPoint(10, 10));
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(640, 480));
  EXPECT_EQ(copied.pixel(5, 5), qRgb(30, 60, 90));
  const auto messages = window.findChildren<TfrmMessage*>();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0]->findChild<QLabel*>("lblTitle")->text(), "Export erfolgreich.");
}

TEST_F(Actions, DicomWhereTheUserChooses) {
  // The DICOM question starts in the remembered export folder with a proposed ".dcm" name. A DICOM
  // file carries "DICM" right after its 128-byte preamble.
  settings.ExportVerzeichnis = folder.path();
  saveAnswer = folder.filePath("scan.dcm");
  actions->ExportDicom();
  EXPECT_EQ(asked, QStringList{"DICOM exportieren|" + folder.filePath(QStringLiteral("Müller_Jürgen__14.03.2024_09_12_40.dcm")) +
                               "|DICOM (*.dcm)"});
  QFile dcm(saveAnswer);
  ASSERT_TRUE(dcm.open(QIODevice::ReadOnly));
  EXPECT_EQ(dcm.readAll().mid(128, 4), "DICM");
}

TEST_F(Actions, PrintingWithoutATemplateSaysSo) {
  settings.PrinterTemplate = folder.filePath("weg.lst");
  // Printing checks the template before anything else and reports a missing one with the same
  // message as the preview.
  actions->Print();
  EXPECT_EQ(dialogs.Texts(), QStringList{"Standarddruckvorlage existiert nicht, bitte Einstellung anpassen."});
}

// The menus list their actions in this order. PrintMenu returns the same menu on each call, and
// triggering its second entry writes the PDF beside the scan.
TEST_F(Actions, TheMenusOfThePrintAndExportButtons) {
  QStringList print, exports;
  for (QAction* a : actions->PrintMenu()->actions()) print << a->text();
  for (QAction* a : actions->ExportMenu()->actions()) exports << a->text();
  EXPECT_EQ(print, (QStringList{"Drucken (auf Standard-Drucker)", "Als PDF neben dem Scan speichern",
                                "Als PDF speichern..."}));
  EXPECT_EQ(exports, (QStringList{"Bild exportieren...", "In die Zwischenablage kopieren", "DICOM exportieren..."}));
  EXPECT_EQ(actions->PrintMenu(), actions->PrintMenu());
  actions->PrintMenu()->actions()[1]->trigger();
  EXPECT_TRUE(QFile::exists(pic.FileName + ".pdf"));
}

}  // namespace
}  // namespace zep::report
