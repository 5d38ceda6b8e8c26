#ifndef CSYSTEMINFO_H
#define CSYSTEMINFO_H

#include <QString>

#include <cstdint>

// The 16-byte identity record of a limiter, exactly the data of the reply to
// CMD_GET_SYSTEMINFO. All zero when constructed; overwritten as a whole.
//   0 siv (layout version, 0 = this layout)   1 softwareVersion (x10)
//   2 hardwareVersion (x10)                  3 features (bit 1 limiter control, bit 2 peak limiter)
//   4 serialGroup3   5 reserved   6 serialGroup2   7 serialGroup1 + 44
//   8 model code     9..15 reserved
class CSystemInfo
{
public:
    static constexpr unsigned Size = 16;
    static constexpr uint8_t FeatureLimiterControl = 0x02;
    static constexpr uint8_t FeaturePeakLimiter = 0x04;

    CSystemInfo();
    explicit CSystemInfo(const uint8_t* bytes); // Size bytes
    virtual ~CSystemInfo();

    void SetBytes(const uint8_t* bytes); // copies Size bytes
    const uint8_t* Bytes() const { return m_Bytes; }
    void Clear();

    // Raw fields.
    uint8_t Siv() const { return m_Bytes[0]; }
    uint8_t SoftwareVersionByte() const { return m_Bytes[1]; }
    uint8_t HardwareVersion() const { return m_Bytes[2]; }
    uint8_t Features() const { return m_Bytes[3]; }
    uint8_t SerialGroup3() const { return m_Bytes[4]; }
    uint8_t SerialGroup2() const { return m_Bytes[6]; }
    uint8_t SerialGroup1Raw() const { return m_Bytes[7]; }
    uint8_t Model() const { return m_Bytes[8]; }

    bool HasLimiterControl() const { return (Features() & FeatureLimiterControl) != 0; }
    bool HasPeakLimiter() const { return (Features() & FeaturePeakLimiter) != 0; }

    // softwareVersion when siv is 0, else 0.
    uint8_t SoftwareVersion() const;
    bool IsValid() const { return Siv() == 0; }
    // "gggg-gg-ggggg"; "0000-00-00000" when siv is not 0.
    QString SerialNumberText() const;
    // Diagnostics text with siv, versions, features and serial groups.
    QString InfoText() const;
    // "Firmware: v%1.%2" from the software version byte (tens, units).
    QString FirmwareText() const;
    // "v%1.%2" alone (used by limiterctl).
    static QString VersionText(uint8_t versionTimesTen);

private:
    uint8_t m_Bytes[Size];
};

#endif // CSYSTEMINFO_H
