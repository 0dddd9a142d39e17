<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>zep::scan::SlowPcDialog</name>
    <message>
        <source>Langsamer PC</source>
        <translation>PC lento</translation>
    </message>
    <message>
        <source>Der PC ist für die Anwendung zu langsam.</source>
        <translation>Il PC è troppo lento per l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Bitte beenden Sie alle nicht benötigten</source>
        <translation>Chiuda tutte le</translation>
    </message>
    <message>
        <source>Anwendungen und versuchen es erneut.</source>
        <translation>applicazioni non necessarie e riprovi.</translation>
    </message>
    <message>
        <source>Scan mit Artefakten fortsetzen</source>
        <translation>Continua la scansione con artefatti</translation>
    </message>
    <message>
        <source>Nochmal versuchen</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Aufnahme beenden</source>
        <translation>Termina acquisizione</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmDebugWindow</name>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmLiveA</name>
    <message>
        <source>Übersicht</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Aufnahmebereich</source>
        <translation>Area di acquisizione</translation>
    </message>
    <message>
        <source>Eindringtiefe</source>
        <translation>Profondità di penetrazione</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Amplificazione</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmMain</name>
    <message>
        <source>als Standard speichern</source>
        <translation>salva come standard</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>1 ganzer Balken (schwarz od. weiss) = 1 mm</source>
        <translation>1 barra intera (nera o bianca) = 1 mm</translation>
    </message>
</context>
</TS>
