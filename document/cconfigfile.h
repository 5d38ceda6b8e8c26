#ifndef CCONFIGFILE_H
#define CCONFIGFILE_H

#include <QString>

#include <cstdint>

class CLimiterDocument;
class CSystemInfo;

// The limiter configuration file (".vrk"): a QSettings INI file with the groups
// "Limiter", "Softpanel", "VRK3Settings", "Peaklimiter", "Timeslots" and
// "Bypasses". Maps a CLimiterDocument to and from it; which groups travel is
// decided by the connected limiter (model, software version, feature bits) and,
// when loading, by the model the file names. No dialogs, no device access.
//
// Output levels of the lock model are stored as the limiter holds them (the
// shown value less 120 dB) and get the 120 dB back when loaded, so a file of
// that model loads back to the values it was saved from.
class CConfigFile
{
public:
    static constexpr const char* Extension = ".vrk";
    static constexpr int SoftpanelAfterVersion = 49; // "Softpanel" with software versions above this
    static constexpr uint8_t PeakLimiterFeature = 0x04;

    // What decides the groups: the connected limiter's identity.
    struct Device
    {
        int model = -1;
        int softwareVersion = 0; // the identity's version byte as it is
        int features = 0;

        static Device Of(const CSystemInfo& Info);
        bool HasSoftpanel() const { return softwareVersion > SoftpanelAfterVersion; }
        bool HasPeakLimiter() const { return (features & PeakLimiterFeature) != 0; }
        bool HasVrk3Settings() const { return IsVrk3Model(model); }
        bool HasCalendar() const { return IsCalendarModel(model); }
    };

    // The groups a load took into the document besides "Limiter".
    struct Loaded
    {
        bool softpanel = false;
        bool vrk3Settings = false;
        bool peakLimiter = false;
        bool calendar = false; // "Timeslots" and "Bypasses"
    };

    enum Status
    {
        Ok,
        InvalidBypass, // saving: an enabled bypass entry names no date and time; nothing written
        WriteFailed,   // saving: the file could not be written
        InvalidFile,   // loading: unreadable, not INI, or no known model; document unchanged
    };

    virtual ~CConfigFile() = default;

    // The name with ".vrk" appended unless it holds ".vrk" anywhere, in any letter case.
    static QString WithExtension(const QString& FileName);

    // Writes the document's groups into FileName (merged into what the file
    // already holds: keys of other groups and groups left out stay). Bypass
    // entries are checked first; pInvalidBypass gets the first bad entry's
    // index (0 to 9). pError names what failed.
    static Status Save(const QString& FileName, const CLimiterDocument& Document, const Device& Limiter,
                       QString* pError = nullptr, int* pInvalidBypass = nullptr);

    // Reads FileName into Document: the groups the limiter and the file's model
    // allow; missing keys take their defaults, unreadable values 0 or false.
    // On InvalidFile the document is unchanged.
    static Status Load(const QString& FileName, const Device& Limiter, CLimiterDocument& Document,
                       Loaded* pLoaded = nullptr, QString* pError = nullptr);

    // The file's model name, or an empty text when the file has none.
    static QString ModelOf(const QString& FileName);

    // Value conversions of the file's texts.
    static int ToInt(const QString& Text);       // decimal integer, else 0
    static unsigned ToUInt(const QString& Text); // unsigned decimal integer, else 0
    static bool ToBool(const QString& Text);     // false: "", "0", "false" (any case)
    static double ToDouble(const QString& Text); // finite decimal number, else 0

    static bool IsVrk3Model(int Model) { return Model == 2 || Model == 3 || Model == 4; }
    static bool IsCalendarModel(int Model) { return Model == 1 || Model == 3 || Model == 4; }
};

#endif // CCONFIGFILE_H
