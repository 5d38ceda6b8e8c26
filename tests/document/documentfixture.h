#ifndef DOCUMENTFIXTURE_H
#define DOCUMENTFIXTURE_H

#include "cbypassentry.h"
#include "cconfigfile.h"

#include <initializer_list>

// What the file and digest tests build their cases from: a limiter's identity as
// the file sees it, and a bypass entry from its full record bytes.
inline CConfigFile::Device Dev(int model, int version = 50, int features = 0x06)
{
    CConfigFile::Device d;
    d.model = model;
    d.softwareVersion = version;
    d.features = features;
    return d;
}

inline CBypassEntry Entry(std::initializer_list<int> bytes)
{
    uint8_t r[CBypassEntry::FullBytes] = {};
    int i = 0;
    for (int b : bytes)
        r[i++] = static_cast<uint8_t>(b);
    return CBypassEntry::FromFullRecord(r);
}

#endif // DOCUMENTFIXTURE_H
