#ifndef CONFIGFILEHELPERS_H
#define CONFIGFILEHELPERS_H

// What the configuration file tests share: a sample document, a complete file of
// a model with some keys replaced, and small file helpers.
#include "cconfigfile.h"
#include "cinifile.h"
#include "climiterdocument.h"
#include "documentfixture.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

// A document whose every value differs from a fresh one and from the file's defaults.
inline CLimiterDocument Sample(int model)
{
    const int offset = CLimiterDocument::OutputOffsetDb(model);
    CLimiterDocument d;
    d.m_nWeightFilter = CLimiterDocument::FilterA;
    d.m_nSanctionTime = 27;
    d.m_nSanctionResetTime = 44;
    d.m_bAutoDst = false;
    d.m_nThresholdRangeMin = -17;
    d.m_nThresholdRangeMax = 2;
    d.m_nOutputRangeMin = -41 + offset;
    d.m_nOutputRangeMax = -7 + offset;
    d.m_bFrontPanelDisabled = true;
    d.m_bMicOn = true;
    d.m_bBypassOn = true;
    d.m_dThreshold = -12.3;
    d.m_dOutput = -21.7 + offset;
    d.m_bPeakLimiterEnabled = false;
    d.m_dPeakThresholdOffset = -3.4;
    d.m_dPeakTriggerLevel = 7.5;
    d.m_dPeakReductionLevel = 12.7;
    d.m_nPeakAttackTime = 250;
    d.m_nPeakReleaseTime = 1500;
    for (int day = 0; day < CTimeslotTable::Days; ++day)
        for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
            d.m_Timeslots.SetSlot(day, slot, day * 100 + slot * 300 + 15, (day + slot * 7) % 32);
    d.m_Bypasses[0] = Entry({0, 20, 31, 12, 100, 0, 4, 1, 1, 100});  // every year, over new year
    d.m_Bypasses[1] = Entry({30, 18, 12, 7, 25, 15, 2, 14, 7, 25});  // dated
    d.m_Bypasses[4] = Entry({0, 0, 29, 2, 100, 59, 23, 29, 2, 100}); // every 29 February
    return d;
}

inline QString Text(const QString& fileName)
{
    QFile f(fileName);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

inline void Write(const QString& fileName, const QByteArray& content)
{
    QFile f(fileName);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

inline QStringList Groups(const QString& fileName)
{
    QSettings s(fileName, QSettings::IniFormat);
    return s.childGroups();
}

// A complete file of the model as saving writes it, with the keys that Lines
// ("[Group]\nkey=value" text) hold in place of the saved ones.
inline QByteArray Completed(int model, const QByteArray& Lines)
{
    QByteArray saved;
    CConfigFile::SaveText(Sample(model), Dev(model), QByteArray(), saved);
    CIniFile replaced;
    replaced.Parse(Lines);
    QByteArray out;
    QString group;
    for (const QByteArray& line : saved.split('\n'))
    {
        const int equals = line.indexOf('=');
        if (line.startsWith('['))
            group = QString::fromLatin1(line.mid(1, line.size() - 2));
        else if (equals < 0 || replaced.Contains(group, QString::fromLatin1(line.left(equals))))
            continue;
        out += line + '\n';
    }
    return out + Lines;
}

#endif // CONFIGFILEHELPERS_H
