/*
 * Edits a limiter's settings and shows its current levels on dials. Values from the limiter or a
 * file go into the shared document and from there through ShowEntry into the fields; CollectFields
 * takes them the other way. Changes the user makes to the threshold, the output and the switches
 * are also sent at once through SendLive. m_bFilling marks the times when code fills the fields,
 * and LiveAllowed then holds the values back. Events from the limiter move the two range dials and
 * their labels and leave the document alone.
 */
#include "climitersettingspage.h"

#include "cappdatahandler.h"
#include "cclock.h"
#include "cconnectionread.h"
#include "clevelconversion.h"
#include "climitercontrol.h"
#include "climiterdocument.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "clocaletext.h"
#include "cwindowservices.h"
#include "ui_limitersettingspage.h"

#include <algorithm>

#include <QDial>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QtDebug>

namespace
{
const char* const ClockTimeFormat = "hh:mm:ss";
// Firmware after 4.9 reports the current threshold and output with new event codes.
const uint8_t LastFirmwareWithOldLevelEvents = 49;

// In the locale's digits, as the spin box beside it shows the value.
QString LevelText(double Db)
{
    return CLocaleText::Quantity(Db, 1, QStringLiteral("dB"));
}
} // namespace

CLimiterSettingsPage::CLimiterSettingsPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : CConfigurationPage(Link, Services, pParent), ui(new Ui::CLimiterSettingsPage)
{
    // QWidget::setStyle does not take ownership, so the page becomes the style's parent and
    // deletes it. If the factory does not know the style the pointer is null, and the dials keep
    // the default one.
    m_pDialStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    if (m_pDialStyle)
        m_pDialStyle->setParent(this);
    // ThresholdPair and OutputPair hand out these dials, so they have to exist before the first
    // SetRangePair below.
    m_pDialThresholdRange = new QDial(this);
    m_pDialOutputRange = new QDial(this);
    m_pDialLimiterThreshold = new QDial(this);
    m_pDialLimiterOutput = new QDial(this);
    ui->setupUi(this);
    ui->pushButtonStoreLimiterSettings->setText(tr("&Store settings"));

    ui->groupBoxLimiterFrontPanelControl->hide();
    SetRangePair(ThresholdPair(), CLimiterDocument::ThresholdRangeLowest,
                 CLimiterDocument::ThresholdRangeHighest, CLimiterDocument::ThresholdRangeLowest,
                 CLimiterDocument::ThresholdRangeHighest);
    // Also sets the two output limits that ShowEntry uses, so they hold values before a model is
    // known.
    ConfigureForLimiter();
    SetUpDials();
    // The document holds every value's limits; the form's are only defaults.
    ui->spinBoxSanctionTime->setRange(CLimiterDocument::SanctionTimeMin, CLimiterDocument::SanctionTimeMax);
    ui->spinBoxSanctionResetTime->setRange(CLimiterDocument::SanctionResetTimeMin,
                                           CLimiterDocument::SanctionResetTimeMax);
    ui->labelLimiterWarning->hide();
    // A level goes to the limiter once its text is finished (Enter, leaving the
    // field), never halfway: "-1" on the way to "-14" would be 13 dB louder.
    ui->doubleSpinBoxLimiterThreshold->setKeyboardTracking(false);
    ui->doubleSpinBoxLimiterOutput->setKeyboardTracking(false);
    ClockTick();
}

// A value goes out at once only if the user changed it, a limiter is connected and it is not
// locked. The handlers ask this last, after the document has taken the value, so a value held back
// here is still kept there.
bool CLimiterSettingsPage::LiveAllowed() const
{
    // Locked also covers reading the limiter: a connection attempt locks first.
    return !m_bFilling && Link().IsConnected() && !Link().Limiter().IsLocked();
}

CLimiterSettingsPage::~CLimiterSettingsPage() {}

void CLimiterSettingsPage::SetUpDials()
{
    struct Placement
    {
        QDial* pDial;
        QFrame* pFrame;
    };
    const Placement placements[] = {
        {m_pDialOutputRange, ui->frameSoundLevelRange},
        {m_pDialThresholdRange, ui->frameThresholdRange},
        {m_pDialLimiterOutput, ui->frameLimiterOutput},
        {m_pDialLimiterThreshold, ui->frameLimiterThreshold},
    };
    for (const Placement& p : placements)
    {
        p.pDial->setNotchesVisible(true);
        p.pDial->setNotchTarget(20.0);
        // Disabled so that the user cannot turn it: the dial is a display and is moved by code.
        p.pDial->setEnabled(false);
        if (m_pDialStyle)
            p.pDial->setStyle(m_pDialStyle);
        // For another kind of layout the cast gives null, and the dial is left unplaced.
        QGridLayout* pGrid = qobject_cast<QGridLayout*>(p.pFrame->layout());
        if (pGrid)
        {
            // The value label sits in the dial's top-right corner: the columns
            // beside the circle keep room for the widest value at any font size.
            const QFontMetrics metrics(p.pFrame->font());
            // Which of the two texts is wider depends on the font, as one has a minus sign and the
            // other a third digit; the 2 pixels are a margin.
            const int labelWidth = std::max(metrics.horizontalAdvance(LevelText(-99.9)),
                                            metrics.horizontalAdvance(LevelText(120.0))) +
                                   2;
            // With a line height of 16 the dial is 48 pixels across. With a spacing of 6 the
            // middle column below then gets at least 48 - 2 * 6 = 36 pixels.
            const int diameter = 3 * metrics.height();
            p.pDial->setFixedSize(diameter, diameter);
            pGrid->addWidget(p.pDial, 0, 0, 3, 3, Qt::AlignCenter);
            pGrid->setColumnMinimumWidth(0, labelWidth);
            // The dial may reach into the spacing beside the middle column.
            pGrid->setColumnMinimumWidth(1, std::max(0, diameter - 2 * pGrid->horizontalSpacing()));
            pGrid->setColumnMinimumWidth(2, labelWidth);
        }
        // The current-value label is drawn over the dial's corner.
        for (QLabel* pLabel : p.pFrame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            pLabel->raise();
    }
}

// Has to run before the values of a new model are shown: ShowEntry fits the output range into the
// limits that are chosen here, and a lock has limits of its own.
void CLimiterSettingsPage::ConfigureForModel(const CSystemInfo& Info)
{
    const int model = Info.Model();
    if (CLimiterModel::ConfigurationOf(model) == CLimiterModel::ConfigLock)
        ConfigureForLock();
    else
        ConfigureForLimiter();
    ui->stackedWidgetSettings->setCurrentWidget(
        CLimiterModel::HasLiveMusicSettings(model) ? ui->pageVrk3Settings : ui->pageVrk3SettingsNotSupported);
    ui->checkBoxLimiterMic->setVisible(CLimiterModel::MicSwitchShown(model));
}

void CLimiterSettingsPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    if (Locked)
        ui->labelLimiterWarning->hide();
    // Saving to a file needs no limiter: what was read from the last one, with
    // the edits made since, can be saved while locked or after it went away.
    const bool canSave = Link().Model() != CLimiterModel::NoModel;
    // Disabling the page would disable all its children, the export button included. So it stays
    // enabled while there is something to save, and the parts that need a limiter are disabled one
    // by one below.
    setEnabled(!Locked || canSave);
    for (QWidget* pPart : {static_cast<QWidget*>(ui->groupBoxLimiterSystemTime),
                           static_cast<QWidget*>(ui->groupBoxLimiterFrontPanelControl),
                           static_cast<QWidget*>(ui->stackedWidgetSettings),
                           static_cast<QWidget*>(ui->pushButtonImportFromFile)})
        pPart->setEnabled(!Locked);
    ui->pushButtonStoreLimiterSettings->setEnabled(!Locked);
}

void CLimiterSettingsPage::ClockTick()
{
    // Read once for both labels, so that time and date cannot come from different sides of
    // midnight.
    const QDateTime now = Services().Clock().Now();
    const QLocale locale = QLocale();
    ui->labelCurrentSystemTime->setText(locale.toString(now.time(), QLatin1String(ClockTimeFormat)));
    ui->labelCurrentSystemDate->setText(locale.toString(now.date(), QLocale::LongFormat));
}

void CLimiterSettingsPage::Retranslate()
{
    // The labels that show values would get the placeholders of the form back.
    QLabel* const values[] = {ui->labelCurrentSystemTime,
                              ui->labelCurrentSystemDate,
                              ui->labelCurrentThresholdDB,
                              ui->labelCurrentOutputDB,
                              ui->labelCurrentLimiterThresholdDB,
                              ui->labelCurrentLimiterOutputDB,
                              ThresholdPair().pSpan,
                              OutputPair().pSpan};
    // The texts are saved and put back by position, so both loops have to run over the same array
    // in the same order.
    QStringList texts;
    for (QLabel* pLabel : values)
        texts << pLabel->text();
    ui->retranslateUi(this);
    for (int i = 0; i < texts.size(); ++i)
        values[i]->setText(texts.at(i));
    ui->pushButtonStoreLimiterSettings->setText(tr("&Store settings"));
}

void CLimiterSettingsPage::ClearOnDisconnect()
{
    // The fields keep their values (they may be saved), but no limiter stands behind the spans.
    m_bRangesKnown = false;
    // With the flag off ShowSpan writes [--dB] instead of the difference; the spin boxes are not
    // touched.
    ShowSpan(ThresholdPair());
    ShowSpan(OutputPair());
}

void CLimiterSettingsPage::ResumeKeptEdits()
{
    // The fields were not read again: the ranges they kept are the limiter's once more.
    m_bRangesKnown = true;
    ShowSpan(ThresholdPair());
    ShowSpan(OutputPair());
}

// Undoes what ConfigureForLock hides, as the page can change from one kind of limiter to the
// other; a frame hidden there has to be shown here. Both functions then spread the output pair
// over the model's full range until real values arrive.
void CLimiterSettingsPage::ConfigureForLimiter()
{
    ui->frameThresholdRange->show();
    ui->frameLimiterThreshold->show();
    m_nOutputRangeLowest = CLimiterDocument::OutputRangeLowest;
    m_nOutputRangeHighest = CLimiterDocument::OutputRangeHighest;
    SetRangePair(OutputPair(), m_nOutputRangeLowest, m_nOutputRangeHighest, m_nOutputRangeLowest,
                 m_nOutputRangeHighest);
}

void CLimiterSettingsPage::ConfigureForLock()
{
    ui->frameThresholdRange->hide();
    ui->frameLimiterThreshold->hide();
    m_nOutputRangeLowest = CLimiterDocument::OutputRangeLowestFor(CLimiterModel::LockModel);
    m_nOutputRangeHighest = CLimiterDocument::OutputRangeHighestFor(CLimiterModel::LockModel);
    SetRangePair(OutputPair(), m_nOutputRangeLowest, m_nOutputRangeHighest, m_nOutputRangeLowest,
                 m_nOutputRangeHighest);
}

// ---------------------------------------------------------------- reading and storing

bool CLimiterSettingsPage::ShowRetrieved(const CConnectionRead& Read)
{
    // A failure of another stage does not stop this page: it goes on to show the settings held in
    // Read.
    if (Read.Failed() == CConnectionRead::StageSettings)
    {
        // Retried with every connection attempt: the reason reaches the log once until it changes.
        if (Read.m_strError != m_strLoggedRetrieveError)
        {
            m_strLoggedRetrieveError = Read.m_strError;
            qInfo().noquote() << m_strLoggedRetrieveError;
        }
        // Unlike the log line, this is reported on every failed attempt.
        ReportFailure(Read.m_strMessage);
        return false;
    }
    return ShowSettings(Read.m_Settings);
}

bool CLimiterSettingsPage::ShowSettings(const CSettingList& List)
{
    // The document takes the list first. If it refuses, the page is left as it was.
    if (!Document().FromSettings(List, Link().Model()))
        return false;
    // Forgetting the last error after a good read means that the same error is logged again if it
    // comes back later.
    m_strLoggedRetrieveError.clear();
    const int n = List.Count();
    const bool limiterControl = Link().Identity().HasLimiterControl();
    // A list of 8 entries shows the group but hides the radio buttons and the limiter controls
    // below, as those need more than 9 entries and a limiter with limiter control. The loop brings
    // them back when it reaches SETTING_SWITCHES on such a limiter.
    ui->groupBoxLimiterFrontPanelControl->setVisible(n > 6);
    if (n <= 9 || !limiterControl)
    {
        ui->radioButtonLimiterEnableFrontPanel->hide();
        ui->radioButtonLimiterDisableFrontPanel->hide();
        ui->groupBoxLimiterControl->hide();
    }
    // Bounded twice: a short list ends the loop at its own length, a longer one at the last entry
    // the page can show. Fields of entries that the list lacks keep their contents.
    for (int p = SETTING_WEIGHTING_FILTER; p < n && p <= SETTING_OUTPUT; ++p)
    {
        const bool needsControl = p == SETTING_SWITCHES || p == SETTING_THRESHOLD || p == SETTING_OUTPUT;
        if (needsControl && !limiterControl)
            continue;
        if (p == SETTING_SWITCHES)
        {
            ui->radioButtonLimiterEnableFrontPanel->show();
            ui->radioButtonLimiterDisableFrontPanel->show();
            ui->groupBoxLimiterControl->show();
            ui->groupBoxLimiterFrontPanelControl->show();
        }
        ShowEntry(p);
    }
    return true;
}

void CLimiterSettingsPage::Stored(int Step)
{
    // Other steps of a transfer leave the warning as it is.
    if (Step == CLimiterTransfer::StepSettings)
        ui->labelLimiterWarning->hide();
}

void CLimiterSettingsPage::ShowDocument()
{
    // Goes through every entry, whatever the attached limiter supports, because the source is the
    // document and not a list just read.
    for (int p = SETTING_WEIGHTING_FILTER; p <= SETTING_OUTPUT; ++p)
        ShowEntry(p);
}

void CLimiterSettingsPage::UpdateDocument()
{
    CLimiterDocument& d = Document();
    // No selection (the limiter held a value without a list entry): keep that value.
    if (ui->comboBoxWeightFilter->currentIndex() >= 0)
        d.m_nWeightFilter = ui->comboBoxWeightFilter->currentIndex() + 1;
    d.m_nSanctionTime = ui->spinBoxSanctionTime->value();
    d.m_nSanctionResetTime = ui->spinBoxSanctionResetTime->value();
    d.m_bAutoDst = ui->checkBoxAutoAdjustForDST->isChecked();
    d.m_nThresholdRangeMin = ui->spinBoxThresholdRangeMin->value();
    d.m_nThresholdRangeMax = ui->spinBoxThresholdRangeMax->value();
    d.m_nOutputRangeMin = ui->spinBoxOutputRangeMin->value();
    d.m_nOutputRangeMax = ui->spinBoxOutputRangeMax->value();
    d.m_bFrontPanelDisabled = ui->radioButtonLimiterDisableFrontPanel->isChecked();
    d.m_bMicOn = ui->checkBoxLimiterMic->isChecked();
    d.m_bBypassOn = ui->checkBoxLimiterBypass->isChecked();
    d.m_dThreshold = ui->doubleSpinBoxLimiterThreshold->value();
    // The field's limits are saved along with the value, because SetLevelField later sets the
    // range from the document again.
    d.m_dThresholdMin = ui->doubleSpinBoxLimiterThreshold->minimum();
    d.m_dThresholdMax = ui->doubleSpinBoxLimiterThreshold->maximum();
    d.m_dOutput = ui->doubleSpinBoxLimiterOutput->value();
    d.m_dOutputMin = ui->doubleSpinBoxLimiterOutput->minimum();
    d.m_dOutputMax = ui->doubleSpinBoxLimiterOutput->maximum();
}

void CLimiterSettingsPage::ShowEntry(int Position)
{
    const CLimiterDocument& d = Document();
    switch (Position)
    {
    case SETTING_WEIGHTING_FILTER:
        // The document counts filters from 1 and the list from 0, so filter 1 is index 0. A value
        // of 0 gives index -1, which clears the selection; UpdateDocument then leaves the
        // document's value alone.
        ui->comboBoxWeightFilter->setCurrentIndex(d.m_nWeightFilter - 1);
        break;
    case SETTING_SANCTION_TIME:
        ShowLimited(ui->spinBoxSanctionTime, SETTING_SANCTION_TIME, CLimiterDocument::SanctionTimeMin,
                    CLimiterDocument::SanctionTimeMax, d.m_nSanctionTime);
        break;
    case SETTING_SANCTION_RESET_TIME:
        ShowLimited(ui->spinBoxSanctionResetTime, SETTING_SANCTION_RESET_TIME,
                    CLimiterDocument::SanctionResetTimeMin, CLimiterDocument::SanctionResetTimeMax,
                    d.m_nSanctionResetTime);
        break;
    case SETTING_AUTO_DST:
        ui->checkBoxAutoAdjustForDST->setChecked(d.m_bAutoDst);
        break;
    case SETTING_THRESHOLD_RANGE:
        // Has to be set before SetRangePair, which draws the span and would otherwise write
        // [--dB].
        m_bRangesKnown = true;
        SetRangePair(ThresholdPair(), CLimiterDocument::ThresholdRangeLowest,
                     CLimiterDocument::ThresholdRangeHighest, d.m_nThresholdRangeMin, d.m_nThresholdRangeMax);
        break;
    case SETTING_OUTPUT_RANGE:
        m_bRangesKnown = true;
        // The output limits are members because they depend on the model; those of the threshold
        // above are constants.
        SetRangePair(OutputPair(), m_nOutputRangeLowest, m_nOutputRangeHighest, d.m_nOutputRangeMin,
                     d.m_nOutputRangeMax);
        break;
    case SETTING_SWITCHES:
        // The switch handlers are bound to clicked, which setChecked does not emit, so filling the
        // boxes sends nothing to the limiter.
        ui->checkBoxLimiterMic->setChecked(d.m_bMicOn);
        ui->checkBoxLimiterBypass->setChecked(d.m_bBypassOn);
        ShowFrontPanel(d.m_bFrontPanelDisabled);
        break;
    case SETTING_THRESHOLD:
        SetLevelField(ui->doubleSpinBoxLimiterThreshold, m_pDialLimiterThreshold, d.m_dThresholdMin,
                      d.m_dThresholdMax, d.m_dThreshold);
        break;
    case SETTING_OUTPUT:
        SetLevelField(ui->doubleSpinBoxLimiterOutput, m_pDialLimiterOutput, d.m_dOutputMin, d.m_dOutputMax,
                      d.m_dOutput);
        break;
    default:
        break;
    }
}

void CLimiterSettingsPage::ShowLimited(QSpinBox* pField, int Entry, int Lowest, int Highest, int Value)
{
    // The limiter may take less than any limiter could: the field offers what this one takes.
    int lowest = Lowest;
    int highest = Highest;
    const setting_t* pEntry = Link().IsConnected() ? Link().Settings().At(Entry) : nullptr;
    // The limiter's own limits count only if they are valid, in order and overlap Lowest to
    // Highest; otherwise the intersection below would be an empty range. Without a connection
    // pEntry is null and the general limits stay.
    if (pEntry && pEntry->valid && pEntry->Minimum() <= pEntry->Maximum() && pEntry->Minimum() <= Highest &&
        pEntry->Maximum() >= Lowest)
    {
        // With general limits of 1 to 60 and an entry of 5 to 100 the field offers 5 to 60. A held
        // value of 3 then widens that to 3 to 60 below.
        lowest = std::max(Lowest, static_cast<int>(pEntry->Minimum()));
        highest = std::min(Highest, static_cast<int>(pEntry->Maximum()));
    }
    // What the limiter or a file holds is shown as it is, never clamped into an edit.
    pField->setRange(std::min(lowest, Value), std::max(highest, Value));
    pField->setValue(Value);
}

// ---------------------------------------------------------------- range pairs

CLimiterSettingsPage::RangePair CLimiterSettingsPage::ThresholdPair() const
{
    // The pair holds just pointers to the widgets, so building a new one for each call is cheap
    // and it keeps no state of its own.
    return {ui->spinBoxThresholdRangeMin, ui->spinBoxThresholdRangeMax, ui->labelThresholdRange,
            m_pDialThresholdRange};
}

CLimiterSettingsPage::RangePair CLimiterSettingsPage::OutputPair() const
{
    return {ui->spinBoxOutputRangeMin, ui->spinBoxOutputRangeMax, ui->labelOutputRange, m_pDialOutputRange};
}

void CLimiterSettingsPage::SetRangePair(const RangePair& Pair, int Lowest, int Highest, int Minimum,
                                        int Maximum)
{
    const int gap = CLimiterDocument::RangeGap;
    // Remembered because the signals are blocked below, so a change has to be found by comparison.
    const int oldMinimum = Pair.pMin->value();
    const int oldMaximum = Pair.pMax->value();
    {
        // Without the blocks a half-set pair would run RangeChanged, which would narrow one box
        // from a value of the other that is about to be replaced.
        const QSignalBlocker blockMin(Pair.pMin);
        const QSignalBlocker blockMax(Pair.pMax);
        // Both boxes are opened to the full limits first, so that old bounds cannot cut off the
        // new values. Then each one bounds the other, and the minimum wins a conflict because it
        // is set first. With limits 0 to 100, a gap of 10 and the values 20 and 25, the maximum
        // box starts at 30, so 25 becomes 30 and the minimum can go no higher than 20.
        Pair.pMin->setRange(Lowest, Highest - gap);
        Pair.pMax->setRange(Lowest + gap, Highest);
        Pair.pMin->setValue(Minimum);
        Pair.pMax->setMinimum(Pair.pMin->value() + gap);
        Pair.pMax->setValue(Maximum);
        Pair.pMin->setMaximum(Pair.pMax->value() - gap);
    }
    ShowSpan(Pair);
    // The dial counts in tenths and the boxes in whole dB: 20 to 30 becomes 200 to 300.
    // HandleEvent sets the dial in the same unit.
    Pair.pDial->setRange(Pair.pMin->value() * 10, Pair.pMax->value() * 10);
    // Compares what the boxes really hold, so a value moved by the limits or the gap counts too.
    // Filling in the same values again leaves the warning alone.
    if (Pair.pMin->value() != oldMinimum || Pair.pMax->value() != oldMaximum)
        ShowWarning();
}

void CLimiterSettingsPage::ShowSpan(const RangePair& Pair)
{
    Pair.pSpan->setText(m_bRangesKnown
                            ? QStringLiteral("[%1]").arg(CLocaleText::Quantity(
                                  Pair.pMax->value() - Pair.pMin->value(), 0, QStringLiteral("dB")))
                            : QStringLiteral("[--dB]"));
}

void CLimiterSettingsPage::RangeChanged(const RangePair& Pair, bool MinimumChanged)
{
    m_bRangesKnown = true;
    // The document is not written here: UpdateDocument picks up range edits from the fields, and
    // they are not sent live.
    ShowWarning();
    // Moves the bound of the other box, not its value: with a gap of 10, a minimum raised to 40
    // lets the maximum go down to 50. This box was already bounded by the other one in the same
    // way, so the new bound does not push the other value.
    if (MinimumChanged)
        Pair.pMax->setMinimum(Pair.pMin->value() + CLimiterDocument::RangeGap);
    else
        Pair.pMin->setMaximum(Pair.pMax->value() - CLimiterDocument::RangeGap);
    ShowSpan(Pair);
    Pair.pDial->setRange(Pair.pMin->value() * 10, Pair.pMax->value() * 10);
}

void CLimiterSettingsPage::on_spinBoxThresholdRangeMin_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(ThresholdPair(), true);
}

void CLimiterSettingsPage::on_spinBoxThresholdRangeMax_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(ThresholdPair(), false);
}

void CLimiterSettingsPage::on_spinBoxOutputRangeMin_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(OutputPair(), true);
}

void CLimiterSettingsPage::on_spinBoxOutputRangeMax_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(OutputPair(), false);
}

void CLimiterSettingsPage::on_checkBoxEnableRangeAdjustControls_toggled(bool Checked)
{
    ui->spinBoxThresholdRangeMin->setEnabled(Checked);
    ui->spinBoxThresholdRangeMax->setEnabled(Checked);
    ui->spinBoxOutputRangeMin->setEnabled(Checked);
    ui->spinBoxOutputRangeMax->setEnabled(Checked);
}

// ---------------------------------------------------------------- threshold and sound level

void CLimiterSettingsPage::SetLevelField(QDoubleSpinBox* pField, QDial* pDial, double Minimum, double Maximum,
                                         double Value)
{
    // The handler does not run while signals are blocked, so it is called by hand below, once and
    // with the final value, if that differs from this one.
    const double before = pField->value();
    {
        // Only the final value may reach the limiter, never one that the new
        // limits clamped on the way.
        const QSignalBlocker block(pField);
        pField->setRange(Minimum, Maximum);
        pField->setValue(Value);
    }
    // The range goes before the value, as a dial clamps a value outside its range.
    pDial->setRange(CLimiterDocument::Tenths(Minimum), CLimiterDocument::Tenths(Maximum));
    // Filled from the limiter or a file: shown and kept, not sent.
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    if (pField == ui->doubleSpinBoxLimiterThreshold)
    {
        // The handler also writes the document and may show the warning. An unchanged value needs
        // neither, but the dial and label are still redrawn because the dial's range may have
        // changed above.
        if (pField->value() != before)
            on_doubleSpinBoxLimiterThreshold_valueChanged(pField->value());
        else
            ShowLevel(m_pDialLimiterThreshold, ui->labelCurrentLimiterThresholdDB, pField->value());
    }
    else
    {
        if (pField->value() != before)
            on_doubleSpinBoxLimiterOutput_valueChanged(pField->value());
        else
            ShowLevel(m_pDialLimiterOutput, ui->labelCurrentLimiterOutputDB, pField->value());
    }
}

void CLimiterSettingsPage::ShowLevel(QDial* pDial, QLabel* pLabel, double Value)
{
    // The field holds one decimal: its tenths are whole up to binary noise,
    // which truncation would turn into one tenth less (-12.3 -> -122).
    pDial->setValue(CLimiterDocument::Tenths(Value));
    pLabel->setText(LevelText(Value));
}

void CLimiterSettingsPage::on_doubleSpinBoxLimiterThreshold_valueChanged(double Value)
{
    ShowLevel(m_pDialLimiterThreshold, ui->labelCurrentLimiterThresholdDB, Value);
    // Written before the connection test, so an edit made without a limiter is kept as well.
    Document().m_dThreshold = Value;
    if (!Link().IsConnected())
        return;
    // Shown even when the value is also sent live, as a live value does not count as stored on
    // this page.
    ShowWarning();
    if (LiveAllowed())
        Link().SendLive(CLimiterControl::FieldThreshold);
}

void CLimiterSettingsPage::on_doubleSpinBoxLimiterOutput_valueChanged(double Value)
{
    ShowLevel(m_pDialLimiterOutput, ui->labelCurrentLimiterOutputDB, Value);
    // SendLive below is told which field changed but not its value, so the document is updated
    // first.
    Document().m_dOutput = Value;
    if (!Link().IsConnected())
        return;
    ShowWarning();
    if (LiveAllowed())
        Link().SendLive(CLimiterControl::FieldOutput);
}

void CLimiterSettingsPage::on_checkBoxEnableLimiterAdjustControls_toggled(bool Checked)
{
    ui->doubleSpinBoxLimiterThreshold->setEnabled(Checked);
    ui->doubleSpinBoxLimiterOutput->setEnabled(Checked);
}

// ---------------------------------------------------------------- switches

void CLimiterSettingsPage::ShowFrontPanel(bool Disabled)
{
    // The checked button of an exclusive pair cannot be unchecked directly:
    // check the other one.
    if (Disabled)
        ui->radioButtonLimiterDisableFrontPanel->setChecked(true);
    else
        ui->radioButtonLimiterEnableFrontPanel->setChecked(true);
    // One of the two groups is usable at a time: the limiter controls while the front panel is
    // disabled, the range controls while it is enabled.
    ui->groupBoxRangeAdjust->setEnabled(!Disabled);
    ui->groupBoxLimiterControl->setEnabled(Disabled);
}

void CLimiterSettingsPage::FrontPanelSwitchUpdate(bool Disabled)
{
    // Has to come first, as SwitchUpdate reads the state back from the radio button and not from
    // the argument.
    ShowFrontPanel(Disabled);
    SwitchUpdate();
}

void CLimiterSettingsPage::SwitchUpdate()
{
    CLimiterDocument& d = Document();
    // The three switches are taken from the widgets together because they are sent as one field; a
    // change of one carries the current state of the other two.
    d.m_bFrontPanelDisabled = ui->radioButtonLimiterDisableFrontPanel->isChecked();
    d.m_bMicOn = ui->checkBoxLimiterMic->isChecked();
    d.m_bBypassOn = ui->checkBoxLimiterBypass->isChecked();
    if (!Link().IsConnected())
        return;
    ShowWarning();
    if (LiveAllowed())
        Link().SendLive(CLimiterControl::FieldSwitches);
}

void CLimiterSettingsPage::on_radioButtonLimiterDisableFrontPanel_clicked(bool Checked)
{
    FrontPanelSwitchUpdate(Checked);
}

void CLimiterSettingsPage::on_radioButtonLimiterEnableFrontPanel_clicked(bool Checked)
{
    Q_UNUSED(Checked);
    // Checked tells about the enable button, while the function wants to know whether the panel is
    // disabled, so false is passed.
    FrontPanelSwitchUpdate(false);
}

void CLimiterSettingsPage::on_checkBoxLimiterMic_clicked(bool Checked)
{
    Q_UNUSED(Checked);
    SwitchUpdate();
}

void CLimiterSettingsPage::on_checkBoxLimiterBypass_clicked(bool Checked)
{
    Q_UNUSED(Checked);
    SwitchUpdate();
}

void CLimiterSettingsPage::on_spinBoxSanctionTime_valueChanged(int Value)
{
    // Reaches the limiter with the next store only.
    Q_UNUSED(Value);
}

void CLimiterSettingsPage::ShowWarning()
{
    ui->labelLimiterWarning->show();
}

// ---------------------------------------------------------------- current levels

QVector<uint8_t> CLimiterSettingsPage::EventCodes() const
{
    // Old and new codes are both asked for; HandleEvent sorts them out by the firmware version of
    // the connected limiter.
    return {EV_LIM_THRESHOLD_OLD, EV_LIM_OUTPUT_OLD, EV_LIM_THRESHOLD, EV_LIM_OUTPUT};
}

void CLimiterSettingsPage::HandleEvent(const ev_event_t& Event)
{
    // The version is compared in tenths: 49 still counts as old, 50 as new.
    const bool newCodes = Link().Identity().SoftwareVersion() > LastFirmwareWithOldLevelEvents;
    switch (Event.code)
    {
    case EV_LIM_THRESHOLD_OLD:
    case EV_LIM_THRESHOLD:
    {
        // Newer firmware is read through the new code alone; on older firmware either code is
        // accepted.
        if (Event.code == EV_LIM_THRESHOLD_OLD && newCodes)
            return;
        // A value of -143 shows as -14.3 dB on the label and goes to the dial unchanged, whose
        // range is in tenths too.
        const int tenths = Event.SignedData();
        ui->labelCurrentThresholdDB->setText(LevelText(CLevelConversion::FromTenths(tenths)));
        m_pDialThresholdRange->setValue(tenths);
        break;
    }
    case EV_LIM_OUTPUT_OLD:
    case EV_LIM_OUTPUT:
    {
        if (Event.code == EV_LIM_OUTPUT_OLD && newCodes)
            return;
        // The output level is converted from its wire value by model first, while the threshold
        // above is used as it arrives.
        const int tenths = CLevelConversion::OutputFromWireTenths(Link().Model(), Event.SignedData());
        ui->labelCurrentOutputDB->setText(LevelText(CLevelConversion::FromTenths(tenths)));
        m_pDialOutputRange->setValue(tenths);
        break;
    }
    default:
        break;
    }
}

void CLimiterSettingsPage::on_pushButtonStoreLimiterSettings_clicked()
{
    Services().StoreAllSettings();
}

bool CLimiterSettingsPage::CollectFields(int* pInvalidBypass)
{
    Q_UNUSED(pInvalidBypass);
    UpdateDocument();
    // There is nothing to refuse: spin boxes hold numbers within their ranges, and the other
    // fields are choices.
    return true;
}

void CLimiterSettingsPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    // The file's values wait in the fields as unstored edits: the limiter gets
    // them with the store, not one by one while they are filled in.
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    // SetLevelField sets m_bFilling as well, but its rollback restores the value it found. That is
    // true here, so the flag holds until the end of this function.
    ShowDocument();
    // Sets the radio buttons and the usable group to match the file, writes the switches back to
    // the document and, with a limiter connected, shows the warning. The flag above keeps
    // SwitchUpdate from sending them.
    if (Groups.softpanel)
        FrontPanelSwitchUpdate(Document().m_bFrontPanelDisabled);
}

void CLimiterSettingsPage::on_pushButtonExportToFile_clicked()
{
    emit sig_Requested(RequestSaveFile);
}

void CLimiterSettingsPage::on_pushButtonImportFromFile_clicked()
{
    emit sig_Requested(RequestOpenFile);
}

void CLimiterSettingsPage::on_pushButtonSyncTime_clicked()
{
    // The clock is read at the moment of the click, not taken from the labels, which are only as
    // recent as the last tick. Without a limiter the click does nothing.
    if (Link().IsConnected())
        Link().SyncClock(Services().Clock().Now());
}
