<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>zep::scan::SlowPcDialog</name>
    <message>
        <source>Langsamer PC</source>
        <translation>Медленный ПК</translation>
    </message>
    <message>
        <source>Der PC ist für die Anwendung zu langsam.</source>
        <translation>Компьютер слишком медленный для этого приложения.</translation>
    </message>
    <message>
        <source>Bitte beenden Sie alle nicht benötigten</source>
        <translation>Пожалуйста, закройте все ненужные</translation>
    </message>
    <message>
        <source>Anwendungen und versuchen es erneut.</source>
        <translation>приложения и попробуйте снова.</translation>
    </message>
    <message>
        <source>Scan mit Artefakten fortsetzen</source>
        <translation>Продолжить скан с артефактами</translation>
    </message>
    <message>
        <source>Nochmal versuchen</source>
        <translation>Попробовать снова</translation>
    </message>
    <message>
        <source>Aufnahme beenden</source>
        <translation>Завершить запись</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmDebugWindow</name>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmLiveA</name>
    <message>
        <source>Übersicht</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Aufnahmebereich</source>
        <translation>Область записи</translation>
    </message>
    <message>
        <source>Eindringtiefe</source>
        <translation>Глубина проникновения</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Усиление</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmMain</name>
    <message>
        <source>als Standard speichern</source>
        <translation>сохранить по умолчанию</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>1 ganzer Balken (schwarz od. weiss) = 1 mm</source>
        <translation>1 полная полоса (чёрная или белая) = 1 мм</translation>
    </message>
</context>
</TS>
