<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CAppOptions</name>
    <message>
        <location filename="../app/cappoptions.cpp" line="+44"/>
        <source>unknown model &quot;%1&quot; for -simulate (known: VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)</source>
        <translation>onbekend model &quot;%1&quot; voor -simulate (bekend: VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>show the service pages and put the limiter into service mode</source>
        <translation>de servicepagina&apos;s tonen en de limiter in servicemodus zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>work with a simulated limiter instead of one on USB</source>
        <translation>met een gesimuleerde limiter werken in plaats van een via USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>save a picture of the window to FILE once connected, then quit</source>
        <translation>na het verbinden een afbeelding van het venster in FILE opslaan en stoppen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>keep the configuration history in LOCATION: a SQLite file, or postgresql://USER@HOST/DATABASE for a team&apos;s shared history (default $XDG_STATE_HOME/limiterconfig/history.sqlite)</source>
        <translation>de configuratiegeschiedenis bijhouden in LOCATIE: een SQLite-bestand, of postgresql://GEBRUIKER@HOST/DATABASE voor de gedeelde geschiedenis van een team (standaard $XDG_STATE_HOME/limiterconfig/history.sqlite)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the texts in LANGUAGE (de, en, fr or nl)</source>
        <translation>de teksten in de taal LANGUAGE tonen (de, en, fr of nl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en stoppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and exit</source>
        <translation>de versie tonen en stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage: limiterconfig [OPTION]...</source>
        <translation>Gebruik: limiterconfig [OPTIE]...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reads, configures and watches a sound-level limiter attached over USB.</source>
        <translation>Leest, configureert en bewaakt een via USB aangesloten geluidsbegrenzer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MODEL is VRK2, VRK2TS, VRK3, VRK3TS or ROVIVIV (VRK3TS when not given).</source>
        <translation>MODEL is VRK2, VRK2TS, VRK3, VRK3TS of ROVIVIV (standaard VRK3TS).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The language follows the system locale; LANGUAGE (a list such as &quot;de:en&quot;) and -lang override it.</source>
        <translation>De taal volgt de landinstelling van het systeem; LANGUAGE (een lijst zoals &quot;nl:en&quot;) en -lang gaan voor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See limiterconfig(1) for more.</source>
        <translation>Zie limiterconfig(1) voor meer.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>with -screenshot: unlock and show PAGE first (welcome, settings, peak, timeslots or bypasses)</source>
        <translation>met -screenshot: eerst ontgrendelen en PAGE tonen (welcome, settings, peak, timeslots of bypasses)</translation>
    </message>
</context>
<context>
    <name>CBypassFields</name>
    <message>
        <location filename="../document/cbypassfields.cpp" line="+57"/>
        <source>Start date is past the end date.</source>
        <translation>De begindatum ligt na de einddatum.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time is past the end time.</source>
        <translation>De begintijd ligt na de eindtijd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start or end is not a valid date.</source>
        <translation>Begin of einde is geen geldige datum.</translation>
    </message>
</context>
<context>
    <name>CBypassPage</name>
    <message>
        <location filename="../forms/bypasspage.ui" line="+40"/>
        <source>Current Bypass:</source>
        <translation>Huidige bypass:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Store bypass settings</source>
        <translation>Bypassinstellingen &amp;programmeren</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../app/cbypasspage.cpp" line="+131"/>
        <source>Bypasses are not supported by this Limiter model.</source>
        <translation>Dit limitermodel ondersteunt geen bypasses.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bypass data is currently being read from the Limiter...</source>
        <translation>De bypassgegevens worden uit de limiter gelezen...</translation>
    </message>
    <message>
        <location filename="../app/cbypasspage.cpp" line="-89"/>
        <source>&amp;Store settings</source>
        <translation>Instellingen &amp;programmeren</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location filename="../forms/bypasspage.ui" line="-45"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schrijft de naam van de installateur, de bypasskalender, de instellingen en de tijdvaktabel naar de limiter.</translation>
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
        <translation>Actief</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Van:</translation>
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
        <translation>tot:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yearly repeat</source>
        <translation>Jaarlijks herhalen</translation>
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
        <translation>Bypass %1 activeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat bypass %1 every year</source>
        <translation>Bypass %1 elk jaar herhalen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date of bypass %1</source>
        <translation>Begindatum van bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time of bypass %1</source>
        <translation>Begintijd van bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date of bypass %1</source>
        <translation>Einddatum van bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time of bypass %1</source>
        <translation>Eindtijd van bypass %1</translation>
    </message>
    <message>
        <location filename="../forms/bypasswidget.ui" line="-20"/>
        <source>Use this period: the limiter is bypassed from its start to its end.</source>
        <translation>Deze periode gebruiken: de limiter wordt van het begin tot het einde overbrugd.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Repeat this period every year on the same dates.</source>
        <translation>Deze periode elk jaar op dezelfde data herhalen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End this yearly period on 31 December at 23:59 and continue it from 1 January at 00:00 in the next free entry.</source>
        <translation>Deze jaarlijkse periode op 31 december om 23:59 laten eindigen en vanaf 1 januari 00:00 voortzetten in het volgende vrije item.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split at New Year</source>
        <translation>Splitsen bij de jaarwisseling</translation>
    </message>
    <message>
        <location filename="../widgets/cbypasswidget.cpp" line="+69"/>
        <source>No entry is free for the part after New Year: switch off an unused entry first.</source>
        <translation>Geen item vrij voor het deel na Nieuwjaar: schakel eerst een ongebruikt item uit.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Split at New Year: continues in bypass %1.</source>
        <translation>Gesplitst bij de jaarwisseling: loopt door in bypass %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continues bypass %1 after New Year.</source>
        <translation>Zet bypass %1 voort na Nieuwjaar.</translation>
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
        <translation>nee</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>mute</source>
        <translation>gedempt</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: file %2, limiter %3</source>
        <translation>%1: bestand %2, limiter %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings entry %1</source>
        <translation>Instelling %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1, slot %2 start</source>
        <translation>%1, tijdvak %2, begin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, slot %2 level</source>
        <translation>%1, tijdvak %2, verlaging</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Bypass %1 in use</source>
        <translation>Bypass %1 actief</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 every year</source>
        <translation>Bypass %1, jaarlijks</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 start</source>
        <translation>Bypass %1, begin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 end</source>
        <translation>Bypass %1, einde</translation>
    </message>
</context>
<context>
    <name>CConfigFileActions</name>
    <message>
        <location filename="../app/cconfigfileactions.cpp" line="+33"/>
        <source>Zelvo Limiter files (*.vrk);;All files (*.* *)</source>
        <translation>Zelvo-limiterbestanden (*.vrk);;Alle bestanden (*.* *)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Invalid Bypass setting detected</source>
        <translation>Ongeldige bypass-instelling gevonden</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>Configuration has not been saved!

Bypass %1 is not valid. Please fix the error first.</source>
        <translation>De configuratie is niet opgeslagen!

Bypass %1 is ongeldig. Herstel eerst de fout.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Save Zelvo Limiter file as</source>
        <translation>Zelvo-limiterbestand opslaan als</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Limiter configuration has been saved successfully.</source>
        <translation>De limiterconfiguratie is met succes opgeslagen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Limiter configuration has not been saved: %1</source>
        <translation>De limiterconfiguratie is niet opgeslagen: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+98"/>
        <source>Open Zelvo Limiter file</source>
        <translation>Zelvo-limiterbestand openen</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Store settings into limiter?</source>
        <translation>Instellingen in de limiter programmeren?</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The settings file has been read successfully. Do you want to store all settings in the limiter now?</source>
        <translation>Het instellingenbestand is met succes gelezen. Wilt u nu alle instellingen in de limiter programmeren?</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Connect a limiter first: the comparison reads the connected limiter.</source>
        <translation>Verbind eerst een limiter: de vergelijking leest de verbonden limiter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+50"/>
        <source>Compare with Zelvo Limiter file</source>
        <translation>Vergelijken met Zelvo-limiterbestand</translation>
    </message>
    <message>
        <location line="-148"/>
        <location line="+118"/>
        <source>Invalid Limiter configuration file! (%1)</source>
        <translation>Ongeldig limiterconfiguratiebestand! (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The limiter could not be read for the comparison: %1</source>
        <translation>De limiter kon voor de vergelijking niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The limiter holds what %1 holds.</source>
        <translation>De limiter bevat wat %1 bevat.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The limiter does not hold what %1 holds: %2.</source>
        <translation>De limiter bevat niet wat %1 bevat: %2.</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Een %1-bestand kan niet in een %2 worden geprogrammeerd: de twee meten niveaus op verschillende schalen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file of a %1 has been read successfully. Do you want to store all settings in this %2 now?</source>
        <translation>Het instellingenbestand van een %1 is met succes gelezen. Wilt u nu alle instellingen in deze %2 programmeren?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 (%2 is now %3)</source>
        <translation>%1 (%2 is nu %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These values of the file lie outside what the limiter takes and have been adjusted:
%1

</source>
        <translation>Deze waarden uit het bestand liggen buiten wat de limiter accepteert en zijn aangepast:
%1

</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The file was saved on %1.</source>
        <translation>Het bestand is op %1 opgeslagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file was saved on %1 from the limiter %2.</source>
        <translation>Het bestand is op %1 opgeslagen vanuit de limiter %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file was saved on %1 from the limiter %2 by %3.</source>
        <translation>Het bestand is op %1 door %3 opgeslagen vanuit de limiter %2.</translation>
    </message>
</context>
<context>
    <name>CConfigReport</name>
    <message>
        <location filename="../report/cconfigreport.cpp" line="+53"/>
        <source>not known</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report date</source>
        <translation>Datum van het rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter clock</source>
        <translation>Klok van de limiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer clock</source>
        <translation>Klok van de computer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dit limitermodel kan niet via USB worden geconfigureerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 by %2</source>
        <translation>%1 door %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last configured</source>
        <translation>Laatst geconfigureerd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read from</source>
        <translation>Gelezen uit</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>the limiter</source>
        <translation>de limiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the configuration file %1</source>
        <translation>het configuratiebestand %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Peak limiter</source>
        <translation>Peaklimiter</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>%1 configuration, %2</source>
        <translation>Configuratie %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bypass calendar</source>
        <translation>Bypasskalender</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every year</source>
        <translation>Elk jaar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+97"/>
        <source>Limiter configuration report</source>
        <translation>Configuratierapport van de limiter</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Limiter settings</source>
        <translation>Limiterinstellingen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The limiter does not report its peak limiter settings.</source>
        <translation>De limiter geeft zijn peaklimiterinstellingen niet door.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeslots and bypasses</source>
        <translation>Tijdvakken en bypasses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Dit limitermodel ondersteunt geen tijdvakken en bypasses.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration digest (SHA-256)</source>
        <translation>Controlegetal van de configuratie (SHA-256)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computed from the settings, timeslots and bypasses as the configuration file holds them (the peak limiter, which the limiter does not report, is left out). Two configurations are the same exactly when their digests are.</source>
        <translation>Berekend uit de instellingen, tijdvakken en bypasses zoals het configuratiebestand ze bevat (zonder de peaklimiter, die de limiter niet doorgeeft). Twee configuraties zijn precies dan gelijk als hun controlegetallen gelijk zijn.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+35"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Timeslots</source>
        <translation>Tijdvakken</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mute</source>
        <translation>gedempt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 1</source>
        <translation>Tijdvak 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 2</source>
        <translation>Tijdvak 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 3</source>
        <translation>Tijdvak 3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start time and reduction level of each slot. A slot lasts until the next slot of its day starts, slot 3 until 24:00; before slot 1 the level of the previous day&apos;s slot 3 applies.</source>
        <translation>Begintijd en verlaging van elk tijdvak. Een tijdvak duurt tot het volgende tijdvak van die dag begint, tijdvak 3 tot 24:00; vóór tijdvak 1 geldt de verlaging van tijdvak 3 van de vorige dag.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the folder %1 does not exist</source>
        <translation>de map %1 bestaat niet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 cannot be written</source>
        <translation>%1 kan niet worden geschreven</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>Off</source>
        <comment>bypass entry not used</comment>
        <translation>Niet gebruikt</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>the window, with changes not stored in the limiter</source>
        <translation>het venster, met wijzigingen die niet in de limiter zijn geprogrammeerd</translation>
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
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On</source>
        <comment>switch</comment>
        <translation>Aan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <comment>switch</comment>
        <translation>Uit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <comment>front panel</comment>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <comment>front panel</comment>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <comment>peak limiter</comment>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <comment>peak limiter</comment>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>on</source>
        <comment>switch</comment>
        <translation>aan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <comment>switch</comment>
        <translation>uit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disabled</source>
        <comment>front panel</comment>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <comment>front panel</comment>
        <translation>ingeschakeld</translation>
    </message>
</context>
<context>
    <name>CConfigValues</name>
    <message>
        <location filename="../document/cconfigvalues.cpp" line="+26"/>
        <source>Automatic daylight saving time</source>
        <translation>Automatische zomertijdaanpassing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic daylight saving</source>
        <translation>Automatische zomertijd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic DST update:</source>
        <translation>Automatische zomertijdaanpassing:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold range, lowest</source>
        <translation>Drempelbereik, laagste waarde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Threshold range</source>
        <translation>Drempelbereik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold range:</source>
        <translation>Drempelbereik:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold range, highest</source>
        <translation>Drempelbereik, hoogste waarde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound level range, lowest</source>
        <translation>Niveaubereik, laagste waarde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sound level range</source>
        <translation>Niveaubereik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound level range:</source>
        <translation>Niveaubereik:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound level range, highest</source>
        <translation>Niveaubereik, hoogste waarde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front panel disabled</source>
        <translation>Frontpaneel uitgeschakeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Front panel</source>
        <translation>Frontpaneel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front panel:</source>
        <translation>Frontpaneel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone on</source>
        <translation>Microfoon aan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Microphone switch</source>
        <translation>Microfoonschakelaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mic:</source>
        <translation>Microfoon:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bypass on</source>
        <translation>Bypassschakelaar aan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass switch</source>
        <translation>Bypassschakelaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypass:</source>
        <translation>Bypass:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold:</source>
        <translation>Drempel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound level</source>
        <translation>Geluidsniveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound level:</source>
        <translation>Geluidsniveau:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weighting filter</source>
        <translation>Weegfilter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Microphone weight filter:</source>
        <translation>Microfoonweegfilter:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanction time</source>
        <translation>Sanctietijd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sanction time:</source>
        <translation>Sanctietijd:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanction reset time</source>
        <translation>Sanctie-resettijd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sanction reset time:</source>
        <translation>Sanctie-resettijd:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peak limiter on</source>
        <translation>Peaklimiter ingeschakeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peak limiter</source>
        <translation>Peaklimiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter threshold offset</source>
        <translation>Peaklimiter, drempelverschuiving</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Threshold offset</source>
        <translation>Drempelverschuiving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter trigger level</source>
        <translation>Peaklimiter, activeringsniveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger level</source>
        <translation>Activeringsniveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter attack time</source>
        <translation>Peaklimiter, attacktijd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Attack time</source>
        <translation>Attacktijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter release time</source>
        <translation>Peaklimiter, releasetijd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release time</source>
        <translation>Releasetijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter reduction level</source>
        <translation>Peaklimiter, verlagingsniveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overshoot sanction</source>
        <translation>Sanctie bij overschrijding</translation>
    </message>
</context>
<context>
    <name>CConnectionRead</name>
    <message>
        <location filename="../session/cconnectionread.cpp" line="+62"/>
        <source>the HID interfaces could not be listed: %1</source>
        <translation>de HID-interfaces konden niet worden opgevraagd: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Looking for the limiter</source>
        <translation>Limiter zoeken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading the identity</source>
        <translation>Systeeminformatie lezen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading the settings</source>
        <translation>Instellingen lezen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading the timeslots</source>
        <translation>Tijdvakken lezen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading the bypasses</source>
        <translation>Bypasses lezen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading the user data</source>
        <translation>Gebruikersgegevens lezen</translation>
    </message>
</context>
<context>
    <name>CConnectionStatus</name>
    <message>
        <location filename="../app/cconnectionstatus.cpp" line="+49"/>
        <source>the HID interfaces could not be listed</source>
        <translation>de HID-interfaces konden niet worden opgevraagd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Limiter is in use by another program.</source>
        <translation>De limiter wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No access to the Limiter: install the udev rule %1, then plug the Limiter in again.</source>
        <translation>Geen toegang tot de limiter: installeer de udev-regel %1 en sluit de limiter opnieuw aan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The USB devices could not be listed.</source>
        <translation>De USB-apparaten konden niet worden opgevraagd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Limiter could not be opened.</source>
        <translation>De limiter kon niet worden geopend.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Limiter found: check the USB cable.</source>
        <translation>Geen limiter gevonden: controleer de USB-kabel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>install %1 for access as a user</source>
        <translation>installeer %1 voor toegang als gewone gebruiker</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no limiter found</source>
        <translation>geen limiter gevonden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, serienummer %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simulated Limiter: nothing is stored in a real one.</source>
        <translation>Een gesimuleerde limiter: er wordt niets in een echte geprogrammeerd.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>No Limiter found: in WSL, attach it first with &quot;usbipd attach --wsl&quot; in Windows.</source>
        <translation>Geen limiter gevonden: koppel hem in WSL eerst vanuit Windows met &quot;usbipd attach --wsl&quot;.</translation>
    </message>
</context>
<context>
    <name>CDemoMode</name>
    <message>
        <location filename="../app/cdemomode.cpp" line="+42"/>
        <source>unknown model &quot;%1&quot; for -simulate</source>
        <translation>onbekend model &quot;%1&quot; voor -simulate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the temporary folder for the simulated limiter cannot be created: %1</source>
        <translation>de tijdelijke map voor de gesimuleerde limiter kan niet worden aangemaakt: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the simulated limiter cannot be started: %1</source>
        <translation>de gesimuleerde limiter kan niet worden gestart: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 - Demo with a simulated %2</source>
        <translation>%1 - Demo met een gesimuleerde %2</translation>
    </message>
</context>
<context>
    <name>CEditMarks</name>
    <message>
        <location filename="../app/ceditmarks.cpp" line="+183"/>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter settings</source>
        <translation>Limiterinstellingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter settings</source>
        <translation>Peaklimiterinstellingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslot settings</source>
        <translation>Tijdvakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bypass calendar</source>
        <translation>Bypasskalender</translation>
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
            <numerusform>De pagina %1 heeft wijzigingen die niet in de limiter zijn geprogrammeerd.

Vóór het sluiten programmeren?</numerusform>
            <numerusform>De pagina&apos;s %1 hebben wijzigingen die niet in de limiter zijn geprogrammeerd.

Vóór het sluiten programmeren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFieldRangeGuard</name>
    <message>
        <location filename="../widgets/cfieldrangeguard.cpp" line="+65"/>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This field takes values from %1.</source>
        <translation>Dit veld accepteert waarden van %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 takes values from %2.</source>
        <translation>%1 accepteert waarden van %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Range: %1</source>
        <translation>Bereik: %1</translation>
    </message>
</context>
<context>
    <name>CFrontPanelVrkLimiterWidget</name>
    <message>
        <location filename="../forms/frontpanel.ui" line="+14"/>
        <source>Front panel</source>
        <translation>Frontpaneel</translation>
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
        <translation>Niveau [dB]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast [dB]</source>
        <translation>Snel [dB]</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Limiter clock</source>
        <translation>Klok van de limiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter model</source>
        <translation>Limitermodel</translation>
    </message>
</context>
<context>
    <name>CHelpActions</name>
    <message>
        <location filename="../app/chelpactions.cpp" line="+70"/>
        <source>&lt;p&gt;&lt;b&gt;ZELVO Limiter configuration&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Proprietary software, licensed for use with ZELVO limiters.&lt;/p&gt;&lt;p&gt;Built with Qt %2 (running on Qt %3) and Qwt %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ZELVO Limiter-configuratie&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Propriëtaire software, in licentie gegeven voor gebruik met ZELVO-limiters.&lt;/p&gt;&lt;p&gt;Gebouwd met Qt %2 (draait op Qt %3) en Qwt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Help: the manual (F1) and the program&apos;s version</source>
        <translation>Help: de handleiding (F1) en de versie van het programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Manual</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About limiterconfig</source>
        <translation>&amp;Over limiterconfig</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About limiterconfig</source>
        <translation>Over limiterconfig</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
</context>
<context>
    <name>CHistoryDialog</name>
    <message>
        <location filename="../forms/historydialog.ui" line="+14"/>
        <source>History of the Limiter</source>
        <translation>Geschiedenis van de limiter</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../app/chistorydialog.cpp" line="+52"/>
        <source>Select two records to see how their configurations differ.</source>
        <translation>Selecteer twee records om te zien waarin hun configuraties verschillen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Load into the window</source>
        <translation>In het venster &amp;laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puts the configuration of the selected record into the window&apos;s fields and offers to store it.</source>
        <translation>Zet de configuratie van het gekozen record in de velden van het venster en biedt aan haar te programmeren.</translation>
    </message>
    <message>
        <location filename="../app/chistorydialog.cpp" line="-32"/>
        <source>What this computer did with the Limiter %1, newest first:</source>
        <translation>Wat deze computer met de limiter %1 heeft gedaan, nieuwste eerst:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+34"/>
        <location line="+42"/>
        <source>The history could not be read: %1</source>
        <translation>De geschiedenis kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Nothing has been recorded for this Limiter yet.</source>
        <translation>Voor deze limiter is nog niets vastgelegd.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Only records that hold a configuration can be compared: %1</source>
        <translation>Alleen records met een configuratie kunnen worden vergeleken: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Record %1 (older) and record %2 differ in %n value(s):</source>
        <translation>
            <numerusform>Record %1 (ouder) en record %2 verschillen in %n waarde:</numerusform>
            <numerusform>Record %1 (ouder) en record %2 verschillen in %n waarden:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Records %1 and %2 hold the same configuration.</source>
        <translation>De records %1 en %2 bevatten dezelfde configuratie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 in record %3, %4 in record %5</source>
        <translation>%1: %2 bij record %3, %4 bij record %5</translation>
    </message>
</context>
<context>
    <name>CHistoryRecord</name>
    <message>
        <location filename="../history/chistoryrecord.cpp" line="+67"/>
        <source>record %1 holds no configuration that can be compared (%2)</source>
        <translation>record %1 bevat geen configuratie die kan worden vergeleken (%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>done</source>
        <translation>gelukt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused, nothing written</source>
        <translation>geweigerd, niets geschreven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed, previous configuration restored</source>
        <translation>mislukt, vorige configuratie hersteld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in progress</source>
        <translation>bezig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>afgebroken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>read</source>
        <translation>gelezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>store</source>
        <translation>programmeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clock set</source>
        <translation>klok gezet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saved to file</source>
        <translation>in bestand opgeslagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>opened from file</source>
        <translation>uit bestand geopend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short before its first write finished: the limiter may hold parts of two configurations.</source>
        <translation>Het laatste programmeren van deze limiter (%1, %2, %3, %4) is afgebroken voordat het eerste schrijven klaar was: de limiter kan delen van twee configuraties bevatten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short after %5: the limiter may hold parts of two configurations.</source>
        <translation>Het laatste programmeren van deze limiter (%1, %2, %3, %4) is afgebroken na %5: de limiter kan delen van twee configuraties bevatten.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>record %1 holds no configuration that can be stored (%2)</source>
        <translation>record %1 bevat geen configuratie die kan worden geprogrammeerd (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>recovery of record %1: stored again</source>
        <translation>herstel van record %1: opnieuw geprogrammeerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>recovery of record %1: the previous configuration</source>
        <translation>herstel van record %1: de vorige configuratie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>kept what the limiter holds (%1)</source>
        <translation>gehouden wat de limiter bevat (%1)</translation>
    </message>
</context>
<context>
    <name>CHistoryStore</name>
    <message>
        <location filename="../history/chistorystore.cpp" line="+101"/>
        <location line="+20"/>
        <source>The history database %1 cannot be used (%2); this time nothing is recorded.</source>
        <translation>De geschiedenisdatabase %1 is niet bruikbaar (%2); deze keer wordt niets bijgehouden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The history database %1 is damaged (%2); it was moved to %3 and a new one started.</source>
        <translation>De geschiedenisdatabase %1 is beschadigd (%2); ze is verplaatst naar %3 en er is een nieuwe begonnen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the SQLite driver of Qt is missing (package libqt5sql5-sqlite)</source>
        <translation>het SQLite-stuurprogramma van Qt ontbreekt (pakket libqt5sql5-sqlite)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>not a valid address</source>
        <translation>geen geldig adres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the PostgreSQL driver of Qt is missing (package libqt5sql5-psql)</source>
        <translation>het PostgreSQL-stuurprogramma van Qt ontbreekt (pakket libqt5sql5-psql)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>its schema version %1 is newer than this program&apos;s %2</source>
        <translation>de schemaversie %1 is nieuwer dan die van dit programma (%2)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+55"/>
        <location line="+78"/>
        <location line="+25"/>
        <location line="+17"/>
        <source>no history database is open</source>
        <translation>er is geen geschiedenisdatabase geopend</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>there is no record %1</source>
        <translation>er is geen record %1</translation>
    </message>
</context>
<context>
    <name>CHistoryTableModel</name>
    <message>
        <location filename="../history/chistorytablemodel.cpp" line="+83"/>
        <source>after %1</source>
        <translation>na %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
</context>
<context>
    <name>CJobProgress</name>
    <message>
        <location filename="../app/cjobprogress.cpp" line="+24"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop reading from the limiter (Escape)</source>
        <translation>Lezen van de limiter afbreken (Esc)</translation>
    </message>
</context>
<context>
    <name>CLimiterChoice</name>
    <message>
        <location filename="../app/climiterchoice.cpp" line="+87"/>
        <location line="+20"/>
        <source>Another Limiter</source>
        <translation>Een andere limiter</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

Changes not yet stored in the Limiter: %5.

Work with the Limiter %3 now?</source>
        <translation>
            <numerusform>De limiter %1 (serienummer %2) is niet aangesloten, maar de limiter %3 (serienummer %4) wel.

De pagina %5 heeft wijzigingen die nog niet zijn geprogrammeerd.

Nu met de limiter %3 werken?</numerusform>
            <numerusform>De limiter %1 (serienummer %2) is niet aangesloten, maar de limiter %3 (serienummer %4) wel.

De pagina&apos;s %5 hebben wijzigingen die nog niet zijn geprogrammeerd.

Nu met de limiter %3 werken?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

Work with the Limiter %3 now?</source>
        <translation>De limiter %1 (serienummer %2) is niet aangesloten, maar de limiter %3 (serienummer %4) wel.

Nu met de limiter %3 werken?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Waiting for the Limiter %1 (serial number %2): plug it in again.</source>
        <translation>Wachten op de limiter %1 (serienummer %2): sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Limiter chosen: plug in the Limiter to configure.</source>
        <translation>Geen limiter gekozen: sluit de limiter aan die u wilt configureren.</translation>
    </message>
</context>
<context>
    <name>CLimiterChooser</name>
    <message>
        <location filename="../forms/limiterchooser.ui" line="+14"/>
        <source>Choose a Limiter</source>
        <translation>Kies een limiter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Several Limiters are attached. Choose the one to configure:</source>
        <translation>Er zijn meerdere limiters aangesloten. Kies de limiter die u wilt configureren:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last installer</source>
        <translation>Laatste installateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <location filename="../app/climiterchooser.cpp" line="+17"/>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>CLimiterConnection</name>
    <message>
        <location filename="../limiter/climiterconnection.cpp" line="+91"/>
        <source>none of the limiters found could be identified or is free</source>
        <translation>geen van de gevonden limiters kon worden herkend of is vrij</translation>
    </message>
</context>
<context>
    <name>CLimiterCtl</name>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+51"/>
        <source> (limiterctl --help lists the commands)</source>
        <translation> (limiterctl --help toont de opdrachten)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--device needs a node, for example /dev/hidraw1</source>
        <translation>--device heeft een apparaatknooppunt nodig, bijvoorbeeld /dev/hidraw1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--device may be given once</source>
        <translation>--device mag maar één keer worden opgegeven</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ctl/climiterctl.cpp" line="+87"/>
        <source>unknown command &quot;%1&quot; (limiterctl --help lists the commands)</source>
        <translation>onbekende opdracht &quot;%1&quot; (limiterctl --help toont de opdrachten)</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="+118"/>
        <source>report needs the file to write: report FILE.pdf</source>
        <translation>report heeft het bestand nodig dat geschreven moet worden: report BESTAND.pdf</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>%1 needs the configuration file: %1 FILE</source>
        <translation>%1 heeft het configuratiebestand nodig: %1 BESTAND</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+9"/>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 accepteert geen argument &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--%1 does not apply to %2</source>
        <translation>--%1 geldt niet voor %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 needs --installer NAME, the name the limiter records</source>
        <translation>%1 heeft --installer NAAM nodig, de naam die de limiter vastlegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--installer may be given once</source>
        <translation>--installer mag maar één keer worden opgegeven</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommand.cpp" line="+19"/>
        <source>the HID interfaces could not be listed</source>
        <translation>de HID-interfaces konden niet worden opgevraagd</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>attached: %1</source>
        <translation>aangesloten: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n limiters are attached; choose one with --device NODE:</source>
        <translation>
            <numerusform>er is %n limiter aangesloten; kies er een met --device KNOOPPUNT:</numerusform>
            <numerusform>er zijn %n limiters aangesloten; kies er een met --device KNOOPPUNT:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the installer name is too long for the Limiter (at most %1 bytes in UTF-8)</source>
        <translation>de naam van de installateur is te lang voor de limiter (hoogstens %1 bytes in UTF-8)</translation>
    </message>
    <message>
        <location filename="../ctl/cctloutput.cpp" line="+43"/>
        <source>warning: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the output refused the text</source>
        <translation>de uitvoer heeft de tekst geweigerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing the results failed: %1</source>
        <translation>het schrijven van de resultaten is mislukt: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1  vid=%2 pid=%3  not opened: %4</source>
        <translation>%1  vid=%2 pid=%3  niet geopend: %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This login may not open the limiter. Install the udev rule %1:
  %2
as /etc/udev/rules.d/70-zelvo-limiter.rules, then run
  udevadm control --reload-rules &amp;&amp; udevadm trigger
and plug the limiter in again.
</source>
        <translation>Deze aanmelding mag de limiter niet openen. Installeer de udev-regel %1:
  %2
als /etc/udev/rules.d/70-zelvo-limiter.rules, voer daarna
  udevadm control --reload-rules &amp;&amp; udevadm trigger
uit en sluit de limiter opnieuw aan.
</translation>
    </message>
    <message>
        <location filename="../ctl/cctloutput.h" line="+32"/>
        <source>No limiter found.</source>
        <translation>Geen limiter gevonden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Limiter configuration file!</source>
        <translation>Ongeldig configuratiebestand voor de limiter!</translation>
    </message>
    <message>
        <location filename="../ctl/clistcommand.cpp" line="+14"/>
        <source>not asked: %1</source>
        <translation>niet opgevraagd: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>identify failed: %1</source>
        <translation>identificatie mislukt: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the HID interfaces could not be listed: %1</source>
        <translation>de HID-interfaces konden niet worden opgevraagd: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No limiter answered.</source>
        <translation>Geen enkele limiter heeft geantwoord.</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="+19"/>
        <location filename="../ctl/crecovercommand.cpp" line="+14"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="+14"/>
        <source>an installer name is required to configure the Limiter</source>
        <translation>om de limiter te configureren is de naam van een installateur nodig</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../ctl/cshowcommand.cpp" line="+250"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="+15"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dit limitermodel kan niet via USB worden geconfigureerd.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location filename="../ctl/crecovercommand.cpp" line="+59"/>
        <source>the limiter&apos;s configuration could not be confirmed: %1</source>
        <translation>de configuratie van de limiter kon niet worden bevestigd: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ctl/crecovercommand.cpp" line="+1"/>
        <source>the limiter does not hold what was sent: %1</source>
        <translation>de limiter bevat niet wat er is verzonden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All limiter settings programmed successfully.</source>
        <translation>Alle instellingen van de limiter zijn met succes geprogrammeerd.</translation>
    </message>
    <message>
        <location filename="../ctl/creportcommand.cpp" line="+42"/>
        <location filename="../ctl/csavecommand.cpp" line="+41"/>
        <source>the limiter reports the unknown model %1</source>
        <translation>de limiter meldt het onbekende model %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ctl/cshowcommand.cpp" line="-65"/>
        <source>reading the user data failed: %1</source>
        <translation>het lezen van de gebruikersgegevens is mislukt: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ctl/cshowcommand.cpp" line="+10"/>
        <source>reading the clock failed: %1</source>
        <translation>het lezen van de klok is mislukt: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the report needs a QGuiApplication</source>
        <translation>het rapport heeft een QGuiApplication nodig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--from and --device exclude each other</source>
        <translation>--from en --device sluiten elkaar uit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Limiter configuration file: %1</source>
        <translation>Ongeldig configuratiebestand voor de limiter: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to write the report: %1</source>
        <translation>Het rapport kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration report written: %1</source>
        <translation>Configuratierapport geschreven: %1</translation>
    </message>
    <message>
        <location filename="../ctl/csavecommand.cpp" line="-23"/>
        <source>Failed to save the limiter configuration: the folder %1 does not exist</source>
        <translation>De limiterconfiguratie kon niet worden opgeslagen: de map %1 bestaat niet</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Configuration has not been saved! Bypass %1 is not valid.</source>
        <translation>De configuratie is niet opgeslagen! Bypass %1 is ongeldig.</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="+119"/>
        <location filename="../ctl/csavecommand.cpp" line="+16"/>
        <source>Failed to save the limiter configuration: %1</source>
        <translation>De limiterconfiguratie kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location filename="../ctl/csavecommand.cpp" line="+1"/>
        <source>Limiter configuration has been saved successfully: %1</source>
        <translation>De limiterconfiguratie is met succes opgeslagen: %1</translation>
    </message>
    <message>
        <location filename="../ctl/cshowcommand.cpp" line="+8"/>
        <source>Settings:</source>
        <translation>Instellingen:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limiter:</source>
        <translation>Limiter:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clock:</source>
        <translation>Klok:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1  hardware %2  features 0x%3</source>
        <translation>%1  hardware %2  functies 0x%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Last configured: never</source>
        <translation>Laatst geconfigureerd: nooit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last configured: %1 by &quot;%2&quot;</source>
        <translation>Laatst geconfigureerd: %1 door &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last configured: %1</source>
        <translation>Laatst geconfigureerd: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Dit limitermodel ondersteunt geen tijdvakken en bypasses.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeslots (start and reduction level):</source>
        <translation>Tijdvakken (begin en verlaging):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>mute</source>
        <translation>gedempt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current timeslot: %1</source>
        <translation>Huidig tijdvak: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, slot %2</source>
        <translation>%1, tijdvak %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bypasses:</source>
        <translation>Bypasses:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypasses (dates only):</source>
        <translation>Bypasses (alleen datums):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>on</source>
        <comment>bypass entry in use</comment>
        <translation>actief</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <comment>bypass entry not used</comment>
        <translation>niet gebruikt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every year</source>
        <translation>elk jaar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Current bypass: %1</source>
        <translation>Huidige bypass: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="-85"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="-3"/>
        <source>reading the identity failed: %1</source>
        <translation>het lezen van de identiteit is mislukt: %1</translation>
    </message>
    <message>
        <location filename="../ctl/csyncclockcommand.cpp" line="+19"/>
        <source>Failed to synchronize the limiter clock: %1</source>
        <translation>De klok van de limiter kon niet worden gesynchroniseerd: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to store user data: %1</source>
        <translation>De gebruikersgegevens konden niet worden geprogrammeerd: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limiter clock is now synchronized.</source>
        <translation>De klok van de limiter is nu gesynchroniseerd.</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-72"/>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Een %1-bestand kan niet in een %2 worden geprogrammeerd: de twee meten niveaus op verschillende schalen.</translation>
    </message>
    <message>
        <location filename="../ctl/cctlprogress.cpp" line="+29"/>
        <source>Storing %1</source>
        <translation>Programmeren: %1</translation>
    </message>
    <message>
        <location filename="../ctl/climiterctl.cpp" line="-49"/>
        <source>With --quiet (-q) nothing but messages goes to standard error; otherwise load and save show
their progress there when it is a terminal.
</source>
        <translation>Met --quiet (-q) gaan alleen meldingen naar de standaardfoutuitvoer; anders tonen load en save
daar hun voortgang als die een terminal is.
</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-11"/>
        <location filename="../ctl/csavecommand.cpp" line="-28"/>
        <source>Reading the limiter</source>
        <translation>Limiter lezen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Reading back</source>
        <translation>Teruglezen</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="-64"/>
        <source>--history needs one location: a SQLite file or postgresql://…</source>
        <translation>--history heeft één locatie nodig: een SQLite-bestand of postgresql://…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>--%1 may be given once</source>
        <translation>--%1 mag maar één keer worden opgegeven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history takes one of --serial, --show and --export</source>
        <translation>history neemt één van --serial, --show en --export</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 needs the number of a record, as history lists it</source>
        <translation>--%1 heeft het nummer van een record nodig, zoals history het toont</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="+98"/>
        <source>history --export needs the file to write: history --export ID FILE.vrk</source>
        <translation>history --export heeft het bestand nodig dat geschreven moet worden: history --export ID BESTAND.vrk</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+4"/>
        <source>--json applies to the list of records only</source>
        <translation>--json geldt alleen voor de lijst van records</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommand.cpp" line="-23"/>
        <source>the history could not record this (%1)</source>
        <translation>de geschiedenis kon dit niet bijhouden (%1)</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="+7"/>
        <source>there is no history to list</source>
        <translation>er is geen geschiedenis om te tonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history could not be read: %1</source>
        <translation>de geschiedenis kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No records of the limiter %1.</source>
        <translation>Geen records van de limiter %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>after %1</source>
        <translation>na %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by &quot;%1&quot;</source>
        <translation>door &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>there is no history to read</source>
        <translation>er is geen geschiedenis om te lezen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history holds no record %1</source>
        <translation>de geschiedenis bevat geen record %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 holds no configuration</source>
        <translation>record %1 bevat geen configuratie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>record %1 cannot be read back: %2</source>
        <translation>record %1 kan niet worden teruggelezen: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 has been saved as a configuration file: %2</source>
        <translation>Record %1 is opgeslagen als configuratiebestand: %2</translation>
    </message>
    <message>
        <location filename="../ctl/crecovercommand.cpp" line="-48"/>
        <source>there is no history to settle a store from</source>
        <translation>er is geen geschiedenis om het programmeren mee af te handelen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to settle: no store to this limiter was cut short.</source>
        <translation>Niets af te handelen: geen programmeren van deze limiter is afgebroken.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the history could not record the settlement: %1</source>
        <translation>de geschiedenis kon de afhandeling niet bijhouden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The store cut short (record %1) is settled: the limiter keeps what it holds.</source>
        <translation>Het afgebroken programmeren (record %1) is afgehandeld: de limiter houdt wat hij bevat.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The configuration of the store cut short (record %1) is stored again.</source>
        <translation>De configuratie van het afgebroken programmeren (record %1) is opnieuw geprogrammeerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The configuration the limiter held before the store cut short (record %1) is back.</source>
        <translation>De configuratie die de limiter vóór het afgebroken programmeren (record %1) bevatte, is terug.</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="-22"/>
        <source>%1 needs one of %2</source>
        <translation>%1 heeft één van deze opties nodig: %2</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="-64"/>
        <source>one line per limiter interface with its node, IDs,
strings and report lengths; interfaces that match but
cannot be opened are named with the reason. With
--identify (-i) each limiter is asked for its model,
firmware and serial number.</source>
        <translation>een regel per limiterinterface met knooppunt, ID&apos;s,
strings en rapportlengtes; interfaces die passen maar
niet geopend kunnen worden, worden met de reden
genoemd. Met --identify (-i) wordt elke limiter
gevraagd naar model, firmware en serienummer.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>identity, user data, device clock, settings, timeslot
table, bypass calendar, current timeslot and bypass</source>
        <translation>identiteit, gebruikersgegevens, apparaatklok,
instellingen, tijdvaktabel, bypasskalender, huidig
tijdvak en huidige bypass</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sync-clock --installer NAME</source>
        <translation>sync-clock --installer NAAM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets the limiter&apos;s clock to this computer&apos;s and records
NAME as the installer who configured it</source>
        <translation>zet de klok van de limiter gelijk met die van deze
computer en legt NAAM vast als de installateur die
hem heeft geconfigureerd</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>save FILE</source>
        <translation>save BESTAND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writes the limiter&apos;s configuration to FILE (&quot;.vrk&quot; is
added unless the name holds it), as the window saves it</source>
        <translation>schrijft de configuratie van de limiter naar BESTAND
(&quot;.vrk&quot; wordt toegevoegd als de naam het niet
bevat), zoals het venster die opslaat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>load FILE --installer NAME</source>
        <translation>load BESTAND --installer NAAM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stores the configuration file FILE into the limiter,
recording NAME as the installer, and reads it back</source>
        <translation>zet het configuratiebestand BESTAND in de limiter,
legt NAAM vast als installateur en leest het terug</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>diff FILE</source>
        <translation>diff BESTAND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compares the limiter with the configuration file FILE
as load would store it: one line per difference,
Group/key: file=X limiter=Y; exit status 0 when they
are equal, 1 when they differ. Writes nothing.</source>
        <translation>vergelijkt de limiter met het configuratiebestand
BESTAND zoals load het zou programmeren: een regel per
verschil, Group/key: file=X limiter=Y; afsluitstatus
0 als ze gelijk zijn, 1 als ze verschillen. Schrijft
niets.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>report FILE.pdf [--from F]</source>
        <translation>report BESTAND.pdf [--from B]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writes the configuration report (PDF) of the limiter,
or of the configuration file F without one; reads only</source>
        <translation>schrijft het configuratierapport (PDF) van de limiter,
of zonder limiter van het configuratiebestand B;
leest alleen</translation>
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
        <translation>de records van de aangesloten limiter (of van
serienummer S): lezen, programmeren, klok, bestanden
en rapporten. --show ID toont de configuratie van
record ID, --export ID BESTAND schrijft haar als
configuratiebestand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>recover HOW --installer NAME</source>
        <translation>recover HOE --installer NAAM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>settles a store that was cut short, HOW being
--store-again: stores its configuration again,
--restore-previous: stores the one before it, or
--dismiss: keeps what the limiter holds (no NAME
needed); exit status 2: nothing to settle</source>
        <translation>handelt afgebroken programmeren af; HOE is
--store-again: programmeert de configuratie opnieuw,
--restore-previous: programmeert de vorige, of
--dismiss: houdt wat de limiter bevat (zonder
NAAM); exitstatus 2: niets af te handelen</translation>
    </message>
    <message>
        <location filename="../ctl/climiterctl.cpp" line="-19"/>
        <source>Usage: limiterctl [--device NODE] COMMAND [options]
Reads and sets up a sound-level limiter over USB HID (vendor 0x22f1, product 0x0010)
without a window.

Commands:
</source>
        <translation>Gebruik: limiterctl [--device KNOOPPUNT] OPDRACHT [opties]
Leest en configureert een geluidsbegrenzer (limiter) via USB HID (leverancier 0x22f1,
product 0x0010) zonder venster.

Opdrachten:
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
Opties:
  --device KNOOPPUNT  de te gebruiken limiter (/dev/hidrawN of hidrawN); nodig als
                      er meerdere zijn aangesloten
  -h, --help          deze tekst
  --version           de versie van limiterctl

Resultaten gaan naar de standaarduitvoer, meldingen naar de standaardfoutuitvoer.
Afsluitstatus: 0 klaar; 1 geweigerd of mislukt: geen limiter, een bezette limiter,
een die weigert of niet antwoordt, een bestand dat niet geschreven kan worden,
resultaten die niet geschreven kunnen worden; 2 gebruik of invoer ongeldig: een
onbekende opdracht of optie, een ongeldig configuratiebestand, of meerdere limiters
en geen --device.
De omgevingsvariabele ZELVO_HID_ROOT bepaalt de wortel van de apparaatboom
(standaard /).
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
Geschiedenis (op deze computer bijgehouden voor elke limiter):
  --history LOCATIE   waar de geschiedenis wordt bijgehouden: een SQLite-bestand
                      (standaard $XDG_STATE_HOME/limiterconfig/history.sqlite) of
                      postgresql://GEBRUIKER:WACHTWOORD@HOST:POORT/DATABASE
Een opdracht die verbinding maakt, meldt afgebroken programmeren van de limiter eerst,
op standaardfout.
</translation>
    </message>
    <message>
        <location filename="../ctl/clistcommand.cpp" line="-28"/>
        <source>attached over USB/IP (through the vhci_hcd controller)</source>
        <translation>gekoppeld via USB/IP (via de controller vhci_hcd)</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-23"/>
        <source>limiterctl: stopped at once; the Limiter may be half-written: load a configuration into it again.</source>
        <translation>limiterctl: direct gestopt; de limiter is mogelijk maar half beschreven: laad er opnieuw een configuratie in.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopped on request after the store had gone through; it was not read back.</source>
        <translation>Op verzoek gestopt nadat het programmeren was voltooid; er is niet teruggelezen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1; the rest reads back as stored.</source>
        <translation>%1; de rest wordt teruggelezen zoals geprogrammeerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; reading back: %2</source>
        <translation>%1; teruglezen: %2</translation>
    </message>
</context>
<context>
    <name>CLimiterLink</name>
    <message>
        <location filename="../limiter/climiterlink.cpp" line="+139"/>
        <source>The Limiter changed or went away while the name was asked. It stays locked.</source>
        <translation>De limiter is tijdens het vragen naar de naam gewisseld of verdwenen. Hij blijft vergrendeld.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation>De naam van de installateur is te lang voor de limiter (hoogstens %1 bytes in UTF-8).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Limiter is now unlocked. Changes can be stored.</source>
        <translation>De limiter is nu ontgrendeld. Wijzigingen kunnen worden geprogrammeerd.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Limiter clock is now synchronized.</source>
        <translation>De klok van de limiter is nu gesynchroniseerd.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to synchronize the limiter clock.</source>
        <translation>De klok van de limiter kon niet worden gesynchroniseerd.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the limiter is locked or not connected</source>
        <translation>de limiter is vergrendeld of niet verbonden</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Check that the Limiter is connected, unlock it again and store again: the changes stay marked until they are stored.</source>
        <translation>Controleer of de limiter is aangesloten, ontgrendel hem opnieuw en programmeer nogmaals: de wijzigingen blijven gemarkeerd tot ze zijn geprogrammeerd.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This store left written in the Limiter: %1.</source>
        <translation>Deze programmering heeft in de limiter achtergelaten: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check that the Limiter is connected, then store again: the changes stay marked until they are stored.</source>
        <translation>Controleer of de limiter is aangesloten en programmeer dan nogmaals: de wijzigingen blijven gemarkeerd tot ze zijn geprogrammeerd.</translation>
    </message>
</context>
<context>
    <name>CLimiterPlot</name>
    <message>
        <location filename="../widgets/climiterplot.cpp" line="+33"/>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left peak</source>
        <translation>Piek links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right peak</source>
        <translation>Piek rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast (sum)</source>
        <translation>Snel (som)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average (sum)</source>
        <translation>Gemiddelde (som)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduction</source>
        <translation>Verlaging</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total reduction</source>
        <translation>Totale verlaging</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mic (adc)</source>
        <translation>microfoon (ADC)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Time [s]</source>
        <translation>Tijd [s]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power [dB]</source>
        <translation>Vermogen [dB]</translation>
    </message>
</context>
<context>
    <name>CLimiterSession</name>
    <message>
        <location filename="../session/climitersession.cpp" line="+115"/>
        <source>no limiter</source>
        <translation>geen limiter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the limiter could not be claimed: %1</source>
        <translation>de limiter kon niet in gebruik worden genomen: %1</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This is Linux inside Windows (WSL): a limiter plugged into Windows has to be attached to WSL first. In a Windows terminal run &quot;usbipd list&quot; to find its bus ID, then &quot;usbipd attach --wsl --busid &lt;bus ID&gt;&quot;.</source>
        <translation>Dit is Linux binnen Windows (WSL): een limiter die op Windows is aangesloten, moet eerst aan WSL worden gekoppeld. Voer in een Windows-terminal &quot;usbipd list&quot; uit om zijn bus-ID te vinden, daarna &quot;usbipd attach --wsl --busid &lt;bus-ID&gt;&quot;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program is using this limiter; which program is not known (close the configuration tool or the program that uses it first)</source>
        <translation>een ander programma gebruikt deze limiter; welk programma is niet bekend (sluit eerst het configuratieprogramma of het programma dat hem gebruikt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program is using this limiter: used by %1, process %2, user %3 (close it first)</source>
        <translation>een ander programma gebruikt deze limiter: gebruikt door %1, proces %2, gebruiker %3 (sluit het eerst)</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>every limiter found is in use by another program</source>
        <translation>elke gevonden limiter wordt door een ander programma gebruikt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no limiter found</source>
        <translation>geen limiter gevonden</translation>
    </message>
</context>
<context>
    <name>CLimiterSettingsPage</name>
    <message>
        <location filename="../forms/limitersettingspage.ui" line="+37"/>
        <source>&amp;Store limiter settings</source>
        <translation>Limiterinstellingen &amp;programmeren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local system time</source>
        <translation>Lokale systeemtijd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current time:</source>
        <translation>Huidige tijd:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Current date:</source>
        <translation>Huidige datum:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>S&amp;ynchronize limiter with time &amp;&amp; date</source>
        <translation>Limiter s&amp;ynchroniseren met tijd &amp;&amp; datum</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Automatic update for Daylight Saving Time</source>
        <translation>&amp;Automatisch omschakelen naar zomertijd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Front panel control</source>
        <translation>Bediening frontpaneel</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Enable front panel</source>
        <translation>Frontpaneel inschakelen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Disable front panel</source>
        <translation>Frontpaneel uitschakelen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The ranges within which the limiter&apos;s own front-panel adjusters may move the threshold and the sound level. They apply while the front panel is enabled; with &quot;Disable front panel&quot; they are greyed out.</source>
        <translation>De bereiken waarbinnen de regelaars op het frontpaneel van de limiter de drempel en het geluidsniveau mogen verstellen. Ze gelden terwijl het frontpaneel ingeschakeld is; met &quot;Frontpaneel uitschakelen&quot; zijn ze grijs.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range adjusts</source>
        <translation>Bereikinstellingen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The sound level the limiter applies now, as the limiter reports it (its front-panel adjuster or the fixed sound level). It is no setting and can differ from the fields.</source>
        <translation>Het geluidsniveau dat de limiter nu toepast, zoals de limiter het meldt (van de regelaar op het frontpaneel of het vaste geluidsniveau). Het is geen instelling en kan van de velden afwijken.</translation>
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
        <translation>Laagste geluidsniveau</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest sound level</source>
        <translation>Hoogste geluidsniveau</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Sound level range</source>
        <translation>Niveaubereik</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The threshold the limiter applies now, as the limiter reports it (its front-panel adjuster or the fixed threshold). It is no setting and can differ from the fields.</source>
        <translation>De drempel die de limiter nu toepast, zoals de limiter hem meldt (van de regelaar op het frontpaneel of de vaste drempel). Het is geen instelling en kan van de velden afwijken.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Lowest threshold</source>
        <translation>Laagste drempel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest threshold</source>
        <translation>Hoogste drempel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Threshold range</source>
        <translation>Drempelbereik</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable range adjusts</source>
        <translation>Bereikinstellingen inschakelen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+199"/>
        <source>&lt; Enable</source>
        <translation>&lt; Inschakelen</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>The fixed threshold and sound level, and the switches, that the limiter uses while its front panel is disabled. With &quot;Enable front panel&quot; its adjusters decide, and this group is greyed out.</source>
        <translation>De vaste drempel en het vaste geluidsniveau, en de schakelaars, die de limiter gebruikt terwijl zijn frontpaneel uitgeschakeld is. Met &quot;Frontpaneel inschakelen&quot; bepalen de regelaars op het frontpaneel, en is deze groep grijs.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Limiter control</source>
        <translation>Limiterregeling</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+25"/>
        <source>Sound level</source>
        <translation>Geluidsniveau</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+25"/>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable limiter control</source>
        <translation>Limiterregeling inschakelen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switches:</source>
        <translation>Schakelaars:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mic on/off</source>
        <translation>Microfoon aan/uit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>LIVE music mode</source>
        <translation>LIVE-muziekmodus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sanction &amp;time</source>
        <translation>Sanctie&amp;tijd</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+30"/>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Sanction &amp;reset time</source>
        <translation>Sanctie-&amp;resettijd</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Audio acquisition</source>
        <translation>Audiometing</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Microphone weight &amp;filter:</source>
        <translation>Microfoon&amp;weegfilter:</translation>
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
        <translation>Limiterconfiguratie bewaren &amp;&amp; terugzetten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location filename="../app/climitersettingspage.cpp" line="+50"/>
        <location line="+125"/>
        <source>&amp;Store settings</source>
        <translation>Instellingen &amp;programmeren</translation>
    </message>
    <message>
        <location filename="../forms/limitersettingspage.ui" line="-911"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schrijft de naam van de installateur, de bypasskalender, de instellingen en de tijdvaktabel naar de limiter.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Sets the limiter&apos;s clock to this computer&apos;s date and time.</source>
        <translation>Zet de klok van de limiter op de datum en tijd van deze computer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The limiter moves its clock for daylight saving time by itself.</source>
        <translation>De limiter zet zijn klok zelf om voor zomer- en wintertijd.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The limiter&apos;s front-panel adjusters set the sound level and the threshold, within the ranges below.</source>
        <translation>De regelaars op het frontpaneel van de limiter stellen het geluidsniveau en de drempel in, binnen de bereiken hieronder.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The limiter ignores its front-panel adjusters and uses the fixed sound level and threshold below.</source>
        <translation>De limiter negeert de regelaars op zijn frontpaneel en gebruikt het vaste geluidsniveau en de vaste drempel hieronder.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Lowest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Laagste geluidsniveau dat het frontpaneel kan instellen. Vink &quot;&lt; Inschakelen&quot; aan om het te wijzigen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Hoogste geluidsniveau dat het frontpaneel kan instellen. Vink &quot;&lt; Inschakelen&quot; aan om het te wijzigen.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Lowest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Laagste drempel die het frontpaneel kan instellen. Vink &quot;&lt; Inschakelen&quot; aan om hem te wijzigen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Hoogste drempel die het frontpaneel kan instellen. Vink &quot;&lt; Inschakelen&quot; aan om hem te wijzigen.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Tick to change the ranges within which the limiter&apos;s front-panel adjusters move the sound level and the threshold.</source>
        <translation>Aanvinken om de bereiken te wijzigen waarbinnen de regelaars op het frontpaneel het geluidsniveau en de drempel verstellen.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Sound level while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Geluidsniveau terwijl het frontpaneel uitgeschakeld is. Kies &quot;Frontpaneel uitschakelen&quot; en vink &quot;&lt; Inschakelen&quot; aan om het te wijzigen.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Threshold while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Drempel terwijl het frontpaneel uitgeschakeld is. Kies &quot;Frontpaneel uitschakelen&quot; en vink &quot;&lt; Inschakelen&quot; aan om hem te wijzigen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Tick to change the fixed sound level and threshold that the limiter uses while its front panel is disabled. Changes reach the limiter at once.</source>
        <translation>Aanvinken om het vaste geluidsniveau en de vaste drempel bij uitgeschakeld frontpaneel te wijzigen. Wijzigingen bereiken de limiter meteen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Switches the limiter&apos;s microphone on or off.</source>
        <translation>Schakelt de microfoon van de limiter in of uit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bypasses the limiter: the sound is not reduced.</source>
        <translation>Overbrugt de limiter: het geluid wordt niet verlaagd.</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Frequency weighting of the microphone&apos;s measurement: A or C.</source>
        <translation>Frequentieweging van de microfoonmeting: A of C.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Reads a limiter configuration file (.vrk) into the window, then offers to store it in the limiter.</source>
        <translation>Leest een limiterconfiguratiebestand (.vrk) in het venster en biedt daarna aan het in de limiter te programmeren.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Saves the values shown in the window to a limiter configuration file (.vrk).</source>
        <translation>Slaat de waarden uit het venster op in een limiterconfiguratiebestand (.vrk).</translation>
    </message>
    <message>
        <location line="-918"/>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>U hebt een instelling gewijzigd. Wijzigingen komen pas in de limiter als u op &quot;Instellingen programmeren&quot; klikt.</translation>
    </message>
</context>
<context>
    <name>CLimiterTransfer</name>
    <message>
        <location filename="../session/climitertransfer.cpp" line="+99"/>
        <source>Failed to retrieve system information.</source>
        <translation>De systeeminformatie kon niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to retrieve current settings.</source>
        <translation>De huidige instellingen konden niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Failed to retrieve timeslot settings.</source>
        <translation>De tijdvakinstellingen konden niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to retrieve bypass settings.</source>
        <translation>De bypass-instellingen konden niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to retrieve userdata.</source>
        <translation>De gebruikersgegevens konden niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Failed to store user data. Limiter is now locked again.</source>
        <translation>De gebruikersgegevens konden niet worden geprogrammeerd. De limiter is weer vergrendeld.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>Failed to transfer bypass data.</source>
        <translation>De bypassgegevens konden niet worden overgedragen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to store bypass data.</source>
        <translation>De bypassgegevens konden niet worden geprogrammeerd.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set limiter settings.</source>
        <translation>De limiterinstellingen konden niet worden ingesteld.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to transfer timeslot data.</source>
        <translation>De tijdvakgegevens konden niet worden overgedragen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to store timeslot data.</source>
        <translation>De tijdvakgegevens konden niet worden geprogrammeerd.</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Failed to set bypass calendar.</source>
        <translation>De bypasskalender kon niet worden ingesteld.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>user data</source>
        <translation>gebruikersgegevens</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+58"/>
        <source>bypasses</source>
        <translation>bypasses</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+58"/>
        <source>settings</source>
        <translation>instellingen</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+58"/>
        <source>timeslots</source>
        <translation>tijdvakken</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>All limiter settings programmed successfully.</source>
        <translation>Alle limiterinstellingen met succes geprogrammeerd.</translation>
    </message>
    <message>
        <location line="-309"/>
        <source>bypass %1 is not valid: %2</source>
        <translation>bypass %1 is ongeldig: %2</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>reading the identity failed: %1</source>
        <translation>het lezen van de identiteit is mislukt: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>reading the settings failed: %1</source>
        <translation>het lezen van de instellingen is mislukt: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>reading the calendar information failed: %1</source>
        <translation>het lezen van de kalendergegevens is mislukt: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>reading timeslot day %1 failed: %2</source>
        <translation>het lezen van de tijdvakken van dag %1 is mislukt: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>reading bypass %1 failed: %2</source>
        <translation>het lezen van bypass %1 is mislukt: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>reading the user data failed: %1</source>
        <translation>het lezen van de gebruikersgegevens is mislukt: %1</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>the limiter reports a calendar of %1 days, %2 timeslots a day and %3 bypasses; 7, 3 and 10 are known</source>
        <translation>de limiter meldt een kalender van %1 dagen, %2 tijdvakken per dag en %3 bypasses; bekend zijn 7, 3 en 10</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+445"/>
        <source>Nothing was stored: %1.</source>
        <translation>Er is niets geprogrammeerd: %1.</translation>
    </message>
    <message>
        <location line="-421"/>
        <source>sound level range</source>
        <translation>geluidsniveaubereik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>threshold range</source>
        <translation>drempelbereik</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+11"/>
        <source>%1 to %2 dB</source>
        <translation>%1 tot %2 dB</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>sound level</source>
        <translation>geluidsniveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>threshold</source>
        <translation>drempel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>weighting filter</source>
        <translation>weegfilter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sanction time</source>
        <translation>sanctietijd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sanction reset time</source>
        <translation>sanctie-resettijd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>daylight saving switch</source>
        <translation>zomertijdschakelaar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switches</source>
        <translation>schakelaars</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings entry %1</source>
        <translation>instellingsitem %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 to %2 s</source>
        <translation>%1 tot %2 s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the %1 %2 must lie within %3, as the limiter reports for entry %4</source>
        <translation>%1 %2 moet binnen %3 liggen, zoals de limiter voor item %4 meldt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a %1 cannot be configured through USB</source>
        <translation>een %1 kan niet via USB worden geconfigureerd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the installer name of %1 bytes must lie within the %2 bytes (UTF-8) the limiter keeps</source>
        <translation>de installateursnaam van %1 bytes moet binnen de %2 bytes (UTF-8) liggen die de limiter bewaart</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Nothing was stored: the limiter&apos;s present configuration could not be read (%1).</source>
        <translation>Er is niets geprogrammeerd: de huidige configuratie van de limiter kon niet worden gelezen (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stopped on request before the first write</source>
        <translation>op verzoek gestopt vóór het eerste schrijven</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1: the previous values</source>
        <translation>%1: de vorige waarden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>settings: entries %1 the values of this store, the others the previous values (restoring failed: %2)</source>
        <translation>instellingen: items %1 de waarden van deze programmering, de overige de vorige waarden (herstellen mislukt: %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the values of this store (restoring failed: %2)</source>
        <translation>%1: de waarden van deze programmering (herstellen mislukt: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: not known (restoring failed: %2)</source>
        <translation>%1: onbekend (herstellen mislukt: %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The previous configuration was restored.</source>
        <translation>De vorige configuratie is hersteld.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restoring the previous configuration failed; the limiter holds: %1.</source>
        <translation>Het herstellen van de vorige configuratie is mislukt; de limiter bevat: %1.</translation>
    </message>
    <message>
        <location line="-614"/>
        <source>stopped on request</source>
        <translation>op verzoek gestopt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The store was stopped on request.</source>
        <translation>Het programmeren is op verzoek gestopt.</translation>
    </message>
    <message>
        <location line="+364"/>
        <source>%1 were stored, but %2; the peak limiter may run some of the new values and some of the old ones: load the file again to set them all</source>
        <translation>%1 zijn geprogrammeerd, maar %2; de peaklimiter werkt mogelijk deels met de nieuwe en deels met de oude waarden: laad het bestand opnieuw om ze allemaal in te stellen</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Nothing was stored: the store was stopped on request.</source>
        <translation>Er is niets geprogrammeerd: het programmeren is op verzoek gestopt.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The limiter did not answer: the installer name %1 may have been stored as the last configuration.</source>
        <translation>De limiter heeft niet geantwoord: de naam van installateur %1 is mogelijk als laatste configuratie vastgelegd.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The last configuration is now recorded as made by %1: the limiter records every store attempt.</source>
        <translation>De laatste configuratie staat nu vastgelegd op naam van %1: de limiter legt elke programmeerpoging vast.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>reading the settings back failed: %1</source>
        <translation>het teruglezen van de instellingen is mislukt: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the limiter reports %1 settings entries, not %2</source>
        <translation>de limiter meldt %1 instellingen, niet %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings entry %1 holds %2, not %3</source>
        <translation>instelling %1 bevat %2, niet %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <source>%1 (reading back)</source>
        <translation>%1 (bij het teruglezen)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>timeslot day %1 differs from what was sent</source>
        <translation>de tijdvakken van dag %1 wijken af van wat is verzonden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>bypass %1 differs from what was sent</source>
        <translation>bypass %1 wijkt af van wat is verzonden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>reading the user data back failed: %1</source>
        <translation>het teruglezen van de gebruikersgegevens is mislukt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the limiter records the installer &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>de limiter legt de installateur &quot;%1&quot; vast, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the limiter&apos;s settings list ends before entry %1, which the file sets and a %2 has; read the limiter again</source>
        <translation>de instellingenlijst van de limiter eindigt vóór item %1, dat het bestand instelt en dat een %2 heeft; lees de limiter opnieuw in</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the installer name</source>
        <translation>de naam van de installateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the bypass calendar</source>
        <translation>de bypasskalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the limiter settings</source>
        <translation>de limiterinstellingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the timeslots</source>
        <translation>de tijdvakken</translation>
    </message>
</context>
<context>
    <name>CLimiterWorker</name>
    <message>
        <location filename="../session/climiterworker.cpp" line="+20"/>
        <source>Storing %1</source>
        <translation>Programmeren: %1</translation>
    </message>
</context>
<context>
    <name>CPeakLimiterPage</name>
    <message>
        <location filename="../forms/peaklimiterpage.ui" line="+40"/>
        <source>&amp;Store peak limiter settings</source>
        <translation>Peaklimiterinstellingen &amp;programmeren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak limiter settings</source>
        <translation>Peaklimiterinstellingen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Threshold offset:</source>
        <translation>Drempelverschuiving:</translation>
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
        <translation>Activeringsniveau:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Attack time:</source>
        <translation>Attacktijd:</translation>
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
        <translation>Sanctie bij overschrijding:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Release time:</source>
        <translation>Releasetijd:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TEST!!!  Recovery:</source>
        <translation>TEST!!!  Herstel:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>in dB per minute. (default: 120dB/min == 20dB per 10sec)</source>
        <translation>in dB per minuut. (standaard: 120dB/min == 20dB per 10s)</translation>
    </message>
    <message>
        <location filename="../app/cpeaklimiterpage.cpp" line="+17"/>
        <location line="+38"/>
        <source>&amp;Store settings</source>
        <translation>Instellingen &amp;programmeren</translation>
    </message>
    <message>
        <location filename="../forms/peaklimiterpage.ui" line="-162"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schrijft de naam van de installateur, de bypasskalender, de instellingen en de tijdvaktabel naar de limiter.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Switches the peak limiter on or off. Each change reaches the limiter at once; the limiter does not report these values, so the fields start from their defaults.</source>
        <translation>Schakelt de peaklimiter in of uit. Elke wijziging bereikt de limiter meteen; de limiter meldt deze waarden niet, dus de velden beginnen bij hun standaardwaarden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Offset of the peak limiter&apos;s threshold, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Verschuiving van de drempel van de peaklimiter, 0,0 tot 25,5 dB. Wordt meteen naar de limiter gestuurd.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Level at which the peak limiter starts, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Niveau waarop de peaklimiter ingrijpt, 0,0 tot 25,5 dB. Wordt meteen naar de limiter gestuurd.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How fast the peak limiter reduces the sound, in milliseconds. Sent to the limiter at once.</source>
        <translation>Hoe snel de peaklimiter het geluid verlaagt, in milliseconden. Wordt meteen naar de limiter gestuurd.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Reduction after an overshoot, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Verlaging na een overschrijding, 0,0 tot 25,5 dB. Wordt meteen naar de limiter gestuurd.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How fast the peak limiter lets the sound come back, in milliseconds. Sent to the limiter at once.</source>
        <translation>Hoe snel de peaklimiter het geluid laat terugkomen, in milliseconden. Wordt meteen naar de limiter gestuurd.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Test value; it is not sent to the limiter.</source>
        <translation>Testwaarde; die wordt niet naar de limiter gestuurd.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>U hebt een instelling gewijzigd. Wijzigingen komen pas in de limiter als u op &quot;Instellingen programmeren&quot; klikt.</translation>
    </message>
</context>
<context>
    <name>CReportActions</name>
    <message>
        <location filename="../app/creportactions.cpp" line="+34"/>
        <source>Connect a limiter first: the report shows the connected limiter.</source>
        <translation>Verbind eerst een limiter: het rapport toont de verbonden limiter.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Failed to retrieve userdata.</source>
        <translation>De gebruikersgegevens konden niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the limiter&apos;s clock.</source>
        <translation>De klok van de limiter kon niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export report</source>
        <translation>Rapport exporteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-bestanden (*.pdf);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The configuration report has been written to %1.</source>
        <translation>Het configuratierapport is naar %1 geschreven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration report has not been written: %1</source>
        <translation>Het configuratierapport is niet geschreven: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print the configuration report</source>
        <translation>Configuratierapport afdrukken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration report has been printed.</source>
        <translation>Het configuratierapport is afgedrukt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration report could not be printed.</source>
        <translation>Het configuratierapport kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Configuration report</source>
        <translation>Configuratierapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some pages have changes that are not stored in the Limiter.

Which configuration should the report show?</source>
        <translation>Sommige pagina’s hebben wijzigingen die niet in de limiter zijn geprogrammeerd.

Welke configuratie moet het rapport tonen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;Limiter&apos;s configuration</source>
        <translation>De configuratie van de &amp;limiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The &amp;window&apos;s configuration</source>
        <translation>De configuratie van het &amp;venster</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The Limiter&apos;s configuration could not be read for the report.</source>
        <translation>De configuratie van de limiter kon voor het rapport niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>CService2Page</name>
    <message>
        <location filename="../forms/service2page.ui" line="+29"/>
        <source>Clear event list</source>
        <translation>Gebeurtenissenlijst wissen</translation>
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
        <translation>Volume:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SetPilotToneGain:</source>
        <translation>Versterking pilottoon:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PAUSE</source>
        <translation>PAUZE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>LED TEST</source>
        <translation>LED-TEST</translation>
    </message>
    <message>
        <location filename="../app/cservicepage.cpp" line="+212"/>
        <source>Failed to set volume.</source>
        <translation>Het volume kon niet worden ingesteld.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pilot gain setting programmed successfully.</source>
        <translation>Versterking pilottoon met succes geprogrammeerd.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to set pilot gain setting.</source>
        <translation>De versterking van de pilottoon kon niet worden ingesteld.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>LED test failed.</source>
        <translation>De LED-test is mislukt.</translation>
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
        <translation>Waarde:</translation>
    </message>
</context>
<context>
    <name>CTimeslotPage</name>
    <message>
        <location filename="../forms/timeslotpage.ui" line="+40"/>
        <source>Current Timeslot:</source>
        <translation>Huidig tijdvak:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Store timeslot settings</source>
        <translation>Tijdvakinstellingen &amp;programmeren</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../app/ctimeslotpage.cpp" line="+130"/>
        <source>Timeslots are not supported by this Limiter model.</source>
        <translation>Dit limitermodel ondersteunt geen tijdvakken.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Timeslot data is currently being read from the Limiter...</source>
        <translation>De tijdvakken worden uit de limiter gelezen...</translation>
    </message>
    <message>
        <location filename="../app/ctimeslotpage.cpp" line="-99"/>
        <source>&amp;Store settings</source>
        <translation>Instellingen &amp;programmeren</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, slot %2</source>
        <translation>%1, tijdvak %2</translation>
    </message>
    <message>
        <location filename="../forms/timeslotpage.ui" line="-46"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Schrijft de naam van de installateur, de bypasskalender, de instellingen en de tijdvaktabel naar de limiter.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drag a handle sideways to move a start, drag a step up or down to change its level, double-click a step to type it, click a day&apos;s name to copy another day. Ctrl+Z undoes.</source>
        <translation>Sleep een handgreep opzij om een begin te verplaatsen, sleep een trede omhoog of omlaag om het niveau te wijzigen, dubbelklik op een trede om het in te typen, klik op een dagnaam om een andere dag te kopiëren. Ctrl+Z maakt ongedaan.</translation>
    </message>
</context>
<context>
    <name>CTimeslotTable</name>
    <message>
        <location filename="../document/ctimeslottable.cpp" line="+122"/>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mute</source>
        <translation>gedempt</translation>
    </message>
</context>
<context>
    <name>CTimeslotsPainter</name>
    <message>
        <location filename="../widgets/ctimeslotspainter.cpp" line="+27"/>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
</context>
<context>
    <name>CTimeslotsWidget</name>
    <message>
        <location filename="../widgets/ctimeslotswidget.cpp" line="+198"/>
        <source>Clone from %1</source>
        <translation>Overnemen van %1</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Set reduction level</source>
        <translation>Verlaging instellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set reduction level for %1, slot %2.</source>
        <translation>Verlaging instellen voor %1, tijdvak %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <location line="-463"/>
        <location line="+261"/>
        <source>Timeslots of the week</source>
        <translation>Tijdvakken van de week</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>%1, slot %2: from %3, %4</source>
        <translation>%1, tijdvak %2: vanaf %3, %4</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <location filename="../app/cuserprompts.cpp" line="+126"/>
        <source>&amp;Store</source>
        <translation>&amp;Programmeren</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Keep the changes</source>
        <translation>Wijzigingen &amp;behouden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Discard the changes</source>
        <translation>Wijzigingen &amp;verwerpen</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <location filename="../forms/welcomepage.ui" line="+68"/>
        <source>This Limiter was last configured on:</source>
        <translation>Deze limiter is het laatst geconfigureerd op:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>by certified installer:</source>
        <translation>door gecertificeerd installateur:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Dear user,

With this configuration tool you can browse the current Limiter settings.

To change settings, press the unlock button below. The Limiter remembers who unlocked it in order to apply changes: your name as certified installer is stored in the Limiter together with the date and time of the first change you store.</source>
        <translation>Beste gebruiker,

Met dit configuratieprogramma kunt u de huidige instellingen van de limiter bekijken.

Om instellingen te wijzigen drukt u hieronder op ontgrendelen. De limiter onthoudt wie hem voor wijzigingen heeft ontgrendeld: uw naam als gecertificeerd installateur wordt samen met de datum en tijd van de eerste geprogrammeerde wijziging in de limiter vastgelegd.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Unlock the limiter in order to modify settings</source>
        <translation>Limiter &amp;ontgrendelen om instellingen te wijzigen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;History…</source>
        <translation>&amp;Geschiedenis…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What this computer read from and stored into this limiter, newest first.</source>
        <translation>Wat deze computer uit deze limiter heeft gelezen en erin heeft geprogrammeerd, nieuwste eerst.</translation>
    </message>
    <message>
        <location filename="../app/cwelcomepage.cpp" line="+54"/>
        <location line="+36"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Dit limitermodel kan niet via USB worden geconfigureerd.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unlock the limiter</source>
        <translation>Limiter ontgrendelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation>De limiter legt vast wie zijn instellingen wijzigt.
Naam van de gecertificeerde installateur:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation>Om de limiter te ontgrendelen is de naam van de installateur nodig.</translation>
    </message>
    <message>
        <location filename="../forms/welcomepage.ui" line="-27"/>
        <source>&amp;Export report…</source>
        <translation>Rapport &amp;exporteren…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Compare with file…</source>
        <translation>&amp;Vergelijken met bestand…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compares the limiter with a configuration file, as storing the file would leave it. Writes nothing.</source>
        <translation>Vergelijkt de limiter met een configuratiebestand, zoals het programmeren van het bestand hem zou achterlaten. Schrijft niets.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Asks for your name; the limiter records it with the date of the first change you store.</source>
        <translation>Vraagt om uw naam; de limiter legt die vast met de datum van de eerste wijziging die u programmeert.</translation>
    </message>
</context>
<context>
    <name>CWindowHistory</name>
    <message>
        <location filename="../app/cwindowhistory.cpp" line="+146"/>
        <source>Store cut short</source>
        <translation>Programmeren afgebroken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store that configuration again, restore the one the limiter held before it, or keep what the limiter holds now?</source>
        <translation>Die configuratie opnieuw programmeren, de vorige van de limiter terugzetten, of houden wat de limiter nu bevat?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store it again</source>
        <translation>Opnieuw programmeren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restore the previous one</source>
        <translation>Vorige terugzetten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep what it holds</source>
        <translation>Houden wat hij bevat</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+40"/>
        <source>The Limiter went away while the question was open; nothing was settled.</source>
        <translation>De limiter verdween terwijl de vraag openstond; er is niets afgehandeld.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The history could not record the settlement: %1</source>
        <translation>De geschiedenis kon de afhandeling niet vastleggen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The store cut short is settled: the limiter keeps what it holds.</source>
        <translation>Het afgebroken programmeren is afgehandeld: de limiter houdt wat hij bevat.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unlock the limiter</source>
        <translation>Limiter ontgrendelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation>De limiter legt vast wie zijn instellingen wijzigt.
Naam van de gecertificeerde installateur:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation>Om de limiter te ontgrendelen is de naam van de installateur nodig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation>De naam van de installateur is te lang voor de limiter (hoogstens %1 bytes in UTF-8).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Record %1 holds no configuration that can be loaded (%2).</source>
        <translation>Record %1 bevat geen configuratie die kan worden geladen (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record %1 of the history has been loaded into the window. Do you want to store all settings in the limiter now?</source>
        <translation>Record %1 van de geschiedenis is in het venster geladen. Wilt u nu alle instellingen in de limiter programmeren?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Connect a limiter first: the history lists the connected limiter&apos;s records.</source>
        <translation>Verbind eerst een limiter: de geschiedenis toont de records van de verbonden limiter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no history to show: the database %1 cannot be used.</source>
        <translation>Er is geen geschiedenis om te tonen: de database %1 is niet bruikbaar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>history record %1</source>
        <translation>geschiedenisrecord %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../forms/mainwindow.ui" line="+20"/>
        <source>ZELVO Limiter configuration - v3.0</source>
        <translation>ZELVO limiterconfiguratie - v3.0</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Welcome</source>
        <translation>Welkom</translation>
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
limiter</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Timeslot
settings</source>
        <translation>Tijd-
vakken</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bypass
calendar</source>
        <translation>Bypass-
kalender</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Beste gebruiker,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Voor deze limiter is een &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;dringende&lt;/span&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt; firmware-update nodig. Neem contact op met ZELVO om de firmware te laten bijwerken:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Telefoon: +31 (0)20 555 0142&lt;br/&gt;E-mail: &lt;a href=&quot;mailto:support@zelvo.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;support@zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.zelvo.example/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;www.zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Met vriendelijke groet,&lt;br/&gt;&lt;br/&gt;Het ZELVO-team&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="+117"/>
        <location line="+217"/>
        <source>Inverted lines detected!</source>
        <translation>Verwisselde lijnen gedetecteerd!</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The limiter&apos;s detector finds its input and output cables swapped. Check the cabling at the limiter; this field goes away when the limiter no longer detects it.</source>
        <translation>De detector van de limiter ziet de ingangs- en uitgangskabels verwisseld. Controleer de bekabeling bij de limiter; deze melding verdwijnt zodra de limiter het niet meer detecteert.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Limiter is in use by another program.</source>
        <translation>De limiter wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Connected to Limiter.</source>
        <translation>Verbonden met de limiter.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Could not connect to Limiter.</source>
        <translation>Geen verbinding met de limiter.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Bypass %1 is not valid. Please fix the error.</source>
        <translation>Bypass %1 is ongeldig. Herstel eerst de fout.</translation>
    </message>
    <message>
        <location line="-354"/>
        <source>The Limiter did not take the new value.</source>
        <translation>De limiter heeft de nieuwe waarde niet overgenomen.</translation>
    </message>
    <message>
        <location filename="../forms/mainwindow.ui" line="-395"/>
        <source>Who configured the limiter last; unlock the limiter here to change it.</source>
        <translation>Wie de limiter het laatst heeft geconfigureerd; ontgrendel de limiter hier om hem te wijzigen.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Limiter settings, front-panel control, the limiter&apos;s clock and configuration files.</source>
        <translation>Limiterinstellingen, frontpaneelbediening, de klok van de limiter en configuratiebestanden.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings of the fast peak limiter.</source>
        <translation>Instellingen van de snelle peaklimiter.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The week&apos;s timeslots and their levels.</source>
        <translation>De tijdvakken van de week en hun niveaus.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Periods in which the limiter is bypassed.</source>
        <translation>Perioden waarin de limiter overbrugd is.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Service page: the limiter&apos;s internal levels and their plot.</source>
        <translation>Servicepagina: de interne niveaus van de limiter en hun verloop.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Service page: the limiter&apos;s event list.</source>
        <translation>Servicepagina: de gebeurtenissenlijst van de limiter.</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="+68"/>
        <source>Storing into the Limiter; the window closes when the store has finished.</source>
        <translation>De limiter wordt geprogrammeerd; het venster sluit zodra dat klaar is.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+167"/>
        <source>Changes not stored</source>
        <translation>Wijzigingen niet geprogrammeerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter %1 (serial number %2) is back. Store the changes that were not stored yet?</source>
        <translation>De limiter %1 (serienummer %2) is terug. De nog niet geprogrammeerde wijzigingen nu programmeren?</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Reading the Limiter was cancelled; it is read again at the next attempt.</source>
        <translation>Het lezen van de limiter is afgebroken; bij de volgende poging wordt hij opnieuw gelezen.</translation>
    </message>
</context>
</TS>
