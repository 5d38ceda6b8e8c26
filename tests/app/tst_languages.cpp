// The window in each of its languages, chosen before it opens as limiterconfig
// does: the page names of the close question with their singular and plural,
// the dates of the Welcome page and the bypass editor in the locale, and no two
// controls of one dialog sharing a mnemonic.
#include "appfixture.h"
#include "cbypasswidget.h"
#include "clanguage.h"
#include "mnemonichelpers.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QTimer>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <functional>

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void inEachLanguage_data();
    void inEachLanguage();
    void dialogsWithoutMnemonicClash_data();
    void dialogsWithoutMnemonicClash();
};

namespace
{
// Connected and idle: the status bar says so in the language chosen.
bool Connected(CAppFixture& f)
{
    return QTest::qWaitFor([&f]() { return f.Window()->IsConnected() && f.Window()->IsIdle(); },
                           CAppFixture::ConnectTimeoutMs);
}

// Answers the next dialog that opens by closing it, after noting its
// mnemonics that clash: "Title: Alt+S: Store, Save".
class CDialogWalk : public QObject
{
public:
    CDialogWalk()
    {
        m_Timer.setInterval(10);
        connect(&m_Timer, &QTimer::timeout, this, &CDialogWalk::Look);
    }
    void Expect(const QString& Name)
    {
        m_strName = Name;
        m_bSeen = false;
        m_Timer.start();
    }
    bool Seen() const { return m_bSeen; }
    QStringList Clashes() const { return m_Clashes; }

private:
    void Look()
    {
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pDialog || !pDialog->isVisible())
            return;
        m_Timer.stop();
        m_bSeen = true;
        for (const QString& clash : MnemonicClashes(pDialog))
            m_Clashes << m_strName + QStringLiteral(": ") + clash;
        pDialog->reject();
    }

    QTimer m_Timer;
    QString m_strName;
    bool m_bSeen = false;
    QStringList m_Clashes;
};
} // namespace

void TestLanguages::inEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("oneEdited");
    QTest::addColumn<QString>("twoEdited");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("en") << "en"
                        << "Changes not yet stored in the Limiter: Limiter settings."
                        << "Timeslot settings." // after a comma or "and", as the locale joins a list
                        << "March";
    QTest::newRow("de") << "de"
                        << "Die Seite Limiter-Einstellungen hat Änderungen"
                        << "Die Seiten Limiter-Einstellungen und Zeitfenster haben Änderungen"
                        << "Dienstag, 5. März 2024  14:27:00";
    QTest::newRow("nl") << "nl"
                        << "De pagina Limiterinstellingen heeft wijzigingen"
                        << "De pagina's Limiterinstellingen en Tijdvakken hebben wijzigingen"
                        << "dinsdag 5 maart 2024  14:27:00";
    QTest::newRow("fr") << "fr"
                        << "La page Réglages du limiteur comporte des modifications"
                        << "Les pages Réglages du limiteur et Plages horaires comportent des modifications"
                        << "mardi 5 mars 2024  14:27:00";
}

void TestLanguages::inEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, oneEdited);
    QFETCH(QString, twoEdited);
    QFETCH(QString, recorded);
    CLanguage texts;
    texts.SetDirectories({QStringLiteral(ZELVO_QM_DIR)});
    QCOMPARE(texts.Select({language}), language);

    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    // Whatever fails, the window closes without asking when the test ends.
    const auto discard = qScopeGuard([&w]() { w->Prompts().PrepareButton(QMessageBox::Discard); });
    QVERIFY(Connected(f));
    // The installer's record, written by setting the clock, reads back as the locale's long date.
    w->Clock().SetFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 27, 0)));
    w->Prompts().PrepareText(QStringLiteral("Jane Doe"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle() && !w->IsLocked());
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    w = f.CreateWindow();
    QVERIFY(Connected(f));
    QVERIFY2(f.Find<QLabel>("labelUserdataTimestamp")->text().contains(recorded),
             qPrintable(f.Find<QLabel>("labelUserdataTimestamp")->text()));

    // A dated bypass shows its date in the locale's short form with the weekday.
    const QLocale locale;
    int dated = 0;
    for (CBypassWidget* pBypass : w->findChildren<CBypassWidget*>())
    {
        QDateEdit* pStart = pBypass->findChild<QDateEdit*>(QStringLiteral("dateEditDateStart"));
        if (!pBypass->findChild<QCheckBox*>(QStringLiteral("checkBoxEnable"))->isChecked() ||
            pBypass->findChild<QCheckBox*>(QStringLiteral("checkBoxAnnualRepeat"))->isChecked())
            continue;
        ++dated;
        const QDate date = pStart->date();
        QVERIFY2(pStart->text().startsWith(locale.toString(date, locale.dateFormat(QLocale::ShortFormat))),
                 qPrintable(pStart->text()));
        QVERIFY2(pStart->text().endsWith(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)),
                 qPrintable(pStart->text()));
    }
    QVERIFY(dated > 0);

    // The close question names the pages in a sentence, one page or two.
    w->Prompts().PrepareText(QStringLiteral("Jane Doe"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle() && !w->IsLocked());
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QTest::keyClick(f.Find<QSpinBox>("spinBoxSanctionTime"), Qt::Key_Up);
    w->Prompts().PrepareButton(QMessageBox::Cancel);
    QVERIFY(!w->close());
    QVERIFY2(w->Prompts().LastQuestion().contains(oneEdited), qPrintable(w->Prompts().LastQuestion()));
    f.Find<QToolButton>("toolButtonTabTimeslotSettings")->click();
    QTest::keyClick(f.Find<QWidget>("widgetTimeslotsWidget"), Qt::Key_Down, Qt::ShiftModifier);
    w->Prompts().PrepareButton(QMessageBox::Cancel);
    QVERIFY(!w->close());
    QVERIFY2(w->Prompts().LastQuestion().contains(twoEdited), qPrintable(w->Prompts().LastQuestion()));
    QVERIFY(!w->Prompts().LastQuestion().contains(QStringLiteral("-\n")));
}

void TestLanguages::dialogsWithoutMnemonicClash_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "nl", "fr"})
        QTest::newRow(language) << language;
}

// Each dialog opens for real (nothing answers it in advance) and is closed once looked at.
void TestLanguages::dialogsWithoutMnemonicClash()
{
    QFETCH(QString, language);
    CLanguage texts;
    texts.SetDirectories({QStringLiteral(ZELVO_QM_DIR)});
    QCOMPARE(texts.Select({language}), language);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    // Whatever fails, the window closes without asking when the test ends.
    const auto discard = qScopeGuard([&w]() { w->Prompts().PrepareButton(QMessageBox::Discard); });
    QVERIFY(Connected(f));
    CDialogWalk walk;
    const auto open = [&walk](const QString& name, const std::function<void()>& action)
    {
        walk.Expect(name);
        action();
        // A comparison reads the limiter first: its answer comes later.
        return QTest::qWaitFor([&walk]() { return walk.Seen(); }, CAppFixture::ConnectTimeoutMs);
    };

    QVERIFY(open(QStringLiteral("unlock"), [&f]() { f.Find<QPushButton>("pushButtonUnlock")->click(); }));
    w->Prompts().PrepareText(QStringLiteral("Jane Doe"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle() && !w->IsLocked());

    f.Find<QToolButton>("toolButtonTabTimeslotSettings")->click();
    QWidget* pWeek = f.Find<QWidget>("widgetTimeslotsWidget");
    pWeek->setFocus();
    QVERIFY(open(QStringLiteral("level dialog"), [pWeek]() { QTest::keyClick(pWeek, Qt::Key_Return); }));

    // A file with an edit the limiter does not hold, for the file question and the comparison.
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QTest::keyClick(f.Find<QSpinBox>("spinBoxSanctionTime"), Qt::Key_Up);
    const QString file = f.Root() + QStringLiteral("/dialogs.vrk");
    w->Prompts().PrepareFileName(file);
    f.Find<QPushButton>("pushButtonExportToFile")->click();
    QVERIFY(f.WaitIdle());
    w->Prompts().PrepareFileName(file);
    QVERIFY(open(QStringLiteral("file question"),
                 [&f]() { f.Find<QPushButton>("pushButtonImportFromFile")->click(); }));
    QVERIFY(f.WaitIdle());

    QVERIFY(open(QStringLiteral("report question"),
                 [&f]() { f.Find<QPushButton>("pushButtonExportReport")->click(); }));
    w->Prompts().PrepareFileName(file);
    QVERIFY(open(QStringLiteral("compare"),
                 [&f]() { f.Find<QPushButton>("pushButtonCompareWithFile")->click(); }));
    QVERIFY(f.WaitIdle());
    QVERIFY(open(QStringLiteral("close question"), [w]() { w->close(); }));
    QVERIFY(w->isVisible());

    QVERIFY2(walk.Clashes().isEmpty(), qPrintable(walk.Clashes().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
