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
</context>
</TS>
