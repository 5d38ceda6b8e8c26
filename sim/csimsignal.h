#ifndef CSIMSIGNAL_H
#define CSIMSIGNAL_H

#include <cstdint>

// A synthetic, music-like programme level: an 80-second song form (verse,
// chorus, a loud climax, a quiet break) with a 120-BPM beat and some noise.
// Deterministic for a seed. Levels are in dB relative to the song's nominal
// level, so the caller places them on its own scale.
class CSimSignal
{
public:
    explicit CSimSignal(uint32_t seed = 0x1234567);
    virtual ~CSimSignal() {}

    // Advances to t and returns the left and right peak levels (dB, relative).
    void Sample(int64_t tMs, double& left, double& right);
    // Section envelope alone (dB, relative) at t.
    static double Envelope(int64_t tMs);

    static constexpr int64_t CycleMs = 80000;

private:
    double Noise(); // uniform -1..1

    uint32_t m_nState;
};

#endif // CSIMSIGNAL_H
