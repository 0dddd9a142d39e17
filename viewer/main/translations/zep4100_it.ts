<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FilePreview</name>
    <message>
        <source>Fehler beim Dateizugriff!<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Errore di accesso al file!<byte value="xd"/>Se l&apos;errore si ripresenta,<byte value="xd"/>rivolgersi al produttore.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes.<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Errore durante il caricamento dell&apos;immagine.<byte value="xd"/>Se l&apos;errore si ripresenta,<byte value="xd"/>rivolgersi al produttore.</translation>
    </message>
</context>
<context>
    <name>TPicInfo</name>
    <message>
        <source>Diese Zeichen können in der Datei nicht gespeichert werden: %1</source>
        <translation>Questi caratteri non possono essere salvati nel file: %1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der ausgewaehlten Bilddatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Errore durante il caricamento del file immagine selezionato.<byte value="xd"/>Riprovare.</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Datendatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Errore durante la creazione del file dati.<byte value="xd"/>Riprovare.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Errore durante il salvataggio.<byte value="xd"/>Riprovare.</translation>
    </message>
    <message>
        <source>Die Datei &lt;%1&gt; existiert bereits.<byte value="xd"/>Soll die Datei ueberschrieben werden?</source>
        <translation>Il file &lt;%1&gt; esiste già.<byte value="xd"/>Sovrascrivere il file?</translation>
    </message>
</context>
<context>
    <name>TfrmChanger</name>
    <message>
        <source>unbekannt</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>UnitMain</name>
    <message>
        <source>Es wurden Scans im temporaeren Datenordner gefunden.</source>
        <translation>Sono state trovate scansioni nella cartella dati temporanea.</translation>
    </message>
    <message>
        <source>Sollen diese in den Standard-Daten-Ordner verschoben werden?</source>
        <translation>Spostarle nella cartella dati standard?</translation>
    </message>
    <message>
        <source>Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.<byte value="xd"/>Es wird voruebergehend der Programmordner ..\Temp\Storage als Standard-Daten-Ordner eingestellt.<byte value="xd"/>Sollte diese Meldung wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.</source>
        <translation>Impossibile trovare la cartella dati standard indicata sotto.<byte value="xd"/>Come cartella dati standard viene usata temporaneamente la cartella del programma ..\Temp\Storage.<byte value="xd"/>Se questo messaggio compare ripetutamente, controllare la cartella dati standard.</translation>
    </message>
</context>
<context>
    <name>zep::TfrmHelp</name>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>zep::TfrmMain</name>
    <message>
        <source>Alle Fenster auf Standardgroesse bringen</source>
        <translation>Porta tutte le finestre alla dimensione standard</translation>
    </message>
    <message>
        <source>Alle schliessen</source>
        <translation>Chiudi tutto</translation>
    </message>
    <message>
        <source>Scanauswahl anzeigen</source>
        <translation>Mostra selezione scansioni</translation>
    </message>
    <message>
        <source>Horizontal anordnen</source>
        <translation>Affianca orizzontalmente</translation>
    </message>
    <message>
        <source>Vertikal anordnen</source>
        <translation>Affianca verticalmente</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Avvia scansione</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Fullscreen view</source>
        <translation>Vista a schermo intero</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Avvia scansione</translation>
    </message>
    <message>
        <source> Bitte alle Scan-Fenster schliessen. </source>
        <translation> Chiudere tutte le finestre di scansione. </translation>
    </message>
</context>
</TS>
