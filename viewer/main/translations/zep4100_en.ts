<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FilePreview</name>
    <message>
        <source>Fehler beim Dateizugriff!<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>File access error!<byte value="xd"/>If the error occurs again,<byte value="xd"/>please contact the manufacturer.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes.<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Error loading the picture.<byte value="xd"/>If the error occurs again,<byte value="xd"/>please contact the manufacturer.</translation>
    </message>
</context>
<context>
    <name>Kamerabild</name>
    <message>
        <source>TooManyImages</source>
        <translation>Too many images</translation>
    </message>
    <message>
        <source>Cam File Not Found</source>
        <translation>Cam File Not Found</translation>
    </message>
    <message>
        <source>Cam file not found</source>
        <translation>Cam file not found</translation>
    </message>
    <message>
        <source>Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>The camera program USB_Kamera could not be started.<byte value="xd"/>Please try again.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Report templates (*.lst)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.jpg *.jpeg)</source>
        <translation>JPEG images (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Import picture</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>TPicInfo</name>
    <message>
        <source>Diese Zeichen können in der Datei nicht gespeichert werden: %1</source>
        <translation>These characters cannot be stored in the file: %1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der ausgewaehlten Bilddatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Error loading the selected image file.<byte value="xd"/>Please try again.</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Datendatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Error creating the data file.<byte value="xd"/>Please try again.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Error while saving.<byte value="xd"/>Please try again.</translation>
    </message>
    <message>
        <source>Die Datei &lt;%1&gt; existiert bereits.<byte value="xd"/>Soll die Datei ueberschrieben werden?</source>
        <translation>The file &lt;%1&gt; already exists.<byte value="xd"/>Shall the file be overwritten?</translation>
    </message>
</context>
<context>
    <name>TfrmChanger</name>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>TfrmChild</name>
    <message>
        <source>Hochfrequenz-Ultraschall der Haut</source>
        <translation>High-frequency ultrasound of the skin</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Bilder (*.jpg)</source>
        <translation>JPEG images (*.jpg)</translation>
    </message>
    <message>
        <source>Export erfolgreich.</source>
        <translation>Export successful.</translation>
    </message>
    <message>
        <source>Die aktuelle Ansicht wurde erfolgreich<byte value="xd"/>in die Windows-Zwischenablage (Clipboard) uebertragen.</source>
        <translation>The current view was successfully<byte value="xd"/>transferred to the Windows clipboard.</translation>
    </message>
    <message>
        <source>Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.</source>
        <translation>The standard report template does not exist, please adjust the setting.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Druckformular-Designer</source>
        <translation>Report form designer</translation>
    </message>
    <message>
        <source>Die Druckvorlage %1 kann nicht verwendet werden:<byte value="xd"/>%2</source>
        <translation>The report template %1 cannot be used:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Der Bericht wurde gespeichert:<byte value="xd"/>%1</source>
        <translation>The report was saved:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exportieren, rechte Maustaste kopiert in Zwischenablage</source>
        <translation>Export, right mouse button copies to clipboard</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Rohformat 384x1024 Pixel</source>
        <translation>Raw format 384x1024 pixels</translation>
    </message>
    <message>
        <source>Standardformat 768x1024 Pixel</source>
        <translation>Standard format 768x1024 pixels</translation>
    </message>
    <message>
        <source>Langformat 1152x1024 Pixel</source>
        <translation>Long format 1152x1024 pixels</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Das eingegebene Passwort ist nicht korrekt. Bitte Eingabe wiederholen!</source>
        <translation>The password entered is not correct. Please enter it again!</translation>
    </message>
</context>
<context>
    <name>TfrmScanData</name>
    <message>
        <source>Pat.-Nr.:</source>
        <translation>Patient no.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>Geburtstag:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Untersucher:</source>
        <translation>Examiner:</translation>
    </message>
    <message>
        <source>Lokalisation:</source>
        <translation>Localization:</translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation>Diagnosis:</translation>
    </message>
    <message>
        <source>Skin Group:</source>
        <translation>Skin Group:</translation>
    </message>
    <message>
        <source>Infofeld1:</source>
        <translation>Info field 1:</translation>
    </message>
    <message>
        <source>Infofeld2:</source>
        <translation>Info field 2:</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Comments:</translation>
    </message>
</context>
<context>
    <name>TfrmScanParams</name>
    <message>
        <source>Es wurde kein Applikator gefunden.<byte value="xd"/>Ueberpruefen Sie die Einstellungen im Hauptmenue<byte value="xd"/>und fuegen Sie gegebenenfalls einen Applikator hinzu.</source>
        <translation>No applicator was found.<byte value="xd"/>Check the settings in the main menu<byte value="xd"/>and add an applicator if necessary.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom Faktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UnitMain</name>
    <message>
        <source>Es wurden Scans im temporaeren Datenordner gefunden.</source>
        <translation>Scans were found in the temporary data folder.</translation>
    </message>
    <message>
        <source>Sollen diese in den Standard-Daten-Ordner verschoben werden?</source>
        <translation>Shall they be moved to the standard data folder?</translation>
    </message>
    <message>
        <source>Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.<byte value="xd"/>Es wird voruebergehend der Programmordner ..\Temp\Storage als Standard-Daten-Ordner eingestellt.<byte value="xd"/>Sollte diese Meldung wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.</source>
        <translation>The standard data folder shown below could not be found.<byte value="xd"/>The program folder ..\Temp\Storage is used as the standard data folder for the time being.<byte value="xd"/>If this message appears repeatedly, please check your standard data folder.</translation>
    </message>
</context>
<context>
    <name>zep::TfrmHelp</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>zep::TfrmMain</name>
    <message>
        <source>Alle Fenster auf Standardgroesse bringen</source>
        <translation>Arrange all windows at standard size</translation>
    </message>
    <message>
        <source>Alle schliessen</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>Scanauswahl anzeigen</source>
        <translation>Show scan selection</translation>
    </message>
    <message>
        <source>Horizontal anordnen</source>
        <translation>Tile horizontally</translation>
    </message>
    <message>
        <source>Vertikal anordnen</source>
        <translation>Tile vertically</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Start Scan</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Fullscreen view</source>
        <translation>Fullscreen view</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Start Scan</translation>
    </message>
    <message>
        <source> Bitte alle Scan-Fenster schliessen. </source>
        <translation> Please close all scan windows. </translation>
    </message>
    <message>
        <source>Aktiven Ultraschall-Scan speichern unter...</source>
        <translation>Save active ultrasound scan as...</translation>
    </message>
    <message>
        <source>im angewaehlten Ordner</source>
        <translation>in the selected folder</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans</source>
        <translation>with the patient data of the selected scan</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans im selben Verzeichnis</source>
        <translation>with the patient data of the selected scan in the same folder</translation>
    </message>
    <message>
        <source>nur Auflichtmikroskopie</source>
        <translation>dermoscopy only</translation>
    </message>
</context>
<context>
    <name>zep::analysis::PnlMagnetic</name>
    <message>
        <source>Dichtefaktor (Dermis):</source>
        <translation>Density (dermis):</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmDichtefaktorVB</name>
    <message>
        <source>Dichtefaktor (Dermis)</source>
        <translation>Density factor (dermis)</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmHautanalyse</name>
    <message>
        <source>Hautanalyse</source>
        <translation>Skin analysis</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmHautdicke</name>
    <message>
        <source>Hautdicken Diagramm</source>
        <translation>Skin thickness chart</translation>
    </message>
    <message>
        <source>Hautdicke in µm</source>
        <translation>Skin thickness in µm</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Alter in Jahren</source>
        <translation>Age in years</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmMagneticEmpfindlichkeit</name>
    <message>
        <source>Hautoberfläche (Links)</source>
        <translation>Skin surface (left)</translation>
    </message>
    <message>
        <source>Dermisunterkante (Rechts)</source>
        <translation>Lower dermis boundary (right)</translation>
    </message>
</context>
<context>
    <name>zep::analysis::ViewerEvaluations</name>
    <message>
        <source>Hautdicken-Diagramm</source>
        <translation>Skin thickness chart</translation>
    </message>
    <message>
        <source>Horizontale Linien auf Standard</source>
        <translation>Reset horizontal lines to standard</translation>
    </message>
    <message>
        <source>Aktuelle horizontale Linien speichern</source>
        <translation>Save current horizontal lines</translation>
    </message>
    <message>
        <source>Strichstaerke</source>
        <translation>Line width</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmAbout</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hochfrequenz-Hautsonografie</source>
        <translation>HF skin sonography</translation>
    </message>
    <message>
        <source>Aufnahme, Verwaltung und
Auswertung von Hautscans

Qt %1</source>
        <translation>Recording, management and
evaluation of skin scans

Qt %1</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Close</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmConfig</name>
    <message>
        <source>Automatische Dateinamen-Generierung</source>
        <translation>Automatic file name generation</translation>
    </message>
    <message>
        <source>Messungen automatisch exportieren</source>
        <translation>Export measurements automatically</translation>
    </message>
    <message>
        <source>Auflichtbild automatisch einblenden</source>
        <translation>Show dermoscopy picture automatically</translation>
    </message>
    <message>
        <source>Standard Druckvorlage</source>
        <translation>Standard report template</translation>
    </message>
    <message>
        <source>Standard-Datenverzeichnis:</source>
        <translation>Standard data folder:</translation>
    </message>
    <message>
        <source>Digitizer-Board:</source>
        <translation>Digitizer board:</translation>
    </message>
    <message>
        <source>Scan-Dateiname:</source>
        <translation>Scan file name:</translation>
    </message>
    <message>
        <source>Limitiere ScanLoop:</source>
        <translation>Limit ScanLoop:</translation>
    </message>
    <message>
        <source>Hautdickenerkennung</source>
        <translation>Skin thickness detection</translation>
    </message>
    <message>
        <source>inkl. Eintrittsecho</source>
        <translation>incl. entrance echo</translation>
    </message>
    <message>
        <source>Mitte Eintrittsecho</source>
        <translation>middle of entrance echo</translation>
    </message>
    <message>
        <source>ohne Eintrittsecho</source>
        <translation>without entrance echo</translation>
    </message>
    <message>
        <source>Hautdicke automatisch</source>
        <translation>Skin thickness automatically</translation>
    </message>
    <message>
        <source>Bidirektionaler Scan</source>
        <translation>Bidirectional scan</translation>
    </message>
    <message>
        <source>Scans beim Darstellen automatisch filtern</source>
        <translation>Filter scans automatically when displayed</translation>
    </message>
    <message>
        <source>Aufnahme-Modul</source>
        <translation>Recording module</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>New Style</translation>
    </message>
    <message>
        <source>Groessenanpassung der Benutzeroberflaeche</source>
        <translation>User interface scaling</translation>
    </message>
    <message>
        <source>automatisch (gross ab 900 Zeilen)</source>
        <translation>automatic (large from 900 lines)</translation>
    </message>
    <message>
        <source>immer klein</source>
        <translation>always small</translation>
    </message>
    <message>
        <source>immer gross</source>
        <translation>always large</translation>
    </message>
    <message>
        <source>Gain und Tiefe direkt anzeigen</source>
        <translation>Show gain and depth directly</translation>
    </message>
    <message>
        <source>Selbstdefinierte Labelnamen verwenden</source>
        <translation>Use user-defined label names</translation>
    </message>
    <message>
        <source>Aufnahmemodul als Vollbild anzeigen</source>
        <translation>Show recording module in full screen</translation>
    </message>
    <message>
        <source>sTGC in Kopfzeile</source>
        <translation>sTGC in header</translation>
    </message>
    <message>
        <source>Scanidentifizierung einblenden</source>
        <translation>Show scan identification</translation>
    </message>
    <message>
        <source>Aktuelle Uhrzeit anzeigen</source>
        <translation>Show current time</translation>
    </message>
    <message>
        <source>Auto JPG Export:</source>
        <translation>Auto JPG export:</translation>
    </message>
    <message>
        <source>Standard Farbskala:</source>
        <translation>Standard color scale:</translation>
    </message>
    <message>
        <source>Kundenname:</source>
        <translation>Customer name:</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source> Konfiguration</source>
        <translation> Configuration</translation>
    </message>
    <message>
        <source>Verfuegbare Applikatoren</source>
        <translation>Available applicators</translation>
    </message>
    <message>
        <source>Diverse Einstellungen</source>
        <translation>Miscellaneous settings</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Vorh.</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lemo LOW / HIGH</source>
        <translation>Lemo LOW / HIGH</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Applikatoranschluss:</source>
        <translation>Applicator connector:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source> Loeschen</source>
        <translation> Delete</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> &amp;Abbr.</source>
        <translation> &amp;Cancel</translation>
    </message>
    <message>
        <source>Starte mit zuletzt ausgewaehltem Ordner</source>
        <translation>Start with the last selected folder</translation>
    </message>
    <message>
        <source>vorherige Scan-Daten automatisch uebernehmen</source>
        <translation>take over previous scan data automatically</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>zep::handoff::TfrmScanParams</name>
    <message>
        <source> Scan Paramater</source>
        <translation> Scan parameters</translation>
    </message>
    <message>
        <source>Aktueller Applikator:</source>
        <translation>Current applicator:</translation>
    </message>
    <message>
        <source> Aufnahme &amp;starten</source>
        <translation> &amp;Start recording</translation>
    </message>
    <message>
        <source> &amp;Abbruch</source>
        <translation> &amp;Cancel</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmActPicData</name>
    <message>
        <source> Bildinformationen</source>
        <translation> Image information</translation>
    </message>
    <message>
        <source>Untersuchungsdaten</source>
        <translation>Examination data</translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Recording data</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Label speichern</source>
        <translation>Save labels</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Audit Trail:</source>
        <translation>Audit Trail:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Recording date:</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Color depth:</translation>
    </message>
    <message>
        <source>Schallkopf:</source>
        <translation>Transducer:</translation>
    </message>
    <message>
        <source>Verstaerkung (Gain):</source>
        <translation>Amplification (gain):</translation>
    </message>
    <message>
        <source>Punkte pro Zeile (DPL):</source>
        <translation>Points per line (DPL):</translation>
    </message>
    <message>
        <source>Anzahl Zeilen:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>No Images</translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation>Camera picture</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmChanger</name>
    <message>
        <source>Bitte geben Sie Ihren Namen ein:</source>
        <translation>Please enter your Name:</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmKamerabild</name>
    <message>
        <source>Kamerabild</source>
        <translation>Camera picture</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmPassword</name>
    <message>
        <source>Passwort-Abfrage</source>
        <translation>Password prompt</translation>
    </message>
    <message>
        <source>Bitte Passwort eingeben:</source>
        <translation>Please enter the password:</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Passwort aendern</source>
        <translation>Change password</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmScanData</name>
    <message>
        <source>Bilddaten eingeben</source>
        <translation>Enter image data</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Kamera-Bild</source>
        <translation>Camera picture</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Import picture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bild loeschen</source>
        <translation>Delete picture</translation>
    </message>
</context>
<context>
    <name>zep::patient::ViewerPatient</name>
    <message>
        <source>Kamera/Bilder</source>
        <translation>Camera/pictures</translation>
    </message>
</context>
<context>
    <name>zep::report::ReportActions</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Report templates (*.lst)</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>kein Programm zum Bearbeiten gefunden</source>
        <translation>no program found for editing</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DICOM exportieren</source>
        <translation>Export DICOM</translation>
    </message>
    <message>
        <source>DICOM (*.dcm)</source>
        <translation>DICOM (*.dcm)</translation>
    </message>
    <message>
        <source>Drucken (auf Standard-Drucker)</source>
        <translation>Print (on default printer)</translation>
    </message>
    <message>
        <source>Als PDF neben dem Scan speichern</source>
        <translation>Save as PDF next to the scan</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Bild exportieren...</source>
        <translation>Export picture...</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>DICOM exportieren...</source>
        <translation>Export DICOM...</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmExport</name>
    <message>
        <source>Export Einstellungen</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>Bild-Format</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <source>Datei-Format</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>mm Balken einblenden</source>
        <translation>Show mm bars</translation>
    </message>
    <message>
        <source>Bild um 90 Grad drehen</source>
        <translation>Rotate picture by 90 degrees</translation>
    </message>
    <message>
        <source>Bildschirmkopie des aktuellen Scans</source>
        <translation>Screen copy of the current scan</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPreviewInfo</name>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>One moment please...</translation>
    </message>
    <message>
        <source>die Druckvorschau wird geladen.</source>
        <translation>the print preview is loading.</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPrintChoice</name>
    <message>
        <source>Druckoptionen</source>
        <translation>Print options</translation>
    </message>
    <message>
        <source> &amp;Vorschau mit Standarddruckvorlage</source>
        <translation> &amp;Preview with standard template</translation>
    </message>
    <message>
        <source>&amp;Vorschau mit Auswahl der Vorlage...</source>
        <translation>Preview with template &amp;selection...</translation>
    </message>
    <message>
        <source>Druckformular-De&amp;signer</source>
        <translation>Report form &amp;designer</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>zep::series::SeriesPreviewHost</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation> 3D scan preview</translation>
    </message>
</context>
<context>
    <name>zep::series::Tfrm3DPreview</name>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation> 3D scan preview</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>&amp;Automatischer Durchlauf</source>
        <translation>&amp;Automatic playback</translation>
    </message>
    <message>
        <source> Ausgewaehlte Bilder &amp;oeffnen</source>
        <translation> &amp;Open selected images</translation>
    </message>
    <message>
        <source>C-View</source>
        <translation>C-View</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Close</translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmCView</name>
    <message>
        <source>C-View</source>
        <translation>C-View</translation>
    </message>
    <message>
        <source>1 ganzer Balken (schwarz od. weiss) = 1 mm</source>
        <translation>1 whole bar (black or white) = 1 mm</translation>
    </message>
    <message>
        <source>Interpolieren</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmHautvolume</name>
    <message>
        <source>Automatische Hautvolumenberechnung</source>
        <translation>Automatic skin volume calculation</translation>
    </message>
    <message>
        <source>Scan-Nummer:</source>
        <translation>Scan number:</translation>
    </message>
    <message>
        <source>Volumen:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation>Density:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
