// Numbers, levels and dates for people, in each language the texts come in.
#include "clocaletext.h"

#include <QLocale>
#include <QtTest>

class TestLocaleText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void inEachLanguage_data();
    void inEachLanguage();
    void zeroHasNoSign();
};

void TestLocaleText::inEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("signedLevel");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("yearly");
    // The C locale (scripts, tests) keeps the ISO date; the others their own, with the whole year.
    QTest::newRow("C") << "C"
                       << "-10.5 dB"
                       << "\u221210.5 dB"
                       << "2026-12-18 07:05"
                       << "12-31 20:00";
    QTest::newRow("en") << "en_GB"
                        << "-10.5 dB"
                        << "\u221210.5 dB"
                        << "18/12/2026 07:05"
                        << "31/12 20:00";
    QTest::newRow("de") << "de_DE"
                        << "-10,5 dB"
                        << "\u221210,5 dB"
                        << "18.12.2026 07:05"
                        << "31.12. 20:00";
    QTest::newRow("nl") << "nl_NL"
                        << "-10,5 dB"
                        << "\u221210,5 dB"
                        << "18-12-2026 07:05"
                        << "31-12 20:00";
    QTest::newRow("fr") << "fr_FR"
                        << "-10,5 dB"
                        << "\u221210,5 dB"
                        << "18/12/2026 07:05"
                        << "31/12 20:00";
}

void TestLocaleText::inEachLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, level);
    QFETCH(QString, signedLevel);
    QFETCH(QString, dateTime);
    QFETCH(QString, yearly);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(CLocaleText::Quantity(-10.5, 1, QStringLiteral("dB")), level);
    QCOMPARE(CLocaleText::SignedDecibel(-10.5, 1), signedLevel);
    QCOMPARE(CLocaleText::SignedDecibel(6, 0), QStringLiteral("+6 dB"));
    QCOMPARE(CLocaleText::DateTime(QDateTime(QDate(2026, 12, 18), QTime(7, 5))), dateTime);
    QCOMPARE(CLocaleText::DayMonthTime(QDate(2026, 12, 31), QTime(20, 0)), yearly);
    // A thousand is not grouped: "1.000 dB" would read as one decibel in English.
    QCOMPARE(CLocaleText::Number(1200.0, 0), QStringLiteral("1200"));
}

void TestLocaleText::zeroHasNoSign()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(CLocaleText::Quantity(-0.04, 1, QStringLiteral("dB")), QStringLiteral("0,0 dB"));
    QCOMPARE(CLocaleText::SignedDecibel(-0.04, 1), QStringLiteral("0,0 dB"));
    QCOMPARE(CLocaleText::Quantity(-0.1, 1, QStringLiteral("dB"), true), QStringLiteral("\u22120,1 dB"));
}

QTEST_GUILESS_MAIN(TestLocaleText)
#include "tst_localetext.moc"
