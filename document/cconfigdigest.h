#ifndef CCONFIGDIGEST_H
#define CCONFIGDIGEST_H

#include "cconfigfile.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class CLimiterDocument;

// A configuration as one canonical text and its SHA-256, so that two reports,
// or a report and `limiterctl show --json`, can be compared at a glance.
//
// The canonical text holds what a limiter reports back and a configuration
// file stores of it: one line "Group/key=value" per key, ending in a line feed,
// UTF-8. Groups come in the file's order ("Limiter", "Softpanel",
// "VRK3Settings", "Timeslots", "Bypasses"), each only when the file of that
// limiter holds it; keys within a group in ascending byte order. The keys and
// values are the file's:
// - booleans "true" or "false", whole numbers in decimal;
// - decimal numbers rounded to tenths with exactly one decimal ("-30.0", never "-0.0");
// - the lock model's output levels as the limiter holds them (120 dB below the shown ones);
// - a disabled bypass entry only as "N-enabled=false", an enabled one with its
//   "yy-MM-dd_hh:mm" start and end texts.
// "Peaklimiter" is left out: the limiter never reports those values, so a
// digest of what a limiter holds and one of the file it was set up from agree.
class CConfigDigest
{
public:
    struct entry_t
    {
        QString strKey; // "Group/key"
        QString strValue;
    };

    virtual ~CConfigDigest() = default;

    // The lines in their order, without the "=" and the line feed.
    static QVector<entry_t> Entries(const CLimiterDocument& Document, const CConfigFile::Device& Limiter);
    static QByteArray CanonicalText(const CLimiterDocument& Document, const CConfigFile::Device& Limiter);
    // SHA-256 of the canonical text, 64 lower-case hex digits.
    static QString Sha256(const CLimiterDocument& Document, const CConfigFile::Device& Limiter);
    // The hex digits in groups of eight, for reading aloud and comparing by eye.
    static QString Grouped(const QString& Hex);
};

#endif // CCONFIGDIGEST_H
