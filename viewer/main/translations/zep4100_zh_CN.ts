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
    <name>Kamerabild</name>
    <message>
        <source>TooManyImages</source>
        <translation>图像过多</translation>
    </message>
    <message>
        <source>Cam File Not Found</source>
        <translation>未找到相机文件</translation>
    </message>
    <message>
        <source>Cam file not found</source>
        <translation>未找到相机文件</translation>
    </message>
    <message>
        <source>Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.<byte value="xd"/>Bitte versuchen Sie es erneut.</source>
        <translation>无法启动相机程序 USB_Kamera。<byte value="xd"/>请重试。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>打印模板 (*.lst)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.jpg *.jpeg)</source>
        <translation>JPEG 图像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>导入图像</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>所有文件 (*)</translation>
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
    <name>TfrmChild</name>
    <message>
        <source>Hochfrequenz-Ultraschall der Haut</source>
        <translation>皮肤高频超声</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Bilder (*.jpg)</source>
        <translation>JPEG 图像 (*.jpg)</translation>
    </message>
    <message>
        <source>Export erfolgreich.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Die aktuelle Ansicht wurde erfolgreich<byte value="xd"/>in die Windows-Zwischenablage (Clipboard) uebertragen.</source>
        <translation>当前视图已成功<byte value="xd"/>复制到 Windows 剪贴板。</translation>
    </message>
    <message>
        <source>Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.</source>
        <translation>标准打印模板不存在，请调整设置。</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Druckformular-Designer</source>
        <translation>打印表单设计器</translation>
    </message>
    <message>
        <source>Die Druckvorlage %1 kann nicht verwendet werden:<byte value="xd"/>%2</source>
        <translation>无法使用打印模板 %1：<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Der Bericht wurde gespeichert:<byte value="xd"/>%1</source>
        <translation>报告已保存：<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exportieren, rechte Maustaste kopiert in Zwischenablage</source>
        <translation>导出，鼠标右键复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Rohformat 384x1024 Pixel</source>
        <translation>原始格式 384x1024 像素</translation>
    </message>
    <message>
        <source>Standardformat 768x1024 Pixel</source>
        <translation>标准格式 768x1024 像素</translation>
    </message>
    <message>
        <source>Langformat 1152x1024 Pixel</source>
        <translation>长格式 1152x1024 像素</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>位图</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Das eingegebene Passwort ist nicht korrekt. Bitte Eingabe wiederholen!</source>
        <translation>输入的密码不正确。请重新输入！</translation>
    </message>
</context>
<context>
    <name>TfrmScanData</name>
    <message>
        <source>Pat.-Nr.:</source>
        <translation>患者编号：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓氏：</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Geburtstag:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>Untersucher:</source>
        <translation>检查者：</translation>
    </message>
    <message>
        <source>Lokalisation:</source>
        <translation>部位：</translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation>诊断：</translation>
    </message>
    <message>
        <source>Skin Group:</source>
        <translation>皮肤类型：</translation>
    </message>
    <message>
        <source>Infofeld1:</source>
        <translation>信息字段 1：</translation>
    </message>
    <message>
        <source>Infofeld2:</source>
        <translation>信息字段 2：</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>备注：</translation>
    </message>
</context>
<context>
    <name>TfrmScanParams</name>
    <message>
        <source>Es wurde kein Applikator gefunden.<byte value="xd"/>Ueberpruefen Sie die Einstellungen im Hauptmenue<byte value="xd"/>und fuegen Sie gegebenenfalls einen Applikator hinzu.</source>
        <translation>未找到探头。<byte value="xd"/>请检查主菜单中的设置，<byte value="xd"/>必要时添加探头。</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom Faktor</source>
        <translation>缩放系数</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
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
    <message>
        <source>Aktiven Ultraschall-Scan speichern unter...</source>
        <translation>将当前超声扫描另存为...</translation>
    </message>
    <message>
        <source>im angewaehlten Ordner</source>
        <translation>在所选文件夹中</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans</source>
        <translation>使用所选扫描的患者数据</translation>
    </message>
    <message>
        <source>mit Patientendaten des angewaehlten Scans im selben Verzeichnis</source>
        <translation>使用所选扫描的患者数据，在同一文件夹中</translation>
    </message>
    <message>
        <source>nur Auflichtmikroskopie</source>
        <translation>仅皮肤镜检查</translation>
    </message>
</context>
<context>
    <name>zep::analysis::PnlMagnetic</name>
    <message>
        <source>Dichtefaktor (Dermis):</source>
        <translation>密度系数（真皮）：</translation>
    </message>
    <message>
        <source>von</source>
        <translation>从</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>右：</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmDichtefaktorVB</name>
    <message>
        <source>Dichtefaktor (Dermis)</source>
        <translation>密度系数（真皮）</translation>
    </message>
    <message>
        <source>von</source>
        <translation>从</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmHautanalyse</name>
    <message>
        <source>Hautanalyse</source>
        <translation>皮肤分析</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmHautdicke</name>
    <message>
        <source>Hautdicken Diagramm</source>
        <translation>皮肤厚度图</translation>
    </message>
    <message>
        <source>Hautdicke in µm</source>
        <translation>皮肤厚度，单位 µm</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Alter in Jahren</source>
        <translation>年龄，单位 岁</translation>
    </message>
</context>
<context>
    <name>zep::analysis::TfrmMagneticEmpfindlichkeit</name>
    <message>
        <source>Hautoberfläche (Links)</source>
        <translation>皮肤表面（左）</translation>
    </message>
    <message>
        <source>Dermisunterkante (Rechts)</source>
        <translation>真皮下边界（右）</translation>
    </message>
</context>
<context>
    <name>zep::analysis::ViewerEvaluations</name>
    <message>
        <source>Hautdicken-Diagramm</source>
        <translation>皮肤厚度图</translation>
    </message>
    <message>
        <source>Horizontale Linien auf Standard</source>
        <translation>水平线恢复为标准</translation>
    </message>
    <message>
        <source>Aktuelle horizontale Linien speichern</source>
        <translation>保存当前水平线</translation>
    </message>
    <message>
        <source>Strichstaerke</source>
        <translation>线宽</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmAbout</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Hochfrequenz-Hautsonografie</source>
        <translation>高频皮肤超声</translation>
    </message>
    <message>
        <source>Aufnahme, Verwaltung und
Auswertung von Hautscans

Qt %1</source>
        <translation>皮肤扫描的采集、管理
和分析

Qt %1</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> 关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>zep::config::TfrmConfig</name>
    <message>
        <source>Automatische Dateinamen-Generierung</source>
        <translation>自动生成文件名</translation>
    </message>
    <message>
        <source>Messungen automatisch exportieren</source>
        <translation>自动导出测量结果</translation>
    </message>
    <message>
        <source>Auflichtbild automatisch einblenden</source>
        <translation>自动显示皮肤镜图像</translation>
    </message>
    <message>
        <source>Standard Druckvorlage</source>
        <translation>标准打印模板</translation>
    </message>
    <message>
        <source>Standard-Datenverzeichnis:</source>
        <translation>标准数据文件夹：</translation>
    </message>
    <message>
        <source>Digitizer-Board:</source>
        <translation>数字化板卡：</translation>
    </message>
    <message>
        <source>Scan-Dateiname:</source>
        <translation>扫描文件名：</translation>
    </message>
    <message>
        <source>Limitiere ScanLoop:</source>
        <translation>限制 ScanLoop：</translation>
    </message>
    <message>
        <source>Hautdickenerkennung</source>
        <translation>皮肤厚度检测</translation>
    </message>
    <message>
        <source>inkl. Eintrittsecho</source>
        <translation>包括入射回波</translation>
    </message>
    <message>
        <source>Mitte Eintrittsecho</source>
        <translation>入射回波中点</translation>
    </message>
    <message>
        <source>ohne Eintrittsecho</source>
        <translation>不包括入射回波</translation>
    </message>
    <message>
        <source>Hautdicke automatisch</source>
        <translation>自动测量皮肤厚度</translation>
    </message>
    <message>
        <source>Bidirektionaler Scan</source>
        <translation>双向扫描</translation>
    </message>
    <message>
        <source>Scans beim Darstellen automatisch filtern</source>
        <translation>显示时自动过滤扫描</translation>
    </message>
    <message>
        <source>Aufnahme-Modul</source>
        <translation>采集模块</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新样式</translation>
    </message>
    <message>
        <source>Groessenanpassung der Benutzeroberflaeche</source>
        <translation>用户界面尺寸调整</translation>
    </message>
    <message>
        <source>automatisch (gross ab 900 Zeilen)</source>
        <translation>自动（900 行以上为大）</translation>
    </message>
    <message>
        <source>immer klein</source>
        <translation>始终为小</translation>
    </message>
    <message>
        <source>immer gross</source>
        <translation>始终为大</translation>
    </message>
    <message>
        <source>Gain und Tiefe direkt anzeigen</source>
        <translation>直接显示增益和深度</translation>
    </message>
    <message>
        <source>Selbstdefinierte Labelnamen verwenden</source>
        <translation>使用自定义标签名称</translation>
    </message>
    <message>
        <source>Aufnahmemodul als Vollbild anzeigen</source>
        <translation>全屏显示采集模块</translation>
    </message>
    <message>
        <source>sTGC in Kopfzeile</source>
        <translation>标题栏中显示 sTGC</translation>
    </message>
    <message>
        <source>Scanidentifizierung einblenden</source>
        <translation>显示扫描标识</translation>
    </message>
    <message>
        <source>Aktuelle Uhrzeit anzeigen</source>
        <translation>显示当前时间</translation>
    </message>
    <message>
        <source>Auto JPG Export:</source>
        <translation>自动导出 JPG：</translation>
    </message>
    <message>
        <source>Standard Farbskala:</source>
        <translation>标准色标：</translation>
    </message>
    <message>
        <source>Kundenname:</source>
        <translation>客户名称：</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source> Konfiguration</source>
        <translation> 配置</translation>
    </message>
    <message>
        <source>Verfuegbare Applikatoren</source>
        <translation>可用探头</translation>
    </message>
    <message>
        <source>Diverse Einstellungen</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Vorh.</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Lemo LOW / HIGH</source>
        <translation>Lemo LOW / HIGH</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Applikatoranschluss:</source>
        <translation>探头接口：</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Bearb.</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source> Loeschen</source>
        <translation> 删除</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source> &amp;Abbr.</source>
        <translation> 取消(&amp;C)</translation>
    </message>
    <message>
        <source>Starte mit zuletzt ausgewaehltem Ordner</source>
        <translation>启动时打开上次选择的文件夹</translation>
    </message>
    <message>
        <source>vorherige Scan-Daten automatisch uebernehmen</source>
        <translation>自动沿用上次扫描数据</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>zep::handoff::TfrmScanParams</name>
    <message>
        <source> Scan Paramater</source>
        <translation> 扫描参数</translation>
    </message>
    <message>
        <source>Aktueller Applikator:</source>
        <translation>当前探头：</translation>
    </message>
    <message>
        <source> Aufnahme &amp;starten</source>
        <translation> 开始采集(&amp;S)</translation>
    </message>
    <message>
        <source> &amp;Abbruch</source>
        <translation> 取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmActPicData</name>
    <message>
        <source> Bildinformationen</source>
        <translation> 图像信息</translation>
    </message>
    <message>
        <source>Untersuchungsdaten</source>
        <translation>检查数据</translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation>采集数据</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Label speichern</source>
        <translation>保存标签</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Audit Trail:</source>
        <translation>审计跟踪：</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>采集日期：</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>深度：</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>色深：</translation>
    </message>
    <message>
        <source>Schallkopf:</source>
        <translation>换能器：</translation>
    </message>
    <message>
        <source>Verstaerkung (Gain):</source>
        <translation>增益（Gain）：</translation>
    </message>
    <message>
        <source>Punkte pro Zeile (DPL):</source>
        <translation>每行点数（DPL）：</translation>
    </message>
    <message>
        <source>Anzahl Zeilen:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>No Images</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation>相机图像</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>删除</translation>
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
        <translation>相机图像</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmPassword</name>
    <message>
        <source>Passwort-Abfrage</source>
        <translation>密码验证</translation>
    </message>
    <message>
        <source>Bitte Passwort eingeben:</source>
        <translation>请输入密码：</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> 确定(&amp;O)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwort aendern</source>
        <translation>更改密码</translation>
    </message>
</context>
<context>
    <name>zep::patient::TfrmScanData</name>
    <message>
        <source>Bilddaten eingeben</source>
        <translation>输入图像数据</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Kamera-Bild</source>
        <translation>相机图像</translation>
    </message>
    <message>
        <source>Bild importieren</source>
        <translation>导入图像</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Bild loeschen</source>
        <translation>删除图像</translation>
    </message>
</context>
<context>
    <name>zep::patient::ViewerPatient</name>
    <message>
        <source>Kamera/Bilder</source>
        <translation>相机/图像</translation>
    </message>
</context>
<context>
    <name>zep::report::ReportActions</name>
    <message>
        <source>Druckvorlagen (*.lst)</source>
        <translation>打印模板 (*.lst)</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>kein Programm zum Bearbeiten gefunden</source>
        <translation>未找到编辑程序</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>将报告保存为 PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DICOM exportieren</source>
        <translation>导出 DICOM</translation>
    </message>
    <message>
        <source>DICOM (*.dcm)</source>
        <translation>DICOM (*.dcm)</translation>
    </message>
    <message>
        <source>Drucken (auf Standard-Drucker)</source>
        <translation>打印（默认打印机）</translation>
    </message>
    <message>
        <source>Als PDF neben dem Scan speichern</source>
        <translation>另存为 PDF（与扫描同目录）</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>另存为 PDF...</translation>
    </message>
    <message>
        <source>Bild exportieren...</source>
        <translation>导出图像...</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>DICOM exportieren...</source>
        <translation>导出 DICOM...</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmExport</name>
    <message>
        <source>Export Einstellungen</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Bild-Format</source>
        <translation>图像格式</translation>
    </message>
    <message>
        <source>Datei-Format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>mm Balken einblenden</source>
        <translation>显示 mm 标尺</translation>
    </message>
    <message>
        <source>Bild um 90 Grad drehen</source>
        <translation>图像旋转 90 度</translation>
    </message>
    <message>
        <source>Bildschirmkopie des aktuellen Scans</source>
        <translation>当前扫描的屏幕截图</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPreviewInfo</name>
    <message>
        <source>Hinweis</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>die Druckvorschau wird geladen.</source>
        <translation>正在加载打印预览。</translation>
    </message>
</context>
<context>
    <name>zep::report::TfrmPrintChoice</name>
    <message>
        <source>Druckoptionen</source>
        <translation>打印选项</translation>
    </message>
    <message>
        <source> &amp;Vorschau mit Standarddruckvorlage</source>
        <translation> 使用标准模板预览(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Vorschau mit Auswahl der Vorlage...</source>
        <translation>选择模板后预览(&amp;S)...</translation>
    </message>
    <message>
        <source>Druckformular-De&amp;signer</source>
        <translation>打印表单设计器(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>取消(&amp;C)</translation>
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
        <translation> 3D 扫描预览</translation>
    </message>
</context>
<context>
    <name>zep::series::Tfrm3DPreview</name>
    <message>
        <source> Vorschau 3D-Scan</source>
        <translation> 3D 扫描预览</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>&amp;Automatischer Durchlauf</source>
        <translation>自动播放(&amp;A)</translation>
    </message>
    <message>
        <source> Ausgewaehlte Bilder &amp;oeffnen</source>
        <translation> 打开所选图像(&amp;O)</translation>
    </message>
    <message>
        <source>C-View</source>
        <translation>C-View</translation>
    </message>
    <message>
        <source> &amp;Schliessen</source>
        <translation> 关闭(&amp;C)</translation>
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
        <translation>1 个完整条块（黑或白）= 1 mm</translation>
    </message>
    <message>
        <source>Interpolieren</source>
        <translation>插值</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>zep::series::TfrmHautvolume</name>
    <message>
        <source>Automatische Hautvolumenberechnung</source>
        <translation>自动计算皮肤体积</translation>
    </message>
    <message>
        <source>Scan-Nummer:</source>
        <translation>扫描编号：</translation>
    </message>
    <message>
        <source>Volumen:</source>
        <translation>体积：</translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation>密度：</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
