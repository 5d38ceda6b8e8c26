#ifndef CWINDOWSERVICES_H
#define CWINDOWSERVICES_H

#include <QString>
#include <QVector>

class CClock;
class CConfigurationPage;
class CUserPrompts;
class CWindowHistory;
class QWidget;

// What the window lends its pages and its actions besides the limiter model
// (CLimiterLink): the status bar, the store-all sequence over every page, the
// questions and dialogs, the clock, and the history it records into. The
// window implements it; everything about the limiter itself is the model's.
class CWindowServices
{
public:
    virtual ~CWindowServices() = default;

    // An outcome in the status bar, shown without time-out and logged once per change.
    virtual void ShowOutcome(const QString& Text, bool Failure) = 0;
    // The store-all sequence that every store button runs: every page's fields
    // into the edited configuration, checked, then stored through the model.
    // False when no store started (locked, not connected, a store running, an
    // invalid field: said in the status bar).
    virtual bool StoreAllSettings() = 0;
    // The pages in the order of the tab bar (files and reports collect and apply their fields).
    virtual const QVector<CConfigurationPage*>& Pages() const = 0;
    virtual CUserPrompts& Prompts() = 0;
    virtual CClock& Clock() = 0;
    virtual CWindowHistory& History() = 0;
    // Parent for dialogs.
    virtual QWidget* DialogParent() = 0;
    // Started with "-debug": the service pages are shown.
    virtual bool IsDebug() const = 0;
};

#endif // CWINDOWSERVICES_H
