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
</context>
</TS>
