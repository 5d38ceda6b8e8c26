#ifndef CCONFIGVALUES_H
#define CCONFIGVALUES_H

#include <QString>

#include <vector>

class CLimiterDocument;

// The configuration's single values, one row each: the file's group and key,
// the kind of value, its name in the window, its default, limits, unit and rounding, the settings
// entry that carries it, where the document keeps it, and its row in the
// configuration report and in `limiterctl show` (caption and wording). The file
// codec, the completeness and range checks, the digest, the diff, the report
// and `show` (through CConfigRows) read this table; a new value of the file is
// one row in cconfigvalues.cpp. The calendar's keys ("Timeslots", "Bypasses")
// follow patterns and are made by CConfigFile.
class CConfigValues
{
public:
    static constexpr const char* GroupLimiter = "Limiter";
    static constexpr const char* GroupSoftpanel = "Softpanel";
    static constexpr const char* GroupLiveMusic = "VRK3Settings";
    static constexpr const char* GroupPeakLimiter = "Peaklimiter";
    static constexpr const char* GroupTimeslots = "Timeslots";
    static constexpr const char* GroupBypasses = "Bypasses";

    enum Kind
    {
        Boolean,
        Whole,
        Decimal, // one decimal, rounded by CLevelConversion::ToTenths
    };

    // Where a value's limits come from.
    enum Limits
    {
        Fixed,         // lowest..highest below
        LimiterList,   // the limits the limiter's settings list gives (none without one)
        OutputLimiter, // lowest..highest, 120 dB up for the lock model
    };

    // How the report and `show` word a value.
    enum Words
    {
        Amount,           // the number and its unit: "-6.0 dB", "20 s"
        SwitchWords,      // on or off
        FrontPanelWords,  // enabled or disabled, the value holding "disabled"
        PeakLimiterWords, // enabled or disabled
        FilterLetter,     // the weighting filter: "A" or "C"
    };

    // Two values shown as one range: the lowest's row carries the caption, the
    // highest is the next row of the table.
    enum Part
    {
        Single,
        RangeLowest,
        RangeHighest,
    };

    enum Models
    {
        EveryModel,
        NotLockModel, // the lock model has no threshold to set
    };

    // A value's row in the configuration report: in the peak limiter's section
    // for the "Peaklimiter" group, else in the settings'.
    struct ReportRow
    {
        int place;           // a section's rows follow their places; 0: not in the report
        const char* caption; // in English (translated by CConfigRows); nullptr: the label
        Models models;
    };

    struct Value
    {
        const char* group;
        const char* key;
        // What the window calls it, in English (translated by Label()).
        const char* label;
        Kind kind;
        int setting; // the settings entry that carries it, or -1 (the peak limiter's live values)
        double defaultValue;
        Limits limits;
        double lowest;
        double highest;
        const char* unit; // "dB", "s", "ms" or empty
        // The lock model keeps it 120 dB below what is shown; the file has the kept value.
        bool outputLevel;
        // Shown units, as the document holds it.
        double (*get)(const CLimiterDocument& Document);
        void (*set)(CLimiterDocument& Document, double Value);
        Words words;
        Part part;
        ReportRow report;
        // Its caption in `limiterctl show`, which lists a limiter's values in the
        // order of their settings entries; nullptr: not shown there.
        const char* showCaption;

        QString Name() const; // "Group/key"
        QString Label() const;
        // The front panel's values ("Softpanel") apply only to a limiter with limiter control.
        bool NeedsLimiterControl() const;
        // The limits for a document of this model; false when there are none.
        bool Range(const CLimiterDocument& Document, int Model, double& Lowest, double& Highest) const;
        // The value as the file writes it (the lock model's offset taken off).
        QString FileText(const CLimiterDocument& Document, int Model) const;
    };

    virtual ~CConfigValues() = default;

    // In the file's order of groups, each group's keys in the order they load.
    static const std::vector<Value>& All();
    // The row of "Group/key", or nullptr.
    static const Value* Find(const QString& Group, const QString& Key);
};

#endif // CCONFIGVALUES_H
