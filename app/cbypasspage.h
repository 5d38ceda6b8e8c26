#ifndef CBYPASSPAGE_H
#define CBYPASSPAGE_H

#include "cattachedlimiter.h"
#include "cbypasscalendar.h"
#include "cconfigurationpage.h"

#include <array>
#include <functional>
#include <memory>

class CBypassWidget;

namespace Ui
{
class CBypassPage;
}

// The bypass calendar, on models with a calendar: ten entry editors, filled
// from the limiter during the connection sequence and written back as a step
// of the store-all sequence, with the entry the limiter reports as current
// framed.
class CBypassPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CBypassPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CBypassPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabBypassCalender"); }
    void ConfigureForModel(const CSystemInfo& Info) override;
    void SetLocked(bool Locked, bool CanUnlock) override;
    RetrieveStep RetrieveOrder() const override { return CConfigurationPage::RetrieveBypasses; }
    bool ShowRetrieved(const CConnectionRead& Read) override;
    QVector<uint8_t> EventCodes() const override;
    void HandleEvent(const ev_event_t& Event) override;
    void Retranslate() override;

    // The limiter's current bypass entry; above 9 none.
    void ShowCurrentBypass(int Index);

    // The calendar as the editors hold it, for the configuration file and the
    // document. False, with the first invalid entry's index in pInvalid (and
    // its editor saying why), when an editor holds an invalid entry.
    bool Entries(CBypassCalendar& Calendar, int* pInvalid = nullptr) const;
    // Fills the editors; the calendar's format decides whether they show times.
    void SetEntries(const CBypassCalendar& Calendar);
    CBypassWidget* Editor(int Index) const;
    bool CollectFields(int* pInvalidBypass) override;
    int EditedPart() const override { return CAttachedLimiter::PartBypasses; }
    void ApplyFields(const CConfigFile::Loaded& Groups) override;

private slots:
    void on_pushButtonStoreBypasses_clicked();

private:
    // Shows a text in labelCurrentBypass and keeps how to make it, for a language change.
    void ShowCurrentBypassText(const std::function<QString()>& Text);
    void CreateBypassWidgets();
    void ApplyCaptions();
    // Reports a failed read and logs why, once until the read succeeds; gives false.
    bool RetrieveFailed(const CConnectionRead& Read);

    std::function<QString()> m_CurrentBypassText;
    std::unique_ptr<Ui::CBypassPage> ui;
    std::array<CBypassWidget*, CBypassCalendar::Count> m_pBypassWidgets = {};
    QString m_strLoggedFailure;
    bool m_bDateOnlyRead = false; // the last read calendar keeps dates only
};

#endif // CBYPASSPAGE_H
