#ifndef CSMALLDISK_H
#define CSMALLDISK_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A 64 KiB tmpfs (16 pages of 4 KiB; every file takes whole pages) for
// writing onto a nearly full disk. Mounting needs root (as in CI); without it
// IsMounted() is false and Reason() says why, for QSKIP.
class CSmallDisk
{
public:
    static constexpr int PageBytes = 4096;

    CSmallDisk()
    {
        if (!m_Dir.isValid())
        {
            m_strReason = QStringLiteral("no temporary folder");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=64k,mode=0755"), QStringLiteral("tmpfs"), m_Dir.path()});
        m_bMounted = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit &&
                     mount.exitCode() == 0;
        if (!m_bMounted)
            m_strReason = QStringLiteral("a 64 KiB tmpfs cannot be mounted here (root is needed): %1")
                              .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
    }
    virtual ~CSmallDisk()
    {
        if (m_bMounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_Dir.path()});
    }
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    bool IsMounted() const { return m_bMounted; }
    const QString& Reason() const { return m_strReason; }
    QString FilePath(const QString& Name) const { return m_Dir.filePath(Name); }

    // A file of Pages whole pages, taking that much of the disk.
    bool Fill(int Pages) const
    {
        QFile filler(FilePath(QStringLiteral("filler")));
        return filler.open(QIODevice::WriteOnly) &&
               filler.write(QByteArray(Pages * PageBytes, '\0')) == Pages * PageBytes && filler.flush();
    }
    // Names in the folder besides the filler: a temporary file left behind shows here.
    QStringList Files() const
    {
        QStringList names = QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QTemporaryDir m_Dir;
    bool m_bMounted = false;
    QString m_strReason;
};

#endif // CSMALLDISK_H
