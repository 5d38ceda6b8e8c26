#ifndef CCONFIGFILE_H
#define CCONFIGFILE_H

#include "climitermodel.h"
#include "csavingrecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

class CLimiterDocument;
class CSystemInfo;

// The limiter configuration file (".vrk"): an INI file with the groups
// "Limiter", "Softpanel", "VRK3Settings", "Peaklimiter", "Timeslots" and
// "Bypasses", read and written as text by CIniFile. Maps a CLimiterDocument to
// and from it; which groups travel is decided by the connected limiter (model,
// software version, feature bits) and, when loading, by the model the file
// names. No dialogs, no device access.
//
// Loading is all or nothing: a key that is present must read as its kind of
// value (a whole or decimal number, a boolean, a date-and-time text for an
// enabled bypass entry), else the file is refused with the key named and the
// document stays as it was. A file is complete, as this tool writes it: every
// group present holds all its keys, and the groups the file's model implies
// ("VRK3Settings", "Timeslots", "Bypasses") are there; else it is refused,
// naming the first missing key. Numbers are held to their limits, and each
// one held is named in Loaded::adjusted. The single values are the rows of
// CConfigValues.
//
// Saving merges into an existing file only when that file reads as a
// configuration file; any other file is left untouched.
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
        bool HasLiveMusicSettings() const { return CLimiterModel::HasLiveMusicSettings(model); }
        bool HasCalendar() const { return CLimiterModel::HasCalendar(model); }
    };

    // The groups a load took into the document besides "Limiter".
    struct Loaded
    {
        bool softpanel = false;
        bool liveMusicSettings = false; // "VRK3Settings"
        bool peakLimiter = false;
        bool calendar = false; // "Timeslots" and "Bypasses"

        // A value outside its field's or the limiter's limits, or a range pair
        // whose maximum is not RangeGap above its minimum: loaded as the field
        // would hold it, and named here. limiterctl load refuses such a file;
        // the window names the values before it offers to store them.
        struct Adjusted
        {
            QString key;      // "Group/key"
            QString fileText; // the file's own value
            QString loaded;   // what was loaded in its place, as the file writes it
            QString reason;   // "Softpanel/threshold -20 lies outside -10 to 0 dB"
        };
        QVector<Adjusted> adjusted;
        // The reasons, each once, joined by "; ".
        QString AdjustedText() const;

        // Who saved the file, when, from which limiter (empty when it does not say).
        CSavingRecord saved;
    };

    // Larger files are no configuration file (one is about 2 KiB); they are not read.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    enum Status
    {
        Ok,
        InvalidBypass, // saving: an enabled bypass entry names no date and time; nothing written
        WriteFailed,   // saving: the file could not be written (folder missing, locked, no access)
        InvalidFile,   // loading: unreadable, not INI, a value that does not read, or no known model
        Refused,       // saving: the existing file is no configuration file to merge into, or a
                       // symbolic link another user could have planted; left as it was
    };

    virtual ~CConfigFile() = default;

    // The name with ".vrk" appended unless the file name (not its folder) holds ".vrk"
    // anywhere, in any letter case.
    static QString WithExtension(const QString& FileName);
    // The file that loading a name reads: the name itself when it is a file,
    // else the name as saving completes it (WithExtension) when that is a file, else the name.
    static QString ExistingName(const QString& FileName);

    // Writes the document's groups into FileName, atomically (merged into what
    // the file already holds: keys of other groups and groups left out stay).
    // Bypass entries are checked first; pInvalidBypass gets the first bad
    // entry's index (0 to 9). An existing file that does not read as a
    // configuration file gives Refused and stays as it was; a lock of the file
    // held on another computer gives WriteFailed at once. The folder must exist.
    // A symbolic link is followed only as CAtomicFile allows (else Refused); a
    // file that cannot be written whole (a full disk) stays as it was
    // (WriteFailed). pError names what failed. pSaving, when given, replaces
    // the file's saving record.
    static Status Save(const QString& FileName, const CLimiterDocument& Document, const Device& Limiter,
                       QString* pError = nullptr, int* pInvalidBypass = nullptr,
                       const CSavingRecord* pSaving = nullptr);
    // The same in memory: Text gets the bytes of the file after saving into a
    // file that holds Existing (empty: a new file).
    static Status SaveText(const CLimiterDocument& Document, const Device& Limiter,
                           const QByteArray& Existing, QByteArray& Text, QString* pError = nullptr,
                           int* pInvalidBypass = nullptr, const CSavingRecord* pSaving = nullptr);

    // Reads FileName (see ExistingName) into Document: the groups the limiter
    // and the file's model allow. On InvalidFile the document is unchanged and
    // pError gives the reason.
    static Status Load(const QString& FileName, const Device& Limiter, CLimiterDocument& Document,
                       Loaded* pLoaded = nullptr, QString* pError = nullptr);
    // The same from the file's bytes.
    static Status LoadText(const QByteArray& Text, const Device& Limiter, CLimiterDocument& Document,
                           Loaded* pLoaded = nullptr, QString* pError = nullptr);

    // The model name of the file (see ExistingName), or an empty text when the
    // file does not read or names none. Reads no other value.
    static QString ModelOf(const QString& FileName);
};

#endif // CCONFIGFILE_H
