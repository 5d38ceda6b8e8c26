#ifndef CBYPASSWIDGET_H
#define CBYPASSWIDGET_H

#include "cbypassentry.h"
#include "cbypassfields.h"

#include <QDate>
#include <QTime>
#include <QWidget>

#include <cstdint>

namespace Ui
{
class CBypassWidget;
}

// The editor of one bypass calendar entry: enable switch, start and end date
// (and time of day when the entry was last filled in the full format), yearly
// repeat. It checks its own input and says what is wrong in a red line; the
// getters refuse an invalid entry.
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
    // The device record of 10 (full) or 6 (date-only) bytes; false for another length.
    bool SetRecord(const uint8_t* bytes, unsigned length);
    bool GetRecord(uint8_t* bytes, unsigned length);

    // Checks the entry and sets the feedback line.
    bool Validate();
    // Gold frame while the entry is the one in force.
    void SetHighlighted(bool bHighlighted);

    int Index() const { return m_nIndex; }
    bool WithTime() const { return m_bWithTime; }
    // The fields as the controls show them.
    CBypassFields Fields() const;

private slots:
    void on_checkBoxEnable_clicked(bool checked);
    void on_checkBoxAnnualRepeat_clicked();
    void on_dateEditDateStart_dateChanged(const QDate& date);
    void on_dateEditDateEnd_dateChanged(const QDate& date);
    void on_timeEditTimeStart_timeChanged(const QTime& time);
    void on_timeEditTimeEnd_timeChanged(const QTime& time);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void EnableControls(bool bEnable);
    void ApplyAnnualFormats();
    void ShowTimes(bool bShow);

    Ui::CBypassWidget* ui;
    int m_nIndex = 0;
    bool m_bWithTime = false;
};

#endif // CBYPASSWIDGET_H
