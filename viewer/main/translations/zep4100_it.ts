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
    <name>Kamerabild</name>
    <message>
        <source>TooManyImages</source>
        <translation>Troppe immagini</translation>
    </message>
    <message>
        <source>Cam File Not Found</source>
        <translation>File della fotocamera non trovato</translation>
    </message>
    <message>
        <source>Cam file not found</source>
        <translation>File della fotocamera non trovato</translation>
    </message>
    <message>
        <source>Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Impossibile avviare il programma della fotocamera USB_Kamera.<byte value="xd"/>Riprovare.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Modelli di stampa (*.lst)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.jpg *.jpeg)</source>
        <translation>Immagini JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Tutti i file (*)</translation>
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
    <name>TfrmChild</name>
    <message>
        <source>Hochfrequenz-Ultraschall der Haut</source>
        <translation>Ecografia ad alta frequenza della cute</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Bilder (*.jpg)</source>
        <translation>Immagini JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Export erfolgreich.</source>
        <translation>Esportazione riuscita.</translation>
    </message>
    <message>
        <source>Die aktuelle Ansicht wurde erfolgreich<byte value="xd"/>in die Windows-Zwischenablage (Clipboard) uebertragen.</source>
        <translation>La vista corrente è stata trasferita correttamente<byte value="xd"/>negli appunti di Windows.</translation>
    </message>
    <message>
        <source>Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.</source>
        <translation>Il modello di stampa standard non esiste, modificare l&apos;impostazione.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Druckformular-Designer</source>
        <translation>Designer dei moduli di stampa</translation>
    </message>
    <message>
        <source>Die Druckvorlage %1 kann nicht verwendet werden:<byte value="xd"/>%2</source>
        <translation>Il modello di stampa %1 non può essere utilizzato:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Der Bericht wurde gespeichert:<byte value="xd"/>%1</source>
        <translation>Il referto è stato salvato:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exportieren, rechte Maustaste kopiert in Zwischenablage</source>
        <translation>Esporta, il tasto destro del mouse copia negli appunti</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Rohformat 384x1024 Pixel</source>
        <translation>Formato grezzo 384x1024 pixel</translation>
    </message>
    <message>
        <source>Standardformat 768x1024 Pixel</source>
        <translation>Formato standard 768x1024 pixel</translation>
    </message>
    <message>
        <source>Langformat 1152x1024 Pixel</source>
        <translation>Formato lungo 1152x1024 pixel</translation>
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
        <translation>La password inserita non è corretta. Ripetere l&apos;inserimento!</translation>
    </message>
</context>
<context>
    <name>TfrmScanData</name>
    <message>
        <source>Pat.-Nr.:</source>
        <translation>N. paziente:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Geburtstag:</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>Untersucher:</source>
        <translation>Esaminatore:</translation>
    </message>
    <message>
        <source>Lokalisation:</source>
        <translation>Localizzazione:</translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation>Diagnosi:</translation>
    </message>
    <message>
        <source>Skin Group:</source>
        <translation>Tipo di pelle:</translation>
    </message>
    <message>
        <source>Infofeld1:</source>
        <translation>Campo info 1:</translation>
    </message>
    <message>
        <source>Infofeld2:</source>
        <translation>Campo info 2:</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>TfrmScanParams</name>
    <message>
        <source>Es wurde kein Applikator gefunden.<byte value="xd"/>Ueberpruefen Sie die Einstellungen im Hauptmenue<byte value="xd"/>und fuegen Sie gegebenenfalls einen Applikator hinzu.</source>
        <translation>Nessun applicatore trovato.<byte value="xd"/>Controllare le impostazioni nel menu principale<byte value="xd"/>e aggiungere un applicatore se necessario.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom Faktor</source>
        <translation>Fattore di zoom</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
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
    <message>
        <source>Aktiven Ultraschall-Scan speichern unter...</source>
        <translation>Salva scansione ecografica attiva con nome...</translation>
    </message>
    <message>
        <source>im angewaehlten Ordner</source>
        <translation>nella cartella selezionata</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans</source>
        <translation>con i dati paziente della scansione selezionata</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans im selben Verzeichnis</source>
        <translation>con i dati paziente della scansione selezionata nella stessa cartella</translation>
    </message>
    <message>
        <source>nur Auflichtmikroskopie</source>
        <translation>solo dermatoscopia</translation>
    </message>
</context>
<context>
    <name>zep::analysis::PnlMagnetic</name>
    <message>
        <source>Dichtefaktor (Dermis):</source>
        <translation>Densità (derma):</translation>
    </message>
    <message>
        <source>von</source>
        <translation>da</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Destra:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmDichtefaktorVB</name>
    <message>
        <source>Dichtefaktor (Dermis)</source>
        <translation>Fattore di densità (derma)</translation>
    </message>
    <message>
        <source>von</source>
        <translation>da</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Analisi cutanea</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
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
        <translation>Diagramma dello spessore cutaneo</translation>
    </message>
    <message>
        <source>Hautdicke in µm</source>
        <translation>Spessore cutaneo in µm</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Alter in Jahren</source>
        <translation>Età in anni</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmMagneticEmpfindlichkeit</name>
    <message>
        <source>Hautoberfläche (Links)</source>
        <translation>Superficie cutanea (sinistra)</translation>
    </message>
    <message>
        <source>Dermisunterkante (Rechts)</source>
        <translation>Limite inferiore del derma (destra)</translation>
    </message>
</context>
<context>
    <name>zep::analysis::ViewerEvaluations</name>
    <message>
        <source>Hautdicken-Diagramm</source>
        <translation>Diagramma dello spessore cutaneo</translation>
    </message>
    <message>
        <source>Horizontale Linien auf Standard</source>
        <translation>Ripristina le linee orizzontali standard</translation>
    </message>
    <message>
        <source>Aktuelle horizontale Linien speichern</source>
        <translation>Salva le linee orizzontali correnti</translation>
    </message>
    <message>
        <source>Strichstaerke</source>
        <translation>Spessore linea</translation>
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
        <translation>Ecografia cutanea HF</translation>
    </message>
    <message>
        <source>Aufnahme, Verwaltung und
Auswertung von Hautscans

Qt %1</source>
        <translation>Acquisizione, gestione e
valutazione di scansioni cutanee

Qt %1</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmConfig</name>
    <message>
        <source>Automatische Dateinamen-Generierung</source>
        <translation>Generazione automatica dei nomi file</translation>
    </message>
    <message>
        <source>Messungen automatisch exportieren</source>
        <translation>Esporta automaticamente le misurazioni</translation>
    </message>
    <message>
        <source>Auflichtbild automatisch einblenden</source>
        <translation>Mostra automaticamente l&apos;immagine dermatoscopica</translation>
    </message>
    <message>
        <source>Standard Druckvorlage</source>
        <translation>Modello di stampa standard</translation>
    </message>
    <message>
        <source>Standard-Datenverzeichnis:</source>
        <translation>Cartella dati standard:</translation>
    </message>
    <message>
        <source>Digitizer-Board:</source>
        <translation>Scheda di digitalizzazione:</translation>
    </message>
    <message>
        <source>Scan-Dateiname:</source>
        <translation>Nome file scansione:</translation>
    </message>
    <message>
        <source>Limitiere ScanLoop:</source>
        <translation>Limita ScanLoop:</translation>
    </message>
    <message>
        <source>Hautdickenerkennung</source>
        <translation>Rilevamento dello spessore cutaneo</translation>
    </message>
    <message>
        <source>inkl. Eintrittsecho</source>
        <translation>incl. eco d&apos;ingresso</translation>
    </message>
    <message>
        <source>Mitte Eintrittsecho</source>
        <translation>metà eco d&apos;ingresso</translation>
    </message>
    <message>
        <source>ohne Eintrittsecho</source>
        <translation>senza eco d&apos;ingresso</translation>
    </message>
    <message>
        <source>Hautdicke automatisch</source>
        <translation>Spessore cutaneo automatico</translation>
    </message>
    <message>
        <source>Bidirektionaler Scan</source>
        <translation>Scansione bidirezionale</translation>
    </message>
    <message>
        <source>Scans beim Darstellen automatisch filtern</source>
        <translation>Filtra automaticamente le scansioni alla visualizzazione</translation>
    </message>
    <message>
        <source>Aufnahme-Modul</source>
        <translation>Modulo di acquisizione</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuovo stile</translation>
    </message>
    <message>
        <source>Groessenanpassung der Benutzeroberflaeche</source>
        <translation>Adattamento dimensioni interfaccia utente</translation>
    </message>
    <message>
        <source>automatisch (gross ab 900 Zeilen)</source>
        <translation>automatica (grande da 900 righe)</translation>
    </message>
    <message>
        <source>immer klein</source>
        <translation>sempre piccola</translation>
    </message>
    <message>
        <source>immer gross</source>
        <translation>sempre grande</translation>
    </message>
    <message>
        <source>Gain und Tiefe direkt anzeigen</source>
        <translation>Mostra direttamente guadagno e profondità</translation>
    </message>
    <message>
        <source>Selbstdefinierte Labelnamen verwenden</source>
        <translation>Usa nomi etichette personalizzati</translation>
    </message>
    <message>
        <source>Aufnahmemodul als Vollbild anzeigen</source>
        <translation>Mostra il modulo di acquisizione a schermo intero</translation>
    </message>
    <message>
        <source>sTGC in Kopfzeile</source>
        <translation>sTGC nell&apos;intestazione</translation>
    </message>
    <message>
        <source>Scanidentifizierung einblenden</source>
        <translation>Mostra identificazione scansione</translation>
    </message>
    <message>
        <source>Aktuelle Uhrzeit anzeigen</source>
        <translation>Mostra ora corrente</translation>
    </message>
    <message>
        <source>Auto JPG Export:</source>
        <translation>Esportazione JPG automatica:</translation>
    </message>
    <message>
        <source>Standard Farbskala:</source>
        <translation>Scala colori standard:</translation>
    </message>
    <message>
        <source>Kundenname:</source>
        <translation>Nome cliente:</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source> Konfiguration</source>
        <translation> Configurazione</translation>
    </message>
    <message>
        <source>Verfuegbare Applikatoren</source>
        <translation>Applicatori disponibili</translation>
    </message>
    <message>
        <source>Diverse Einstellungen</source>
        <translation>Impostazioni varie</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Vorh.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>N. serie</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lemo LOW / HIGH</source>
        <translation>Lemo LOW / HIGH</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Denominazione:</translation>
    </message>
    <message>
        <source>Applikatoranschluss:</source>
        <translation>Connettore applicatore:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source> Loeschen</source>
        <translation> Elimina</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> &amp;Abbr.</source>
        <translation> &amp;Annulla</translation>
    </message>
    <message>
        <source>Starte mit zuletzt ausgewaehltem Ordner</source>
        <translation>Avvia con l&apos;ultima cartella selezionata</translation>
    </message>
    <message>
        <source>vorherige Scan-Daten automatisch uebernehmen</source>
        <translation>riprendi automaticamente i dati della scansione precedente</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>zep::handoff::TfrmScanParams</name>
    <message>
        <source> Scan Paramater</source>
        <translation> Parametri di scansione</translation>
    </message>
    <message>
        <source>Aktueller Applikator:</source>
        <translation>Applicatore attuale:</translation>
    </message>
    <message>
        <source> Aufnahme &amp;starten</source>
        <translation> A&amp;vvia acquisizione</translation>
    </message>
    <message>
        <source> &amp;Abbruch</source>
        <translation> &amp;Annulla</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmActPicData</name>
    <message>
        <source> Bildinformationen</source>
        <translation> Informazioni immagine</translation>
    </message>
    <message>
        <source>Untersuchungsdaten</source>
        <translation>Dati esame</translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Dati di acquisizione</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Referto</translation>
    </message>
    <message>
        <source>Label speichern</source>
        <translation>Salva etichette</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Audit Trail:</source>
        <translation>Audit trail:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Data di acquisizione:</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>Profondità:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Profondità colore:</translation>
    </message>
    <message>
        <source>Schallkopf:</source>
        <translation>Trasduttore:</translation>
    </message>
    <message>
        <source>Verstaerkung (Gain):</source>
        <translation>Amplificazione (gain):</translation>
    </message>
    <message>
        <source>Punkte pro Zeile (DPL):</source>
        <translation>Punti per riga (DPL):</translation>
    </message>
    <message>
        <source>Anzahl Zeilen:</source>
        <translation>Numero di righe:</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation>Immagine fotocamera</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>Elimina</translation>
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
        <translation>Immagine fotocamera</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmPassword</name>
    <message>
        <source>Passwort-Abfrage</source>
        <translation>Richiesta password</translation>
    </message>
    <message>
        <source>Bitte Passwort eingeben:</source>
        <translation>Inserire la password:</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Passwort aendern</source>
        <translation>Cambia password</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmScanData</name>
    <message>
        <source>Bilddaten eingeben</source>
        <translation>Inserisci dati immagine</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Kamera-Bild</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Importa foto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bild loeschen</source>
        <translation>Elimina immagine</translation>
    </message>
</context>
<context>
    <name>zep::patient::ViewerPatient</name>
    <message>
        <source>Kamera/Bilder</source>
        <translation>Fotocamera/immagini</translation>
    </message>
</context>
<context>
    <name>zep::report::ReportActions</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Modelli di stampa (*.lst)</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>kein Programm zum Bearbeiten gefunden</source>
        <translation>nessun programma di modifica trovato</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>Salva referto come PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DICOM exportieren</source>
        <translation>Esporta DICOM</translation>
    </message>
    <message>
        <source>DICOM (*.dcm)</source>
        <translation>DICOM (*.dcm)</translation>
    </message>
    <message>
        <source>Drucken (auf Standard-Drucker)</source>
        <translation>Stampa (sulla stampante predefinita)</translation>
    </message>
    <message>
        <source>Als PDF neben dem Scan speichern</source>
        <translation>Salva come PDF accanto alla scansione</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>Salva come PDF...</translation>
    </message>
    <message>
        <source>Bild exportieren...</source>
        <translation>Esporta immagine...</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>DICOM exportieren...</source>
        <translation>Esporta DICOM...</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmExport</name>
    <message>
        <source>Export Einstellungen</source>
        <translation>Impostazioni di esportazione</translation>
    </message>
    <message>
        <source>Bild-Format</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>Datei-Format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>mm Balken einblenden</source>
        <translation>Mostra barre mm</translation>
    </message>
    <message>
        <source>Bild um 90 Grad drehen</source>
        <translation>Ruota immagine di 90 gradi</translation>
    </message>
    <message>
        <source>Bildschirmkopie des aktuellen Scans</source>
        <translation>Copia schermo della scansione corrente</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPreviewInfo</name>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Un momento, prego...</translation>
    </message>
    <message>
        <source>die Druckvorschau wird geladen.</source>
        <translation>l&apos;anteprima di stampa è in caricamento.</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPrintChoice</name>
    <message>
        <source>Druckoptionen</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source> &amp;Vorschau mit Standarddruckvorlage</source>
        <translation> Ante&amp;prima con modello standard</translation>
    </message>
    <message>
        <source>&amp;Vorschau mit Auswahl der Vorlage...</source>
        <translation>Anteprima con &amp;scelta del modello...</translation>
    </message>
    <message>
        <source>Druckformular-De&amp;signer</source>
        <translation>&amp;Designer moduli di stampa</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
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
        <translation> Anteprima scansione 3D</translation>
    </message>
</context>
<context>
    <name>zep::series::Tfrm3DPreview</name>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation> Anteprima scansione 3D</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>&amp;Automatischer Durchlauf</source>
        <translation>Scorrimento &amp;automatico</translation>
    </message>
    <message>
        <source> Ausgewaehlte Bilder &amp;oeffnen</source>
        <translation> A&amp;pri immagini selezionate</translation>
    </message>
    <message>
        <source>C-View</source>
        <translation>C-View</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Chiudi</translation>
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
        <translation>1 barra intera (nera o bianca) = 1 mm</translation>
    </message>
    <message>
        <source>Interpolieren</source>
        <translation>Interpola</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmHautvolume</name>
    <message>
        <source>Automatische Hautvolumenberechnung</source>
        <translation>Calcolo automatico del volume cutaneo</translation>
    </message>
    <message>
        <source>Scan-Nummer:</source>
        <translation>Numero scansione:</translation>
    </message>
    <message>
        <source>Volumen:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation>Densità:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
