#ifndef CEDITMARKS_H
#define CEDITMARKS_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class CConfigurationPage;
class QToolButton;
class QWidget;

// Says which pages hold edits that the limiter does not have: on the page
// (CConfigurationPage's unstored-edits flag) and on its tab button (a mark
// after the caption). The fields of every page with a store button are
// watched from outside, so a page needs no code of its own: a page counts as
// edited while what its fields show differs from what they showed after the
// last complete read or store (an undo back to it clears the mark).
class CEditMarks : public QObject
{
    Q_OBJECT

public:
    // Window: where the tab buttons are found by their object names.
    explicit CEditMarks(QWidget* pWindow);
    ~CEditMarks() override;

    void AddPage(CConfigurationPage* pPage);
    // Fields filled from the limiter are no edits: from here until SetInStep
    // changes are not compared; the marks stay as they are.
    void Pause();
    // Every page now shows what the limiter holds (a complete read or store).
    void SetInStep();
    // Compares again against what the limiter held before Pause (its fields were kept).
    void Resume();
    bool HasUnstoredEdits() const;
    // Captions of the tabs of the pages with unstored edits, without the mark.
    QStringList EditedPageNames() const;
    // What a tab's caption carries while its page holds unstored edits.
    static QString Mark();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct Watched
    {
        CConfigurationPage* pPage = nullptr;
        QToolButton* pTab = nullptr;
        QString baseline; // what the fields showed when last in step
    };

    // What the page's fields show, as one comparable text.
    static QString FieldState(const CConfigurationPage* pPage);
    void WatchFields(CConfigurationPage* pPage);
    void Compare(CConfigurationPage* pPage);
    void ShowMark(const Watched& Page);
    Watched* Find(const QObject* pObject);

    QWidget* m_pWindow;
    QVector<Watched> m_Pages;
    bool m_bPaused = true; // until the first read
};

#endif // CEDITMARKS_H
