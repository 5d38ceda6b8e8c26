#include "csimtraceentry.h"

#include <algorithm>
#include <cstdio>

std::string CSimTraceEntry::Text() const
{
    char head[48];
    std::snprintf(head, sizeof head, "%9.3f %c", static_cast<double>(timeMs) / 1000.0,
                  direction == In ? '<' : '>');
    std::string text = head;
    // Header plus the data the length byte names; the zero tail says nothing.
    size_t shown = payload.size();
    if (payload.size() >= 3)
        shown = std::min(payload.size(), static_cast<size_t>(3 + payload[2]));
    for (size_t i = 0; i < shown; ++i)
    {
        char byte[4];
        std::snprintf(byte, sizeof byte, " %02X", payload[i]);
        text += byte;
    }
    return text;
}
