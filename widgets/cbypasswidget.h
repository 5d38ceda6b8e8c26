#ifndef CBYPASSWIDGET_H
#define CBYPASSWIDGET_H

#include "cbypassentry.h"
#include "cbypassfields.h"

#include <QDate>
#include <QTime>
#include <QWidget>

#include <cstdint>
#include <vector>

class QDateTimeEdit;

namespace Ui
{
class CBypassWidget;
}

// The editor of one bypass calendar entry: enable switch, start and end date
// (and time of day when the entry was last filled in the full format), yearly
// repeat. It checks its own input and says what is wrong in a red line; the
// getters refuse an invalid entry.
//
// A stored day and month that make no date (a yearly 29 February shown in a
// year without it) cannot be shown by a date field: the entry is then invalid
// ("Start or end is not a valid date.") until that date is edited, so it is
// never written back as something else.
//
// A yearly period across New Year (31-12 22:00 to 01-01 04:00) cannot be one
// entry: the editor offers to split it, ending it on 31 December at 23:59 and
// continuing it from 1 January at 00:00 in the next free (switched off) entry
// of the same calendar, that is among the editors beside it.
//
// Ctrl+Z undoes the last edit of the controls, Ctrl+Shift+Z (or Ctrl+Y) redoes
// it; filling the editor from outside starts a new history.
class CBypassWidget : public QWidget
{
    Q_OBJECT

public:
    CBypassWidget(QWidget* parent, int index);
    ~CBypassWidget() override;

    // Two full records (5 bytes each: minute, hour, day, month, year); shows the times.
    void SetBypass(const uint8_t* start, const uint8_t* end);
    // Two date-only records (3 bytes each: day, month, year); hides the times.
    void SetBypassDateOnly(const uint8_t* start, const uint8_t* end);
    // Validates; false (nothing written) for an invalid entry, else two full records.
    // A disabled entry is written as zero bytes.
    bool GetBypass(uint8_t* start, uint8_t* end);
    // As GetBypass, giving date-only records (day, month, year).
    bool GetBypassDateOnly(uint8_t* start, uint8_t* end);

    // The same through the entry value: bWithTime chooses the form as above.
    void SetEntry(const CBypassEntry& entry, bool bWithTime);
    bool GetEntry(CBypassEntry& entry);
    // Shows the time fields and lets them take part in the checks (true), or
    // hides them (false), without refilling the editor: a file's entries carry
    // times even before any limiter was read.
    void SetWithTime(bool bWithTime);

    // The device record of 10 (full) or 6 (date-only) bytes; false for another length.
    bool SetRecord(const uint8_t* bytes, unsigned length);
    bool GetRecord(uint8_t* bytes, unsigned length);

    // Checks the entry and sets the feedback line.
    bool Validate();
    // Gold frame while the entry is the one in force.
    void SetHighlighted(bool bHighlighted);

    int Index() const { return m_nIndex; }
    bool WithTime() const { return m_bWithTime; }
    // The fields as the controls show them; a date that the stored entry could
    // not give stays invalid until it is edited.
    CBypassFields Fields() const;

    // An enabled yearly entry whose end day comes before its start day.
    bool CrossesNewYear() const;
    // Splits such an entry as described above; false (nothing changed, the
    // feedback line says why) when it does not cross New Year or no entry is free.
    bool SplitAtNewYear();

    // The user's edits, one step each (typing into one field is one step).
    bool CanUndo() const { return !m_Undo.empty(); }
    bool CanRedo() const { return !m_Redo.empty(); }
    void Undo();
    void Redo();

signals:
    // The user changed the entry (an edit, an undo or a redo).
    void sig_Edited();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void on_checkBoxEnable_clicked(bool checked);
    void on_checkBoxAnnualRepeat_clicked();
    void on_dateEditDateStart_dateChanged(const QDate& date);
    void on_dateEditDateEnd_dateChanged(const QDate& date);
    void on_timeEditTimeStart_timeChanged(const QTime& time);
    void on_timeEditTimeEnd_timeChanged(const QTime& time);
    void on_pushButtonSplit_clicked();

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    // What the controls hold, for undo.
    struct snapshot_t
    {
        CBypassFields fields;
        bool bStartDateMissing = false;
        bool bEndDateMissing = false;
    };
    enum Control
    {
        NoControl,
        StartDate,
        EndDate,
        StartTime,
        EndTime,
    };

    void EnableControls(bool bEnable);
    // Shows a note (not a problem) in the feedback line, until the next check.
    void ShowNote(const QString& text);
    // Takes the part of a split period after New Year, as an edit of the user.
    void TakeNewYearPart(const CBypassFields& fields, int from);
    // The date or time field whose line edit pObject is, or null.
    QDateTimeEdit* FieldOfEditor(QObject* pObject) const;
    // After a typed digit: selects the field's next part once the current one is full.
    void SelectNextPartWhenComplete(QDateTimeEdit* field);
    void ApplyAnnualFormats();
    void ShowTimes(bool bShow);
    void SetAccessibleNames();
    snapshot_t Snapshot() const;
    void Restore(const snapshot_t& snapshot);
    void ClearHistory();
    // Records the user's edit of control; edits of one field in a row are one step.
    void Edited(Control control);

    Ui::CBypassWidget* ui;
    int m_nIndex = 0;
    bool m_bWithTime = false;
    bool m_bStartDateMissing = false;
    bool m_bEndDateMissing = false;
    bool m_bFilling = false; // the controls change from code, not from the user
    bool m_bTyping = false;  // a digit is being passed on to a date or time field
    QString m_strTypedDay;   // the digits typed into a day part
    int m_nPendingDay = 0;   // a typed day beyond the shown month, until the month is typed
    snapshot_t m_Shown;      // the state before the edit being made
    Control m_LastEdited = NoControl;
    std::vector<snapshot_t> m_Undo;
    std::vector<snapshot_t> m_Redo;
};

#endif // CBYPASSWIDGET_H
