// The window connected to a simulated limiter switches to German and back while
// it runs: generated captions, captions set at run time, what the limiter
// reported and the week editor's day names all follow.
#include "appfixture.h"
#include "clanguage.h"
#include "ctimeslottable.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchesLive_data();
    void switchesLive();
    void keepsWhatTheLimiterReported();
    void qtStandardButtons();
    void choosesFromPreferences_data();
    void choosesFromPreferences();
    void preferredLanguages();

private:
    std::unique_ptr<CAppFixture> m_pFixture;
    std::unique_ptr<CLanguage> m_pLanguage;
};

void TestLanguage::init()
{
    m_pLanguage.reset(new CLanguage);
    m_pLanguage->SetDirectories({QStringLiteral(ZELVO_QM_DIR)});
    m_pFixture.reset(new CAppFixture);
    QVERIFY(m_pFixture->IsValid());
    QVERIFY(m_pFixture->StartSimulator(CAppFixture::ConfigForModel(3)));
    m_pFixture->CreateWindow();
    QVERIFY(m_pFixture->WaitConnected());
}

void TestLanguage::cleanup()
{
    m_pFixture.reset();
    m_pLanguage.reset(); // back to the texts of the sources
}

void TestLanguage::switchesLive_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // Generated captions of the window and of the pages.
    QTest::newRow("tab") << "toolButtonTabTimeslotSettings"
                         << "Timeslot\nsettings"
                         << "Zeit-\nfenster";
    QTest::newRow("unlock") << "pushButtonUnlock"
                            << "&Unlock the limiter in order to modify settings"
                            << "Limiter &entsperren, um Einstellungen zu ändern";
    // Captions set at run time.
    QTest::newRow("store timeslots") << "pushButtonStoreTimeslots"
                                     << "&Store settings"
                                     << "Einstellungen &übertragen";
    QTest::newRow("store limiter") << "pushButtonStoreLimiterSettings"
                                   << "&Store settings"
                                   << "Einstellungen &übertragen";
    QTest::newRow("store peak limiter") << "pushButtonStorePeakLimiterSettings"
                                        << "&Store settings"
                                        << "Einstellungen &übertragen";
    QTest::newRow("inverted lines") << "labelInvertedLines"
                                    << "Inverted lines detected!"
                                    << "Vertauschte Leitungen erkannt!";
}

void TestLanguage::switchesLive()
{
    QFETCH(QString, objectName);
    QFETCH(QString, english);
    QFETCH(QString, german);
    MainWindow* pWindow = m_pFixture->Window();
    auto text = [&]() -> QString
    {
        QObject* pObject = pWindow->findChild<QObject*>(objectName);
        if (auto* pButton = qobject_cast<QAbstractButton*>(pObject))
            return pButton->text();
        if (auto* pLabel = qobject_cast<QLabel*>(pObject))
            return pLabel->text();
        return QStringLiteral("(no widget %1)").arg(objectName);
    };
    QCOMPARE(text(), english);

    QCOMPARE(m_pLanguage->Select({QStringLiteral("de_DE.UTF-8")}), QStringLiteral("de_DE"));
    QTRY_COMPARE_WITH_TIMEOUT(text(), german, 10000);

    QCOMPARE(m_pLanguage->Select({QStringLiteral("en_GB")}), QStringLiteral("en"));
    QTRY_COMPARE_WITH_TIMEOUT(text(), english, 10000);
}

void TestLanguage::keepsWhatTheLimiterReported()
{
    MainWindow* pWindow = m_pFixture->Window();
    QLabel* pCurrent = pWindow->findChild<QLabel*>(QStringLiteral("labelCurrentTimeslot"));
    QLabel* pName = pWindow->findChild<QLabel*>(QStringLiteral("labelUserdataUsername"));
    QVERIFY(pCurrent && pName);
    // The simulated limiter reports its current timeslot on its own.
    QTRY_VERIFY_WITH_TIMEOUT(pCurrent->text().contains(QStringLiteral(", slot ")), 20000);
    const QString day = pCurrent->text().section(QLatin1Char(','), 0, 0);
    const QString name = pName->text();

    QCOMPARE(m_pLanguage->Select({QStringLiteral("de")}), QStringLiteral("de"));
    QCOMPARE(CTimeslotTable::DayName(0), QStringLiteral("Montag"));
    QCOMPARE(CTimeslotTable::DayName(6), QStringLiteral("Sonntag"));
    QTRY_VERIFY_WITH_TIMEOUT(pCurrent->text().contains(QStringLiteral(", Zeitfenster ")), 10000);
    int index = -1;
    for (int d = 0; d < CTimeslotTable::Days; ++d)
        if (CTimeslotTable::DayName(d) == pCurrent->text().section(QLatin1Char(','), 0, 0))
            index = d;
    QVERIFY2(index >= 0, qPrintable(pCurrent->text()));
    QCOMPARE(pName->text(), name);

    m_pLanguage->Select({QStringLiteral("en")});
    QTRY_COMPARE_WITH_TIMEOUT(pCurrent->text().section(QLatin1Char(','), 0, 0),
                              CTimeslotTable::DayName(index), 10000);
    QCOMPARE(CTimeslotTable::DayName(index), day);
}

void TestLanguage::qtStandardButtons()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    m_pLanguage->Select({QStringLiteral("de")});
    QTRY_COMPARE_WITH_TIMEOUT(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"),
                              10000);
}

void TestLanguage::choosesFromPreferences_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("first with a catalog") << QStringList{"sv", "nl_BE", "de"} << "nl_BE";
    QTest::newRow("English before a catalog") << QStringList{"en_US", "fr"} << "en";
    QTest::newRow("C locale") << QStringList{"C", "fr"} << "en";
    QTest::newRow("none with a catalog") << QStringList{"sv", "pt_BR"} << "en";
    QTest::newRow("encoding and modifier") << QStringList{"fr_FR.UTF-8@euro"} << "fr_FR";
}

void TestLanguage::choosesFromPreferences()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    QCOMPARE(m_pLanguage->Select(preferred), chosen);
}

void TestLanguage::preferredLanguages()
{
    const QByteArray saved = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "fr:de");
    // LANGUAGE's list, most wanted first; "-lang" wins over it.
    QCOMPARE(CLanguage::Preferred({QStringLiteral("limiterconfig")}), (QStringList{"fr", "de"}));
    QCOMPARE(CLanguage::Preferred({QStringLiteral("limiterconfig"), QStringLiteral("-lang=nl")}),
             QStringList{"nl"});
    qunsetenv("LANGUAGE");
    QCOMPARE(CLanguage::Preferred({QStringLiteral("limiterconfig")}), QLocale::system().uiLanguages());
    if (!saved.isNull())
        qputenv("LANGUAGE", saved);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
