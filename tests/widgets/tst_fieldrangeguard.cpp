// A number field names its range when a keystroke does not fit, and never
// keeps the shortened value: in the level dialog (which tracks the keyboard)
// and in a field that sends when editing is finished.
#include "cfieldrangeguard.h"
#include "cspinboxdialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

class TestFieldRangeGuard : public QObject
{
    Q_OBJECT

private slots:
    void levelDialogKeepsItsValue();
    void finishedFieldSendsNothingShortened_data();
    void finishedFieldSendsNothingShortened();
};

void TestFieldRangeGuard::levelDialogKeepsItsValue()
{
    CSpinboxDialog dialog(nullptr, QStringLiteral("Level"), QString(), QStringLiteral("Level"),
                          QStringLiteral(" dB"), -31, 0, -10);
    dialog.show();
    QSpinBox* field = dialog.findChild<QSpinBox*>(QStringLiteral("spinBox"));
    QVERIFY(field);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    CFieldRangeGuard* guard = field->findChild<CFieldRangeGuard*>();
    QVERIFY(guard);
    QSignalSpy refused(guard, &CFieldRangeGuard::sig_Refused);
    field->selectAll();
    QTest::keyClicks(field, "-45");
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toString(), QStringLiteral("Level takes values from -31 to 0 dB."));
    // Enter puts the value back and leaves the dialog open with the hint.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.GetValue(), -10);
    QCOMPARE(field->text(), QStringLiteral("-10 dB"));
    // A value typed anew is taken.
    field->selectAll();
    QTest::keyClicks(field, "-25");
    QCOMPARE(dialog.GetValue(), -25);
}

void TestFieldRangeGuard::finishedFieldSendsNothingShortened_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("committed");
    QTest::addColumn<int>("hints");
    QTest::newRow("fits") << "-12.5" << -12.5 << 0;
    // Once at the dropped keystroke, once more at Enter, which puts the value back.
    QTest::newRow("below the lowest") << "-50" << -6.0 << 2;
    QTest::newRow("a digit dropped in the middle") << "25.6" << -6.0 << 2;
    QTest::newRow("typed anew after a drop") << "-50\b\b-9" << -9.0 << 1;
}

void TestFieldRangeGuard::finishedFieldSendsNothingShortened()
{
    QFETCH(QString, typed);
    QFETCH(double, committed);
    QFETCH(int, hints);
    QWidget window;
    QDoubleSpinBox* field = new QDoubleSpinBox(&window);
    field->setDecimals(1);
    field->setRange(-40, 20);
    field->setValue(-6);
    field->setKeyboardTracking(false);
    CFieldRangeGuard* guard = new CFieldRangeGuard(field);
    QSignalSpy refused(guard, &CFieldRangeGuard::sig_Refused);
    QSignalSpy changed(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    window.show();
    field->setFocus();
    field->selectAll();
    for (const QChar c : typed)
    {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, QString(c));
    }
    QTest::keyClick(field, Qt::Key_Enter);
    QCOMPARE(refused.count(), hints);
    QCOMPARE(field->value(), committed);
    QCOMPARE(changed.count(), committed == -6.0 ? 0 : 1);
}

QTEST_MAIN(TestFieldRangeGuard)
#include "tst_fieldrangeguard.moc"
