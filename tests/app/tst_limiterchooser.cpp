// The chooser of the attached limiters, and the prepared answers that stand in for it.

#include "climiterchooser.h"
#include "cuserprompts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// Checks the list from which the user picks a limiter, first as a real dialog and then through the
// prepared answers of CUserPrompts that replace it. Both paths take the same two candidates and
// report the choice as an index into them, with -1 for no choice. The dialog is driven through its
// list selection, which decides both the index and whether OK can be pressed.
class TestLimiterChooser : public QObject
{
    Q_OBJECT

private slots:
    void listsAndChooses();
    void preparedAnswers_data();
    void preparedAnswers();

private:
    static QVector<CLimiterChooser::Candidate> TwoLimiters()
    {
        return {{"VRK3TS", "0021-07-00123", "Jane Installer", "/dev/hidraw1"},
                {"VRK3TS", "0021-07-00124", QString(), "/dev/hidraw2"}};
    }
};

void TestLimiterChooser::listsAndChooses()
{
    CLimiterChooser chooser(TwoLimiters());
    QTreeWidget* list = chooser.findChild<QTreeWidget*>("treeWidgetLimiters");
    QPushButton* ok = chooser.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("0021-07-00123"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("Jane Installer"));
    // The second candidate has an empty installer name, which the list shows as a word instead of
    // a blank cell.
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("unknown"));
    QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("/dev/hidraw2"));
    QCOMPARE(chooser.Chosen(), 0);
    QVERIFY(ok->isEnabled());

    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(chooser.Chosen(), 1);
    // Without a selection there is no index to return, so OK has to be disabled along with it.
    list->clearSelection();
    QCOMPARE(chooser.Chosen(), -1);
    QVERIFY(!ok->isEnabled());
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(chooser.Chosen(), 1);
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
}

void TestLimiterChooser::preparedAnswers_data()
{
    QTest::addColumn<int>("prepared"); // -1: a cancel; -2: a file name
    QTest::addColumn<int>("chosen");
    QTest::newRow("second") << 1 << 1;
    QTest::newRow("cancel") << -1 << -1;
    // With two candidates the valid indexes are 0 and 1, so 2 counts as no choice.
    QTest::newRow("out of range") << 2 << -1;
    QTest::newRow("another kind") << -2 << -1;
}

void TestLimiterChooser::preparedAnswers()
{
    QFETCH(int, prepared);
    QFETCH(int, chosen);
    CUserPrompts prompts;
    bool ranWhileOpen = false;
    if (prepared == -1)
        prompts.PrepareCancel();
    else if (prepared == -2)
        prompts.PrepareFileName(QStringLiteral("x.vrk"));
    else
        prompts.PrepareLimiter(prepared, [&ranWhileOpen]() { ranWhileOpen = true; });
    QCOMPARE(prompts.ChooseLimiter(nullptr, TwoLimiters()), chosen);
    // Even an answer of the wrong kind or out of range is used up, so it cannot reach a later
    // question.
    QCOMPARE(prompts.PreparedCount(), 0);
    QCOMPARE(ranWhileOpen, prepared >= 0);
}

QTEST_MAIN(TestLimiterChooser)
#include "tst_limiterchooser.moc"
