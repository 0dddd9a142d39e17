<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FilePreview</name>
    <message>
        <source>Fehler beim Dateizugriff!<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>文件访问错误！<byte value="xd"/>如果错误再次出现，<byte value="xd"/>请联系制造商。</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes.<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>加载图像时出错。<byte value="xd"/>如果错误再次出现，<byte value="xd"/>请联系制造商。</translation>
    </message>
</context>
<context>
    <name>Kamerabild</name>
    <message>
        <source>TooManyImages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cam File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cam file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPicInfo</name>
    <message>
        <source>Diese Zeichen können in der Datei nicht gespeichert werden: %1</source>
        <translation>这些字符无法保存到文件中：%1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der ausgewaehlten Bilddatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>加载所选图像文件时出错。<byte value="xd"/>请重试。</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Datendatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>创建数据文件时出错。<byte value="xd"/>请重试。</translation>
    </message>
    <message>
        <source>Fehler beim Speichern.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>保存时出错。<byte value="xd"/>请重试。</translation>
    </message>
    <message>
        <source>Die Datei &lt;%1&gt; existiert bereits.<byte value="xd"/>Soll die Datei ueberschrieben werden?</source>
        <translation>文件 &lt;%1&gt; 已存在。<byte value="xd"/>是否覆盖该文件？</translation>
    </message>
</context>
<context>
    <name>TfrmChanger</name>
    <message>
        <source>unbekannt</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>TfrmChild</name>
    <message>
        <source>Hochfrequenz-Ultraschall der Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Bilder (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export erfolgreich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die aktuelle Ansicht wurde erfolgreich<byte value="xd"/>in die Windows-Zwischenablage (Clipboard) uebertragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckformular-Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Druckvorlage %1 kann nicht verwendet werden:<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bericht wurde gespeichert:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren, rechte Maustaste kopiert in Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Rohformat 384x1024 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardformat 768x1024 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langformat 1152x1024 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Das eingegebene Passwort ist nicht korrekt. Bitte Eingabe wiederholen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmScanData</name>
    <message>
        <source>Pat.-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtstag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untersucher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalisation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infofeld1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infofeld2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmScanParams</name>
    <message>
        <source>Es wurde kein Applikator gefunden.<byte value="xd"/>Ueberpruefen Sie die Einstellungen im Hauptmenue<byte value="xd"/>und fuegen Sie gegebenenfalls einen Applikator hinzu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom Faktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitMain</name>
    <message>
        <source>Es wurden Scans im temporaeren Datenordner gefunden.</source>
        <translation>在临时数据文件夹中发现了扫描。</translation>
    </message>
    <message>
        <source>Sollen diese in den Standard-Daten-Ordner verschoben werden?</source>
        <translation>是否将其移动到标准数据文件夹？</translation>
    </message>
    <message>
        <source>Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.<byte value="xd"/>Es wird voruebergehend der Programmordner ..\Temp\Storage als Standard-Daten-Ordner eingestellt.<byte value="xd"/>Sollte diese Meldung wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.</source>
        <translation>找不到下面显示的标准数据文件夹。<byte value="xd"/>暂时将程序文件夹 ..\Temp\Storage 设为标准数据文件夹。<byte value="xd"/>如果此消息重复出现，请检查您的标准数据文件夹。</translation>
    </message>
</context>
<context>
    <name>zep::TfrmHelp</name>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>zep::TfrmMain</name>
    <message>
        <source>Alle Fenster auf Standardgroesse bringen</source>
        <translation>将所有窗口恢复为标准大小</translation>
    </message>
    <message>
        <source>Alle schliessen</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Scanauswahl anzeigen</source>
        <translation>显示扫描选择</translation>
    </message>
    <message>
        <source>Horizontal anordnen</source>
        <translation>水平排列</translation>
    </message>
    <message>
        <source>Vertikal anordnen</source>
        <translation>垂直排列</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Fullscreen view</source>
        <translation>全屏视图</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> 开始扫描</translation>
    </message>
    <message>
        <source> Bitte alle Scan-Fenster schliessen. </source>
        <translation> 请关闭所有扫描窗口。 </translation>
    </message>
    <message>
        <source>Aktiven Ultraschall-Scan speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im angewaehlten Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans im selben Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Auflichtmikroskopie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::analysis::PnlMagnetic</name>
    <message>
        <source>Dichtefaktor (Dermis):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmDichtefaktorVB</name>
    <message>
        <source>Dichtefaktor (Dermis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmHautanalyse</name>
    <message>
        <source>Hautanalyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmHautdicke</name>
    <message>
        <source>Hautdicken Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hautdicke in µm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter in Jahren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmMagneticEmpfindlichkeit</name>
    <message>
        <source>Hautoberfläche (Links)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dermisunterkante (Rechts)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::analysis::ViewerEvaluations</name>
    <message>
        <source>Hautdicken-Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontale Linien auf Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle horizontale Linien speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strichstaerke</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmAbout</name>
    <message>
        <source>Info</source>
        <translation type="unfinished">信息</translation>
    </message>
    <message>
        <source>Hochfrequenz-Hautsonografie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahme, Verwaltung und
Auswertung von Hautscans

Qt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmConfig</name>
    <message>
        <source>Automatische Dateinamen-Generierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messungen automatisch exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflichtbild automatisch einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Druckvorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard-Datenverzeichnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer-Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan-Dateiname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limitiere ScanLoop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hautdickenerkennung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inkl. Eintrittsecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte Eintrittsecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Eintrittsecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hautdicke automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidirektionaler Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans beim Darstellen automatisch filtern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahme-Modul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groessenanpassung der Benutzeroberflaeche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatisch (gross ab 900 Zeilen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immer klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immer gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain und Tiefe direkt anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selbstdefinierte Labelnamen verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahmemodul als Vollbild anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sTGC in Kopfzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanidentifizierung einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Uhrzeit anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto JPG Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Farbskala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kundenname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Konfiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfuegbare Applikatoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diverse Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemo LOW / HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applikatoranschluss:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Abbr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starte mit zuletzt ausgewaehltem Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorherige Scan-Daten automatisch uebernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::handoff::TfrmScanParams</name>
    <message>
        <source> Scan Paramater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Applikator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Aufnahme &amp;starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Abbruch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmActPicData</name>
    <message>
        <source> Bildinformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untersuchungsdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit Trail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schallkopf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstaerkung (Gain):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte pro Zeile (DPL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Zeilen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmChanger</name>
    <message>
        <source>Bitte geben Sie Ihren Namen ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmKamerabild</name>
    <message>
        <source>Kamerabild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmPassword</name>
    <message>
        <source>Passwort-Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Passwort eingeben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort aendern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmScanData</name>
    <message>
        <source>Bilddaten eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild loeschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::patient::ViewerPatient</name>
    <message>
        <source>Kamera/Bilder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::report::ReportActions</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Programm zum Bearbeiten gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM (*.dcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken (auf Standard-Drucker)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF neben dem Scan speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmExport</name>
    <message>
        <source>Export Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild-Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm Balken einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild um 90 Grad drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschirmkopie des aktuellen Scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPreviewInfo</name>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Druckvorschau wird geladen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPrintChoice</name>
    <message>
        <source>Druckoptionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Vorschau mit Standarddruckvorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorschau mit Auswahl der Vorlage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckformular-De&amp;signer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::series::SeriesPreviewHost</name>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::series::Tfrm3DPreview</name>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatischer Durchlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ausgewaehlte Bilder &amp;oeffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmCView</name>
    <message>
        <source>C-View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ganzer Balken (schwarz od. weiss) = 1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmHautvolume</name>
    <message>
        <source>Automatische Hautvolumenberechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan-Nummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
