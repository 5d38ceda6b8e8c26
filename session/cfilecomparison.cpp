#include "cfilecomparison.h"

#include "cappdatahandler.h"
#include "cconfigfile.h"
#include "cconfigvalues.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "clocaletext.h"

#include <QDate>

#include <algorithm>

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
    CConfigFile::Loaded loaded;
    if (CConfigFile::Load(file, CConfigFile::Device::Of(info), stored, &loaded, &error) != CConfigFile::Ok)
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
    AddAdjusted(loaded);
    return m_Differences.isEmpty() ? Equal : Different;
}

void CFileComparison::AddAdjusted(const CConfigFile::Loaded& Loaded)
{
    // A value the load had to hold to its limits differs from the limiter by
    // what the file says, also where the limiter holds what was loaded instead.
    for (const CConfigFile::Loaded::Adjusted& a : Loaded.adjusted)
    {
        const CConfigValues::Value* pValue =
            CConfigValues::Find(a.key.section(QLatin1Char('/'), 0, 0), a.key.section(QLatin1Char('/'), 1));
        // A number of the file with its unit; anything else as the file says it.
        const auto shown = [pValue](const QString& text)
        {
            bool number = false;
            const double value = text.toDouble(&number);
            if (!pValue || !number || pValue->kind == CConfigValues::Boolean)
                return text;
            return CLocaleText::Quantity(value, pValue->kind == CConfigValues::Decimal ? 1 : 0,
                                         QString::fromLatin1(pValue->unit), true);
        };
        auto it = std::find_if(m_Differences.begin(), m_Differences.end(),
                               [&a](const CConfigDiff::Difference& d) { return d.key == a.key; });
        if (it != m_Differences.end())
        {
            it->file = a.fileText;
            it->fileShown = shown(a.fileText);
        }
        else if (a.loaded != a.fileText)
        {
            m_Differences.append({a.key, a.fileText, a.loaded, pValue ? pValue->Label() : a.key,
                                  shown(a.fileText), shown(a.loaded)});
        }
    }
}
