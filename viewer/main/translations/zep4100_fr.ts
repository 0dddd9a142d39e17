<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FilePreview</name>
    <message>
        <source>Fehler beim Dateizugriff!<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Erreur d&apos;accès au fichier !<byte value="xd"/>Si l&apos;erreur se reproduit,<byte value="xd"/>veuillez contacter le fabricant.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes.<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Erreur lors du chargement de l&apos;image.<byte value="xd"/>Si l&apos;erreur se reproduit,<byte value="xd"/>veuillez contacter le fabricant.</translation>
    </message>
</context>
<context>
    <name>Kamerabild</name>
    <message>
        <source>TooManyImages</source>
        <translation>Trop d&apos;images</translation>
    </message>
    <message>
        <source>Cam File Not Found</source>
        <translation>Fichier caméra introuvable</translation>
    </message>
    <message>
        <source>Cam file not found</source>
        <translation>Fichier caméra introuvable</translation>
    </message>
    <message>
        <source>Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Le programme de caméra USB_Kamera n&apos;a pas pu être démarré.<byte value="xd"/>Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Modèles d&apos;impression (*.lst)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.jpg *.jpeg)</source>
        <translation>Images JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TPicInfo</name>
    <message>
        <source>Diese Zeichen können in der Datei nicht gespeichert werden: %1</source>
        <translation>Ces caractères ne peuvent pas être enregistrés dans le fichier : %1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der ausgewaehlten Bilddatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Erreur lors du chargement du fichier image sélectionné.<byte value="xd"/>Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Datendatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Erreur lors de la création du fichier de données.<byte value="xd"/>Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Erreur lors de l&apos;enregistrement.<byte value="xd"/>Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Die Datei &lt;%1&gt; existiert bereits.<byte value="xd"/>Soll die Datei ueberschrieben werden?</source>
        <translation>Le fichier &lt;%1&gt; existe déjà.<byte value="xd"/>Faut-il écraser le fichier ?</translation>
    </message>
</context>
<context>
    <name>TfrmChanger</name>
    <message>
        <source>unbekannt</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>TfrmChild</name>
    <message>
        <source>Hochfrequenz-Ultraschall der Haut</source>
        <translation>Échographie haute fréquence de la peau</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Bilder (*.jpg)</source>
        <translation>Images JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Export erfolgreich.</source>
        <translation>Exportation réussie.</translation>
    </message>
    <message>
        <source>Die aktuelle Ansicht wurde erfolgreich<byte value="xd"/>in die Windows-Zwischenablage (Clipboard) uebertragen.</source>
        <translation>La vue actuelle a été transférée avec succès<byte value="xd"/>dans le presse-papiers Windows.</translation>
    </message>
    <message>
        <source>Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.</source>
        <translation>Le modèle d&apos;impression standard n&apos;existe pas, veuillez adapter le paramètre.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Druckformular-Designer</source>
        <translation>Concepteur de formulaires d&apos;impression</translation>
    </message>
    <message>
        <source>Die Druckvorlage %1 kann nicht verwendet werden:<byte value="xd"/>%2</source>
        <translation>Le modèle d&apos;impression %1 ne peut pas être utilisé :<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Der Bericht wurde gespeichert:<byte value="xd"/>%1</source>
        <translation>Le rapport a été enregistré :<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exportieren, rechte Maustaste kopiert in Zwischenablage</source>
        <translation>Exporter, le bouton droit de la souris copie dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Rohformat 384x1024 Pixel</source>
        <translation>Format brut 384x1024 pixels</translation>
    </message>
    <message>
        <source>Standardformat 768x1024 Pixel</source>
        <translation>Format standard 768x1024 pixels</translation>
    </message>
    <message>
        <source>Langformat 1152x1024 Pixel</source>
        <translation>Format long 1152x1024 pixels</translation>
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
        <translation>Le mot de passe saisi est incorrect. Veuillez recommencer la saisie !</translation>
    </message>
</context>
<context>
    <name>TfrmScanData</name>
    <message>
        <source>Pat.-Nr.:</source>
        <translation>N° patient :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Geburtstag:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>Untersucher:</source>
        <translation>Examinateur :</translation>
    </message>
    <message>
        <source>Lokalisation:</source>
        <translation>Localisation :</translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation>Diagnostic :</translation>
    </message>
    <message>
        <source>Skin Group:</source>
        <translation>Type de peau :</translation>
    </message>
    <message>
        <source>Infofeld1:</source>
        <translation>Champ info 1 :</translation>
    </message>
    <message>
        <source>Infofeld2:</source>
        <translation>Champ info 2 :</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Remarques :</translation>
    </message>
</context>
<context>
    <name>TfrmScanParams</name>
    <message>
        <source>Es wurde kein Applikator gefunden.<byte value="xd"/>Ueberpruefen Sie die Einstellungen im Hauptmenue<byte value="xd"/>und fuegen Sie gegebenenfalls einen Applikator hinzu.</source>
        <translation>Aucun applicateur n&apos;a été trouvé.<byte value="xd"/>Vérifiez les paramètres dans le menu principal<byte value="xd"/>et ajoutez un applicateur si nécessaire.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom Faktor</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UnitMain</name>
    <message>
        <source>Es wurden Scans im temporaeren Datenordner gefunden.</source>
        <translation>Des scans ont été trouvés dans le dossier de données temporaire.</translation>
    </message>
    <message>
        <source>Sollen diese in den Standard-Daten-Ordner verschoben werden?</source>
        <translation>Faut-il les déplacer dans le dossier de données standard ?</translation>
    </message>
    <message>
        <source>Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.<byte value="xd"/>Es wird voruebergehend der Programmordner ..\Temp\Storage als Standard-Daten-Ordner eingestellt.<byte value="xd"/>Sollte diese Meldung wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.</source>
        <translation>Le dossier de données standard indiqué ci-dessous est introuvable.<byte value="xd"/>Le dossier du programme ..\Temp\Storage est utilisé provisoirement comme dossier de données standard.<byte value="xd"/>Si ce message apparaît de nouveau, vérifiez votre dossier de données standard.</translation>
    </message>
</context>
<context>
    <name>zep::TfrmHelp</name>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>zep::TfrmMain</name>
    <message>
        <source>Alle Fenster auf Standardgroesse bringen</source>
        <translation>Ramener toutes les fenêtres à la taille standard</translation>
    </message>
    <message>
        <source>Alle schliessen</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Scanauswahl anzeigen</source>
        <translation>Afficher la sélection des scans</translation>
    </message>
    <message>
        <source>Horizontal anordnen</source>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <source>Vertikal anordnen</source>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Lancer le scan</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Fullscreen view</source>
        <translation>Affichage plein écran</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Lancer le scan</translation>
    </message>
    <message>
        <source> Bitte alle Scan-Fenster schliessen. </source>
        <translation> Veuillez fermer toutes les fenêtres de scan. </translation>
    </message>
    <message>
        <source>Aktiven Ultraschall-Scan speichern unter...</source>
        <translation>Enregistrer le scan échographique actif sous...</translation>
    </message>
    <message>
        <source>im angewaehlten Ordner</source>
        <translation>dans le dossier sélectionné</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans</source>
        <translation>avec les données patient du scan sélectionné</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans im selben Verzeichnis</source>
        <translation>avec les données patient du scan sélectionné dans le même dossier</translation>
    </message>
    <message>
        <source>nur Auflichtmikroskopie</source>
        <translation>dermoscopie uniquement</translation>
    </message>
</context>
<context>
    <name>zep::analysis::PnlMagnetic</name>
    <message>
        <source>Dichtefaktor (Dermis):</source>
        <translation>Densité (derme) :</translation>
    </message>
    <message>
        <source>von</source>
        <translation>de</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmDichtefaktorVB</name>
    <message>
        <source>Dichtefaktor (Dermis)</source>
        <translation>Facteur de densité (derme)</translation>
    </message>
    <message>
        <source>von</source>
        <translation>de</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Analyse cutanée</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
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
        <translation>Diagramme d&apos;épaisseur cutanée</translation>
    </message>
    <message>
        <source>Hautdicke in µm</source>
        <translation>Épaisseur cutanée en µm</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Alter in Jahren</source>
        <translation>Âge en années</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmMagneticEmpfindlichkeit</name>
    <message>
        <source>Hautoberfläche (Links)</source>
        <translation>Surface cutanée (gauche)</translation>
    </message>
    <message>
        <source>Dermisunterkante (Rechts)</source>
        <translation>Limite inférieure du derme (droite)</translation>
    </message>
</context>
<context>
    <name>zep::analysis::ViewerEvaluations</name>
    <message>
        <source>Hautdicken-Diagramm</source>
        <translation>Diagramme d&apos;épaisseur cutanée</translation>
    </message>
    <message>
        <source>Horizontale Linien auf Standard</source>
        <translation>Rétablir les lignes horizontales standard</translation>
    </message>
    <message>
        <source>Aktuelle horizontale Linien speichern</source>
        <translation>Enregistrer les lignes horizontales actuelles</translation>
    </message>
    <message>
        <source>Strichstaerke</source>
        <translation>Épaisseur du trait</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmAbout</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Hochfrequenz-Hautsonografie</source>
        <translation>Échographie cutanée HF</translation>
    </message>
    <message>
        <source>Aufnahme, Verwaltung und
Auswertung von Hautscans

Qt %1</source>
        <translation>Acquisition, gestion et
évaluation de scans cutanés

Qt %1</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Fermer</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmConfig</name>
    <message>
        <source>Automatische Dateinamen-Generierung</source>
        <translation>Génération automatique des noms de fichier</translation>
    </message>
    <message>
        <source>Messungen automatisch exportieren</source>
        <translation>Exporter automatiquement les mesures</translation>
    </message>
    <message>
        <source>Auflichtbild automatisch einblenden</source>
        <translation>Afficher automatiquement l&apos;image de dermoscopie</translation>
    </message>
    <message>
        <source>Standard Druckvorlage</source>
        <translation>Modèle d&apos;impression standard</translation>
    </message>
    <message>
        <source>Standard-Datenverzeichnis:</source>
        <translation>Dossier de données standard :</translation>
    </message>
    <message>
        <source>Digitizer-Board:</source>
        <translation>Carte de numérisation :</translation>
    </message>
    <message>
        <source>Scan-Dateiname:</source>
        <translation>Nom de fichier du scan :</translation>
    </message>
    <message>
        <source>Limitiere ScanLoop:</source>
        <translation>Limiter ScanLoop :</translation>
    </message>
    <message>
        <source>Hautdickenerkennung</source>
        <translation>Détection de l&apos;épaisseur cutanée</translation>
    </message>
    <message>
        <source>inkl. Eintrittsecho</source>
        <translation>avec écho d&apos;entrée</translation>
    </message>
    <message>
        <source>Mitte Eintrittsecho</source>
        <translation>milieu de l&apos;écho d&apos;entrée</translation>
    </message>
    <message>
        <source>ohne Eintrittsecho</source>
        <translation>sans écho d&apos;entrée</translation>
    </message>
    <message>
        <source>Hautdicke automatisch</source>
        <translation>Épaisseur cutanée automatique</translation>
    </message>
    <message>
        <source>Bidirektionaler Scan</source>
        <translation>Scan bidirectionnel</translation>
    </message>
    <message>
        <source>Scans beim Darstellen automatisch filtern</source>
        <translation>Filtrer automatiquement les scans à l&apos;affichage</translation>
    </message>
    <message>
        <source>Aufnahme-Modul</source>
        <translation>Module d&apos;acquisition</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nouveau style</translation>
    </message>
    <message>
        <source>Groessenanpassung der Benutzeroberflaeche</source>
        <translation>Mise à l&apos;échelle de l&apos;interface utilisateur</translation>
    </message>
    <message>
        <source>automatisch (gross ab 900 Zeilen)</source>
        <translation>automatique (grande à partir de 900 lignes)</translation>
    </message>
    <message>
        <source>immer klein</source>
        <translation>toujours petite</translation>
    </message>
    <message>
        <source>immer gross</source>
        <translation>toujours grande</translation>
    </message>
    <message>
        <source>Gain und Tiefe direkt anzeigen</source>
        <translation>Afficher directement le gain et la profondeur</translation>
    </message>
    <message>
        <source>Selbstdefinierte Labelnamen verwenden</source>
        <translation>Utiliser des noms de libellés personnalisés</translation>
    </message>
    <message>
        <source>Aufnahmemodul als Vollbild anzeigen</source>
        <translation>Afficher le module d&apos;acquisition en plein écran</translation>
    </message>
    <message>
        <source>sTGC in Kopfzeile</source>
        <translation>sTGC dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>Scanidentifizierung einblenden</source>
        <translation>Afficher l&apos;identification du scan</translation>
    </message>
    <message>
        <source>Aktuelle Uhrzeit anzeigen</source>
        <translation>Afficher l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>Auto JPG Export:</source>
        <translation>Export JPG auto :</translation>
    </message>
    <message>
        <source>Standard Farbskala:</source>
        <translation>Échelle de couleurs standard :</translation>
    </message>
    <message>
        <source>Kundenname:</source>
        <translation>Nom du client :</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source> Konfiguration</source>
        <translation> Configuration</translation>
    </message>
    <message>
        <source>Verfuegbare Applikatoren</source>
        <translation>Applicateurs disponibles</translation>
    </message>
    <message>
        <source>Diverse Einstellungen</source>
        <translation>Paramètres divers</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Vorh.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>N° série</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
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
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Désignation :</translation>
    </message>
    <message>
        <source>Applikatoranschluss:</source>
        <translation>Connecteur de l&apos;applicateur :</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source> Loeschen</source>
        <translation> Supprimer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> &amp;Abbr.</source>
        <translation> &amp;Annuler</translation>
    </message>
    <message>
        <source>Starte mit zuletzt ausgewaehltem Ordner</source>
        <translation>Démarrer avec le dernier dossier sélectionné</translation>
    </message>
    <message>
        <source>vorherige Scan-Daten automatisch uebernehmen</source>
        <translation>reprendre automatiquement les données du scan précédent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>zep::handoff::TfrmScanParams</name>
    <message>
        <source> Scan Paramater</source>
        <translation> Paramètres de scan</translation>
    </message>
    <message>
        <source>Aktueller Applikator:</source>
        <translation>Applicateur actuel :</translation>
    </message>
    <message>
        <source> Aufnahme &amp;starten</source>
        <translation> &amp;Démarrer l&apos;acquisition</translation>
    </message>
    <message>
        <source> &amp;Abbruch</source>
        <translation> &amp;Annuler</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmActPicData</name>
    <message>
        <source> Bildinformationen</source>
        <translation> Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Untersuchungsdaten</source>
        <translation>Données d&apos;examen</translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Données d&apos;acquisition</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Label speichern</source>
        <translation>Enregistrer les libellés</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Audit Trail:</source>
        <translation>Piste d&apos;audit :</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Date d&apos;acquisition :</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>Profondeur :</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Profondeur de couleur :</translation>
    </message>
    <message>
        <source>Schallkopf:</source>
        <translation>Transducteur :</translation>
    </message>
    <message>
        <source>Verstaerkung (Gain):</source>
        <translation>Amplification (gain) :</translation>
    </message>
    <message>
        <source>Punkte pro Zeile (DPL):</source>
        <translation>Points par ligne (DPL) :</translation>
    </message>
    <message>
        <source>Anzahl Zeilen:</source>
        <translation>Nombre de lignes :</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation>Image caméra</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>Supprimer</translation>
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
        <translation>Image caméra</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmPassword</name>
    <message>
        <source>Passwort-Abfrage</source>
        <translation>Saisie du mot de passe</translation>
    </message>
    <message>
        <source>Bitte Passwort eingeben:</source>
        <translation>Veuillez saisir le mot de passe :</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Passwort aendern</source>
        <translation>Modifier le mot de passe</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmScanData</name>
    <message>
        <source>Bilddaten eingeben</source>
        <translation>Saisir les données de l&apos;image</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Kamera-Bild</source>
        <translation>Image caméra</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Importer image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bild loeschen</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
</context>
<context>
    <name>zep::patient::ViewerPatient</name>
    <message>
        <source>Kamera/Bilder</source>
        <translation>Caméra/images</translation>
    </message>
</context>
<context>
    <name>zep::report::ReportActions</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Modèles d&apos;impression (*.lst)</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>kein Programm zum Bearbeiten gefunden</source>
        <translation>aucun programme d&apos;édition trouvé</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DICOM exportieren</source>
        <translation>Exporter en DICOM</translation>
    </message>
    <message>
        <source>DICOM (*.dcm)</source>
        <translation>DICOM (*.dcm)</translation>
    </message>
    <message>
        <source>Drucken (auf Standard-Drucker)</source>
        <translation>Imprimer (sur l&apos;imprimante par défaut)</translation>
    </message>
    <message>
        <source>Als PDF neben dem Scan speichern</source>
        <translation>Enregistrer en PDF à côté du scan</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Bild exportieren...</source>
        <translation>Exporter l&apos;image...</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>DICOM exportieren...</source>
        <translation>Exporter en DICOM...</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmExport</name>
    <message>
        <source>Export Einstellungen</source>
        <translation>Paramètres d&apos;exportation</translation>
    </message>
    <message>
        <source>Bild-Format</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Datei-Format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>mm Balken einblenden</source>
        <translation>Afficher les barres mm</translation>
    </message>
    <message>
        <source>Bild um 90 Grad drehen</source>
        <translation>Faire pivoter l&apos;image de 90 degrés</translation>
    </message>
    <message>
        <source>Bildschirmkopie des aktuellen Scans</source>
        <translation>Copie d&apos;écran du scan actuel</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPreviewInfo</name>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Un instant, s&apos;il vous plaît...</translation>
    </message>
    <message>
        <source>die Druckvorschau wird geladen.</source>
        <translation>l&apos;aperçu avant impression est en cours de chargement.</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPrintChoice</name>
    <message>
        <source>Druckoptionen</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source> &amp;Vorschau mit Standarddruckvorlage</source>
        <translation> A&amp;perçu avec le modèle standard</translation>
    </message>
    <message>
        <source>&amp;Vorschau mit Auswahl der Vorlage...</source>
        <translation>Aperçu avec choix du &amp;modèle...</translation>
    </message>
    <message>
        <source>Druckformular-De&amp;signer</source>
        <translation>&amp;Concepteur de formulaires</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annuler</translation>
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
        <translation> Aperçu du scan 3D</translation>
    </message>
</context>
<context>
    <name>zep::series::Tfrm3DPreview</name>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation> Aperçu du scan 3D</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>&amp;Automatischer Durchlauf</source>
        <translation>Défilement &amp;automatique</translation>
    </message>
    <message>
        <source> Ausgewaehlte Bilder &amp;oeffnen</source>
        <translation> &amp;Ouvrir les images sélectionnées</translation>
    </message>
    <message>
        <source>C-View</source>
        <translation>C-View</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Fermer</translation>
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
        <translation>1 barre entière (noire ou blanche) = 1 mm</translation>
    </message>
    <message>
        <source>Interpolieren</source>
        <translation>Interpoler</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmHautvolume</name>
    <message>
        <source>Automatische Hautvolumenberechnung</source>
        <translation>Calcul automatique du volume cutané</translation>
    </message>
    <message>
        <source>Scan-Nummer:</source>
        <translation>Numéro de scan :</translation>
    </message>
    <message>
        <source>Volumen:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation>Densité :</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
