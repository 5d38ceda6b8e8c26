// Welcome page of MainWindow: who configured the limiter last, the installer's
// name, unlocking, and the local clock group with the clock synchronisation.
#include "mainwindow.h"

#include "cdevicedatetime.h"
#include "climitermodel.h"
#include "cloginname.h"
#include "cusbhidpipe.h"
#include "ui_mainwindow.h"

#include <QLocale>
#include <QtDebug>

namespace
{
const char* const UserdataDateTimeFormat = "dddd, dd MMMM yyyy  hh:mm:ss";
const char* const ClockTimeFormat = "hh:mm:ss";
const char* const ClockDateFormat = "dddd, dd MMMM yyyy";
} // namespace

bool MainWindow::RetrieveUserdata()
{
    if (!m_AppDataHandler.m_bConnected)
        return false;
    if (!IsConfigurableModel())
    {
        ui->labelUserdataTimestamp->setText(tr("This Limiter model cannot be configured through USB."));
        ui->labelUserdataUsername->clear();
        return true;
    }
    QDateTime stamp;
    QString name;
    if (!m_AppDataHandler.GetUserdata(stamp, name))
    {
        ReportFailure(tr("Failed to retrieve userdata."));
        return false;
    }
    // A limiter that never received user data answers with a date that does not exist.
    ui->labelUserdataTimestamp->setText(
        stamp.isValid() ? QLocale::system().toString(stamp, QLatin1String(UserdataDateTimeFormat))
                        : QString());
    ui->labelUserdataUsername->setText(name);
    return true;
}

bool MainWindow::StoreUserdata()
{
    if (!m_AppDataHandler.m_bConnected || m_bLocked)
        return false;
    if (m_bUserdataStored)
        return true;
    if (m_AppDataHandler.SetUserdata(m_strInstaller))
    {
        m_bUserdataStored = true;
        return true;
    }
    qInfo().noquote() << "Storing user data failed:" << m_AppDataHandler.LastError();
    Lock(true);
    ReportFailure(tr("Failed to store user data. Limiter is now locked again."));
    return false;
}

void MainWindow::UpdateClockLabels()
{
    const QDateTime now = m_Clock.Now();
    const QLocale locale = QLocale::system();
    ui->labelCurrentSystemTime->setText(locale.toString(now.time(), QLatin1String(ClockTimeFormat)));
    ui->labelCurrentSystemDate->setText(locale.toString(now.date(), QLatin1String(ClockDateFormat)));
}

int MainWindow::MaxInstallerNameBytes() const
{
    // The name travels with its zero byte in one command (data capacity = output
    // length minus report ID and three header bytes) and comes back at most 49 bytes long.
    int limit = static_cast<int>(CDeviceDateTime::NameMax);
    const CUsbHidPipe* pPipe = m_AppDataHandler.pipe();
    if (pPipe)
    {
        const int capacity = static_cast<int>(pPipe->outputReportLength()) - 4;
        if (capacity - 1 < limit)
            limit = capacity - 1;
    }
    return limit < 0 ? 0 : limit;
}

QString MainWindow::AskInstallerName(bool* pAccepted)
{
    const QString suggestion = m_strInstaller.isEmpty() ? CLoginName::FullName() : m_strInstaller;
    return m_Prompts.GetText(
        this, tr("Unlock the limiter"),
        tr("The Limiter records who changes its settings.\nName of the certified installer:"), suggestion,
        pAccepted);
}

void MainWindow::on_pushButtonUnlock_clicked()
{
    if (!m_AppDataHandler.m_bConnected)
        return;
    bool accepted = false;
    const QString name = AskInstallerName(&accepted).trimmed();
    if (!accepted)
        return;
    if (name.isEmpty())
    {
        ReportFailure(tr("An installer name is required to unlock the Limiter."));
        return;
    }
    const int maxBytes = MaxInstallerNameBytes();
    if (name.toUtf8().size() > maxBytes)
    {
        ReportFailure(
            tr("The installer name is too long for the Limiter (at most %1 bytes in UTF-8).").arg(maxBytes));
        return;
    }
    m_strInstaller = name;
    Unlock();
}

void MainWindow::on_pushButtonSyncTime_clicked()
{
    if (!m_AppDataHandler.m_bConnected)
        return;
    if (m_AppDataHandler.SetDeviceClock(m_Clock.Now()))
    {
        ReportSuccess(tr("Limiter clock is now synchronized."));
    }
    else
    {
        // A clock left wrong must not look like a success: say so (a failing
        // user-data write below replaces this with its own message).
        qInfo().noquote() << "Setting the limiter clock failed:" << m_AppDataHandler.LastError();
        ReportFailure(tr("Failed to synchronize the limiter clock."));
    }
    StoreUserdata();
}
