<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAppOptions</name>
    <message>
        <location filename="../app/cappoptions.cpp" line="+44"/>
        <source>unknown model &quot;%1&quot; for -simulate (known: VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)</source>
        <translation>unbekanntes Modell „%1“ für -simulate (bekannt: VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>show the service pages and put the limiter into service mode</source>
        <translation>die Service-Seiten zeigen und den Limiter in den Service-Modus schalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>work with a simulated limiter instead of one on USB</source>
        <translation>mit einem simulierten Limiter statt einem an USB arbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>save a picture of the window to FILE once connected, then quit</source>
        <translation>nach dem Verbinden ein Bild des Fensters in FILE speichern und beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>keep the configuration history in LOCATION: a SQLite file, or postgresql://USER@HOST/DATABASE for a team&apos;s shared history (default $XDG_STATE_HOME/limiterconfig/history.sqlite)</source>
        <translation>den Konfigurationsverlauf in ORT führen: eine SQLite-Datei oder postgresql://BENUTZER@HOST/DATENBANK für den gemeinsamen Verlauf eines Teams (Vorgabe $XDG_STATE_HOME/limiterconfig/history.sqlite)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the texts in LANGUAGE (de, en, fr or nl)</source>
        <translation>die Texte in der Sprache LANGUAGE zeigen (de, en, fr oder nl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage: limiterconfig [OPTION]...</source>
        <translation>Aufruf: limiterconfig [OPTION]...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reads, configures and watches a sound-level limiter attached over USB.</source>
        <translation>Liest, konfiguriert und überwacht einen per USB angeschlossenen Schallpegelbegrenzer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MODEL is VRK2, VRK2TS, VRK3, VRK3TS or ROVIVIV (VRK3TS when not given).</source>
        <translation>MODEL ist VRK2, VRK2TS, VRK3, VRK3TS oder ROVIVIV (ohne Angabe VRK3TS).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The language follows the system locale; LANGUAGE (a list such as &quot;de:en&quot;) and -lang override it.</source>
        <translation>Die Sprache folgt dem Gebietsschema des Systems; LANGUAGE (eine Liste wie &quot;de:en&quot;) und -lang haben Vorrang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See limiterconfig(1) for more.</source>
        <translation>Mehr dazu in limiterconfig(1).</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>with -screenshot: unlock and show PAGE first (welcome, settings, peak, timeslots or bypasses)</source>
        <translation>mit -screenshot: zuerst entsperren und PAGE zeigen (welcome, settings, peak, timeslots oder bypasses)</translation>
    </message>
</context>
<context>
    <name>CBypassFields</name>
    <message>
        <location filename="../document/cbypassfields.cpp" line="+57"/>
        <source>Start date is past the end date.</source>
        <translation>Das Startdatum liegt nach dem Enddatum.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time is past the end time.</source>
        <translation>Die Startzeit liegt nach der Endzeit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start or end is not a valid date.</source>
        <translation>Start oder Ende ist kein gültiges Datum.</translation>
    </message>
</context>
<context>
    <name>CBypassPage</name>
    <message>
        <location filename="../forms/bypasspage.ui" line="+40"/>
        <source>Current Bypass:</source>
        <translation>Aktueller Bypass:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Store bypass settings</source>
        <translation>Bypass-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../app/cbypasspage.cpp" line="+131"/>
        <source>Bypasses are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Bypässe.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bypass data is currently being read from the Limiter...</source>
        <translation>Die Bypass-Daten werden gerade aus dem Limiter gelesen ...</translation>
    </message>
    <message>
        <location filename="../app/cbypasspage.cpp" line="-89"/>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <location filename="../forms/bypasspage.ui" line="-45"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
</context>
<context>
    <name>CBypassWidget</name>
    <message>
        <location filename="../forms/bypasswidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>dd-MM-yy</source>
        <translation>dd-MM-yy</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yearly repeat</source>
        <translation>Jährlich wiederholen</translation>
    </message>
    <message>
        <location filename="../widgets/cbypasswidget.cpp" line="+160"/>
        <location line="+3"/>
        <source>Bypass %1</source>
        <translation>Bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable bypass %1</source>
        <translation>Bypass %1 aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat bypass %1 every year</source>
        <translation>Bypass %1 jedes Jahr wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date of bypass %1</source>
        <translation>Startdatum von Bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time of bypass %1</source>
        <translation>Startzeit von Bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date of bypass %1</source>
        <translation>Enddatum von Bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time of bypass %1</source>
        <translation>Endzeit von Bypass %1</translation>
    </message>
    <message>
        <location filename="../forms/bypasswidget.ui" line="-20"/>
        <source>Use this period: the limiter is bypassed from its start to its end.</source>
        <translation>Diesen Zeitraum verwenden: Der Limiter wird von seinem Beginn bis zu seinem Ende überbrückt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Repeat this period every year on the same dates.</source>
        <translation>Diesen Zeitraum jedes Jahr an denselben Tagen wiederholen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End this yearly period on 31 December at 23:59 and continue it from 1 January at 00:00 in the next free entry.</source>
        <translation>Diesen jährlichen Zeitraum am 31. Dezember um 23:59 enden lassen und ab 1. Januar 00:00 im nächsten freien Eintrag fortsetzen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split at New Year</source>
        <translation>Zum Jahreswechsel teilen</translation>
    </message>
    <message>
        <location filename="../widgets/cbypasswidget.cpp" line="+69"/>
        <source>No entry is free for the part after New Year: switch off an unused entry first.</source>
        <translation>Kein Eintrag ist frei für den Teil nach Neujahr: Schalten Sie zuerst einen nicht benötigten Eintrag aus.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Split at New Year: continues in bypass %1.</source>
        <translation>Zum Jahreswechsel geteilt: geht in Bypass %1 weiter.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continues bypass %1 after New Year.</source>
        <translation>Setzt Bypass %1 nach Neujahr fort.</translation>
    </message>
</context>
<context>
    <name>CConfigDiff</name>
    <message>
        <location filename="../document/cconfigdiff.cpp" line="+55"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>mute</source>
        <translation>stumm</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: file %2, limiter %3</source>
        <translation>%1: Datei %2, Limiter %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings entry %1</source>
        <translation>Einstellungseintrag %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1, slot %2 start</source>
        <translation>%1, Zeitfenster %2, Beginn</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, slot %2 level</source>
        <translation>%1, Zeitfenster %2, Absenkung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Bypass %1 in use</source>
        <translation>Bypass %1 aktiv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 every year</source>
        <translation>Bypass %1, jährlich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 start</source>
        <translation>Bypass %1, Beginn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 end</source>
        <translation>Bypass %1, Ende</translation>
    </message>
</context>
<context>
    <name>CConfigFileActions</name>
    <message>
        <location filename="../app/cconfigfileactions.cpp" line="+33"/>
        <source>Zelvo Limiter files (*.vrk);;All files (*.* *)</source>
        <translation>Zelvo-Limiter-Dateien (*.vrk);;Alle Dateien (*.* *)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Invalid Bypass setting detected</source>
        <translation>Ungültige Bypass-Einstellung erkannt</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>Configuration has not been saved!

Bypass %1 is not valid. Please fix the error first.</source>
        <translation>Die Konfiguration wurde nicht gespeichert!

Bypass %1 ist ungültig. Bitte zuerst den Fehler beheben.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Save Zelvo Limiter file as</source>
        <translation>Zelvo-Limiter-Datei speichern unter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Limiter configuration has been saved successfully.</source>
        <translation>Die Limiter-Konfiguration wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Limiter configuration has not been saved: %1</source>
        <translation>Die Limiter-Konfiguration wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+98"/>
        <source>Open Zelvo Limiter file</source>
        <translation>Zelvo-Limiter-Datei öffnen</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Store settings into limiter?</source>
        <translation>Einstellungen in den Limiter übertragen?</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The settings file has been read successfully. Do you want to store all settings in the limiter now?</source>
        <translation>Die Einstellungsdatei wurde erfolgreich gelesen. Sollen jetzt alle Einstellungen in den Limiter übertragen werden?</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Connect a limiter first: the comparison reads the connected limiter.</source>
        <translation>Bitte zuerst einen Limiter verbinden: Der Vergleich liest den verbundenen Limiter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+50"/>
        <source>Compare with Zelvo Limiter file</source>
        <translation>Mit Zelvo-Limiter-Datei vergleichen</translation>
    </message>
    <message>
        <location line="-148"/>
        <location line="+118"/>
        <source>Invalid Limiter configuration file! (%1)</source>
        <translation>Ungültige Limiter-Konfigurationsdatei! (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The limiter could not be read for the comparison: %1</source>
        <translation>Der Limiter konnte für den Vergleich nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The limiter holds what %1 holds.</source>
        <translation>Der Limiter enthält, was %1 enthält.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The limiter does not hold what %1 holds: %2.</source>
        <translation>Der Limiter enthält nicht, was %1 enthält: %2.</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Eine %1-Datei kann nicht in einen %2 übertragen werden: Die beiden messen Pegel auf verschiedenen Skalen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file of a %1 has been read successfully. Do you want to store all settings in this %2 now?</source>
        <translation>Die Einstellungsdatei eines %1 wurde erfolgreich gelesen. Möchten Sie jetzt alle Einstellungen in diesen %2 übertragen?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 (%2 is now %3)</source>
        <translation>%1 (%2 ist jetzt %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These values of the file lie outside what the limiter takes and have been adjusted:
%1

</source>
        <translation>Diese Werte der Datei liegen außerhalb dessen, was der Limiter annimmt, und wurden angepasst:
%1

</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The file was saved on %1.</source>
        <translation>Die Datei wurde am %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file was saved on %1 from the limiter %2.</source>
        <translation>Die Datei wurde am %1 aus dem Limiter %2 gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file was saved on %1 from the limiter %2 by %3.</source>
        <translation>Die Datei wurde am %1 von %3 aus dem Limiter %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>CConfigReport</name>
    <message>
        <location filename="../report/cconfigreport.cpp" line="+53"/>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report date</source>
        <translation>Datum des Berichts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter clock</source>
        <translation>Uhr des Limiters</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer clock</source>
        <translation>Uhr des Computers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dieses Limiter-Modell lässt sich nicht über USB konfigurieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last configured</source>
        <translation>Zuletzt konfiguriert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read from</source>
        <translation>Gelesen aus</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>the limiter</source>
        <translation>dem Limiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the configuration file %1</source>
        <translation>der Konfigurationsdatei %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Peak limiter</source>
        <translation>Peak-Limiter</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>%1 configuration, %2</source>
        <translation>Konfiguration %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bypass calendar</source>
        <translation>Bypass-Kalender</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+97"/>
        <source>Limiter configuration report</source>
        <translation>Konfigurationsbericht des Limiters</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Limiter settings</source>
        <translation>Limiter-Einstellungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The limiter does not report its peak limiter settings.</source>
        <translation>Der Limiter meldet seine Peak-Limiter-Einstellungen nicht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeslots and bypasses</source>
        <translation>Zeitfenster und Bypässe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Zeitfenster und Bypässe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration digest (SHA-256)</source>
        <translation>Prüfsumme der Konfiguration (SHA-256)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computed from the settings, timeslots and bypasses as the configuration file holds them (the peak limiter, which the limiter does not report, is left out). Two configurations are the same exactly when their digests are.</source>
        <translation>Berechnet aus den Einstellungen, Zeitfenstern und Bypässen, wie die Konfigurationsdatei sie enthält (ohne den Peak-Limiter, den der Limiter nicht meldet). Zwei Konfigurationen sind genau dann gleich, wenn ihre Prüfsummen gleich sind.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+35"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Timeslots</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mute</source>
        <translation>stumm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 1</source>
        <translation>Zeitfenster 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 2</source>
        <translation>Zeitfenster 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 3</source>
        <translation>Zeitfenster 3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start time and reduction level of each slot. A slot lasts until the next slot of its day starts, slot 3 until 24:00; before slot 1 the level of the previous day&apos;s slot 3 applies.</source>
        <translation>Beginn und Absenkung jedes Zeitfensters. Ein Zeitfenster gilt bis zum Beginn des nächsten am selben Tag, Zeitfenster 3 bis 24:00; vor Zeitfenster 1 gilt die Absenkung von Zeitfenster 3 des Vortags.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>Off</source>
        <comment>bypass entry not used</comment>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>the window, with changes not stored in the limiter</source>
        <translation>dem Fenster, mit Änderungen, die nicht in den Limiter übertragen sind</translation>
    </message>
</context>
<context>
    <name>CConfigRows</name>
    <message>
        <location filename="../document/cconfigrows.cpp" line="+44"/>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n s</source>
        <comment>a time in seconds</comment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On</source>
        <comment>switch</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <comment>switch</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <comment>front panel</comment>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <comment>front panel</comment>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <comment>peak limiter</comment>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <comment>peak limiter</comment>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>on</source>
        <comment>switch</comment>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <comment>switch</comment>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disabled</source>
        <comment>front panel</comment>
        <translation>gesperrt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <comment>front panel</comment>
        <translation>freigegeben</translation>
    </message>
</context>
<context>
    <name>CConfigValues</name>
    <message>
        <location filename="../document/cconfigvalues.cpp" line="+26"/>
        <source>Automatic daylight saving time</source>
        <translation>Automatische Sommerzeitumstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic daylight saving</source>
        <translation>Automatische Sommerzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic DST update:</source>
        <translation>Automatische Sommerzeitumstellung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold range, lowest</source>
        <translation>Schwellbereich, niedrigster Wert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Threshold range</source>
        <translation>Schwellbereich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold range:</source>
        <translation>Schwellbereich:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold range, highest</source>
        <translation>Schwellbereich, höchster Wert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound level range, lowest</source>
        <translation>Pegelbereich, niedrigster Wert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sound level range</source>
        <translation>Pegelbereich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound level range:</source>
        <translation>Pegelbereich:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound level range, highest</source>
        <translation>Pegelbereich, höchster Wert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front panel disabled</source>
        <translation>Frontplatte gesperrt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Front panel</source>
        <translation>Frontplatte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front panel:</source>
        <translation>Frontplatte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone on</source>
        <translation>Mikrofon ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Microphone switch</source>
        <translation>Mikrofonschalter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mic:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bypass on</source>
        <translation>Bypass-Schalter ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass switch</source>
        <translation>Bypass-Schalter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypass:</source>
        <translation>Bypass:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold:</source>
        <translation>Schwellwert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound level</source>
        <translation>Schallpegel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound level:</source>
        <translation>Schallpegel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weighting filter</source>
        <translation>Bewertungsfilter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Microphone weight filter:</source>
        <translation>Mikrofon-Bewertungsfilter:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanction time</source>
        <translation>Sanktionszeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sanction time:</source>
        <translation>Sanktionszeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanction reset time</source>
        <translation>Sanktions-Rücksetzzeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sanction reset time:</source>
        <translation>Sanktions-Rücksetzzeit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peak limiter on</source>
        <translation>Peak-Limiter eingeschaltet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peak limiter</source>
        <translation>Peak-Limiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter threshold offset</source>
        <translation>Peak-Limiter, Schwellwert-Offset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Threshold offset</source>
        <translation>Schwellwert-Offset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter trigger level</source>
        <translation>Peak-Limiter, Auslösepegel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger level</source>
        <translation>Auslösepegel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter attack time</source>
        <translation>Peak-Limiter, Attack-Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Attack time</source>
        <translation>Attack-Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter release time</source>
        <translation>Peak-Limiter, Release-Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release time</source>
        <translation>Release-Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter reduction level</source>
        <translation>Peak-Limiter, Absenkungspegel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overshoot sanction</source>
        <translation>Sanktion bei Überschreitung</translation>
    </message>
</context>
<context>
    <name>CConnectionRead</name>
    <message>
        <location filename="../session/cconnectionread.cpp" line="+62"/>
        <source>the HID interfaces could not be listed: %1</source>
        <translation>die HID-Schnittstellen konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Looking for the limiter</source>
        <translation>Limiter wird gesucht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading the identity</source>
        <translation>Systeminformationen werden gelesen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading the settings</source>
        <translation>Einstellungen werden gelesen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading the timeslots</source>
        <translation>Zeitfenster werden gelesen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading the bypasses</source>
        <translation>Bypässe werden gelesen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading the user data</source>
        <translation>Benutzerdaten werden gelesen</translation>
    </message>
</context>
<context>
    <name>CConnectionStatus</name>
    <message>
        <location filename="../app/cconnectionstatus.cpp" line="+49"/>
        <source>the HID interfaces could not be listed</source>
        <translation>die HID-Schnittstellen konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Limiter is in use by another program.</source>
        <translation>Der Limiter wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No access to the Limiter: install the udev rule %1, then plug the Limiter in again.</source>
        <translation>Kein Zugriff auf den Limiter: Installieren Sie die udev-Regel %1 und stecken Sie den Limiter erneut ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The USB devices could not be listed.</source>
        <translation>Die USB-Geräte konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Limiter could not be opened.</source>
        <translation>Der Limiter konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Limiter found: check the USB cable.</source>
        <translation>Kein Limiter gefunden: Prüfen Sie das USB-Kabel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>install %1 for access as a user</source>
        <translation>installieren Sie %1 für den Zugriff als normaler Benutzer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no limiter found</source>
        <translation>kein Limiter gefunden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simulated Limiter: nothing is stored in a real one.</source>
        <translation>Ein simulierter Limiter: In einen echten wird nichts übertragen.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>No Limiter found: in WSL, attach it first with &quot;usbipd attach --wsl&quot; in Windows.</source>
        <translation>Kein Limiter gefunden: Verbinden Sie ihn in WSL zuerst unter Windows mit „usbipd attach --wsl“.</translation>
    </message>
</context>
<context>
    <name>CDemoMode</name>
    <message>
        <location filename="../app/cdemomode.cpp" line="+42"/>
        <source>unknown model &quot;%1&quot; for -simulate</source>
        <translation>unbekanntes Modell „%1“ für -simulate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the temporary folder for the simulated limiter cannot be created: %1</source>
        <translation>der temporäre Ordner für den simulierten Limiter kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the simulated limiter cannot be started: %1</source>
        <translation>der simulierte Limiter kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 - Demo with a simulated %2</source>
        <translation>%1 - Demo mit einem simulierten %2</translation>
    </message>
</context>
<context>
    <name>CEditMarks</name>
    <message>
        <location filename="../app/ceditmarks.cpp" line="+183"/>
        <source>Welcome</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter settings</source>
        <translation>Limiter-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter settings</source>
        <translation>Peak-Limiter-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslot settings</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bypass calendar</source>
        <translation>Bypass-Kalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service 2</source>
        <translation>Service 2</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Changes not yet stored in the Limiter: %1.

Store them before closing?</source>
        <translation>
            <numerusform>Die Seite %1 hat Änderungen, die nicht in den Limiter übertragen sind.

Vor dem Schließen übertragen?</numerusform>
            <numerusform>Die Seiten %1 haben Änderungen, die nicht in den Limiter übertragen sind.

Vor dem Schließen übertragen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFieldRangeGuard</name>
    <message>
        <location filename="../widgets/cfieldrangeguard.cpp" line="+65"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This field takes values from %1.</source>
        <translation>Dieses Feld nimmt Werte von %1 an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 takes values from %2.</source>
        <translation>%1 nimmt Werte von %2 an.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Range: %1</source>
        <translation>Bereich: %1</translation>
    </message>
</context>
<context>
    <name>CFrontPanelVrkLimiterWidget</name>
    <message>
        <location filename="../forms/frontpanel.ui" line="+14"/>
        <source>Front panel</source>
        <translation>Frontplatte</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>LIMITER</source>
        <translation>LIMITER</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>VRK-</source>
        <translation>VRK-</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Timeslot</source>
        <translation>Timeslot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ts1</source>
        <translation>ts1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ts2</source>
        <translation>ts2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ts3</source>
        <translation>ts3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Overload</source>
        <translation>Overload</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+222"/>
        <source>Reduction</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <location line="-215"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Detect</source>
        <translation>Detect</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sanction</source>
        <translation>Sanction</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Level OK</source>
        <translation>Level OK</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>RDdB</source>
        <translation>RDdB</translation>
    </message>
    <message>
        <location filename="../widgets/cfrontpanelvrklimiterwidget.cpp" line="+136"/>
        <source>Left [dB]</source>
        <translation>Links [dB]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right [dB]</source>
        <translation>Rechts [dB]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Level [dB]</source>
        <translation>Pegel [dB]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast [dB]</source>
        <translation>Schnell [dB]</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Limiter clock</source>
        <translation>Uhr des Limiters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter model</source>
        <translation>Limitermodell</translation>
    </message>
</context>
<context>
    <name>CHelpActions</name>
    <message>
        <location filename="../app/chelpactions.cpp" line="+70"/>
        <source>&lt;p&gt;&lt;b&gt;ZELVO Limiter configuration&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Proprietary software, licensed for use with ZELVO limiters.&lt;/p&gt;&lt;p&gt;Built with Qt %2 (running on Qt %3) and Qwt %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ZELVO Limiter-Konfiguration&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Proprietäre Software, lizenziert für den Einsatz mit ZELVO-Limitern.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2 (läuft mit Qt %3) und Qwt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Help: the manual (F1) and the program&apos;s version</source>
        <translation>Hilfe: das Handbuch (F1) und die Version des Programms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About limiterconfig</source>
        <translation>&amp;Über limiterconfig</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About limiterconfig</source>
        <translation>Über limiterconfig</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>CHistoryDialog</name>
    <message>
        <location filename="../forms/historydialog.ui" line="+14"/>
        <source>History of the Limiter</source>
        <translation>Verlauf des Limiters</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../app/chistorydialog.cpp" line="+52"/>
        <source>Select two records to see how their configurations differ.</source>
        <translation>Zwei Einträge auswählen, um zu sehen, worin sich ihre Konfigurationen unterscheiden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Load into the window</source>
        <translation>In das Fenster &amp;laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puts the configuration of the selected record into the window&apos;s fields and offers to store it.</source>
        <translation>Übernimmt die Konfiguration des gewählten Eintrags in die Felder des Fensters und bietet an, sie zu übertragen.</translation>
    </message>
    <message>
        <location filename="../app/chistorydialog.cpp" line="-32"/>
        <source>What this computer did with the Limiter %1, newest first:</source>
        <translation>Was dieser Computer mit dem Limiter %1 getan hat, das Neueste zuerst:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+34"/>
        <location line="+42"/>
        <source>The history could not be read: %1</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Nothing has been recorded for this Limiter yet.</source>
        <translation>Für diesen Limiter ist noch nichts aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Only records that hold a configuration can be compared: %1</source>
        <translation>Nur Einträge mit einer Konfiguration lassen sich vergleichen: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Record %1 (older) and record %2 differ in %n value(s):</source>
        <translation>
            <numerusform>Eintrag %1 (älter) und Eintrag %2 unterscheiden sich in %n Wert:</numerusform>
            <numerusform>Eintrag %1 (älter) und Eintrag %2 unterscheiden sich in %n Werten:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Records %1 and %2 hold the same configuration.</source>
        <translation>Die Einträge %1 und %2 enthalten dieselbe Konfiguration.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 in record %3, %4 in record %5</source>
        <translation>%1: %2 in Eintrag %3, %4 in Eintrag %5</translation>
    </message>
</context>
<context>
    <name>CHistoryRecord</name>
    <message>
        <location filename="../history/chistoryrecord.cpp" line="+67"/>
        <source>record %1 holds no configuration that can be compared (%2)</source>
        <translation>Eintrag %1 enthält keine Konfiguration, die sich vergleichen lässt (%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused, nothing written</source>
        <translation>abgelehnt, nichts geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed, previous configuration restored</source>
        <translation>fehlgeschlagen, vorige Konfiguration wiederhergestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in progress</source>
        <translation>läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>store</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clock set</source>
        <translation>Uhr gestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saved to file</source>
        <translation>in Datei gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>opened from file</source>
        <translation>aus Datei geöffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short before its first write finished: the limiter may hold parts of two configurations.</source>
        <translation>Die letzte Übertragung in diesen Limiter (%1, %2, %3, %4) wurde abgebrochen, bevor ihr erster Schreibvorgang fertig war: Der Limiter kann Teile zweier Konfigurationen enthalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short after %5: the limiter may hold parts of two configurations.</source>
        <translation>Die letzte Übertragung in diesen Limiter (%1, %2, %3, %4) wurde nach %5 abgebrochen: Der Limiter kann Teile zweier Konfigurationen enthalten.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>record %1 holds no configuration that can be stored (%2)</source>
        <translation>Eintrag %1 enthält keine Konfiguration, die sich übertragen lässt (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>recovery of record %1: stored again</source>
        <translation>Wiederherstellung von Eintrag %1: erneut übertragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>recovery of record %1: the previous configuration</source>
        <translation>Wiederherstellung von Eintrag %1: die vorige Konfiguration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>kept what the limiter holds (%1)</source>
        <translation>belassen, was der Limiter enthält (%1)</translation>
    </message>
</context>
<context>
    <name>CHistoryStore</name>
    <message>
        <location filename="../history/chistorystore.cpp" line="+101"/>
        <location line="+20"/>
        <source>The history database %1 cannot be used (%2); this time nothing is recorded.</source>
        <translation>Die Verlaufsdatenbank %1 ist nicht verwendbar (%2); diesmal wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The history database %1 is damaged (%2); it was moved to %3 and a new one started.</source>
        <translation>Die Verlaufsdatenbank %1 ist beschädigt (%2); sie wurde nach %3 verschoben und eine neue angelegt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the SQLite driver of Qt is missing (package libqt5sql5-sqlite)</source>
        <translation>der SQLite-Treiber von Qt fehlt (Paket libqt5sql5-sqlite)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>not a valid address</source>
        <translation>keine gültige Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the PostgreSQL driver of Qt is missing (package libqt5sql5-psql)</source>
        <translation>der PostgreSQL-Treiber von Qt fehlt (Paket libqt5sql5-psql)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>its schema version %1 is newer than this program&apos;s %2</source>
        <translation>ihre Schemaversion %1 ist neuer als die dieses Programms (%2)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+55"/>
        <location line="+78"/>
        <location line="+25"/>
        <location line="+17"/>
        <source>no history database is open</source>
        <translation>keine Verlaufsdatenbank ist geöffnet</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>there is no record %1</source>
        <translation>es gibt keinen Eintrag %1</translation>
    </message>
</context>
<context>
    <name>CHistoryTableModel</name>
    <message>
        <location filename="../history/chistorytablemodel.cpp" line="+83"/>
        <source>after %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
</context>
<context>
    <name>CJobProgress</name>
    <message>
        <location filename="../app/cjobprogress.cpp" line="+24"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop reading from the limiter (Escape)</source>
        <translation>Lesen vom Limiter abbrechen (Esc)</translation>
    </message>
</context>
<context>
    <name>CLimiterChoice</name>
    <message>
        <location filename="../app/climiterchoice.cpp" line="+87"/>
        <location line="+20"/>
        <source>Another Limiter</source>
        <translation>Ein anderer Limiter</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

Changes not yet stored in the Limiter: %5.

Work with the Limiter %3 now?</source>
        <translation>
            <numerusform>Der Limiter %1 (Seriennummer %2) ist nicht angeschlossen, aber der Limiter %3 (Seriennummer %4).

Die Seite %5 hat Änderungen, die noch nicht übertragen sind.

Jetzt mit dem Limiter %3 arbeiten?</numerusform>
            <numerusform>Der Limiter %1 (Seriennummer %2) ist nicht angeschlossen, aber der Limiter %3 (Seriennummer %4).

Die Seiten %5 haben Änderungen, die noch nicht übertragen sind.

Jetzt mit dem Limiter %3 arbeiten?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

Work with the Limiter %3 now?</source>
        <translation>Der Limiter %1 (Seriennummer %2) ist nicht angeschlossen, aber der Limiter %3 (Seriennummer %4).

Jetzt mit dem Limiter %3 arbeiten?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Waiting for the Limiter %1 (serial number %2): plug it in again.</source>
        <translation>Warten auf den Limiter %1 (Seriennummer %2): Stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Limiter chosen: plug in the Limiter to configure.</source>
        <translation>Kein Limiter ausgewählt: Stecken Sie den zu konfigurierenden Limiter ein.</translation>
    </message>
</context>
<context>
    <name>CLimiterChooser</name>
    <message>
        <location filename="../forms/limiterchooser.ui" line="+14"/>
        <source>Choose a Limiter</source>
        <translation>Limiter auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Several Limiters are attached. Choose the one to configure:</source>
        <translation>Mehrere Limiter sind angeschlossen. Wählen Sie den zu konfigurierenden Limiter:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last installer</source>
        <translation>Letzter Installateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location filename="../app/climiterchooser.cpp" line="+17"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>CLimiterConnection</name>
    <message>
        <location filename="../limiter/climiterconnection.cpp" line="+91"/>
        <source>none of the limiters found could be identified or is free</source>
        <translation>keiner der gefundenen Limiter konnte erkannt werden oder ist frei</translation>
    </message>
</context>
<context>
    <name>CLimiterCtl</name>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+51"/>
        <source> (limiterctl --help lists the commands)</source>
        <translation> (limiterctl --help listet die Befehle auf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--device needs a node, for example /dev/hidraw1</source>
        <translation>--device braucht einen Geräteknoten, zum Beispiel /dev/hidraw1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--device may be given once</source>
        <translation>--device darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ctl/climiterctl.cpp" line="+87"/>
        <source>unknown command &quot;%1&quot; (limiterctl --help lists the commands)</source>
        <translation>unbekannter Befehl „%1“ (limiterctl --help listet die Befehle auf)</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="+118"/>
        <source>report needs the file to write: report FILE.pdf</source>
        <translation>report braucht die Datei, die geschrieben werden soll: report DATEI.pdf</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>%1 needs the configuration file: %1 FILE</source>
        <translation>%1 braucht die Konfigurationsdatei: %1 DATEI</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+9"/>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 nimmt kein Argument „%2“ an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--%1 does not apply to %2</source>
        <translation>--%1 gilt nicht für %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 needs --installer NAME, the name the limiter records</source>
        <translation>%1 braucht --installer NAME, den Namen, den der Limiter vermerkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--installer may be given once</source>
        <translation>--installer darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommand.cpp" line="+19"/>
        <source>the HID interfaces could not be listed</source>
        <translation>die HID-Schnittstellen konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>attached: %1</source>
        <translation>angeschlossen: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n limiters are attached; choose one with --device NODE:</source>
        <translation>
            <numerusform>%n Limiter ist angeschlossen; wählen Sie einen mit --device KNOTEN:</numerusform>
            <numerusform>%n Limiter sind angeschlossen; wählen Sie einen mit --device KNOTEN:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the installer name is too long for the Limiter (at most %1 bytes in UTF-8)</source>
        <translation>der Name des Installateurs ist zu lang für den Limiter (höchstens %1 Bytes in UTF-8)</translation>
    </message>
    <message>
        <location filename="../ctl/cctloutput.cpp" line="+43"/>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the output refused the text</source>
        <translation>die Ausgabe hat den Text nicht angenommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing the results failed: %1</source>
        <translation>die Ergebnisse konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1  vid=%2 pid=%3  not opened: %4</source>
        <translation>%1  vid=%2 pid=%3  nicht geöffnet: %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This login may not open the limiter. Install the udev rule %1:
  %2
as /etc/udev/rules.d/70-zelvo-limiter.rules, then run
  udevadm control --reload-rules &amp;&amp; udevadm trigger
and plug the limiter in again.
</source>
        <translation>Diese Anmeldung darf den Limiter nicht öffnen. Installieren Sie die udev-Regel %1:
  %2
als /etc/udev/rules.d/70-zelvo-limiter.rules, führen Sie dann
  udevadm control --reload-rules &amp;&amp; udevadm trigger
aus und stecken Sie den Limiter neu ein.
</translation>
    </message>
    <message>
        <location filename="../ctl/cctloutput.h" line="+32"/>
        <source>No limiter found.</source>
        <translation>Kein Limiter gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Limiter configuration file!</source>
        <translation>Ungültige Limiter-Konfigurationsdatei!</translation>
    </message>
    <message>
        <location filename="../ctl/clistcommand.cpp" line="+14"/>
        <source>not asked: %1</source>
        <translation>nicht abgefragt: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>identify failed: %1</source>
        <translation>Identifizierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the HID interfaces could not be listed: %1</source>
        <translation>die HID-Schnittstellen konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No limiter answered.</source>
        <translation>Kein Limiter hat geantwortet.</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="+19"/>
        <location filename="../ctl/crecovercommand.cpp" line="+14"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="+14"/>
        <source>an installer name is required to configure the Limiter</source>
        <translation>zum Konfigurieren des Limiters ist der Name eines Installateurs nötig</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../ctl/cshowcommand.cpp" line="+250"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="+15"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dieses Limiter-Modell lässt sich nicht über USB konfigurieren.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location filename="../ctl/crecovercommand.cpp" line="+59"/>
        <source>the limiter&apos;s configuration could not be confirmed: %1</source>
        <translation>die Konfiguration des Limiters konnte nicht bestätigt werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ctl/crecovercommand.cpp" line="+1"/>
        <source>the limiter does not hold what was sent: %1</source>
        <translation>der Limiter enthält nicht, was gesendet wurde: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All limiter settings programmed successfully.</source>
        <translation>Alle Einstellungen des Limiters wurden erfolgreich programmiert.</translation>
    </message>
    <message>
        <location filename="../ctl/creportcommand.cpp" line="+42"/>
        <location filename="../ctl/csavecommand.cpp" line="+41"/>
        <source>the limiter reports the unknown model %1</source>
        <translation>der Limiter meldet das unbekannte Modell %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ctl/cshowcommand.cpp" line="-65"/>
        <source>reading the user data failed: %1</source>
        <translation>die Benutzerdaten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ctl/cshowcommand.cpp" line="+10"/>
        <source>reading the clock failed: %1</source>
        <translation>die Uhr konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the report needs a QGuiApplication</source>
        <translation>der Bericht braucht eine QGuiApplication</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--from and --device exclude each other</source>
        <translation>--from und --device schließen einander aus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Limiter configuration file: %1</source>
        <translation>Ungültige Limiter-Konfigurationsdatei: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to write the report: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration report written: %1</source>
        <translation>Konfigurationsbericht geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../ctl/csavecommand.cpp" line="-23"/>
        <source>Failed to save the limiter configuration: the folder %1 does not exist</source>
        <translation>Die Limiter-Konfiguration konnte nicht gespeichert werden: der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Configuration has not been saved! Bypass %1 is not valid.</source>
        <translation>Die Konfiguration wurde nicht gespeichert! Bypass %1 ist ungültig.</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="+119"/>
        <location filename="../ctl/csavecommand.cpp" line="+16"/>
        <source>Failed to save the limiter configuration: %1</source>
        <translation>Die Limiter-Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../ctl/csavecommand.cpp" line="+1"/>
        <source>Limiter configuration has been saved successfully: %1</source>
        <translation>Die Limiter-Konfiguration wurde erfolgreich gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../ctl/cshowcommand.cpp" line="+8"/>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limiter:</source>
        <translation>Limiter:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clock:</source>
        <translation>Uhr:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1  hardware %2  features 0x%3</source>
        <translation>%1  Hardware %2  Funktionen 0x%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Last configured: never</source>
        <translation>Zuletzt konfiguriert: nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last configured: %1 by &quot;%2&quot;</source>
        <translation>Zuletzt konfiguriert: %1 von „%2“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last configured: %1</source>
        <translation>Zuletzt konfiguriert: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Zeitfenster und Bypässe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeslots (start and reduction level):</source>
        <translation>Zeitfenster (Beginn und Absenkung):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>mute</source>
        <translation>stumm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current timeslot: %1</source>
        <translation>Aktuelles Zeitfenster: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, slot %2</source>
        <translation>%1, Zeitfenster %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bypasses:</source>
        <translation>Bypässe:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypasses (dates only):</source>
        <translation>Bypässe (nur Datum):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>on</source>
        <comment>bypass entry in use</comment>
        <translation>aktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <comment>bypass entry not used</comment>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Current bypass: %1</source>
        <translation>Aktueller Bypass: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="-85"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="-3"/>
        <source>reading the identity failed: %1</source>
        <translation>die Gerätekennung konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../ctl/csyncclockcommand.cpp" line="+19"/>
        <source>Failed to synchronize the limiter clock: %1</source>
        <translation>Die Uhr des Limiters konnte nicht synchronisiert werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to store user data: %1</source>
        <translation>Die Benutzerdaten konnten nicht übertragen werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limiter clock is now synchronized.</source>
        <translation>Die Uhr des Limiters ist jetzt synchronisiert.</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-72"/>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Eine %1-Datei kann nicht in einen %2 übertragen werden: Die beiden messen Pegel auf verschiedenen Skalen.</translation>
    </message>
    <message>
        <location filename="../ctl/cctlprogress.cpp" line="+29"/>
        <source>Storing %1</source>
        <translation>Übertragung: %1</translation>
    </message>
    <message>
        <location filename="../ctl/climiterctl.cpp" line="-49"/>
        <source>With --quiet (-q) nothing but messages goes to standard error; otherwise load and save show
their progress there when it is a terminal.
</source>
        <translation>Mit --quiet (-q) gehen nur Meldungen auf die Standardfehlerausgabe; sonst zeigen load und save
dort ihren Fortschritt, wenn sie ein Terminal ist.
</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-11"/>
        <location filename="../ctl/csavecommand.cpp" line="-28"/>
        <source>Reading the limiter</source>
        <translation>Limiter wird gelesen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Reading back</source>
        <translation>Zurücklesen</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="-64"/>
        <source>--history needs one location: a SQLite file or postgresql://…</source>
        <translation>--history braucht genau einen Ort: eine SQLite-Datei oder postgresql://…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>--%1 may be given once</source>
        <translation>--%1 darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history takes one of --serial, --show and --export</source>
        <translation>history nimmt nur eine der Optionen --serial, --show und --export an</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 needs the number of a record, as history lists it</source>
        <translation>--%1 braucht die Nummer eines Eintrags, wie history sie auflistet</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="+98"/>
        <source>history --export needs the file to write: history --export ID FILE.vrk</source>
        <translation>history --export braucht die Datei, die geschrieben werden soll: history --export ID DATEI.vrk</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+4"/>
        <source>--json applies to the list of records only</source>
        <translation>--json gilt nur für die Liste der Einträge</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommand.cpp" line="-23"/>
        <source>the history could not record this (%1)</source>
        <translation>der Verlauf konnte dies nicht aufzeichnen (%1)</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="+7"/>
        <source>there is no history to list</source>
        <translation>es gibt keinen Verlauf zum Auflisten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history could not be read: %1</source>
        <translation>der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No records of the limiter %1.</source>
        <translation>Keine Einträge zum Limiter %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>after %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by &quot;%1&quot;</source>
        <translation>von „%1“</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>there is no history to read</source>
        <translation>es gibt keinen Verlauf zum Lesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history holds no record %1</source>
        <translation>der Verlauf enthält keinen Eintrag %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 holds no configuration</source>
        <translation>Eintrag %1 enthält keine Konfiguration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>record %1 cannot be read back: %2</source>
        <translation>Eintrag %1 lässt sich nicht zurücklesen: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 has been saved as a configuration file: %2</source>
        <translation>Eintrag %1 wurde als Konfigurationsdatei gespeichert: %2</translation>
    </message>
    <message>
        <location filename="../ctl/crecovercommand.cpp" line="-48"/>
        <source>there is no history to settle a store from</source>
        <translation>es gibt keinen Verlauf, aus dem eine Übertragung geklärt werden kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to settle: no store to this limiter was cut short.</source>
        <translation>Nichts zu klären: Keine Übertragung in diesen Limiter wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the history could not record the settlement: %1</source>
        <translation>der Verlauf konnte die Klärung nicht aufzeichnen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The store cut short (record %1) is settled: the limiter keeps what it holds.</source>
        <translation>Die abgebrochene Übertragung (Eintrag %1) ist geklärt: Der Limiter behält, was er enthält.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The configuration of the store cut short (record %1) is stored again.</source>
        <translation>Die Konfiguration der abgebrochenen Übertragung (Eintrag %1) ist erneut übertragen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The configuration the limiter held before the store cut short (record %1) is back.</source>
        <translation>Die Konfiguration, die der Limiter vor der abgebrochenen Übertragung (Eintrag %1) enthielt, ist wiederhergestellt.</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="-22"/>
        <source>%1 needs one of %2</source>
        <translation>%1 braucht eine dieser Optionen: %2</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="-64"/>
        <source>one line per limiter interface with its node, IDs,
strings and report lengths; interfaces that match but
cannot be opened are named with the reason. With
--identify (-i) each limiter is asked for its model,
firmware and serial number.</source>
        <translation>eine Zeile je Limiter-Schnittstelle mit Knoten, IDs,
Zeichenketten und Report-Längen; Schnittstellen, die
passen, sich aber nicht öffnen lassen, werden mit dem
Grund genannt. Mit --identify (-i) wird jeder Limiter
nach Modell, Firmware und Seriennummer gefragt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>identity, user data, device clock, settings, timeslot
table, bypass calendar, current timeslot and bypass</source>
        <translation>Kennung, Benutzerdaten, Geräteuhr, Einstellungen,
Zeitfenstertabelle, Bypass-Kalender, aktuelles
Zeitfenster und aktueller Bypass</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sync-clock --installer NAME</source>
        <translation>sync-clock --installer NAME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets the limiter&apos;s clock to this computer&apos;s and records
NAME as the installer who configured it</source>
        <translation>stellt die Uhr des Limiters auf die dieses Computers
und speichert NAME als Installateur, der ihn
konfiguriert hat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>save FILE</source>
        <translation>save DATEI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writes the limiter&apos;s configuration to FILE (&quot;.vrk&quot; is
added unless the name holds it), as the window saves it</source>
        <translation>schreibt die Konfiguration des Limiters in DATEI
(&quot;.vrk&quot; wird angehängt, wenn der Name es nicht
enthält), so wie das Fenster sie speichert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>load FILE --installer NAME</source>
        <translation>load DATEI --installer NAME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stores the configuration file FILE into the limiter,
recording NAME as the installer, and reads it back</source>
        <translation>überträgt die Konfigurationsdatei DATEI in den Limiter,
hinterlegt NAME als Installateur und liest sie zurück</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>diff FILE</source>
        <translation>diff DATEI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compares the limiter with the configuration file FILE
as load would store it: one line per difference,
Group/key: file=X limiter=Y; exit status 0 when they
are equal, 1 when they differ. Writes nothing.</source>
        <translation>vergleicht den Limiter mit der Konfigurationsdatei
DATEI, so wie load sie übertragen würde: eine Zeile je
Unterschied, Group/key: file=X limiter=Y; Exit-Status
0, wenn beide gleich sind, 1, wenn sie sich
unterscheiden. Schreibt nichts.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>report FILE.pdf [--from F]</source>
        <translation>report DATEI.pdf [--from D]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writes the configuration report (PDF) of the limiter,
or of the configuration file F without one; reads only</source>
        <translation>schreibt den Konfigurationsbericht (PDF) des Limiters
oder, ohne Limiter, der Konfigurationsdatei D; liest
nur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>history [--serial S] [--json]</source>
        <translation>history [--serial S] [--json]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the records of the attached limiter (or of serial S):
reads, stores, clock settings, files and reports.
--show ID prints the configuration of record ID,
--export ID FILE writes it as a configuration file</source>
        <translation>die Einträge des angeschlossenen Limiters (oder der
Seriennummer S): Lesen, Übertragungen, Uhrzeit, Dateien
und Berichte. --show ID gibt die Konfiguration von
Eintrag ID aus, --export ID DATEI schreibt sie als
Konfigurationsdatei</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>recover HOW --installer NAME</source>
        <translation>recover WIE --installer NAME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>settles a store that was cut short, HOW being
--store-again: stores its configuration again,
--restore-previous: stores the one before it, or
--dismiss: keeps what the limiter holds (no NAME
needed); exit status 2: nothing to settle</source>
        <translation>klärt eine abgebrochene Übertragung; WIE ist
--store-again: überträgt ihre Konfiguration erneut,
--restore-previous: überträgt die vorige, oder
--dismiss: belässt, was der Limiter enthält (ohne
NAME); Exit-Status 2: nichts zu klären</translation>
    </message>
    <message>
        <location filename="../ctl/climiterctl.cpp" line="-19"/>
        <source>Usage: limiterctl [--device NODE] COMMAND [options]
Reads and sets up a sound-level limiter over USB HID (vendor 0x22f1, product 0x0010)
without a window.

Commands:
</source>
        <translation>Aufruf: limiterctl [--device KNOTEN] BEFEHL [Optionen]
Liest und konfiguriert einen Schallpegelbegrenzer (Limiter) über USB HID (Hersteller
0x22f1, Produkt 0x0010) ohne Fenster.

Befehle:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Options:
  --device NODE   the limiter to use (/dev/hidrawN or hidrawN); needed when several
                  are attached
  -h, --help      this text
  --version       the version of limiterctl

Results go to standard output, messages to standard error.
Exit status: 0 done; 1 refused or failed: no limiter, a busy limiter, one that
refuses or does not answer, a file that cannot be written, results that cannot be
written; 2 usage or invalid input: an unknown command or option, an invalid
configuration file, or several limiters and no --device.
The environment variable ZELVO_HID_ROOT roots the device tree (default /).
</source>
        <translation>
Optionen:
  --device KNOTEN  der zu verwendende Limiter (/dev/hidrawN oder hidrawN); nötig,
                   wenn mehrere angeschlossen sind
  -h, --help       dieser Text
  --version        die Version von limiterctl

Ergebnisse gehen auf die Standardausgabe, Meldungen auf die Standardfehlerausgabe.
Exit-Status: 0 erledigt; 1 abgelehnt oder fehlgeschlagen: kein Limiter, ein belegter
Limiter, einer, der ablehnt oder nicht antwortet, eine Datei, die sich nicht
schreiben lässt, Ergebnisse, die sich nicht schreiben lassen; 2 Aufruf oder Eingabe
ungültig: ein unbekannter Befehl oder eine unbekannte Option, eine ungültige
Konfigurationsdatei oder mehrere Limiter ohne --device.
Die Umgebungsvariable ZELVO_HID_ROOT legt die Wurzel des Gerätebaums fest
(Standard /).
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>
History (kept on this computer for every limiter):
  --history LOCATION   where the history is kept: a SQLite file (default
                       $XDG_STATE_HOME/limiterconfig/history.sqlite) or
                       postgresql://USER:PASSWORD@HOST:PORT/DATABASE
A command that connects names a store to the limiter that was cut short first, on
standard error.
</source>
        <translation>
Verlauf (auf diesem Computer für jeden Limiter geführt):
  --history ORT   wo der Verlauf geführt wird: eine SQLite-Datei (Standard
                  $XDG_STATE_HOME/limiterconfig/history.sqlite) oder
                  postgresql://BENUTZER:PASSWORT@HOST:PORT/DATENBANK
Ein Befehl, der sich verbindet, nennt eine abgebrochene Übertragung in den Limiter
zuerst, auf der Standardfehlerausgabe.
</translation>
    </message>
    <message>
        <location filename="../ctl/clistcommand.cpp" line="-28"/>
        <source>attached over USB/IP (through the vhci_hcd controller)</source>
        <translation>über USB/IP verbunden (über den Controller vhci_hcd)</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-23"/>
        <source>limiterctl: stopped at once; the Limiter may be half-written: load a configuration into it again.</source>
        <translation>limiterctl: sofort beendet; der Limiter ist möglicherweise nur zum Teil beschrieben: laden Sie erneut eine Konfiguration hinein.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopped on request after the store had gone through; it was not read back.</source>
        <translation>Auf Anforderung beendet, nachdem die Übertragung abgeschlossen war; sie wurde nicht zurückgelesen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1; the rest reads back as stored.</source>
        <translation>%1; der Rest wird so zurückgelesen, wie er übertragen wurde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; reading back: %2</source>
        <translation>%1; Zurücklesen: %2</translation>
    </message>
</context>
<context>
    <name>CLimiterLink</name>
    <message>
        <location filename="../limiter/climiterlink.cpp" line="+139"/>
        <source>The Limiter changed or went away while the name was asked. It stays locked.</source>
        <translation>Der Limiter wurde während der Namensabfrage gewechselt oder getrennt. Er bleibt gesperrt.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation>Der Name des Installateurs ist für den Limiter zu lang (höchstens %1 Bytes in UTF-8).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Limiter is now unlocked. Changes can be stored.</source>
        <translation>Der Limiter ist jetzt entsperrt. Änderungen können übertragen werden.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Limiter clock is now synchronized.</source>
        <translation>Die Uhr des Limiters ist jetzt synchronisiert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to synchronize the limiter clock.</source>
        <translation>Die Uhr des Limiters konnte nicht synchronisiert werden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the limiter is locked or not connected</source>
        <translation>der Limiter ist gesperrt oder nicht verbunden</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Check that the Limiter is connected, unlock it again and store again: the changes stay marked until they are stored.</source>
        <translation>Prüfen Sie, ob der Limiter angeschlossen ist, entsperren Sie ihn erneut und übertragen Sie noch einmal: Die Änderungen bleiben markiert, bis sie übertragen sind.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This store left written in the Limiter: %1.</source>
        <translation>Diese Übertragung hat im Limiter hinterlassen: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check that the Limiter is connected, then store again: the changes stay marked until they are stored.</source>
        <translation>Prüfen Sie, ob der Limiter angeschlossen ist, und übertragen Sie dann noch einmal: Die Änderungen bleiben markiert, bis sie übertragen sind.</translation>
    </message>
</context>
<context>
    <name>CLimiterPlot</name>
    <message>
        <location filename="../widgets/climiterplot.cpp" line="+33"/>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left peak</source>
        <translation>Spitze links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right peak</source>
        <translation>Spitze rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast (sum)</source>
        <translation>Schnell (Summe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average (sum)</source>
        <translation>Mittelwert (Summe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduction</source>
        <translation>Absenkung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total reduction</source>
        <translation>Gesamtabsenkung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mic (adc)</source>
        <translation>Mikrofon (ADC)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Time [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power [dB]</source>
        <translation>Leistung [dB]</translation>
    </message>
</context>
<context>
    <name>CLimiterSession</name>
    <message>
        <location filename="../session/climitersession.cpp" line="+115"/>
        <source>no limiter</source>
        <translation>kein Limiter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the limiter could not be claimed: %1</source>
        <translation>der Limiter konnte nicht belegt werden: %1</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This is Linux inside Windows (WSL): a limiter plugged into Windows has to be attached to WSL first. In a Windows terminal run &quot;usbipd list&quot; to find its bus ID, then &quot;usbipd attach --wsl --busid &lt;bus ID&gt;&quot;.</source>
        <translation>Dies ist Linux in Windows (WSL): Ein an Windows angeschlossener Limiter muss zuerst mit WSL verbunden werden. Führen Sie in einem Windows-Terminal „usbipd list“ aus, um seine Bus-ID zu finden, dann „usbipd attach --wsl --busid &lt;Bus-ID&gt;“.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program is using this limiter; which program is not known (close the configuration tool or the program that uses it first)</source>
        <translation>ein anderes Programm verwendet diesen Limiter; welches, ist nicht bekannt (schließen Sie zuerst das Konfigurationsprogramm oder das Programm, das ihn verwendet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program is using this limiter: used by %1, process %2, user %3 (close it first)</source>
        <translation>ein anderes Programm verwendet diesen Limiter: verwendet von %1, Prozess %2, Benutzer %3 (schließen Sie es zuerst)</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>every limiter found is in use by another program</source>
        <translation>jeder gefundene Limiter wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no limiter found</source>
        <translation>kein Limiter gefunden</translation>
    </message>
</context>
<context>
    <name>CLimiterSettingsPage</name>
    <message>
        <location filename="../forms/limitersettingspage.ui" line="+37"/>
        <source>&amp;Store limiter settings</source>
        <translation>Limiter-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local system time</source>
        <translation>Lokale Systemzeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current time:</source>
        <translation>Aktuelle Uhrzeit:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Current date:</source>
        <translation>Aktuelles Datum:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>S&amp;ynchronize limiter with time &amp;&amp; date</source>
        <translation>Limiter mit Uhrzeit &amp;&amp; Datum s&amp;ynchronisieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Automatic update for Daylight Saving Time</source>
        <translation>&amp;Automatische Umstellung auf Sommerzeit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Front panel control</source>
        <translation>Bedienung an der Frontplatte</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Enable front panel</source>
        <translation>Frontplatte freigeben</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Disable front panel</source>
        <translation>Frontplatte sperren</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The ranges within which the limiter&apos;s own front-panel adjusters may move the threshold and the sound level. They apply while the front panel is enabled; with &quot;Disable front panel&quot; they are greyed out.</source>
        <translation>Die Bereiche, in denen die Einsteller an der Frontplatte des Limiters den Schwellwert und den Schallpegel verstellen dürfen. Sie gelten bei freigegebener Frontplatte; mit „Frontplatte sperren“ sind sie ausgegraut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range adjusts</source>
        <translation>Bereichseinstellungen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The sound level the limiter applies now, as the limiter reports it (its front-panel adjuster or the fixed sound level). It is no setting and can differ from the fields.</source>
        <translation>Der Schallpegel, den der Limiter gerade anwendet, wie er ihn meldet (vom Einsteller an der Frontplatte oder der feste Schallpegel). Er ist keine Einstellung und kann von den Feldern abweichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+101"/>
        <location line="+171"/>
        <location line="+63"/>
        <source>--dB</source>
        <translation>--dB</translation>
    </message>
    <message>
        <location line="-328"/>
        <location line="+101"/>
        <source>[--dB]</source>
        <translation>[--dB]</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Lowest sound level</source>
        <translation>Niedrigster Schallpegel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest sound level</source>
        <translation>Höchster Schallpegel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Sound level range</source>
        <translation>Pegelbereich</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The threshold the limiter applies now, as the limiter reports it (its front-panel adjuster or the fixed threshold). It is no setting and can differ from the fields.</source>
        <translation>Der Schwellwert, den der Limiter gerade anwendet, wie er ihn meldet (vom Einsteller an der Frontplatte oder der feste Schwellwert). Er ist keine Einstellung und kann von den Feldern abweichen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Lowest threshold</source>
        <translation>Niedrigster Schwellwert</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest threshold</source>
        <translation>Höchster Schwellwert</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Threshold range</source>
        <translation>Schwellbereich</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable range adjusts</source>
        <translation>Bereichseinstellungen freigeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+199"/>
        <source>&lt; Enable</source>
        <translation>&lt; Freigeben</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>The fixed threshold and sound level, and the switches, that the limiter uses while its front panel is disabled. With &quot;Enable front panel&quot; its adjusters decide, and this group is greyed out.</source>
        <translation>Der feste Schwellwert und Schallpegel sowie die Schalter, die der Limiter bei gesperrter Frontplatte verwendet. Mit „Frontplatte freigeben“ bestimmen die Einsteller an der Frontplatte, und diese Gruppe ist ausgegraut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Limiter control</source>
        <translation>Limiter-Regelung</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+25"/>
        <source>Sound level</source>
        <translation>Schallpegel</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+25"/>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable limiter control</source>
        <translation>Limiter-Regelung freigeben</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switches:</source>
        <translation>Schalter:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mic on/off</source>
        <translation>Mikrofon ein/aus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>LIVE music mode</source>
        <translation>LIVE-Musik-Modus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sanction &amp;time</source>
        <translation>Sanktions&amp;zeit</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+30"/>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Sanction &amp;reset time</source>
        <translation>Sanktions-&amp;Rücksetzzeit</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Audio acquisition</source>
        <translation>Audioerfassung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Microphone weight &amp;filter:</source>
        <translation>Mikrofon-Bewertungs&amp;filter:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Save &amp;&amp; restore limiter configuration</source>
        <translation>Limiter-Konfiguration sichern &amp;&amp; wiederherstellen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../app/climitersettingspage.cpp" line="+50"/>
        <location line="+125"/>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location filename="../forms/limitersettingspage.ui" line="-911"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Sets the limiter&apos;s clock to this computer&apos;s date and time.</source>
        <translation>Stellt die Uhr des Limiters auf Datum und Uhrzeit dieses Computers.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The limiter moves its clock for daylight saving time by itself.</source>
        <translation>Der Limiter stellt seine Uhr selbst auf Sommer- und Winterzeit um.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The limiter&apos;s front-panel adjusters set the sound level and the threshold, within the ranges below.</source>
        <translation>Die Regler an der Frontplatte des Limiters stellen Schallpegel und Schwellwert ein, innerhalb der Bereiche unten.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The limiter ignores its front-panel adjusters and uses the fixed sound level and threshold below.</source>
        <translation>Der Limiter übergeht die Regler an seiner Frontplatte und verwendet den festen Schallpegel und den festen Schwellwert unten.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Lowest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Niedrigster Schallpegel, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Höchster Schallpegel, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Lowest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Niedrigster Schwellwert, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Höchster Schwellwert, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Tick to change the ranges within which the limiter&apos;s front-panel adjusters move the sound level and the threshold.</source>
        <translation>Ankreuzen, um die Bereiche zu ändern, in denen die Regler an der Frontplatte Schallpegel und Schwellwert verstellen.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Sound level while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Schallpegel bei gesperrter Frontplatte. Zum Ändern „Frontplatte sperren“ wählen und „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Threshold while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Schwellwert bei gesperrter Frontplatte. Zum Ändern „Frontplatte sperren“ wählen und „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Tick to change the fixed sound level and threshold that the limiter uses while its front panel is disabled. Changes reach the limiter at once.</source>
        <translation>Ankreuzen, um den festen Schallpegel und den festen Schwellwert bei gesperrter Frontplatte zu ändern. Änderungen erreichen den Limiter sofort.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Switches the limiter&apos;s microphone on or off.</source>
        <translation>Schaltet das Mikrofon des Limiters ein oder aus.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bypasses the limiter: the sound is not reduced.</source>
        <translation>Überbrückt den Limiter: Der Pegel wird nicht abgesenkt.</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Frequency weighting of the microphone&apos;s measurement: A or C.</source>
        <translation>Frequenzbewertung der Mikrofonmessung: A oder C.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Reads a limiter configuration file (.vrk) into the window, then offers to store it in the limiter.</source>
        <translation>Liest eine Limiter-Konfigurationsdatei (.vrk) in das Fenster und bietet dann an, sie in den Limiter zu übertragen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Saves the values shown in the window to a limiter configuration file (.vrk).</source>
        <translation>Speichert die im Fenster gezeigten Werte in einer Limiter-Konfigurationsdatei (.vrk).</translation>
    </message>
    <message>
        <location line="-918"/>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>Sie haben eine Einstellung geändert. Änderungen gelangen erst mit „Einstellungen übertragen“ in den Limiter.</translation>
    </message>
</context>
<context>
    <name>CLimiterTransfer</name>
    <message>
        <location filename="../session/climitertransfer.cpp" line="+99"/>
        <source>Failed to retrieve system information.</source>
        <translation>Die Systeminformationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to retrieve current settings.</source>
        <translation>Die aktuellen Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Failed to retrieve timeslot settings.</source>
        <translation>Die Zeitfenster-Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to retrieve bypass settings.</source>
        <translation>Die Bypass-Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to retrieve userdata.</source>
        <translation>Die Benutzerdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Failed to store user data. Limiter is now locked again.</source>
        <translation>Die Benutzerdaten konnten nicht übertragen werden. Der Limiter ist wieder gesperrt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>Failed to transfer bypass data.</source>
        <translation>Die Bypass-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to store bypass data.</source>
        <translation>Die Bypass-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set limiter settings.</source>
        <translation>Die Limiter-Einstellungen konnten nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to transfer timeslot data.</source>
        <translation>Die Zeitfenster-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to store timeslot data.</source>
        <translation>Die Zeitfenster-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Failed to set bypass calendar.</source>
        <translation>Der Bypass-Kalender konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>user data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+58"/>
        <source>bypasses</source>
        <translation>Bypässe</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+58"/>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+58"/>
        <source>timeslots</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>All limiter settings programmed successfully.</source>
        <translation>Alle Limiter-Einstellungen erfolgreich programmiert.</translation>
    </message>
    <message>
        <location line="-309"/>
        <source>bypass %1 is not valid: %2</source>
        <translation>Bypass %1 ist ungültig: %2</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>reading the identity failed: %1</source>
        <translation>das Lesen der Kennung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>reading the settings failed: %1</source>
        <translation>das Lesen der Einstellungen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>reading the calendar information failed: %1</source>
        <translation>das Lesen der Kalenderdaten ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>reading timeslot day %1 failed: %2</source>
        <translation>das Lesen der Zeitfenster von Tag %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>reading bypass %1 failed: %2</source>
        <translation>das Lesen von Bypass %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>reading the user data failed: %1</source>
        <translation>das Lesen der Benutzerdaten ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>the limiter reports a calendar of %1 days, %2 timeslots a day and %3 bypasses; 7, 3 and 10 are known</source>
        <translation>der Limiter meldet einen Kalender mit %1 Tagen, %2 Zeitfenstern pro Tag und %3 Bypässen; bekannt sind 7, 3 und 10</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+445"/>
        <source>Nothing was stored: %1.</source>
        <translation>Nichts wurde übertragen: %1.</translation>
    </message>
    <message>
        <location line="-421"/>
        <source>sound level range</source>
        <translation>Pegelbereich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>threshold range</source>
        <translation>Schwellbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+11"/>
        <source>%1 to %2 dB</source>
        <translation>%1 bis %2 dB</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>sound level</source>
        <translation>Schallpegel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>weighting filter</source>
        <translation>Bewertungsfilter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sanction time</source>
        <translation>Sanktionszeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sanction reset time</source>
        <translation>Sanktions-Rücksetzzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>daylight saving switch</source>
        <translation>Sommerzeitschalter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings entry %1</source>
        <translation>Einstellungseintrag %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 to %2 s</source>
        <translation>%1 bis %2 s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the %1 %2 must lie within %3, as the limiter reports for entry %4</source>
        <translation>%1 %2 muss innerhalb von %3 liegen, wie der Limiter für Eintrag %4 meldet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a %1 cannot be configured through USB</source>
        <translation>ein %1 kann nicht über USB konfiguriert werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the installer name of %1 bytes must lie within the %2 bytes (UTF-8) the limiter keeps</source>
        <translation>der Installateursname von %1 Bytes muss innerhalb der %2 Bytes (UTF-8) liegen, die der Limiter speichert</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Nothing was stored: the limiter&apos;s present configuration could not be read (%1).</source>
        <translation>Nichts wurde übertragen: Die aktuelle Konfiguration des Limiters konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stopped on request before the first write</source>
        <translation>auf Wunsch vor dem ersten Schreiben angehalten</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1: the previous values</source>
        <translation>%1: die vorherigen Werte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>settings: entries %1 the values of this store, the others the previous values (restoring failed: %2)</source>
        <translation>Einstellungen: Einträge %1 die Werte dieser Übertragung, die übrigen die vorherigen Werte (Wiederherstellen fehlgeschlagen: %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the values of this store (restoring failed: %2)</source>
        <translation>%1: die Werte dieser Übertragung (Wiederherstellen fehlgeschlagen: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: not known (restoring failed: %2)</source>
        <translation>%1: unbekannt (Wiederherstellen fehlgeschlagen: %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The previous configuration was restored.</source>
        <translation>Die vorherige Konfiguration wurde wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restoring the previous configuration failed; the limiter holds: %1.</source>
        <translation>Das Wiederherstellen der vorherigen Konfiguration ist fehlgeschlagen; der Limiter enthält: %1.</translation>
    </message>
    <message>
        <location line="-614"/>
        <source>stopped on request</source>
        <translation>auf Anforderung beendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The store was stopped on request.</source>
        <translation>Die Übertragung wurde auf Anforderung beendet.</translation>
    </message>
    <message>
        <location line="+364"/>
        <source>%1 were stored, but %2; the peak limiter may run some of the new values and some of the old ones: load the file again to set them all</source>
        <translation>%1 wurden übertragen, aber %2; der Peak-Limiter arbeitet möglicherweise teils mit den neuen, teils mit den alten Werten: laden Sie die Datei erneut, um alle zu setzen</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Nothing was stored: the store was stopped on request.</source>
        <translation>Nichts wurde übertragen: die Übertragung wurde auf Anforderung beendet.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The limiter did not answer: the installer name %1 may have been stored as the last configuration.</source>
        <translation>Der Limiter hat nicht geantwortet: der Name des Installateurs %1 ist möglicherweise als letzte Konfiguration vermerkt.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The last configuration is now recorded as made by %1: the limiter records every store attempt.</source>
        <translation>Als Urheber der letzten Konfiguration ist jetzt %1 vermerkt: der Limiter vermerkt jeden Übertragungsversuch.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>reading the settings back failed: %1</source>
        <translation>das Zurücklesen der Einstellungen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the limiter reports %1 settings entries, not %2</source>
        <translation>der Limiter meldet %1 Einstellungseinträge, nicht %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings entry %1 holds %2, not %3</source>
        <translation>Einstellungseintrag %1 enthält %2, nicht %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <source>%1 (reading back)</source>
        <translation>%1 (beim Zurücklesen)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>timeslot day %1 differs from what was sent</source>
        <translation>die Zeitfenster von Tag %1 weichen vom Gesendeten ab</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>bypass %1 differs from what was sent</source>
        <translation>Bypass %1 weicht vom Gesendeten ab</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>reading the user data back failed: %1</source>
        <translation>das Zurücklesen der Benutzerdaten ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the limiter records the installer &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>der Limiter vermerkt den Installateur „%1“, nicht „%2“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the limiter&apos;s settings list ends before entry %1, which the file sets and a %2 has; read the limiter again</source>
        <translation>die Einstellungsliste des Limiters endet vor Eintrag %1, den die Datei setzt und den ein %2 hat; lesen Sie den Limiter erneut</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the installer name</source>
        <translation>der Name des Installateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the bypass calendar</source>
        <translation>der Bypass-Kalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the limiter settings</source>
        <translation>die Limiter-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the timeslots</source>
        <translation>die Zeitfenster</translation>
    </message>
</context>
<context>
    <name>CLimiterWorker</name>
    <message>
        <location filename="../session/climiterworker.cpp" line="+20"/>
        <source>Storing %1</source>
        <translation>Übertragung: %1</translation>
    </message>
</context>
<context>
    <name>CPeakLimiterPage</name>
    <message>
        <location filename="../forms/peaklimiterpage.ui" line="+40"/>
        <source>&amp;Store peak limiter settings</source>
        <translation>Peak-Limiter-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak limiter settings</source>
        <translation>Peak-Limiter-Einstellungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Threshold offset:</source>
        <translation>Schwellwert-Offset:</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+24"/>
        <location line="+45"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Trigger level:</source>
        <translation>Auslösepegel:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Attack time:</source>
        <translation>Attack-Zeit:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+45"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Overshoot sanction:</source>
        <translation>Sanktion bei Überschreitung:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Release time:</source>
        <translation>Release-Zeit:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TEST!!!  Recovery:</source>
        <translation>TEST!!!  Erholung:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>in dB per minute. (default: 120dB/min == 20dB per 10sec)</source>
        <translation>in dB pro Minute. (Standard: 120dB/min == 20dB pro 10s)</translation>
    </message>
    <message>
        <location filename="../app/cpeaklimiterpage.cpp" line="+17"/>
        <location line="+38"/>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location filename="../forms/peaklimiterpage.ui" line="-162"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Switches the peak limiter on or off. Each change reaches the limiter at once; the limiter does not report these values, so the fields start from their defaults.</source>
        <translation>Schaltet den Peak-Limiter ein oder aus. Jede Änderung erreicht den Limiter sofort; der Limiter meldet diese Werte nicht, daher beginnen die Felder mit ihren Vorgaben.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Offset of the peak limiter&apos;s threshold, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Versatz des Schwellwerts des Peak-Limiters, 0,0 bis 25,5 dB. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Level at which the peak limiter starts, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Pegel, ab dem der Peak-Limiter eingreift, 0,0 bis 25,5 dB. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How fast the peak limiter reduces the sound, in milliseconds. Sent to the limiter at once.</source>
        <translation>Wie schnell der Peak-Limiter den Schall absenkt, in Millisekunden. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Reduction after an overshoot, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Absenkung nach einer Überschreitung, 0,0 bis 25,5 dB. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How fast the peak limiter lets the sound come back, in milliseconds. Sent to the limiter at once.</source>
        <translation>Wie schnell der Peak-Limiter den Schall zurückkehren lässt, in Millisekunden. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Test value; it is not sent to the limiter.</source>
        <translation>Testwert; er wird nicht an den Limiter gesendet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>Sie haben eine Einstellung geändert. Änderungen gelangen erst mit „Einstellungen übertragen“ in den Limiter.</translation>
    </message>
</context>
<context>
    <name>CReportActions</name>
    <message>
        <location filename="../app/creportactions.cpp" line="+34"/>
        <source>Connect a limiter first: the report shows the connected limiter.</source>
        <translation>Bitte zuerst einen Limiter verbinden: Der Bericht zeigt den verbundenen Limiter.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Failed to retrieve userdata.</source>
        <translation>Die Benutzerdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the limiter&apos;s clock.</source>
        <translation>Die Uhr des Limiters konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The configuration report has been written to %1.</source>
        <translation>Der Konfigurationsbericht wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration report has not been written: %1</source>
        <translation>Der Konfigurationsbericht wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print the configuration report</source>
        <translation>Konfigurationsbericht drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration report has been printed.</source>
        <translation>Der Konfigurationsbericht wurde gedruckt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration report could not be printed.</source>
        <translation>Der Konfigurationsbericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Configuration report</source>
        <translation>Konfigurationsbericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some pages have changes that are not stored in the Limiter.

Which configuration should the report show?</source>
        <translation>Einige Seiten haben Änderungen, die nicht in den Limiter übertragen sind.

Welche Konfiguration soll der Bericht zeigen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;Limiter&apos;s configuration</source>
        <translation>Die Konfiguration des &amp;Limiters</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The &amp;window&apos;s configuration</source>
        <translation>Die Konfiguration des &amp;Fensters</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The Limiter&apos;s configuration could not be read for the report.</source>
        <translation>Die Konfiguration des Limiters konnte für den Bericht nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CService2Page</name>
    <message>
        <location filename="../forms/service2page.ui" line="+29"/>
        <source>Clear event list</source>
        <translation>Ereignisliste leeren</translation>
    </message>
</context>
<context>
    <name>CServicePage</name>
    <message>
        <location filename="../forms/servicepage.ui" line="+23"/>
        <source>TIMESLOT_REDUCTION_DB</source>
        <translation>TIMESLOT_REDUCTION_DB</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>THRESHOLD_DB</source>
        <translation>THRESHOLD_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OUTPUTLEVEL_DB</source>
        <translation>OUTPUTLEVEL_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>EXTERNALATTENUATION_DB</source>
        <translation>EXTERNALATTENUATION_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>LEFT_PEAK_DB</source>
        <translation>LEFT_PEAK_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>RIGHT_PEAK_DB</source>
        <translation>RIGHT_PEAK_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AVERAGE_PEAK_DB</source>
        <translation>AVERAGE_PEAK_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>FAST_PEAK_DB</source>
        <translation>FAST_PEAK_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OVERSHOOT_DB</source>
        <translation>OVERSHOOT_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>REDUCTION_DB</source>
        <translation>REDUCTION_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TOTALREDUCTION_DB</source>
        <translation>TOTALREDUCTION_DB</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>MIC_AVERAGE_PEAK</source>
        <translation>MIC_AVERAGE_PEAK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>MIC_DETECT_ADC</source>
        <translation>MIC_DETECT_ADC</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>SetVolume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SetPilotToneGain:</source>
        <translation>Pilotton-Verstärkung:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>LED TEST</source>
        <translation>LED-TEST</translation>
    </message>
    <message>
        <location filename="../app/cservicepage.cpp" line="+212"/>
        <source>Failed to set volume.</source>
        <translation>Die Lautstärke konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pilot gain setting programmed successfully.</source>
        <translation>Pilotton-Verstärkung erfolgreich programmiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to set pilot gain setting.</source>
        <translation>Die Pilotton-Verstärkung konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>LED test failed.</source>
        <translation>Der LED-Test ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CSpinboxDialog</name>
    <message>
        <location filename="../forms/spinboxdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>CTimeslotPage</name>
    <message>
        <location filename="../forms/timeslotpage.ui" line="+40"/>
        <source>Current Timeslot:</source>
        <translation>Aktuelles Zeitfenster:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Store timeslot settings</source>
        <translation>Zeitfenster-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../app/ctimeslotpage.cpp" line="+130"/>
        <source>Timeslots are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Zeitfenster.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Timeslot data is currently being read from the Limiter...</source>
        <translation>Die Zeitfenster werden gerade aus dem Limiter gelesen ...</translation>
    </message>
    <message>
        <location filename="../app/ctimeslotpage.cpp" line="-99"/>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, slot %2</source>
        <translation>%1, Zeitfenster %2</translation>
    </message>
    <message>
        <location filename="../forms/timeslotpage.ui" line="-46"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drag a handle sideways to move a start, drag a step up or down to change its level, double-click a step to type it, click a day&apos;s name to copy another day. Ctrl+Z undoes.</source>
        <translation>Einen Griff seitwärts ziehen verschiebt einen Beginn, eine Stufe nach oben oder unten ziehen ändert ihren Pegel, Doppelklick auf eine Stufe zum Eintippen, Klick auf einen Tagesnamen kopiert einen anderen Tag. Strg+Z macht rückgängig.</translation>
    </message>
</context>
<context>
    <name>CTimeslotTable</name>
    <message>
        <location filename="../document/ctimeslottable.cpp" line="+122"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mute</source>
        <translation>stumm</translation>
    </message>
</context>
<context>
    <name>CTimeslotsPainter</name>
    <message>
        <location filename="../widgets/ctimeslotspainter.cpp" line="+27"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>CTimeslotsWidget</name>
    <message>
        <location filename="../widgets/ctimeslotswidget.cpp" line="+198"/>
        <source>Clone from %1</source>
        <translation>Übernehmen von %1</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Set reduction level</source>
        <translation>Absenkung einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set reduction level for %1, slot %2.</source>
        <translation>Absenkung für %1, Zeitfenster %2 einstellen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <location line="-463"/>
        <location line="+261"/>
        <source>Timeslots of the week</source>
        <translation>Zeitfenster der Woche</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>%1, slot %2: from %3, %4</source>
        <translation>%1, Zeitfenster %2: ab %3, %4</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <location filename="../app/cuserprompts.cpp" line="+126"/>
        <source>&amp;Store</source>
        <translation>&amp;Übertragen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Keep the changes</source>
        <translation>Änderungen &amp;behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Discard the changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <location filename="../forms/welcomepage.ui" line="+68"/>
        <source>This Limiter was last configured on:</source>
        <translation>Dieser Limiter wurde zuletzt konfiguriert am:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>by certified installer:</source>
        <translation>vom zertifizierten Installateur:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Dear user,

With this configuration tool you can browse the current Limiter settings.

To change settings, press the unlock button below. The Limiter remembers who unlocked it in order to apply changes: your name as certified installer is stored in the Limiter together with the date and time of the first change you store.</source>
        <translation>Sehr geehrte Anwenderin, sehr geehrter Anwender,

mit diesem Konfigurationsprogramm können Sie die aktuellen Einstellungen des Limiters ansehen.

Um Einstellungen zu ändern, drücken Sie unten auf Entsperren. Der Limiter merkt sich, wer ihn für Änderungen entsperrt hat: Ihr Name als zertifizierter Installateur wird zusammen mit Datum und Uhrzeit der ersten übertragenen Änderung im Limiter vermerkt.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Unlock the limiter in order to modify settings</source>
        <translation>Limiter &amp;entsperren, um Einstellungen zu ändern</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;History…</source>
        <translation>Ver&amp;lauf…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What this computer read from and stored into this limiter, newest first.</source>
        <translation>Was dieser Computer aus diesem Limiter gelesen und in ihn übertragen hat, das Neueste zuerst.</translation>
    </message>
    <message>
        <location filename="../app/cwelcomepage.cpp" line="+54"/>
        <location line="+36"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dieses Limiter-Modell lässt sich nicht über USB konfigurieren.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unlock the limiter</source>
        <translation>Limiter entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation>Der Limiter vermerkt, wer seine Einstellungen ändert.
Name des zertifizierten Installateurs:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation>Zum Entsperren des Limiters ist der Name des Installateurs nötig.</translation>
    </message>
    <message>
        <location filename="../forms/welcomepage.ui" line="-27"/>
        <source>&amp;Export report…</source>
        <translation>Bericht e&amp;xportieren…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Compare with file…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compares the limiter with a configuration file, as storing the file would leave it. Writes nothing.</source>
        <translation>Vergleicht den Limiter mit einer Konfigurationsdatei, so wie ihn die Übertragung der Datei hinterlassen würde. Schreibt nichts.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Asks for your name; the limiter records it with the date of the first change you store.</source>
        <translation>Fragt nach Ihrem Namen; der Limiter vermerkt ihn mit dem Datum der ersten Änderung, die Sie übertragen.</translation>
    </message>
</context>
<context>
    <name>CWindowHistory</name>
    <message>
        <location filename="../app/cwindowhistory.cpp" line="+146"/>
        <source>Store cut short</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store that configuration again, restore the one the limiter held before it, or keep what the limiter holds now?</source>
        <translation>Diese Konfiguration erneut übertragen, die vorherige des Limiters wiederherstellen oder behalten, was der Limiter jetzt enthält?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store it again</source>
        <translation>Erneut übertragen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restore the previous one</source>
        <translation>Vorherige wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep what it holds</source>
        <translation>Behalten, was er enthält</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+40"/>
        <source>The Limiter went away while the question was open; nothing was settled.</source>
        <translation>Der Limiter ist während der Frage verschwunden; nichts wurde geklärt.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The history could not record the settlement: %1</source>
        <translation>Der Verlauf konnte die Klärung nicht aufzeichnen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The store cut short is settled: the limiter keeps what it holds.</source>
        <translation>Die abgebrochene Übertragung ist geklärt: Der Limiter behält, was er enthält.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unlock the limiter</source>
        <translation>Limiter entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation>Der Limiter vermerkt, wer seine Einstellungen ändert.
Name des zertifizierten Installateurs:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation>Zum Entsperren des Limiters ist der Name des Installateurs nötig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation>Der Name des Installateurs ist für den Limiter zu lang (höchstens %1 Bytes in UTF-8).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Record %1 holds no configuration that can be loaded (%2).</source>
        <translation>Eintrag %1 enthält keine Konfiguration, die sich laden lässt (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record %1 of the history has been loaded into the window. Do you want to store all settings in the limiter now?</source>
        <translation>Eintrag %1 des Verlaufs wurde in das Fenster geladen. Sollen jetzt alle Einstellungen in den Limiter übertragen werden?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Connect a limiter first: the history lists the connected limiter&apos;s records.</source>
        <translation>Zuerst einen Limiter verbinden: Der Verlauf listet die Einträge des verbundenen Limiters auf.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no history to show: the database %1 cannot be used.</source>
        <translation>Es gibt keinen Verlauf zum Anzeigen: Die Datenbank %1 ist nicht verwendbar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>history record %1</source>
        <translation>Verlaufseintrag %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../forms/mainwindow.ui" line="+20"/>
        <source>ZELVO Limiter configuration - v3.0</source>
        <translation>ZELVO Limiter-Konfiguration - v3.0</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Welcome</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Limiter
settings</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Peak limiter
settings</source>
        <translation>Peak-
Limiter</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Timeslot
settings</source>
        <translation>Zeit-
fenster</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bypass
calendar</source>
        <translation>Bypass-
Kalender</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>DEBUG2</source>
        <translation>DEBUG2</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Dear user,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;There is a &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;critical&lt;/span&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt; firmware update required for this Limiter. Please contact ZELVO to have the firmware updated:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Telephone: +31 (0)20 555 0142&lt;br/&gt;E-mail: &lt;a href=&quot;mailto:support@zelvo.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;support@zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.zelvo.example/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;www.zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Best regards,&lt;br/&gt;&lt;br/&gt;The ZELVO team&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Sehr geehrte Anwenderin, sehr geehrter Anwender,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Für diesen Limiter ist ein &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;dringendes&lt;/span&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt; Firmware-Update erforderlich. Bitte wenden Sie sich an ZELVO, um die Firmware aktualisieren zu lassen:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Telefon: +31 (0)20 555 0142&lt;br/&gt;E-mail: &lt;a href=&quot;mailto:support@zelvo.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;support@zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.zelvo.example/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;www.zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Mit freundlichen Grüßen&lt;br/&gt;&lt;br/&gt;Ihr ZELVO-Team&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="+117"/>
        <location line="+217"/>
        <source>Inverted lines detected!</source>
        <translation>Vertauschte Leitungen erkannt!</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The limiter&apos;s detector finds its input and output cables swapped. Check the cabling at the limiter; this field goes away when the limiter no longer detects it.</source>
        <translation>Der Detektor des Limiters erkennt vertauschte Eingangs- und Ausgangskabel. Prüfen Sie die Verkabelung am Limiter; diese Anzeige verschwindet, sobald der Limiter es nicht mehr erkennt.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Limiter is in use by another program.</source>
        <translation>Der Limiter wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Connected to Limiter.</source>
        <translation>Mit dem Limiter verbunden.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Could not connect to Limiter.</source>
        <translation>Keine Verbindung zum Limiter.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Bypass %1 is not valid. Please fix the error.</source>
        <translation>Bypass %1 ist ungültig. Bitte den Fehler beheben.</translation>
    </message>
    <message>
        <location line="-354"/>
        <source>The Limiter did not take the new value.</source>
        <translation>Der Limiter hat den neuen Wert nicht übernommen.</translation>
    </message>
    <message>
        <location filename="../forms/mainwindow.ui" line="-395"/>
        <source>Who configured the limiter last; unlock the limiter here to change it.</source>
        <translation>Wer den Limiter zuletzt konfiguriert hat; hier wird der Limiter zum Ändern entsperrt.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Limiter settings, front-panel control, the limiter&apos;s clock and configuration files.</source>
        <translation>Limiter-Einstellungen, Frontplattensteuerung, die Uhr des Limiters und Konfigurationsdateien.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings of the fast peak limiter.</source>
        <translation>Einstellungen des schnellen Peak-Limiters.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The week&apos;s timeslots and their levels.</source>
        <translation>Die Zeitfenster der Woche und ihre Pegel.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Periods in which the limiter is bypassed.</source>
        <translation>Zeiträume, in denen der Limiter überbrückt ist.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Service page: the limiter&apos;s internal levels and their plot.</source>
        <translation>Serviceseite: die internen Pegel des Limiters und ihr Verlauf.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Service page: the limiter&apos;s event list.</source>
        <translation>Serviceseite: die Ereignisliste des Limiters.</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="+68"/>
        <source>Storing into the Limiter; the window closes when the store has finished.</source>
        <translation>Übertragung in den Limiter; das Fenster schließt sich, wenn sie beendet ist.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+167"/>
        <source>Changes not stored</source>
        <translation>Änderungen nicht übertragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter %1 (serial number %2) is back. Store the changes that were not stored yet?</source>
        <translation>Der Limiter %1 (Seriennummer %2) ist wieder da. Die noch nicht übertragenen Änderungen jetzt übertragen?</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Reading the Limiter was cancelled; it is read again at the next attempt.</source>
        <translation>Das Lesen des Limiters wurde abgebrochen; beim nächsten Versuch wird er erneut gelesen.</translation>
    </message>
</context>
</TS>
