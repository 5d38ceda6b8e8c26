#ifndef CCONFIGDIFF_H
#define CCONFIGDIFF_H

#include "climiterdocument.h"

#include <QString>
#include <QVector>

class CSettingList;

// The differences between a configuration file and a limiter, named with the
// file's own keys ("Timeslots/2-1-db") and values as the file writes them, and
// in the window's words and units ("Wednesday, slot 2 level", "−5 dB"). The
// file side is what storing the file would leave in the limiter; the limiter
// side is what it holds. Values the limiter never reports (the peak limiter)
// are not compared. No device access: the caller reads the limiter and
// prepares the file's document.
class CConfigDiff
{
public:
    struct Difference
    {
        Difference() = default;
        // Without the window's words a difference shows its key and the file's values.
        Difference(const QString& Key, const QString& File, const QString& Limiter,
                   const QString& Label = QString(), const QString& FileShown = QString(),
                   const QString& LimiterShown = QString())
            : key(Key), file(File), limiter(Limiter), label(Label.isEmpty() ? Key : Label),
              fileShown(Label.isEmpty() ? File : FileShown),
              limiterShown(Label.isEmpty() ? Limiter : LimiterShown)
        {
        }

        QString key; // "Group/key"
        QString file;
        QString limiter;
        // The same in the language of the texts and the window's units.
        QString label;
        QString fileShown;
        QString limiterShown;
        // "Group/key: file=X limiter=Y", for scripts.
        QString Line() const;
        // "Monday, slot 3 level: file −20 dB, limiter −10 dB", for people.
        QString Sentence() const;
        bool operator==(const Difference& other) const
        {
            return key == other.key && file == other.file && limiter == other.limiter;
        }
    };

    // What to compare and what the limiter can keep.
    struct Limiter
    {
        int model = -1;
        QString fileModel;     // the model the file names
        bool calendar = false; // timeslots and bypasses
        bool withTime = true;  // bypass periods with times, else dates only
        int bypassRecordLength = 10;
    };

    virtual ~CConfigDiff() = default;

    // `Stored`: the document as storing the file would send it, with the settings writes
    // that send it; `Held`: the document read from the limiter and its settings list.
    static QVector<Difference> Compare(const Limiter& Limiter, const CLimiterDocument& Stored,
                                       const QVector<CLimiterDocument::SettingWrite>& Writes,
                                       const CLimiterDocument& Held, const CSettingList& HeldSettings);
    // Two configurations of one limiter, value by value: `file` and `fileShown`
    // hold Older's, `limiter` and `limiterShown` Newer's.
    static QVector<Difference> CompareDocuments(const Limiter& Limiter, const CLimiterDocument& Older,
                                                const CLimiterDocument& Newer);

private:
    // The timeslots and bypasses, for a limiter with a calendar.
    static void CompareCalendar(const Limiter& Limiter, const CLimiterDocument& f, const CLimiterDocument& h,
                                QVector<Difference>& List);
};

#endif // CCONFIGDIFF_H
