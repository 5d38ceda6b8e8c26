#include "cctlarguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

CCtlArguments::Result CCtlArguments::Refuse(const QString& error)
{
    m_strError = error;
    return Invalid;
}

CCtlArguments::Result CCtlArguments::Parse(const QStringList& arguments)
{
    // --help and --version answer whatever else the line holds, as long as they come before "--".
    for (int i = 1; i < arguments.size(); ++i)
    {
        const QString& word = arguments.at(i);
        if (word == QLatin1String("--"))
            break;
        if (word == QLatin1String("--help") || word == QLatin1String("-h"))
            return Help;
        if (word == QLatin1String("--version"))
            return Version;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption identify(QStringList{QStringLiteral("i"), QStringLiteral("identify")});
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption installer(QStringLiteral("installer"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption device(QStringLiteral("device"), QString(), QStringLiteral("NODE"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    const QCommandLineOption history(QStringLiteral("history"), QString(), QStringLiteral("LOCATION"));
    const QCommandLineOption serial(QStringLiteral("serial"), QString(), QStringLiteral("SERIAL"));
    const QCommandLineOption showId(QStringLiteral("show"), QString(), QStringLiteral("ID"));
    const QCommandLineOption exportId(QStringLiteral("export"), QString(), QStringLiteral("ID"));
    const QCommandLineOption storeAgain(QStringLiteral("store-again"));
    const QCommandLineOption restorePrevious(QStringLiteral("restore-previous"));
    const QCommandLineOption dismiss(QStringLiteral("dismiss"));
    parser.addOptions({identify, json, installer, device, from, quiet, history, serial, showId, exportId,
                       storeAgain, restorePrevious, dismiss});

    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("limiterctl")} : arguments))
        return Refuse(parser.errorText() + tr(" (limiterctl --help lists the commands)"));
    const QStringList words = parser.positionalArguments();
    if (words.size() == 1 && words.first() == QLatin1String("help"))
        return Help;
    if (words.isEmpty())
        return NoCommand;
    const QString command = words.first();

    for (const QString& value : parser.values(device))
        if (value.isEmpty())
            return Refuse(tr("--device needs a node, for example /dev/hidraw1"));
    if (parser.values(device).size() > 1)
        return Refuse(tr("--device may be given once"));

    const QString list = QStringLiteral("list");
    const QString show = QStringLiteral("show");
    const QString syncClock = QStringLiteral("sync-clock");
    const QString save = QStringLiteral("save");
    const QString load = QStringLiteral("load");
    const QString diff = QStringLiteral("diff");
    const QString report = QStringLiteral("report");
    const QString historyCommand = QStringLiteral("history");
    const QString recover = QStringLiteral("recover");
    if (command != list && command != show && command != syncClock && command != save && command != load &&
        command != diff && command != report && command != historyCommand && command != recover)
        return Refuse(tr("unknown command \"%1\" (limiterctl --help lists the commands)").arg(command));
    if (parser.values(history).size() > 1 || (parser.isSet(history) && parser.value(history).isEmpty()))
        return Refuse(tr("--history needs one location: a SQLite file or postgresql://…"));
    if (command == historyCommand)
    {
        for (const QCommandLineOption* o : {&serial, &showId, &exportId})
            if (parser.values(*o).size() > 1)
                return Refuse(tr("--%1 may be given once").arg(o->names().last()));
        if (int(parser.isSet(serial)) + int(parser.isSet(showId)) + int(parser.isSet(exportId)) > 1)
            return Refuse(tr("history takes one of --serial, --show and --export"));
        for (const QCommandLineOption* o : {&showId, &exportId})
            if (parser.isSet(*o))
            {
                bool number = false;
                const qint64 id = parser.value(*o).toLongLong(&number);
                if (!number || id <= 0)
                    return Refuse(
                        tr("--%1 needs the number of a record, as history lists it").arg(o->names().last()));
                (o == &showId ? m_nShowId : m_nExportId) = id;
            }
        if (parser.isSet(exportId) && (words.size() < 2 || words.at(1).isEmpty()))
            return Refuse(tr("history --export needs the file to write: history --export ID FILE.vrk"));
        if (words.size() > (parser.isSet(exportId) ? 2 : 1))
            return Refuse(tr("%1 takes no argument \"%2\"").arg(command, words.last()));
        if (parser.isSet(json) && (parser.isSet(showId) || parser.isSet(exportId)))
            return Refuse(tr("--json applies to the list of records only"));
        m_strFile = parser.isSet(exportId) ? words.at(1) : QString();
        m_strSerial = parser.value(serial);
    }
    else
    {
        for (const QCommandLineOption* o : {&serial, &showId, &exportId})
            if (parser.isSet(*o))
                return Refuse(tr("--%1 does not apply to %2").arg(o->names().last(), command));
    }
    const int settlements =
        int(parser.isSet(storeAgain)) + int(parser.isSet(restorePrevious)) + int(parser.isSet(dismiss));
    if (command == recover)
    {
        if (settlements != 1)
            return Refuse(tr("recover needs one of --store-again, --restore-previous and --dismiss"));
        m_Settle = parser.isSet(storeAgain)        ? SettleStoreAgain
                   : parser.isSet(restorePrevious) ? SettleRestorePrevious
                                                   : SettleDismiss;
        if (words.size() > 1)
            return Refuse(tr("%1 takes no argument \"%2\"").arg(command, words.last()));
    }
    else if (settlements > 0)
        return Refuse(tr("--store-again, --restore-previous and --dismiss apply to recover only"));
    const bool takesFile = command == save || command == load || command == diff || command == report;
    if (command == report && (words.size() < 2 || words.at(1).isEmpty()))
        return Refuse(tr("report needs the file to write: report FILE.pdf"));
    if (takesFile && (words.size() < 2 || words.at(1).isEmpty()))
        return Refuse(tr("%1 needs the configuration file: %1 FILE").arg(command));
    if (command != historyCommand && words.size() > (takesFile ? 2 : 1))
        return Refuse(tr("%1 takes no argument \"%2\"").arg(command, words.last()));
    // An option of another command is a mistake, not something to ignore.
    const struct
    {
        const QCommandLineOption& option;
        const QString& owner;
        const QString* other;
    } owned[] = {{identify, list, nullptr},
                 {json, show, &historyCommand},
                 {installer, syncClock, &load},
                 {from, report, nullptr}};
    for (const auto& o : owned)
        if (parser.isSet(o.option) && command != o.owner && (!o.other || command != *o.other) &&
            !(&o.option == &installer && command == recover))
            return Refuse(tr("--%1 does not apply to %2").arg(o.option.names().last(), command));

    if (command == syncClock || command == load || (command == recover && m_Settle != SettleDismiss))
    {
        if (!parser.isSet(installer))
            return Refuse(tr("%1 needs --installer NAME, the name the limiter records").arg(command));
        if (parser.values(installer).size() > 1)
            return Refuse(tr("--installer may be given once"));
    }

    m_strCommand = command;
    if (command != historyCommand)
        m_strFile = takesFile ? words.at(1) : QString();
    m_strHistory = parser.value(history);
    m_strInstaller = parser.value(installer);
    m_strNode = parser.value(device);
    m_bJson = parser.isSet(json);
    m_bIdentify = parser.isSet(identify);
    m_bQuiet = parser.isSet(quiet);
    m_strFrom = parser.value(from);
    return Parsed;
}
