// The bypass entry editor through its controls: filling from both record
// formats, the feedback line, the getters' refusal, the yearly repeat, typing
// where clicked, the split at New Year and the visible keyboard focus.
#include "cbypasswidget.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimeEdit>
#include <QtTest>

#include <cstring>

namespace
{
// Each value becomes one byte, so 255 is stored as 0xFF whether or not char is signed.
QByteArray Bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}
// Points into the array's own buffer, so the array must outlive the use; a temporary lasts until
// the end of the full expression it stands in.
const uint8_t* U(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}
// The dates follow the locale of the chosen language: German here.
const QString DatedFormat = QStringLiteral("dd.MM.yy ddd");
// An entry repeated every year shows no year, so the display format also tells which mode the date
// fields are in.
const QString AnnualFormat = QStringLiteral("dd.MM");
} // namespace

// Every test function, and every row of a data table, gets its own widget from init(). Tests fill
// it with a record, act on the child controls found by object name, then read the feedback label
// and the getters. A getter that refuses must leave the caller's buffers alone, which is why many
// buffers are filled with 0xEE first.
class TestBypassWidget : public QObject
{
    Q_OBJECT

private:
    CBypassWidget* m_pWidget = nullptr;

    // A missing child aborts the whole run through qFatal(), so callers use the result without a
    // null check. Renaming a control in the widget therefore stops these tests at once.
    template <typename T> T* Child(const char* name)
    {
        T* child = m_pWidget->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no child %s", name);
        return child;
    }
    QString Feedback() { return Child<QLabel>("labelFeedback")->text(); }
    // Ten bytes hold two points of minute, hour, day, month and year; six bytes hold two points of
    // day, month and year. The end therefore starts at offset 5 or 3. A year byte of 100 means
    // every year, and day 0 in the start marks a disabled entry.
    void Fill(const QByteArray& record)
    {
        if (record.size() == 10)
            m_pWidget->SetBypass(U(record), U(record) + 5);
        else
            m_pWidget->SetBypassDateOnly(U(record), U(record) + 3);
    }

private slots:
    // Runs once before the first widget is built, because the expected date formats and the
    // weekday text depend on the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init()
    {
        // The index counts from 0 while the label counts from 1, so index 3 appears as bypass 4
        // here and in the accessible names.
        m_pWidget = new CBypassWidget(nullptr, 3);
        m_pWidget->show();
        // The window must really be on screen: isVisible() of a child stays false while its window
        // is hidden, and the mouse and grab tests need a laid-out widget.
        QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
    }
    void cleanup()
    {
        delete m_pWidget;
        m_pWidget = nullptr;
    }

    void construction()
    {
        QCOMPARE(Child<QLabel>("labelBypassNo")->text(), QStringLiteral("4"));
        QVERIFY(Feedback().isEmpty());
        // Before any record is filled in, the widget is in date-only mode and disabled.
        QVERIFY(!Child<QTimeEdit>("timeEditTimeStart")->isVisible());
        QVERIFY(!Child<QDateEdit>("dateEditDateStart")->isEnabled());
        QVERIFY(!Child<QCheckBox>("checkBoxEnable")->isChecked());
    }

    void records_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QByteArray>("back"); // what the getter of the same format gives; empty: refused

        // The end has the later time of day, 23:00 against 00:00, but the earlier date, 9 May
        // against 10 May. The date message must win.
        QTest::newRow("end date first") << Bytes({0, 0, 10, 5, 24, 0, 23, 9, 5, 24})
                                        << "Start date is past the end date." << QByteArray();
        // Both points are on 10 May 2024, so the times decide: 18:00 is past 17:59.
        QTest::newRow("end time first") << Bytes({0, 18, 10, 5, 24, 59, 17, 10, 5, 24})
                                        << "Start time is past the end time." << QByteArray();
        QTest::newRow("date-only, same day")
            << Bytes({10, 5, 24, 10, 5, 24}) << QString() << Bytes({10, 5, 24, 10, 5, 24});
        QTest::newRow("equal is valid") << Bytes({30, 18, 10, 5, 24, 30, 18, 10, 5, 24}) << QString()
                                        << Bytes({30, 18, 10, 5, 24, 30, 18, 10, 5, 24});
        QTest::newRow("every year") << Bytes({0, 20, 31, 12, 100, 0, 4, 1, 1, 100}) << QString()
                                    << QByteArray(); // valid only across New Year's: see annualAcrossNewYear
        // The start's day byte is 0, so the reversed dates do not matter. The getter succeeds and
        // gives ten zero bytes, which is not the same as the empty array that stands for a
        // refusal.
        QTest::newRow("disabled, reversed dates")
            << Bytes({5, 5, 0, 9, 24, 0, 0, 1, 1, 20}) << QString() << QByteArray(10, '\0');
        QTest::newRow("disabled date-only")
            << Bytes({0, 9, 24, 1, 1, 20}) << QString() << QByteArray(6, '\0');
    }
    void records()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, feedback);
        QFETCH(QByteArray, back);

        Fill(record);
        // This row is handled apart and returns before the getter, so its feedback and back
        // columns are not used. Its message cannot go into the table without contradicting the
        // empty feedback given there.
        if (QByteArray(QTest::currentDataTag()) == "every year")
        {
            // Both dates show the current year: 31 December to 1 January is reversed.
            QVERIFY(Child<QCheckBox>("checkBoxAnnualRepeat")->isChecked());
            QCOMPARE(Child<QDateEdit>("dateEditDateStart")->displayFormat(), AnnualFormat);
            QCOMPARE(Feedback(), QStringLiteral("Start date is past the end date."));
            return;
        }
        QCOMPARE(Feedback(), feedback);
        // The length of the record alone decides whether the time fields show.
        QCOMPARE(Child<QTimeEdit>("timeEditTimeStart")->isVisible(), record.size() == 10);
        uint8_t start[5], end[5];
        // A marker that differs from the zeros of a disabled entry, so a refused call that still
        // wrote something is noticed.
        std::memset(start, 0xEE, 5);
        std::memset(end, 0xEE, 5);
        const bool ok =
            record.size() == 10 ? m_pWidget->GetBypass(start, end) : m_pWidget->GetBypassDateOnly(start, end);
        QCOMPARE(ok, !back.isEmpty());
        // Five bytes per point with times, three without; the two halves joined must equal the
        // expected record.
        const int point = record.size() / 2;
        if (!ok)
        {
            QCOMPARE(int(start[0]), 0xEE); // nothing written
            return;
        }
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(start), point) +
                     QByteArray(reinterpret_cast<const char*>(end), point),
                 back);
    }

    void disabledEntryShowsNewYearsDay()
    {
        // A start day of 255 counts as disabled just like 0. The other bytes, all 7, must not
        // reach the fields: they show 1 January of the current year, from 00:00 to 23:59.
        Fill(Bytes({7, 7, 255, 7, 7, 7, 7, 7, 7, 7}));
        const int year = QDate::currentDate().year();
        QVERIFY(!Child<QCheckBox>("checkBoxEnable")->isChecked());
        QVERIFY(!Child<QDateEdit>("dateEditDateEnd")->isEnabled());
        QVERIFY(!Child<QCheckBox>("checkBoxAnnualRepeat")->isEnabled());
        QCOMPARE(Child<QDateEdit>("dateEditDateStart")->date(), QDate(year, 1, 1));
        QCOMPARE(Child<QTimeEdit>("timeEditTimeStart")->time(), QTime(0, 0));
        QCOMPARE(Child<QTimeEdit>("timeEditTimeEnd")->time(), QTime(23, 59));
    }

    void yearsOfTheCentury()
    {
        // Start year byte 23, end every year: both in 2023 (in this century).
        Fill(Bytes({0, 8, 1, 3, 23, 0, 9, 2, 3, 100}));
        // Integer division drops the last two digits, so 2026 gives 2000 and year byte 23 becomes
        // 2023. The repeat box stays off because only one of the two year bytes is 100.
        const int century = QDate::currentDate().year() / 100 * 100;
        QCOMPARE(Child<QDateEdit>("dateEditDateStart")->date(), QDate(century + 23, 3, 1));
        QCOMPARE(Child<QDateEdit>("dateEditDateEnd")->date(), QDate(century + 23, 3, 2));
        QVERIFY(!Child<QCheckBox>("checkBoxAnnualRepeat")->isChecked());
    }

    void editingThroughControls()
    {
        Fill(Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCheckBox* enable = Child<QCheckBox>("checkBoxEnable");
        // A check box reacts only on its indicator and label, and the centre of a stretched one
        // can lie beyond both. The click therefore goes near the left edge.
        QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(5, enable->height() / 2));
        QVERIFY(enable->isChecked());
        QVERIFY(Child<QDateEdit>("dateEditDateStart")->isEnabled());
        QVERIFY(Child<QTimeEdit>("timeEditTimeEnd")->isEnabled());

        QDateEdit* startDate = Child<QDateEdit>("dateEditDateStart");
        QDateEdit* endDate = Child<QDateEdit>("dateEditDateEnd");
        QTimeEdit* endTime = Child<QTimeEdit>("timeEditTimeEnd");
        // March 2024 to February 2025 is in order as long as the years count; the same two dates
        // become reversed once yearly repeat is on.
        startDate->setDate(QDate(2024, 3, 1));
        endDate->setDate(QDate(2025, 2, 15));
        QVERIFY(Feedback().isEmpty());
        // Typing an earlier end time on the same day is reported at once.
        endDate->setDate(QDate(2024, 3, 1));
        endTime->setFocus();
        endTime->setTime(QTime(12, 0));
        Child<QTimeEdit>("timeEditTimeStart")->setTime(QTime(13, 0));
        QCOMPARE(Feedback(), QStringLiteral("Start time is past the end time."));
        uint8_t start[5] = {}, end[5] = {};
        QVERIFY(!m_pWidget->GetBypass(start, end));
        // Equal start and end times on the same day are valid, so moving the end to 13:00 is
        // enough to clear the message.
        endTime->setTime(QTime(13, 0));
        QVERIFY(Feedback().isEmpty());

        // Yearly repeat moves the end into the start's year: 01-03 to 15-02 is reversed.
        endDate->setDate(QDate(2025, 2, 15));
        QCheckBox* annual = Child<QCheckBox>("checkBoxAnnualRepeat");
        QTest::mouseClick(annual, Qt::LeftButton, Qt::NoModifier, QPoint(5, annual->height() / 2));
        QVERIFY(annual->isChecked());
        QCOMPARE(endDate->date(), QDate(2024, 2, 15));
        QCOMPARE(endDate->displayFormat(), AnnualFormat);
        QCOMPARE(Feedback(), QStringLiteral("Start date is past the end date."));
        // 2 March follows 1 March within one year, so the entry is accepted and both year bytes
        // come out as 100.
        endDate->setDate(QDate(2024, 3, 2));
        QVERIFY(m_pWidget->GetBypass(start, end));
        QCOMPARE(int(start[4]), 100);
        QCOMPARE(int(end[4]), 100);
        QTest::mouseClick(annual, Qt::LeftButton, Qt::NoModifier, QPoint(5, annual->height() / 2));
        QCOMPARE(endDate->displayFormat(), DatedFormat);

        // Switching the entry off makes it valid whatever it says.
        endDate->setDate(QDate(2020, 1, 1));
        QVERIFY(!Feedback().isEmpty());
        QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(5, enable->height() / 2));
        QVERIFY(Feedback().isEmpty());
        // The marker proves that the zero day below was written by this call and is not left over.
        std::memset(start, 0xEE, 5);
        QVERIFY(m_pWidget->GetBypass(start, end));
        QCOMPARE(int(start[2]), 0);
    }

    void recordsOfEitherLength()
    {
        const QByteArray full = Bytes({0, 9, 1, 6, 24, 30, 17, 2, 6, 24});
        // The length picks the format: 10 switches to times, 6 to dates only, and other lengths
        // such as 7 or 8 are refused with false.
        QVERIFY(m_pWidget->SetRecord(U(full), 10));
        QVERIFY(m_pWidget->WithTime());
        uint8_t back[10] = {};
        QVERIFY(m_pWidget->GetRecord(back, 10));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(back), 10), full);
        QVERIFY(!m_pWidget->SetRecord(U(full), 7));
        // The first six bytes are 0, 9, 1 and 6, 24, 30, so the start's day is the 0 that was the
        // minute in the longer format.
        QVERIFY(m_pWidget->SetRecord(U(full), 6)); // read as day 0: disabled
        QVERIFY(!m_pWidget->WithTime());
        QVERIFY(!m_pWidget->GetRecord(back, 8));
    }

    void storedDayThatIsNoDate_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("invalid");

        // A yearly entry is shown in the current year, so 29 February exists there only in a leap
        // year such as 2028. The expected result of the yearly row has to follow the date of the
        // run.
        const bool leap = QDate::isLeapYear(QDate::currentDate().year());
        QTest::newRow("29 February 2025") << Bytes({0, 8, 29, 2, 25, 0, 9, 1, 3, 25}) << true;
        QTest::newRow("31 April, end") << Bytes({0, 8, 1, 4, 26, 0, 9, 31, 4, 26}) << true;
        QTest::newRow("month 13") << Bytes({0, 8, 1, 13, 26, 0, 9, 1, 1, 27}) << true;
        QTest::newRow("date-only 30 February") << Bytes({30, 2, 26, 2, 3, 26}) << true;
        QTest::newRow("yearly 29 February") << Bytes({0, 8, 29, 2, 100, 0, 9, 1, 3, 100}) << !leap;
        QTest::newRow("29 February 2024") << Bytes({0, 8, 29, 2, 24, 0, 9, 1, 3, 24}) << false;
    }
    void storedDayThatIsNoDate()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, invalid);

        // The field held another date before: it must not pass for the stored one.
        m_pWidget->SetBypass(U(Bytes({0, 0, 1, 1, 26, 0, 1, 1, 1, 26})),
                             U(Bytes({0, 0, 1, 1, 26, 0, 1, 1, 1, 26})) + 5);
        Fill(record);
        // An invalid date must not be treated as a disabled entry: the box stays ticked and the
        // stored problem remains visible.
        QVERIFY(Child<QCheckBox>("checkBoxEnable")->isChecked());
        uint8_t start[5], end[5];
        std::memset(start, 0xEE, 5);
        std::memset(end, 0xEE, 5);
        const bool ok =
            record.size() == 10 ? m_pWidget->GetBypass(start, end) : m_pWidget->GetBypassDateOnly(start, end);
        if (!invalid)
        {
            QVERIFY(ok);
            QVERIFY(Feedback().isEmpty());
            return;
        }
        QCOMPARE(Feedback(), QStringLiteral("Start or end is not a valid date."));
        QVERIFY(!ok);
        QCOMPARE(int(start[0]), 0xEE); // nothing written
        CBypassEntry entry;
        // GetEntry() has to refuse as well, so neither way of reading can pass on a date that was
        // never stored.
        QVERIFY(!m_pWidget->GetEntry(entry));
        // Some rows break the start and others the end, so at least one of the two must be
        // invalid.
        QVERIFY(!m_pWidget->Fields().m_StartDate.isValid() || !m_pWidget->Fields().m_EndDate.isValid());

        // Once the installer sets both dates the entry is the one shown.
        QDateEdit* startDate = Child<QDateEdit>("dateEditDateStart");
        QDateEdit* endDate = Child<QDateEdit>("dateEditDateEnd");
        startDate->setDate(QDate(2026, 3, 1));
        endDate->setDate(QDate(2026, 3, 2));
        QVERIFY(Feedback().isEmpty());
        // The 5-byte getter also works after a date-only record; day and month are then still at
        // offsets 2 and 3.
        QVERIFY(m_pWidget->GetBypass(start, end));
        QCOMPARE(int(start[2]), 1);
        QCOMPARE(int(start[3]), 3);
        QCOMPARE(int(end[2]), 2);
        // Or switches the entry off, which is valid whatever it says.
        Fill(record);
        QCheckBox* enable = Child<QCheckBox>("checkBoxEnable");
        QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(5, enable->height() / 2));
        QVERIFY(Feedback().isEmpty());
        QVERIFY(m_pWidget->GetBypass(start, end));
        QCOMPARE(int(start[2]), 0);
    }

    void withTimeSetFromOutside()
    {
        // A date-only limiter's entry, then a file with times while no limiter is read.
        Fill(Bytes({10, 5, 24, 10, 5, 24}));
        QVERIFY(!m_pWidget->WithTime());
        m_pWidget->SetWithTime(true);
        QVERIFY(m_pWidget->WithTime());
        QVERIFY(Child<QTimeEdit>("timeEditTimeStart")->isVisible());
        // Both dates are 10 May 2024, so 18:00 to 17:59 is reversed, but only while times count.
        // Hiding the time fields takes the times out of the check and the message goes.
        Child<QTimeEdit>("timeEditTimeStart")->setTime(QTime(18, 0));
        Child<QTimeEdit>("timeEditTimeEnd")->setTime(QTime(17, 59));
        QCOMPARE(Feedback(), QStringLiteral("Start time is past the end time."));
        m_pWidget->SetWithTime(false);
        QVERIFY(!Child<QTimeEdit>("timeEditTimeStart")->isVisible());
        QVERIFY(Feedback().isEmpty());
    }

    void undoRedo()
    {
        // A shortcut of the window for the same keys must not take them from the editor.
        QAction windowUndo(m_pWidget);
        windowUndo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        m_pWidget->addAction(&windowUndo);
        QSignalSpy windowUndone(&windowUndo, &QAction::triggered);

        Fill(Bytes({0, 8, 1, 6, 24, 30, 17, 2, 6, 24}));
        // Filling from a record is not an edit, so there is nothing to undo yet.
        QVERIFY(!m_pWidget->CanUndo());
        QSignalSpy edited(m_pWidget, &CBypassWidget::sig_Edited);
        QDateEdit* startDate = Child<QDateEdit>("dateEditDateStart");
        QDateEdit* endDate = Child<QDateEdit>("dateEditDateEnd");
        QCheckBox* annual = Child<QCheckBox>("checkBoxAnnualRepeat");

        // Stepping through one field is one edit.
        startDate->setFocus();
        // The focus may sit on the line edit inside the date field and may arrive later, so both
        // cases are accepted and retried. The keys then go to whichever widget really has it.
        QTRY_VERIFY(startDate->hasFocus() || startDate->isAncestorOf(QApplication::focusWidget()));
        startDate->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(startDate->date(), QDate(2024, 6, 3));
        endDate->setDate(QDate(2025, 8, 31));
        QTest::mouseClick(annual, Qt::LeftButton, Qt::NoModifier, QPoint(5, annual->height() / 2));
        QCOMPARE(endDate->date(), QDate(2024, 8, 31));
        // Four signals but only three undo steps: the two key presses merge into one step,
        // followed by the end date and the repeat box.
        QCOMPARE(edited.count(), 4);

        // Undone from inside the date field, last edit first.
        startDate->setFocus();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The first undo takes back the repeat together with the year it changed, so the end
        // returns to 2025. The second restores 2 June 2024, and the third undoes both key presses
        // at once, from 3 June to 1 June.
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!annual->isChecked());
        QCOMPARE(endDate->date(), QDate(2025, 8, 31));
        QCOMPARE(endDate->displayFormat(), DatedFormat);
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(endDate->date(), QDate(2024, 6, 2));
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(startDate->date(), QDate(2024, 6, 1));
        QVERIFY(!m_pWidget->CanUndo());
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(startDate->date(), QDate(2024, 6, 3));
        // Sent to the editor itself instead of a field: the keys must work from there too, and the
        // window's own shortcut must stay silent in both cases.
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(endDate->date(), QDate(2025, 8, 31));
        QCOMPARE(windowUndone.count(), 0);
        uint8_t start[5] = {}, end[5] = {};
        QVERIFY(m_pWidget->GetBypass(start, end));
        // Only two of the three steps were redone. The repeat is still off, so the end carries
        // year 25 and not 100.
        QCOMPARE(int(end[4]), 25);

        // The enable switch, and a fill from outside that starts a new history.
        QCheckBox* enable = Child<QCheckBox>("checkBoxEnable");
        QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(5, enable->height() / 2));
        QVERIFY(!startDate->isEnabled());
        // Undoing the switch must also enable the fields again, not just tick the box.
        m_pWidget->Undo();
        QVERIFY(enable->isChecked());
        QVERIFY(startDate->isEnabled());
        Fill(Bytes({0, 8, 1, 6, 24, 30, 17, 2, 6, 24}));
        // The undo just before left a step to redo, so this shows that a fill clears both
        // directions.
        QVERIFY(!m_pWidget->CanUndo() && !m_pWidget->CanRedo());
    }

    void undoKeepsAnInvalidStoredDate()
    {
        Fill(Bytes({0, 8, 29, 2, 25, 0, 9, 1, 3, 25}));
        Child<QDateEdit>("dateEditDateStart")->setDate(QDate(2025, 2, 20));
        QVERIFY(Feedback().isEmpty());
        // 20 February 2025 was valid, but the state before it was a stored 29 February 2025. Undo
        // must bring back that invalid state and not a date the field is able to show.
        m_pWidget->Undo();
        QCOMPARE(Feedback(), QStringLiteral("Start or end is not a valid date."));
        uint8_t start[5] = {}, end[5] = {};
        QVERIFY(!m_pWidget->GetBypass(start, end));
    }

    void controlsForEveryone()
    {
        // Named for a screen reader, dates picked from a calendar.
        QSet<QString> names;
        const QList<QWidget*> controls = {
            Child<QCheckBox>("checkBoxEnable"),    Child<QCheckBox>("checkBoxAnnualRepeat"),
            Child<QDateEdit>("dateEditDateStart"), Child<QDateEdit>("dateEditDateEnd"),
            Child<QTimeEdit>("timeEditTimeStart"), Child<QTimeEdit>("timeEditTimeEnd")};
        for (QWidget* control : controls)
        {
            // The name has to carry the bypass number, 4 for index 3, so that entries on one page
            // can be told apart.
            QVERIFY2(control->accessibleName().contains(QLatin1String("4")),
                     qPrintable(control->objectName()));
            names.insert(control->accessibleName());
        }
        // A set drops duplicates, so equal sizes mean that the six names differ from each other.
        QCOMPARE(names.size(), controls.size());
        QVERIFY(Child<QDateEdit>("dateEditDateStart")->calendarPopup());
        QVERIFY(Child<QDateEdit>("dateEditDateEnd")->calendarPopup());

        // A switch that is off still shows its box on the black panel: a light outline.
        Fill(Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        for (const char* name : {"checkBoxEnable", "checkBoxAnnualRepeat"})
        {
            QCheckBox* box = Child<QCheckBox>(name);
            QStyleOptionButton option;
            option.initFrom(box);
            // The style gives the indicator's rectangle in the box's own coordinates; it is mapped
            // to the editor so that the grab includes the panel behind it.
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QImage shot =
                m_pWidget->grab(QRect(box->mapTo(m_pWidget, indicator.topLeft()), indicator.size()))
                    .toImage();
            int light = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    light += shot.pixelColor(x, y).lightness() > 120;
            // Each pixel with a lightness above 120 of 255 adds one. An indicator 16 pixels wide
            // needs at least 16 of them, as many as one full edge.
            QVERIFY2(light >= indicator.width(), name);
        }
    }

    void typingWhereClicked()
    {
        Fill(Bytes({0, 8, 1, 6, 24, 30, 17, 2, 6, 24}));
        QDateEdit* startDate = Child<QDateEdit>("dateEditDateStart");
        QTimeEdit* startTime = Child<QTimeEdit>("timeEditTimeStart");
        // The weekday stands after the date, in the language's words.
        QCOMPARE(startDate->text(), QStringLiteral("01.06.24 Sa."));
        QCOMPARE(startDate->displayFormat(), DatedFormat);

        // Clicked into the day: the digits replace it and go on into the month
        // (31 in June included).
        QLineEdit* dateText = startDate->findChild<QLineEdit*>();
        QVERIFY(dateText);
        const QFontMetrics metrics = dateText->fontMetrics();
        // The x position is 3 pixels plus the width of one digit, which lands inside the two-digit
        // day.
        const int day = 3 + metrics.horizontalAdvance(QStringLiteral("0"));
        QTest::mouseClick(dateText, Qt::LeftButton, Qt::NoModifier, QPoint(day, dateText->height() / 2));
        // After 31 the field still says June, which has no such day. The day must be kept until 12
        // is typed, giving 31 December 2024.
        QTest::keyClicks(dateText, QStringLiteral("3112"));
        QCOMPARE(startDate->date(), QDate(2024, 12, 31));
        // Clicked into the month: only the month changes.
        const int month = 3 + metrics.horizontalAdvance(QStringLiteral("31.1"));
        QTest::mouseClick(dateText, Qt::LeftButton, Qt::NoModifier, QPoint(month, dateText->height() / 2));
        QTest::keyClicks(dateText, QStringLiteral("07"));
        QCOMPARE(startDate->date(), QDate(2024, 7, 31));

        QLineEdit* timeText = startTime->findChild<QLineEdit*>();
        QVERIFY(timeText);
        // Four pixels from the left is in the hour; after 22 the typing moves on to the minutes by
        // itself.
        QTest::mouseClick(timeText, Qt::LeftButton, Qt::NoModifier, QPoint(4, timeText->height() / 2));
        QTest::keyClicks(timeText, QStringLiteral("2230"));
        QCOMPARE(startTime->time(), QTime(22, 30));
    }

    void endCalendarOpensNearStart()
    {
        // The start is 20 December 2026 and the end 1 January 2026. The end's own month would be
        // January, so seeing December proves that the calendar opened at the start's month.
        Fill(Bytes({0, 8, 20, 12, 26, 0, 9, 1, 1, 26}));
        QDateEdit* endDate = Child<QDateEdit>("dateEditDateEnd");
        // The drop-down arrow is at the right edge of the field, so the click lands 6 pixels from
        // it.
        QTest::mouseClick(endDate, Qt::LeftButton, Qt::NoModifier,
                          QPoint(endDate->width() - 6, endDate->height() / 2));
        QCalendarWidget* calendar = endDate->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->yearShown(), 2026);
        QCOMPARE(calendar->monthShown(), 12);
        // The calendar sits in a popup window of its own, which is closed here before cleanup()
        // deletes the editor.
        calendar->window()->hide();
    }

    void splitAcrossNewYear()
    {
        // Three entries of one calendar: the second is in use, the third free.
        QWidget calendar;
        // The parent owns the three entries and deletes them when the test returns. The widget
        // made by init() takes no part here.
        CBypassWidget* entries[3];
        for (int i = 0; i < 3; ++i)
            entries[i] = new CBypassWidget(&calendar, i);
        const QByteArray newYear = Bytes({0, 22, 31, 12, 100, 0, 4, 1, 1, 100});
        const QByteArray inUse = Bytes({0, 8, 1, 6, 24, 30, 17, 2, 6, 24});
        const QByteArray free = QByteArray(10, '\0');
        auto fill = [](CBypassWidget* w, const QByteArray& r) { w->SetBypass(U(r), U(r) + 5); };
        fill(entries[0], newYear);
        fill(entries[1], inUse);
        fill(entries[2], free);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));

        QPushButton* split = entries[0]->findChild<QPushButton*>(QStringLiteral("pushButtonSplit"));
        QVERIFY(split->isVisible());
        // The button is offered for the entry that crosses New Year, not for the ordinary one
        // beside it.
        QVERIFY(!entries[1]->findChild<QPushButton*>(QStringLiteral("pushButtonSplit"))->isVisible());
        // Watches the entry that receives the second part: its contents change without anyone
        // touching its controls, and that must be reported as one edit.
        QSignalSpy edited(entries[2], &CBypassWidget::sig_Edited);
        QTest::mouseClick(split, Qt::LeftButton);
        QVERIFY(!split->isVisible());
        QCOMPARE(edited.count(), 1);
        QCOMPARE(entries[0]->findChild<QLabel*>(QStringLiteral("labelFeedback"))->text(),
                 QStringLiteral("Split at New Year: continues in bypass 3."));
        QCOMPARE(entries[2]->findChild<QLabel*>(QStringLiteral("labelFeedback"))->text(),
                 QStringLiteral("Continues bypass 1 after New Year."));
        uint8_t start[5] = {}, end[5] = {};
        // The first half ends at 23:59 on 31 December and the second starts at 00:00 on 1 January.
        // Both keep year 100, so each is in order within a single year and the getters accept
        // them.
        QVERIFY(entries[0]->GetBypass(start, end));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(start), 5) +
                     QByteArray(reinterpret_cast<const char*>(end), 5),
                 Bytes({0, 22, 31, 12, 100, 59, 23, 31, 12, 100}));
        QVERIFY(entries[2]->GetBypass(start, end));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(start), 5) +
                     QByteArray(reinterpret_cast<const char*>(end), 5),
                 Bytes({0, 0, 1, 1, 100, 0, 4, 1, 1, 100}));
        QVERIFY(entries[1]->GetBypass(start, end));
        QCOMPARE(int(start[1]), 8); // untouched

        // No entry free: said, and nothing changes.
        fill(entries[0], newYear);
        fill(entries[2], inUse);
        QVERIFY(!entries[0]->SplitAtNewYear());
        QCOMPARE(entries[0]->findChild<QLabel*>(QStringLiteral("labelFeedback"))->text(),
                 QStringLiteral(
                     "No entry is free for the part after New Year: switch off an unused entry first."));
        QVERIFY(!entries[0]->GetBypass(start, end));
        QVERIFY(entries[2]->GetBypass(start, end));
        QCOMPARE(int(start[1]), 8);
    }

    void focusVisibleOnThePanel()
    {
        // The focus frame's colour, drawn around the field or switch with the focus.
        const QColor focus(0x33, 0xb5, 0xff);
        Fill(Bytes({0, 8, 1, 6, 24, 30, 17, 2, 6, 24}));
        // Keyboard focus takes effect only in an active window, so the test waits for that before
        // it moves the focus.
        m_pWidget->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pWidget));
        // Counts the pixels that match the colour exactly within the control's rectangle. A
        // control 100 pixels wide needs at least 100 of them, as many as one full edge, so a few
        // stray pixels do not pass.
        auto framed = [this, &focus](QWidget* control)
        {
            const QImage shot =
                m_pWidget->grab(QRect(control->mapTo(m_pWidget, QPoint(0, 0)), control->size())).toImage();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    count += shot.pixelColor(x, y) == focus;
            return count >= control->width();
        };
        for (const char* name :
             {"dateEditDateStart", "timeEditTimeEnd", "checkBoxEnable", "checkBoxAnnualRepeat"})
        {
            QWidget* control = m_pWidget->findChild<QWidget*>(QLatin1String(name));
            // The frame must be absent before the focus arrives; otherwise a permanent border in
            // that colour would pass. The order of the names matters only in that each control is
            // checked before its own turn.
            QVERIFY2(!framed(control), name);
            control->setFocus(Qt::TabFocusReason);
            // Retried, because the frame appears only once the focus change has been processed.
            QTRY_VERIFY2(framed(control), name);
        }
    }

    void highlight()
    {
        m_pWidget->SetHighlighted(true);
        // The text is compared literally, so any change to the widget's style string must be made
        // here too. The ID selector limits the border to the panel, leaving the controls inside it
        // alone.
        QCOMPARE(Child<QFrame>("frameBypassPanel")->styleSheet(),
                 QStringLiteral("#frameBypassPanel{border: 4px solid gold; padding: -2px;}"));
        m_pWidget->SetHighlighted(false);
        QVERIFY(Child<QFrame>("frameBypassPanel")->styleSheet().isEmpty());
    }
};

// Builds a QApplication, which widgets need. The moc file is included below because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(TestBypassWidget)
#include "tst_bypasswidget.moc"
