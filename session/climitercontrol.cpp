/*
 * Sends single values of a document to the limiter through the handler given at construction.
 * Send() maps a field to its function, which has CLimiterDocument encode the value where it needs
 * encoding and then calls one handler setter. The setter's result goes through Sent(), the one
 * place that turns a refusal into the text LastError() returns. Nothing is kept between calls but
 * that text.
 */
#include "climitercontrol.h"

#include "appcommands.h"
#include "cappdatahandler.h"
#include "climiterdocument.h"

#include <algorithm>
#include <limits>

namespace
{
// Holds a value to the 16-bit range instead of letting the cast wrap: 40000 becomes 32767, where a
// plain cast would give -25536.
int16_t Clamped(int Tenths)
{
    return static_cast<int16_t>(std::max<int>(std::numeric_limits<int16_t>::min(),
                                              std::min<int>(std::numeric_limits<int16_t>::max(), Tenths)));
}
} // namespace

CLimiterControl::CLimiterControl(CAppDataHandler& Handler) : m_Handler(Handler) {}

bool CLimiterControl::Sent(bool Ok, const char* What)
{
    // Success clears the text, so LastError() speaks of the latest command only and not of an
    // earlier refusal.
    if (Ok)
        m_strError.clear();
    else
        m_strError =
            QStringLiteral("setting the %1 failed: %2").arg(QLatin1String(What), m_Handler.LastError());
    return Ok;
}

bool CLimiterControl::Send(Field Which, const CLimiterDocument& Document, int Model)
{
    switch (Which)
    {
    case FieldSwitches:
        return SendSwitches(Document);
    case FieldThreshold:
        return SendThreshold(Document);
    case FieldOutput:
        return SendOutput(Document, Model);
    case FieldPeakThresholdOffset:
        return SendPeakThresholdOffset(Document);
    case FieldPeakTriggerLevel:
        return SendPeakTriggerLevel(Document);
    case FieldPeakReductionLevel:
        return SendPeakReductionLevel(Document);
    case FieldPeakAttackTime:
        return SendPeakAttackTime(Document);
    case FieldPeakReleaseTime:
        return SendPeakReleaseTime(Document);
    case FieldPeakLimiter:
        return SendPeakLimiter(Document);
    }
    // Reached only with a number that is no enumerator, since each case above returns; nothing is
    // sent then.
    m_strError = QStringLiteral("unknown live value %1").arg(int(Which));
    return false;
}

bool CLimiterControl::SendSwitches(const CLimiterDocument& Document)
{
    // All switches travel in one value, so changing one also sends the others as the document has
    // them.
    return Sent(m_Handler.SetLimiterSwitches(Document.SwitchBits()), "switches");
}

bool CLimiterControl::SendThreshold(const CLimiterDocument& Document)
{
    return Sent(
        m_Handler.SetLimiterThreshold(Clamped(CLimiterDocument::ThresholdTenths(Document.m_dThreshold))),
        "threshold");
}

bool CLimiterControl::SendOutput(const CLimiterDocument& Document, int Model)
{
    return Sent(
        m_Handler.SetLimiterOutput(Clamped(CLimiterDocument::OutputTenths(Document.m_dOutput, Model))),
        "sound level");
}

bool CLimiterControl::SendPeakThresholdOffset(const CLimiterDocument& Document)
{
    return Sent(
        m_Handler.SetPeakThresholdOffset(CLimiterDocument::PeakLevelByte(Document.m_dPeakThresholdOffset)),
        "peak limiter threshold offset");
}

bool CLimiterControl::SendPeakTriggerLevel(const CLimiterDocument& Document)
{
    return Sent(m_Handler.SetPeakTriggerLevel(CLimiterDocument::PeakLevelByte(Document.m_dPeakTriggerLevel)),
                "peak limiter trigger level");
}

bool CLimiterControl::SendPeakReductionLevel(const CLimiterDocument& Document)
{
    return Sent(
        m_Handler.SetPeakReductionLevel(CLimiterDocument::PeakLevelByte(Document.m_dPeakReductionLevel)),
        "peak limiter overshoot sanction");
}

bool CLimiterControl::SendPeakAttackTime(const CLimiterDocument& Document)
{
    // The cast keeps the low 16 bits, so the document's time must already lie within 0 to 65535.
    return Sent(m_Handler.SetPeakAttackTime(static_cast<uint16_t>(Document.m_nPeakAttackTime)),
                "peak limiter attack time");
}

bool CLimiterControl::SendPeakReleaseTime(const CLimiterDocument& Document)
{
    return Sent(m_Handler.SetPeakReleaseTime(static_cast<uint16_t>(Document.m_nPeakReleaseTime),
                                             Document.m_bPeakLimiterEnabled),
                "peak limiter release time");
}

bool CLimiterControl::SendPeakLimiter(const CLimiterDocument& Document)
{
    // The && chain keeps the error of the value that was refused. Values sent before it are not
    // taken back. The release time comes last because it carries the enable flag, which thus goes
    // out only after the other four were accepted.
    return SendPeakThresholdOffset(Document) && SendPeakTriggerLevel(Document) &&
           SendPeakReductionLevel(Document) && SendPeakAttackTime(Document) && SendPeakReleaseTime(Document);
}
