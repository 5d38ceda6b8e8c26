/*
 * Keeps a few values between runs in the user's QSettings and fits the window into its screen.
 * Each method opens the settings for itself and lets them go at its end, so no state is shared in
 * memory. RestoreGeometry passes its result on to FitIntoArea, whether or not something was saved.
 */
#include "cwindowsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace
{
// The keys are the stored format: renaming one makes the value saved under it unreachable.
const char* const KeyGeometry = "window/geometry";
const char* const KeyLastFolder = "files/lastFolder";
const char* const KeyLastInstaller = "unlock/lastInstaller";
const char* const KeyHistoryLocation = "history/location";

// The caller owns the result. Its unique_ptr destroys the object at the end of the method, which
// also writes pending changes out.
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
    const bool restored = !geometry.isEmpty() && pWindow->restoreGeometry(geometry);
    // Saved on a larger screen, or at another density, or the form's own minimum: on a
    // 1920x1200 screen at 144 DPI the window would otherwise open with its Store
    // buttons and status bar beyond the screen's edge.
    if (const QScreen* pScreen = pWindow->screen())
        FitIntoArea(pWindow, pScreen->availableGeometry());
    return restored;
}

void CWindowSettings::FitIntoArea(QWidget* pWindow, const QRect& Available)
{
    if (Available.isEmpty())
        return;
    // The minimum is lowered first, because Qt would not let the window become smaller than it.
    pWindow->setMinimumSize(pWindow->minimumSize().boundedTo(Available.size()));
    if (pWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return; // the window system fits these itself
    QRect frame = pWindow->geometry();
    frame.setSize(frame.size().boundedTo(Available.size()));
    // QRect::right() is left + width - 1, hence the + 1. With an area from 0 to 1919 and a window
    // 1000 wide the largest left is 1919 - 1000 + 1 = 920, so 1500 becomes 920. Shrinking the size
    // beforehand keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    frame.moveLeft(std::clamp(frame.left(), Available.left(), Available.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), Available.top(), Available.bottom() - frame.height() + 1));
    pWindow->setGeometry(frame);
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

QString CWindowSettings::HistoryLocation()
{
    const std::unique_ptr<QSettings> settings(Open());
    // Trimmed, so a value of spaces counts as empty and leads to the default file.
    return settings->value(QLatin1String(KeyHistoryLocation)).toString().trimmed();
}
