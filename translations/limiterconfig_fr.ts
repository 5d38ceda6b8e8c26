<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAppOptions</name>
    <message>
        <location filename="../app/cappoptions.cpp" line="+44"/>
        <source>unknown model &quot;%1&quot; for -simulate (known: VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)</source>
        <translation>modèle « %1 » inconnu pour -simulate (connus : VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>show the service pages and put the limiter into service mode</source>
        <translation>afficher les pages de service et passer le limiteur en mode service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>work with a simulated limiter instead of one on USB</source>
        <translation>travailler avec un limiteur simulé au lieu d&apos;un limiteur USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>save a picture of the window to FILE once connected, then quit</source>
        <translation>une fois connecté, enregistrer une image de la fenêtre dans FILE, puis quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>keep the configuration history in LOCATION: a SQLite file, or postgresql://USER@HOST/DATABASE for a team&apos;s shared history (default $XDG_STATE_HOME/limiterconfig/history.sqlite)</source>
        <translation>tenir l&apos;historique des configurations dans EMPLACEMENT : un fichier SQLite, ou postgresql://UTILISATEUR@HÔTE/BASE pour l&apos;historique partagé d&apos;une équipe (par défaut $XDG_STATE_HOME/limiterconfig/history.sqlite)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the texts in LANGUAGE (de, en, fr or nl)</source>
        <translation>afficher les textes dans la langue LANGUAGE (de, en, fr ou nl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage: limiterconfig [OPTION]...</source>
        <translation>Utilisation : limiterconfig [OPTION]...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reads, configures and watches a sound-level limiter attached over USB.</source>
        <translation>Lit, configure et surveille un limiteur de niveau sonore branché en USB.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MODEL is VRK2, VRK2TS, VRK3, VRK3TS or ROVIVIV (VRK3TS when not given).</source>
        <translation>MODEL vaut VRK2, VRK2TS, VRK3, VRK3TS ou ROVIVIV (VRK3TS par défaut).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The language follows the system locale; LANGUAGE (a list such as &quot;de:en&quot;) and -lang override it.</source>
        <translation>La langue suit les paramètres régionaux du système ; LANGUAGE (une liste comme &quot;fr:en&quot;) et -lang sont prioritaires.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See limiterconfig(1) for more.</source>
        <translation>Voir limiterconfig(1) pour en savoir plus.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>with -screenshot: unlock and show PAGE first (welcome, settings, peak, timeslots or bypasses)</source>
        <translation>avec -screenshot : déverrouiller et afficher d&apos;abord PAGE (welcome, settings, peak, timeslots ou bypasses)</translation>
    </message>
</context>
<context>
    <name>CBypassFields</name>
    <message>
        <location filename="../document/cbypassfields.cpp" line="+57"/>
        <source>Start date is past the end date.</source>
        <translation>La date de début est après la date de fin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start time is past the end time.</source>
        <translation>L&apos;heure de début est après l&apos;heure de fin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start or end is not a valid date.</source>
        <translation>Le début ou la fin n&apos;est pas une date valide.</translation>
    </message>
</context>
<context>
    <name>CBypassPage</name>
    <message>
        <location filename="../forms/bypasspage.ui" line="+40"/>
        <source>Current Bypass:</source>
        <translation>Bypass en cours :</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Store bypass settings</source>
        <translation>&amp;Transférer les réglages de bypass</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../app/cbypasspage.cpp" line="+131"/>
        <source>Bypasses are not supported by this Limiter model.</source>
        <translation>Ce modèle de limiteur ne prend pas en charge les bypass.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bypass data is currently being read from the Limiter...</source>
        <translation>Lecture des bypass dans le limiteur en cours...</translation>
    </message>
    <message>
        <location filename="../app/cbypasspage.cpp" line="-89"/>
        <source>&amp;Store settings</source>
        <translation>&amp;Transférer les réglages</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../forms/bypasspage.ui" line="-45"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Écrit le nom de l&apos;installateur, le calendrier de bypass, les réglages et la table des plages horaires dans le limiteur.</translation>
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
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Du :</translation>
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
        <translation>au :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yearly repeat</source>
        <translation>Répéter chaque année</translation>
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
        <translation>Activer le bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat bypass %1 every year</source>
        <translation>Répéter le bypass %1 chaque année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date of bypass %1</source>
        <translation>Date de début du bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time of bypass %1</source>
        <translation>Heure de début du bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date of bypass %1</source>
        <translation>Date de fin du bypass %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time of bypass %1</source>
        <translation>Heure de fin du bypass %1</translation>
    </message>
    <message>
        <location filename="../forms/bypasswidget.ui" line="-20"/>
        <source>Use this period: the limiter is bypassed from its start to its end.</source>
        <translation>Utiliser cette période : le limiteur est en bypass de son début à sa fin.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Repeat this period every year on the same dates.</source>
        <translation>Répéter cette période chaque année aux mêmes dates.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End this yearly period on 31 December at 23:59 and continue it from 1 January at 00:00 in the next free entry.</source>
        <translation>Terminer cette période annuelle le 31 décembre à 23:59 et la poursuivre à partir du 1er janvier à 00:00 dans l&apos;entrée libre suivante.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split at New Year</source>
        <translation>Scinder au Nouvel An</translation>
    </message>
    <message>
        <location filename="../widgets/cbypasswidget.cpp" line="+69"/>
        <source>No entry is free for the part after New Year: switch off an unused entry first.</source>
        <translation>Aucune entrée libre pour la partie après le Nouvel An : désactivez d&apos;abord une entrée inutilisée.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Split at New Year: continues in bypass %1.</source>
        <translation>Scindé au Nouvel An : se poursuit dans le bypass %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continues bypass %1 after New Year.</source>
        <translation>Poursuit le bypass %1 après le Nouvel An.</translation>
    </message>
</context>
<context>
    <name>CConfigDiff</name>
    <message>
        <location filename="../document/cconfigdiff.cpp" line="+55"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>mute</source>
        <translation>coupé</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: file %2, limiter %3</source>
        <translation>%1 : fichier %2, limiteur %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings entry %1</source>
        <translation>Entrée de réglage %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1, slot %2 start</source>
        <translation>%1, plage horaire %2, début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, slot %2 level</source>
        <translation>%1, plage horaire %2, réduction</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Bypass %1 in use</source>
        <translation>Bypass %1 activé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 every year</source>
        <translation>Bypass %1, chaque année</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 start</source>
        <translation>Bypass %1, début</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bypass %1 end</source>
        <translation>Bypass %1, fin</translation>
    </message>
</context>
<context>
    <name>CConfigFileActions</name>
    <message>
        <location filename="../app/cconfigfileactions.cpp" line="+33"/>
        <source>Zelvo Limiter files (*.vrk);;All files (*.* *)</source>
        <translation>Fichiers de limiteur Zelvo (*.vrk);;Tous les fichiers (*.* *)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <source>Invalid Bypass setting detected</source>
        <translation>Réglage de bypass non valide</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>Configuration has not been saved!

Bypass %1 is not valid. Please fix the error first.</source>
        <translation>La configuration n&apos;a pas été enregistrée !

Le bypass %1 n&apos;est pas valide. Corrigez d&apos;abord l&apos;erreur.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Save Zelvo Limiter file as</source>
        <translation>Enregistrer le fichier de limiteur Zelvo sous</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Limiter configuration has been saved successfully.</source>
        <translation>La configuration du limiteur a été enregistrée avec succès.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Limiter configuration has not been saved: %1</source>
        <translation>La configuration du limiteur n&apos;a pas été enregistrée : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+98"/>
        <source>Open Zelvo Limiter file</source>
        <translation>Ouvrir un fichier de limiteur Zelvo</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Store settings into limiter?</source>
        <translation>Transférer les réglages dans le limiteur ?</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The settings file has been read successfully. Do you want to store all settings in the limiter now?</source>
        <translation>Le fichier de réglages a été lu avec succès. Voulez-vous transférer maintenant tous les réglages dans le limiteur ?</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Connect a limiter first: the comparison reads the connected limiter.</source>
        <translation>Connectez d&apos;abord un limiteur : la comparaison lit le limiteur connecté.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+50"/>
        <source>Compare with Zelvo Limiter file</source>
        <translation>Comparer avec un fichier de limiteur Zelvo</translation>
    </message>
    <message>
        <location line="-148"/>
        <location line="+118"/>
        <source>Invalid Limiter configuration file! (%1)</source>
        <translation>Fichier de configuration de limiteur non valide ! (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The limiter could not be read for the comparison: %1</source>
        <translation>Le limiteur n&apos;a pas pu être lu pour la comparaison : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The limiter holds what %1 holds.</source>
        <translation>Le limiteur contient ce que contient %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The limiter does not hold what %1 holds: %2.</source>
        <translation>Le limiteur ne contient pas ce que contient %1 : %2.</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Un fichier %1 ne peut pas être transféré dans un %2 : les deux mesurent les niveaux sur des échelles différentes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file of a %1 has been read successfully. Do you want to store all settings in this %2 now?</source>
        <translation>Le fichier de réglages d&apos;un %1 a été lu avec succès. Voulez-vous transférer maintenant tous les réglages dans ce %2 ?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 (%2 is now %3)</source>
        <translation>%1 (%2 vaut maintenant %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These values of the file lie outside what the limiter takes and have been adjusted:
%1

</source>
        <translation>Ces valeurs du fichier sont en dehors de ce que le limiteur accepte et ont été ajustées :
%1

</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The file was saved on %1.</source>
        <translation>Le fichier a été enregistré le %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file was saved on %1 from the limiter %2.</source>
        <translation>Le fichier a été enregistré le %1 depuis le limiteur %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file was saved on %1 from the limiter %2 by %3.</source>
        <translation>Le fichier a été enregistré le %1 par %3 depuis le limiteur %2.</translation>
    </message>
</context>
<context>
    <name>CConfigReport</name>
    <message>
        <location filename="../report/cconfigreport.cpp" line="+53"/>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report date</source>
        <translation>Date du rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter clock</source>
        <translation>Horloge du limiteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer clock</source>
        <translation>Horloge de l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Ce modèle de limiteur ne se configure pas par USB.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last configured</source>
        <translation>Dernière configuration</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read from</source>
        <translation>Lu depuis</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>the limiter</source>
        <translation>le limiteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the configuration file %1</source>
        <translation>le fichier de configuration %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Peak limiter</source>
        <translation>Limiteur de crête</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>%1 configuration, %2</source>
        <translation>Configuration %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bypass calendar</source>
        <translation>Calendrier des bypass</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every year</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+97"/>
        <source>Limiter configuration report</source>
        <translation>Rapport de configuration du limiteur</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Limiter settings</source>
        <translation>Réglages du limiteur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The limiter does not report its peak limiter settings.</source>
        <translation>Le limiteur ne transmet pas les réglages de son limiteur de crête.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeslots and bypasses</source>
        <translation>Plages horaires et bypass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Ce modèle de limiteur ne prend pas en charge les plages horaires ni les bypass.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration digest (SHA-256)</source>
        <translation>Empreinte de la configuration (SHA-256)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computed from the settings, timeslots and bypasses as the configuration file holds them (the peak limiter, which the limiter does not report, is left out). Two configurations are the same exactly when their digests are.</source>
        <translation>Calculée à partir des réglages, des plages horaires et des bypass tels que le fichier de configuration les contient (sans le limiteur de crête, que le limiteur ne transmet pas). Deux configurations sont identiques exactement quand leurs empreintes le sont.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+35"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Timeslots</source>
        <translation>Plages horaires</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mute</source>
        <translation>coupé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 1</source>
        <translation>Plage 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 2</source>
        <translation>Plage 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot 3</source>
        <translation>Plage 3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start time and reduction level of each slot. A slot lasts until the next slot of its day starts, slot 3 until 24:00; before slot 1 the level of the previous day&apos;s slot 3 applies.</source>
        <translation>Heure de début et atténuation de chaque plage. Une plage dure jusqu&apos;au début de la plage suivante du même jour, la plage 3 jusqu&apos;à 24:00 ; avant la plage 1, l&apos;atténuation de la plage 3 de la veille s&apos;applique.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 cannot be written</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>Off</source>
        <comment>bypass entry not used</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>the window, with changes not stored in the limiter</source>
        <translation>la fenêtre, avec des modifications non transférées dans le limiteur</translation>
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
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On</source>
        <comment>switch</comment>
        <translation>Marche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <comment>switch</comment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <comment>front panel</comment>
        <translation>Désactivée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabled</source>
        <comment>front panel</comment>
        <translation>Activée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <comment>peak limiter</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <comment>peak limiter</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>on</source>
        <comment>switch</comment>
        <translation>marche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <comment>switch</comment>
        <translation>arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disabled</source>
        <comment>front panel</comment>
        <translation>désactivée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enabled</source>
        <comment>front panel</comment>
        <translation>activée</translation>
    </message>
</context>
<context>
    <name>CConfigValues</name>
    <message>
        <location filename="../document/cconfigvalues.cpp" line="+26"/>
        <source>Automatic daylight saving time</source>
        <translation>Passage automatique à l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic daylight saving</source>
        <translation>Passage automatique à l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic DST update:</source>
        <translation>Passage automatique à l&apos;heure d&apos;été :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold range, lowest</source>
        <translation>Plage du seuil, minimum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Threshold range</source>
        <translation>Plage du seuil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold range:</source>
        <translation>Plage du seuil :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold range, highest</source>
        <translation>Plage du seuil, maximum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound level range, lowest</source>
        <translation>Plage du niveau sonore, minimum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sound level range</source>
        <translation>Plage du niveau sonore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound level range:</source>
        <translation>Plage du niveau sonore :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound level range, highest</source>
        <translation>Plage du niveau sonore, maximum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Front panel disabled</source>
        <translation>Face avant désactivée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Front panel</source>
        <translation>Face avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front panel:</source>
        <translation>Face avant :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone on</source>
        <translation>Micro en marche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Microphone switch</source>
        <translation>Commutateur du micro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mic:</source>
        <translation>Micro :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bypass on</source>
        <translation>Commutateur de bypass en marche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass switch</source>
        <translation>Commutateur de bypass</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypass:</source>
        <translation>Bypass :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound level</source>
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound level:</source>
        <translation>Niveau sonore :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weighting filter</source>
        <translation>Filtre de pondération</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Microphone weight filter:</source>
        <translation>Filtre de pondération du micro :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanction time</source>
        <translation>Durée de sanction</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sanction time:</source>
        <translation>Durée de sanction :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanction reset time</source>
        <translation>Délai de remise à zéro de la sanction</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sanction reset time:</source>
        <translation>Délai de remise à zéro de la sanction :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peak limiter on</source>
        <translation>Limiteur de crête activé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peak limiter</source>
        <translation>Limiteur de crête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter threshold offset</source>
        <translation>Limiteur de crête, décalage du seuil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Threshold offset</source>
        <translation>Décalage du seuil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter trigger level</source>
        <translation>Limiteur de crête, niveau de déclenchement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger level</source>
        <translation>Niveau de déclenchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter attack time</source>
        <translation>Limiteur de crête, temps d&apos;attaque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Attack time</source>
        <translation>Temps d&apos;attaque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter release time</source>
        <translation>Limiteur de crête, temps de relâchement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release time</source>
        <translation>Temps de relâchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter reduction level</source>
        <translation>Limiteur de crête, niveau de réduction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overshoot sanction</source>
        <translation>Sanction de dépassement</translation>
    </message>
</context>
<context>
    <name>CConnectionRead</name>
    <message>
        <location filename="../session/cconnectionread.cpp" line="+62"/>
        <source>the HID interfaces could not be listed: %1</source>
        <translation>impossible de lister les interfaces HID : %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Looking for the limiter</source>
        <translation>Recherche du limiteur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading the identity</source>
        <translation>Lecture des informations système</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading the settings</source>
        <translation>Lecture des réglages</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading the timeslots</source>
        <translation>Lecture des plages horaires</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading the bypasses</source>
        <translation>Lecture des bypass</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading the user data</source>
        <translation>Lecture des données utilisateur</translation>
    </message>
</context>
<context>
    <name>CConnectionStatus</name>
    <message>
        <location filename="../app/cconnectionstatus.cpp" line="+49"/>
        <source>the HID interfaces could not be listed</source>
        <translation>impossible de lister les interfaces HID</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Limiter is in use by another program.</source>
        <translation>Le limiteur est utilisé par un autre programme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No access to the Limiter: install the udev rule %1, then plug the Limiter in again.</source>
        <translation>Pas d’accès au limiteur : installez la règle udev %1, puis rebranchez le limiteur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The USB devices could not be listed.</source>
        <translation>Les périphériques USB n’ont pas pu être listés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Limiter could not be opened.</source>
        <translation>Le limiteur n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Limiter found: check the USB cable.</source>
        <translation>Aucun limiteur trouvé : vérifiez le câble USB.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>install %1 for access as a user</source>
        <translation>installez %1 pour y accéder en tant qu&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no limiter found</source>
        <translation>aucun limiteur trouvé</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, numéro de série %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simulated Limiter: nothing is stored in a real one.</source>
        <translation>Un limiteur simulé : rien n’est transféré dans un vrai.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>No Limiter found: in WSL, attach it first with &quot;usbipd attach --wsl&quot; in Windows.</source>
        <translation>Aucun limiteur trouvé : sous WSL, rattachez-le d&apos;abord depuis Windows avec « usbipd attach --wsl ».</translation>
    </message>
</context>
<context>
    <name>CDemoMode</name>
    <message>
        <location filename="../app/cdemomode.cpp" line="+42"/>
        <source>unknown model &quot;%1&quot; for -simulate</source>
        <translation>modèle « %1 » inconnu pour -simulate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the temporary folder for the simulated limiter cannot be created: %1</source>
        <translation>impossible de créer le dossier temporaire du limiteur simulé : %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the simulated limiter cannot be started: %1</source>
        <translation>impossible de démarrer le limiteur simulé : %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 - Demo with a simulated %2</source>
        <translation>%1 - Démo avec un %2 simulé</translation>
    </message>
</context>
<context>
    <name>CEditMarks</name>
    <message>
        <location filename="../app/ceditmarks.cpp" line="+183"/>
        <source>Welcome</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter settings</source>
        <translation>Réglages du limiteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak limiter settings</source>
        <translation>Réglages du limiteur de crête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslot settings</source>
        <translation>Plages horaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bypass calendar</source>
        <translation>Calendrier des bypass</translation>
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
            <numerusform>La page %1 comporte des modifications qui ne sont pas transférées dans le limiteur.

Les transférer avant de fermer ?</numerusform>
            <numerusform>Les pages %1 comportent des modifications qui ne sont pas transférées dans le limiteur.

Les transférer avant de fermer ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFieldRangeGuard</name>
    <message>
        <location filename="../widgets/cfieldrangeguard.cpp" line="+65"/>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This field takes values from %1.</source>
        <translation>Ce champ accepte des valeurs de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 takes values from %2.</source>
        <translation>%1 accepte des valeurs de %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Range: %1</source>
        <translation>Plage : %1</translation>
    </message>
</context>
<context>
    <name>CFrontPanelVrkLimiterWidget</name>
    <message>
        <location filename="../forms/frontpanel.ui" line="+14"/>
        <source>Front panel</source>
        <translation>Face avant</translation>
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
        <translation>Gauche [dB]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right [dB]</source>
        <translation>Droite [dB]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Level [dB]</source>
        <translation>Niveau [dB]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast [dB]</source>
        <translation>Rap. [dB]</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Limiter clock</source>
        <translation>Horloge du limiteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limiter model</source>
        <translation>Modèle du limiteur</translation>
    </message>
</context>
<context>
    <name>CHelpActions</name>
    <message>
        <location filename="../app/chelpactions.cpp" line="+70"/>
        <source>&lt;p&gt;&lt;b&gt;ZELVO Limiter configuration&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Proprietary software, licensed for use with ZELVO limiters.&lt;/p&gt;&lt;p&gt;Built with Qt %2 (running on Qt %3) and Qwt %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Configuration des limiteurs ZELVO&lt;/b&gt;&lt;br&gt;limiterconfig %1&lt;/p&gt;&lt;p&gt;Copyright ZELVO. Logiciel propriétaire, sous licence pour une utilisation avec les limiteurs ZELVO.&lt;/p&gt;&lt;p&gt;Compilé avec Qt %2 (exécuté avec Qt %3) et Qwt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Help: the manual (F1) and the program&apos;s version</source>
        <translation>Aide : le manuel (F1) et la version du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About limiterconfig</source>
        <translation>À &amp;propos de limiterconfig</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About limiterconfig</source>
        <translation>À propos de limiterconfig</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>CHistoryDialog</name>
    <message>
        <location filename="../forms/historydialog.ui" line="+14"/>
        <source>History of the Limiter</source>
        <translation>Historique du limiteur</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../app/chistorydialog.cpp" line="+52"/>
        <source>Select two records to see how their configurations differ.</source>
        <translation>Sélectionnez deux entrées pour voir en quoi leurs configurations diffèrent.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Load into the window</source>
        <translation>&amp;Charger dans la fenêtre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puts the configuration of the selected record into the window&apos;s fields and offers to store it.</source>
        <translation>Place la configuration de l&apos;entrée choisie dans les champs de la fenêtre et propose de la transférer.</translation>
    </message>
    <message>
        <location filename="../app/chistorydialog.cpp" line="-32"/>
        <source>What this computer did with the Limiter %1, newest first:</source>
        <translation>Ce que cet ordinateur a fait avec le limiteur %1, le plus récent d&apos;abord :</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+34"/>
        <location line="+42"/>
        <source>The history could not be read: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Nothing has been recorded for this Limiter yet.</source>
        <translation>Rien n&apos;a encore été consigné pour ce limiteur.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Only records that hold a configuration can be compared: %1</source>
        <translation>Seules les entrées qui contiennent une configuration peuvent être comparées : %1</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Record %1 (older) and record %2 differ in %n value(s):</source>
        <translation>
            <numerusform>L&apos;entrée %1 (plus ancienne) et l&apos;entrée %2 diffèrent par %n valeur :</numerusform>
            <numerusform>L&apos;entrée %1 (plus ancienne) et l&apos;entrée %2 diffèrent par %n valeurs :</numerusform>
        </translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Records %1 and %2 hold the same configuration.</source>
        <translation>Les entrées %1 et %2 contiennent la même configuration.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 in record %3, %4 in record %5</source>
        <translation>%1 : %2 dans l&apos;entrée %3, %4 dans l&apos;entrée %5</translation>
    </message>
</context>
<context>
    <name>CHistoryRecord</name>
    <message>
        <location filename="../history/chistoryrecord.cpp" line="+67"/>
        <source>record %1 holds no configuration that can be compared (%2)</source>
        <translation>l&apos;entrée %1 ne contient aucune configuration comparable (%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused, nothing written</source>
        <translation>refusé, rien écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed, previous configuration restored</source>
        <translation>échoué, configuration précédente rétablie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cut short</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>read</source>
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>store</source>
        <translation>transfert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clock set</source>
        <translation>horloge réglée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saved to file</source>
        <translation>enregistré dans un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>opened from file</source>
        <translation>ouvert depuis un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short before its first write finished: the limiter may hold parts of two configurations.</source>
        <translation>Le dernier transfert vers ce limiteur (%1, %2, %3, %4) a été interrompu avant la fin de sa première écriture : le limiteur peut contenir des parties de deux configurations.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last store to this limiter (%1, %2, %3, %4) was cut short after %5: the limiter may hold parts of two configurations.</source>
        <translation>Le dernier transfert vers ce limiteur (%1, %2, %3, %4) a été interrompu après %5 : le limiteur peut contenir des parties de deux configurations.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>record %1 holds no configuration that can be stored (%2)</source>
        <translation>l&apos;entrée %1 ne contient aucune configuration transférable (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>recovery of record %1: stored again</source>
        <translation>reprise de l&apos;entrée %1 : transférée à nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>recovery of record %1: the previous configuration</source>
        <translation>reprise de l&apos;entrée %1 : la configuration précédente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>kept what the limiter holds (%1)</source>
        <translation>conservé ce que contient le limiteur (%1)</translation>
    </message>
</context>
<context>
    <name>CHistoryStore</name>
    <message>
        <location filename="../history/chistorystore.cpp" line="+101"/>
        <location line="+20"/>
        <source>The history database %1 cannot be used (%2); this time nothing is recorded.</source>
        <translation>La base de l&apos;historique %1 est inutilisable (%2) ; cette fois, rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The history database %1 is damaged (%2); it was moved to %3 and a new one started.</source>
        <translation>La base de l&apos;historique %1 est endommagée (%2) ; elle a été déplacée vers %3 et une nouvelle a été créée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the SQLite driver of Qt is missing (package libqt5sql5-sqlite)</source>
        <translation>le pilote SQLite de Qt est absent (paquet libqt5sql5-sqlite)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>not a valid address</source>
        <translation>adresse non valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the PostgreSQL driver of Qt is missing (package libqt5sql5-psql)</source>
        <translation>le pilote PostgreSQL de Qt est absent (paquet libqt5sql5-psql)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>its schema version %1 is newer than this program&apos;s %2</source>
        <translation>sa version de schéma %1 est plus récente que celle de ce programme (%2)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+55"/>
        <location line="+78"/>
        <location line="+25"/>
        <location line="+17"/>
        <source>no history database is open</source>
        <translation>aucune base d&apos;historique n&apos;est ouverte</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>there is no record %1</source>
        <translation>il n&apos;y a pas d&apos;entrée %1</translation>
    </message>
</context>
<context>
    <name>CHistoryTableModel</name>
    <message>
        <location filename="../history/chistorytablemodel.cpp" line="+83"/>
        <source>after %1</source>
        <translation>après %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
</context>
<context>
    <name>CJobProgress</name>
    <message>
        <location filename="../app/cjobprogress.cpp" line="+24"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop reading from the limiter (Escape)</source>
        <translation>Arrêter la lecture du limiteur (Échap)</translation>
    </message>
</context>
<context>
    <name>CLimiterChoice</name>
    <message>
        <location filename="../app/climiterchoice.cpp" line="+87"/>
        <location line="+20"/>
        <source>Another Limiter</source>
        <translation>Un autre limiteur</translation>
    </message>
    <message numerus="yes">
        <location line="-19"/>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

Changes not yet stored in the Limiter: %5.

Work with the Limiter %3 now?</source>
        <translation>
            <numerusform>Le limiteur %1 (numéro de série %2) n&apos;est pas branché, mais le limiteur %3 (numéro de série %4) l&apos;est.

La page %5 comporte des modifications qui ne sont pas encore transférées.

Travailler maintenant avec le limiteur %3 ?</numerusform>
            <numerusform>Le limiteur %1 (numéro de série %2) n&apos;est pas branché, mais le limiteur %3 (numéro de série %4) l&apos;est.

Les pages %5 comportent des modifications qui ne sont pas encore transférées.

Travailler maintenant avec le limiteur %3 ?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) is.

Work with the Limiter %3 now?</source>
        <translation>Le limiteur %1 (numéro de série %2) n’est pas branché, mais le limiteur %3 (numéro de série %4) l’est.

Travailler maintenant avec le limiteur %3 ?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Waiting for the Limiter %1 (serial number %2): plug it in again.</source>
        <translation>En attente du limiteur %1 (numéro de série %2) : rebranchez-le.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Limiter chosen: plug in the Limiter to configure.</source>
        <translation>Aucun limiteur choisi : branchez le limiteur à configurer.</translation>
    </message>
</context>
<context>
    <name>CLimiterChooser</name>
    <message>
        <location filename="../forms/limiterchooser.ui" line="+14"/>
        <source>Choose a Limiter</source>
        <translation>Choisir un limiteur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Several Limiters are attached. Choose the one to configure:</source>
        <translation>Plusieurs limiteurs sont branchés. Choisissez celui à configurer :</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last installer</source>
        <translation>Dernier installateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <location filename="../app/climiterchooser.cpp" line="+17"/>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>CLimiterConnection</name>
    <message>
        <location filename="../limiter/climiterconnection.cpp" line="+91"/>
        <source>none of the limiters found could be identified or is free</source>
        <translation>aucun des limiteurs trouvés n&apos;a pu être identifié ou n&apos;est libre</translation>
    </message>
</context>
<context>
    <name>CLimiterCtl</name>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+51"/>
        <source> (limiterctl --help lists the commands)</source>
        <translation> (limiterctl --help affiche la liste des commandes)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--device needs a node, for example /dev/hidraw1</source>
        <translation>--device demande un nœud de périphérique, par exemple /dev/hidraw1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--device may be given once</source>
        <translation>--device ne peut être indiqué qu&apos;une fois</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ctl/climiterctl.cpp" line="+87"/>
        <source>unknown command &quot;%1&quot; (limiterctl --help lists the commands)</source>
        <translation>commande inconnue « %1 » (limiterctl --help affiche la liste des commandes)</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="+118"/>
        <source>report needs the file to write: report FILE.pdf</source>
        <translation>report demande le fichier à écrire : report FICHIER.pdf</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>%1 needs the configuration file: %1 FILE</source>
        <translation>%1 demande le fichier de configuration : %1 FICHIER</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+9"/>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 n&apos;accepte pas l&apos;argument « %2 »</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--%1 does not apply to %2</source>
        <translation>--%1 ne s&apos;applique pas à %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 needs --installer NAME, the name the limiter records</source>
        <translation>%1 demande --installer NOM, le nom que le limiteur consigne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--installer may be given once</source>
        <translation>--installer ne peut être indiqué qu&apos;une fois</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommand.cpp" line="+19"/>
        <source>the HID interfaces could not be listed</source>
        <translation>impossible de lister les interfaces HID</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>attached: %1</source>
        <translation>branché : %1</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n limiters are attached; choose one with --device NODE:</source>
        <translation>
            <numerusform>%n limiteur est branché ; choisissez-en un avec --device NŒUD :</numerusform>
            <numerusform>%n limiteurs sont branchés ; choisissez-en un avec --device NŒUD :</numerusform>
        </translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the installer name is too long for the Limiter (at most %1 bytes in UTF-8)</source>
        <translation>le nom de l&apos;installateur est trop long pour le limiteur (%1 octets au plus en UTF-8)</translation>
    </message>
    <message>
        <location filename="../ctl/cctloutput.cpp" line="+43"/>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the output refused the text</source>
        <translation>la sortie a refusé le texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing the results failed: %1</source>
        <translation>l&apos;écriture des résultats a échoué : %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1  vid=%2 pid=%3  not opened: %4</source>
        <translation>%1  vid=%2 pid=%3  non ouvert : %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This login may not open the limiter. Install the udev rule %1:
  %2
as /etc/udev/rules.d/70-zelvo-limiter.rules, then run
  udevadm control --reload-rules &amp;&amp; udevadm trigger
and plug the limiter in again.
</source>
        <translation>Cette session n&apos;a pas le droit d&apos;ouvrir le limiteur. Installez la règle udev %1 :
  %2
sous /etc/udev/rules.d/70-zelvo-limiter.rules, puis lancez
  udevadm control --reload-rules &amp;&amp; udevadm trigger
et rebranchez le limiteur.
</translation>
    </message>
    <message>
        <location filename="../ctl/cctloutput.h" line="+32"/>
        <source>No limiter found.</source>
        <translation>Aucun limiteur trouvé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Limiter configuration file!</source>
        <translation>Fichier de configuration du limiteur non valide !</translation>
    </message>
    <message>
        <location filename="../ctl/clistcommand.cpp" line="+14"/>
        <source>not asked: %1</source>
        <translation>non interrogé : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>identify failed: %1</source>
        <translation>échec de l&apos;identification : %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the HID interfaces could not be listed: %1</source>
        <translation>impossible de lister les interfaces HID : %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No limiter answered.</source>
        <translation>Aucun limiteur n&apos;a répondu.</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="+19"/>
        <location filename="../ctl/crecovercommand.cpp" line="+14"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="+14"/>
        <source>an installer name is required to configure the Limiter</source>
        <translation>un nom d&apos;installateur est nécessaire pour configurer le limiteur</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../ctl/cshowcommand.cpp" line="+250"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="+15"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Ce modèle de limiteur ne peut pas être configuré par USB.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location filename="../ctl/crecovercommand.cpp" line="+59"/>
        <source>the limiter&apos;s configuration could not be confirmed: %1</source>
        <translation>impossible de confirmer la configuration du limiteur : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ctl/crecovercommand.cpp" line="+1"/>
        <source>the limiter does not hold what was sent: %1</source>
        <translation>le limiteur ne contient pas ce qui a été envoyé : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All limiter settings programmed successfully.</source>
        <translation>Tous les réglages du limiteur ont été programmés avec succès.</translation>
    </message>
    <message>
        <location filename="../ctl/creportcommand.cpp" line="+42"/>
        <location filename="../ctl/csavecommand.cpp" line="+41"/>
        <source>the limiter reports the unknown model %1</source>
        <translation>le limiteur indique le modèle inconnu %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ctl/cshowcommand.cpp" line="-65"/>
        <source>reading the user data failed: %1</source>
        <translation>la lecture des données utilisateur a échoué : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ctl/cshowcommand.cpp" line="+10"/>
        <source>reading the clock failed: %1</source>
        <translation>la lecture de l&apos;horloge a échoué : %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the report needs a QGuiApplication</source>
        <translation>le rapport demande une QGuiApplication</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--from and --device exclude each other</source>
        <translation>--from et --device s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Limiter configuration file: %1</source>
        <translation>Fichier de configuration du limiteur non valide : %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Failed to write the report: %1</source>
        <translation>Impossible d&apos;écrire le rapport : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration report written: %1</source>
        <translation>Rapport de configuration écrit : %1</translation>
    </message>
    <message>
        <location filename="../ctl/csavecommand.cpp" line="-23"/>
        <source>Failed to save the limiter configuration: the folder %1 does not exist</source>
        <translation>Impossible d&apos;enregistrer la configuration du limiteur : le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Configuration has not been saved! Bypass %1 is not valid.</source>
        <translation>La configuration n&apos;a pas été enregistrée ! Le bypass %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="+119"/>
        <location filename="../ctl/csavecommand.cpp" line="+16"/>
        <source>Failed to save the limiter configuration: %1</source>
        <translation>Impossible d&apos;enregistrer la configuration du limiteur : %1</translation>
    </message>
    <message>
        <location filename="../ctl/csavecommand.cpp" line="+1"/>
        <source>Limiter configuration has been saved successfully: %1</source>
        <translation>La configuration du limiteur a été enregistrée avec succès : %1</translation>
    </message>
    <message>
        <location filename="../ctl/cshowcommand.cpp" line="+8"/>
        <source>Settings:</source>
        <translation>Réglages :</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not set</source>
        <translation>non réglée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limiter:</source>
        <translation>Limiteur :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Firmware:</source>
        <translation>Micrologiciel :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clock:</source>
        <translation>Horloge :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1  hardware %2  features 0x%3</source>
        <translation>%1  matériel %2  fonctions 0x%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Last configured: never</source>
        <translation>Dernière configuration : jamais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last configured: %1 by &quot;%2&quot;</source>
        <translation>Dernière configuration : %1 par « %2 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last configured: %1</source>
        <translation>Dernière configuration : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timeslots and bypasses are not supported by this Limiter model.</source>
        <translation>Ce modèle de limiteur ne prend pas en charge les plages horaires ni les bypass.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeslots (start and reduction level):</source>
        <translation>Plages horaires (début et niveau de réduction) :</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>mute</source>
        <translation>coupé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current timeslot: %1</source>
        <translation>Plage horaire en cours : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, slot %2</source>
        <translation>%1, plage %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bypasses:</source>
        <translation>Bypass :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypasses (dates only):</source>
        <translation>Bypass (dates seulement) :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>on</source>
        <comment>bypass entry in use</comment>
        <translation>activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <comment>bypass entry not used</comment>
        <translation>désactivé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every year</source>
        <translation>chaque année</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Current bypass: %1</source>
        <translation>Bypass en cours : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="-85"/>
        <location filename="../ctl/csyncclockcommand.cpp" line="-3"/>
        <source>reading the identity failed: %1</source>
        <translation>la lecture de l&apos;identité a échoué : %1</translation>
    </message>
    <message>
        <location filename="../ctl/csyncclockcommand.cpp" line="+19"/>
        <source>Failed to synchronize the limiter clock: %1</source>
        <translation>Impossible de synchroniser l&apos;horloge du limiteur : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to store user data: %1</source>
        <translation>Impossible de transférer les données utilisateur : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limiter clock is now synchronized.</source>
        <translation>L&apos;horloge du limiteur est maintenant synchronisée.</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-72"/>
        <source>A %1 file cannot be stored into a %2: the two measure levels on different scales.</source>
        <translation>Un fichier %1 ne peut pas être transféré dans un %2 : les deux mesurent les niveaux sur des échelles différentes.</translation>
    </message>
    <message>
        <location filename="../ctl/cctlprogress.cpp" line="+29"/>
        <source>Storing %1</source>
        <translation>Transfert : %1</translation>
    </message>
    <message>
        <location filename="../ctl/climiterctl.cpp" line="-49"/>
        <source>With --quiet (-q) nothing but messages goes to standard error; otherwise load and save show
their progress there when it is a terminal.
</source>
        <translation>Avec --quiet (-q), seuls les messages vont sur la sortie d&apos;erreur ; sinon load et save y affichent
leur progression quand c&apos;est un terminal.
</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-11"/>
        <location filename="../ctl/csavecommand.cpp" line="-28"/>
        <source>Reading the limiter</source>
        <translation>Lecture du limiteur</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Reading back</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="-64"/>
        <source>--history needs one location: a SQLite file or postgresql://…</source>
        <translation>--history demande un seul emplacement : un fichier SQLite ou postgresql://…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>--%1 may be given once</source>
        <translation>--%1 ne peut être donné qu&apos;une fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history takes one of --serial, --show and --export</source>
        <translation>history accepte une seule des options --serial, --show et --export</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 needs the number of a record, as history lists it</source>
        <translation>--%1 demande le numéro d&apos;une entrée, tel que history l&apos;affiche</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="+98"/>
        <source>history --export needs the file to write: history --export ID FILE.vrk</source>
        <translation>history --export demande le fichier à écrire : history --export ID FICHIER.vrk</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="+4"/>
        <source>--json applies to the list of records only</source>
        <translation>--json ne s&apos;applique qu&apos;à la liste des entrées</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommand.cpp" line="-23"/>
        <source>the history could not record this (%1)</source>
        <translation>l&apos;historique n&apos;a pas pu enregistrer ceci (%1)</translation>
    </message>
    <message>
        <location filename="../ctl/chistorycommand.cpp" line="+7"/>
        <source>there is no history to list</source>
        <translation>il n&apos;y a pas d&apos;historique à afficher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history could not be read: %1</source>
        <translation>l&apos;historique n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No records of the limiter %1.</source>
        <translation>Aucune entrée pour le limiteur %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>after %1</source>
        <translation>après %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by &quot;%1&quot;</source>
        <translation>par « %1 »</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>there is no history to read</source>
        <translation>il n&apos;y a pas d&apos;historique à lire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history holds no record %1</source>
        <translation>l&apos;historique ne contient pas d&apos;entrée %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1 holds no configuration</source>
        <translation>l&apos;entrée %1 ne contient aucune configuration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>record %1 cannot be read back: %2</source>
        <translation>l&apos;entrée %1 ne peut pas être relue : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 has been saved as a configuration file: %2</source>
        <translation>L&apos;entrée %1 a été enregistrée comme fichier de configuration : %2</translation>
    </message>
    <message>
        <location filename="../ctl/crecovercommand.cpp" line="-48"/>
        <source>there is no history to settle a store from</source>
        <translation>il n&apos;y a pas d&apos;historique pour régler un transfert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to settle: no store to this limiter was cut short.</source>
        <translation>Rien à régler : aucun transfert vers ce limiteur n&apos;a été interrompu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the history could not record the settlement: %1</source>
        <translation>l&apos;historique n&apos;a pas pu enregistrer le règlement : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The store cut short (record %1) is settled: the limiter keeps what it holds.</source>
        <translation>Le transfert interrompu (entrée %1) est réglé : le limiteur garde ce qu&apos;il contient.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The configuration of the store cut short (record %1) is stored again.</source>
        <translation>La configuration du transfert interrompu (entrée %1) est de nouveau transférée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The configuration the limiter held before the store cut short (record %1) is back.</source>
        <translation>La configuration que contenait le limiteur avant le transfert interrompu (entrée %1) est rétablie.</translation>
    </message>
    <message>
        <location filename="../ctl/cctlarguments.cpp" line="-22"/>
        <source>%1 needs one of %2</source>
        <translation>%1 demande une de ces options : %2</translation>
    </message>
    <message>
        <location filename="../ctl/cctlcommandtable.cpp" line="-64"/>
        <source>one line per limiter interface with its node, IDs,
strings and report lengths; interfaces that match but
cannot be opened are named with the reason. With
--identify (-i) each limiter is asked for its model,
firmware and serial number.</source>
        <translation>une ligne par interface de limiteur avec son nœud, ses
identifiants, ses chaînes et ses longueurs de rapport ;
les interfaces reconnues qui ne peuvent pas être
ouvertes sont indiquées avec la raison. Avec
--identify (-i), chaque limiteur est interrogé sur son
modèle, son micrologiciel et son numéro de série.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>identity, user data, device clock, settings, timeslot
table, bypass calendar, current timeslot and bypass</source>
        <translation>identité, données utilisateur, horloge de l&apos;appareil,
réglages, table des plages horaires, calendrier des
bypass, plage horaire et bypass en cours</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sync-clock --installer NAME</source>
        <translation>sync-clock --installer NOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets the limiter&apos;s clock to this computer&apos;s and records
NAME as the installer who configured it</source>
        <translation>règle l&apos;horloge du limiteur sur celle de cet ordinateur
et enregistre NOM comme l&apos;installateur qui l&apos;a
configuré</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>save FILE</source>
        <translation>save FICHIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writes the limiter&apos;s configuration to FILE (&quot;.vrk&quot; is
added unless the name holds it), as the window saves it</source>
        <translation>écrit la configuration du limiteur dans FICHIER
(« .vrk » est ajouté si le nom ne le contient pas),
comme la fenêtre l&apos;enregistre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>load FILE --installer NAME</source>
        <translation>load FICHIER --installer NOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stores the configuration file FILE into the limiter,
recording NAME as the installer, and reads it back</source>
        <translation>transfère le fichier de configuration FICHIER dans le
limiteur, inscrit NOM comme installateur et le
relit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>diff FILE</source>
        <translation>diff FICHIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compares the limiter with the configuration file FILE
as load would store it: one line per difference,
Group/key: file=X limiter=Y; exit status 0 when they
are equal, 1 when they differ. Writes nothing.</source>
        <translation>compare le limiteur au fichier de configuration
FICHIER tel que load le transférerait : une ligne par
différence, Group/key: file=X limiter=Y ; code de
sortie 0 s&apos;ils sont identiques, 1 s&apos;ils diffèrent.
N&apos;écrit rien.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>report FILE.pdf [--from F]</source>
        <translation>report FICHIER.pdf [--from F]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writes the configuration report (PDF) of the limiter,
or of the configuration file F without one; reads only</source>
        <translation>écrit le rapport de configuration (PDF) du limiteur,
ou, sans limiteur, du fichier de configuration F ;
lecture seule</translation>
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
        <translation>les entrées du limiteur branché (ou du numéro de
série S) : lectures, transferts, réglages d&apos;horloge,
fichiers et rapports. --show ID affiche la configuration
de l&apos;entrée ID, --export ID FICHIER l&apos;écrit dans un
fichier de configuration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>recover HOW --installer NAME</source>
        <translation>recover COMMENT --installer NOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>settles a store that was cut short, HOW being
--store-again: stores its configuration again,
--restore-previous: stores the one before it, or
--dismiss: keeps what the limiter holds (no NAME
needed); exit status 2: nothing to settle</source>
        <translation>règle un transfert interrompu ; COMMENT vaut
--store-again : transfère à nouveau sa configuration,
--restore-previous : transfère la précédente, ou
--dismiss : garde ce que contient le limiteur (sans
NOM) ; code de sortie 2 : rien à régler</translation>
    </message>
    <message>
        <location filename="../ctl/climiterctl.cpp" line="-19"/>
        <source>Usage: limiterctl [--device NODE] COMMAND [options]
Reads and sets up a sound-level limiter over USB HID (vendor 0x22f1, product 0x0010)
without a window.

Commands:
</source>
        <translation>Utilisation : limiterctl [--device NŒUD] COMMANDE [options]
Lit et configure un limiteur de niveau sonore par USB HID (fabricant 0x22f1,
produit 0x0010), sans fenêtre.

Commandes :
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
Options :
  --device NŒUD   le limiteur à utiliser (/dev/hidrawN ou hidrawN) ; nécessaire
                  quand plusieurs sont branchés
  -h, --help      ce texte
  --version       la version de limiterctl

Les résultats vont sur la sortie standard, les messages sur la sortie d&apos;erreur.
Code de sortie : 0 terminé ; 1 refusé ou échoué : aucun limiteur, un limiteur occupé,
un limiteur qui refuse ou ne répond pas, un fichier impossible à écrire, des résultats
impossibles à écrire ; 2 utilisation ou entrée non valide : une commande ou une option
inconnue, un fichier de configuration non valide, ou plusieurs limiteurs sans --device.
La variable d&apos;environnement ZELVO_HID_ROOT fixe la racine de l&apos;arborescence des
périphériques (par défaut /).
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
Historique (tenu sur cet ordinateur pour chaque limiteur) :
  --history EMPLACEMENT   où l&apos;historique est tenu : un fichier SQLite (par défaut
                          $XDG_STATE_HOME/limiterconfig/history.sqlite) ou
                          postgresql://UTILISATEUR:MOT_DE_PASSE@HÔTE:PORT/BASE
Une commande qui se connecte signale d&apos;abord, sur la sortie d&apos;erreur, un transfert
interrompu vers le limiteur.
</translation>
    </message>
    <message>
        <location filename="../ctl/clistcommand.cpp" line="-28"/>
        <source>attached over USB/IP (through the vhci_hcd controller)</source>
        <translation>rattaché par USB/IP (via le contrôleur vhci_hcd)</translation>
    </message>
    <message>
        <location filename="../ctl/cloadcommand.cpp" line="-23"/>
        <source>limiterctl: stopped at once; the Limiter may be half-written: load a configuration into it again.</source>
        <translation>limiterctl : arrêté immédiatement ; le limiteur n&apos;est peut-être écrit qu&apos;en partie : chargez-y de nouveau une configuration.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopped on request after the store had gone through; it was not read back.</source>
        <translation>Arrêté à la demande après la fin du transfert ; il n&apos;a pas été relu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1; the rest reads back as stored.</source>
        <translation>%1 ; le reste se relit tel qu&apos;il a été transféré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; reading back: %2</source>
        <translation>%1 ; relecture : %2</translation>
    </message>
</context>
<context>
    <name>CLimiterLink</name>
    <message>
        <location filename="../limiter/climiterlink.cpp" line="+139"/>
        <source>The Limiter changed or went away while the name was asked. It stays locked.</source>
        <translation>Le limiteur a changé ou a été débranché pendant la saisie du nom. Il reste verrouillé.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation>Le nom de l&apos;installateur est trop long pour le limiteur (%1 octets au plus en UTF-8).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Limiter is now unlocked. Changes can be stored.</source>
        <translation>Le limiteur est déverrouillé. Les modifications peuvent être transférées.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Limiter clock is now synchronized.</source>
        <translation>L&apos;horloge du limiteur est maintenant synchronisée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to synchronize the limiter clock.</source>
        <translation>Impossible de synchroniser l&apos;horloge du limiteur.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the limiter is locked or not connected</source>
        <translation>le limiteur est verrouillé ou non connecté</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Check that the Limiter is connected, unlock it again and store again: the changes stay marked until they are stored.</source>
        <translation>Vérifiez que le limiteur est branché, déverrouillez-le à nouveau et transférez encore une fois : les modifications restent marquées tant qu’elles ne sont pas transférées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This store left written in the Limiter: %1.</source>
        <translation>Ce transfert a laissé écrit dans le limiteur : %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check that the Limiter is connected, then store again: the changes stay marked until they are stored.</source>
        <translation>Vérifiez que le limiteur est branché, puis transférez encore une fois : les modifications restent marquées tant qu’elles ne sont pas transférées.</translation>
    </message>
</context>
<context>
    <name>CLimiterPlot</name>
    <message>
        <location filename="../widgets/climiterplot.cpp" line="+33"/>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left peak</source>
        <translation>Crête gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right peak</source>
        <translation>Crête droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast (sum)</source>
        <translation>Rapide (somme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average (sum)</source>
        <translation>Moyenne (somme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduction</source>
        <translation>Réduction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total reduction</source>
        <translation>Réduction totale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mic (adc)</source>
        <translation>micro (CAN)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Time [s]</source>
        <translation>Temps [s]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power [dB]</source>
        <translation>Puissance [dB]</translation>
    </message>
</context>
<context>
    <name>CLimiterSession</name>
    <message>
        <location filename="../session/climitersession.cpp" line="+115"/>
        <source>no limiter</source>
        <translation>aucun limiteur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the limiter could not be claimed: %1</source>
        <translation>impossible de prendre la main sur le limiteur : %1</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This is Linux inside Windows (WSL): a limiter plugged into Windows has to be attached to WSL first. In a Windows terminal run &quot;usbipd list&quot; to find its bus ID, then &quot;usbipd attach --wsl --busid &lt;bus ID&gt;&quot;.</source>
        <translation>Ceci est Linux dans Windows (WSL) : un limiteur branché sur Windows doit d&apos;abord être rattaché à WSL. Dans un terminal Windows, lancez « usbipd list » pour trouver son identifiant de bus, puis « usbipd attach --wsl --busid &lt;identifiant de bus&gt; ».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program is using this limiter; which program is not known (close the configuration tool or the program that uses it first)</source>
        <translation>un autre programme utilise ce limiteur ; on ne sait pas lequel (fermez d&apos;abord l&apos;outil de configuration ou le programme qui l&apos;utilise)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program is using this limiter: used by %1, process %2, user %3 (close it first)</source>
        <translation>un autre programme utilise ce limiteur : utilisé par %1, processus %2, utilisateur %3 (fermez-le d&apos;abord)</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>every limiter found is in use by another program</source>
        <translation>tous les limiteurs trouvés sont utilisés par un autre programme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no limiter found</source>
        <translation>aucun limiteur trouvé</translation>
    </message>
</context>
<context>
    <name>CLimiterSettingsPage</name>
    <message>
        <location filename="../forms/limitersettingspage.ui" line="+37"/>
        <source>&amp;Store limiter settings</source>
        <translation>&amp;Transférer les réglages du limiteur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local system time</source>
        <translation>Heure locale du système</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current time:</source>
        <translation>Heure actuelle :</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Current date:</source>
        <translation>Date actuelle :</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>S&amp;ynchronize limiter with time &amp;&amp; date</source>
        <translation>S&amp;ynchroniser l&apos;heure &amp;&amp; la date du limiteur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Automatic update for Daylight Saving Time</source>
        <translation>Passage &amp;automatique à l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Front panel control</source>
        <translation>Commandes en face avant</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Enable front panel</source>
        <translation>Activer la face avant</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Disable front panel</source>
        <translation>Désactiver la face avant</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The ranges within which the limiter&apos;s own front-panel adjusters may move the threshold and the sound level. They apply while the front panel is enabled; with &quot;Disable front panel&quot; they are greyed out.</source>
        <translation>Les plages dans lesquelles les réglages de la face avant du limiteur peuvent déplacer le seuil et le niveau sonore. Elles s&apos;appliquent lorsque la face avant est activée ; avec « Désactiver la face avant », elles sont grisées.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range adjusts</source>
        <translation>Réglage des plages</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The sound level the limiter applies now, as the limiter reports it (its front-panel adjuster or the fixed sound level). It is no setting and can differ from the fields.</source>
        <translation>Le niveau sonore que le limiteur applique en ce moment, tel qu&apos;il l&apos;indique (réglage de la face avant ou niveau fixe). Ce n&apos;est pas un réglage et il peut différer des champs.</translation>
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
        <translation>Niveau sonore le plus bas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest sound level</source>
        <translation>Niveau sonore le plus haut</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Sound level range</source>
        <translation>Plage du niveau sonore</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The threshold the limiter applies now, as the limiter reports it (its front-panel adjuster or the fixed threshold). It is no setting and can differ from the fields.</source>
        <translation>Le seuil que le limiteur applique en ce moment, tel qu&apos;il l&apos;indique (réglage de la face avant ou seuil fixe). Ce n&apos;est pas un réglage et il peut différer des champs.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Lowest threshold</source>
        <translation>Seuil le plus bas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest threshold</source>
        <translation>Seuil le plus haut</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Threshold range</source>
        <translation>Plage du seuil</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable range adjusts</source>
        <translation>Activer le réglage des plages</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+199"/>
        <source>&lt; Enable</source>
        <translation>&lt; Activer</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>The fixed threshold and sound level, and the switches, that the limiter uses while its front panel is disabled. With &quot;Enable front panel&quot; its adjusters decide, and this group is greyed out.</source>
        <translation>Le seuil et le niveau sonore fixes, ainsi que les commutateurs, que le limiteur utilise lorsque sa face avant est désactivée. Avec « Activer la face avant », ce sont les réglages de la face avant qui décident, et ce groupe est grisé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Limiter control</source>
        <translation>Régulation du limiteur</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+25"/>
        <source>Sound level</source>
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+25"/>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable limiter control</source>
        <translation>Activer la régulation du limiteur</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switches:</source>
        <translation>Commutateurs :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mic on/off</source>
        <translation>Micro marche/arrêt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>LIVE music mode</source>
        <translation>Mode musique LIVE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sanction &amp;time</source>
        <translation>&amp;Durée de sanction</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+30"/>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Sanction &amp;reset time</source>
        <translation>Délai de &amp;remise à zéro de la sanction</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Audio acquisition</source>
        <translation>Acquisition audio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Microphone weight &amp;filter:</source>
        <translation>&amp;Filtre de pondération du micro :</translation>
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
        <translation>Sauvegarder &amp;&amp; restaurer la configuration du limiteur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../app/climitersettingspage.cpp" line="+50"/>
        <location line="+125"/>
        <source>&amp;Store settings</source>
        <translation>&amp;Transférer les réglages</translation>
    </message>
    <message>
        <location filename="../forms/limitersettingspage.ui" line="-911"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Écrit le nom de l&apos;installateur, le calendrier de bypass, les réglages et la table des plages horaires dans le limiteur.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Sets the limiter&apos;s clock to this computer&apos;s date and time.</source>
        <translation>Règle l&apos;horloge du limiteur sur la date et l&apos;heure de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The limiter moves its clock for daylight saving time by itself.</source>
        <translation>Le limiteur passe lui-même son horloge à l&apos;heure d&apos;été et d&apos;hiver.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The limiter&apos;s front-panel adjusters set the sound level and the threshold, within the ranges below.</source>
        <translation>Les réglages de la face avant du limiteur fixent le niveau sonore et le seuil, dans les plages ci-dessous.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The limiter ignores its front-panel adjusters and uses the fixed sound level and threshold below.</source>
        <translation>Le limiteur ignore les réglages de sa face avant et utilise le niveau sonore et le seuil fixes ci-dessous.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Lowest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Niveau sonore le plus bas que la face avant peut régler. Cochez « &lt; Activer » pour le modifier.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest sound level the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Niveau sonore le plus haut que la face avant peut régler. Cochez « &lt; Activer » pour le modifier.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Lowest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Seuil le plus bas que la face avant peut régler. Cochez « &lt; Activer » pour le modifier.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Highest threshold the front panel can set. Tick &quot;&lt; Enable&quot; to change it.</source>
        <translation>Seuil le plus haut que la face avant peut régler. Cochez « &lt; Activer » pour le modifier.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Tick to change the ranges within which the limiter&apos;s front-panel adjusters move the sound level and the threshold.</source>
        <translation>Cochez pour modifier les plages dans lesquelles les réglages de la face avant déplacent le niveau sonore et le seuil.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Sound level while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Niveau sonore lorsque la face avant est désactivée. Pour le modifier, choisissez « Désactiver la face avant » et cochez « &lt; Activer ».</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Threshold while the front panel is disabled. To change it, choose &quot;Disable front panel&quot; and tick &quot;&lt; Enable&quot;.</source>
        <translation>Seuil lorsque la face avant est désactivée. Pour le modifier, choisissez « Désactiver la face avant » et cochez « &lt; Activer ».</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Tick to change the fixed sound level and threshold that the limiter uses while its front panel is disabled. Changes reach the limiter at once.</source>
        <translation>Cochez pour modifier le niveau sonore et le seuil fixes utilisés lorsque la face avant est désactivée. Les modifications parviennent aussitôt au limiteur.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Switches the limiter&apos;s microphone on or off.</source>
        <translation>Allume ou éteint le microphone du limiteur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bypasses the limiter: the sound is not reduced.</source>
        <translation>Met le limiteur en bypass : le son n&apos;est pas réduit.</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Frequency weighting of the microphone&apos;s measurement: A or C.</source>
        <translation>Pondération fréquentielle de la mesure du microphone : A ou C.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Reads a limiter configuration file (.vrk) into the window, then offers to store it in the limiter.</source>
        <translation>Lit un fichier de configuration du limiteur (.vrk) dans la fenêtre, puis propose de le transférer dans le limiteur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Saves the values shown in the window to a limiter configuration file (.vrk).</source>
        <translation>Enregistre les valeurs affichées dans la fenêtre dans un fichier de configuration du limiteur (.vrk).</translation>
    </message>
    <message>
        <location line="-918"/>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>Vous avez modifié un réglage. Les modifications ne parviennent au limiteur qu&apos;après un clic sur « Transférer les réglages ».</translation>
    </message>
</context>
<context>
    <name>CLimiterTransfer</name>
    <message>
        <location filename="../session/climitertransfer.cpp" line="+99"/>
        <source>Failed to retrieve system information.</source>
        <translation>Impossible de lire les informations système.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to retrieve current settings.</source>
        <translation>Impossible de lire les réglages actuels.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Failed to retrieve timeslot settings.</source>
        <translation>Impossible de lire les plages horaires.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to retrieve bypass settings.</source>
        <translation>Impossible de lire les réglages de bypass.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to retrieve userdata.</source>
        <translation>Impossible de lire les données utilisateur.</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Failed to store user data. Limiter is now locked again.</source>
        <translation>Impossible de transférer les données utilisateur. Le limiteur est de nouveau verrouillé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>Failed to transfer bypass data.</source>
        <translation>Impossible de transférer les données de bypass.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to store bypass data.</source>
        <translation>Impossible de transférer les données de bypass.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set limiter settings.</source>
        <translation>Impossible de programmer les réglages du limiteur.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to transfer timeslot data.</source>
        <translation>Impossible de transférer les plages horaires.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to store timeslot data.</source>
        <translation>Impossible de transférer les plages horaires.</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Failed to set bypass calendar.</source>
        <translation>Impossible de programmer le calendrier des bypass.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>user data</source>
        <translation>données utilisateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+58"/>
        <source>bypasses</source>
        <translation>bypass</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+58"/>
        <source>settings</source>
        <translation>réglages</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+58"/>
        <source>timeslots</source>
        <translation>plages horaires</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>All limiter settings programmed successfully.</source>
        <translation>Tous les réglages du limiteur ont été programmés avec succès.</translation>
    </message>
    <message>
        <location line="-309"/>
        <source>bypass %1 is not valid: %2</source>
        <translation>le bypass %1 n&apos;est pas valide : %2</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>reading the identity failed: %1</source>
        <translation>la lecture de l&apos;identité a échoué : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>reading the settings failed: %1</source>
        <translation>la lecture des réglages a échoué : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>reading the calendar information failed: %1</source>
        <translation>la lecture des informations du calendrier a échoué : %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>reading timeslot day %1 failed: %2</source>
        <translation>la lecture des plages horaires du jour %1 a échoué : %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>reading bypass %1 failed: %2</source>
        <translation>la lecture du bypass %1 a échoué : %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>reading the user data failed: %1</source>
        <translation>la lecture des données utilisateur a échoué : %1</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>the limiter reports a calendar of %1 days, %2 timeslots a day and %3 bypasses; 7, 3 and 10 are known</source>
        <translation>le limiteur annonce un calendrier de %1 jours, %2 plages horaires par jour et %3 bypass ; seuls 7, 3 et 10 sont connus</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+445"/>
        <source>Nothing was stored: %1.</source>
        <translation>Rien n&apos;a été transféré : %1.</translation>
    </message>
    <message>
        <location line="-421"/>
        <source>sound level range</source>
        <translation>plage du niveau sonore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>threshold range</source>
        <translation>plage du seuil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+11"/>
        <source>%1 to %2 dB</source>
        <translation>de %1 à %2 dB</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>sound level</source>
        <translation>niveau sonore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>threshold</source>
        <translation>seuil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>weighting filter</source>
        <translation>filtre de pondération</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sanction time</source>
        <translation>durée de sanction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sanction reset time</source>
        <translation>délai de réinitialisation de la sanction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>daylight saving switch</source>
        <translation>commutateur de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switches</source>
        <translation>commutateurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings entry %1</source>
        <translation>entrée de réglage %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 to %2 s</source>
        <translation>de %1 à %2 s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the %1 %2 must lie within %3, as the limiter reports for entry %4</source>
        <translation>%1 %2 doit se situer dans la plage %3, comme le limiteur l&apos;indique pour l&apos;entrée %4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a %1 cannot be configured through USB</source>
        <translation>un %1 ne peut pas être configuré par USB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the installer name of %1 bytes must lie within the %2 bytes (UTF-8) the limiter keeps</source>
        <translation>le nom de l&apos;installateur de %1 octets doit tenir dans les %2 octets (UTF-8) que le limiteur conserve</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Nothing was stored: the limiter&apos;s present configuration could not be read (%1).</source>
        <translation>Rien n&apos;a été transféré : la configuration actuelle du limiteur n&apos;a pas pu être lue (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stopped on request before the first write</source>
        <translation>arrêté à la demande avant la première écriture</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1: the previous values</source>
        <translation>%1 : les valeurs précédentes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>settings: entries %1 the values of this store, the others the previous values (restoring failed: %2)</source>
        <translation>réglages : entrées %1 les valeurs de ce transfert, les autres les valeurs précédentes (échec de la restauration : %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the values of this store (restoring failed: %2)</source>
        <translation>%1 : les valeurs de ce transfert (échec de la restauration : %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: not known (restoring failed: %2)</source>
        <translation>%1 : inconnu (échec de la restauration : %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The previous configuration was restored.</source>
        <translation>La configuration précédente a été restaurée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restoring the previous configuration failed; the limiter holds: %1.</source>
        <translation>La restauration de la configuration précédente a échoué ; le limiteur contient : %1.</translation>
    </message>
    <message>
        <location line="-614"/>
        <source>stopped on request</source>
        <translation>arrêté à la demande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The store was stopped on request.</source>
        <translation>Le transfert a été arrêté à la demande.</translation>
    </message>
    <message>
        <location line="+364"/>
        <source>%1 were stored, but %2; the peak limiter may run some of the new values and some of the old ones: load the file again to set them all</source>
        <translation>%1 ont été transférés, mais %2 ; le limiteur de crête applique peut-être une partie des nouvelles valeurs et une partie des anciennes : chargez de nouveau le fichier pour les régler toutes</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Nothing was stored: the store was stopped on request.</source>
        <translation>Rien n&apos;a été transféré : le transfert a été arrêté à la demande.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The limiter did not answer: the installer name %1 may have been stored as the last configuration.</source>
        <translation>Le limiteur n&apos;a pas répondu : le nom de l&apos;installateur %1 a peut-être été consigné comme dernière configuration.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The last configuration is now recorded as made by %1: the limiter records every store attempt.</source>
        <translation>La dernière configuration est désormais consignée au nom de %1 : le limiteur consigne chaque tentative de transfert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>reading the settings back failed: %1</source>
        <translation>la relecture des réglages a échoué : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the limiter reports %1 settings entries, not %2</source>
        <translation>le limiteur annonce %1 entrées de réglage, et non %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings entry %1 holds %2, not %3</source>
        <translation>l&apos;entrée de réglage %1 contient %2, et non %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <source>%1 (reading back)</source>
        <translation>%1 (à la relecture)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>timeslot day %1 differs from what was sent</source>
        <translation>les plages horaires du jour %1 diffèrent de ce qui a été envoyé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>bypass %1 differs from what was sent</source>
        <translation>le bypass %1 diffère de ce qui a été envoyé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>reading the user data back failed: %1</source>
        <translation>la relecture des données utilisateur a échoué : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the limiter records the installer &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>le limiteur consigne l&apos;installateur « %1 », et non « %2 »</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the limiter&apos;s settings list ends before entry %1, which the file sets and a %2 has; read the limiter again</source>
        <translation>la liste des réglages du limiteur s&apos;arrête avant l&apos;entrée %1, que le fichier règle et qu&apos;un %2 possède ; relisez le limiteur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the installer name</source>
        <translation>le nom de l&apos;installateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the bypass calendar</source>
        <translation>le calendrier des bypass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the limiter settings</source>
        <translation>les réglages du limiteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the timeslots</source>
        <translation>les plages horaires</translation>
    </message>
</context>
<context>
    <name>CLimiterWorker</name>
    <message>
        <location filename="../session/climiterworker.cpp" line="+20"/>
        <source>Storing %1</source>
        <translation>Transfert : %1</translation>
    </message>
</context>
<context>
    <name>CPeakLimiterPage</name>
    <message>
        <location filename="../forms/peaklimiterpage.ui" line="+40"/>
        <source>&amp;Store peak limiter settings</source>
        <translation>&amp;Transférer les réglages du limiteur de crête</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak limiter settings</source>
        <translation>Réglages du limiteur de crête</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Threshold offset:</source>
        <translation>Décalage du seuil :</translation>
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
        <translation>Niveau de déclenchement :</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Attack time:</source>
        <translation>Temps d&apos;attaque :</translation>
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
        <translation>Sanction de dépassement :</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Release time:</source>
        <translation>Temps de relâchement :</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TEST!!!  Recovery:</source>
        <translation>TEST !!!  Récupération :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>in dB per minute. (default: 120dB/min == 20dB per 10sec)</source>
        <translation>en dB par minute. (par défaut : 120dB/min == 20dB par 10s)</translation>
    </message>
    <message>
        <location filename="../app/cpeaklimiterpage.cpp" line="+17"/>
        <location line="+38"/>
        <source>&amp;Store settings</source>
        <translation>&amp;Transférer les réglages</translation>
    </message>
    <message>
        <location filename="../forms/peaklimiterpage.ui" line="-162"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Écrit le nom de l&apos;installateur, le calendrier de bypass, les réglages et la table des plages horaires dans le limiteur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Switches the peak limiter on or off. Each change reaches the limiter at once; the limiter does not report these values, so the fields start from their defaults.</source>
        <translation>Active ou désactive le limiteur de crête. Chaque modification parvient aussitôt au limiteur ; celui-ci ne renvoie pas ces valeurs, les champs partent donc de leurs valeurs par défaut.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Offset of the peak limiter&apos;s threshold, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Décalage du seuil du limiteur de crête, de 0,0 à 25,5 dB. Envoyé aussitôt au limiteur.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Level at which the peak limiter starts, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Niveau à partir duquel le limiteur de crête agit, de 0,0 à 25,5 dB. Envoyé aussitôt au limiteur.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How fast the peak limiter reduces the sound, in milliseconds. Sent to the limiter at once.</source>
        <translation>Vitesse à laquelle le limiteur de crête réduit le son, en millisecondes. Envoyé aussitôt au limiteur.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Reduction after an overshoot, 0.0 to 25.5 dB. Sent to the limiter at once.</source>
        <translation>Réduction après un dépassement, de 0,0 à 25,5 dB. Envoyé aussitôt au limiteur.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>How fast the peak limiter lets the sound come back, in milliseconds. Sent to the limiter at once.</source>
        <translation>Vitesse à laquelle le limiteur de crête laisse revenir le son, en millisecondes. Envoyé aussitôt au limiteur.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Test value; it is not sent to the limiter.</source>
        <translation>Valeur de test ; elle n&apos;est pas envoyée au limiteur.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>You modified a setting. Changes are not stored until you click &quot;Store settings&quot;.</source>
        <translation>Vous avez modifié un réglage. Les modifications ne parviennent au limiteur qu&apos;après un clic sur « Transférer les réglages ».</translation>
    </message>
</context>
<context>
    <name>CReportActions</name>
    <message>
        <location filename="../app/creportactions.cpp" line="+34"/>
        <source>Connect a limiter first: the report shows the connected limiter.</source>
        <translation>Connectez d&apos;abord un limiteur : le rapport montre le limiteur connecté.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Failed to retrieve userdata.</source>
        <translation>Impossible de lire les données utilisateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read the limiter&apos;s clock.</source>
        <translation>Impossible de lire l&apos;horloge du limiteur.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The configuration report has been written to %1.</source>
        <translation>Le rapport de configuration a été écrit dans %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration report has not been written: %1</source>
        <translation>Le rapport de configuration n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print the configuration report</source>
        <translation>Imprimer le rapport de configuration</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration report has been printed.</source>
        <translation>Le rapport de configuration a été imprimé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration report could not be printed.</source>
        <translation>Le rapport de configuration n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Configuration report</source>
        <translation>Rapport de configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some pages have changes that are not stored in the Limiter.

Which configuration should the report show?</source>
        <translation>Certaines pages ont des modifications qui ne sont pas transférées dans le limiteur.

Quelle configuration le rapport doit-il montrer ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;Limiter&apos;s configuration</source>
        <translation>La configuration du &amp;limiteur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The &amp;window&apos;s configuration</source>
        <translation>La configuration de la &amp;fenêtre</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The Limiter&apos;s configuration could not be read for the report.</source>
        <translation>La configuration du limiteur n’a pas pu être lue pour le rapport.</translation>
    </message>
</context>
<context>
    <name>CService2Page</name>
    <message>
        <location filename="../forms/service2page.ui" line="+29"/>
        <source>Clear event list</source>
        <translation>Vider la liste des événements</translation>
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
        <translation>Volume :</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SetPilotToneGain:</source>
        <translation>Gain de la tonalité pilote :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>LED TEST</source>
        <translation>TEST DES LED</translation>
    </message>
    <message>
        <location filename="../app/cservicepage.cpp" line="+212"/>
        <source>Failed to set volume.</source>
        <translation>Impossible de régler le volume.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pilot gain setting programmed successfully.</source>
        <translation>Gain de la tonalité pilote programmé avec succès.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to set pilot gain setting.</source>
        <translation>Impossible de régler le gain de la tonalité pilote.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>LED test failed.</source>
        <translation>Le test des LED a échoué.</translation>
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
        <translation>Valeur :</translation>
    </message>
</context>
<context>
    <name>CTimeslotPage</name>
    <message>
        <location filename="../forms/timeslotpage.ui" line="+40"/>
        <source>Current Timeslot:</source>
        <translation>Plage horaire en cours :</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Store timeslot settings</source>
        <translation>&amp;Transférer les plages horaires</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../app/ctimeslotpage.cpp" line="+130"/>
        <source>Timeslots are not supported by this Limiter model.</source>
        <translation>Ce modèle de limiteur ne prend pas en charge les plages horaires.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Timeslot data is currently being read from the Limiter...</source>
        <translation>Lecture des plages horaires dans le limiteur en cours...</translation>
    </message>
    <message>
        <location filename="../app/ctimeslotpage.cpp" line="-99"/>
        <source>&amp;Store settings</source>
        <translation>&amp;Transférer les réglages</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, slot %2</source>
        <translation>%1, plage %2</translation>
    </message>
    <message>
        <location filename="../forms/timeslotpage.ui" line="-46"/>
        <source>Writes the installer&apos;s name, the bypass calendar, the settings and the timeslot table to the limiter.</source>
        <translation>Écrit le nom de l&apos;installateur, le calendrier de bypass, les réglages et la table des plages horaires dans le limiteur.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drag a handle sideways to move a start, drag a step up or down to change its level, double-click a step to type it, click a day&apos;s name to copy another day. Ctrl+Z undoes.</source>
        <translation>Faites glisser une poignée de côté pour déplacer un début, une marche vers le haut ou le bas pour changer son niveau, double-cliquez sur une marche pour le saisir, cliquez sur le nom d&apos;un jour pour copier un autre jour. Ctrl+Z annule.</translation>
    </message>
</context>
<context>
    <name>CTimeslotTable</name>
    <message>
        <location filename="../document/ctimeslottable.cpp" line="+122"/>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mute</source>
        <translation>coupé</translation>
    </message>
</context>
<context>
    <name>CTimeslotsPainter</name>
    <message>
        <location filename="../widgets/ctimeslotspainter.cpp" line="+27"/>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
</context>
<context>
    <name>CTimeslotsWidget</name>
    <message>
        <location filename="../widgets/ctimeslotswidget.cpp" line="+198"/>
        <source>Clone from %1</source>
        <translation>Copier depuis %1</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Set reduction level</source>
        <translation>Régler l&apos;atténuation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set reduction level for %1, slot %2.</source>
        <translation>Régler l&apos;atténuation pour %1, plage %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <location line="-463"/>
        <location line="+261"/>
        <source>Timeslots of the week</source>
        <translation>Plages horaires de la semaine</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>%1, slot %2: from %3, %4</source>
        <translation>%1, plage %2 : à partir de %3, %4</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <location filename="../app/cuserprompts.cpp" line="+126"/>
        <source>&amp;Store</source>
        <translation>&amp;Transférer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Keep the changes</source>
        <translation>&amp;Garder les modifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Discard the changes</source>
        <translation>&amp;Rejeter les modifications</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <location filename="../forms/welcomepage.ui" line="+68"/>
        <source>This Limiter was last configured on:</source>
        <translation>Ce limiteur a été configuré pour la dernière fois le :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>by certified installer:</source>
        <translation>par l&apos;installateur certifié :</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Dear user,

With this configuration tool you can browse the current Limiter settings.

To change settings, press the unlock button below. The Limiter remembers who unlocked it in order to apply changes: your name as certified installer is stored in the Limiter together with the date and time of the first change you store.</source>
        <translation>Madame, Monsieur,

Cet outil de configuration vous permet de consulter les réglages actuels du limiteur.

Pour modifier les réglages, appuyez sur le bouton de déverrouillage ci-dessous. Le limiteur garde la trace de qui l&apos;a déverrouillé pour le modifier : votre nom d&apos;installateur certifié y est consigné avec la date et l&apos;heure de la première modification transférée.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Unlock the limiter in order to modify settings</source>
        <translation>&amp;Déverrouiller le limiteur pour modifier les réglages</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What this computer read from and stored into this limiter, newest first.</source>
        <translation>Ce que cet ordinateur a lu dans ce limiteur et lui a transféré, le plus récent d&apos;abord.</translation>
    </message>
    <message>
        <location filename="../app/cwelcomepage.cpp" line="+54"/>
        <location line="+36"/>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation>Ce modèle de limiteur ne se configure pas par USB.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unlock the limiter</source>
        <translation>Déverrouiller le limiteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation>Le limiteur consigne qui modifie ses réglages.
Nom de l&apos;installateur certifié :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation>Le nom de l&apos;installateur est nécessaire pour déverrouiller le limiteur.</translation>
    </message>
    <message>
        <location filename="../forms/welcomepage.ui" line="-27"/>
        <source>&amp;Export report…</source>
        <translation>&amp;Exporter le rapport…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Compare with file…</source>
        <translation>&amp;Comparer avec un fichier…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compares the limiter with a configuration file, as storing the file would leave it. Writes nothing.</source>
        <translation>Compare le limiteur avec un fichier de configuration, tel que le transfert du fichier le laisserait. N&apos;écrit rien.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Asks for your name; the limiter records it with the date of the first change you store.</source>
        <translation>Demande votre nom ; le limiteur le consigne avec la date de la première modification que vous transférez.</translation>
    </message>
</context>
<context>
    <name>CWindowHistory</name>
    <message>
        <location filename="../app/cwindowhistory.cpp" line="+146"/>
        <source>Store cut short</source>
        <translation>Transfert interrompu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store that configuration again, restore the one the limiter held before it, or keep what the limiter holds now?</source>
        <translation>Transférer de nouveau cette configuration, rétablir celle que le limiteur contenait avant, ou garder ce qu&apos;il contient maintenant ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store it again</source>
        <translation>La transférer de nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restore the previous one</source>
        <translation>Rétablir la précédente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep what it holds</source>
        <translation>Garder ce qu&apos;il contient</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+40"/>
        <source>The Limiter went away while the question was open; nothing was settled.</source>
        <translation>Le limiteur a disparu pendant la question ; rien n&apos;a été réglé.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The history could not record the settlement: %1</source>
        <translation>L&apos;historique n&apos;a pas pu consigner le règlement : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The store cut short is settled: the limiter keeps what it holds.</source>
        <translation>Le transfert interrompu est réglé : le limiteur garde ce qu&apos;il contient.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unlock the limiter</source>
        <translation>Déverrouiller le limiteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation>Le limiteur consigne qui modifie ses réglages.
Nom de l&apos;installateur certifié :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation>Le nom de l&apos;installateur est nécessaire pour déverrouiller le limiteur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation>Le nom de l&apos;installateur est trop long pour le limiteur (%1 octets au plus en UTF-8).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Record %1 holds no configuration that can be loaded (%2).</source>
        <translation>L&apos;entrée %1 ne contient aucune configuration qui puisse être chargée (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record %1 of the history has been loaded into the window. Do you want to store all settings in the limiter now?</source>
        <translation>L&apos;entrée %1 de l&apos;historique a été chargée dans la fenêtre. Voulez-vous transférer maintenant tous les réglages dans le limiteur ?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Connect a limiter first: the history lists the connected limiter&apos;s records.</source>
        <translation>Connectez d&apos;abord un limiteur : l&apos;historique liste les entrées du limiteur connecté.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no history to show: the database %1 cannot be used.</source>
        <translation>Il n&apos;y a pas d&apos;historique à afficher : la base %1 est inutilisable.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>history record %1</source>
        <translation>entrée %1 de l&apos;historique</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../forms/mainwindow.ui" line="+20"/>
        <source>ZELVO Limiter configuration - v3.0</source>
        <translation>Configuration du limiteur ZELVO - v3.0</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Welcome</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Limiter
settings</source>
        <translation>Limiteur</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Peak limiter
settings</source>
        <translation>Limiteur
de crête</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Timeslot
settings</source>
        <translation>Plages
horaires</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bypass
calendar</source>
        <translation>Bypass</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Madame, Monsieur,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Une mise à jour &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;critique&lt;/span&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt; du micrologiciel est nécessaire pour ce limiteur. Veuillez contacter ZELVO pour faire mettre à jour le micrologiciel :&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Téléphone : +31 (0)20 555 0142&lt;br/&gt;E-mail : &lt;a href=&quot;mailto:support@zelvo.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;support@zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;br/&gt;Web : &lt;a href=&quot;https://www.zelvo.example/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;www.zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Veuillez agréer nos salutations distinguées,&lt;br/&gt;&lt;br/&gt;L’équipe ZELVO&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="+117"/>
        <location line="+217"/>
        <source>Inverted lines detected!</source>
        <translation>Inversion de lignes détectée !</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The limiter&apos;s detector finds its input and output cables swapped. Check the cabling at the limiter; this field goes away when the limiter no longer detects it.</source>
        <translation>Le détecteur du limiteur trouve les câbles d&apos;entrée et de sortie inversés. Vérifiez le câblage du limiteur ; cette indication disparaît dès que le limiteur ne le détecte plus.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Limiter is in use by another program.</source>
        <translation>Le limiteur est utilisé par un autre programme.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Connected to Limiter.</source>
        <translation>Connecté au limiteur.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Could not connect to Limiter.</source>
        <translation>Connexion au limiteur impossible.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Firmware: %1</source>
        <translation>Micrologiciel : %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Bypass %1 is not valid. Please fix the error.</source>
        <translation>Le bypass %1 n&apos;est pas valide. Corrigez l&apos;erreur.</translation>
    </message>
    <message>
        <location line="-354"/>
        <source>The Limiter did not take the new value.</source>
        <translation>Le limiteur n&apos;a pas pris en compte la nouvelle valeur.</translation>
    </message>
    <message>
        <location filename="../forms/mainwindow.ui" line="-395"/>
        <source>Who configured the limiter last; unlock the limiter here to change it.</source>
        <translation>Qui a configuré le limiteur en dernier ; déverrouillez ici le limiteur pour le modifier.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Limiter settings, front-panel control, the limiter&apos;s clock and configuration files.</source>
        <translation>Réglages du limiteur, commande de la face avant, horloge du limiteur et fichiers de configuration.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Settings of the fast peak limiter.</source>
        <translation>Réglages du limiteur de crête rapide.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The week&apos;s timeslots and their levels.</source>
        <translation>Les plages horaires de la semaine et leurs niveaux.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Periods in which the limiter is bypassed.</source>
        <translation>Périodes pendant lesquelles le limiteur est en bypass.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Service page: the limiter&apos;s internal levels and their plot.</source>
        <translation>Page de service : les niveaux internes du limiteur et leur courbe.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Service page: the limiter&apos;s event list.</source>
        <translation>Page de service : la liste des événements du limiteur.</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="+68"/>
        <source>Storing into the Limiter; the window closes when the store has finished.</source>
        <translation>Transfert dans le limiteur en cours ; la fenêtre se fermera à la fin du transfert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+167"/>
        <source>Changes not stored</source>
        <translation>Modifications non transférées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Limiter %1 (serial number %2) is back. Store the changes that were not stored yet?</source>
        <translation>Le limiteur %1 (numéro de série %2) est de retour. Transférer les modifications pas encore transférées ?</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Reading the Limiter was cancelled; it is read again at the next attempt.</source>
        <translation>La lecture du limiteur a été annulée ; il sera relu à la prochaine tentative.</translation>
    </message>
</context>
</TS>
