// What the history costs: the time its records add to a store (the journal's
// record before the first write, one progress update per part and the
// outcome), and opening the History page of a limiter with 10 000 records: its
// table model filled from the store as the view asks for its first rows.
// Targets: at most 5 ms and 100 ms. Listing all the records at once is printed
// beside it. On SQLite in a temporary folder; with
// LIMITERCONFIG_TEST_POSTGRESQL set, on that PostgreSQL server too.
//
// bench_history [records]
#include "chistorystore.h"
#include "chistorytablemodel.h"
#include "climiterdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0.0 : Values[Values.size() / 2];
}

void Run(const char* Name, const QString& Location, int Count)
{
    CHistoryStore store;
    if (!store.Open(Location))
    {
        std::printf("%s: cannot open: %s\n", Name, qPrintable(store.Notice()));
        return;
    }
    CConfigFile::Device device;
    device.model = 3;
    device.softwareVersion = 50;
    device.features = 0x06;
    const QString serial = QUuid::createUuid().toString(QUuid::WithoutBraces).left(13);
    CLimiterDocument target;
    CLimiterDocument previous;
    previous.m_nSanctionTime = 25;

    // Stores: one record, four parts, one outcome, as CStoreJournal writes them;
    // the first 500 are timed, the rest fill the list as plain records.
    const int timed = std::min(Count, 500);
    std::vector<double> stores;
    QElapsedTimer fill;
    fill.start();
    for (int i = 0; i < Count; ++i)
    {
        QElapsedTimer t;
        t.start();
        CHistoryRecord r;
        r.m_strSerial = serial;
        r.m_strProgram = QStringLiteral("bench");
        r.m_strInstaller = QStringLiteral("Bob");
        r.m_strAction = QString::fromLatin1(CHistoryRecord::ActionStore);
        r.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeInProgress);
        target.m_nSanctionTime = 10 + i % 20;
        r.SetConfiguration(target, device);
        r.SetPrevious(previous, device);
        r.m_bJournalOpen = true;
        bool ok = store.Add(r) > 0;
        if (i >= timed)
        {
            if (!ok)
                break;
            continue;
        }
        for (int part = 1; part <= 4 && ok; ++part)
            ok = store.SetProgress(r.m_nId, 5, part, 4);
        ok = ok && store.Finish(r.m_nId, QString::fromLatin1(CHistoryRecord::OutcomeDone), QString(), false);
        if (!ok)
        {
            std::printf("%s: writing failed: %s\n", Name, qPrintable(store.LastError()));
            return;
        }
        stores.push_back(t.nsecsElapsed() / 1e6);
    }
    const double filled = fill.elapsed() / 1000.0;

    std::vector<double> lists;
    int listed = 0;
    for (int i = 0; i < 5; ++i)
    {
        QElapsedTimer t;
        t.start();
        QVector<CHistoryRecord> records;
        store.List(records, serial);
        lists.push_back(t.nsecsElapsed() / 1e6);
        listed = records.size();
    }
    // Opening the page: the model reads its first page; the view asks for the rows it shows.
    std::vector<double> opens;
    int shown = 0;
    for (int i = 0; i < 5; ++i)
    {
        QElapsedTimer t;
        t.start();
        CHistoryTableModel model;
        model.SetLimiter(&store, device.model, serial);
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                model.data(model.index(row, column));
        opens.push_back(t.nsecsElapsed() / 1e6);
        shown = model.rowCount();
    }
    std::printf("%s: the records of a store: median %.2f ms, slowest %.2f ms (target at most 5 ms); %d timed "
                "stores, all records in "
                "%.1f s\n",
                Name, Median(stores), *std::max_element(stores.begin(), stores.end()), timed, filled);
    std::printf("%s: opening the History page of %d records (%d rows read and drawn): median %.1f ms, "
                "slowest %.1f ms (target at most 100 ms)\n",
                Name, listed, shown, Median(opens), *std::max_element(opens.begin(), opens.end()));
    std::printf("%s: listing all %d records at once: median %.1f ms\n", Name, listed, Median(lists));
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10000;
    QTemporaryDir dir;
    Run("SQLite", dir.filePath(QStringLiteral("history.sqlite")), count);
    const QString postgres = qEnvironmentVariable("LIMITERCONFIG_TEST_POSTGRESQL");
    if (!postgres.isEmpty())
        Run("PostgreSQL", postgres, count);
    return 0;
}
