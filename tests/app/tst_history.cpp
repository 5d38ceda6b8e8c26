// The window's history: the records its actions leave in the database it
// shares with limiterctl, the History dialog, and a store cut short named at
// the next connection with each of its three settlements, checked by reading
// the limiter back.
#include "appcommands.h"
#include "appfixture.h"
#include "cconfigdigest.h"
#include "cconfigfile.h"
#include "chistorystore.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// Drives the application's window against a simulated limiter, then checks both the records in the
// history database and what the limiter really holds. Each test builds its own fixture, starts the
// simulator, creates the window and waits for the connection before it acts. Answers to prompts
// are queued before the action that asks for them, and WaitIdle comes between an action on the
// limiter and the check of its result. LimiterDigest reduces the limiter's configuration to a
// hash, which ties the records to the device: a store's record names the hash before and after it.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowActionsRecorded();
    void settingNamesTheDatabase();
    void recordLoadedBackAndStored();
    void cutShortStoreSettled_data();
    void cutShortStoreSettled();

private:
    // What the limiter holds, read through the window's I/O thread, as its SHA-256.
    static QString LimiterDigest(CAppFixture& f, CLimiterDocument* pDocument = nullptr);
    static QVector<CHistoryRecord> Records(CAppFixture& f);
    static QStringList Actions(const QVector<CHistoryRecord>& Records);
    // The name has to be queued before the click, since unlocking asks for it. Later records carry
    // it as their installer.
    static void Unlock(CAppFixture& f, const QString& Name)
    {
        f.Window()->Prompts().PrepareText(Name);
        f.Find<QPushButton>("pushButtonUnlock")->click();
        QVERIFY(f.WaitIdle());
        QVERIFY(!f.Window()->IsLocked());
    }
    // A configuration file of the limiter's own values with another sanction time and week.
    static QString ChangedFile(CAppFixture& f, const QString& Name);
};

// The lambda fills the local variables by reference while it runs on the limiter's worker, so
// OnLimiter must not return before the lambda is done. The digest covers the document together
// with the device's identity. A caller that passes pDocument gets the values that were read as
// well.
QString TestHistoryWindow::LimiterDigest(CAppFixture& f, CLimiterDocument* pDocument)
{
    QString digest;
    CLimiterDocument document;
    f.OnLimiter(
        [&](CLimiterWorker& Worker)
        {
            CLimiterTransfer transfer(Worker.Handler());
            // A failed read leaves the digest empty, so it cannot match the hash of a real
            // configuration.
            if (!transfer.Read(document))
                return false;
            digest = CConfigDigest::Sha256(document, CConfigFile::Device::Of(Worker.Handler().SystemInfo()));
            return true;
        });
    if (pDocument)
        *pDocument = document;
    return digest;
}

// Opens the default database through a store of its own and lists the records of the connected
// limiter, newest first. A test that uses another database has to open that one itself. The list
// is empty if the store cannot be opened.
QVector<CHistoryRecord> TestHistoryWindow::Records(CAppFixture& f)
{
    CHistoryStore store;
    QVector<CHistoryRecord> records;
    if (store.Open())
        store.List(records, f.Window()->Link().Identity().SerialNumberText(), true);
    return records;
}

// Prepending turns the newest-first list into the order of events: "store done" at index 0 and
// "read done" at index 1 become "read done", "store done".
QStringList TestHistoryWindow::Actions(const QVector<CHistoryRecord>& Records)
{
    QStringList actions;
    for (const CHistoryRecord& r : Records)
        actions.prepend(r.m_strAction + QLatin1Char(' ') + r.m_strOutcome);
    return actions;
}

QString TestHistoryWindow::ChangedFile(CAppFixture& f, const QString& Name)
{
    CLimiterDocument document;
    LimiterDigest(f, &document);
    // Whatever the limiter holds, the new value differs: 7 becomes 9, and any other value, such as
    // 5, becomes 7. The time slot below follows the same pattern, with a start of 600 becoming 630
    // and a level of 3 becoming 2.
    document.m_nSanctionTime = document.m_nSanctionTime == 7 ? 9 : 7;
    const timeslot_t slot = document.m_Timeslots.Slot(2, 1);
    document.m_Timeslots.SetSlot(2, 1, slot.nStart == 600 ? 630 : 600, slot.nLevel == 3 ? 2 : 3);
    const QString file = f.Root() + QLatin1Char('/') + Name;
    QString error;
    if (CConfigFile::Save(file, document, CConfigFile::Device::Of(f.Window()->Link().Identity()), &error) !=
        CConfigFile::Ok)
        qWarning("saving %s: %s", qPrintable(file), qPrintable(error));
    return file;
}

void TestHistoryWindow::windowActionsRecorded()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    const QString held = LimiterDigest(f);
    // A second connection reads the same: kept once.
    w->Reconnect();
    QVERIFY(f.WaitConnected());
    QVector<CHistoryRecord> records = Records(f);
    QCOMPARE(Actions(records), QStringList{QStringLiteral("read done")});
    QCOMPARE(records[0].m_strProgram, QStringLiteral("limiterconfig"));
    QCOMPARE(records[0].m_strSha256, held);

    Unlock(f, QStringLiteral("Bob"));
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    const QString saved = f.Root() + QStringLiteral("/saved.vrk");
    w->Prompts().PrepareFileName(saved);
    w->SaveConfigurationFile();
    w->Prompts().PrepareFileName(f.Root() + QStringLiteral("/report.pdf"));
    f.Find<QPushButton>("pushButtonExportReport")->click();
    QVERIFY(f.WaitIdle());
    // Open, then No: the file's values wait in the fields.
    const QString file = ChangedFile(f, QStringLiteral("changed.vrk"));
    w->Prompts().PrepareFileName(file);
    w->Prompts().PrepareButton(QMessageBox::No);
    w->OpenConfigurationFile();
    // Open, then Yes: stored.
    w->Prompts().PrepareFileName(file);
    w->Prompts().PrepareButton(QMessageBox::Yes);
    w->OpenConfigurationFile();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    // A store whose first settings write the limiter refuses, put back.
    CSimFault refuse;
    refuse.kind = ESimFault::Refuse;
    refuse.command = CMD_SET_SETTING;
    // Only the first settings write is refused, so the writes that put the old values back get
    // through and the outcome is "restored".
    refuse.once = true;
    f.Simulator()->SetFault(refuse);
    // The file stored above left 7 or 9 in this field, so one more gives the store a real change
    // to write.
    f.Find<QSpinBox>("spinBoxSanctionTime")->setValue(f.Find<QSpinBox>("spinBoxSanctionTime")->value() + 1);
    f.Find<QPushButton>("pushButtonStoreLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    f.Simulator()->ClearFaults();

    records = Records(f);
    // Eight records in order of events. The first open adds only its own record because the answer
    // was No; the second adds an open and a store.
    QCOMPARE(Actions(records), (QStringList{"read done", "sync-clock done", "save done", "report done",
                                            "open done", "open done", "store done", "store restored"}));
    // The list itself is newest first, so with eight records index 6 is the clock, 5 the save, 1
    // the complete store and 0 the one put back.
    const CHistoryRecord& clock = records[6];
    QCOMPARE(clock.m_strInstaller, QStringLiteral("Bob"));
    QCOMPARE(records[5].m_strDetail, saved);
    // A SHA-256 written in hexadecimal has 64 characters.
    QCOMPARE(records[5].m_strSha256.size(), 64);
    const CHistoryRecord& stored = records[1];
    QCOMPARE(stored.m_strInstaller, QStringLiteral("Bob"));
    QCOMPARE(stored.m_strDetail, file);
    // The hash taken at the start still counts as the state before this store, so neither setting
    // the clock nor the file left waiting in the fields changed the digest.
    QCOMPARE(stored.m_strPreviousSha256, held);
    QVERIFY(!stored.m_bJournalOpen);
    QVERIFY(!records[0].m_bJournalOpen);
    // Put back: the limiter holds what the complete store left.
    QCOMPARE(records[0].m_strPreviousSha256, stored.m_strSha256);
    QCOMPARE(LimiterDigest(f), stored.m_strSha256);
}

// A team's database is set once in the window's settings; "-history=" still wins.
void TestHistoryWindow::settingNamesTheDatabase()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString team = f.Root() + QStringLiteral("/team.sqlite");
    // The temporary object writes the setting out when it is destroyed at the end of this
    // statement, before the window is created.
    QSettings(QStringLiteral("ZELVO"), QStringLiteral("limiterconfig"))
        .setValue(QStringLiteral("history/location"), team);
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    CHistoryStore store;
    // The path is given here because Records opens the default database, not the team's.
    QVERIFY(store.Open(team));
    QVector<CHistoryRecord> records;
    store.List(records, f.Window()->Link().Identity().SerialNumberText(), true);
    QCOMPARE(Actions(records), QStringList{QStringLiteral("read done")});
    store.Close();

    const QString own = f.Root() + QStringLiteral("/own.sqlite");
    f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-history=") + own});
    QVERIFY(f.WaitConnected());
    // The setting still names team.sqlite, so this file shows that the option took precedence.
    QVERIFY(QFileInfo::exists(own));
}

void TestHistoryWindow::recordLoadedBackAndStored()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    const QString first = LimiterDigest(f);
    Unlock(f, QStringLiteral("Bob"));
    w->Prompts().PrepareFileName(ChangedFile(f, QStringLiteral("changed.vrk")));
    w->Prompts().PrepareButton(QMessageBox::Yes);
    w->OpenConfigurationFile();
    QVERIFY(f.WaitIdle());
    // Without this change, finding the first digest again at the end would prove nothing.
    QVERIFY(LimiterDigest(f) != first);

    // The History dialog: the two records compared, then the first read loaded back and stored.
    bool shown = false;
    QString differences;
    // The click on the History button further down does not return until the dialog is closed.
    // This timer is therefore set beforehand and fires inside the dialog's own event loop. The
    // captured locals outlive it, and shown stays false if no dialog is found.
    QTimer::singleShot(
        0, w,
        [&]()
        {
            auto* pDialog = w->findChild<QDialog*>(QStringLiteral("dialogHistory"));
            if (!pDialog)
                return;
            shown = true;
            auto* pTable = pDialog->findChild<QTableView*>(QStringLiteral("tableHistory"));
            const int rows = pTable->model()->rowCount();
            QItemSelectionModel* pSelection = pTable->selectionModel();
            // Row 0 is the newest record and the last row the oldest, here the first read. The
            // second select adds its row to the first, which gives the dialog two records to
            // compare.
            pSelection->select(pTable->model()->index(0, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            pSelection->select(pTable->model()->index(rows - 1, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            differences = pDialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEditDifferences"))
                              ->toPlainText();
            // Clears the pair and leaves only the oldest record selected, so that the load button
            // acts on that one.
            pSelection->select(pTable->model()->index(rows - 1, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            pDialog->findChild<QPushButton*>(QStringLiteral("pushButtonLoad"))->click();
        });
    // Answers the question whether to store the loaded values. It must be queued before the click,
    // which runs the whole dialog.
    w->Prompts().PrepareButton(QMessageBox::Yes);
    f.Find<QPushButton>("pushButtonHistory")->click();
    QVERIFY(shown);
    // ChangedFile moved the start of a slot, so that difference has to appear in the text.
    QVERIFY2(differences.contains(QStringLiteral("slot 2 start: ")), qPrintable(differences));
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    QCOMPARE(LimiterDigest(f), first);
    const QVector<CHistoryRecord> records = Records(f);
    QCOMPARE(records[0].m_strAction, QStringLiteral("store"));
    QCOMPARE(records[0].m_strSha256, first);
}

void TestHistoryWindow::cutShortStoreSettled_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("unplug");
    QTest::newRow("store again") << int(QMessageBox::Yes) << false;
    QTest::newRow("restore the previous one") << int(QMessageBox::No) << false;
    QTest::newRow("keep what it holds") << int(QMessageBox::Ignore) << false;
    QTest::newRow("unplugged mid-store, store again") << int(QMessageBox::Yes) << true;
}

void TestHistoryWindow::cutShortStoreSettled()
{
    QFETCH(int, answer);
    QFETCH(bool, unplug);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    const QString before = LimiterDigest(f);
    Unlock(f, QStringLiteral("Bob"));
    // The limiter is unplugged while it commits the last part; or that commit
    // is refused, and so is the put-back's: either way it holds parts of two
    // configurations.
    CSimFault fault;
    fault.kind = unplug ? ESimFault::ReplyDelay : ESimFault::Refuse;
    // The once flag is not set here, unlike in windowActionsRecorded, so the commit of the
    // put-back meets the same refusal and the store stays unsettled.
    fault.command = CMD_STORE_TIMESLOTS;
    // Holds the reply back for three seconds, which leaves time to see the command arrive and pull
    // the plug before the store can complete.
    fault.delayMs = 3000;
    f.Simulator()->SetFault(fault);
    const QString file = ChangedFile(f, QStringLiteral("changed.vrk"));
    w->Prompts().PrepareFileName(file);
    w->Prompts().PrepareButton(QMessageBox::Yes);
    w->OpenConfigurationFile();
    if (unplug)
    {
        // Unplugging before the commit has arrived would cut the store short at an earlier point
        // than the one meant here.
        QTRY_VERIFY_WITH_TIMEOUT(f.CommandCount(CMD_STORE_TIMESLOTS) > 0, CAppFixture::ConnectTimeoutMs);
        QVERIFY(f.Simulator()->Unplug());
        // Losing the connection is not enough; the window must also have given up the store before
        // its record is examined.
        QTRY_VERIFY_WITH_TIMEOUT(!w->IsConnected() && !w->IsStoring(), CAppFixture::ConnectTimeoutMs);
    }
    QVERIFY(f.WaitIdle());
    // The settlement sends the same commit again, which the fault would otherwise hit once more.
    f.Simulator()->ClearFaults();
    CHistoryStore store;
    QVERIFY(store.Open());
    const QString serial = w->Link().Identity().SerialNumberText();
    CHistoryRecord cut;
    QVERIFY(store.Interrupted(3, serial, cut));
    QCOMPARE(cut.m_strProgram, QStringLiteral("limiterconfig"));
    // The record keeps the hash of the configuration held before the store, which is what the No
    // answer has to bring back.
    QCOMPARE(cut.m_strPreviousSha256, before);
    // An unplugged limiter cannot be read, so the value stays empty in that row. Only the Ignore
    // answer compares with it later, and that row is not unplugged.
    const QString mixed = unplug ? QString() : LimiterDigest(f);
    QVERIFY(mixed != cut.m_strSha256);

    // The next connection names it first and offers the three settlements.
    w->Prompts().PrepareButton(static_cast<QMessageBox::StandardButton>(answer));
    // Yes and No both write to the limiter, which takes an installer's name. Carol differs from
    // Bob, so the new record shows who settled the store rather than who began it.
    if (answer == QMessageBox::Ignore)
        w->Prompts().PrepareButton(QMessageBox::No); // the changes not stored stay in the fields
    else
        w->Prompts().PrepareText(QStringLiteral("Carol"));
    if (unplug)
        QVERIFY(f.Simulator()->Plug());
    else
        w->Reconnect();
    // An empty queue shows that the new connection has asked its questions. Waiting for idle alone
    // could succeed before the connection had started.
    QTRY_COMPARE_WITH_TIMEOUT(w->Prompts().PreparedCount(), 0, CAppFixture::ConnectTimeoutMs);
    QVERIFY(f.WaitIdle());
    // Only the last question is kept. After Ignore that is the one about the changes still in the
    // fields, so either text is accepted.
    QVERIFY2(w->Prompts().LastQuestion().contains(cut.InterruptedNotice()) ||
                 w->Prompts().LastQuestion().contains(QStringLiteral("Store the changes")),
             qPrintable(w->Prompts().LastQuestion()));

    CHistoryRecord still;
    // A settled store is no longer reported as interrupted, but its record remains and can be
    // fetched by its id with the journal closed.
    QVERIFY(!store.Interrupted(3, serial, still));
    QVERIFY(store.Get(cut.m_nId, still));
    QVERIFY(!still.m_bJournalOpen);
    const QString now = LimiterDigest(f);
    if (answer == QMessageBox::Yes)
        QCOMPARE(now, cut.m_strSha256);
    else if (answer == QMessageBox::No)
        QCOMPARE(now, before);
    else
        QCOMPARE(now, mixed);
    // Ignore writes nothing to the limiter, so only the other two answers leave a new store
    // record, whose hash must match what was just read back.
    if (answer != QMessageBox::Ignore)
    {
        QVector<CHistoryRecord> records = Records(f);
        QCOMPARE(records[0].m_strAction, QStringLiteral("store"));
        QCOMPARE(records[0].m_strOutcome, QStringLiteral("done"));
        QCOMPARE(records[0].m_strInstaller, QStringLiteral("Carol"));
        QCOMPARE(records[0].m_strSha256, now);
        QVERIFY(still.m_strDetail.contains(QString::number(cut.m_nId)));
    }
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_history.moc"
