/*
 * Formats and writes what limiterctl prints, keeping results and messages on separate streams.
 * Text from devices or the system passes through Printable() before it goes into a line that names
 * a limiter, and failures and warnings are filtered once more, line by line. Finish() belongs
 * after the last result, since it turns a failed write into a failed exit status.
 */
#include "cctloutput.h"

#include "climitermodel.h"
#include "cusbhiddevice.h"
#include "cusbhidpipe.h"

#include <QIODevice>

namespace
{
// Named by its file name: the installed copy and the source tree's hold the same rule.
const char* const kUdevRuleFile = "70-zelvo-limiter.rules";
// Kept out of the translated text because it must be copied exactly. The 70 in the file name
// matters: udev reads rules in name order, and systemd's later seat rules act on the uaccess tag.
const char* const kUdevRule = "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"22f1\", ATTRS{idProduct}==\"0010\", "
                              "MODE=\"0660\", TAG+=\"uaccess\"";

// Each line made printable; the line breaks of a message stay.
QString PrintableLines(const QString& text)
{
    // Split first, because Printable() would turn each line break into "?" too.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = CCtlOutput::Printable(line);
    return lines.join(QLatin1Char('\n'));
}

// Pads to four digits, as IDs are usually written: 0x10 becomes "0010".
QString Hex4(unsigned value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}
} // namespace

CCtlOutput::CCtlOutput(QTextStream& out, QTextStream& err) : m_Out(out), m_Err(err) {}

int CCtlOutput::Fail(int code, const QString& text)
{
    // Results go out before the message, so the two keep their order when both streams reach one
    // terminal.
    m_Out.flush();
    m_Err << "limiterctl: " << PrintableLines(text) << "\n";
    m_Err.flush();
    return code;
}

void CCtlOutput::Warn(const QString& text)
{
    m_Err << "limiterctl: " << tr("warning: %1").arg(PrintableLines(text)) << "\n";
    m_Err.flush();
}

int CCtlOutput::Finish(int code)
{
    // Buffered text may fail only when it is flushed, so the status is read afterwards. A code
    // that already reports an error is kept.
    m_Out.flush();
    if (m_Out.status() == QTextStream::Ok)
        return code;
    // A device that failed names the system's reason; a string stream has none.
    const QIODevice* device = m_Out.device();
    const QString why = device ? device->errorString() : tr("the output refused the text");
    m_Err << "limiterctl: " << tr("writing the results failed: %1").arg(why) << "\n";
    m_Err.flush();
    return code == ExitOk ? ExitFailed : code;
}

QString CCtlOutput::Printable(const QString& text)
{
    QString s = text;
    // One "?" per character, so the escape sequence ESC[2J shows as "?[2J".
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('?');
    return s;
}

QString CCtlOutput::Printable(const std::string& text)
{
    return Printable(QString::fromUtf8(text.c_str(), static_cast<int>(text.size())));
}

QString CCtlOutput::ModelName(int model)
{
    return CLimiterModel::IsKnown(model) ? CLimiterModel::Name(model)
                                         : QStringLiteral("unknown(%1)").arg(model);
}

QString CCtlOutput::DescribeInterface(const CUsbHidPipe& pipe, const CUsbHidDeviceInfo& info)
{
    // The strings go into a single arg() call, so a "%2" inside a path or name is not taken for a
    // placeholder.
    QString line =
        QStringLiteral("%1  vid=%2 pid=%3 rel=%4")
            .arg(Printable(pipe.path()), Hex4(info.vendorId), Hex4(info.productId), Hex4(info.versionNumber));
    line += QStringLiteral("  manufacturer=\"%1\" product=\"%2\"")
                .arg(Printable(info.manufacturer), Printable(info.product));
    if (!info.extraString.empty())
        line += QStringLiteral(" extra=\"%1\"").arg(Printable(info.extraString));
    line += QStringLiteral(" serial=\"%1\"").arg(Printable(info.serialNumber));
    line += QStringLiteral("  in=%1 out=%2").arg(pipe.inputReportLength()).arg(pipe.outputReportLength());
    return line;
}

QString CCtlOutput::DescribeSkipped(const CUsbHidManager::SkippedInterface& skipped)
{
    return tr("%1  vid=%2 pid=%3  not opened: %4")
        .arg(Printable(skipped.node), Hex4(skipped.vendorId), Hex4(skipped.productId),
             Printable(skipped.reason));
}

void CCtlOutput::PrintPermissionHint(QTextStream& stream)
{
    // The file name also stands literally in the translated text; renaming the rule means changing
    // both. Flushing is left to the caller.
    stream << "\n"
           << tr("This login may not open the limiter. Install the udev rule %1:\n"
                 "  %2\n"
                 "as /etc/udev/rules.d/70-zelvo-limiter.rules, then run\n"
                 "  udevadm control --reload-rules && udevadm trigger\n"
                 "and plug the limiter in again.\n")
                  .arg(QLatin1String(kUdevRuleFile), QLatin1String(kUdevRule));
}
