/*
 * Fills a command report in place, leaving bytes beyond the payload untouched. The indexed writers
 * chain through their returned index, which advances even when nothing is written, so one check of
 * the last index covers the whole chain.
 */
#include "cappsendreport.h"

#include <cstring>

CAppSendReport::~CAppSendReport() {}

void CAppSendReport::setCommand(uint8_t code)
{
    if (payloadLength() > 0)
        payload()[0] = code;
}

void CAppSendReport::setParameter(uint8_t value)
{
    if (payloadLength() > 1)
        payload()[1] = value;
}

void CAppSendReport::setLength(uint8_t n)
{
    if (payloadLength() > 2)
        payload()[2] = n;
}

unsigned CAppSendReport::setByte(unsigned index, uint8_t value)
{
    if (fits(index + 1))
        payload()[APP_HEADER + index] = value;
    return index + 1;
}

unsigned CAppSendReport::setWord(unsigned index, uint16_t value)
{
    // Both bytes or neither: with capacity 5, index 4 writes nothing and returns 6.
    if (fits(index + 2))
    {
        uint8_t* p = payload() + APP_HEADER + index;
        p[0] = static_cast<uint8_t>(value);
        p[1] = static_cast<uint8_t>(value >> 8);
    }
    return index + 2;
}

unsigned CAppSendReport::setLong(unsigned index, uint32_t value)
{
    if (fits(index + 4))
    {
        uint8_t* p = payload() + APP_HEADER + index;
        // Low byte first: 0x5AA5B66B is stored as 6B B6 A5 5A.
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<uint8_t>(value >> (8 * i));
    }
    return index + 4;
}

unsigned CAppSendReport::setBytes(unsigned index, const void* source, uint8_t n)
{
    // With n 0 the copy is skipped, so source may be null then.
    if (n > 0 && source && fits(index + n))
        std::memcpy(payload() + APP_HEADER + index, source, n);
    return index + n;
}
