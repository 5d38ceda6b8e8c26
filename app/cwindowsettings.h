#ifndef CWINDOWSETTINGS_H
#define CWINDOWSETTINGS_H

#include <QRect>
#include <QString>

class QWidget;

// What the tool remembers about its own use, in the user's settings of the
// application (QSettings "ZELVO"/"limiterconfig", never a configuration file):
// the window's size, position and maximized state, the folder of the file
// last chosen in an Open, Save or Export dialog, and the installer name last
// used to unlock a limiter; and where the configuration history is kept.
class CWindowSettings
{
public:
    virtual ~CWindowSettings() = default;

    static void SaveGeometry(const QWidget* pWindow);
    // False (and the window left as it is) when nothing usable was saved. Either way
    // the window then fits into its screen's available area (FitIntoArea).
    static bool RestoreGeometry(QWidget* pWindow);
    // Never larger than Available, nor partly outside it: a minimum size beyond it is
    // lowered (the pages scroll), a size beyond it shrunk, a position moved inside.
    static void FitIntoArea(QWidget* pWindow, const QRect& Available);

    // The folder to start a file dialog in: the last one used, else the home folder.
    static QString LastFolder();
    // Remembers the folder of a file the user chose; an empty name changes nothing.
    static void RememberFile(const QString& FileName);

    // The name the last unlock on this computer was given; empty before the first.
    static QString LastInstaller();
    static void RememberInstaller(const QString& Name);

    // The history database for the window when "-history=" names none: an
    // installer company puts its shared database here once ("history/location",
    // a SQLite file or postgresql://...); empty for the default file.
    static QString HistoryLocation();
};

#endif // CWINDOWSETTINGS_H
