#include "cservicepage.h"

#include "cappdatahandler.h"
#include "clevelconversion.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climiterworker.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "cwindowservices.h"
#include "ui_servicepage.h"

#include <QSignalBlocker>
#include <QtDebug>
#include <memory>

#include <qwt_plot_canvas.h>

namespace
{
// Entry of the plot sample that each service level fills, by code - FirstLevelCode; -1 none.
constexpr int PlotIndex[CServicePage::LevelCount] = {
    -1, // 224 timeslot reduction
    0,  // 225 threshold
    -1, // 226 output level
    -1, // 227 external attenuation
    1,  // 228 left peak
    2,  // 229 right peak
    4,  // 230 average peak
    3,  // 231 fast peak
    -1, // 232 overshoot
    5,  // 233 reduction
    6,  // 234 total reduction
    7,  // 235 mic average peak
};

// A left-peak value that is a whole multiple of this marks the next right peak.
constexpr uint16_t MeasurementMark = 1111;

const uint8_t LedTestTimeslotValue = 0xE0;
const uint8_t LedTestStatusValue = 0xFF;
} // namespace

CServicePage::CServicePage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : CConfigurationPage(Link, Services, pParent), ui(new Ui::CServicePage)
{
    ui->setupUi(this);
    // Both reach the limiter when the value is finished (Enter, leaving the
    // field or a step of the arrows), not at every keystroke.
    ui->spinBoxSetVolume->setKeyboardTracking(false);
    ui->doubleSpinBoxRovIvivPilotGain->setKeyboardTracking(false);
    ui->doubleSpinBoxRovIvivPilotGain->setEnabled(false);
    m_pLevelLabels = {
        ui->label_TIMESLOT_REDUCTION_DB,  ui->label_THRESHOLD_DB,      ui->label_OUTPUTLEVEL_DB,
        ui->label_EXTERNALATTENUATION_DB, ui->label_LEFT_PEAK,         ui->label_RIGHT_PEAK,
        ui->label_AVERAGE_PEAK_DB,        ui->label_FAST_PEAK_DB,      ui->label_OVERSHOOT_DB,
        ui->label_REDUCTION_DB,           ui->label_TOTALREDUCTION_DB, ui->label_MIC_AVERAGE_PEAK,
    };
    // A limiter may send its level stream faster than it can be drawn, and
    // the window catches up after every blocking command: each sample still
    // enters the history at once, but the canvas is painted once per pass of
    // the event loop instead of once per sample.
    if (QwtPlotCanvas* pCanvas = qobject_cast<QwtPlotCanvas*>(ui->widgetPlot->canvas()))
        pCanvas->setPaintAttribute(QwtPlotCanvas::ImmediatePaint, false);
    // The values change twenty times a second; a column that followed their
    // width would lay out the page, and resize the plot, again and again.
    const int width =
        ui->label_TIMESLOT_REDUCTION_DB->fontMetrics().horizontalAdvance(QStringLiteral("-32768"));
    for (QLabel* pLabel : m_pLevelLabels)
        pLabel->setMinimumWidth(width);
    ui->label_ZELVO_MIC_DETECT_ADC->setMinimumWidth(width);
    // A service session can run for hours; the log keeps its newest lines.
    ui->plainTextEditDEBUG->setMaximumBlockCount(MeasurementLogLines);
}

CServicePage::~CServicePage() {}

void CServicePage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    ui->doubleSpinBoxRovIvivPilotGain->setEnabled(!Locked);
}

void CServicePage::Retranslate()
{
    ui->retranslateUi(this);
}

CLimiterPlot* CServicePage::Plot() const
{
    return ui->widgetPlot;
}

bool CServicePage::IsPaused() const
{
    return ui->pushButtonPause->isChecked();
}

void CServicePage::ConfigureForModel(const CSystemInfo& Info)
{
    if (CLimiterModel::ConfigurationOf(Info.Model()) == CLimiterModel::ConfigLock)
        ui->widgetPlot->SetLockScale();
    else
        ui->widgetPlot->SetLimiterScale();
    ui->widgetPlot->replot();
}

bool CServicePage::ShowRetrieved(const CConnectionRead& Read)
{
    Q_UNUSED(Read);
    ShowPilotToneGain();
    return true;
}

void CServicePage::ShowPilotToneGain()
{
    const setting_t* pEntry = Link().Settings().At(SETTING_PILOT_TONE_GAIN);
    if (!pEntry || !pEntry->valid)
        return;
    // Showing what the limiter holds sends nothing: a new range would clamp
    // the value left from another limiter, and the value itself is the
    // limiter's own. Only the user's changes are written.
    QDoubleSpinBox* pBox = ui->doubleSpinBoxRovIvivPilotGain;
    const QSignalBlocker blocker(pBox);
    pBox->setRange(CLevelConversion::FromTenths(pEntry->Minimum()),
                   CLevelConversion::FromTenths(pEntry->Maximum()));
    pBox->setValue(CLevelConversion::FromTenths(pEntry->SignedValue()));
}

QVector<uint8_t> CServicePage::EventCodes() const
{
    QVector<uint8_t> codes;
    for (int code = FirstLevelCode; code <= LastLevelCode; ++code)
        codes << static_cast<uint8_t>(code);
    codes << EV_MIC_MICDETECTOR;
    return codes;
}

void CServicePage::HandleEvent(const ev_event_t& Event)
{
    if (Event.code == EV_MIC_MICDETECTOR)
    {
        ui->label_ZELVO_MIC_DETECT_ADC->setText(QString::number(Event.SignedData()));
        return;
    }
    if (Event.code >= FirstLevelCode && Event.code <= LastLevelCode)
    {
        // While paused the level view stands still; what arrives meanwhile is lost.
        if (IsPaused())
            return;
        ShowLevel(Event);
    }
}

void CServicePage::ShowLevel(const ev_event_t& Event)
{
    const int level = Event.code - FirstLevelCode;
    m_pLevelLabels[static_cast<size_t>(level)]->setText(QString::number(Event.SignedData()));
    const int plot = PlotIndex[level];
    if (plot >= 0)
        m_PlotSample[static_cast<size_t>(plot)] = CLevelConversion::FromTenths(Event.SignedData());

    switch (Event.code)
    {
    case EV_DBG_LEFT_PEAK_DB:
        m_strMarker.clear();
        if (Event.data % MeasurementMark == 0)
            m_strMarker = QString::number(Event.data / MeasurementMark);
        break;
    case EV_DBG_RIGHT_PEAK_DB:
        if (!m_strMarker.isEmpty())
        {
            ui->plainTextEditDEBUG->appendPlainText(m_strMarker + QLatin1Char(' ') +
                                                    QString::number(Event.data));
            m_strMarker.clear();
        }
        break;
    case EV_DBG_TOTALREDUCTION_DB:
        ui->widgetPlot->AddSample(m_PlotSample);
        break;
    default:
        break;
    }
}

QString CServicePage::ServiceReportLine(const CAppReplyReport& Report)
{
    return QString::asprintf("cmd:0x%02X\trc:%d\tcnt:%d", Report.command(), Report.status(), Report.length());
}

void CServicePage::HandleServiceReport(const CAppReplyReport& Report)
{
    // Nothing of a service report is shown; support reads it in the log.
    qInfo().noquote() << "Service report:" << ServiceReportLine(Report);
}

void CServicePage::on_spinBoxSetVolume_valueChanged(int nValue)
{
    if (!Link().IsConnected())
        return;
    auto error = std::make_shared<QString>();
    Link().Post(
        [nValue, error](CLimiterWorker& Worker)
        {
            if (!Worker.Handler().SetVolume(static_cast<int16_t>(nValue)))
                *error = Worker.Handler().LastError();
        },
        [this, nValue, error]()
        {
            if (error->isEmpty())
                return;
            qInfo().noquote() << "Setting the volume to" << nValue << "failed:" << *error;
            ReportFailure(tr("Failed to set volume."));
        },
        CLimiterWorker::KindCommand);
}

void CServicePage::on_doubleSpinBoxRovIvivPilotGain_valueChanged(double dValue)
{
    if (!Link().IsConnected())
        return;
    const int16_t tenths = CLevelConversion::ToTenths16(dValue);
    Link().StoreSetting(SETTING_PILOT_TONE_GAIN, static_cast<uint16_t>(tenths),
                        [this, tenths](bool Stored, const QString& Error)
                        {
                            if (Stored)
                            {
                                ReportSuccess(tr("Pilot gain setting programmed successfully."));
                                return;
                            }
                            qInfo().noquote()
                                << "Setting the pilot gain to" << tenths << "tenths failed:" << Error;
                            // Shown in the normal style.
                            ReportSuccess(tr("Failed to set pilot gain setting."));
                        });
}

void CServicePage::on_pushButtonLedTest_clicked()
{
    if (!Link().IsConnected())
        return;
    auto failed = std::make_shared<QStringList>();
    Link().Post(
        [failed](CLimiterWorker& Worker)
        {
            CAppDataHandler& handler = Worker.Handler();
            // The second command goes out even when the first failed.
            if (!handler.LedTestB0(LedTestTimeslotValue))
                *failed << QStringLiteral("0xB0: ") + handler.LastError();
            if (!handler.LedTestB2(LedTestStatusValue))
                *failed << QStringLiteral("0xB2: ") + handler.LastError();
        },
        [this, failed]()
        {
            if (failed->isEmpty())
                return;
            qInfo().noquote() << "LED test failed:" << failed->join(QStringLiteral("; "));
            ReportFailure(tr("LED test failed."));
        },
        CLimiterWorker::KindCommand);
}
