<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>zep::scan::SlowPcDialog</name>
    <message>
        <source>Langsamer PC</source>
        <translation>PC lent</translation>
    </message>
    <message>
        <source>Der PC ist für die Anwendung zu langsam.</source>
        <translation>Le PC est trop lent pour l&apos;application.</translation>
    </message>
    <message>
        <source>Bitte beenden Sie alle nicht benötigten</source>
        <translation>Veuillez fermer toutes les</translation>
    </message>
    <message>
        <source>Anwendungen und versuchen es erneut.</source>
        <translation>applications inutiles et réessayez.</translation>
    </message>
    <message>
        <source>Scan mit Artefakten fortsetzen</source>
        <translation>Continuer le scan avec artefacts</translation>
    </message>
    <message>
        <source>Nochmal versuchen</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Aufnahme beenden</source>
        <translation>Terminer l&apos;acquisition</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmDebugWindow</name>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmLiveA</name>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Aufnahmebereich</source>
        <translation>Zone d&apos;acquisition</translation>
    </message>
    <message>
        <source>Eindringtiefe</source>
        <translation>Profondeur de pénétration</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmMain</name>
    <message>
        <source>als Standard speichern</source>
        <translation>enregistrer par défaut</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>1 ganzer Balken (schwarz od. weiss) = 1 mm</source>
        <translation>1 barre entière (noire ou blanche) = 1 mm</translation>
    </message>
</context>
</TS>
