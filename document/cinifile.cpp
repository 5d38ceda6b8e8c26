/*
 * Turns the bytes of an INI text into a map of groups and keys, and that map back into bytes, all
 * in memory. Parse cuts the text into lines and hands the part after the '=' to Unescape; ToText
 * walks the map and sends readable texts through Escaped. These two value functions are a pair, so
 * a change to what one writes must be matched in what the other accepts. A value that Unescape
 * refuses does not stop the parse: its raw bytes stay in the entry and ToText writes them back.
 * SetValue and the queries work on the map in between.
 */
#include "cinifile.h"

namespace
{
bool Fail(QString* pError, const QString& Text)
{
    if (pError)
        *pError = Text;
    return false;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// For a text of nothing but blanks the first loop runs to the end and the second stops at from, so
// the length is 0 and never negative.
QByteArray Trimmed(const QByteArray& Text)
{
    int from = 0;
    int to = Text.size();
    while (from < to && IsSpace(Text.at(from)))
        ++from;
    while (to > from && IsSpace(Text.at(to - 1)))
        --to;
    return Text.mid(from, to - from);
}

// The -1 for any other character tells Unescape where a hex escape ends, and tells Escaped whether
// the next character would prolong one.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Printable ASCII, and the tab that may stand around keys and values.
bool IsTextLine(const QByteArray& Line)
{
    for (char c : Line)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u > 0x7E)
            return false;
    }
    return true;
}
} // namespace

// An empty name fails too. Parse relies on this to turn down "[]", a '[' line without its closing
// bracket and a line that starts with '='.
bool CIniFile::IsPlainName(const QByteArray& Name)
{
    if (Name.isEmpty())
        return false;
    for (char c : Name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.'))
            return false;
    return true;
}

// The groups are collected in a local map and handed to m_Groups after the last line, so an early
// return leaves no half-read groups behind.
bool CIniFile::Parse(const QByteArray& Text, QString* pError)
{
    m_Groups.clear();
    m_CommentLines.clear();
    // A text editor's byte-order mark is no part of the first line.
    const QByteArray bom("\xEF\xBB\xBF");
    QList<QByteArray> lines = (Text.startsWith(bom) ? Text.mid(bom.size()) : Text).split('\n');
    // split() leaves an empty last piece after the final line end; a last line
    // without one (as editors leave it) reads the same.
    if (lines.last().isEmpty())
        lines.removeLast();
    QMap<QString, QMap<QString, Entry>> groups;
    QMap<QString, Entry>* pGroup = nullptr;
    QString groupName;
    for (int n = 0; n < lines.size(); ++n)
    {
        const int lineNo = n + 1;
        QByteArray line = lines.at(n);
        // One carriage return belongs to the line end. A second one stays in the line and fails
        // the check below as a control character.
        if (line.endsWith('\r'))
            line.chop(1);
        // This comes before the comment test, so a byte outside ASCII refuses the text even when
        // it stands in a comment.
        if (!IsTextLine(line))
            return Fail(pError, QStringLiteral("line %1 holds bytes that are no plain text").arg(lineNo));
        line = Trimmed(line);
        if (line.isEmpty())
            continue;
        if (line.startsWith(';') || line.startsWith('#'))
        {
            m_CommentLines.append(lineNo);
            continue;
        }
        if (line.startsWith('['))
        {
            const QByteArray name = line.endsWith(']') ? line.mid(1, line.size() - 2) : QByteArray();
            if (!IsPlainName(name))
                return Fail(pError, QStringLiteral("line %1 is no group name in brackets").arg(lineNo));
            // A group given again continues where it left off; only a key given twice is ambiguous.
            groupName = QString::fromLatin1(name);
            // The pointer stays valid while later groups are added, because inserting into a QMap
            // does not move its other items. The group exists from here on even if no key follows.
            pGroup = &groups[groupName];
            continue;
        }
        // The first '=' divides the line: "a=b=c" is the key "a" with the value "b=c".
        const int equals = line.indexOf('=');
        if (equals < 0)
            return Fail(pError,
                        QStringLiteral("line %1 is no group, no key=value and no comment").arg(lineNo));
        const QByteArray key = Trimmed(line.left(equals));
        if (!IsPlainName(key))
            return Fail(pError, QStringLiteral("line %1 names no plain key").arg(lineNo));
        if (!pGroup)
            return Fail(pError, QStringLiteral("line %1: the key %2 stands before any group")
                                    .arg(lineNo)
                                    .arg(QString::fromLatin1(key)));
        const QString keyName = QString::fromLatin1(key);
        if (pGroup->contains(keyName))
            return Fail(
                pError,
                QStringLiteral("line %1: %2/%3 appears a second time").arg(lineNo).arg(groupName, keyName));
        Entry entry;
        entry.raw = Trimmed(line.mid(equals + 1));
        entry.readable = Unescape(entry.raw, entry.text);
        // Unescape may have appended some characters before it gave up, and Value() must not hand
        // out such a fragment.
        if (!entry.readable)
            entry.text.clear();
        pGroup->insert(keyName, entry);
    }
    m_Groups = groups;
    return true;
}

bool CIniFile::Unescape(const QByteArray& Raw, QString& Text)
{
    Text.clear();
    int from = 0;
    int to = Raw.size();
    const bool quoted = Raw.startsWith('"');
    if (quoted)
    {
        if (Raw.size() < 2 || !Raw.endsWith('"'))
            return false;
        from = 1;
        to = Raw.size() - 1;
    }
    for (int i = from; i < to; ++i)
    {
        const char c = Raw.at(i);
        if (c == '"')
            return false; // an unescaped quote inside, or text after the closing one
        if (!quoted && (c == ',' || c == ';'))
            return false; // a list, or a comment after the value: no plain text
        if (c != '\\')
        {
            Text += QLatin1Char(c);
            continue;
        }
        // A backslash with nothing behind it. In a quoted value the limit is the closing quote, so
        // a value whose last quote is itself escaped ends here as well.
        if (++i >= to)
            return false;
        switch (Raw.at(i))
        {
        case 'a':
            Text += QLatin1Char('\a');
            break;
        case 'b':
            Text += QLatin1Char('\b');
            break;
        case 'f':
            Text += QLatin1Char('\f');
            break;
        case 'n':
            Text += QLatin1Char('\n');
            break;
        case 'r':
            Text += QLatin1Char('\r');
            break;
        case 't':
            Text += QLatin1Char('\t');
            break;
        case 'v':
            Text += QLatin1Char('\v');
            break;
        case '"':
        case '\\':
            Text += QLatin1Char(Raw.at(i));
            break;
        case 'x':
        {
            // The writer escapes a hex digit that follows, so the digits end the escape.
            unsigned value = 0;
            int digits = 0;
            // Up to four digits make one UTF-16 unit: "\xe9" gives 14 * 16 + 9 = 233. A fifth
            // digit refuses the value.
            while (i + 1 < to && HexValue(Raw.at(i + 1)) >= 0)
            {
                value = value * 16 + static_cast<unsigned>(HexValue(Raw.at(++i)));
                if (++digits > 4)
                    return false;
            }
            if (digits == 0 || value == 0)
                return false;
            Text += QChar(static_cast<ushort>(value));
            break;
        }
        default:
            return false; // "\0" too: a text with a zero is no plain text of this file
        }
    }
    // The test looks at the decoded text, so a leading '@' spelled "\x40" is treated the same way.
    if (Text.startsWith(QLatin1Char('@')))
    {
        // "@@" is an '@' of the text; any other '@' starts one of Qt's type encodings.
        if (!Text.startsWith(QLatin1String("@@")))
            return false;
        Text.remove(0, 1);
    }
    return true;
}

QByteArray CIniFile::Escaped(const QString& Text)
{
    // A leading '@' is doubled, so "@home" is written as "@@home" and Unescape takes the extra one
    // off again.
    const QString text = Text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + Text : Text;
    QByteArray result;
    result.reserve(text.size() + 8);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar qc : text)
    {
        const ushort ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A plain hex digit after a "\x" escape would be read as part of it: U+00E9 followed by
        // "a" has to become "\xe9\x61", since "\xe9a" would read as U+0E9A. The continue leaves
        // the flag set, so a run of such digits is escaped to its end. The test for ch < 0x80
        // comes before the cast, which would otherwise cut U+0141 down to 'A'.
        if (escapeNextIfDigit && ch < 0x80 && HexValue(static_cast<char>(ch)) >= 0)
        {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch)
        {
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += static_cast<char>(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F)
            {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            }
            else
            {
                result += static_cast<char>(ch);
            }
        }
    }
    // Unescape refuses a bare ',' or ';', and Parse trims blanks around a value, so these texts
    // need the quotes to come back unchanged. A tab at either end is already written as "\t".
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

bool CIniFile::Contains(const QString& Group, const QString& Key) const
{
    const auto g = m_Groups.constFind(Group);
    return g != m_Groups.constEnd() && g->contains(Key);
}

bool CIniFile::IsReadable(const QString& Group, const QString& Key) const
{
    const auto g = m_Groups.constFind(Group);
    if (g == m_Groups.constEnd())
        return false;
    const auto e = g->constFind(Key);
    return e != g->constEnd() && e->readable;
}

QString CIniFile::Value(const QString& Group, const QString& Key) const
{
    return m_Groups.value(Group).value(Key).text;
}

// The search follows the maps' name order, which need not be the order of the lines in the text.
QString CIniFile::FirstUnreadable() const
{
    for (auto g = m_Groups.constBegin(); g != m_Groups.constEnd(); ++g)
        for (auto e = g->constBegin(); e != g->constEnd(); ++e)
            if (!e->readable)
                return g.key() + QLatin1Char('/') + e.key();
    return QString();
}

// The new entry replaces the old one whole, so an unreadable value becomes readable and its raw
// bytes are dropped. Group and Key must be plain names, since ToText writes them without escaping.
void CIniFile::SetValue(const QString& Group, const QString& Key, const QString& Text)
{
    Entry entry;
    entry.text = Text;
    m_Groups[Group][Key] = entry;
}

QByteArray CIniFile::ToText() const
{
    QByteArray text;
    for (auto g = m_Groups.constBegin(); g != m_Groups.constEnd(); ++g)
    {
        // Skipped before the separating line is added, so an empty group leaves neither a header
        // nor a stray blank line.
        if (g->isEmpty())
            continue;
        if (!text.isEmpty())
            text += '\n';
        text += '[' + g.key().toLatin1() + "]\n";
        for (auto e = g->constBegin(); e != g->constEnd(); ++e)
            text += e.key().toLatin1() + '=' + (e->readable ? Escaped(e->text) : e->raw) + '\n';
    }
    return text;
}
