/*
 * Fills the report's data from a configuration file with no limiter at hand. The model found for
 * the file and the groups in it make up a device description, which then decides how the file is
 * loaded and which settings the report treats as known.
 */
#include "creportdata.h"

#include "cconfigvalues.h"
#include "climitermodel.h"

#include <QFileInfo>
#include <QSettings>

bool CReportData::FromFile(const QString& FileName, QString* pError)
{
    // The name as saving completes it, when only that one exists.
    QString name = FileName;
    if (!QFileInfo(name).isFile() && QFileInfo(CConfigFile::WithExtension(name)).isFile())
        name = CConfigFile::WithExtension(name);

    const int model = CLimiterModel::CodeForName(CConfigFile::ModelOf(name));
    CConfigFile::Device device;
    device.model = model;
    if (CLimiterModel::IsKnown(model))
    {
        // The groups a limiter's save writes stand for what that limiter offers.
        const QStringList groups = QSettings(name, QSettings::IniFormat).childGroups();
        if (groups.contains(QLatin1String(CConfigValues::GroupSoftpanel)))
            device.softwareVersion = CConfigFile::SoftpanelAfterVersion + 1;
        if (groups.contains(QLatin1String(CConfigValues::GroupPeakLimiter)))
            device.features = CConfigFile::PeakLimiterFeature;
    }

    CLimiterDocument document;
    if (CConfigFile::Load(name, device, document, nullptr, pError) != CConfigFile::Ok)
        return false;
    // The members change only from here on, so a file that fails to load leaves the object as it
    // was.
    m_Document = document;
    m_Limiter = device;
    m_bLimiterControl = device.HasSoftpanel();
    m_bPeakLimiterKnown = device.HasPeakLimiter();
    m_strSourceFile = QFileInfo(name).fileName();
    return true;
}
