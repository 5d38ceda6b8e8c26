/*
 * Swaps a file's whole content in one step. Write asks Target for the file at the end of any
 * symbolic links, fills a new neighbour of it, gives that the old file's mode (and, as root, its
 * owner), flushes, closes and renames it into place. Until the rename the name still leads to the
 * old content, so the order of these steps matters. Once the temporary file exists, a failing step
 * passes its errno to one shared exit, which removes that file and reports the reason.
 */
#include "catomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Links followed before a chain counts as a loop (the kernel's own limit for one lookup).
constexpr int MaxLinks = 40;

void SetError(QString* pError, const QString& Text)
{
    if (pError)
        *pError = Text;
}

QString ErrnoText(int Error)
{
    return QString::fromLocal8Bit(std::strerror(Error));
}

QString Native(const QString& Path)
{
    return QDir::toNativeSeparators(Path);
}

QString UserName(uid_t Uid)
{
    // getpwuid returns storage that a later call may overwrite, so the name is copied out at once.
    // An account without an entry is shown by its number.
    const passwd* pEntry = ::getpwuid(Uid);
    return pEntry ? QString::fromLocal8Bit(pEntry->pw_name) : QString::number(Uid);
}

// A group that only the user stands for: the user's own primary group of the same name.
bool IsPrivateGroup(gid_t Gid)
{
    const passwd* pUser = ::getpwuid(::geteuid());
    if (!pUser || pUser->pw_gid != Gid)
        return false;
    const group* pGroup = ::getgrgid(Gid);
    if (!pGroup || std::strcmp(pGroup->gr_name, pUser->pw_name) != 0)
        return false;
    // The list ends with a null pointer. The user's own name in it changes nothing; one other name
    // makes the group a shared one.
    for (char** ppMember = pGroup->gr_mem; ppMember && *ppMember; ++ppMember)
        if (std::strcmp(*ppMember, pUser->pw_name) != 0)
            return false;
    return true;
}

// Whether a user other than this one may create or replace names in the folder.
bool OthersMayWrite(const struct stat& Folder)
{
    if (Folder.st_mode & S_IWOTH)
        return true;
    // A folder's owner can grant himself write access whatever the mode bits say, so a folder of
    // another user counts as open to others.
    if (Folder.st_uid != ::geteuid())
        return true;
    return (Folder.st_mode & S_IWGRP) && !IsPrivateGroup(Folder.st_gid);
}

// write may take fewer bytes than offered, so the loop goes on where the last call stopped: of
// 10000 bytes with 4096 taken, the next call offers 5904. Empty Bytes skip the loop and succeed.
bool WriteAll(int Fd, const QByteArray& Bytes, int& Error)
{
    const char* pData = Bytes.constData();
    qint64 left = Bytes.size();
    while (left > 0)
    {
        const ssize_t written = ::write(Fd, pData, static_cast<size_t>(left));
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            Error = errno;
            return false;
        }
        // A return of 0 sets no errno and could repeat forever, so it is reported as a full disk.
        if (written == 0)
        {
            Error = ENOSPC;
            return false;
        }
        pData += written;
        left -= written;
    }
    return true;
}
} // namespace

bool CAtomicFile::Target(const QString& FileName, QString& Target, QString* pError)
{
    QString path = QFileInfo(FileName).absoluteFilePath();
    for (int links = 0;; ++links)
    {
        struct stat link;
        const QByteArray encoded = QFile::encodeName(path);
        // lstat looks at the link itself, not through it. A name that does not exist yet also ends
        // the chain with success, so a new file can be written.
        if (::lstat(encoded.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        {
            Target = path;
            return true;
        }
        // Tested after lstat, so 40 links are followed and the 41st is refused; a chain such as a
        // to b to a ends here.
        if (links == MaxLinks)
        {
            SetError(
                pError,
                QStringLiteral("%1 cannot be written: its symbolic links form a loop").arg(Native(FileName)));
            return false;
        }
        // symLinkTarget gives an absolute path even for a relative link, so the next round can use
        // it as it is.
        const QString pointsTo = QFileInfo(path).symLinkTarget();
        const QString folder = QFileInfo(path).absolutePath();
        struct stat folderStat;
        const bool folderKnown = ::stat(QFile::encodeName(folder).constData(), &folderStat) == 0;
        if (link.st_uid != ::geteuid())
        {
            SetError(pError,
                     QStringLiteral("%1 is left as it was: it is a symbolic link to %2 that belongs to "
                                    "the user %3, not to you; save under another name")
                         .arg(Native(path), Native(pointsTo), UserName(link.st_uid)));
            return false;
        }
        if (!folderKnown || OthersMayWrite(folderStat))
        {
            SetError(pError, QStringLiteral("%1 is left as it was: it is a symbolic link to %2 in the folder "
                                            "%3, where other users may write; save under another name")
                                 .arg(Native(path), Native(pointsTo), Native(folder)));
            return false;
        }
        path = pointsTo;
    }
}

bool CAtomicFile::Write(const QString& FileName, const QByteArray& Bytes, QString* pError)
{
    QString target;
    if (!Target(FileName, target, pError))
        return false;
    const QString shown = Native(FileName);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old;
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    // Renaming over a device or a pipe would replace it with a plain file instead of writing into
    // it.
    if (exists && !S_ISREG(old.st_mode))
    {
        SetError(pError, QStringLiteral("%1 cannot be written: it is no file").arg(shown));
        return false;
    }

    // A name of its own beside the target, so that the rename stays within one file system.
    const QFileInfo info(target);
    int fd = -1;
    QByteArray tempName;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt)
    {
        tempName = QFile::encodeName(
            info.absolutePath() + QStringLiteral("/.") + info.fileName() +
            QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // O_EXCL makes open fail with EEXIST when the name is taken, and only that error is worth
        // another random name. The umask trims 0666 for a new file; an old file's mode is set
        // further down.
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
    {
        SetError(pError, QStringLiteral("%1 cannot be written: no new file can be made in %2: %3")
                             .arg(shown, Native(info.absolutePath()), ErrnoText(errno)));
        return false;
    }

    // Holds the errno of the first step that fails, saved before close or unlink can change it.
    int error = 0;
    bool ok = WriteAll(fd, Bytes, error);
    if (ok && exists)
    {
        // The replacement keeps what the old file's owner had set; an owner only root can give.
        if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        {
            ok = false;
            error = errno;
        }
        // Comes after fchown, which may clear the set-user-ID and set-group-ID bits. The mask
        // drops the file type from st_mode.
        if (ok && ::fchmod(fd, old.st_mode & 07777) != 0)
        {
            ok = false;
            error = errno;
        }
    }
    // The data reaches the disk before the name does: a full disk or a lost folder shows here at the latest.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL)
    {
        ok = false;
        error = errno;
    }
    // Closes after a failure too, so that the descriptor is not leaked, but an earlier reason is
    // kept.
    if (::close(fd) != 0 && ok)
    {
        ok = false;
        error = errno;
    }
    // rename replaces the name atomically: another process opens either the old content or the
    // new.
    if (ok && ::rename(tempName.constData(), targetName.constData()) != 0)
    {
        ok = false;
        error = errno;
    }
    if (!ok)
    {
        ::unlink(tempName.constData());
        SetError(pError, exists ? QStringLiteral("%1 cannot be written (it is left as it was): %2")
                                      .arg(shown, ErrnoText(error))
                                : QStringLiteral("%1 cannot be written: %2").arg(shown, ErrnoText(error)));
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd =
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new content is already in place, so a folder that cannot be opened or
    // flushed does not make the result false.
    if (folderFd >= 0)
    {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}
