<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FilePreview</name>
    <message>
        <source>Fehler beim Dateizugriff!<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>文件访问错误！<byte value="xd"/>如果错误再次出现，<byte value="xd"/>请联系制造商。</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes.<byte value="xd"/>Falls der Fehler erneut auftritt,<byte value="xd"/>wenden Sie sich bitte an den Hersteller.</source>
        <translation>加载图像时出错。<byte value="xd"/>如果错误再次出现，<byte value="xd"/>请联系制造商。</translation>
    </message>
</context>
<context>
    <name>TPicInfo</name>
    <message>
        <source>Diese Zeichen können in der Datei nicht gespeichert werden: %1</source>
        <translation>这些字符无法保存到文件中：%1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der ausgewaehlten Bilddatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>加载所选图像文件时出错。<byte value="xd"/>请重试。</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Datendatei.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>创建数据文件时出错。<byte value="xd"/>请重试。</translation>
    </message>
    <message>
        <source>Fehler beim Speichern.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>保存时出错。<byte value="xd"/>请重试。</translation>
    </message>
    <message>
        <source>Die Datei &lt;%1&gt; existiert bereits.<byte value="xd"/>Soll die Datei ueberschrieben werden?</source>
        <translation>文件 &lt;%1&gt; 已存在。<byte value="xd"/>是否覆盖该文件？</translation>
    </message>
</context>
<context>
    <name>TfrmChanger</name>
    <message>
        <source>unbekannt</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>UnitMain</name>
    <message>
        <source>Es wurden Scans im temporaeren Datenordner gefunden.</source>
        <translation>在临时数据文件夹中发现了扫描。</translation>
    </message>
    <message>
        <source>Sollen diese in den Standard-Daten-Ordner verschoben werden?</source>
        <translation>是否将其移动到标准数据文件夹？</translation>
    </message>
    <message>
        <source>Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.<byte value="xd"/>Es wird voruebergehend der Programmordner ..\Temp\Storage als Standard-Daten-Ordner eingestellt.<byte value="xd"/>Sollte diese Meldung wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.</source>
        <translation>找不到下面显示的标准数据文件夹。<byte value="xd"/>暂时将程序文件夹 ..\Temp\Storage 设为标准数据文件夹。<byte value="xd"/>如果此消息重复出现，请检查您的标准数据文件夹。</translation>
    </message>
</context>
<context>
    <name>zep::TfrmHelp</name>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>zep::TfrmMain</name>
    <message>
        <source>Alle Fenster auf Standardgroesse bringen</source>
        <translation>将所有窗口恢复为标准大小</translation>
    </message>
    <message>
        <source>Alle schliessen</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Scanauswahl anzeigen</source>
        <translation>显示扫描选择</translation>
    </message>
    <message>
        <source>Horizontal anordnen</source>
        <translation>水平排列</translation>
    </message>
    <message>
        <source>Vertikal anordnen</source>
        <translation>垂直排列</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Fullscreen view</source>
        <translation>全屏视图</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> 开始扫描</translation>
    </message>
    <message>
        <source> Bitte alle Scan-Fenster schliessen. </source>
        <translation> 请关闭所有扫描窗口。 </translation>
    </message>
</context>
</TS>
