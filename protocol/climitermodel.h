#ifndef CLIMITERMODEL_H
#define CLIMITERMODEL_H

#include <QString>

#include <cstdint>

// The model table: what each model code is called and what it supports, one
// row per model in climitermodel.cpp; a new model is one row there.
// Codes 0..4 are known; for any other code IsKnown() is false, Name() and
// FrontPanelText() are empty (callers keep what they showed), and the model
// counts as one without calendars that cannot be configured through USB.
class CLimiterModel
{
public:
    enum Configuration
    {
        ConfigNone,    // unknown model: no model-specific set-up
        ConfigLimiter, // front panel in peak mode, threshold controls shown
        ConfigLock,    // model 4: level mode, absolute output levels (+120 dB)
    };

    static constexpr int Count = 5;
    static constexpr uint8_t NoModel = 255; // no limiter identified
    static constexpr int LockModel = 4;

    virtual ~CLimiterModel() {}

    static bool IsKnown(int model);
    static QString Name(int model);                             // "VRK2", ... "ROVIVIV"
    static QString FrontPanelText(int model, uint8_t features); // "VRK2-SPORT" for model 1 with bit 2
    static Configuration ConfigurationOf(int model);
    static bool HasCalendar(int model);          // timeslots and bypass calendar
    static bool HasLiveMusicSettings(int model); // live-music and acquisition settings page
    static bool MicSwitchShown(int model);
    static bool ConfigurableThroughUsb(int model); // user data read, editing can be unlocked
    static bool IsLockModel(int model) { return ConfigurationOf(model) == ConfigLock; }
    // Model code of a model name (exact), or -1.
    static int CodeForName(const QString& name);
};

#endif // CLIMITERMODEL_H
