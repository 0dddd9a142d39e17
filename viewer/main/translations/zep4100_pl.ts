<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FilePreview</name>
    <message>
        <source>Fehler beim Dateizugriff!<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Błąd dostępu do pliku!<byte value="xd"/>Jeśli błąd wystąpi ponownie,<byte value="xd"/>proszę skontaktować się z producentem.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes.<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Błąd podczas wczytywania obrazu.<byte value="xd"/>Jeśli błąd wystąpi ponownie,<byte value="xd"/>proszę skontaktować się z producentem.</translation>
    </message>
</context>
<context>
    <name>TPicInfo</name>
    <message>
        <source>Diese Zeichen können in der Datei nicht gespeichert werden: %1</source>
        <translation>Tych znaków nie można zapisać w pliku: %1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der ausgewaehlten Bilddatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Błąd podczas wczytywania wybranego pliku obrazu.<byte value="xd"/>Proszę spróbować ponownie.</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Datendatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Błąd podczas tworzenia pliku danych.<byte value="xd"/>Proszę spróbować ponownie.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Błąd podczas zapisywania.<byte value="xd"/>Proszę spróbować ponownie.</translation>
    </message>
    <message>
        <source>Die Datei &lt;%1&gt; existiert bereits.<byte value="xd"/>Soll die Datei ueberschrieben werden?</source>
        <translation>Plik &lt;%1&gt; już istnieje.<byte value="xd"/>Czy zastąpić plik?</translation>
    </message>
</context>
<context>
    <name>TfrmChanger</name>
    <message>
        <source>unbekannt</source>
        <translation>nieznany</translation>
    </message>
</context>
<context>
    <name>UnitMain</name>
    <message>
        <source>Es wurden Scans im temporaeren Datenordner gefunden.</source>
        <translation>W tymczasowym folderze danych znaleziono skany.</translation>
    </message>
    <message>
        <source>Sollen diese in den Standard-Daten-Ordner verschoben werden?</source>
        <translation>Czy przenieść je do standardowego folderu danych?</translation>
    </message>
    <message>
        <source>Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.<byte value="xd"/>Es wird voruebergehend der Programmordner ..\Temp\Storage als Standard-Daten-Ordner eingestellt.<byte value="xd"/>Sollte diese Meldung wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.</source>
        <translation>Nie znaleziono poniższego standardowego folderu danych.<byte value="xd"/>Jako standardowy folder danych tymczasowo ustawiono folder programu ..\Temp\Storage.<byte value="xd"/>Jeśli ten komunikat pojawia się wielokrotnie, sprawdź standardowy folder danych.</translation>
    </message>
</context>
<context>
    <name>zep::TfrmHelp</name>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>zep::TfrmMain</name>
    <message>
        <source>Alle Fenster auf Standardgroesse bringen</source>
        <translation>Ustaw wszystkie okna na rozmiar standardowy</translation>
    </message>
    <message>
        <source>Alle schliessen</source>
        <translation>Zamknij wszystkie</translation>
    </message>
    <message>
        <source>Scanauswahl anzeigen</source>
        <translation>Pokaż wybór skanów</translation>
    </message>
    <message>
        <source>Horizontal anordnen</source>
        <translation>Ułóż poziomo</translation>
    </message>
    <message>
        <source>Vertikal anordnen</source>
        <translation>Ułóż pionowo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Rozpocznij skan</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>Fullscreen view</source>
        <translation>Widok pełnoekranowy</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Rozpocznij skan</translation>
    </message>
    <message>
        <source> Bitte alle Scan-Fenster schliessen. </source>
        <translation> Proszę zamknąć wszystkie okna skanów. </translation>
    </message>
</context>
</TS>
