<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>zep::scan::SlowPcDialog</name>
    <message>
        <source>Langsamer PC</source>
        <translation>Wolny komputer</translation>
    </message>
    <message>
        <source>Der PC ist für die Anwendung zu langsam.</source>
        <translation>Komputer jest zbyt wolny dla tej aplikacji.</translation>
    </message>
    <message>
        <source>Bitte beenden Sie alle nicht benötigten</source>
        <translation>Zamknij wszystkie niepotrzebne</translation>
    </message>
    <message>
        <source>Anwendungen und versuchen es erneut.</source>
        <translation>aplikacje i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Scan mit Artefakten fortsetzen</source>
        <translation>Kontynuuj skan z artefaktami</translation>
    </message>
    <message>
        <source>Nochmal versuchen</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Aufnahme beenden</source>
        <translation>Zakończ rejestrację</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmDebugWindow</name>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmLiveA</name>
    <message>
        <source>Übersicht</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Aufnahmebereich</source>
        <translation>Obszar rejestracji</translation>
    </message>
    <message>
        <source>Eindringtiefe</source>
        <translation>Głębokość penetracji</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Wzmocnienie</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmMain</name>
    <message>
        <source>als Standard speichern</source>
        <translation>zapisz jako standard</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>1 ganzer Balken (schwarz od. weiss) = 1 mm</source>
        <translation>1 pełny pasek (czarny lub biały) = 1 mm</translation>
    </message>
</context>
</TS>
