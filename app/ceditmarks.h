#ifndef CEDITMARKS_H
#define CEDITMARKS_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class CAttachedLimiter;
class CConfigurationPage;
class QToolButton;
class QWidget;

// Shows which pages hold edits that the limiter does not have: on the page
// (CConfigurationPage's unstored-edits flag) and on its tab button (a mark
// after the caption). Whether a page is edited is the attached limiter's
// answer for the page's part (edited or live values differ from the held
// ones); this class only takes a page's fields into the edited configuration
// when one of them changes, so a page needs no code of its own.
class CEditMarks : public QObject
{
    Q_OBJECT

public:
    // Window: where the tab buttons are found by their object names.
    CEditMarks(QWidget* pWindow, CAttachedLimiter& Limiter);
    ~CEditMarks() override;

    void AddPage(CConfigurationPage* pPage);
    // Fields filled from the limiter are no edits: from here until SetInStep
    // or Resume changes are not taken; the marks stay as they are.
    void Pause();
    // Every page now shows what the limiter holds (a complete read).
    void SetInStep();
    // Tells every page its kept fields stand for the limiter again, takes the fields and compares
    // with what the limiter held before Pause.
    void Resume();
    // Takes every page's fields again (after a store or a file filled them) and shows the marks.
    void Recheck();
    bool HasUnstoredEdits() const;
    // The names of the pages with unstored edits (PageName).
    QStringList EditedPageNames() const;
    // A page's name in the language of the texts, by its tab button's object name.
    static QString PageName(const QString& TabButtonName);
    // What the window asks before it closes with unstored edits, naming the pages.
    QString CloseQuestion() const;
    // What a tab's caption carries while its page holds unstored edits.
    static QString Mark();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct Watched
    {
        CConfigurationPage* pPage = nullptr;
        QToolButton* pTab = nullptr;
        int part = -1;        // the attached limiter's part the page edits
        bool invalid = false; // a field holds what cannot be stored
    };

    void WatchFields(CConfigurationPage* pPage);
    // The page's fields into the edited configuration.
    void Collect(Watched& Page);
    void Compare(CConfigurationPage* pPage);
    void ShowMarks();
    void ShowMark(const Watched& Page);
    Watched* Find(const QObject* pObject);

    QWidget* m_pWindow;
    CAttachedLimiter& m_Limiter;
    QVector<Watched> m_Pages;
    bool m_bPaused = true; // until the first read
};

#endif // CEDITMARKS_H
