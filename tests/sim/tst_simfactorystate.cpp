// A fresh simulated limiter holds what the window's fields and editors accept,
// and takes back every value they offer: read, stored again, nothing changes.
#include "appcommands.h"
#include "cbypassfields.h"
#include "climiterdocument.h"
#include "csettinglist.h"
#include "csimlimiterdevice.h"

#include <QtTest>

namespace
{
using Payload = CSimLimiterDevice::Payload;

// Builds a whole output report and hands it straight to the device: code, parameter, data length,
// then the data from byte 3, with zeros up to the payload size. The data must fit into
// outputPayload minus 3 bytes. The reply is read the same way by the callers: byte 1 is the
// result, byte 2 the data length, the data starts at byte 3.
Payload Command(CSimLimiterDevice& device, uint8_t code, uint8_t param, std::vector<uint8_t> data)
{
    std::vector<uint8_t> report(device.Config().outputPayload, 0);
    report[0] = code;
    report[1] = param;
    report[2] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), report.begin() + 3);
    return device.HandleCommand(report.data(), report.size(), 0);
}

// Looks only at the result byte, so it works for replies with and without data.
bool Accepted(const Payload& reply)
{
    return reply[1] == 1;
}

// Low byte first, the order in which two-byte settings go into a report: 300 is 0x012C and becomes
// 2C 01. Negative values keep their two's complement, so -1 becomes FF FF.
std::vector<uint8_t> Word(int value)
{
    return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)};
}

// Asks for one setting after another, as the number of settings is not known beforehand. The
// number travels in the one-byte parameter, hence the bound of 256.
CSettingList ReadSettings(CSimLimiterDevice& device)
{
    CSettingList list;
    for (int n = 0; n < 256; ++n)
    {
        const Payload reply = Command(device, CMD_GET_SETTING_INFO, static_cast<uint8_t>(n), {});
        // A reply without data marks the end of the list, so it must not be appended as a setting.
        if (reply[2] == 0)
            break;
        list.Append(setting_t::FromData(reply.data() + 3, reply[2], device.DataCapacity()));
    }
    return list;
}
} // namespace

// Qt Test runs each slot once per row of its _data function. Every run builds its own device from
// a fresh config, so a row never sees what another row has stored.
class TestSimFactoryState : public QObject
{
    Q_OBJECT

private slots:
    void settingsStoreBackUnchanged_data();
    void settingsStoreBackUnchanged();
    void fieldLimitsAccepted_data();
    void fieldLimitsAccepted();
    void bypassesPassTheEditor_data();
    void bypassesPassTheEditor();
};

// The model codes 0 to 4, one row each. fieldLimitsAccepted_data calls this too, so a model added
// here is covered by both tests.
void TestSimFactoryState::settingsStoreBackUnchanged_data()
{
    QTest::addColumn<int>("model");
    for (int m = 0; m < 5; ++m)
        QTest::newRow(CSimConfig::ModelName(m).c_str()) << m;
}

// Reads all settings into a document, checks them against the limits of the fields, has the
// document make its writes again and sends those to the same device. The values must match at
// three points: in the write, in the list read at the start and in the device state.
void TestSimFactoryState::settingsStoreBackUnchanged()
{
    QFETCH(int, model);
    CSimConfig config;
    QVERIFY(CSimConfig::ForModelCode(model, config));
    CSimLimiterDevice device(config);
    const CSettingList list = ReadSettings(device);
    QCOMPARE(list.Count(), 11);
    QVERIFY(list.IsValid());
    CLimiterDocument d;
    QVERIFY(d.FromSettings(list, model));

    // Every value lies within the field that shows it, so the window shows it as it is.
    QVERIFY(d.m_nWeightFilter == CLimiterDocument::FilterA || d.m_nWeightFilter == CLimiterDocument::FilterC);
    QVERIFY(d.m_nSanctionTime >= CLimiterDocument::SanctionTimeMin &&
            d.m_nSanctionTime <= CLimiterDocument::SanctionTimeMax);
    QVERIFY(d.m_nSanctionResetTime >= CLimiterDocument::SanctionResetTimeMin &&
            d.m_nSanctionResetTime <= CLimiterDocument::SanctionResetTimeMax);
    QVERIFY(d.m_nThresholdRangeMin >= CLimiterDocument::ThresholdRangeLowest);
    QVERIFY(d.m_nThresholdRangeMax <= CLimiterDocument::ThresholdRangeHighest);
    // Being inside the outer limits is not enough: the two ends of a range must also stay at least
    // RangeGap apart.
    QVERIFY(d.m_nThresholdRangeMax - d.m_nThresholdRangeMin >= CLimiterDocument::RangeGap);
    QVERIFY(d.m_nOutputRangeMin >= CLimiterDocument::OutputRangeLowestFor(model));
    QVERIFY(d.m_nOutputRangeMax <= CLimiterDocument::OutputRangeHighestFor(model));
    QVERIFY(d.m_nOutputRangeMax - d.m_nOutputRangeMin >= CLimiterDocument::RangeGap);
    QVERIFY(d.m_dThreshold >= d.m_nThresholdRangeMin && d.m_dThreshold <= d.m_nThresholdRangeMax);
    QVERIFY(d.m_dOutput >= d.m_nOutputRangeMin && d.m_dOutput <= d.m_nOutputRangeMax);

    // Stored again as read, each write is accepted and leaves the limiter as it was.
    QVector<CLimiterDocument::SettingWrite> writes;
    QString error;
    QVERIFY2(d.StoreWrites(list.Count(), model, writes, &error), qPrintable(error));
    // Nine writes for eleven settings: the document does not write every setting it has read.
    QCOMPARE(writes.size(), 9);
    // Taken before the first write, so that the comparison at the end shows any side effect of the
    // writes.
    const CSimDeviceState before = device.State(0);
    for (const CLimiterDocument::SettingWrite& w : writes)
    {
        // The list still holds the values read at the start. Its entry decides whether the write
        // carries one data byte or two.
        const setting_t* e = list.At(w.index);
        const std::vector<uint8_t> data =
            e->IsTwoByte() ? Word(w.value) : std::vector<uint8_t>{static_cast<uint8_t>(w.value)};
        QVERIFY2(Accepted(Command(device, CMD_SET_SETTING, w.index, data)),
                 qPrintable(QString::number(w.index)));
        // A one-byte setting sends only its low byte, so only that byte of the value read is
        // compared.
        QCOMPARE(int(w.value), int(e->IsTwoByte() ? e->Value() : e->Value() & 0xFF));
    }
    const CSimDeviceState after = device.State(0);
    // Goes over all settings, not just the nine written, to catch a write that changes a
    // neighbour.
    for (size_t i = 0; i < before.settings.size(); ++i)
        QCOMPARE(after.settings[i].value, before.settings[i].value);
}

void TestSimFactoryState::fieldLimitsAccepted_data()
{
    settingsStoreBackUnchanged_data();
}

// Sends the extreme values of each field to the device. The ranges come first: after them the
// stored ranges reach as far as the dials, so the end values sent next lie inside them.
void TestSimFactoryState::fieldLimitsAccepted()
{
    QFETCH(int, model);
    CSimConfig config;
    QVERIFY(CSimConfig::ForModelCode(model, config));
    CSimLimiterDevice device(config);
    using D = CLimiterDocument;
    // The output limits and their offset depend on the model, while the threshold range is packed
    // without an offset.
    const int offset = D::OutputOffsetDb(model);
    const int outputLowest = D::OutputRangeLowestFor(model), outputHighest = D::OutputRangeHighestFor(model);

    // The widest ranges the range boxes offer.
    QVERIFY(Accepted(Command(device, CMD_SET_SETTING, SETTING_THRESHOLD_RANGE,
                             Word(D::RangeWord(D::ThresholdRangeLowest, D::ThresholdRangeHighest)))));
    QVERIFY(Accepted(Command(device, CMD_SET_SETTING, SETTING_OUTPUT_RANGE,
                             Word(D::RangeWord(outputLowest, outputHighest, offset)))));
    // The dials run over those ranges: their ends, live and stored.
    for (const int threshold : {D::ThresholdRangeLowest, D::ThresholdRangeHighest})
    {
        // The same word goes out twice, once as the live value with parameter 0 and once as a
        // stored setting, because these are two separate commands.
        const int tenths = D::ThresholdTenths(threshold);
        QVERIFY2(Accepted(Command(device, CMD_SET_THRESHOLD, 0, Word(tenths))),
                 qPrintable(QString::number(threshold)));
        QVERIFY(Accepted(Command(device, CMD_SET_SETTING, SETTING_THRESHOLD, Word(tenths))));
    }
    for (const int output : {outputLowest, outputHighest})
    {
        const int tenths = D::OutputTenths(output, model);
        QVERIFY2(Accepted(Command(device, CMD_SET_OUTPUT, 0, Word(tenths))),
                 qPrintable(QString::number(output)));
        QVERIFY(Accepted(Command(device, CMD_SET_SETTING, SETTING_OUTPUT, Word(tenths))));
    }
    for (const int seconds : {D::SanctionTimeMin, D::SanctionTimeMax})
        QVERIFY(Accepted(Command(device, CMD_SET_SETTING, SETTING_SANCTION_TIME, {uint8_t(seconds)})));
    for (const int seconds : {D::SanctionResetTimeMin, D::SanctionResetTimeMax})
        QVERIFY(Accepted(Command(device, CMD_SET_SETTING, SETTING_SANCTION_RESET_TIME, {uint8_t(seconds)})));
    for (const int filter : {D::FilterA, D::FilterC})
        QVERIFY(Accepted(Command(device, CMD_SET_SETTING, SETTING_WEIGHTING_FILTER, {uint8_t(filter)})));
}

void TestSimFactoryState::bypassesPassTheEditor_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("format");
    // Three models times two formats give six rows, named after the model and the format.
    for (int m : {1, 3, 4})
        for (int format : {0, 1})
            QTest::addRow("%s %s", CSimConfig::ModelName(m).c_str(), format ? "full" : "date-only")
                << m << format;
}

// Takes every bypass entry along the whole path: record from the device, entry, editor fields,
// entry, record, and back to the device.
void TestSimFactoryState::bypassesPassTheEditor()
{
    QFETCH(int, model);
    QFETCH(int, format);
    CSimConfig config;
    QVERIFY(CSimConfig::ForModelCode(model, config));
    // Set after ForModelCode, which fills the config, and before the device is built from it.
    config.bypassFormat = static_cast<uint8_t>(format);
    CSimLimiterDevice device(config);
    QVERIFY(Accepted(Command(device, CMD_GET_CALENDAR_INFO, 0, {})));
    const unsigned length = format ? CBypassEntry::FullBytes : CBypassEntry::DateOnlyBytes;
    int enabled = 0;
    for (uint8_t i = 0; i < config.bypassCount; ++i)
    {
        const Payload reply = Command(device, CMD_GET_BYPASS, i, {});
        QVERIFY(Accepted(reply));
        // Must hold before the record is cut out below, which takes exactly this many bytes from
        // byte 3 on.
        QCOMPARE(unsigned(reply[2]), length);
        const std::vector<uint8_t> record(reply.begin() + 3, reply.begin() + 3 + length);
        CBypassEntry entry;
        QVERIFY(CBypassEntry::FromRecord(record.data(), length, entry));
        // Disabled entries are not skipped; they have to pass the editor and the limiter like the
        // others.
        enabled += entry.IsDisabled() ? 0 : 1;
        // The editor takes the entry as it is, in a leap year and another, and gives back the same bytes.
        for (int year : {2024, 2026})
        {
            const CBypassFields fields = CBypassFields::FromEntry(entry, year);
            QVERIFY2(fields.Check(format != 0) == CBypassFields::Valid,
                     qPrintable(QStringLiteral("bypass %1: %2")
                                    .arg(i + 1)
                                    .arg(CBypassFields::ProblemText(fields.Check(format != 0)))));
            CBypassEntry back;
            QVERIFY(fields.ToEntry(format != 0, back));
            std::vector<uint8_t> bytes(length);
            QVERIFY(back.ToRecord(bytes.data(), length));
            // Comparing bytes instead of fields also catches a change in parts of the record that
            // the editor does not show.
            QCOMPARE(bytes, record);
        }
        // The limiter takes it back as well.
        QVERIFY(Accepted(Command(device, CMD_SET_BYPASS, i, record)));
    }
    QCOMPARE(enabled, 3); // New Year's night in two entries, a festival weekend
    // Storing comes last, after each entry has been written back.
    QVERIFY(Accepted(Command(device, CMD_STORE_BYPASSES, 0, {})));
}

QTEST_GUILESS_MAIN(TestSimFactoryState)
#include "tst_simfactorystate.moc"
