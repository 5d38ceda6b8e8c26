#ifndef CCONFIGREPORT_H
#define CCONFIGREPORT_H

#include "cconfigrows.h"
#include "creportdata.h"

#include <QCoreApplication>
#include <QPair>
#include <QString>
#include <QVector>

class CReportPage;
class QPagedPaintDevice;

// The configuration report an installer files with a venue's permit and an
// inspector checks a limiter against: one or two pages with the identity and
// clocks, the settings in the window's units, the bypass calendar, the
// configuration's digest and (models with timeslots) the week as the week
// editor draws it beside a table of its slots. Texts in the interface language.
class CConfigReport
{
    Q_DECLARE_TR_FUNCTIONS(CConfigReport)

public:
    explicit CConfigReport(const CReportData& Data);
    virtual ~CConfigReport() = default;

    // An A4 PDF, drawn whole before it replaces the file (CAtomicFile): false,
    // with the reason, when the file cannot be written; an old file then stays.
    bool WritePdf(const QString& FileName, QString* pError = nullptr) const;
    // Paints every page onto a device the caller has set up (a printer): the
    // first page as it comes, the week page turned to landscape. False when the
    // device cannot be painted on.
    bool Paint(QPagedPaintDevice& Device) const;

    // 2 with the week page (models with timeslots), else 1.
    int PageCount() const;
    // SHA-256 of the configuration's canonical text (CConfigDigest).
    QString Digest() const { return m_strDigest; }

    // A label and its value as a row of the report shows them.
    using row_t = QPair<QString, QString>;
    QVector<row_t> HeaderRows() const;
    QVector<row_t> SettingRows() const;
    // Empty for a model without a peak limiter.
    QVector<row_t> PeakLimiterRows() const;

private:
    void PaintFirstPage(CReportPage& Page) const;
    void PaintWeekPage(CReportPage& Page) const;
    void PaintBypasses(CReportPage& Page) const;
    QString Footer() const;

    QVector<row_t> Rows(CConfigRows::Section Section) const;
    static QString DateTimeText(const QDateTime& DateTime, bool Seconds);

    CReportData m_Data;
    QString m_strDigest;
};

#endif // CCONFIGREPORT_H
