#include "cwindowsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <memory>

namespace
{
const char* const KeyGeometry = "window/geometry";
const char* const KeyLastFolder = "files/lastFolder";
const char* const KeyLastInstaller = "unlock/lastInstaller";

QSettings* Open()
{
    return new QSettings(QStringLiteral("ZELVO"), QStringLiteral("limiterconfig"));
}
} // namespace

void CWindowSettings::SaveGeometry(const QWidget* pWindow)
{
    const std::unique_ptr<QSettings> settings(Open());
    settings->setValue(QLatin1String(KeyGeometry), pWindow->saveGeometry());
}

bool CWindowSettings::RestoreGeometry(QWidget* pWindow)
{
    const std::unique_ptr<QSettings> settings(Open());
    const QByteArray geometry = settings->value(QLatin1String(KeyGeometry)).toByteArray();
    return !geometry.isEmpty() && pWindow->restoreGeometry(geometry);
}

QString CWindowSettings::LastFolder()
{
    const std::unique_ptr<QSettings> settings(Open());
    const QString folder = settings->value(QLatin1String(KeyLastFolder)).toString();
    // A folder that went away (an unplugged stick) would leave the dialog nowhere.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

void CWindowSettings::RememberFile(const QString& FileName)
{
    if (FileName.isEmpty())
        return;
    const std::unique_ptr<QSettings> settings(Open());
    settings->setValue(QLatin1String(KeyLastFolder), QFileInfo(FileName).absolutePath());
}

QString CWindowSettings::LastInstaller()
{
    const std::unique_ptr<QSettings> settings(Open());
    return settings->value(QLatin1String(KeyLastInstaller)).toString();
}

void CWindowSettings::RememberInstaller(const QString& Name)
{
    const std::unique_ptr<QSettings> settings(Open());
    settings->setValue(QLatin1String(KeyLastInstaller), Name);
}
