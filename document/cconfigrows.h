#ifndef CCONFIGROWS_H
#define CCONFIGROWS_H

#include "cconfigfile.h"
#include "cconfigvalues.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

class CLimiterDocument;

// The configuration's values as rows of the configuration report and of
// `limiterctl show`: which rows a limiter has, their captions and their value
// texts, all read from the rows of CConfigValues. Texts in the interface language.
class CConfigRows
{
    Q_DECLARE_TR_FUNCTIONS(CConfigRows)

public:
    struct Row
    {
        QString caption;
        QString text;
        const CConfigValues::Value* value; // the range's lowest for a range
    };

    enum Section
    {
        SettingsSection,
        PeakLimiterSection,
    };

    virtual ~CConfigRows() = default;

    // The report's rows of a section, in their places. LimiterControl: the
    // front panel's values apply (the limiter has limiter control, the file a
    // "Softpanel" group).
    static QVector<Row> Report(Section InSection, const CLimiterDocument& Document,
                               const CConfigFile::Device& Limiter, bool LimiterControl);
    // `show`'s rows of a limiter whose settings list has Entries entries, in the order of the entries.
    static QVector<Row> Show(const CLimiterDocument& Document, int Entries, bool LimiterControl);

    // A value as the report words it: "On", "20 s", "−6.0 dB" (a true minus,
    // no plus); a range's lowest with the highest after it ("−24 dB to 6 dB").
    static QString ReportText(const CConfigValues::Value& Value, const CLimiterDocument& Document);
    // The same in `show`'s words: "on", "20 seconds", "+6.0 dB", "−24 … +6 dB".
    static QString ShowText(const CConfigValues::Value& Value, const CLimiterDocument& Document);
    // A level as the report prints it.
    static QString ReportDecibel(double Value, int Decimals);

private:
    // The row after a range's lowest: its highest.
    static const CConfigValues::Value& RangeHighest(const CConfigValues::Value& Lowest);
    static QString ReportAmount(const CConfigValues::Value& Value, double Shown);
    static QString ShowAmount(const CConfigValues::Value& Value, double Shown);
    static QString Caption(const char* Text);
};

#endif // CCONFIGROWS_H
