#include "cattachedlimiter.h"

#include "cconfigvalues.h"
#include "cconnectionread.h"
#include "climitercontrol.h"
#include "climitermodel.h"

#include <algorithm>

namespace
{
bool SameLevel(double A, double B)
{
    return CLimiterDocument::Tenths(A) == CLimiterDocument::Tenths(B);
}

// Whether A and B hold the same values in the value table's rows of the peak
// limiter (Peak) or of every other group: a new row counts at once.
bool SameRows(const CLimiterDocument& A, const CLimiterDocument& B, bool Peak)
{
    for (const CConfigValues::Value& v : CConfigValues::All())
    {
        if ((qstrcmp(v.group, CConfigValues::GroupPeakLimiter) == 0) != Peak)
            continue;
        const double a = v.get(A);
        const double b = v.get(B);
        if (v.kind == CConfigValues::Decimal ? !SameLevel(a, b) : a != b)
            return false;
    }
    return true;
}
} // namespace

CAttachedLimiter::CAttachedLimiter(QObject* pParent) : QObject(pParent) {}

CAttachedLimiter::~CAttachedLimiter() = default;

bool CAttachedLimiter::SamePart(const CLimiterDocument& A, const CLimiterDocument& B, Part Which)
{
    switch (Which)
    {
    case PartSettings:
        // The pilot tone gain is a settings entry of the service page, not a value of the file.
        return SameRows(A, B, false) && SameLevel(A.m_dPilotToneGain, B.m_dPilotToneGain);
    case PartPeakLimiter:
        return SameRows(A, B, true) && A.m_nPeakRecovery == B.m_nPeakRecovery;
    case PartTimeslots:
        return A.m_Timeslots == B.m_Timeslots;
    case PartBypasses:
        return A.m_Bypasses == B.m_Bypasses;
    case PartCount:
        break;
    }
    return true;
}

bool CAttachedLimiter::SameLiveField(const CLimiterDocument& A, const CLimiterDocument& B, int Field)
{
    switch (Field)
    {
    case CLimiterControl::FieldSwitches:
        return A.SwitchBits() == B.SwitchBits();
    case CLimiterControl::FieldThreshold:
        return SameLevel(A.m_dThreshold, B.m_dThreshold);
    case CLimiterControl::FieldOutput:
        return SameLevel(A.m_dOutput, B.m_dOutput);
    case CLimiterControl::FieldPeakThresholdOffset:
        return SameLevel(A.m_dPeakThresholdOffset, B.m_dPeakThresholdOffset);
    case CLimiterControl::FieldPeakTriggerLevel:
        return SameLevel(A.m_dPeakTriggerLevel, B.m_dPeakTriggerLevel);
    case CLimiterControl::FieldPeakReductionLevel:
        return SameLevel(A.m_dPeakReductionLevel, B.m_dPeakReductionLevel);
    case CLimiterControl::FieldPeakAttackTime:
        return A.m_nPeakAttackTime == B.m_nPeakAttackTime;
    case CLimiterControl::FieldPeakReleaseTime:
        return A.PeakReleaseWord() == B.PeakReleaseWord();
    case CLimiterControl::FieldPeakLimiter:
        return SamePart(A, B, PartPeakLimiter);
    default:
        return true;
    }
}

CAttachedLimiter::Part CAttachedLimiter::PartOfLiveField(int Field)
{
    switch (Field)
    {
    case CLimiterControl::FieldSwitches:
    case CLimiterControl::FieldThreshold:
    case CLimiterControl::FieldOutput:
        return PartSettings;
    default:
        return PartPeakLimiter;
    }
}

// ---------------------------------------------------------------- edits

void CAttachedLimiter::SetInStep()
{
    m_Held = m_Edited;
    m_LiveFields.clear();
    CheckEdits();
}

CLimiterDocument CAttachedLimiter::ReadConfiguration(const CLimiterDocument& Base,
                                                     const CConnectionRead& Read)
{
    CLimiterDocument held = Base;
    const int model = Read.m_Identity.Model();
    held.FromSettings(Read.m_Settings, model);
    if (CLimiterModel::HasCalendar(model))
    {
        held.m_Timeslots = Read.m_Timeslots;
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
            held.m_Bypasses[i] = Read.m_Bypasses[i];
    }
    return held;
}

void CAttachedLimiter::SetHeld(const CLimiterDocument& Read)
{
    m_Held = Read;
    m_Live = Read;
    m_LiveFields.clear();
}

bool CAttachedLimiter::ComputeEdited(Part Which) const
{
    if (!SamePart(m_Edited, m_Held, Which))
        return true;
    for (int field : m_LiveFields)
    {
        if (PartOfLiveField(field) == Which && !SameLiveField(m_Live, m_Held, field))
            return true;
    }
    return false;
}

void CAttachedLimiter::CheckEdits()
{
    for (int i = 0; i < PartCount; ++i)
    {
        const bool edited = ComputeEdited(Part(i));
        if (edited != m_Marks[i])
        {
            m_Marks[i] = edited;
            emit sig_EditsChanged(i, edited);
        }
    }
}

bool CAttachedLimiter::IsEdited(Part Which) const
{
    return Which >= 0 && Which < PartCount && m_Marks[Which];
}

bool CAttachedLimiter::HasUnstoredEdits() const
{
    for (bool edited : m_Marks)
    {
        if (edited)
            return true;
    }
    return false;
}

void CAttachedLimiter::SentLive(int Field)
{
    m_LiveFields.insert(Field);
    if (Field == CLimiterControl::FieldPeakLimiter)
    {
        // The whole peak limiter at once: its values run as edited.
        m_Live.m_bPeakLimiterEnabled = m_Edited.m_bPeakLimiterEnabled;
        m_Live.m_dPeakThresholdOffset = m_Edited.m_dPeakThresholdOffset;
        m_Live.m_dPeakTriggerLevel = m_Edited.m_dPeakTriggerLevel;
        m_Live.m_dPeakReductionLevel = m_Edited.m_dPeakReductionLevel;
        m_Live.m_nPeakAttackTime = m_Edited.m_nPeakAttackTime;
        m_Live.m_nPeakReleaseTime = m_Edited.m_nPeakReleaseTime;
        m_Live.m_nPeakRecovery = m_Edited.m_nPeakRecovery;
    }
    else
    {
        // Only the field went out; the live copy keeps the others as they ran.
        CLimiterDocument live = m_Live;
        switch (Field)
        {
        case CLimiterControl::FieldSwitches:
            live.m_bFrontPanelDisabled = m_Edited.m_bFrontPanelDisabled;
            live.m_bMicOn = m_Edited.m_bMicOn;
            live.m_bBypassOn = m_Edited.m_bBypassOn;
            break;
        case CLimiterControl::FieldThreshold:
            live.m_dThreshold = m_Edited.m_dThreshold;
            break;
        case CLimiterControl::FieldOutput:
            live.m_dOutput = m_Edited.m_dOutput;
            break;
        case CLimiterControl::FieldPeakThresholdOffset:
            live.m_dPeakThresholdOffset = m_Edited.m_dPeakThresholdOffset;
            break;
        case CLimiterControl::FieldPeakTriggerLevel:
            live.m_dPeakTriggerLevel = m_Edited.m_dPeakTriggerLevel;
            break;
        case CLimiterControl::FieldPeakReductionLevel:
            live.m_dPeakReductionLevel = m_Edited.m_dPeakReductionLevel;
            break;
        case CLimiterControl::FieldPeakAttackTime:
            live.m_nPeakAttackTime = m_Edited.m_nPeakAttackTime;
            break;
        case CLimiterControl::FieldPeakReleaseTime:
            live.m_nPeakReleaseTime = m_Edited.m_nPeakReleaseTime;
            live.m_bPeakLimiterEnabled = m_Edited.m_bPeakLimiterEnabled;
            break;
        default:
            break;
        }
        m_Live = live;
    }
    CheckEdits();
}

QVector<int> CAttachedLimiter::LiveFieldsAway() const
{
    QVector<int> fields;
    for (int field : m_LiveFields)
    {
        if (!SameLiveField(m_Live, m_Held, field))
            fields << field;
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

QVector<int> CAttachedLimiter::DiscardEdits()
{
    const QVector<int> away = LiveFieldsAway();
    m_Edited = m_Held;
    m_Live = m_Held;
    m_LiveFields.clear();
    CheckEdits();
    return away;
}

// ---------------------------------------------------------------- store

bool CAttachedLimiter::BeginStore(CLimiterDocument* pSnapshot)
{
    if (m_bStoring)
        return false;
    m_Storing = m_Edited;
    if (pSnapshot)
        *pSnapshot = m_Storing;
    m_bStoring = true;
    emit sig_StoringChanged(true);
    return true;
}

void CAttachedLimiter::EndStore(bool Stored)
{
    if (!m_bStoring)
        return;
    m_bStoring = false;
    if (Stored)
    {
        m_Held = m_Storing;
        // The store wrote the snapshot's live values too: a live value sent
        // during the store runs on only when it differs from them.
        QSet<int> away;
        for (int field : m_LiveFields)
        {
            if (!SameLiveField(m_Live, m_Held, field))
                away.insert(field);
        }
        m_LiveFields = away;
    }
    CheckEdits();
    emit sig_StoringChanged(false);
}

// ---------------------------------------------------------------- lock and user data

void CAttachedLimiter::Lock()
{
    const bool changed = !m_bLocked;
    m_bLocked = true;
    if (changed)
        emit sig_LockChanged(true);
}

void CAttachedLimiter::Unlock(const QString& Installer)
{
    m_strInstaller = Installer;
    m_bUserdataClaimed = false;
    const bool changed = m_bLocked;
    m_bLocked = false;
    if (changed)
        emit sig_LockChanged(false);
}

bool CAttachedLimiter::ClaimUserdataWrite()
{
    if (m_bLocked || m_bUserdataClaimed)
        return false;
    m_bUserdataClaimed = true;
    return true;
}

void CAttachedLimiter::UserdataWriteEnded(bool Written)
{
    if (!Written)
        m_bUserdataClaimed = false;
}

void CAttachedLimiter::SetRecord(const QDateTime& Stamp, const QString& Name)
{
    m_RecordStamp = Stamp;
    m_strRecordName = Name;
    emit sig_RecordChanged(Stamp, Name);
}
