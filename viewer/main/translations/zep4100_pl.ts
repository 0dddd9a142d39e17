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
    <name>Kamerabild</name>
    <message>
        <source>TooManyImages</source>
        <translation>Za dużo obrazów</translation>
    </message>
    <message>
        <source>Cam File Not Found</source>
        <translation>Nie znaleziono pliku kamery</translation>
    </message>
    <message>
        <source>Cam file not found</source>
        <translation>Nie znaleziono pliku kamery</translation>
    </message>
    <message>
        <source>Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Nie można uruchomić programu kamery USB_Kamera.<byte value="xd"/>Proszę spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Szablony wydruku (*.lst)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.jpg *.jpeg)</source>
        <translation>Obrazy JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Importuj obraz</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Wszystkie pliki (*)</translation>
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
    <name>TfrmChild</name>
    <message>
        <source>Hochfrequenz-Ultraschall der Haut</source>
        <translation>Ultrasonografia wysokiej częstotliwości skóry</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Bilder (*.jpg)</source>
        <translation>Obrazy JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Export erfolgreich.</source>
        <translation>Eksport zakończony pomyślnie.</translation>
    </message>
    <message>
        <source>Die aktuelle Ansicht wurde erfolgreich<byte value="xd"/>in die Windows-Zwischenablage (Clipboard) uebertragen.</source>
        <translation>Bieżący widok został pomyślnie<byte value="xd"/>przeniesiony do schowka Windows.</translation>
    </message>
    <message>
        <source>Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.</source>
        <translation>Standardowy szablon wydruku nie istnieje, proszę dostosować ustawienie.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Druckformular-Designer</source>
        <translation>Projektant formularzy wydruku</translation>
    </message>
    <message>
        <source>Die Druckvorlage %1 kann nicht verwendet werden:<byte value="xd"/>%2</source>
        <translation>Nie można użyć szablonu wydruku %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Der Bericht wurde gespeichert:<byte value="xd"/>%1</source>
        <translation>Raport został zapisany:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exportieren, rechte Maustaste kopiert in Zwischenablage</source>
        <translation>Eksportuj, prawy przycisk myszy kopiuje do schowka</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Rohformat 384x1024 Pixel</source>
        <translation>Format surowy 384x1024 pikseli</translation>
    </message>
    <message>
        <source>Standardformat 768x1024 Pixel</source>
        <translation>Format standardowy 768x1024 pikseli</translation>
    </message>
    <message>
        <source>Langformat 1152x1024 Pixel</source>
        <translation>Format długi 1152x1024 pikseli</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Das eingegebene Passwort ist nicht korrekt. Bitte Eingabe wiederholen!</source>
        <translation>Wprowadzone hasło jest nieprawidłowe. Proszę powtórzyć wprowadzanie!</translation>
    </message>
</context>
<context>
    <name>TfrmScanData</name>
    <message>
        <source>Pat.-Nr.:</source>
        <translation>Nr pacjenta:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Geburtstag:</source>
        <translation>Data urodzenia:</translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Untersucher:</source>
        <translation>Badający:</translation>
    </message>
    <message>
        <source>Lokalisation:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation>Diagnoza:</translation>
    </message>
    <message>
        <source>Skin Group:</source>
        <translation>Typ skóry:</translation>
    </message>
    <message>
        <source>Infofeld1:</source>
        <translation>Pole info 1:</translation>
    </message>
    <message>
        <source>Infofeld2:</source>
        <translation>Pole info 2:</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Uwagi:</translation>
    </message>
</context>
<context>
    <name>TfrmScanParams</name>
    <message>
        <source>Es wurde kein Applikator gefunden.<byte value="xd"/>Ueberpruefen Sie die Einstellungen im Hauptmenue<byte value="xd"/>und fuegen Sie gegebenenfalls einen Applikator hinzu.</source>
        <translation>Nie znaleziono aplikatora.<byte value="xd"/>Proszę sprawdzić ustawienia w menu głównym<byte value="xd"/>i w razie potrzeby dodać aplikator.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom Faktor</source>
        <translation>Współczynnik powiększenia</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zamknij</translation>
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
    <message>
        <source>Aktiven Ultraschall-Scan speichern unter...</source>
        <translation>Zapisz aktywny skan USG jako...</translation>
    </message>
    <message>
        <source>im angewaehlten Ordner</source>
        <translation>w wybranym folderze</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans</source>
        <translation>z danymi pacjenta wybranego skanu</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans im selben Verzeichnis</source>
        <translation>z danymi pacjenta wybranego skanu w tym samym folderze</translation>
    </message>
    <message>
        <source>nur Auflichtmikroskopie</source>
        <translation>tylko dermatoskopia</translation>
    </message>
</context>
<context>
    <name>zep::analysis::PnlMagnetic</name>
    <message>
        <source>Dichtefaktor (Dermis):</source>
        <translation>Gęstość (derma):</translation>
    </message>
    <message>
        <source>von</source>
        <translation>od</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Lewa:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Prawa:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Prawa</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmDichtefaktorVB</name>
    <message>
        <source>Dichtefaktor (Dermis)</source>
        <translation>Współczynnik gęstości (skóra właściwa)</translation>
    </message>
    <message>
        <source>von</source>
        <translation>od</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Analiza skóry</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Gęstość</translation>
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
        <translation>Wykres grubości skóry</translation>
    </message>
    <message>
        <source>Hautdicke in µm</source>
        <translation>Grubość skóry w µm</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Alter in Jahren</source>
        <translation>Wiek w latach</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmMagneticEmpfindlichkeit</name>
    <message>
        <source>Hautoberfläche (Links)</source>
        <translation>Powierzchnia skóry (lewa)</translation>
    </message>
    <message>
        <source>Dermisunterkante (Rechts)</source>
        <translation>Dolna granica skóry właściwej (prawa)</translation>
    </message>
</context>
<context>
    <name>zep::analysis::ViewerEvaluations</name>
    <message>
        <source>Hautdicken-Diagramm</source>
        <translation>Wykres grubości skóry</translation>
    </message>
    <message>
        <source>Horizontale Linien auf Standard</source>
        <translation>Przywróć standardowe linie poziome</translation>
    </message>
    <message>
        <source>Aktuelle horizontale Linien speichern</source>
        <translation>Zapisz bieżące linie poziome</translation>
    </message>
    <message>
        <source>Strichstaerke</source>
        <translation>Grubość linii</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmAbout</name>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Hochfrequenz-Hautsonografie</source>
        <translation>Ultrasonografia skóry HF</translation>
    </message>
    <message>
        <source>Aufnahme, Verwaltung und
Auswertung von Hautscans

Qt %1</source>
        <translation>Rejestracja, zarządzanie i
ocena skanów skóry

Qt %1</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmConfig</name>
    <message>
        <source>Automatische Dateinamen-Generierung</source>
        <translation>Automatyczne generowanie nazw plików</translation>
    </message>
    <message>
        <source>Messungen automatisch exportieren</source>
        <translation>Automatycznie eksportuj pomiary</translation>
    </message>
    <message>
        <source>Auflichtbild automatisch einblenden</source>
        <translation>Automatycznie pokazuj obraz dermatoskopowy</translation>
    </message>
    <message>
        <source>Standard Druckvorlage</source>
        <translation>Standardowy szablon wydruku</translation>
    </message>
    <message>
        <source>Standard-Datenverzeichnis:</source>
        <translation>Standardowy folder danych:</translation>
    </message>
    <message>
        <source>Digitizer-Board:</source>
        <translation>Karta digitalizera:</translation>
    </message>
    <message>
        <source>Scan-Dateiname:</source>
        <translation>Nazwa pliku skanu:</translation>
    </message>
    <message>
        <source>Limitiere ScanLoop:</source>
        <translation>Ogranicz ScanLoop:</translation>
    </message>
    <message>
        <source>Hautdickenerkennung</source>
        <translation>Wykrywanie grubości skóry</translation>
    </message>
    <message>
        <source>inkl. Eintrittsecho</source>
        <translation>z echem wejściowym</translation>
    </message>
    <message>
        <source>Mitte Eintrittsecho</source>
        <translation>środek echa wejściowego</translation>
    </message>
    <message>
        <source>ohne Eintrittsecho</source>
        <translation>bez echa wejściowego</translation>
    </message>
    <message>
        <source>Hautdicke automatisch</source>
        <translation>Grubość skóry automatycznie</translation>
    </message>
    <message>
        <source>Bidirektionaler Scan</source>
        <translation>Skan dwukierunkowy</translation>
    </message>
    <message>
        <source>Scans beim Darstellen automatisch filtern</source>
        <translation>Automatycznie filtruj skany podczas wyświetlania</translation>
    </message>
    <message>
        <source>Aufnahme-Modul</source>
        <translation>Moduł rejestracji</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nowy styl</translation>
    </message>
    <message>
        <source>Groessenanpassung der Benutzeroberflaeche</source>
        <translation>Skalowanie interfejsu użytkownika</translation>
    </message>
    <message>
        <source>automatisch (gross ab 900 Zeilen)</source>
        <translation>automatycznie (duży od 900 linii)</translation>
    </message>
    <message>
        <source>immer klein</source>
        <translation>zawsze mały</translation>
    </message>
    <message>
        <source>immer gross</source>
        <translation>zawsze duży</translation>
    </message>
    <message>
        <source>Gain und Tiefe direkt anzeigen</source>
        <translation>Pokazuj bezpośrednio wzmocnienie i głębokość</translation>
    </message>
    <message>
        <source>Selbstdefinierte Labelnamen verwenden</source>
        <translation>Używaj własnych nazw etykiet</translation>
    </message>
    <message>
        <source>Aufnahmemodul als Vollbild anzeigen</source>
        <translation>Pokazuj moduł rejestracji na pełnym ekranie</translation>
    </message>
    <message>
        <source>sTGC in Kopfzeile</source>
        <translation>sTGC w nagłówku</translation>
    </message>
    <message>
        <source>Scanidentifizierung einblenden</source>
        <translation>Pokazuj identyfikację skanu</translation>
    </message>
    <message>
        <source>Aktuelle Uhrzeit anzeigen</source>
        <translation>Pokazuj bieżącą godzinę</translation>
    </message>
    <message>
        <source>Auto JPG Export:</source>
        <translation>Automatyczny eksport JPG:</translation>
    </message>
    <message>
        <source>Standard Farbskala:</source>
        <translation>Standardowa skala kolorów:</translation>
    </message>
    <message>
        <source>Kundenname:</source>
        <translation>Nazwa klienta:</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source> Konfiguration</source>
        <translation> Konfiguracja</translation>
    </message>
    <message>
        <source>Verfuegbare Applikatoren</source>
        <translation>Dostępne aplikatory</translation>
    </message>
    <message>
        <source>Diverse Einstellungen</source>
        <translation>Różne ustawienia</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Vorh.</source>
        <translation>Dost.</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Nr ser.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Lemo LOW / HIGH</source>
        <translation>Lemo LOW / HIGH</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Applikatoranschluss:</source>
        <translation>Złącze aplikatora:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source> Loeschen</source>
        <translation> Usuń</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> &amp;Abbr.</source>
        <translation> &amp;Anuluj</translation>
    </message>
    <message>
        <source>Starte mit zuletzt ausgewaehltem Ordner</source>
        <translation>Uruchamiaj z ostatnio wybranym folderem</translation>
    </message>
    <message>
        <source>vorherige Scan-Daten automatisch uebernehmen</source>
        <translation>automatycznie przejmuj dane poprzedniego skanu</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>zep::handoff::TfrmScanParams</name>
    <message>
        <source> Scan Paramater</source>
        <translation> Parametry skanu</translation>
    </message>
    <message>
        <source>Aktueller Applikator:</source>
        <translation>Bieżący aplikator:</translation>
    </message>
    <message>
        <source> Aufnahme &amp;starten</source>
        <translation> &amp;Rozpocznij rejestrację</translation>
    </message>
    <message>
        <source> &amp;Abbruch</source>
        <translation> &amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmActPicData</name>
    <message>
        <source> Bildinformationen</source>
        <translation> Informacje o obrazie</translation>
    </message>
    <message>
        <source>Untersuchungsdaten</source>
        <translation>Dane badania</translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Dane rejestracji</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Label speichern</source>
        <translation>Zapisz etykiety</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Audit Trail:</source>
        <translation>Ścieżka audytu:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Data rejestracji:</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>Głębokość:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Głębia kolorów:</translation>
    </message>
    <message>
        <source>Schallkopf:</source>
        <translation>Głowica:</translation>
    </message>
    <message>
        <source>Verstaerkung (Gain):</source>
        <translation>Wzmocnienie (gain):</translation>
    </message>
    <message>
        <source>Punkte pro Zeile (DPL):</source>
        <translation>Punkty na linię (DPL):</translation>
    </message>
    <message>
        <source>Anzahl Zeilen:</source>
        <translation>Liczba linii:</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Brak obrazów</translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation>Obraz z kamery</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>Usuń</translation>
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
        <translation>Obraz z kamery</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmPassword</name>
    <message>
        <source>Passwort-Abfrage</source>
        <translation>Zapytanie o hasło</translation>
    </message>
    <message>
        <source>Bitte Passwort eingeben:</source>
        <translation>Proszę podać hasło:</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Passwort aendern</source>
        <translation>Zmień hasło</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmScanData</name>
    <message>
        <source>Bilddaten eingeben</source>
        <translation>Wprowadź dane obrazu</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Kamera-Bild</source>
        <translation>Obraz z kamery</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Importuj obraz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Bild loeschen</source>
        <translation>Usuń obraz</translation>
    </message>
</context>
<context>
    <name>zep::patient::ViewerPatient</name>
    <message>
        <source>Kamera/Bilder</source>
        <translation>Kamera/obrazy</translation>
    </message>
</context>
<context>
    <name>zep::report::ReportActions</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Szablony wydruku (*.lst)</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>kein Programm zum Bearbeiten gefunden</source>
        <translation>nie znaleziono programu do edycji</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>Zapisz raport jako PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DICOM exportieren</source>
        <translation>Eksportuj DICOM</translation>
    </message>
    <message>
        <source>DICOM (*.dcm)</source>
        <translation>DICOM (*.dcm)</translation>
    </message>
    <message>
        <source>Drucken (auf Standard-Drucker)</source>
        <translation>Drukuj (na drukarce domyślnej)</translation>
    </message>
    <message>
        <source>Als PDF neben dem Scan speichern</source>
        <translation>Zapisz jako PDF obok skanu</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>Bild exportieren...</source>
        <translation>Eksportuj obraz...</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>DICOM exportieren...</source>
        <translation>Eksportuj DICOM...</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmExport</name>
    <message>
        <source>Export Einstellungen</source>
        <translation>Ustawienia eksportu</translation>
    </message>
    <message>
        <source>Bild-Format</source>
        <translation>Format obrazu</translation>
    </message>
    <message>
        <source>Datei-Format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>mm Balken einblenden</source>
        <translation>Pokaż paski mm</translation>
    </message>
    <message>
        <source>Bild um 90 Grad drehen</source>
        <translation>Obróć obraz o 90 stopni</translation>
    </message>
    <message>
        <source>Bildschirmkopie des aktuellen Scans</source>
        <translation>Zrzut ekranu bieżącego skanu</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPreviewInfo</name>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Chwileczkę...</translation>
    </message>
    <message>
        <source>die Druckvorschau wird geladen.</source>
        <translation>trwa wczytywanie podglądu wydruku.</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPrintChoice</name>
    <message>
        <source>Druckoptionen</source>
        <translation>Opcje wydruku</translation>
    </message>
    <message>
        <source> &amp;Vorschau mit Standarddruckvorlage</source>
        <translation> &amp;Podgląd ze standardowym szablonem</translation>
    </message>
    <message>
        <source>&amp;Vorschau mit Auswahl der Vorlage...</source>
        <translation>Podgląd z &amp;wyborem szablonu...</translation>
    </message>
    <message>
        <source>Druckformular-De&amp;signer</source>
        <translation>Projektant &amp;formularzy</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Anuluj</translation>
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
        <translation> Podgląd skanu 3D</translation>
    </message>
</context>
<context>
    <name>zep::series::Tfrm3DPreview</name>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation> Podgląd skanu 3D</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>&amp;Automatischer Durchlauf</source>
        <translation>&amp;Automatyczne przewijanie</translation>
    </message>
    <message>
        <source> Ausgewaehlte Bilder &amp;oeffnen</source>
        <translation> &amp;Otwórz wybrane obrazy</translation>
    </message>
    <message>
        <source>C-View</source>
        <translation>C-View</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Zamknij</translation>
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
        <translation>1 cały pasek (czarny lub biały) = 1 mm</translation>
    </message>
    <message>
        <source>Interpolieren</source>
        <translation>Interpoluj</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmHautvolume</name>
    <message>
        <source>Automatische Hautvolumenberechnung</source>
        <translation>Automatyczne obliczanie objętości skóry</translation>
    </message>
    <message>
        <source>Scan-Nummer:</source>
        <translation>Numer skanu:</translation>
    </message>
    <message>
        <source>Volumen:</source>
        <translation>Objętość:</translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation>Gęstość:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
