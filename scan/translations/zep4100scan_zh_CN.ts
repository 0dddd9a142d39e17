<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de">
<context>
    <name>zep::scan::SlowPcDialog</name>
    <message>
        <source>Langsamer PC</source>
        <translation>计算机过慢</translation>
    </message>
    <message>
        <source>Der PC ist für die Anwendung zu langsam.</source>
        <translation>计算机对本应用程序来说太慢。</translation>
    </message>
    <message>
        <source>Bitte beenden Sie alle nicht benötigten</source>
        <translation>请关闭所有不需要的</translation>
    </message>
    <message>
        <source>Anwendungen und versuchen es erneut.</source>
        <translation>应用程序，然后重试。</translation>
    </message>
    <message>
        <source>Scan mit Artefakten fortsetzen</source>
        <translation>带伪影继续扫描</translation>
    </message>
    <message>
        <source>Nochmal versuchen</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Aufnahme beenden</source>
        <translation>结束采集</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmDebugWindow</name>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmLiveA</name>
    <message>
        <source>Übersicht</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Aufnahmebereich</source>
        <translation>采集范围</translation>
    </message>
    <message>
        <source>Eindringtiefe</source>
        <translation>穿透深度</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>增益</translation>
    </message>
</context>
<context>
    <name>zep::scan::TfrmMain</name>
    <message>
        <source>als Standard speichern</source>
        <translation>保存为默认值</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>1 ganzer Balken (schwarz od. weiss) = 1 mm</source>
        <translation>1 个完整条块（黑或白）= 1 毫米</translation>
    </message>
</context>
</TS>
