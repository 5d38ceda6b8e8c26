#ifndef CCONNECTIONSTATUS_H
#define CCONNECTIONSTATUS_H

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

// The status bar's permanent field about the limiter: which one is connected
// (model and serial number), or why none is, with the whole reason in its
// tooltip; in demo mode a badge in front says that the limiter is simulated.
class CConnectionStatus : public QWidget
{
    Q_OBJECT

public:
    // Why no limiter could be attached, from what the connect step learnt.
    struct Failure
    {
        QString text;   // short, for the status bar
        QString detail; // the whole reason, for the tooltip and the log
    };

    explicit CConnectionStatus(QWidget* pParent = nullptr);
    ~CConnectionStatus() override;

    // Listed: the HID interfaces could be listed. Diagnostics: what the listing
    // reported. Permission: a limiter was passed over because this login may
    // not open it. Found: a limiter was found. Error: the attach's own reason.
    // Busy: another program holds the limiter.
    static Failure Explain(bool Listed, const QStringList& Diagnostics, bool Permission, bool Found,
                           const QString& Error, bool Busy);
    // Where the package puts the udev rule that gives a user access.
    static QString UdevRulePath();

    void ShowDemo(bool Demo);
    void ShowLimiter(const QString& Model, const QString& Serial);
    void ShowFailure(const Failure& Reason);
    // Something other than a failure that the field should say (in the normal style).
    void ShowText(const QString& Text, const QString& Detail = QString());

    QString Text() const;
    bool IsDemoShown() const;

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void Show(const QString& Text, const QString& Detail, bool Failed);
    void ApplyCaptions();

    QLabel* m_pLabelDemo = nullptr;
    QLabel* m_pLabelConnection = nullptr;
    QString m_strModel;
    QString m_strSerial;
};

#endif // CCONNECTIONSTATUS_H
