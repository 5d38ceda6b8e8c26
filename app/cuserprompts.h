#ifndef CUSERPROMPTS_H
#define CUSERPROMPTS_H

#include "climiterchooser.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QVector>

#include <deque>
#include <functional>

class QWidget;

// Every place where the window asks the person in front of it goes through
// here. Prepared answers (tests, scripted runs) are taken in order instead of
// showing a dialog; without one the real dialog is shown.
class CUserPrompts
{
    Q_DECLARE_TR_FUNCTIONS(CUserPrompts)

public:
    CUserPrompts();
    virtual ~CUserPrompts();

    // Next text question is answered with Text and accepted. WhileOpen runs
    // first, standing for what happens while a real dialog would be open (its
    // event loop keeps timers and device events running).
    void PrepareText(const QString& Text, std::function<void()> WhileOpen = nullptr);
    // Next question of any kind is cancelled (text, file name) or answered with Cancel (message box).
    void PrepareCancel();
    // Next message box is answered with Button.
    void PrepareButton(QMessageBox::StandardButton Button);
    // Next file dialog is answered with FileName.
    void PrepareFileName(const QString& FileName);
    // Next limiter chooser is answered with the candidate at Index (WhileOpen as for PrepareText).
    void PrepareLimiter(int Index, std::function<void()> WhileOpen = nullptr);

    // The suggestion that the last text question or file dialog for saving offered.
    QString LastSuggestion() const { return m_strLastSuggestion; }
    // The text of the last question or warning answered from a prepared answer.
    QString LastQuestion() const { return m_strLastQuestion; }

    int PreparedCount() const { return static_cast<int>(m_Answers.size()); }
    void ClearPrepared() { m_Answers.clear(); }

    // A one-line text. Returns the text; *pAccepted false when cancelled.
    QString GetText(QWidget* pParent, const QString& Title, const QString& Label, const QString& Text,
                    bool* pAccepted);
    QMessageBox::StandardButton Question(QWidget* pParent, const QString& Title, const QString& Text,
                                         QMessageBox::StandardButtons Buttons);
    void Warning(QWidget* pParent, const QString& Title, const QString& Text);
    // A critical message with an OK button.
    void Critical(QWidget* pParent, const QString& Title, const QString& Text);
    // Store, Discard or Cancel for edits that would be lost: QMessageBox::Save
    // (shown as "Store"), Discard or Cancel. Without CanStore only Discard and Cancel are offered.
    QMessageBox::StandardButton AskStoreEdits(QWidget* pParent, const QString& Title, const QString& Text,
                                              bool CanStore);
    // Unstored edits and another limiter to work with: Yes keeps the edits for
    // it (offered when CanKeep), Discard drops them, Cancel stays without it.
    QMessageBox::StandardButton AskKeepEdits(QWidget* pParent, const QString& Title, const QString& Text,
                                             bool CanKeep);
    // One of two ways or Cancel: Yes for the first button, No for the second.
    QMessageBox::StandardButton AskTwoWays(QWidget* pParent, const QString& Title, const QString& Text,
                                           const QString& First, const QString& Second);
    // One of three ways: Yes for the first button, No for the second, Ignore for the third;
    // Cancel when the box is closed without a choice.
    QMessageBox::StandardButton AskThreeWays(QWidget* pParent, const QString& Title, const QString& Text,
                                             const QString& First, const QString& Second,
                                             const QString& Third);
    // Index of the limiter chosen among Candidates; -1 when cancelled.
    int ChooseLimiter(QWidget* pParent, const QVector<CLimiterChooser::Candidate>& Candidates);
    // Empty when cancelled.
    QString OpenFileName(QWidget* pParent, const QString& Title, const QString& Directory,
                         const QString& Filter);
    QString SaveFileName(QWidget* pParent, const QString& Title, const QString& Directory,
                         const QString& Filter);

private:
    enum Kind
    {
        KindText,
        KindCancel,
        KindButton,
        KindFileName,
        KindLimiter,
    };
    struct Answer
    {
        Kind kind = KindCancel;
        QString text;
        QMessageBox::StandardButton button = QMessageBox::Cancel;
        int index = -1;
        std::function<void()> whileOpen;
    };

    bool TakeAnswer(Answer& Next);

    std::deque<Answer> m_Answers;
    QString m_strLastSuggestion;
    QString m_strLastQuestion;
};

#endif // CUSERPROMPTS_H
