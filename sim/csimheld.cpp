/*
 * Reduces a device state to the parts a test compares, copied by value so that a later change of
 * the state does not alter the snapshot.
 */
#include "csimheld.h"

CSimHeld CSimHeld::Of(const CSimDeviceState& State, int Parts)
{
    CSimHeld held;
    for (const CSimDeviceState::Setting& entry : State.settings)
        held.settings.push_back(entry.value);
    held.timeslots = State.timeslots;
    held.bypasses = State.bypasses;
    if (Parts & WithInstaller)
        held.installer = State.userName;
    if (Parts & WithLiveValues)
        held.live = {
            State.switches,         State.threshold,          State.output,         State.peakThresholdOffset,
            State.peakTriggerLevel, State.peakReductionLevel, State.peakAttackTime, State.peakReleaseTime};
    return held;
}

// Both sides need the same Parts: live values make eight numbers, left out they make none.
bool CSimHeld::operator==(const CSimHeld& Other) const
{
    return settings == Other.settings && timeslots == Other.timeslots && bypasses == Other.bypasses &&
           installer == Other.installer && live == Other.live;
}
