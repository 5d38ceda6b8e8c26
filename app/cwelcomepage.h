#ifndef CWELCOMEPAGE_H
#define CWELCOMEPAGE_H

#include "cconfigurationpage.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace Ui
{
class CWelcomePage;
}

// Who configured the limiter last and when, the Unlock button that asks for
// the installer's name, and the configuration report (export and print).
class CWelcomePage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CWelcomePage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CWelcomePage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabWelcome"); }
    void SetLocked(bool Locked, bool CanUnlock) override;
    RetrieveStep RetrieveOrder() const override { return RetrieveUserdata; }
    bool ShowRetrieved(const CConnectionRead& Read) override;
    void ClearOnDisconnect() override;
    void Retranslate() override;

private slots:
    void on_pushButtonUnlock_clicked();
    void on_pushButtonExportReport_clicked();
    void on_pushButtonPrintReport_clicked();
    void on_pushButtonCompareWithFile_clicked();
    void on_pushButtonHistory_clicked();

private:
    QString AskInstallerName(bool* pAccepted);
    // The last-configured row for a model that cannot be configured, or back to normal.
    void ShowNotConfigurable(bool NotConfigurable);
    // The installer record the limiter keeps: when and by whom it was last configured.
    void ShowRecord(const QDateTime& Stamp, const QString& Name);
    // Export, Print and Compare: only while a limiter is connected.
    void EnableLimiterActions(bool Enable);

    bool m_bNotConfigurable = false; // labelUserdataTimestamp holds that message
    std::unique_ptr<Ui::CWelcomePage> ui;
};

#endif // CWELCOMEPAGE_H
