/*
 * Supplies the starting configuration for each known model and the texts a device shows for its
 * product and serial number. An explicit product or serial text wins; otherwise the text is built
 * from the model and the serial groups.
 */
#include "csimconfig.h"

#include "cappdatahandler.h"
#include "climitermodel.h"

#include <cstdio>

static_assert(CLimiterModel::LockModel == 4, "CSimConfig::IsLockModel() mirrors the model table");
static_assert(CAppDataHandler::DefaultServiceGuard == 0x5AA5B66Bu,
              "the simulated limiter expects the guard the tool sends by default");

std::string CSimConfig::ModelName(int model)
{
    return CLimiterModel::Name(model).toStdString();
}

bool CSimConfig::ForModelName(const std::string& name, CSimConfig& config)
{
    const int model = CLimiterModel::CodeForName(QString::fromStdString(name));
    return model >= 0 && ForModelCode(model, config);
}

// Builds a fresh configuration and replaces the caller's whole one, so own settings must be
// applied afterwards. An unknown model leaves config untouched.
bool CSimConfig::ForModelCode(int model, CSimConfig& config)
{
    if (!CLimiterModel::IsKnown(model))
        return false;
    CSimConfig c;
    c.model = static_cast<uint8_t>(model);
    // Limiter control on every model; the peak limiter on the VRK3 family.
    c.features = (model == 2 || model == 3) ? 0x06 : 0x02;
    c.hasCalendar = CLimiterModel::HasCalendar(model);
    c.softwareVersion = 50;
    c.hardwareVersion = model == 4 ? 30 : 20;
    c.serialGroup1 = 21;
    // The model code gives each model its own serial number: code 3 yields 7 + 3 = 10 and 123 + 33
    // = 156, which EffectiveSerial() prints as 0021-10-00156.
    c.serialGroup2 = static_cast<uint8_t>(7 + model);
    c.serialGroup3 = static_cast<uint8_t>(123 + 11 * model);
    config = c;
    return true;
}

std::string CSimConfig::EffectiveProduct() const
{
    if (!product.empty())
        return product;
    const std::string name = ModelName(model);
    return "Limiter " + (name.empty() ? std::to_string(model) : name);
}

std::string CSimConfig::EffectiveSerial() const
{
    if (!serial.empty())
        return serial;
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%05u", static_cast<unsigned>(serialGroup1),
                  static_cast<unsigned>(serialGroup2), static_cast<unsigned>(serialGroup3));
    return text;
}

std::string CSimConfig::EffectiveDeviceName() const
{
    return deviceName;
}
