#include "cctlprogress.h"

#include "climitertransfer.h"

#include <cstdio>
#include <unistd.h>

CCtlProgress::CCtlProgress(bool Quiet) : m_bShown(!Quiet && ::isatty(STDERR_FILENO) == 1) {}

CCtlProgress::~CCtlProgress()
{
    if (m_bDirty)
        std::fputs("\r\033[K", stderr);
}

void CCtlProgress::Step(const QString& Text, int N, int M)
{
    if (!m_bShown)
        return;
    const QString line = M > 0 ? QStringLiteral("%1 %2/%3").arg(Text).arg(N).arg(M) : Text;
    std::fprintf(stderr, "\r\033[K%s", line.toLocal8Bit().constData());
    std::fflush(stderr);
    m_bDirty = true;
}

void CCtlProgress::Follow(CLimiterTransfer& Transfer)
{
    Transfer.SetProgressCallback([this](const CLimiterTransfer::Progress& Part)
                                 { Step(tr("Storing %1").arg(Part.name), Part.n, Part.m); });
}
