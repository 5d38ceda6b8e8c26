<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAppOptions</name>
    <message>
        <source>show the service pages and put the limiter into service mode</source>
        <translation>die Service-Seiten zeigen und den Limiter in den Service-Modus schalten</translation>
    </message>
    <message>
        <source>work with a simulated limiter instead of one on USB</source>
        <translation>mit einem simulierten Limiter statt einem an USB arbeiten</translation>
    </message>
    <message>
        <source>save a picture of the window to FILE once connected, then quit</source>
        <translation>nach dem Verbinden ein Bild des Fensters in FILE speichern und beenden</translation>
    </message>
    <message>
        <source>show the texts in LANGUAGE (de, en, fr or nl)</source>
        <translation>die Texte in der Sprache LANGUAGE zeigen (de, en, fr oder nl)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: limiterconfig [OPTION]...</source>
        <translation>Aufruf: limiterconfig [OPTION]...</translation>
    </message>
    <message>
        <source>Reads, configures and watches a sound-level limiter attached over USB.</source>
        <translation>Liest, konfiguriert und überwacht einen per USB angeschlossenen Schallpegelbegrenzer.</translation>
    </message>
    <message>
        <source>MODEL is VRK2, VRK2TS, VRK3, VRK3TS or ROVIVIV (VRK3TS when not given).</source>
        <translation>MODEL ist VRK2, VRK2TS, VRK3, VRK3TS oder ROVIVIV (ohne Angabe VRK3TS).</translation>
    </message>
    <message>
        <source>The language follows the system locale; LANGUAGE (a list such as &quot;de:en&quot;) and -lang override it.</source>
        <translation>Die Sprache folgt dem Gebietsschema des Systems; LANGUAGE (eine Liste wie &quot;de:en&quot;) und -lang haben Vorrang.</translation>
    </message>
    <message>
        <source>See limiterconfig(1) for more.</source>
        <translation>Mehr dazu in limiterconfig(1).</translation>
    </message>
    <message>
        <source>with -screenshot: unlock and show PAGE first (welcome, settings, peak, timeslots or bypasses)</source>
        <translation>mit -screenshot: zuerst entsperren und PAGE zeigen (welcome, settings, peak, timeslots oder bypasses)</translation>
    </message>
</context>
<context>
    <name>CBypassFields</name>
    <message>
        <source>Start date is past the end date.</source>
        <translation>Das Startdatum liegt nach dem Enddatum.</translation>
    </message>
    <message>
        <source>Start time is past the end time.</source>
        <translation>Die Startzeit liegt nach der Endzeit.</translation>
    </message>
    <message>
        <source>Start or end is not a valid date.</source>
        <translation>Start oder Ende ist kein gültiges Datum.</translation>
    </message>
</context>
<context>
    <name>CBypassPage</name>
    <message>
        <source>Current Bypass:</source>
        <translation>Aktueller Bypass:</translation>
    </message>
    <message>
        <source>&amp;Store bypass settings</source>
        <translation>Bypass-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>Bypasses are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Bypässe.</translation>
    </message>
    <message>
        <source>Bypass data is currently being read from the Limiter...</source>
        <translation>Die Bypass-Daten werden gerade aus dem Limiter gelesen ...</translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
</context>
<context>
    <name>CBypassWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>dd-MM-yy</source>
        <translation>dd-MM-yy</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Yearly repeat</source>
        <translation>Jährlich wiederholen</translation>
    </message>
    <message>
        <source>Bypass %1</source>
        <translation>Bypass %1</translation>
    </message>
    <message>
        <source>Enable bypass %1</source>
        <translation>Bypass %1 aktivieren</translation>
    </message>
    <message>
        <source>Repeat bypass %1 every year</source>
        <translation>Bypass %1 jedes Jahr wiederholen</translation>
    </message>
    <message>
        <source>Start date of bypass %1</source>
        <translation>Startdatum von Bypass %1</translation>
    </message>
    <message>
        <source>Start time of bypass %1</source>
        <translation>Startzeit von Bypass %1</translation>
    </message>
    <message>
        <source>End date of bypass %1</source>
        <translation>Enddatum von Bypass %1</translation>
    </message>
    <message>
        <source>End time of bypass %1</source>
        <translation>Endzeit von Bypass %1</translation>
    </message>
    <message>
        <source>Use this period: the limiter is bypassed from its start to its end.</source>
        <translation>Diesen Zeitraum verwenden: Der Limiter wird von seinem Beginn bis zu seinem Ende überbrückt.</translation>
    </message>
    <message>
        <source>Repeat this period every year on the same dates.</source>
        <translation>Diesen Zeitraum jedes Jahr an denselben Tagen wiederholen.</translation>
    </message>
    <message>
        <source>End this yearly period on 31 December at 23:59 and continue it from 1 January at 00:00 in the next free entry.</source>
        <translation>Diesen jährlichen Zeitraum am 31. Dezember um 23:59 enden lassen und ab 1. Januar 00:00 im nächsten freien Eintrag fortsetzen.</translation>
    </message>
    <message>
        <source>Split at New Year</source>
        <translation>Zum Jahreswechsel teilen</translation>
    </message>
    <message>
        <source>No entry is free for the part after New Year: switch off an unused entry first.</source>
        <translation>Kein Eintrag ist frei für den Teil nach Neujahr: Schalten Sie zuerst einen nicht benötigten Eintrag aus.</translation>
    </message>
    <message>
        <source>Split at New Year: continues in bypass %1.</source>
        <translation>Zum Jahreswechsel geteilt: geht in Bypass %1 weiter.</translation>
    </message>
    <message>
        <source>Continues bypass %1 after New Year.</source>
        <translation>Setzt Bypass %1 nach Neujahr fort.</translation>
    </message>
</context>
<context>
    <name>CConfigFileActions</name>
    <message>
        <source>Zelvo Limiter files (*.vrk);;All files (*.* *)</source>
        <translation>Zelvo-Limiter-Dateien (*.vrk);;Alle Dateien (*.* *)</translation>
    </message>
    <message>
        <source>Invalid Bypass setting detected</source>
        <translation>Ungültige Bypass-Einstellung erkannt</translation>
    </message>
    <message>
        <source>Configuration has not been saved!

Bypass %1 is not valid. Please fix the error first.</source>
        <translation>Die Konfiguration wurde nicht gespeichert!

Bypass %1 ist ungültig. Bitte zuerst den Fehler beheben.</translation>
    </message>
    <message>
        <source>Save Zelvo Limiter file as</source>
        <translation>Zelvo-Limiter-Datei speichern unter</translation>
    </message>
    <message>
        <source>Limiter configuration has been saved successfully.</source>
        <translation>Die Limiter-Konfiguration wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Limiter configuration has not been saved: %1</source>
        <translation>Die Limiter-Konfiguration wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Open Zelvo Limiter file</source>
        <translation>Zelvo-Limiter-Datei öffnen</translation>
    </message>
    <message>
        <source>Store settings into limiter?</source>
        <translation>Einstellungen in den Limiter übertragen?</translation>
    </message>
    <message>
        <source>The settings file has been read successfully. Do you want to store all settings in the limiter now?</source>
        <translation>Die Einstellungsdatei wurde erfolgreich gelesen. Sollen jetzt alle Einstellungen in den Limiter übertragen werden?</translation>
    </message>
    <message>
        <source>Connect a limiter first: the comparison reads the connected limiter.</source>
        <translation>Bitte zuerst einen Limiter verbinden: Der Vergleich liest den verbundenen Limiter.</translation>
    </message>
    <message>
        <source>Compare with Zelvo Limiter file</source>
        <translation>Mit Zelvo-Limiter-Datei vergleichen</translation>
    </message>
    <message>
        <source>Invalid Limiter configuration file! (%1)</source>
        <translation>Ungültige Limiter-Konfigurationsdatei! (%1)</translation>
    </message>
    <message>
        <source>The limiter could not be read for the comparison: %1</source>
        <translation>Der Limiter konnte für den Vergleich nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The limiter holds what %1 holds.</source>
        <translation>Der Limiter enthält, was %1 enthält.</translation>
    </message>
    <message>
        <source>The limiter does not hold what %1 holds: %2.</source>
        <translation>Der Limiter enthält nicht, was %1 enthält: %2.</translation>
    </message>
    <message>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Eine %1-Datei kann nicht in einen %2 übertragen werden: Die beiden messen Pegel auf verschiedenen Skalen.</translation>
    </message>
    <message>
        <source>The settings file of a %1 has been read successfully. Do you want to store all settings in this %2 now?</source>
        <translation>Die Einstellungsdatei eines %1 wurde erfolgreich gelesen. Möchten Sie jetzt alle Einstellungen in diesen %2 übertragen?</translation>
    </message>
    <message>
        <source>%1 (%2 is now %3)</source>
        <translation>%1 (%2 ist jetzt %3)</translation>
    </message>
    <message>
        <source>These values of the file lie outside what the limiter takes and have been adjusted:
%1

</source>
        <translation>Diese Werte der Datei liegen außerhalb dessen, was der Limiter annimmt, und wurden angepasst:
%1

</translation>
    </message>
</context>
<context>
    <name>CConfigReport</name>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Report date</source>
        <translation>Datum des Berichts</translation>
    </message>
    <message>
        <source>Limiter clock</source>
        <translation>Uhr des Limiters</translation>
    </message>
    <message>
        <source>Computer clock</source>
        <translation>Uhr des Computers</translation>
    </message>
    <message>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dieses Limiter-Modell lässt sich nicht über USB konfigurieren.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Last configured</source>
        <translation>Zuletzt konfiguriert</translation>
    </message>
    <message>
        <source>Read from</source>
        <translation>Gelesen aus</translation>
    </message>
    <message>
        <source>the limiter</source>
        <translation>dem Limiter</translation>
    </message>
    <message>
        <source>the configuration file %1</source>
        <translation>der Konfigurationsdatei %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Threshold range</source>
        <translation>Schwellbereich</translation>
    </message>
    <message>
        <source>Sound level range</source>
        <translation>Pegelbereich</translation>
    </message>
    <message>
        <source>Front panel</source>
        <translation>Frontplatte</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Schallpegel</translation>
    </message>
    <message>
        <source>Microphone switch</source>
        <translation>Mikrofonschalter</translation>
    </message>
    <message>
        <source>Bypass switch</source>
        <translation>Bypass-Schalter</translation>
    </message>
    <message>
        <source>Weighting filter</source>
        <translation>Bewertungsfilter</translation>
    </message>
    <message>
        <source>Sanction time</source>
        <translation>Sanktionszeit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sanction reset time</source>
        <translation>Sanktions-Rücksetzzeit</translation>
    </message>
    <message>
        <source>Automatic daylight saving</source>
        <translation>Automatische Sommerzeit</translation>
    </message>
    <message>
        <source>Peak limiter</source>
        <translation>Peak-Limiter</translation>
    </message>
    <message>
        <source>Threshold offset</source>
        <translation>Schwellwert-Offset</translation>
    </message>
    <message>
        <source>Trigger level</source>
        <translation>Auslösepegel</translation>
    </message>
    <message>
        <source>Attack time</source>
        <translation>Attack-Zeit</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Overshoot sanction</source>
        <translation>Sanktion bei Überschreitung</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Release-Zeit</translation>
    </message>
    <message>
        <source>%1 configuration, %2</source>
        <translation>Konfiguration %1, %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Bypass calendar</source>
        <translation>Bypass-Kalender</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Limiter configuration report</source>
        <translation>Konfigurationsbericht des Limiters</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Limiter-Einstellungen</translation>
    </message>
    <message>
        <source>The limiter does not report its peak limiter settings.</source>
        <translation>Der Limiter meldet seine Peak-Limiter-Einstellungen nicht.</translation>
    </message>
    <message>
        <source>Timeslots and bypasses</source>
        <translation>Zeitfenster und Bypässe</translation>
    </message>
    <message>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Zeitfenster und Bypässe.</translation>
    </message>
    <message>
        <source>Configuration digest (SHA-256)</source>
        <translation>Prüfsumme der Konfiguration (SHA-256)</translation>
    </message>
    <message>
        <source>Computed from the settings, timeslots and bypasses as the configuration file holds them (the peak limiter, which the limiter does not report, is left out). Two configurations are the same exactly when their digests are.</source>
        <translation>Berechnet aus den Einstellungen, Zeitfenstern und Bypässen, wie die Konfigurationsdatei sie enthält (ohne den Peak-Limiter, den der Limiter nicht meldet). Zwei Konfigurationen sind genau dann gleich, wenn ihre Prüfsummen gleich sind.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Timeslots</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>stumm</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Zeitfenster 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Zeitfenster 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Zeitfenster 3</translation>
    </message>
    <message>
        <source>Start time and reduction level of each slot. A slot lasts until the next slot of its day starts, slot 3 until 24:00; before slot 1 the level of the previous day&apos;s slot 3 applies.</source>
        <translation>Beginn und Absenkung jedes Zeitfensters. Ein Zeitfenster gilt bis zum Beginn des nächsten am selben Tag, Zeitfenster 3 bis 24:00; vor Zeitfenster 1 gilt die Absenkung von Zeitfenster 3 des Vortags.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>On</source>
        <comment>switch</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>switch</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>front panel</comment>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>front panel</comment>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>peak limiter</comment>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>peak limiter</comment>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>bypass entry not used</comment>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>the window, with changes not stored in the limiter</source>
        <translation>dem Fenster, mit Änderungen, die nicht in den Limiter übertragen sind</translation>
    </message>
</context>
<context>
    <name>CConnectionRead</name>
    <message>
        <source>Looking for the limiter</source>
        <translation>Limiter wird gesucht</translation>
    </message>
    <message>
        <source>Reading the identity</source>
        <translation>Systeminformationen werden gelesen</translation>
    </message>
    <message>
        <source>Reading the settings</source>
        <translation>Einstellungen werden gelesen</translation>
    </message>
    <message>
        <source>Reading the timeslots</source>
        <translation>Zeitfenster werden gelesen</translation>
    </message>
    <message>
        <source>Reading the bypasses</source>
        <translation>Bypässe werden gelesen</translation>
    </message>
    <message>
        <source>Reading the user data</source>
        <translation>Benutzerdaten werden gelesen</translation>
    </message>
</context>
<context>
    <name>CConnectionStatus</name>
    <message>
        <source>The Limiter is in use by another program.</source>
        <translation>Der Limiter wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>No access to the Limiter: install the udev rule %1, then plug the Limiter in again.</source>
        <translation>Kein Zugriff auf den Limiter: Installieren Sie die udev-Regel %1 und stecken Sie den Limiter erneut ein.</translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation>Die USB-Geräte konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>The Limiter could not be opened.</source>
        <translation>Der Limiter konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No Limiter found: check the USB cable.</source>
        <translation>Kein Limiter gefunden: Prüfen Sie das USB-Kabel.</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>A simulated Limiter: nothing is stored in a real one.</source>
        <translation>Ein simulierter Limiter: In einen echten wird nichts übertragen.</translation>
    </message>
    <message>
        <source>No Limiter found: in WSL, attach it first with &quot;usbipd attach --wsl&quot; in Windows.</source>
        <translation>Kein Limiter gefunden: Verbinden Sie ihn in WSL zuerst unter Windows mit „usbipd attach --wsl“.</translation>
    </message>
</context>
<context>
    <name>CDemoMode</name>
    <message>
        <source>%1 - Demo with a simulated %2</source>
        <translation>%1 - Demo mit einem simulierten %2</translation>
    </message>
</context>
<context>
    <name>CFrontPanelVrkLimiterWidget</name>
    <message>
        <source>Front panel</source>
        <translation>Frontplatte</translation>
    </message>
    <message>
        <source>LIMITER</source>
        <translation>LIMITER</translation>
    </message>
    <message>
        <source>VRK-</source>
        <translation>VRK-</translation>
    </message>
    <message>
        <source>Timeslot</source>
        <translation>Timeslot</translation>
    </message>
    <message>
        <source>ts1</source>
        <translation>ts1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>ts2</source>
        <translation>ts2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>ts3</source>
        <translation>ts3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Sanction</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Level OK</source>
        <translation>Level OK</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>RDdB</source>
        <translation>RDdB</translation>
    </message>
    <message>
        <source>Left [dB]</source>
        <translation>Links [dB]</translation>
    </message>
    <message>
        <source>Right [dB]</source>
        <translation>Rechts [dB]</translation>
    </message>
    <message>
        <source>Level [dB]</source>
        <translation>Pegel [dB]</translation>
    </message>
    <message>
        <source>Fast [dB]</source>
        <translation>Schnell [dB]</translation>
    </message>
    <message>
        <source>Limiter clock</source>
        <translation>Uhr des Limiters</translation>
    </message>
    <message>
        <source>Limiter model</source>
        <translation>Limitermodell</translation>
    </message>
</context>
<context>
    <name>CHelpActions</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;ZELVO Limiter configuration&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Proprietary software, licensed for use with ZELVO limiters.&lt;/p&gt;&lt;p&gt;Built with Qt %2 (running on Qt %3) and Qwt %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ZELVO Limiter-Konfiguration&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Proprietäre Software, lizenziert für den Einsatz mit ZELVO-Limitern.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2 (läuft mit Qt %3) und Qwt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help: the manual (F1) and the program&apos;s version</source>
        <translation>Hilfe: das Handbuch (F1) und die Version des Programms</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About limiterconfig</source>
        <translation>&amp;Über limiterconfig</translation>
    </message>
    <message>
        <source>About limiterconfig</source>
        <translation>Über limiterconfig</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>CHistoryRecord</name>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>refused, nothing written</source>
        <translation>abgelehnt, nichts geschrieben</translation>
    </message>
    <message>
        <source>failed, previous configuration restored</source>
        <translation>fehlgeschlagen, vorige Konfiguration wiederhergestellt</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>store</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>clock set</source>
        <translation>Uhr gestellt</translation>
    </message>
    <message>
        <source>saved to file</source>
        <translation>in Datei gespeichert</translation>
    </message>
    <message>
        <source>opened from file</source>
        <translation>aus Datei geöffnet</translation>
    </message>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short before its first write finished: the limiter may hold parts of two configurations.</source>
        <translation>Die letzte Übertragung in diesen Limiter (%1, %2, %3, %4) wurde abgebrochen, bevor ihr erster Schreibvorgang fertig war: Der Limiter kann Teile zweier Konfigurationen enthalten.</translation>
    </message>
    <message>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short after %5: the limiter may hold parts of two configurations.</source>
        <translation>Die letzte Übertragung in diesen Limiter (%1, %2, %3, %4) wurde nach %5 abgebrochen: Der Limiter kann Teile zweier Konfigurationen enthalten.</translation>
    </message>
</context>
<context>
    <name>CHistoryStore</name>
    <message>
        <source>The history database %1 cannot be used (%2); this time nothing is recorded.</source>
        <translation>Die Verlaufsdatenbank %1 ist nicht verwendbar (%2); diesmal wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>The history database %1 is damaged (%2); it was moved to %3 and a new one started.</source>
        <translation>Die Verlaufsdatenbank %1 ist beschädigt (%2); sie wurde nach %3 verschoben und eine neue angelegt.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing (package libqt5sql5-sqlite)</source>
        <translation>der SQLite-Treiber von Qt fehlt (Paket libqt5sql5-sqlite)</translation>
    </message>
    <message>
        <source>not a valid address</source>
        <translation>keine gültige Adresse</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt is missing (package libqt5sql5-psql)</source>
        <translation>der PostgreSQL-Treiber von Qt fehlt (Paket libqt5sql5-psql)</translation>
    </message>
    <message>
        <source>its schema version %1 is newer than this program&apos;s %2</source>
        <translation>ihre Schemaversion %1 ist neuer als die dieses Programms (%2)</translation>
    </message>
    <message>
        <source>no history database is open</source>
        <translation>keine Verlaufsdatenbank ist geöffnet</translation>
    </message>
    <message>
        <source>there is no record %1</source>
        <translation>es gibt keinen Eintrag %1</translation>
    </message>
</context>
<context>
    <name>CJobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop reading from the limiter (Escape)</source>
        <translation>Lesen vom Limiter abbrechen (Esc)</translation>
    </message>
</context>
<context>
    <name>CLimiterChoice</name>
    <message>
        <source>Another Limiter</source>
        <translation>Ein anderer Limiter</translation>
    </message>
    <message>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

Work with the Limiter %3 now?</source>
        <translation>Der Limiter %1 (Seriennummer %2) ist nicht angeschlossen, aber der Limiter %3 (Seriennummer %4).

Jetzt mit dem Limiter %3 arbeiten?</translation>
    </message>
    <message>
        <source>Waiting for the Limiter %1 (serial number %2): plug it in again.</source>
        <translation>Warten auf den Limiter %1 (Seriennummer %2): Stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>No Limiter chosen: plug in the Limiter to configure.</source>
        <translation>Kein Limiter ausgewählt: Stecken Sie den zu konfigurierenden Limiter ein.</translation>
    </message>
    <message>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

These pages have changes that are not stored: %5.

Work with the Limiter %3 now?</source>
        <translation>Der Limiter %1 (Seriennummer %2) ist nicht angeschlossen, aber der Limiter %3 (Seriennummer %4).

Diese Seiten haben Änderungen, die noch nicht übertragen sind: %5.

Jetzt mit dem Limiter %3 arbeiten?</translation>
    </message>
</context>
<context>
    <name>CLimiterChooser</name>
    <message>
        <source>Choose a Limiter</source>
        <translation>Limiter auswählen</translation>
    </message>
    <message>
        <source>Several Limiters are attached. Choose the one to configure:</source>
        <translation>Mehrere Limiter sind angeschlossen. Wählen Sie den zu konfigurierenden Limiter:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Last installer</source>
        <translation>Letzter Installateur</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>CLimiterCtl</name>
    <message>
        <source> (limiterctl --help lists the commands)</source>
        <translation> (limiterctl --help listet die Befehle auf)</translation>
    </message>
    <message>
        <source>--device needs a node, for example /dev/hidraw1</source>
        <translation>--device braucht einen Geräteknoten, zum Beispiel /dev/hidraw1</translation>
    </message>
    <message>
        <source>--device may be given once</source>
        <translation>--device darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (limiterctl --help lists the commands)</source>
        <translation>unbekannter Befehl „%1“ (limiterctl --help listet die Befehle auf)</translation>
    </message>
    <message>
        <source>report needs the file to write: report FILE.pdf</source>
        <translation>report braucht die Datei, die geschrieben werden soll: report DATEI.pdf</translation>
    </message>
    <message>
        <source>%1 needs the configuration file: %1 FILE</source>
        <translation>%1 braucht die Konfigurationsdatei: %1 DATEI</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 nimmt kein Argument „%2“ an</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2</source>
        <translation>--%1 gilt nicht für %2</translation>
    </message>
    <message>
        <source>%1 needs --installer NAME, the name the limiter records</source>
        <translation>%1 braucht --installer NAME, den Namen, den der Limiter vermerkt</translation>
    </message>
    <message>
        <source>--installer may be given once</source>
        <translation>--installer darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>the HID interfaces could not be listed</source>
        <translation>die HID-Schnittstellen konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>attached: %1</source>
        <translation>angeschlossen: %1</translation>
    </message>
    <message>
        <source>%1 limiters are attached; choose one with --device NODE:</source>
        <translation>%1 Limiter sind angeschlossen; wählen Sie einen mit --device KNOTEN:</translation>
    </message>
    <message>
        <source>the installer name is too long for the Limiter (at most %1 bytes in UTF-8)</source>
        <translation>der Name des Installateurs ist zu lang für den Limiter (höchstens %1 Bytes in UTF-8)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>the output refused the text</source>
        <translation>die Ausgabe hat den Text nicht angenommen</translation>
    </message>
    <message>
        <source>writing the results failed: %1</source>
        <translation>die Ergebnisse konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1  vid=%2 pid=%3  not opened: %4</source>
        <translation>%1  vid=%2 pid=%3  nicht geöffnet: %4</translation>
    </message>
    <message>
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
        <source>No limiter found.</source>
        <translation>Kein Limiter gefunden.</translation>
    </message>
    <message>
        <source>Invalid Limiter configuration file!</source>
        <translation>Ungültige Limiter-Konfigurationsdatei!</translation>
    </message>
    <message>
        <source>not asked: %1</source>
        <translation>nicht abgefragt: %1</translation>
    </message>
    <message>
        <source>identify failed: %1</source>
        <translation>Identifizierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No limiter answered.</source>
        <translation>Kein Limiter hat geantwortet.</translation>
    </message>
    <message>
        <source>an installer name is required to configure the Limiter</source>
        <translation>zum Konfigurieren des Limiters ist der Name eines Installateurs nötig</translation>
    </message>
    <message>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dieses Limiter-Modell lässt sich nicht über USB konfigurieren.</translation>
    </message>
    <message>
        <source>the limiter&apos;s configuration could not be confirmed: %1</source>
        <translation>die Konfiguration des Limiters konnte nicht bestätigt werden: %1</translation>
    </message>
    <message>
        <source>the limiter does not hold what was sent: %1</source>
        <translation>der Limiter enthält nicht, was gesendet wurde: %1</translation>
    </message>
    <message>
        <source>All limiter settings programmed successfully.</source>
        <translation>Alle Einstellungen des Limiters wurden erfolgreich programmiert.</translation>
    </message>
    <message>
        <source>the limiter reports the unknown model %1</source>
        <translation>der Limiter meldet das unbekannte Modell %1</translation>
    </message>
    <message>
        <source>reading the user data failed: %1</source>
        <translation>die Benutzerdaten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>reading the clock failed: %1</source>
        <translation>die Uhr konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the report needs a QGuiApplication</source>
        <translation>der Bericht braucht eine QGuiApplication</translation>
    </message>
    <message>
        <source>--from and --device exclude each other</source>
        <translation>--from und --device schließen einander aus</translation>
    </message>
    <message>
        <source>Invalid Limiter configuration file: %1</source>
        <translation>Ungültige Limiter-Konfigurationsdatei: %1</translation>
    </message>
    <message>
        <source>Failed to write the report: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Configuration report written: %1</source>
        <translation>Konfigurationsbericht geschrieben: %1</translation>
    </message>
    <message>
        <source>Failed to save the limiter configuration: the folder %1 does not exist</source>
        <translation>Die Limiter-Konfiguration konnte nicht gespeichert werden: der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>Configuration has not been saved! Bypass %1 is not valid.</source>
        <translation>Die Konfiguration wurde nicht gespeichert! Bypass %1 ist ungültig.</translation>
    </message>
    <message>
        <source>Failed to save the limiter configuration: %1</source>
        <translation>Die Limiter-Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Limiter configuration has been saved successfully: %1</source>
        <translation>Die Limiter-Konfiguration wurde erfolgreich gespeichert: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>freigegeben</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Limiter:</source>
        <translation>Limiter:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Uhr:</translation>
    </message>
    <message>
        <source>%1  hardware %2  features 0x%3</source>
        <translation>%1  Hardware %2  Funktionen 0x%3</translation>
    </message>
    <message>
        <source>Last configured: never</source>
        <translation>Zuletzt konfiguriert: nie</translation>
    </message>
    <message>
        <source>Last configured: %1 by &quot;%2&quot;</source>
        <translation>Zuletzt konfiguriert: %1 von „%2“</translation>
    </message>
    <message>
        <source>Last configured: %1</source>
        <translation>Zuletzt konfiguriert: %1</translation>
    </message>
    <message>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Zeitfenster und Bypässe.</translation>
    </message>
    <message>
        <source>Timeslots (start and reduction level):</source>
        <translation>Zeitfenster (Beginn und Absenkung):</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>stumm</translation>
    </message>
    <message>
        <source>Current timeslot: %1</source>
        <translation>Aktuelles Zeitfenster: %1</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <translation>%1, Zeitfenster %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Bypasses:</source>
        <translation>Bypässe:</translation>
    </message>
    <message>
        <source>Bypasses (dates only):</source>
        <translation>Bypässe (nur Datum):</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
    <message>
        <source>Current bypass: %1</source>
        <translation>Aktueller Bypass: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>reading the identity failed: %1</source>
        <translation>die Gerätekennung konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Failed to synchronize the limiter clock: %1</source>
        <translation>Die Uhr des Limiters konnte nicht synchronisiert werden: %1</translation>
    </message>
    <message>
        <source>Failed to store user data: %1</source>
        <translation>Die Benutzerdaten konnten nicht übertragen werden: %1</translation>
    </message>
    <message>
        <source>Limiter clock is now synchronized.</source>
        <translation>Die Uhr des Limiters ist jetzt synchronisiert.</translation>
    </message>
    <message>
        <source>Microphone weight filter:</source>
        <translation>Mikrofon-Bewertungsfilter:</translation>
    </message>
    <message>
        <source>Sanction time:</source>
        <translation>Sanktionszeit:</translation>
    </message>
    <message>
        <source>Sanction reset time:</source>
        <translation>Sanktions-Rücksetzzeit:</translation>
    </message>
    <message>
        <source>Automatic DST update:</source>
        <translation>Automatische Sommerzeitumstellung:</translation>
    </message>
    <message>
        <source>Threshold range:</source>
        <translation>Schwellbereich:</translation>
    </message>
    <message>
        <source>Sound level range:</source>
        <translation>Pegelbereich:</translation>
    </message>
    <message>
        <source>Front panel:</source>
        <translation>Frontplatte:</translation>
    </message>
    <message>
        <source>Mic:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>Bypass:</source>
        <translation>Bypass:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellwert:</translation>
    </message>
    <message>
        <source>Sound level:</source>
        <translation>Schallpegel:</translation>
    </message>
    <message>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Eine %1-Datei kann nicht in einen %2 übertragen werden: Die beiden messen Pegel auf verschiedenen Skalen.</translation>
    </message>
    <message>
        <source>Storing %1</source>
        <translation>Übertragung: %1</translation>
    </message>
    <message>
        <source>With --quiet (-q) nothing but messages goes to standard error; otherwise load and save show
their progress there when it is a terminal.
</source>
        <translation>Mit --quiet (-q) gehen nur Meldungen auf die Standardfehlerausgabe; sonst zeigen load und save
dort ihren Fortschritt, wenn sie ein Terminal ist.
</translation>
    </message>
    <message>
        <source>Reading the limiter</source>
        <translation>Limiter wird gelesen</translation>
    </message>
    <message>
        <source>Reading back</source>
        <translation>Zurücklesen</translation>
    </message>
    <message>
        <source>--history needs one location: a SQLite file or postgresql://…</source>
        <translation>--history braucht genau einen Ort: eine SQLite-Datei oder postgresql://…</translation>
    </message>
    <message>
        <source>--%1 may be given once</source>
        <translation>--%1 darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>history takes one of --serial, --show and --export</source>
        <translation>history nimmt nur eine der Optionen --serial, --show und --export an</translation>
    </message>
    <message>
        <source>--%1 needs the number of a record, as history lists it</source>
        <translation>--%1 braucht die Nummer eines Eintrags, wie history sie auflistet</translation>
    </message>
    <message>
        <source>history --export needs the file to write: history --export ID FILE.vrk</source>
        <translation>history --export braucht die Datei, die geschrieben werden soll: history --export ID DATEI.vrk</translation>
    </message>
    <message>
        <source>--json applies to the list of records only</source>
        <translation>--json gilt nur für die Liste der Einträge</translation>
    </message>
    <message>
        <source>the history could not record this (%1)</source>
        <translation>der Verlauf konnte dies nicht aufzeichnen (%1)</translation>
    </message>
    <message>
        <source>there is no history to list</source>
        <translation>es gibt keinen Verlauf zum Auflisten</translation>
    </message>
    <message>
        <source>the history could not be read: %1</source>
        <translation>der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No records of the limiter %1.</source>
        <translation>Keine Einträge zum Limiter %1.</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>by &quot;%1&quot;</source>
        <translation>von „%1“</translation>
    </message>
    <message>
        <source>there is no history to read</source>
        <translation>es gibt keinen Verlauf zum Lesen</translation>
    </message>
    <message>
        <source>the history holds no record %1</source>
        <translation>der Verlauf enthält keinen Eintrag %1</translation>
    </message>
    <message>
        <source>record %1 holds no configuration</source>
        <translation>Eintrag %1 enthält keine Konfiguration</translation>
    </message>
    <message>
        <source>record %1 cannot be read back: %2</source>
        <translation>Eintrag %1 lässt sich nicht zurücklesen: %2</translation>
    </message>
    <message>
        <source>Record %1 has been saved as a configuration file: %2</source>
        <translation>Eintrag %1 wurde als Konfigurationsdatei gespeichert: %2</translation>
    </message>
    <message>
        <source>there is no history to settle a store from</source>
        <translation>es gibt keinen Verlauf, aus dem eine Übertragung geklärt werden kann</translation>
    </message>
    <message>
        <source>Nothing to settle: no store to this limiter was cut short.</source>
        <translation>Nichts zu klären: Keine Übertragung in diesen Limiter wurde abgebrochen.</translation>
    </message>
    <message>
        <source>kept what the limiter holds (%1)</source>
        <translation>belassen, was der Limiter enthält (%1)</translation>
    </message>
    <message>
        <source>the history could not record the settlement: %1</source>
        <translation>der Verlauf konnte die Klärung nicht aufzeichnen: %1</translation>
    </message>
    <message>
        <source>The store cut short (record %1) is settled: the limiter keeps what it holds.</source>
        <translation>Die abgebrochene Übertragung (Eintrag %1) ist geklärt: Der Limiter behält, was er enthält.</translation>
    </message>
    <message>
        <source>record %1 holds no configuration that can be stored (%2)</source>
        <translation>Eintrag %1 enthält keine Konfiguration, die sich übertragen lässt (%2)</translation>
    </message>
    <message>
        <source>recovery of record %1: stored again</source>
        <translation>Wiederherstellung von Eintrag %1: erneut übertragen</translation>
    </message>
    <message>
        <source>recovery of record %1: the previous configuration</source>
        <translation>Wiederherstellung von Eintrag %1: die vorige Konfiguration</translation>
    </message>
    <message>
        <source>The configuration of the store cut short (record %1) is stored again.</source>
        <translation>Die Konfiguration der abgebrochenen Übertragung (Eintrag %1) ist erneut übertragen.</translation>
    </message>
    <message>
        <source>The configuration the limiter held before the store cut short (record %1) is back.</source>
        <translation>Die Konfiguration, die der Limiter vor der abgebrochenen Übertragung (Eintrag %1) enthielt, ist wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 needs one of %2</source>
        <translation>%1 braucht eine dieser Optionen: %2</translation>
    </message>
    <message>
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
        <source>identity, user data, device clock, settings, timeslot
table, bypass calendar, current timeslot and bypass</source>
        <translation>Kennung, Benutzerdaten, Geräteuhr, Einstellungen,
Zeitfenstertabelle, Bypass-Kalender, aktuelles
Zeitfenster und aktueller Bypass</translation>
    </message>
    <message>
        <source>sync-clock --installer NAME</source>
        <translation>sync-clock --installer NAME</translation>
    </message>
    <message>
        <source>sets the limiter&apos;s clock to this computer&apos;s and records
NAME as the installer who configured it</source>
        <translation>stellt die Uhr des Limiters auf die dieses Computers
und speichert NAME als Installateur, der ihn
konfiguriert hat</translation>
    </message>
    <message>
        <source>save FILE</source>
        <translation>save DATEI</translation>
    </message>
    <message>
        <source>writes the limiter&apos;s configuration to FILE (&quot;.vrk&quot; is
added unless the name holds it), as the window saves it</source>
        <translation>schreibt die Konfiguration des Limiters in DATEI
(&quot;.vrk&quot; wird angehängt, wenn der Name es nicht
enthält), so wie das Fenster sie speichert</translation>
    </message>
    <message>
        <source>load FILE --installer NAME</source>
        <translation>load DATEI --installer NAME</translation>
    </message>
    <message>
        <source>stores the configuration file FILE into the limiter,
recording NAME as the installer, and reads it back</source>
        <translation>überträgt die Konfigurationsdatei DATEI in den Limiter,
hinterlegt NAME als Installateur und liest sie zurück</translation>
    </message>
    <message>
        <source>diff FILE</source>
        <translation>diff DATEI</translation>
    </message>
    <message>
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
        <source>report FILE.pdf [--from F]</source>
        <translation>report DATEI.pdf [--from D]</translation>
    </message>
    <message>
        <source>writes the configuration report (PDF) of the limiter,
or of the configuration file F without one; reads only</source>
        <translation>schreibt den Konfigurationsbericht (PDF) des Limiters
oder, ohne Limiter, der Konfigurationsdatei D; liest
nur</translation>
    </message>
    <message>
        <source>history [--serial S] [--json]</source>
        <translation>history [--serial S] [--json]</translation>
    </message>
    <message>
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
        <source>recover HOW --installer NAME</source>
        <translation>recover WIE --installer NAME</translation>
    </message>
    <message>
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
        <source>attached over USB/IP (through the vhci_hcd controller)</source>
        <translation>über USB/IP verbunden (über den Controller vhci_hcd)</translation>
    </message>
    <message>
        <source>limiterctl: stopped at once; the Limiter may be half-written: load a configuration into it again.</source>
        <translation>limiterctl: sofort beendet; der Limiter ist möglicherweise nur zum Teil beschrieben: laden Sie erneut eine Konfiguration hinein.</translation>
    </message>
    <message>
        <source>Stopped on request after the store had gone through; it was not read back.</source>
        <translation>Auf Anforderung beendet, nachdem die Übertragung abgeschlossen war; sie wurde nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>%1; the rest reads back as stored.</source>
        <translation>%1; der Rest wird so zurückgelesen, wie er übertragen wurde.</translation>
    </message>
    <message>
        <source>%1; reading back: %2</source>
        <translation>%1; Zurücklesen: %2</translation>
    </message>
</context>
<context>
    <name>CLimiterSession</name>
    <message>
        <source>no limiter</source>
        <translation>kein Limiter</translation>
    </message>
    <message>
        <source>the limiter could not be claimed: %1</source>
        <translation>der Limiter konnte nicht belegt werden: %1</translation>
    </message>
    <message>
        <source>This is Linux inside Windows (WSL): a limiter plugged into Windows has to be attached to WSL first. In a Windows terminal run &quot;usbipd list&quot; to find its bus ID, then &quot;usbipd attach --wsl --busid &lt;bus ID&gt;&quot;.</source>
        <translation>Dies ist Linux in Windows (WSL): Ein an Windows angeschlossener Limiter muss zuerst mit WSL verbunden werden. Führen Sie in einem Windows-Terminal „usbipd list“ aus, um seine Bus-ID zu finden, dann „usbipd attach --wsl --busid &lt;Bus-ID&gt;“.</translation>
    </message>
    <message>
        <source>another program is using this limiter; which program is not known (close the configuration tool or the program that uses it first)</source>
        <translation>ein anderes Programm verwendet diesen Limiter; welches, ist nicht bekannt (schließen Sie zuerst das Konfigurationsprogramm oder das Programm, das ihn verwendet)</translation>
    </message>
    <message>
        <source>another program is using this limiter: used by %1, process %2, user %3 (close it first)</source>
        <translation>ein anderes Programm verwendet diesen Limiter: verwendet von %1, Prozess %2, Benutzer %3 (schließen Sie es zuerst)</translation>
    </message>
</context>
<context>
    <name>CLimiterSettingsPage</name>
    <message>
        <source>&amp;Store limiter settings</source>
        <translation>Limiter-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>Local system time</source>
        <translation>Lokale Systemzeit</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Aktuelle Uhrzeit:</translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation>Aktuelles Datum:</translation>
    </message>
    <message>
        <source>S&amp;ynchronize limiter with time &amp;&amp; date</source>
        <translation>Limiter mit Uhrzeit &amp;&amp; Datum s&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>&amp;Automatic update for Daylight Saving Time</source>
        <translation>&amp;Automatische Umstellung auf Sommerzeit</translation>
    </message>
    <message>
        <source>Front panel control</source>
        <translation>Bedienung an der Frontplatte</translation>
    </message>
    <message>
        <source>Enable front panel</source>
        <translation>Frontplatte freigeben</translation>
    </message>
    <message>
        <source>Disable front panel</source>
        <translation>Frontplatte sperren</translation>
    </message>
    <message>
        <source>Range adjusts</source>
        <translation>Bereichseinstellungen</translation>
    </message>
    <message>
        <source>--dB</source>
        <translation>--dB</translation>
    </message>
    <message>
        <source>[--dB]</source>
        <translation>[--dB]</translation>
    </message>
    <message>
        <source>Sound level range</source>
        <translation>Pegelbereich</translation>
    </message>
    <message>
        <source>Threshold range</source>
        <translation>Schwellbereich</translation>
    </message>
    <message>
        <source>&lt; Enable</source>
        <translation>&lt; Freigeben</translation>
    </message>
    <message>
        <source>Limiter control</source>
        <translation>Limiter-Regelung</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Schallpegel</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Schalter:</translation>
    </message>
    <message>
        <source>Mic on/off</source>
        <translation>Mikrofon ein/aus</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>LIVE music mode</source>
        <translation>LIVE-Musik-Modus</translation>
    </message>
    <message>
        <source>Sanction &amp;time</source>
        <translation>Sanktions&amp;zeit</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sanction &amp;reset time</source>
        <translation>Sanktions-&amp;Rücksetzzeit</translation>
    </message>
    <message>
        <source>Audio acquisition</source>
        <translation>Audioerfassung</translation>
    </message>
    <message>
        <source>Microphone weight &amp;filter:</source>
        <translation>Mikrofon-Bewertungs&amp;filter:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Save &amp;&amp; restore limiter configuration</source>
        <translation>Limiter-Konfiguration sichern &amp;&amp; wiederherstellen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
    <message>
        <source>Sets the limiter&apos;s clock to this computer&apos;s date and time.</source>
        <translation>Stellt die Uhr des Limiters auf Datum und Uhrzeit dieses Computers.</translation>
    </message>
    <message>
        <source>The limiter moves its clock for daylight saving time by itself.</source>
        <translation>Der Limiter stellt seine Uhr selbst auf Sommer- und Winterzeit um.</translation>
    </message>
    <message>
        <source>The limiter&apos;s front-panel adjusters set the sound level and the threshold, within the ranges below.</source>
        <translation>Die Regler an der Frontplatte des Limiters stellen Schallpegel und Schwellwert ein, innerhalb der Bereiche unten.</translation>
    </message>
    <message>
        <source>The limiter ignores its front-panel adjusters and uses the fixed sound level and threshold below.</source>
        <translation>Der Limiter übergeht die Regler an seiner Frontplatte und verwendet den festen Schallpegel und den festen Schwellwert unten.</translation>
    </message>
    <message>
        <source>Lowest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Niedrigster Schallpegel, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <source>Highest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Höchster Schallpegel, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <source>Lowest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Niedrigster Schwellwert, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <source>Highest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Höchster Schwellwert, den die Frontplatte einstellen kann. Zum Ändern „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <source>Tick to change the ranges within which the limiter&apos;s front-panel adjusters move the sound level and the threshold.</source>
        <translation>Ankreuzen, um die Bereiche zu ändern, in denen die Regler an der Frontplatte Schallpegel und Schwellwert verstellen.</translation>
    </message>
    <message>
        <source>Sound level while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Schallpegel bei gesperrter Frontplatte. Zum Ändern „Frontplatte sperren“ wählen und „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <source>Threshold while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Schwellwert bei gesperrter Frontplatte. Zum Ändern „Frontplatte sperren“ wählen und „&lt; Freigeben“ ankreuzen.</translation>
    </message>
    <message>
        <source>Tick to change the fixed sound level and threshold that the limiter uses while its front panel is disabled. Changes reach the limiter at once.</source>
        <translation>Ankreuzen, um den festen Schallpegel und den festen Schwellwert bei gesperrter Frontplatte zu ändern. Änderungen erreichen den Limiter sofort.</translation>
    </message>
    <message>
        <source>Switches the limiter&apos;s microphone on or off.</source>
        <translation>Schaltet das Mikrofon des Limiters ein oder aus.</translation>
    </message>
    <message>
        <source>Bypasses the limiter: the sound is not reduced.</source>
        <translation>Überbrückt den Limiter: Der Pegel wird nicht abgesenkt.</translation>
    </message>
    <message>
        <source>Frequency weighting of the microphone&apos;s measurement: A or C.</source>
        <translation>Frequenzbewertung der Mikrofonmessung: A oder C.</translation>
    </message>
    <message>
        <source>Reads a limiter configuration file (.vrk) into the window, then offers to store it in the limiter.</source>
        <translation>Liest eine Limiter-Konfigurationsdatei (.vrk) in das Fenster und bietet dann an, sie in den Limiter zu übertragen.</translation>
    </message>
    <message>
        <source>Saves the values shown in the window to a limiter configuration file (.vrk).</source>
        <translation>Speichert die im Fenster gezeigten Werte in einer Limiter-Konfigurationsdatei (.vrk).</translation>
    </message>
    <message>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>Sie haben eine Einstellung geändert. Änderungen gelangen erst mit „Einstellungen übertragen“ in den Limiter.</translation>
    </message>
    <message>
        <source>Lowest sound level</source>
        <translation>Niedrigster Schallpegel</translation>
    </message>
    <message>
        <source>Highest sound level</source>
        <translation>Höchster Schallpegel</translation>
    </message>
    <message>
        <source>Lowest threshold</source>
        <translation>Niedrigster Schwellwert</translation>
    </message>
    <message>
        <source>Highest threshold</source>
        <translation>Höchster Schwellwert</translation>
    </message>
    <message>
        <source>Enable range adjusts</source>
        <translation>Bereichseinstellungen freigeben</translation>
    </message>
    <message>
        <source>Enable limiter control</source>
        <translation>Limiter-Regelung freigeben</translation>
    </message>
</context>
<context>
    <name>CLimiterTransfer</name>
    <message>
        <source>Failed to retrieve system information.</source>
        <translation>Die Systeminformationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to retrieve current settings.</source>
        <translation>Die aktuellen Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to retrieve timeslot settings.</source>
        <translation>Die Zeitfenster-Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to retrieve bypass settings.</source>
        <translation>Die Bypass-Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to retrieve userdata.</source>
        <translation>Die Benutzerdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to store user data. Limiter is now locked again.</source>
        <translation>Die Benutzerdaten konnten nicht übertragen werden. Der Limiter ist wieder gesperrt.</translation>
    </message>
    <message>
        <source>Failed to transfer bypass data.</source>
        <translation>Die Bypass-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <source>Failed to store bypass data.</source>
        <translation>Die Bypass-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <source>Failed to set limiter settings.</source>
        <translation>Die Limiter-Einstellungen konnten nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Failed to transfer timeslot data.</source>
        <translation>Die Zeitfenster-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <source>Failed to store timeslot data.</source>
        <translation>Die Zeitfenster-Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <source>Failed to set bypass calendar.</source>
        <translation>Der Bypass-Kalender konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>user data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>bypasses</source>
        <translation>Bypässe</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>timeslots</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>All limiter settings programmed successfully.</source>
        <translation>Alle Limiter-Einstellungen erfolgreich programmiert.</translation>
    </message>
    <message>
        <source>bypass %1 is not valid: %2</source>
        <translation>Bypass %1 ist ungültig: %2</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Nichts wurde übertragen: %1.</translation>
    </message>
    <message>
        <source>sound level range</source>
        <translation>Schallpegelbereich</translation>
    </message>
    <message>
        <source>threshold range</source>
        <translation>Schwellwertbereich</translation>
    </message>
    <message>
        <source>%1 to %2 dB</source>
        <translation>%1 bis %2 dB</translation>
    </message>
    <message>
        <source>sound level</source>
        <translation>Schallpegel</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>weighting filter</source>
        <translation>Bewertungsfilter</translation>
    </message>
    <message>
        <source>sanction time</source>
        <translation>Sanktionszeit</translation>
    </message>
    <message>
        <source>sanction reset time</source>
        <translation>Sanktions-Rücksetzzeit</translation>
    </message>
    <message>
        <source>daylight saving switch</source>
        <translation>Sommerzeitschalter</translation>
    </message>
    <message>
        <source>switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>settings entry %1</source>
        <translation>Einstellungseintrag %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2 s</source>
        <translation>%1 bis %2 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>the %1 %2 must lie within %3, as the limiter reports for entry %4</source>
        <translation>%1 %2 muss innerhalb von %3 liegen, wie der Limiter für Eintrag %4 meldet</translation>
    </message>
    <message>
        <source>a %1 cannot be configured through USB</source>
        <translation>ein %1 kann nicht über USB konfiguriert werden</translation>
    </message>
    <message>
        <source>the installer name of %1 bytes must lie within the %2 bytes (UTF-8) the limiter keeps</source>
        <translation>der Installateursname von %1 Bytes muss innerhalb der %2 Bytes (UTF-8) liegen, die der Limiter speichert</translation>
    </message>
    <message>
        <source>Nothing was stored: the limiter&apos;s present configuration could not be read (%1).</source>
        <translation>Nichts wurde übertragen: Die aktuelle Konfiguration des Limiters konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>%1: the previous values</source>
        <translation>%1: die vorherigen Werte</translation>
    </message>
    <message>
        <source>settings: entries %1 the values of this store, the others the previous values (restoring failed: %2)</source>
        <translation>Einstellungen: Einträge %1 die Werte dieser Übertragung, die übrigen die vorherigen Werte (Wiederherstellen fehlgeschlagen: %2)</translation>
    </message>
    <message>
        <source>%1: the values of this store (restoring failed: %2)</source>
        <translation>%1: die Werte dieser Übertragung (Wiederherstellen fehlgeschlagen: %2)</translation>
    </message>
    <message>
        <source>%1: not known (restoring failed: %2)</source>
        <translation>%1: unbekannt (Wiederherstellen fehlgeschlagen: %2)</translation>
    </message>
    <message>
        <source>The previous configuration was restored.</source>
        <translation>Die vorherige Konfiguration wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restoring the previous configuration failed; the limiter holds: %1.</source>
        <translation>Das Wiederherstellen der vorherigen Konfiguration ist fehlgeschlagen; der Limiter enthält: %1.</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>auf Anforderung beendet</translation>
    </message>
    <message>
        <source>The store was stopped on request.</source>
        <translation>Die Übertragung wurde auf Anforderung beendet.</translation>
    </message>
    <message>
        <source>%1 were stored, but %2; the peak limiter may run some of the new values and some of the old ones: load the file again to set them all</source>
        <translation>%1 wurden übertragen, aber %2; der Peak-Limiter arbeitet möglicherweise teils mit den neuen, teils mit den alten Werten: laden Sie die Datei erneut, um alle zu setzen</translation>
    </message>
    <message>
        <source>Nothing was stored: the store was stopped on request.</source>
        <translation>Nichts wurde übertragen: die Übertragung wurde auf Anforderung beendet.</translation>
    </message>
    <message>
        <source>The limiter did not answer: the installer name %1 may have been stored as the last configuration.</source>
        <translation>Der Limiter hat nicht geantwortet: der Name des Installateurs %1 ist möglicherweise als letzte Konfiguration vermerkt.</translation>
    </message>
    <message>
        <source>The last configuration is now recorded as made by %1: the limiter records every store attempt.</source>
        <translation>Als Urheber der letzten Konfiguration ist jetzt %1 vermerkt: der Limiter vermerkt jeden Übertragungsversuch.</translation>
    </message>
    <message>
        <source>the limiter&apos;s settings list ends before entry %1, which the file sets and a %2 has; read the limiter again</source>
        <translation>die Einstellungsliste des Limiters endet vor Eintrag %1, den die Datei setzt und den ein %2 hat; lesen Sie den Limiter erneut</translation>
    </message>
    <message>
        <source>the installer name</source>
        <translation>der Name des Installateurs</translation>
    </message>
    <message>
        <source>the bypass calendar</source>
        <translation>der Bypass-Kalender</translation>
    </message>
    <message>
        <source>the limiter settings</source>
        <translation>die Limiter-Einstellungen</translation>
    </message>
    <message>
        <source>the timeslots</source>
        <translation>die Zeitfenster</translation>
    </message>
</context>
<context>
    <name>CLimiterWorker</name>
    <message>
        <source>Storing %1</source>
        <translation>Übertragung: %1</translation>
    </message>
</context>
<context>
    <name>CPeakLimiterPage</name>
    <message>
        <source>&amp;Store peak limiter settings</source>
        <translation>Peak-Limiter-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>Peak limiter settings</source>
        <translation>Peak-Limiter-Einstellungen</translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation>Schwellwert-Offset:</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Trigger level:</source>
        <translation>Auslösepegel:</translation>
    </message>
    <message>
        <source>Attack time:</source>
        <translation>Attack-Zeit:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Overshoot sanction:</source>
        <translation>Sanktion bei Überschreitung:</translation>
    </message>
    <message>
        <source>Release time:</source>
        <translation>Release-Zeit:</translation>
    </message>
    <message>
        <source>TEST!!!  Recovery:</source>
        <translation>TEST!!!  Erholung:</translation>
    </message>
    <message>
        <source>in dB per minute. (default: 120dB/min == 20dB per 10sec)</source>
        <translation>in dB pro Minute. (Standard: 120dB/min == 20dB pro 10s)</translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
    <message>
        <source>Switches the peak limiter on or off. Each change reaches the limiter at once; the limiter does not report these values, so the fields start from their defaults.</source>
        <translation>Schaltet den Peak-Limiter ein oder aus. Jede Änderung erreicht den Limiter sofort; der Limiter meldet diese Werte nicht, daher beginnen die Felder mit ihren Vorgaben.</translation>
    </message>
    <message>
        <source>Offset of the peak limiter&apos;s threshold, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Versatz des Schwellwerts des Peak-Limiters, 0,0 bis 25,5 dB. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <source>Level at which the peak limiter starts, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Pegel, ab dem der Peak-Limiter eingreift, 0,0 bis 25,5 dB. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <source>How fast the peak limiter reduces the sound, in milliseconds. Sent to the limiter at once.</source>
        <translation>Wie schnell der Peak-Limiter den Schall absenkt, in Millisekunden. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <source>Reduction after an overshoot, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Absenkung nach einer Überschreitung, 0,0 bis 25,5 dB. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <source>How fast the peak limiter lets the sound come back, in milliseconds. Sent to the limiter at once.</source>
        <translation>Wie schnell der Peak-Limiter den Schall zurückkehren lässt, in Millisekunden. Wird sofort an den Limiter gesendet.</translation>
    </message>
    <message>
        <source>Test value; it is not sent to the limiter.</source>
        <translation>Testwert; er wird nicht an den Limiter gesendet.</translation>
    </message>
    <message>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>Sie haben eine Einstellung geändert. Änderungen gelangen erst mit „Einstellungen übertragen“ in den Limiter.</translation>
    </message>
</context>
<context>
    <name>CReportActions</name>
    <message>
        <source>Connect a limiter first: the report shows the connected limiter.</source>
        <translation>Bitte zuerst einen Limiter verbinden: Der Bericht zeigt den verbundenen Limiter.</translation>
    </message>
    <message>
        <source>Failed to retrieve userdata.</source>
        <translation>Die Benutzerdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Failed to read the limiter&apos;s clock.</source>
        <translation>Die Uhr des Limiters konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The configuration report has been written to %1.</source>
        <translation>Der Konfigurationsbericht wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The configuration report has not been written: %1</source>
        <translation>Der Konfigurationsbericht wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Print the configuration report</source>
        <translation>Konfigurationsbericht drucken</translation>
    </message>
    <message>
        <source>The configuration report has been printed.</source>
        <translation>Der Konfigurationsbericht wurde gedruckt.</translation>
    </message>
    <message>
        <source>The configuration report could not be printed.</source>
        <translation>Der Konfigurationsbericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Configuration report</source>
        <translation>Konfigurationsbericht</translation>
    </message>
    <message>
        <source>Some pages have changes that are not stored in the Limiter.

Which configuration should the report show?</source>
        <translation>Einige Seiten haben Änderungen, die nicht in den Limiter übertragen sind.

Welche Konfiguration soll der Bericht zeigen?</translation>
    </message>
    <message>
        <source>The &amp;Limiter&apos;s configuration</source>
        <translation>Die Konfiguration des &amp;Limiters</translation>
    </message>
    <message>
        <source>The &amp;window&apos;s configuration</source>
        <translation>Die Konfiguration des &amp;Fensters</translation>
    </message>
    <message>
        <source>The Limiter&apos;s configuration could not be read for the report.</source>
        <translation>Die Konfiguration des Limiters konnte für den Bericht nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CService2Page</name>
    <message>
        <source>Clear event list</source>
        <translation>Ereignisliste leeren</translation>
    </message>
</context>
<context>
    <name>CServicePage</name>
    <message>
        <source>TIMESLOT_REDUCTION_DB</source>
        <translation>TIMESLOT_REDUCTION_DB</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>THRESHOLD_DB</source>
        <translation>THRESHOLD_DB</translation>
    </message>
    <message>
        <source>OUTPUTLEVEL_DB</source>
        <translation>OUTPUTLEVEL_DB</translation>
    </message>
    <message>
        <source>EXTERNALATTENUATION_DB</source>
        <translation>EXTERNALATTENUATION_DB</translation>
    </message>
    <message>
        <source>LEFT_PEAK_DB</source>
        <translation>LEFT_PEAK_DB</translation>
    </message>
    <message>
        <source>RIGHT_PEAK_DB</source>
        <translation>RIGHT_PEAK_DB</translation>
    </message>
    <message>
        <source>AVERAGE_PEAK_DB</source>
        <translation>AVERAGE_PEAK_DB</translation>
    </message>
    <message>
        <source>FAST_PEAK_DB</source>
        <translation>FAST_PEAK_DB</translation>
    </message>
    <message>
        <source>OVERSHOOT_DB</source>
        <translation>OVERSHOOT_DB</translation>
    </message>
    <message>
        <source>REDUCTION_DB</source>
        <translation>REDUCTION_DB</translation>
    </message>
    <message>
        <source>TOTALREDUCTION_DB</source>
        <translation>TOTALREDUCTION_DB</translation>
    </message>
    <message>
        <source>MIC_AVERAGE_PEAK</source>
        <translation>MIC_AVERAGE_PEAK</translation>
    </message>
    <message>
        <source>MIC_DETECT_ADC</source>
        <translation>MIC_DETECT_ADC</translation>
    </message>
    <message>
        <source>SetVolume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>SetPilotToneGain:</source>
        <translation>Pilotton-Verstärkung:</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>LED TEST</source>
        <translation>LED-TEST</translation>
    </message>
    <message>
        <source>Failed to set volume.</source>
        <translation>Die Lautstärke konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Pilot gain setting programmed successfully.</source>
        <translation>Pilotton-Verstärkung erfolgreich programmiert.</translation>
    </message>
    <message>
        <source>Failed to set pilot gain setting.</source>
        <translation>Die Pilotton-Verstärkung konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>LED test failed.</source>
        <translation>Der LED-Test ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CSpinboxDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>CTimeslotPage</name>
    <message>
        <source>Current Timeslot:</source>
        <translation>Aktuelles Zeitfenster:</translation>
    </message>
    <message>
        <source>&amp;Store timeslot settings</source>
        <translation>Zeitfenster-Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>Timeslots are not supported by this Limiter model.</source>
        <translation>Dieses Limiter-Modell unterstützt keine Zeitfenster.</translation>
    </message>
    <message>
        <source>Timeslot data is currently being read from the Limiter...</source>
        <translation>Die Zeitfenster werden gerade aus dem Limiter gelesen ...</translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation>Einstellungen &amp;übertragen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <translation>%1, Zeitfenster %2</translation>
    </message>
    <message>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schreibt den Namen des Installateurs, den Bypass-Kalender, die Einstellungen und die Zeitfenstertabelle in den Limiter.</translation>
    </message>
    <message>
        <source>Drag a handle sideways to move a start, drag a step up or down to change its level, double-click a step to type it, click a day&apos;s name to copy another day. Ctrl+Z undoes.</source>
        <translation>Einen Griff seitwärts ziehen verschiebt einen Beginn, eine Stufe nach oben oder unten ziehen ändert ihren Pegel, Doppelklick auf eine Stufe zum Eintippen, Klick auf einen Tagesnamen kopiert einen anderen Tag. Strg+Z macht rückgängig.</translation>
    </message>
</context>
<context>
    <name>CTimeslotTable</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>CTimeslotsPainter</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>CTimeslotsWidget</name>
    <message>
        <source>Clone from %1</source>
        <translation>Übernehmen von %1</translation>
    </message>
    <message>
        <source>Set reduction level</source>
        <translation>Absenkung einstellen</translation>
    </message>
    <message>
        <source>Set reduction level for %1, slot %2.</source>
        <translation>Absenkung für %1, Zeitfenster %2 einstellen.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>Timeslots of the week</source>
        <translation>Zeitfenster der Woche</translation>
    </message>
    <message>
        <source>%1, slot %2: from %3, %4</source>
        <translation>%1, Zeitfenster %2: ab %3, %4</translation>
    </message>
</context>
<context>
    <name>CUnlockAndStore</name>
    <message>
        <source>The Limiter changed or went away while the name was asked. It stays locked.</source>
        <translation>Der Limiter wurde während der Namensabfrage gewechselt oder getrennt. Er bleibt gesperrt.</translation>
    </message>
    <message>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation>Der Name des Installateurs ist für den Limiter zu lang (höchstens %1 Bytes in UTF-8).</translation>
    </message>
    <message>
        <source>Limiter is now unlocked. Changes can be stored.</source>
        <translation>Der Limiter ist jetzt entsperrt. Änderungen können übertragen werden.</translation>
    </message>
    <message>
        <source>Limiter clock is now synchronized.</source>
        <translation>Die Uhr des Limiters ist jetzt synchronisiert.</translation>
    </message>
    <message>
        <source>Failed to synchronize the limiter clock.</source>
        <translation>Die Uhr des Limiters konnte nicht synchronisiert werden.</translation>
    </message>
    <message>
        <source>Bypass %1 is not valid. Please fix the error.</source>
        <translation>Bypass %1 ist ungültig. Bitte den Fehler beheben.</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Übertragen</translation>
    </message>
    <message>
        <source>&amp;Keep the changes</source>
        <translation>Änderungen &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Discard the changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>This Limiter was last configured on:</source>
        <translation>Dieser Limiter wurde zuletzt konfiguriert am:</translation>
    </message>
    <message>
        <source>by certified installer:</source>
        <translation>vom zertifizierten Installateur:</translation>
    </message>
    <message>
        <source>Dear user,

With this configuration tool you can browse the current Limiter settings.

To change settings, press the unlock button below. The Limiter remembers who unlocked it in order to apply changes: your name as certified installer is stored in the Limiter together with the date and time of the first change you store.</source>
        <translation>Sehr geehrte Anwenderin, sehr geehrter Anwender,

mit diesem Konfigurationsprogramm können Sie die aktuellen Einstellungen des Limiters ansehen.

Um Einstellungen zu ändern, drücken Sie unten auf Entsperren. Der Limiter merkt sich, wer ihn für Änderungen entsperrt hat: Ihr Name als zertifizierter Installateur wird zusammen mit Datum und Uhrzeit der ersten übertragenen Änderung im Limiter vermerkt.</translation>
    </message>
    <message>
        <source>&amp;Unlock the limiter in order to modify settings</source>
        <translation>Limiter &amp;entsperren, um Einstellungen zu ändern</translation>
    </message>
    <message>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dieses Limiter-Modell lässt sich nicht über USB konfigurieren.</translation>
    </message>
    <message>
        <source>Unlock the limiter</source>
        <translation>Limiter entsperren</translation>
    </message>
    <message>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation>Der Limiter vermerkt, wer seine Einstellungen ändert.
Name des zertifizierten Installateurs:</translation>
    </message>
    <message>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation>Zum Entsperren des Limiters ist der Name des Installateurs nötig.</translation>
    </message>
    <message>
        <source>&amp;Export report…</source>
        <translation>Bericht e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Compare with file…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Compares the limiter with a configuration file, as storing the file would leave it. Writes nothing.</source>
        <translation>Vergleicht den Limiter mit einer Konfigurationsdatei, so wie ihn die Übertragung der Datei hinterlassen würde. Schreibt nichts.</translation>
    </message>
    <message>
        <source>Asks for your name; the limiter records it with the date of the first change you store.</source>
        <translation>Fragt nach Ihrem Namen; der Limiter vermerkt ihn mit dem Datum der ersten Änderung, die Sie übertragen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ZELVO Limiter configuration - v3.0</source>
        <translation>ZELVO Limiter-Konfiguration - v3.0</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Limiter
settings</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>Peak limiter
settings</source>
        <translation>Peak-
Limiter</translation>
    </message>
    <message>
        <source>Timeslot
settings</source>
        <translation>Zeit-
fenster</translation>
    </message>
    <message>
        <source>Bypass
calendar</source>
        <translation>Bypass-
Kalender</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message>
        <source>DEBUG2</source>
        <translation>DEBUG2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Dear user,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;There is a &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;critical&lt;/span&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt; firmware update required for this Limiter. Please contact ZELVO to have the firmware updated:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Telephone: +31 (0)20 555 0142&lt;br/&gt;E-mail: &lt;a href=&quot;mailto:support@zelvo.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;support@zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.zelvo.example/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;www.zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Best regards,&lt;br/&gt;&lt;br/&gt;The ZELVO team&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Sehr geehrte Anwenderin, sehr geehrter Anwender,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Für diesen Limiter ist ein &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;dringendes&lt;/span&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt; Firmware-Update erforderlich. Bitte wenden Sie sich an ZELVO, um die Firmware aktualisieren zu lassen:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Telefon: +31 (0)20 555 0142&lt;br/&gt;E-mail: &lt;a href=&quot;mailto:support@zelvo.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;support@zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.zelvo.example/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;www.zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Mit freundlichen Grüßen&lt;br/&gt;&lt;br/&gt;Ihr ZELVO-Team&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inverted lines detected!</source>
        <translation>Vertauschte Leitungen erkannt!</translation>
    </message>
    <message>
        <source>Limiter is in use by another program.</source>
        <translation>Der Limiter wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>Connected to Limiter.</source>
        <translation>Mit dem Limiter verbunden.</translation>
    </message>
    <message>
        <source>Could not connect to Limiter.</source>
        <translation>Keine Verbindung zum Limiter.</translation>
    </message>
    <message>
        <source>The Limiter did not take the new value.</source>
        <translation>Der Limiter hat den neuen Wert nicht übernommen.</translation>
    </message>
    <message>
        <source>Who configured the limiter last; unlock the limiter here to change it.</source>
        <translation>Wer den Limiter zuletzt konfiguriert hat; hier wird der Limiter zum Ändern entsperrt.</translation>
    </message>
    <message>
        <source>Limiter settings, front-panel control, the limiter&apos;s clock and configuration files.</source>
        <translation>Limiter-Einstellungen, Frontplattensteuerung, die Uhr des Limiters und Konfigurationsdateien.</translation>
    </message>
    <message>
        <source>Settings of the fast peak limiter.</source>
        <translation>Einstellungen des schnellen Peak-Limiters.</translation>
    </message>
    <message>
        <source>The week&apos;s timeslots and their levels.</source>
        <translation>Die Zeitfenster der Woche und ihre Pegel.</translation>
    </message>
    <message>
        <source>Periods in which the limiter is bypassed.</source>
        <translation>Zeiträume, in denen der Limiter überbrückt ist.</translation>
    </message>
    <message>
        <source>Service page: the limiter&apos;s internal levels and their plot.</source>
        <translation>Serviceseite: die internen Pegel des Limiters und ihr Verlauf.</translation>
    </message>
    <message>
        <source>Service page: the limiter&apos;s event list.</source>
        <translation>Serviceseite: die Ereignisliste des Limiters.</translation>
    </message>
    <message>
        <source>Storing into the Limiter; the window closes when the store has finished.</source>
        <translation>Übertragung in den Limiter; das Fenster schließt sich, wenn sie beendet ist.</translation>
    </message>
    <message>
        <source>Changes not stored</source>
        <translation>Änderungen nicht übertragen</translation>
    </message>
    <message>
        <source>These pages have changes that are not stored in the Limiter: %1.

Store them before closing?</source>
        <translation>Diese Seiten haben Änderungen, die noch nicht in den Limiter übertragen sind: %1.

Vor dem Schließen übertragen?</translation>
    </message>
    <message>
        <source>The Limiter %1 (serial number %2) is back. Store the changes that were not stored yet?</source>
        <translation>Der Limiter %1 (Seriennummer %2) ist wieder da. Die noch nicht übertragenen Änderungen jetzt übertragen?</translation>
    </message>
    <message>
        <source>Reading the Limiter was cancelled; it is read again at the next attempt.</source>
        <translation>Das Lesen des Limiters wurde abgebrochen; beim nächsten Versuch wird er erneut gelesen.</translation>
    </message>
</context>
</TS>
