#include "csysteminfo.h"

#include <cstring>

CSystemInfo::CSystemInfo()
{
    Clear();
}

CSystemInfo::CSystemInfo(const uint8_t* bytes)
{
    SetBytes(bytes);
}

CSystemInfo::~CSystemInfo() {}

void CSystemInfo::SetBytes(const uint8_t* bytes)
{
    std::memcpy(m_Bytes, bytes, Size);
}

void CSystemInfo::Clear()
{
    std::memset(m_Bytes, 0, Size);
}

uint8_t CSystemInfo::SoftwareVersion() const
{
    return Siv() == 0 ? SoftwareVersionByte() : 0;
}

namespace
{
// A decimal number of at least width characters, zero-padded. A negative
// number (first serial group below 44) keeps its minus sign inside the width
// ("-020"), so the text keeps its shape and never reads as a valid serial.
QString Padded(int value, int width)
{
    if (value >= 0)
        return QString::number(value).rightJustified(width, QLatin1Char('0'));
    return QLatin1Char('-') + QString::number(-value).rightJustified(width - 1, QLatin1Char('0'));
}
} // namespace

QString CSystemInfo::SerialNumberText() const
{
    if (Siv() != 0)
        return QStringLiteral("0000-00-00000");
    return QStringLiteral("%1-%2-%3")
        .arg(Padded(static_cast<int>(SerialGroup1Raw()) - 44, 4), Padded(SerialGroup2(), 2),
             Padded(SerialGroup3(), 5));
}

QString CSystemInfo::InfoText() const
{
    return QStringLiteral("siv:\t%1\t\tsw:\t%2.%3\nhw:\t%4.%5\t\tfeat.:\t%6\nserial:\t%7-%8-%9")
        .arg(QString::number(Siv()), QString::number(SoftwareVersionByte() / 10),
             QString::number(SoftwareVersionByte() % 10), QString::number(HardwareVersion() / 10),
             QString::number(HardwareVersion() % 10), QStringLiteral("standard"),
             Padded(static_cast<int>(SerialGroup1Raw()) - 44, 4), Padded(SerialGroup2(), 2),
             Padded(SerialGroup3(), 5));
}

QString CSystemInfo::FirmwareText() const
{
    return QStringLiteral("Firmware: v%1.%2").arg(SoftwareVersionByte() / 10).arg(SoftwareVersionByte() % 10);
}

QString CSystemInfo::VersionText(uint8_t versionTimesTen)
{
    return QStringLiteral("v%1.%2").arg(versionTimesTen / 10).arg(versionTimesTen % 10);
}
