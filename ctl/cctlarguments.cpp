/*
 * Turns the words of a limiterctl command line into one checked command with its options. Parse
 * first looks for a request for help or the version, then lets a Qt parser that knows the options
 * of all commands split the line, and then holds the result against the command's row in
 * CCtlCommandTable. The first check that fails goes through Refuse, which keeps the message and
 * ends the parse as Invalid. Some members are set before the last checks have run, so they
 * describe a complete command only when Parse returns Parsed.
 */
#include "cctlarguments.h"

#include "cctlcommandtable.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

// Returning Invalid from here lets each failing check set its message and leave Parse in one
// statement.
CCtlArguments::Result CCtlArguments::Refuse(const QString& error)
{
    m_strError = error;
    return Invalid;
}

// The first element is taken as the program name and is not examined. The order of the checks
// decides which message a line with several mistakes gets.
CCtlArguments::Result CCtlArguments::Parse(const QStringList& arguments)
{
    // --help and --version answer whatever else the line holds, as long as they come before "--".
    for (int i = 1; i < arguments.size(); ++i)
    {
        const QString& word = arguments.at(i);
        // Words after "--" are operands, so a file named --help can still be given there.
        if (word == QLatin1String("--"))
            break;
        if (word == QLatin1String("--help") || word == QLatin1String("-h"))
            return Help;
        if (word == QLatin1String("--version"))
            return Version;
    }

    // Every option any command takes is known to the parser; which command may
    // use which is checked against the command's row below.
    QCommandLineParser parser;
    // A word such as -ab is read as -a -b, not as a long option named ab.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const auto names = [](const CCtlCommandTable::Option& o)
    {
        QStringList n;
        if (o.shortName)
            n << QLatin1String(o.shortName);
        return n << QLatin1String(o.name);
    };
    const auto option = [&names](const CCtlCommandTable::Option& o)
    {
        // A row without a value name describes a plain flag; with one, the option demands a value.
        return o.valueName ? QCommandLineOption(names(o), QString(), QLatin1String(o.valueName))
                           : QCommandLineOption(names(o));
    };
    for (const CCtlCommandTable::Option& o : CCtlCommandTable::GlobalOptions())
        parser.addOption(option(o));
    for (const CCtlCommandTable::Option* o : CCtlCommandTable::OwnedOptions())
        parser.addOption(option(*o));
    const QString device = QStringLiteral("device");

    // The parser expects a program name in front, so an empty list gets one and ends as NoCommand
    // below.
    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("limiterctl")} : arguments))
        return Refuse(parser.errorText() + tr(" (limiterctl --help lists the commands)"));
    const QStringList words = parser.positionalArguments();
    // Only a lone "help" counts; with a second word it is looked up as a command like any other.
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

    const QString history = QStringLiteral("history");
    // Given twice is refused, and so is an empty value, as in --history= with nothing behind it.
    if (parser.values(history).size() > 1 || (parser.isSet(history) && parser.value(history).isEmpty()))
        return Refuse(tr("--history needs one location: a SQLite file or postgresql://…"));

    const CCtlCommandTable::Command* row = CCtlCommandTable::Find(command);
    if (!row)
        return Refuse(tr("unknown command \"%1\" (limiterctl --help lists the commands)").arg(command));
    // An operand tied to an option is expected only when that option is set; one without such a
    // tie is always expected.
    const bool takesFile =
        row->operand != nullptr && (!row->operandWith || parser.isSet(QLatin1String(row->operandWith->name)));
    if (takesFile && (words.size() < 2 || words.at(1).isEmpty()))
    {
        // Not every row's text has a place for the command, and QString::arg warns when it finds
        // no placeholder.
        const QString text = tr(row->missingOperand);
        return Refuse(text.contains(QLatin1String("%1")) ? text.arg(command) : text);
    }
    // The command itself is counted, hence 2 with a file and 1 without. The message names the last
    // word, so three surplus words report the third.
    if (words.size() > (takesFile ? 2 : 1))
        return Refuse(tr("%1 takes no argument \"%2\"").arg(command, words.last()));
    // An option of another command is a mistake, not something to ignore.
    for (const CCtlCommandTable::Option* o : CCtlCommandTable::OwnedOptions())
        if (parser.isSet(QLatin1String(o->name)) && !row->Takes(*o))
            return Refuse(tr("--%1 does not apply to %2").arg(QLatin1String(o->name), command));
    if (!row->oneOf.empty())
    {
        QStringList choices;
        int given = 0;
        for (const CCtlCommandTable::Option* o : row->oneOf)
        {
            choices << QStringLiteral("--") + QLatin1String(o->name);
            // Counts different options, not repeats: the same choice given twice still adds one.
            given += int(parser.isSet(QLatin1String(o->name)));
        }
        // None and more than one are refused alike, with the full list of choices.
        if (given != 1)
            return Refuse(tr("%1 needs one of %2").arg(command, choices.join(QStringLiteral(", "))));
    }
    if (command == history)
    {
        const QString serial = QStringLiteral("serial");
        const QString showId = QStringLiteral("show");
        const QString exportId = QStringLiteral("export");
        for (const QString& o : {serial, showId, exportId})
            if (parser.values(o).size() > 1)
                return Refuse(tr("--%1 may be given once").arg(o));
        // All three may be absent; it is their combination that is refused.
        if (int(parser.isSet(serial)) + int(parser.isSet(showId)) + int(parser.isSet(exportId)) > 1)
            return Refuse(tr("history takes one of --serial, --show and --export"));
        for (const QString& o : {showId, exportId})
            if (parser.isSet(o))
            {
                bool number = false;
                const qint64 id = parser.value(o).toLongLong(&number);
                // Text such as 12x and numbers too large for 64 bits clear the flag, and 0 or -3
                // fail the range test, so an id stored from here is positive.
                if (!number || id <= 0)
                    return Refuse(tr("--%1 needs the number of a record, as history lists it").arg(o));
                (o == showId ? m_nShowId : m_nExportId) = id;
            }
        if (parser.isSet(QStringLiteral("json")) && (parser.isSet(showId) || parser.isSet(exportId)))
            return Refuse(tr("--json applies to the list of records only"));
        m_strSerial = parser.value(serial);
    }
    // The first option set in this order wins; with none of them the value is SettleNone.
    m_Settle = parser.isSet(QStringLiteral("store-again"))        ? SettleStoreAgain
               : parser.isSet(QStringLiteral("restore-previous")) ? SettleRestorePrevious
               : parser.isSet(QStringLiteral("dismiss"))          ? SettleDismiss
                                                                  : SettleNone;

    // The requirement is dropped when the row names an option that replaces it and that option is
    // set.
    if (row->required && !(row->requiredUnless && parser.isSet(QLatin1String(row->requiredUnless->name))))
    {
        const QString name = QLatin1String(row->required->name);
        if (!parser.isSet(name))
            return Refuse(tr("%1 needs --installer NAME, the name the limiter records").arg(command));
        if (parser.values(name).size() > 1)
            return Refuse(tr("--installer may be given once"));
    }

    const QString installer = QStringLiteral("installer");
    const QString json = QStringLiteral("json");
    const QString identify = QStringLiteral("identify");
    const QString quiet = QStringLiteral("quiet");
    const QString from = QStringLiteral("from");
    // From here on nothing can be refused. Options that were not given leave empty strings, and so
    // does the file of a command that takes none.
    m_strCommand = command;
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
