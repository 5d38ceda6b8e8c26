/*
 * Works out the longest input, output and feature report a HID report descriptor declares. One
 * pass over the items keeps the current global state and adds each main item's bits to the total
 * for its kind and report ID. The longest total of each kind then becomes a length in bytes. Any
 * malformed item ends the parse with a message and all lengths at zero.
 */
#include "cusbhidreportdescriptor.h"

#include <map>
#include <vector>

namespace
{

// The globals that bear on length; Push and Pop save and restore them together.
struct GlobalState
{
    uint32_t reportSize = 0;
    uint32_t reportCount = 0;
    uint32_t reportId = 0;
};

const size_t kMaxPushDepth = 32;
const uint64_t kMaxReportBits = 0xFFFEull * 8; // the length, ID byte included, must fit 16 bits

std::string Offset(size_t at)
{
    return " at offset " + std::to_string(at);
}

} // namespace

bool CUsbHidReportDescriptor::parse(const uint8_t* data, size_t length)
{
    m_nInput = m_nOutput = m_nFeature = 0;
    m_bReportIds = false;
    m_strError.clear();

    GlobalState global;
    std::vector<GlobalState> stack;
    // Bits per report ID for input (0), output (1) and feature (2) reports.
    std::map<uint32_t, uint64_t> bits[3];

    auto fail = [this](const std::string& text)
    {
        m_strError = text;
        // Clears the lengths so that no partial result survives an error.
        m_nInput = m_nOutput = m_nFeature = 0;
        return false;
    };

    if (!data || length == 0)
        return fail("empty report descriptor");

    size_t pos = 0;
    while (pos < length)
    {
        const size_t at = pos;
        const uint8_t prefix = data[pos++];
        if (prefix == 0xFE)
        {
            // Long item: size, tag, data. Carries nothing that bears on report lengths.
            if (length - pos < 2)
                return fail("truncated long item" + Offset(at));
            const size_t size = data[pos];
            pos += 2;
            if (length - pos < size)
                return fail("truncated long item" + Offset(at));
            pos += size;
            continue;
        }
        // The low two bits give the data size, with 3 standing for 4 bytes. So 0x95 0x40 is a
        // global item with tag 9 and one data byte: report count 64.
        const size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        // pos never exceeds length, so this subtraction cannot wrap, whereas pos + size might.
        if (length - pos < size)
            return fail("truncated item" + Offset(at));
        uint32_t value = 0;
        // Data is little-endian: 0x34 0x12 gives 0x1234.
        for (size_t i = 0; i < size; ++i)
            value |= static_cast<uint32_t>(data[pos + i]) << (8 * i);
        pos += size;

        const int type = (prefix >> 2) & 3;
        const int tag = prefix >> 4;
        if (type == 0) // main
        {
            int kind = -1;
            if (tag == 0x8)
                kind = 0;
            else if (tag == 0x9)
                kind = 1;
            else if (tag == 0xB)
                kind = 2;
            if (kind >= 0)
            {
                // Several main items may add to one report, and IDs may alternate, hence a running
                // total per ID. Without report IDs everything collects under 0.
                uint64_t& total = bits[kind][global.reportId];
                // Widened before multiplying; in 32 bits 0x10000 * 0x10000 would be 0 and slip
                // past the limit.
                total += static_cast<uint64_t>(global.reportSize) * global.reportCount;
                if (total > kMaxReportBits)
                    return fail("report longer than 65534 bytes" + Offset(at));
            }
        }
        else if (type == 1) // global
        {
            switch (tag)
            {
            case 0x7:
                global.reportSize = value;
                break;
            case 0x8:
                if (value == 0 || value > 0xFF)
                    return fail("invalid report ID " + std::to_string(value) + Offset(at));
                global.reportId = value;
                m_bReportIds = true;
                break;
            case 0x9:
                global.reportCount = value;
                break;
            case 0xA:
                if (stack.size() >= kMaxPushDepth)
                    return fail("Push nested too deep" + Offset(at));
                // The current state stays in force after a Push; only Pop replaces it.
                stack.push_back(global);
                break;
            case 0xB:
                if (stack.empty())
                    return fail("Pop without Push" + Offset(at));
                global = stack.back();
                stack.pop_back();
                break;
            default:
                break;
            }
        }
        else if (type == 3)
        {
            return fail("reserved item type" + Offset(at));
        }
        // Local items (usages, strings, designators) do not change lengths.
    }

    uint16_t* lengths[3] = {&m_nInput, &m_nOutput, &m_nFeature};
    for (int kind = 0; kind < 3; ++kind)
    {
        uint64_t longest = 0;
        for (const auto& report : bits[kind])
            if (report.second > longest)
                longest = report.second;
        *lengths[kind] = longest ? static_cast<uint16_t>((longest + 7) / 8 + 1) : 0;
    }
    return true;
}
