#ifndef CLIMITERCONTROL_H
#define CLIMITERCONTROL_H

#include <QString>

class CAppDataHandler;
class CLimiterDocument;

// The live commands of the pages: values that the limiter takes at once,
// without a store (switches, threshold, sound level, the peak limiter). Each
// value goes out in the document's encoding. Operations return bool; the
// reason of a failure is in LastError().
class CLimiterControl
{
public:
    // The live values, each sent on its own (FieldPeakLimiter: all five peak values).
    enum Field
    {
        FieldSwitches,
        FieldThreshold,
        FieldOutput,
        FieldPeakThresholdOffset,
        FieldPeakTriggerLevel,
        FieldPeakReductionLevel,
        FieldPeakAttackTime,
        FieldPeakReleaseTime,
        FieldPeakLimiter,
    };

    explicit CLimiterControl(CAppDataHandler& Handler);

    // The field's value of the document, by the Send function of the field.
    bool Send(Field Which, const CLimiterDocument& Document, int Model);
    virtual ~CLimiterControl() = default;

    // All five peak-limiter values, in that order; stops at the first refusal.
    bool SendPeakLimiter(const CLimiterDocument& Document);

    QString LastError() const { return m_strError; }

private:
    bool SendSwitches(const CLimiterDocument& Document);
    bool SendThreshold(const CLimiterDocument& Document);
    bool SendOutput(const CLimiterDocument& Document, int Model);
    bool SendPeakThresholdOffset(const CLimiterDocument& Document);
    bool SendPeakTriggerLevel(const CLimiterDocument& Document);
    bool SendPeakReductionLevel(const CLimiterDocument& Document);
    bool SendPeakAttackTime(const CLimiterDocument& Document);
    // Release time and the enable flag share one word.
    bool SendPeakReleaseTime(const CLimiterDocument& Document);
    bool Sent(bool Ok, const char* What);

    CAppDataHandler& m_Handler;
    QString m_strError;
};

#endif // CLIMITERCONTROL_H
