/*
 * Sets the limiter's clock and then stores the installer's name, and leaves one history record for
 * the pair. The checks before it run from the name alone to the device's model, so nothing is set
 * on a limiter that cannot be configured through USB.
 */
#include "csyncclockcommand.h"

#include "climitermodel.h"

CSyncClockCommand::CSyncClockCommand(CCtlOutput& output, std::function<QDateTime()> now)
    : CCtlCommand(output), m_Now(std::move(now))
{
}

int CSyncClockCommand::Run(const CCtlArguments& arguments)
{
    // Trimmed first, so a name of nothing but spaces is refused before a session is opened.
    const QString name = arguments.Installer().trimmed();
    if (name.isEmpty())
        return Fail(CCtlOutput::ExitUsage, tr("an installer name is required to configure the Limiter"));

    CLimiterSession session;
    const int opened = Open(session, arguments.Node(), true);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    CAppDataHandler& handler = session.Handler();
    const int checked = CheckInstaller(session, name);
    if (checked != CCtlOutput::ExitOk)
        return checked;

    // No full transfer runs here, so the identity is read explicitly; the model check and the
    // history record depend on it.
    if (!handler.GetSystemInfo())
        return Fail(CCtlOutput::ExitFailed, tr("reading the identity failed: %1").arg(handler.LastError()));
    CheckInterrupted(session);
    if (!CLimiterModel::ConfigurableThroughUsb(handler.SystemInfo().Model()))
        return Fail(CCtlOutput::ExitFailed, tr("This Limiter model cannot be configured through USB."));

    // As the clock button does: the clock, then the installer's name in either case,
    // so the limiter stamps the name with the clock just set.
    const bool clockSet = handler.SetDeviceClock(m_Now());
    // Copied at once, because the next call on the handler may replace its last error.
    const QString clockError = handler.LastError();
    const bool userdataStored = handler.SetUserdata(name);
    CHistoryRecord record = NewRecord(handler.SystemInfo(), CHistoryRecord::ActionClock, name);
    record.m_strDetail = m_Now().toString(Qt::ISODate);
    if (!clockSet || !userdataStored)
    {
        record.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeFailed);
        // If both steps failed, the record names the clock error, while both messages are still
        // printed below.
        record.m_strDetail = !clockSet ? clockError : handler.LastError();
    }
    Record(record);
    if (!clockSet)
        Fail(CCtlOutput::ExitFailed, tr("Failed to synchronize the limiter clock: %1").arg(clockError));
    if (!userdataStored)
        Fail(CCtlOutput::ExitFailed, tr("Failed to store user data: %1").arg(handler.LastError()));
    if (!clockSet || !userdataStored)
        return CCtlOutput::ExitFailed;
    Out() << tr("Limiter clock is now synchronized.") << "\n";
    Out().flush();
    return CCtlOutput::ExitOk;
}
