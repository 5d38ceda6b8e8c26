#ifndef CUSERPROMPTS_H
#define CUSERPROMPTS_H

#include <QMessageBox>
#include <QString>

#include <deque>
#include <functional>

class QWidget;

// Every place where the window asks the person in front of it goes through
// here. Prepared answers (tests, scripted runs) are taken in order instead of
// showing a dialog; without one the real dialog is shown.
class CUserPrompts
{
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

    // The suggestion that the last text question offered.
    QString LastSuggestion() const { return m_strLastSuggestion; }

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
    };
    struct Answer
    {
        Kind kind = KindCancel;
        QString text;
        QMessageBox::StandardButton button = QMessageBox::Cancel;
        std::function<void()> whileOpen;
    };

    bool TakeAnswer(Answer& Next);

    std::deque<Answer> m_Answers;
    QString m_strLastSuggestion;
};

#endif // CUSERPROMPTS_H
