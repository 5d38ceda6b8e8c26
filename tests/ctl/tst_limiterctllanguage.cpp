// limiterctl as a user runs it in another language: the texts of its catalog and
// the numbers and dates of the locale, chosen by LANG or LANGUAGE as gettext does.
#include "ctlfixture.h"

#include <QProcess>
#include <QtTest>

// Starts limiterctl show under a chosen locale and looks for pieces of text, numbers and dates in
// its output. Each data row names the two environment variables and the pieces expected; the test
// starts a simulator, lets RunShow build the environment and run the program, and then searches
// the result.
class TestLimiterCtlLanguage : public QObject, public CCtlFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(Init()); }
    void cleanup() { Cleanup(); }
    void showInTheUsersLanguage_data();
    void showInTheUsersLanguage();

private:
    static QString RunShow(const QString& lang, const QString& language);
};

QString TestLimiterCtlLanguage::RunShow(const QString& lang, const QString& language)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and the separate LC_ variables outrank LANG, so any left over from the machine
    // running the test would override the row's choice.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    env.remove(QStringLiteral("LC_TIME"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), lang);
    if (language.isEmpty())
        env.remove(QStringLiteral("LANGUAGE"));
    else
        env.insert(QStringLiteral("LANGUAGE"), language);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LIMITERCTL_PATH), {QStringLiteral("show")});
    // A program that fails to start or hangs for two minutes gives an empty string, so the row
    // fails at its first expected text.
    if (!p.waitForFinished(120000))
    {
        p.kill();
        p.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestLimiterCtlLanguage::showInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    // The simulator's threshold is -10 dB, its clock 8 May 2024 12:00, its first bypass every New Year's Eve.
    QTest::newRow("German by LANG") << "de_DE.UTF-8"
                                    << ""
                                    << QStringList{"Schwellwert:", "\u221210,0 dB", "08.05.2024 12:0",
                                                   "31.12. 20:00 bis 31.12. 23:59", "20 Sekunden"};
    // LANG is plain C here, yet the decimal comma and the date order must be French too, so
    // LANGUAGE decides more than the texts.
    QTest::newRow("French by LANGUAGE over LANG")
        << "C"
        << "fr" << QStringList{"Seuil :", "\u221210,0 dB", "08/05/2024 12:0", "31/12 20:00"};
    QTest::newRow("Dutch") << "nl_NL.UTF-8"
                           << "" << QStringList{"\u221210,0 dB", "08-05-2024 12:0"};
    QTest::newRow("English") << "en_GB.UTF-8"
                             << "" << QStringList{"Threshold:", "\u221210.0 dB", "08/05/2024"};
}

void TestLimiterCtlLanguage::showInTheUsersLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    QVERIFY(StartSimulator(Config(3)));
    const QString out = RunShow(lang, language);
    // Both values go into one arg call, so a percent sign followed by a digit in the text is not
    // replaced in a second pass.
    for (const QString& text : expected)
        QVERIFY2(out.contains(text), qPrintable(QStringLiteral("%1 missing in:\n%2").arg(text, out)));
}

QTEST_GUILESS_MAIN(TestLimiterCtlLanguage)
#include "tst_limiterctllanguage.moc"
