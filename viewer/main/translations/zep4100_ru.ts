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
    <name>Kamerabild</name>
    <message>
        <source>TooManyImages</source>
        <translation>Слишком много изображений</translation>
    </message>
    <message>
        <source>Cam File Not Found</source>
        <translation>Файл камеры не найден</translation>
    </message>
    <message>
        <source>Cam file not found</source>
        <translation>Файл камеры не найден</translation>
    </message>
    <message>
        <source>Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>Не удалось запустить программу камеры USB_Kamera.<byte value="xd"/>Пожалуйста, попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Шаблоны печати (*.lst)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.jpg *.jpeg)</source>
        <translation>Изображения JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Импортировать изображение</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Все файлы (*)</translation>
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
    <name>TfrmChild</name>
    <message>
        <source>Hochfrequenz-Ultraschall der Haut</source>
        <translation>Высокочастотное ультразвуковое исследование кожи</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Bilder (*.jpg)</source>
        <translation>Изображения JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Export erfolgreich.</source>
        <translation>Экспорт выполнен успешно.</translation>
    </message>
    <message>
        <source>Die aktuelle Ansicht wurde erfolgreich<byte value="xd"/>in die Windows-Zwischenablage (Clipboard) uebertragen.</source>
        <translation>Текущий вид успешно<byte value="xd"/>скопирован в буфер обмена Windows.</translation>
    </message>
    <message>
        <source>Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.</source>
        <translation>Стандартный шаблон печати не существует, пожалуйста, измените настройку.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Druckformular-Designer</source>
        <translation>Конструктор форм печати</translation>
    </message>
    <message>
        <source>Die Druckvorlage %1 kann nicht verwendet werden:<byte value="xd"/>%2</source>
        <translation>Шаблон печати %1 не может быть использован:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Der Bericht wurde gespeichert:<byte value="xd"/>%1</source>
        <translation>Отчёт сохранён:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exportieren, rechte Maustaste kopiert in Zwischenablage</source>
        <translation>Экспорт, правая кнопка мыши копирует в буфер обмена</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Rohformat 384x1024 Pixel</source>
        <translation>Исходный формат 384x1024 пикселей</translation>
    </message>
    <message>
        <source>Standardformat 768x1024 Pixel</source>
        <translation>Стандартный формат 768x1024 пикселей</translation>
    </message>
    <message>
        <source>Langformat 1152x1024 Pixel</source>
        <translation>Длинный формат 1152x1024 пикселей</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Точечный рисунок</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Das eingegebene Passwort ist nicht korrekt. Bitte Eingabe wiederholen!</source>
        <translation>Введённый пароль неверен. Пожалуйста, повторите ввод!</translation>
    </message>
</context>
<context>
    <name>TfrmScanData</name>
    <message>
        <source>Pat.-Nr.:</source>
        <translation>№ пациента:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Geburtstag:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Untersucher:</source>
        <translation>Исследователь:</translation>
    </message>
    <message>
        <source>Lokalisation:</source>
        <translation>Локализация:</translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation>Диагноз:</translation>
    </message>
    <message>
        <source>Skin Group:</source>
        <translation>Тип кожи:</translation>
    </message>
    <message>
        <source>Infofeld1:</source>
        <translation>Инфополе 1:</translation>
    </message>
    <message>
        <source>Infofeld2:</source>
        <translation>Инфополе 2:</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Примечания:</translation>
    </message>
</context>
<context>
    <name>TfrmScanParams</name>
    <message>
        <source>Es wurde kein Applikator gefunden.<byte value="xd"/>Ueberpruefen Sie die Einstellungen im Hauptmenue<byte value="xd"/>und fuegen Sie gegebenenfalls einen Applikator hinzu.</source>
        <translation>Аппликатор не найден.<byte value="xd"/>Проверьте настройки в главном меню<byte value="xd"/>и при необходимости добавьте аппликатор.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom Faktor</source>
        <translation>Коэффициент масштаба</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Закрыть</translation>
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
    <message>
        <source>Aktiven Ultraschall-Scan speichern unter...</source>
        <translation>Сохранить активный ультразвуковой скан как...</translation>
    </message>
    <message>
        <source>im angewaehlten Ordner</source>
        <translation>в выбранной папке</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans</source>
        <translation>с данными пациента выбранного скана</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans im selben Verzeichnis</source>
        <translation>с данными пациента выбранного скана в той же папке</translation>
    </message>
    <message>
        <source>nur Auflichtmikroskopie</source>
        <translation>только дерматоскопия</translation>
    </message>
</context>
<context>
    <name>zep::analysis::PnlMagnetic</name>
    <message>
        <source>Dichtefaktor (Dermis):</source>
        <translation>Плотность (дерма):</translation>
    </message>
    <message>
        <source>von</source>
        <translation>от</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Справа:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmDichtefaktorVB</name>
    <message>
        <source>Dichtefaktor (Dermis)</source>
        <translation>Коэффициент плотности (дерма)</translation>
    </message>
    <message>
        <source>von</source>
        <translation>от</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Анализ кожи</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Плотность</translation>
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
        <translation>Диаграмма толщины кожи</translation>
    </message>
    <message>
        <source>Hautdicke in µm</source>
        <translation>Толщина кожи в µm</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Alter in Jahren</source>
        <translation>Возраст в годах</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmMagneticEmpfindlichkeit</name>
    <message>
        <source>Hautoberfläche (Links)</source>
        <translation>Поверхность кожи (слева)</translation>
    </message>
    <message>
        <source>Dermisunterkante (Rechts)</source>
        <translation>Нижняя граница дермы (справа)</translation>
    </message>
</context>
<context>
    <name>zep::analysis::ViewerEvaluations</name>
    <message>
        <source>Hautdicken-Diagramm</source>
        <translation>Диаграмма толщины кожи</translation>
    </message>
    <message>
        <source>Horizontale Linien auf Standard</source>
        <translation>Вернуть горизонтальные линии по умолчанию</translation>
    </message>
    <message>
        <source>Aktuelle horizontale Linien speichern</source>
        <translation>Сохранить текущие горизонтальные линии</translation>
    </message>
    <message>
        <source>Strichstaerke</source>
        <translation>Толщина линии</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmAbout</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Hochfrequenz-Hautsonografie</source>
        <translation>ВЧ-сонография кожи</translation>
    </message>
    <message>
        <source>Aufnahme, Verwaltung und
Auswertung von Hautscans

Qt %1</source>
        <translation>Запись, управление и
анализ сканов кожи

Qt %1</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmConfig</name>
    <message>
        <source>Automatische Dateinamen-Generierung</source>
        <translation>Автоматическое создание имён файлов</translation>
    </message>
    <message>
        <source>Messungen automatisch exportieren</source>
        <translation>Автоматически экспортировать измерения</translation>
    </message>
    <message>
        <source>Auflichtbild automatisch einblenden</source>
        <translation>Автоматически показывать дерматоскопическое изображение</translation>
    </message>
    <message>
        <source>Standard Druckvorlage</source>
        <translation>Стандартный шаблон печати</translation>
    </message>
    <message>
        <source>Standard-Datenverzeichnis:</source>
        <translation>Стандартная папка данных:</translation>
    </message>
    <message>
        <source>Digitizer-Board:</source>
        <translation>Плата оцифровки:</translation>
    </message>
    <message>
        <source>Scan-Dateiname:</source>
        <translation>Имя файла скана:</translation>
    </message>
    <message>
        <source>Limitiere ScanLoop:</source>
        <translation>Ограничить ScanLoop:</translation>
    </message>
    <message>
        <source>Hautdickenerkennung</source>
        <translation>Определение толщины кожи</translation>
    </message>
    <message>
        <source>inkl. Eintrittsecho</source>
        <translation>вкл. входное эхо</translation>
    </message>
    <message>
        <source>Mitte Eintrittsecho</source>
        <translation>середина входного эха</translation>
    </message>
    <message>
        <source>ohne Eintrittsecho</source>
        <translation>без входного эха</translation>
    </message>
    <message>
        <source>Hautdicke automatisch</source>
        <translation>Толщина кожи автоматически</translation>
    </message>
    <message>
        <source>Bidirektionaler Scan</source>
        <translation>Двунаправленное сканирование</translation>
    </message>
    <message>
        <source>Scans beim Darstellen automatisch filtern</source>
        <translation>Автоматически фильтровать сканы при отображении</translation>
    </message>
    <message>
        <source>Aufnahme-Modul</source>
        <translation>Модуль записи</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Новый стиль</translation>
    </message>
    <message>
        <source>Groessenanpassung der Benutzeroberflaeche</source>
        <translation>Масштабирование интерфейса</translation>
    </message>
    <message>
        <source>automatisch (gross ab 900 Zeilen)</source>
        <translation>автоматически (крупный от 900 строк)</translation>
    </message>
    <message>
        <source>immer klein</source>
        <translation>всегда мелкий</translation>
    </message>
    <message>
        <source>immer gross</source>
        <translation>всегда крупный</translation>
    </message>
    <message>
        <source>Gain und Tiefe direkt anzeigen</source>
        <translation>Показывать усиление и глубину напрямую</translation>
    </message>
    <message>
        <source>Selbstdefinierte Labelnamen verwenden</source>
        <translation>Использовать собственные названия полей</translation>
    </message>
    <message>
        <source>Aufnahmemodul als Vollbild anzeigen</source>
        <translation>Показывать модуль записи на весь экран</translation>
    </message>
    <message>
        <source>sTGC in Kopfzeile</source>
        <translation>sTGC в заголовке</translation>
    </message>
    <message>
        <source>Scanidentifizierung einblenden</source>
        <translation>Показывать идентификацию скана</translation>
    </message>
    <message>
        <source>Aktuelle Uhrzeit anzeigen</source>
        <translation>Показывать текущее время</translation>
    </message>
    <message>
        <source>Auto JPG Export:</source>
        <translation>Автоэкспорт JPG:</translation>
    </message>
    <message>
        <source>Standard Farbskala:</source>
        <translation>Стандартная цветовая шкала:</translation>
    </message>
    <message>
        <source>Kundenname:</source>
        <translation>Имя клиента:</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source> Konfiguration</source>
        <translation> Конфигурация</translation>
    </message>
    <message>
        <source>Verfuegbare Applikatoren</source>
        <translation>Доступные аппликаторы</translation>
    </message>
    <message>
        <source>Diverse Einstellungen</source>
        <translation>Прочие настройки</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Vorh.</source>
        <translation>Дост.</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Сер. №</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Lemo LOW / HIGH</source>
        <translation>Lemo LOW / HIGH</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Наименование:</translation>
    </message>
    <message>
        <source>Applikatoranschluss:</source>
        <translation>Разъём аппликатора:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source> Loeschen</source>
        <translation> Удалить</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> &amp;Abbr.</source>
        <translation> &amp;Отмена</translation>
    </message>
    <message>
        <source>Starte mit zuletzt ausgewaehltem Ordner</source>
        <translation>Начинать с последней выбранной папки</translation>
    </message>
    <message>
        <source>vorherige Scan-Daten automatisch uebernehmen</source>
        <translation>автоматически переносить данные предыдущего скана</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>zep::handoff::TfrmScanParams</name>
    <message>
        <source> Scan Paramater</source>
        <translation> Параметры сканирования</translation>
    </message>
    <message>
        <source>Aktueller Applikator:</source>
        <translation>Текущий аппликатор:</translation>
    </message>
    <message>
        <source> Aufnahme &amp;starten</source>
        <translation> &amp;Начать запись</translation>
    </message>
    <message>
        <source> &amp;Abbruch</source>
        <translation> &amp;Отмена</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmActPicData</name>
    <message>
        <source> Bildinformationen</source>
        <translation> Информация об изображении</translation>
    </message>
    <message>
        <source>Untersuchungsdaten</source>
        <translation>Данные исследования</translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Данные записи</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Label speichern</source>
        <translation>Сохранить подписи</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Audit Trail:</source>
        <translation>Журнал изменений:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Дата записи:</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>Глубина:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Глубина цвета:</translation>
    </message>
    <message>
        <source>Schallkopf:</source>
        <translation>Датчик:</translation>
    </message>
    <message>
        <source>Verstaerkung (Gain):</source>
        <translation>Усиление (gain):</translation>
    </message>
    <message>
        <source>Punkte pro Zeile (DPL):</source>
        <translation>Точек на строку (DPL):</translation>
    </message>
    <message>
        <source>Anzahl Zeilen:</source>
        <translation>Количество строк:</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>Нет изображений</translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation>Снимок камеры</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>Удалить</translation>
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
        <translation>Снимок камеры</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmPassword</name>
    <message>
        <source>Passwort-Abfrage</source>
        <translation>Запрос пароля</translation>
    </message>
    <message>
        <source>Bitte Passwort eingeben:</source>
        <translation>Пожалуйста, введите пароль:</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Passwort aendern</source>
        <translation>Изменить пароль</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmScanData</name>
    <message>
        <source>Bilddaten eingeben</source>
        <translation>Ввод данных изображения</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Kamera-Bild</source>
        <translation>Снимок камеры</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>Импорт снимка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bild loeschen</source>
        <translation>Удалить изображение</translation>
    </message>
</context>
<context>
    <name>zep::patient::ViewerPatient</name>
    <message>
        <source>Kamera/Bilder</source>
        <translation>Камера/изображения</translation>
    </message>
</context>
<context>
    <name>zep::report::ReportActions</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>Шаблоны печати (*.lst)</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>kein Programm zum Bearbeiten gefunden</source>
        <translation>не найдена программа для редактирования</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>Сохранить отчёт в PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DICOM exportieren</source>
        <translation>Экспорт DICOM</translation>
    </message>
    <message>
        <source>DICOM (*.dcm)</source>
        <translation>DICOM (*.dcm)</translation>
    </message>
    <message>
        <source>Drucken (auf Standard-Drucker)</source>
        <translation>Печать (на принтер по умолчанию)</translation>
    </message>
    <message>
        <source>Als PDF neben dem Scan speichern</source>
        <translation>Сохранить в PDF рядом со сканом</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>Сохранить в PDF...</translation>
    </message>
    <message>
        <source>Bild exportieren...</source>
        <translation>Экспорт изображения...</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>DICOM exportieren...</source>
        <translation>Экспорт DICOM...</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmExport</name>
    <message>
        <source>Export Einstellungen</source>
        <translation>Настройки экспорта</translation>
    </message>
    <message>
        <source>Bild-Format</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>Datei-Format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>mm Balken einblenden</source>
        <translation>Показать шкалы mm</translation>
    </message>
    <message>
        <source>Bild um 90 Grad drehen</source>
        <translation>Повернуть изображение на 90 градусов</translation>
    </message>
    <message>
        <source>Bildschirmkopie des aktuellen Scans</source>
        <translation>Снимок экрана текущего скана</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPreviewInfo</name>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Подождите, пожалуйста...</translation>
    </message>
    <message>
        <source>die Druckvorschau wird geladen.</source>
        <translation>загружается предварительный просмотр.</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPrintChoice</name>
    <message>
        <source>Druckoptionen</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source> &amp;Vorschau mit Standarddruckvorlage</source>
        <translation> &amp;Просмотр со стандартным шаблоном</translation>
    </message>
    <message>
        <source>&amp;Vorschau mit Auswahl der Vorlage...</source>
        <translation>Просмотр с &amp;выбором шаблона...</translation>
    </message>
    <message>
        <source>Druckformular-De&amp;signer</source>
        <translation>&amp;Конструктор форм</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Отмена</translation>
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
        <translation> Предпросмотр 3D-скана</translation>
    </message>
</context>
<context>
    <name>zep::series::Tfrm3DPreview</name>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation> Предпросмотр 3D-скана</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>&amp;Automatischer Durchlauf</source>
        <translation>&amp;Автоматический просмотр</translation>
    </message>
    <message>
        <source> Ausgewaehlte Bilder &amp;oeffnen</source>
        <translation> &amp;Открыть выбранные изображения</translation>
    </message>
    <message>
        <source>C-View</source>
        <translation>C-View</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> &amp;Закрыть</translation>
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
        <translation>1 целая полоса (чёрная или белая) = 1 mm</translation>
    </message>
    <message>
        <source>Interpolieren</source>
        <translation>Интерполировать</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmHautvolume</name>
    <message>
        <source>Automatische Hautvolumenberechnung</source>
        <translation>Автоматический расчёт объёма кожи</translation>
    </message>
    <message>
        <source>Scan-Nummer:</source>
        <translation>Номер скана:</translation>
    </message>
    <message>
        <source>Volumen:</source>
        <translation>Объём:</translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation>Плотность:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
