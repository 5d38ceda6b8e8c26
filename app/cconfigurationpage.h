#ifndef CCONFIGURATIONPAGE_H
#define CCONFIGURATIONPAGE_H

#include "cconfigfile.h"
#include "evevent.h"

#include <QVector>
#include <QWidget>

class CAppReplyReport;
class CConnectionRead;
class CLimiterDocument;
class CLimiterLink;
class CSystemInfo;
class CWindowServices;

// One page of the window: a view of the limiter model (CLimiterLink and the
// attached limiter's edited configuration) that it is handed; what it needs
// of the window (status bar, store-all over every page, questions) comes
// through CWindowServices, and what only the window does (files, reports,
// history) it asks for with sig_Requested. The window reaches every page
// through this interface only: it configures pages for the
// identified limiter, locks and unlocks them, shows their steps of the
// connection sequence in a fixed order, takes their fields into the document
// before a store, tells them what the store-all sequence wrote, hands them the
// events they asked for, and clears them when the limiter goes away.
class CConfigurationPage : public QWidget
{
    Q_OBJECT

public:
    // Places in the window's connection sequence; a page takes part in it
    // when it returns one of these from RetrieveOrder.
    enum RetrieveStep
    {
        RetrieveNone = -1,
        RetrieveSettings = 1,
        RetrieveTimeslots = 2,
        RetrieveBypasses = 3,
        RetrieveUserdata = 4,
    };

    // What a page asks the window to do with the limiter's configuration.
    enum Request
    {
        RequestSaveFile,
        RequestOpenFile,
        RequestCompareWithFile,
        RequestExportReport,
        RequestPrintReport,
        RequestHistory,
    };

    CConfigurationPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CConfigurationPage() override;

    // Object name of the tab button that shows this page.
    virtual QString TabButtonName() const = 0;

    // After the limiter was identified; only for models of the model table.
    virtual void ConfigureForModel(const CSystemInfo& Info);
    // Editing locked or unlocked; pages that are never locked ignore it.
    // CanUnlock: whether the Unlock button is offered while locked.
    virtual void SetLocked(bool Locked, bool CanUnlock);

    virtual RetrieveStep RetrieveOrder() const { return RetrieveNone; }
    // Step of the connection sequence: shows what the I/O thread read for this
    // page, or reports the failure of its read (false).
    virtual bool ShowRetrieved(const CConnectionRead& Read);
    // The store-all sequence wrote this step (a CLimiterTransfer::Step) to the limiter.
    virtual void Stored(int Step);

    // Event codes this page handles; asked once, when the page is added.
    virtual QVector<uint8_t> EventCodes() const { return {}; }
    virtual void HandleEvent(const ev_event_t& Event);
    virtual void HandleServiceReport(const CAppReplyReport& Report);
    // Another page wrote the settings entry Index to the limiter live.
    virtual void SettingStored(int Index);

    // CollectFields takes the page's fields into the window's document (before
    // a store or a save); false, with the index of the first invalid bypass
    // entry, when a field holds what cannot be stored (its editor says why).
    // ApplyFields shows the document's values of the groups a file brought.
    virtual bool CollectFields(int* pInvalidBypass);
    // Every page's fields into the edited configuration; the index of the
    // first invalid bypass entry, or -1 when every field can be stored.
    static int CollectAll(const QVector<CConfigurationPage*>& Pages);
    // The part of the configuration (a CAttachedLimiter::Part) the page edits; -1 for none.
    virtual int EditedPart() const { return -1; }
    // The page shows values of a file or the limiter field by field: its
    // fields do not hold one configuration until it has finished.
    virtual bool IsFilling() const { return false; }
    virtual void ApplyFields(const CConfigFile::Loaded& Groups);

    // The limiter went quiet or away.
    virtual void ClearOnDisconnect();
    // Connected again to a limiter whose fields were kept with their edits, unread.
    virtual void ResumeKeptEdits();
    // Once a second, for pages that show the computer's clock.
    virtual void ClockTick();
    // Generated captions again, after a language change.
    virtual void Retranslate();

    // Whether the page's fields hold edits that the limiter does not have yet
    // (made since the last read or store). The page's editors set it; the
    // window clears it once the page shows what the limiter holds.
    bool HasUnstoredEdits() const { return m_bUnstoredEdits; }
    void SetUnstoredEdits(bool Edited);

signals:
    void sig_UnstoredEditsChanged(bool Edited);
    void sig_Requested(CConfigurationPage::Request What);

protected:
    CLimiterLink& Link() const { return m_Link; }
    CWindowServices& Services() const { return m_Services; }
    // The edited configuration: what the fields show.
    CLimiterDocument& Document() const;
    // Outcomes in the status bar (a neutral one looks like a success).
    void ReportSuccess(const QString& Text) const;
    void ReportFailure(const QString& Text) const;

private:
    CLimiterLink& m_Link;
    CWindowServices& m_Services;
    bool m_bUnstoredEdits = false;
};

#endif // CCONFIGURATIONPAGE_H
