<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FilePreview</name>
    <message>
        <source>Fehler beim Dateizugriff!<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Ошибка доступа к файлу!<byte value="xd"/>Если ошибка повторится,<byte value="xd"/>обратитесь, пожалуйста, к производителю.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes.<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>Ошибка при загрузке изображения.<byte value="xd"/>Если ошибка повторится,<byte value="xd"/>обратитесь, пожалуйста, к производителю.</translation>
    </message>
</context>
<context>
    <name>TPicInfo</name>
    <message>
        <source>Diese Zeichen können in der Datei nicht gespeichert werden: %1</source>
        <translation>Эти символы нельзя сохранить в файле: %1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der ausgewaehlten Bilddatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Ошибка при загрузке выбранного файла изображения.<byte value="xd"/>Пожалуйста, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Datendatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Ошибка при создании файла данных.<byte value="xd"/>Пожалуйста, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Ошибка при сохранении.<byte value="xd"/>Пожалуйста, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Die Datei &lt;%1&gt; existiert bereits.<byte value="xd"/>Soll die Datei ueberschrieben werden?</source>
        <translation>Файл &lt;%1&gt; уже существует.<byte value="xd"/>Перезаписать файл?</translation>
    </message>
</context>
<context>
    <name>TfrmChanger</name>
    <message>
        <source>unbekannt</source>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>UnitMain</name>
    <message>
        <source>Es wurden Scans im temporaeren Datenordner gefunden.</source>
        <translation>Во временной папке данных найдены сканы.</translation>
    </message>
    <message>
        <source>Sollen diese in den Standard-Daten-Ordner verschoben werden?</source>
        <translation>Переместить их в стандартную папку данных?</translation>
    </message>
    <message>
        <source>Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.<byte value="xd"/>Es wird voruebergehend der Programmordner ..\Temp\Storage als Standard-Daten-Ordner eingestellt.<byte value="xd"/>Sollte diese Meldung wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.</source>
        <translation>Стандартная папка данных, указанная ниже, не найдена.<byte value="xd"/>Временно в качестве стандартной папки данных используется папка программы ..\Temp\Storage.<byte value="xd"/>Если это сообщение появляется повторно, проверьте стандартную папку данных.</translation>
    </message>
</context>
<context>
    <name>zep::TfrmHelp</name>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>zep::TfrmMain</name>
    <message>
        <source>Alle Fenster auf Standardgroesse bringen</source>
        <translation>Привести все окна к стандартному размеру</translation>
    </message>
    <message>
        <source>Alle schliessen</source>
        <translation>Закрыть все</translation>
    </message>
    <message>
        <source>Scanauswahl anzeigen</source>
        <translation>Показать выбор сканов</translation>
    </message>
    <message>
        <source>Horizontal anordnen</source>
        <translation>Расположить горизонтально</translation>
    </message>
    <message>
        <source>Vertikal anordnen</source>
        <translation>Расположить вертикально</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Начать скан</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Fullscreen view</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Начать скан</translation>
    </message>
    <message>
        <source> Bitte alle Scan-Fenster schliessen. </source>
        <translation> Пожалуйста, закройте все окна сканов. </translation>
    </message>
</context>
</TS>
