<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>CBypassPage</name>
    <message>
        <source>Current Bypass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- bp --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store bypass settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: black;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypasses are not supported by this Limiter model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass data is currently being read from the Limiter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypasses are not support by this Limiter model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve bypass settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set bypass calender.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass %1 is not valid. Please fix the error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to transfer bypass data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to store bypass data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypasses programmed succesfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBypassWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLabel {
	color: white;
}
QLabel#labelFeedback {
	color: red;
}
QCheckBox {
	background-color: transparent;
	color: white;
}
#labelBypassNo {
	font: bold 22pt &quot;Arial&quot;;
}
#frameBypassPanel {
	border: 2px solid grey;
	border-radius: 10px;
	background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(72, 72, 72), stop:1 black);
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd-MM-yy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- feedback --</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigFileActions</name>
    <message>
        <source>Zelvo Limiter files (*.vrk);;All files (*.* *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Bypass setting detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration has not been saved!

Bypass %1 is not valid. Please fix the error first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Zelvo Limiter file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter configuration has been saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter configuration has not been saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zelvo Limiter file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Limiter configuration file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store settings into limiter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file has been read successfully. Do you want to store all settings in the limiter now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFrontPanelVrkLimiterWidget</name>
    <message>
        <source>Front panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#labelFrontcovertextLimiter {
	font: bold 36pt &quot;Arial&quot;;
}
#labelFrontcovertextLimiterModel {
	font: bold 14pt &quot;Arial&quot;;
}
#labelCurrentReduction {
	color: red;
	font: bold 18pt &quot;Arial&quot;;
}
QFrame#frameFrontPanel {
	border: 3px solid grey;
	border-radius: 10px;
	background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 lightgrey, stop:1 grey);
}
QLCDNumber {
	color: yellow;
	background-color: gray;
}
CVuMeter QLabel, CVuMeter QwtThermo {
	font: 8pt;
}
CLed {
	min-width: 20px;
	max-width: 20px;
	min-height: 20px;
	max-height: 20px;
}
CLed,#ledDetect,#ledLevelOk {
	color: green;
}
CLed,#ledOverload,#ledSanction {
	color: red;
}
CLed,#ledTS1,#ledTS2,#ledTS3,#ledReduction,#ledWarning,#ledBypass {
	color: yellow;
}
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIMITER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VRK-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeslot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ts1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ts2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ts3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDdB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left [dB]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right [dB]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level [dB]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast [dB]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLimiterSettingsPage</name>
    <message>
        <source>You modified a setting. Changes are not saved until you click &quot;Store settings&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store limiter settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local system time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--current time --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--current date --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ynchronize limiter with time &amp;&amp; date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic update for Daylight Saving Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front panel control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable front panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable front panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range adjusts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[--dB]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound level range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE music mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanction &amp;time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanction &amp;reset time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone weight &amp;filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; restore limiter configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve current settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set limiter settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter settings programmed succesfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter clock is now synchronized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to synchronize the limiter clock.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPeakLimiterPage</name>
    <message>
        <source>&amp;Store peak limiter settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak limiter settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overshoot sanction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST!!!  Recovery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in dB per minute. (default: 120dB/min == 20dB per 10sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You modified a setting. Changes are not saved until you click &quot;Store settings&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CService2Page</name>
    <message>
        <source>Clear event list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CServicePage</name>
    <message>
        <source>TIMESLOT_REDUCTION_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THRESHOLD_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUTLEVEL_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTERNALATTENUATION_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT_PEAK_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT_PEAK_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGE_PEAK_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST_PEAK_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERSHOOT_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REDUCTION_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTALREDUCTION_DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIC_AVERAGE_PEAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIC_DETECT_ADC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetVolume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetPilotToneGain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot gain setting programmed succesfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set pilot gain setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED test failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSpinboxDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeslotPage</name>
    <message>
        <source>Current Timeslot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- ts --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store timeslot settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeslots are not supported by this Limiter model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeslot data is currently being read from the Limiter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeslots are not support by this Limiter model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve timeslot settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set timeslots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to transfer timeslot data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to store timeslot data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeslots programmed succesfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>This Limiter was last configured on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- time + date --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by certified installer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- name --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dear user,

With this configuration tool you can browse the current Limiter settings.

To change settings, press the unlock button below. The Limiter remembers who unlocked it in order to apply changes: your name as certified installer is stored in the Limiter together with the date and time of the first change you store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unlock the limiter in order to modify settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Limiter model cannot be configured through USB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve userdata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock the limiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Limiter records who changes its settings.
Name of the certified installer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An installer name is required to unlock the Limiter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ZELVO Limiter configuration - v3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton {
    color: white;
    font: bold;
    background-color: green;
    border: 3px solid black;
    border-radius: 5px;
    padding: 2px 10px;
}
QPushButton:disabled {
    color: grey;
    background-color: lightgrey;
    border: 3px solid grey;
}
QPushButton:pressed {
    background-color: white;
}
QPushButton:flat {
    border: none;
}
QPushButton:default {
    border: 4px solid black;
}
QPushButton#pushButtonPause:checked {
    background-color: red;
}
QLabel#labelLimiterWarning, QLabel#labelSpeechLimiterWarning {
    font: bold 12pt &quot;Arial&quot;;
    border: 3px solid red;
    border-radius: 10px;
}
QFrame#frameCurrentUserdata, QFrame#frameWelcomeText {
    border: 3px solid grey;
    border-radius: 10px;
}
QSpinBox#spinBoxSpeechLimiterLinearShrinkPerMinute {
    color: white;
    font: bold 14pt &quot;Arial&quot;;
    background-color: orange;
}
QScrollBar:vertical {
    width: 26px;
    margin: 21px 3px 21px 3px;
    border: 1px solid grey;
}
QScrollBar::handle:vertical {
    background-color: #006df0;
    min-height: 20px;
}
QScrollBar::sub-line:vertical {
    height: 20px;
    width: 20px;
    subcontrol-position: top;
    subcontrol-origin: margin;
}
QScrollBar::add-line:vertical {
    height: 20px;
    width: 20px;
    subcontrol-position: bottom;
    subcontrol-origin: margin;
}
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {
    background-color: black;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width: 100px; height: 100px; max-height: 100px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter
settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width: 100px; max-height: 100px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak limiter
settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeslot
settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass
calender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEBUG2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFrame#frameWarningTextV40 {
    border: 4px solid red;
    border-radius: 20px;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 lightgrey, stop: 1 grey);
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Dear user,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;There is a &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;critical&lt;/span&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt; firmware update required for this Limiter. Please contact ZELVO to have the firmware updated:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Telephone: +31 (0)20 555 0142&lt;br/&gt;E-mail: &lt;a href=&quot;mailto:support@zelvo.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;support@zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.zelvo.example/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;www.zelvo.example&lt;/span&gt;&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Best regards,&lt;br/&gt;&lt;br/&gt;The ZELVO team&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted lines detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to Limiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to Limiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve system information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Limiter changed or went away while the name was asked. It stays locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer name is too long for the Limiter (at most %1 bytes in UTF-8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiter is now unlocked. Changes can be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to store user data. Limiter is now locked again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All limiter settings programmed succesfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
