/*
 * Turns raw reply bytes into settings entries and keeps them in an ordered list that owns them.
 * FromReply() hands the bytes and the claimed length to FromData(), which marks a malformed entry
 * invalid instead of failing. Such an entry can still be appended, so later entries keep their
 * device numbers, and IsValid() then reports the whole list as invalid.
 */
#include "csettinglist.h"

#include "cappreplyreport.h"

#include <cstring>

void setting_t::SetValue(uint16_t value)
{
    // The type in byte 2 must already be set. On a one-byte type 0x0123 is stored as 0x23 and byte
    // 1 becomes 0, which in a range entry would wipe the upper bound; SetBounds() writes both.
    if (!IsTwoByte())
        value &= 0x00FF;
    descriptor[0] = static_cast<uint8_t>(value);
    descriptor[1] = static_cast<uint8_t>(value >> 8);
}

void setting_t::SetBounds(int8_t lower, int8_t upper)
{
    descriptor[0] = static_cast<uint8_t>(lower);
    descriptor[1] = static_cast<uint8_t>(upper);
}

setting_t setting_t::FromData(const uint8_t* data, unsigned length, unsigned capacity)
{
    setting_t entry;
    if (!data || length < DescriptorSize || length > capacity)
        return entry; // kept in the list as an invalid entry without a name
    std::memcpy(entry.descriptor, data, DescriptorSize);
    unsigned nameLength = length - DescriptorSize;
    // The name is cut at its first zero only if the last byte is zero: "AB" plus two zeros (length
    // 14) gives "AB". The nameLength test keeps descriptor byte 9 from being taken as a terminator
    // when length is 10.
    if (nameLength > 0 && data[length - 1] == 0)
    {
        const void* zero = std::memchr(data + DescriptorSize, 0, nameLength);
        if (zero)
            nameLength = static_cast<unsigned>(static_cast<const uint8_t*>(zero) - (data + DescriptorSize));
    }
    entry.name = QString::fromLatin1(reinterpret_cast<const char*>(data + DescriptorSize),
                                     static_cast<int>(nameLength));
    entry.valid = true;
    return entry;
}

setting_t setting_t::FromReply(const CAppReplyReport& reply)
{
    return FromData(reply.dataAt(0), reply.length(), reply.maxLength());
}

CSettingList::CSettingList() {}

CSettingList::CSettingList(const CSettingList& other)
{
    *this = other;
}

CSettingList& CSettingList::operator=(const CSettingList& other)
{
    if (this != &other)
    {
        // Clearing frees the old entries, so pointers obtained from At() on this list dangle
        // afterwards. On self-assignment it would also destroy the source, hence the test above.
        Clear();
        for (const auto& entry : other.m_Entries)
            m_Entries.push_back(std::make_unique<setting_t>(*entry));
    }
    return *this;
}

CSettingList::~CSettingList() {}

bool CSettingList::IsValid() const
{
    for (const auto& entry : m_Entries)
        if (!entry->valid)
            return false;
    return true;
}

void CSettingList::Clear()
{
    m_Entries.clear();
}

setting_t* CSettingList::At(int index)
{
    return index >= 0 && index < Count() ? m_Entries[static_cast<size_t>(index)].get() : nullptr;
}

const setting_t* CSettingList::At(int index) const
{
    return index >= 0 && index < Count() ? m_Entries[static_cast<size_t>(index)].get() : nullptr;
}

int CSettingList::Append(const setting_t& entry)
{
    // Each entry has its own heap block, so pointers from At() survive the vector growing.
    m_Entries.push_back(std::make_unique<setting_t>(entry));
    return Count() - 1;
}
