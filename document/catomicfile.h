#ifndef CATOMICFILE_H
#define CATOMICFILE_H

#include <QByteArray>
#include <QString>

// Replaces a file's content as a whole or not at all: the bytes go to a new
// file beside it, every write, the flush to the disk and the close are
// checked, and only then is the new file renamed over the old one. A full
// disk, a lost network folder or a missing permission leave the old file as
// it was and give false with the reason; a new file keeps the old one's
// permissions.
//
// A symbolic link is written through to its target, but only when the link
// is the user's own and lies in a folder no other user may write to: a link
// that someone else could have planted (another user's, or one in a shared
// folder such as /tmp) is refused, naming where it points.
class CAtomicFile
{
public:
    virtual ~CAtomicFile() = default;

    // Writes Bytes as the whole content of FileName. False with the reason
    // in pError ("… cannot be written: No space left on device"); then
    // FileName is unchanged and no temporary file is left behind.
    static bool Write(const QString& FileName, const QByteArray& Bytes, QString* pError = nullptr);

    // The file that writing FileName replaces: FileName itself, or the end of
    // its chain of symbolic links. False, with the reason, for a link that
    // the rule above refuses or a chain that does not end.
    static bool Target(const QString& FileName, QString& Target, QString* pError = nullptr);
};

#endif // CATOMICFILE_H
