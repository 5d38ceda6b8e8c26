#include "cfilecomparison.h"

#include "cappdatahandler.h"
#include "cconfigfile.h"
#include "climitermodel.h"
#include "climitertransfer.h"

#include <QDate>

bool CFileComparison::CheckModel(const QString& File, QString& Error)
{
    const QString name = CConfigFile::ExistingName(File);
    if (CLimiterModel::CodeForName(CConfigFile::ModelOf(name)) >= 0)
        return true;
    // The loader names what is wrong with the file.
    CLimiterDocument scratch;
    CConfigFile::Load(name, CConfigFile::Device(), scratch, nullptr, &Error);
    return false;
}

CFileComparison::Result CFileComparison::Fail(Result Why, const QString& Error)
{
    m_strError = Error;
    return Why;
}

CFileComparison::Result CFileComparison::Compare(CAppDataHandler& Handler, const QString& File)
{
    m_Differences.clear();
    m_strError.clear();
    QString error;
    if (!CheckModel(File, error))
        return Fail(InvalidFile, error);
    const QString file = CConfigFile::ExistingName(File);

    CLimiterTransfer transfer(Handler);
    CLimiterDocument held;
    if (!transfer.Read(held))
        return Fail(Failed, transfer.LastError());
    const CSystemInfo& info = Handler.SystemInfo();
    const int model = info.Model();

    // The file as a store sends it: over the limiter's own values, held to the same limits.
    CLimiterDocument stored = held;
    if (CConfigFile::Load(file, CConfigFile::Device::Of(info), stored, nullptr, &error) != CConfigFile::Ok)
        return Fail(InvalidFile, error);
    if (!transfer.Prepare(stored))
        return Fail(transfer.FailedStep() == CLimiterTransfer::StepCalendar ? Failed : InvalidFile,
                    transfer.LastError());

    CConfigDiff::Limiter limiter;
    limiter.model = model;
    limiter.fileModel = CConfigFile::ModelOf(file);
    limiter.calendar = CLimiterModel::HasCalendar(model);
    stored = transfer.Prepared();
    if (limiter.calendar)
    {
        const cal_info_t& cal = transfer.CalendarInfo();
        limiter.withTime = cal.FullBypassFormat();
        limiter.bypassRecordLength = static_cast<int>(cal.BypassEntryLength());
        // The periods as their editor sends them (Prepare() accepted every one).
        const int year = QDate::currentDate().year();
        for (CBypassEntry& entry : stored.m_Bypasses)
            CLimiterTransfer::AsEditor(entry, limiter.withTime, year, entry);
    }
    // What the limiter holds, not what its fields would show of it.
    held.FromSettings(transfer.Settings(), model);

    m_Differences = CConfigDiff::Compare(limiter, stored, transfer.Writes(), held, transfer.Settings());
    return m_Differences.isEmpty() ? Equal : Different;
}
