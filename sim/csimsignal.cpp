#include "csimsignal.h"

#include <cmath>

CSimSignal::CSimSignal(uint32_t seed) : m_nState(seed ? seed : 1) {}

double CSimSignal::Envelope(int64_t tMs)
{
    const int64_t t = tMs % CycleMs;
    if (t < 25000)
        return -9.0; // verse
    if (t < 45000)
        return -3.0; // chorus: peaks reach the threshold now and then
    if (t < 72000)
        return 3.5; // climax: long enough above the threshold for a sanction
    return -16.0;   // break
}

double CSimSignal::Noise()
{
    // xorshift32: cheap and the same on every platform.
    m_nState ^= m_nState << 13;
    m_nState ^= m_nState >> 17;
    m_nState ^= m_nState << 5;
    return (m_nState / 4294967295.0) * 2.0 - 1.0;
}

void CSimSignal::Sample(int64_t tMs, double& left, double& right)
{
    const double beatPhase = static_cast<double>(tMs % 500) / 1000.0; // seconds into the beat
    const double kick = 5.0 * std::exp(-beatPhase / 0.08) - 2.0;
    const double level = Envelope(tMs) + kick + 1.5 * Noise();
    left = level;
    right = level + 0.8 * Noise();
}
