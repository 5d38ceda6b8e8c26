#ifndef CSERVICE2PAGE_H
#define CSERVICE2PAGE_H

#include "cconfigurationpage.h"

#include <QString>

#include <memory>

namespace Ui
{
class CService2Page;
}

// Second service page: the list of the limiter's daylight-saving events and
// of its detector events, one text line each, in service mode only.
class CService2Page : public CConfigurationPage
{
    Q_OBJECT

public:
    // Lines the list keeps; the oldest go first (the mic reading alone
    // arrives ten times a second).
    static constexpr int EventListLines = 10000;

    explicit CService2Page(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CService2Page() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabDEBUG2"); }
    QVector<uint8_t> EventCodes() const override;
    void HandleEvent(const ev_event_t& Event) override;
    void Retranslate() override;

    // The list line of an event, empty for codes the list does not show.
    static QString EventLine(const ev_event_t& Event);

private slots:
    void on_pushButton_clicked();

private:
    std::unique_ptr<Ui::CService2Page> ui;
};

#endif // CSERVICE2PAGE_H
