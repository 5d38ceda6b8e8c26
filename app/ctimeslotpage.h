#ifndef CTIMESLOTPAGE_H
#define CTIMESLOTPAGE_H

#include "cattachedlimiter.h"
#include "cconfigurationpage.h"
#include "ctimeslottable.h"

#include <QPoint>

#include <functional>

#include <memory>

class CTimeslotsWidget;

namespace Ui
{
class CTimeslotPage;
}

// The weekly timeslot table, on models with a calendar: the week editor,
// filled from the limiter during the connection sequence and written back as
// a step of the store-all sequence, with the timeslot the limiter reports as
// current.
class CTimeslotPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CTimeslotPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CTimeslotPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabTimeslotSettings"); }
    void ConfigureForModel(const CSystemInfo& Info) override;
    void SetLocked(bool Locked, bool CanUnlock) override;
    RetrieveStep RetrieveOrder() const override { return CConfigurationPage::RetrieveTimeslots; }
    bool ShowRetrieved(const CConnectionRead& Read) override;
    QVector<uint8_t> EventCodes() const override;
    void HandleEvent(const ev_event_t& Event) override;
    void ClearOnDisconnect() override;
    void Retranslate() override;

    // The limiter's current timeslot; a day above 6 (or a slot above 2) is unknown.
    void ShowCurrentTimeslot(int Day, int Slot);

    // The week as the editor holds it, for the configuration file and the document.
    CTimeslotTable Table() const;
    void SetTable(const CTimeslotTable& Table);
    CTimeslotsWidget* Editor() const;
    bool CollectFields(int* pInvalidBypass) override;
    int EditedPart() const override { return CAttachedLimiter::PartTimeslots; }
    void ApplyFields(const CConfigFile::Loaded& Groups) override;

public slots:
    // "Clone from" for the day whose name was clicked.
    void slot_ShowCloneFromTimeslotContextMenu(int DestDay, QPoint MousePos);

private slots:
    void on_pushButtonStoreTimeslots_clicked();

private:
    // Shows a text in labelCurrentTimeslot and keeps how to make it, for a language change.
    void ShowCurrentTimeslotText(const std::function<QString()>& Text);
    void ApplyCaptions();
    // Reports a failed read and logs why, once until the read succeeds; gives false.
    bool RetrieveFailed(const CConnectionRead& Read);

    std::function<QString()> m_CurrentTimeslotText;
    std::unique_ptr<Ui::CTimeslotPage> ui;
    uint16_t m_nDeviceTime = 0; // last clock event: hours * 100 + minutes
    bool m_bDeviceTime = false;
    bool m_bLoggedBadDay[CTimeslotTable::Days] = {};
    QString m_strLoggedFailure;
};

#endif // CTIMESLOTPAGE_H
