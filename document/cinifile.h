#ifndef CINIFILE_H
#define CINIFILE_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The text of an INI file as the configuration file uses it, read and written
// in memory without the settings class: groups of "key=value" lines.
//
// Reading is strict. It takes what its own writer (and the settings class's
// INI writer before it) produces for plain texts: "[Group]" lines, "key=value"
// lines with plain key names (letters, digits, '_', '-', '.'), values either
// plain or in double quotes with the writer's backslash escapes; besides that
// blank lines, spaces around names and values, "\r\n" line ends, comment lines
// starting with ';' or '#', a group given again (it continues), a UTF-8
// byte-order mark and a last line without its line end (as text editors leave
// them). Any other line, a byte outside printable ASCII or a key given twice
// in a group makes the whole text unreadable; CConfigFile finds a file cut
// short by its missing keys. A value that is no plain text (Qt's "@Variant(...)",
// "@ByteArray(...)", a list, an unknown escape, a zero character) is kept as
// unreadable: its key is there, its text is not.
//
// Writing gives the groups in name order, blank lines between them, and each
// group's keys in name order, every line ending in "\n": the bytes the settings
// class writes for the same keys and texts.
class CIniFile
{
public:
    virtual ~CIniFile() = default;

    // Replaces the content with the text's. False, with the line and what is
    // wrong with it in pError, when the text is unreadable; the content is then empty.
    bool Parse(const QByteArray& Text, QString* pError = nullptr);
    // Comment lines that Parse skipped (1-based line numbers); writing drops them.
    const QVector<int>& CommentLines() const { return m_CommentLines; }

    bool IsEmpty() const { return m_Groups.isEmpty(); }
    QStringList Groups() const { return m_Groups.keys(); }
    QStringList Keys(const QString& Group) const { return m_Groups.value(Group).keys(); }
    bool Contains(const QString& Group, const QString& Key) const;
    // False when the key is missing or its value is no plain text.
    bool IsReadable(const QString& Group, const QString& Key) const;
    // The value's text; empty for a missing or unreadable value.
    QString Value(const QString& Group, const QString& Key) const;
    // The first key (as "Group/key") whose value is no plain text, or empty.
    QString FirstUnreadable() const;

    void SetValue(const QString& Group, const QString& Key, const QString& Text);

    // The file's bytes. Unreadable values are written as they were read.
    QByteArray ToText() const;

    // A value's text as a line carries it, and back (false for no plain text).
    static QByteArray Escaped(const QString& Text);
    static bool Unescape(const QByteArray& Raw, QString& Text);
    // A key or group name that needs no escaping.
    static bool IsPlainName(const QByteArray& Name);

private:
    struct Entry
    {
        QString text;
        QByteArray raw; // as read, for a value that is no plain text
        bool readable = true;
    };
    QMap<QString, QMap<QString, Entry>> m_Groups;
    QVector<int> m_CommentLines;
};

#endif // CINIFILE_H
