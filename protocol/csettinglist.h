#ifndef CSETTINGLIST_H
#define CSETTINGLIST_H

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CAppReplyReport;

// One self-described settings entry: the 10 descriptor bytes as received, the
// name and a valid flag.
//   0-1 value (LE; one-byte types use byte 0; entries 5 and 6 hold two signed bytes)
//   2 type (3..6 two-byte, else one-byte)   3-4 unused   5-6 minimum (s16 LE)
//   7-8 maximum (s16 LE)   9 unused   10.. name (Latin-1)
struct setting_t
{
    static constexpr unsigned DescriptorSize = 10;

    uint8_t descriptor[DescriptorSize] = {};
    QString name;
    bool valid = false;

    virtual ~setting_t() {}

    uint16_t Value() const { return static_cast<uint16_t>(descriptor[0] | (descriptor[1] << 8)); }
    int16_t SignedValue() const { return static_cast<int16_t>(Value()); }
    // Stores a value as the device would hold it: one-byte types keep the low byte only.
    void SetValue(uint16_t value);
    uint8_t Type() const { return descriptor[2]; }
    bool IsTwoByte() const { return Type() >= 3 && Type() <= 6; }
    int16_t Minimum() const { return static_cast<int16_t>(descriptor[5] | (descriptor[6] << 8)); }
    int16_t Maximum() const { return static_cast<int16_t>(descriptor[7] | (descriptor[8] << 8)); }
    // Range entries (5 and 6): value byte 0 is the lower, byte 1 the upper bound in dB.
    int8_t LowerBound() const { return static_cast<int8_t>(descriptor[0]); }
    int8_t UpperBound() const { return static_cast<int8_t>(descriptor[1]); }
    void SetBounds(int8_t lower, int8_t upper);

    // An entry from the reply to CMD_GET_SETTING_INFO. Valid when the data
    // length is at least 10 and within the report's capacity.
    static setting_t FromReply(const CAppReplyReport& reply);
    // The same from raw data bytes (length as the device claimed, capacity of the report).
    static setting_t FromData(const uint8_t* data, unsigned length, unsigned capacity);
};

// Fixed meanings of entry positions.
enum SettingEntry : uint8_t
{
    SETTING_WEIGHTING_FILTER = 1, // 1 = A, 2 = C
    SETTING_SANCTION_TIME = 2,
    SETTING_SANCTION_RESET_TIME = 3,
    SETTING_AUTO_DST = 4,
    SETTING_THRESHOLD_RANGE = 5,
    SETTING_OUTPUT_RANGE = 6, // model 4: bounds + 120 dB
    SETTING_SWITCHES = 7,     // bit 0 front panel disabled, bit 1 mic on, bit 2 bypass on
    SETTING_THRESHOLD = 8,    // tenths
    SETTING_OUTPUT = 9,       // tenths (model 4: + 1200)
    SETTING_PILOT_TONE_GAIN = 10,
};

constexpr uint16_t SWITCH_FRONTPANEL_DISABLED = 0x0001;
constexpr uint16_t SWITCH_MIC_ON = 0x0002;
constexpr uint16_t SWITCH_BYPASS_ON = 0x0004;

// The settings entries of one limiter, owned by the list; an entry's position
// is its device entry number.
class CSettingList
{
public:
    CSettingList();
    CSettingList(const CSettingList& other); // deep copy
    CSettingList& operator=(const CSettingList& other);
    virtual ~CSettingList();

    bool IsValid() const; // every entry valid (an empty list is valid)
    void Clear();
    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool IsEmpty() const { return m_Entries.empty(); }
    // Entry at index, or nullptr outside the list.
    setting_t* At(int index);
    const setting_t* At(int index) const;
    // Takes ownership; returns the new entry's index.
    int Append(const setting_t& entry);

private:
    std::vector<std::unique_ptr<setting_t>> m_Entries;
};

#endif // CSETTINGLIST_H
