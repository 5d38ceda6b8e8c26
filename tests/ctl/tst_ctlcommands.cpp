// limiterctl's command table against what tells users about the commands: the
// parser and --help read it; the bash completion, the manual page and
// docs/limiterctl.md are written by hand and must name the same commands with
// the same options.
#include "cctlarguments.h"
#include "cctlcommandtable.h"
#include "climiterctl.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace
{
// ZELVO_SOURCE_DIR has to be a string literal, since it is joined to the slash at compile time.
QString SourceFile(const char* Name)
{
    return QStringLiteral(ZELVO_SOURCE_DIR "/") + QLatin1String(Name);
}

// A file that cannot be opened gives an empty string, so the callers check the text or its line
// count before they compare anything.
QString ReadText(const char* Name)
{
    QFile file(SourceFile(Name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QSet<QString> Names()
{
    QSet<QString> names;
    for (const CCtlCommandTable::Command& command : CCtlCommandTable::Commands())
        names << QLatin1String(command.name);
    return names;
}

// The long options a command takes, "--json", the options of every command included.
QSet<QString> OptionsOf(const CCtlCommandTable::Command& Command)
{
    // This one is put in by hand; in a set it does no harm if the table names it too.
    QSet<QString> options{QStringLiteral("--help")};
    for (const CCtlCommandTable::Option& o : CCtlCommandTable::GlobalOptions())
        options << QStringLiteral("--") + QLatin1String(o.name);
    for (const CCtlCommandTable::Option* o : Command.options)
        options << QStringLiteral("--") + QLatin1String(o->name);
    return options;
}

// One roff request line as it reads: fonts alternate without spaces, quotes group.
QString RoffText(const QString& Line)
{
    QString text = Line;
    // For example, .BI "load " file " \-\-installer " NAME loses its request, its \- become plain
    // hyphens, and the loop below joins the rest to load file --installer NAME.
    text.remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+ ?")));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QString joined;
    bool quoted = false;
    for (const QChar c : text)
    {
        // A quote mark switches the state and is itself dropped, so a space is kept only between
        // two of them.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c != QLatin1Char(' ') || quoted)
            joined += c;
    }
    return joined;
}
} // namespace

class TestCtlCommands : public QObject
{
    Q_OBJECT

private slots:
    void parserTakesEveryRow();
    void helpListsEveryRow();
    void completion();
    void manualPage();
    void guide();
};

// Builds a short valid line from the row's own fields and expects it to parse, then adds one
// foreign option at a time and expects a refusal that names the command.
void TestCtlCommands::parserTakesEveryRow()
{
    for (const CCtlCommandTable::Command& command : CCtlCommandTable::Commands())
    {
        const QString name = QLatin1String(command.name);
        QStringList args{QStringLiteral("limiterctl"), name};
        // Where operandWith is set the file is left out, and the line must parse without it.
        if (command.operand && !command.operandWith)
            args << QStringLiteral("file");
        if (!command.oneOf.empty())
            args << QStringLiteral("--") + QLatin1String(command.oneOf.front()->name);
        if (command.required)
            args << QStringLiteral("--") + QLatin1String(command.required->name) << QStringLiteral("Jane");
        CCtlArguments parsed;
        QCOMPARE(int(parsed.Parse(args)), int(CCtlArguments::Parsed));
        QCOMPARE(parsed.Command(), name);
        QVERIFY(command.create);
        // An option of no command of its own is refused.
        for (const CCtlCommandTable::Option* o : CCtlCommandTable::OwnedOptions())
            if (!command.Takes(*o))
            {
                CCtlArguments other;
                QStringList withOption = args;
                withOption << QStringLiteral("--") + QLatin1String(o->name);
                // An option that takes a value gets one, so the refusal cannot be about a missing
                // value.
                if (o->valueName)
                    withOption << QStringLiteral("x");
                QCOMPARE(int(other.Parse(withOption)), int(CCtlArguments::Invalid));
                QVERIFY2(other.Error().contains(QStringLiteral("does not apply to ") + name),
                         qPrintable(other.Error()));
            }
    }
    // A name without a row is refused, never run as another command.
    CCtlArguments unknown;
    // Apart from the misspelt name this is a complete load line, so only the name can be the
    // reason.
    QCOMPARE(int(unknown.Parse({QStringLiteral("limiterctl"), QStringLiteral("lod"), QStringLiteral("f"),
                                QStringLiteral("--installer"), QStringLiteral("Jane")})),
             int(CCtlArguments::Invalid));
    QVERIFY2(unknown.Error().contains(QStringLiteral("unknown command \"lod\"")),
             qPrintable(unknown.Error()));
}

void TestCtlCommands::helpListsEveryRow()
{
    const QString help = CLimiterCtl::UsageText();
    // The line break and indent before the synopsis and the space after it tie the match to the
    // start of a help entry; a mention inside a sentence does not count.
    for (const CCtlCommandTable::Command& command : CCtlCommandTable::Commands())
        QVERIFY2(help.contains(QStringLiteral("\n  ") + QLatin1String(command.synopsis) + QLatin1Char(' ')),
                 command.name);
    QVERIFY(help.contains(QStringLiteral("--quiet")));
}

// The completion run in bash: the commands offered first, then each command's options.
void TestCtlCommands::completion()
{
    const QString library = QStringLiteral("/usr/share/bash-completion/bash_completion");
    QVERIFY2(QFile::exists(library), "bash-completion is not installed");
    // The script ends with status 3 if either file cannot be loaded. complete_line fills the
    // variables bash itself would set, calls the completion function directly and prints its
    // offers on one line. COMP_CWORD is the index of the last word: limiterctl followed by an
    // empty word gives 1.
    QString script = QStringLiteral("source %1 && source %2 || exit 3\n"
                                    "complete_line() {\n"
                                    "  COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                    "  COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()\n"
                                    "  _limiterctl; echo \"${COMPREPLY[*]}\"\n"
                                    "}\n"
                                    "complete_line limiterctl ''\n")
                         .arg(library, SourceFile("packaging/limiterctl.bash-completion"));
    // The calls follow the order of the table, so after the first output line each line belongs to
    // the next row.
    for (const CCtlCommandTable::Command& command : CCtlCommandTable::Commands())
        script += QStringLiteral("complete_line limiterctl %1 --\n").arg(QLatin1String(command.name));
    QProcess bash;
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    QVERIFY(bash.waitForFinished(60000));
    QCOMPARE(bash.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'));
    // There must be one line for the names and one per row, or the lines.at() calls below would
    // run past the end.
    QVERIFY(lines.size() > static_cast<int>(CCtlCommandTable::Commands().size()));
    const auto words = [](const QString& Line)
    {
        const QStringList list = Line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(list.begin(), list.end());
    };
    QCOMPARE(words(lines.at(0)), Names() | QSet<QString>{QStringLiteral("help")});
    int line = 1;
    // The sets must be equal, so an option too many fails just like a missing one.
    for (const CCtlCommandTable::Command& command : CCtlCommandTable::Commands())
        QVERIFY2(words(lines.at(line++)) == OptionsOf(command), qPrintable(lines.at(line - 1)));
}

// Each command is a .TP entry of COMMANDS whose heading is its --help synopsis;
// the options every command takes are under OPTIONS.
void TestCtlCommands::manualPage()
{
    const QStringList lines = ReadText("docs/man/limiterctl.1").split(QLatin1Char('\n'));
    // An unreadable page splits into a single empty line and fails here.
    QVERIFY(lines.size() > 10);
    QString section;
    QSet<QString> headings;
    QString options;
    for (int i = 0; i < lines.size(); ++i)
    {
        // A .SH line changes the section. Within COMMANDS the line after a .TP is a heading;
        // within OPTIONS the lines are gathered into one text to search.
        if (lines.at(i).startsWith(QLatin1String(".SH ")))
            section = lines.at(i).mid(4);
        else if (section == QLatin1String("COMMANDS") && lines.at(i) == QLatin1String(".TP") &&
                 i + 1 < lines.size())
            headings << RoffText(lines.at(i + 1)).remove(QLatin1Char(' '));
        else if (section == QLatin1String("OPTIONS"))
            options += RoffText(lines.at(i)) + QLatin1Char(' ');
    }
    // Spaces are removed here as they were from the headings, so only the other characters have to
    // agree.
    QSet<QString> synopses;
    for (const CCtlCommandTable::Command& command : CCtlCommandTable::Commands())
        synopses << QString(QLatin1String(command.synopsis)).remove(QLatin1Char(' '));
    QCOMPARE(headings, synopses);
    for (const CCtlCommandTable::Option& o : CCtlCommandTable::GlobalOptions())
        QVERIFY2(options.contains(QStringLiteral("--") + QLatin1String(o.name)), o.name);
}

// The guide's table has a row per command headed by its synopsis.
void TestCtlCommands::guide()
{
    const QString text = ReadText("docs/limiterctl.md");
    QVERIFY(!text.isEmpty());
    // The rows of the table under "| Command |", up to its end.
    QSet<QString> rows;
    const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // indexOf() wants the expression to match the whole line, hence the open end.
    int i = lines.indexOf(QRegularExpression(QStringLiteral("^\\| Command \\|.*")));
    QVERIFY(i >= 0);
    // Two lines are skipped, the heading and the rule below it; the table ends at the first line
    // that does not begin with a bar.
    for (i += 2; i < lines.size() && lines.at(i).startsWith(QLatin1Char('|')); ++i)
    {
        const QRegularExpressionMatch match = row.match(lines.at(i));
        // A row of another form fails here instead of being passed over.
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(i)));
        rows << match.captured(1);
    }
    QSet<QString> synopses;
    for (const CCtlCommandTable::Command& command : CCtlCommandTable::Commands())
        synopses << QLatin1String(command.synopsis);
    QCOMPARE(rows, synopses);
    // Only the opening backquote is part of the search, so an option written with its value
    // matches too.
    for (const CCtlCommandTable::Option& o : CCtlCommandTable::GlobalOptions())
        QVERIFY2(text.contains(QStringLiteral("`--") + QLatin1String(o.name)), o.name);
}

QTEST_GUILESS_MAIN(TestCtlCommands)
#include "tst_ctlcommands.moc"
