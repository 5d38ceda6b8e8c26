// The window's "Export report…" against the simulated limiter: the file name
// through the window's prompts, the report of what the window shows, nothing
// written to the limiter; and without a limiter, a message and no dialog.
#include "appfixture.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <set>

namespace
{
// Commands that change what the limiter holds.
const std::set<uint8_t> WriteCommands = {0x02, 0x06, 0x21, 0x42, 0x43, 0x45, 0x46, 0x50,
                                         0x51, 0x52, 0x60, 0x61, 0x62, 0x63, 0x64};

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
} // namespace

class TestReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void exportReport();
    void exportWithoutLimiter();
};

void TestReportWindow::exportReport()
{
    CAppFixture fixture;
    QVERIFY(fixture.IsValid());
    QVERIFY(fixture.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* window = fixture.CreateWindow();
    QVERIFY(fixture.WaitConnected());
    fixture.Simulator()->ClearTrace();

    // A name without an extension gets ".pdf".
    const QString name = QDir(fixture.Root()).filePath(QStringLiteral("venue report"));
    window->Prompts().PrepareFileName(name);
    QPushButton* button = fixture.Find<QPushButton>("pushButtonExportReport");
    QVERIFY(button);
    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(window->Prompts().PreparedCount(), 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.StatusText().contains(QStringLiteral("has been written")), 20000);
    QVERIFY(QFileInfo::exists(name + QStringLiteral(".pdf")));

    const QString text = PdfText(name + QStringLiteral(".pdf"));
    QVERIFY2(text.contains(QStringLiteral("VRK3TS")), qPrintable(text));
    QVERIFY(text.contains(window->Link().Identity().SerialNumberText()));
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        QVERIFY2(text.contains(QLatin1String(day)), day);
    QVERIFY(text.contains(QStringLiteral("2025-07-12 18:00")));

    for (const CSimTraceEntry& e : fixture.Simulator()->Trace())
        if (e.direction == CSimTraceEntry::In)
            QVERIFY2(!WriteCommands.count(e.Code()), e.Text().c_str());
}

void TestReportWindow::exportWithoutLimiter()
{
    CAppFixture fixture;
    QVERIFY(fixture.IsValid());
    MainWindow* window = fixture.CreateWindow();
    window->Prompts().PrepareFileName(QDir(fixture.Root()).filePath(QStringLiteral("none.pdf")));
    // The report shows the connected limiter: without one there is nothing to offer.
    QVERIFY(!fixture.Find<QPushButton>("pushButtonExportReport")->isEnabled());
    fixture.Find<QPushButton>("pushButtonExportReport")->click();
    window->ExportReport();
    QVERIFY(fixture.StatusText().contains(QStringLiteral("Connect a limiter first")));
    // No file dialog was shown.
    QCOMPARE(window->Prompts().PreparedCount(), 1);
    QVERIFY(!QFileInfo::exists(QDir(fixture.Root()).filePath(QStringLiteral("none.pdf"))));
}

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
