/*
 * Puts questions, messages and file choices to the user, or answers them from a queue filled
 * beforehand. Each asking method first calls TakeAnswer and opens a real dialog only if the queue
 * is empty. All kinds of answers share the one queue, so they must be prepared in the order in
 * which the prompts will come. An answer of the wrong kind is used up all the same and counts as
 * Cancel where a result is expected. Suggestions and some texts are kept so that they can be read
 * back afterwards.
 */
#include "cuserprompts.h"

#include "cwindowsettings.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

CUserPrompts::CUserPrompts() {}

CUserPrompts::~CUserPrompts() {}

// WhileOpen is only stored here and runs when the answer is taken, so whatever it captures must
// live until then.
void CUserPrompts::PrepareText(const QString& Text, std::function<void()> WhileOpen)
{
    Answer a;
    a.kind = KindText;
    a.text = Text;
    a.whileOpen = std::move(WhileOpen);
    m_Answers.push_back(a);
}

// Works for every question because KindCancel matches none of the kinds the asking methods look
// for, which sends them down their cancel path.
void CUserPrompts::PrepareCancel()
{
    Answer a;
    a.kind = KindCancel;
    m_Answers.push_back(a);
}

// The button is not compared with those a box would offer, apart from Save and Yes in
// AskStoreEdits and AskKeepEdits, so prepare one that the caller can handle.
void CUserPrompts::PrepareButton(QMessageBox::StandardButton Button)
{
    Answer a;
    a.kind = KindButton;
    a.button = Button;
    m_Answers.push_back(a);
}

// Shares the text field with PrepareText; the kind keeps them apart, so GetText treats a prepared
// file name as Cancel.
void CUserPrompts::PrepareFileName(const QString& FileName)
{
    Answer a;
    a.kind = KindFileName;
    a.text = FileName;
    m_Answers.push_back(a);
}

// Index is checked only in ChooseLimiter, against the candidates offered at that moment.
void CUserPrompts::PrepareLimiter(int Index, std::function<void()> WhileOpen)
{
    Answer a;
    a.kind = KindLimiter;
    a.index = Index;
    a.whileOpen = std::move(WhileOpen);
    m_Answers.push_back(a);
}

bool CUserPrompts::TakeAnswer(Answer& Next)
{
    if (m_Answers.empty())
        return false;
    // The answer is copied out and removed before whileOpen runs. The callback may therefore
    // prepare more answers or raise another prompt, which takes the next answer and not this one
    // again.
    Next = m_Answers.front();
    m_Answers.pop_front();
    if (Next.whileOpen)
        Next.whileOpen();
    return true;
}

QString CUserPrompts::GetText(QWidget* pParent, const QString& Title, const QString& Label,
                              const QString& Text, bool* pAccepted)
{
    // Set before the answer is taken, so whileOpen can already read it, and set for real dialogs
    // too.
    m_strLastSuggestion = Text;
    Answer a;
    if (TakeAnswer(a))
    {
        // Any prepared answer but a text counts as Cancel: the caller must not go on with a guess.
        const bool accepted = a.kind == KindText;
        // The caller may pass null if it does not need to tell Cancel from an empty text.
        if (pAccepted)
            *pAccepted = accepted;
        return accepted ? a.text : QString();
    }
    return QInputDialog::getText(pParent, Title, Label, QLineEdit::Normal, Text, pAccepted);
}

QMessageBox::StandardButton CUserPrompts::Question(QWidget* pParent, const QString& Title,
                                                   const QString& Text, QMessageBox::StandardButtons Buttons)
{
    Answer a;
    if (TakeAnswer(a))
    {
        // Kept after TakeAnswer, so while whileOpen runs LastQuestion still gives the earlier
        // text.
        m_strLastQuestion = Text;
        // Cancel can come back even if Buttons does not contain it, so callers should handle it as
        // well.
        return a.kind == KindButton ? a.button : QMessageBox::Cancel;
    }
    return QMessageBox::question(pParent, Title, Text, Buttons);
}

// Uses up one prepared answer of any kind, so a scripted run must count its warnings when it fills
// the queue.
void CUserPrompts::Warning(QWidget* pParent, const QString& Title, const QString& Text)
{
    Answer a;
    if (TakeAnswer(a))
    {
        m_strLastQuestion = Text;
        return;
    }
    QMessageBox::warning(pParent, Title, Text);
}

void CUserPrompts::Critical(QWidget* pParent, const QString& Title, const QString& Text)
{
    // Takes an answer as Warning does, but does not keep the text: LastQuestion still gives the
    // earlier one.
    Answer a;
    if (TakeAnswer(a))
        return;
    QMessageBox::critical(pParent, Title, Text, QMessageBox::Ok);
}

QMessageBox::StandardButton CUserPrompts::AskStoreEdits(QWidget* pParent, const QString& Title,
                                                        const QString& Text, bool CanStore)
{
    Answer a;
    if (TakeAnswer(a))
    {
        m_strLastQuestion = Text;
        // Keeps a prepared answer within what the real box would offer: Save without CanStore
        // becomes Cancel, while Discard passes.
        if (a.kind != KindButton || (a.button == QMessageBox::Save && !CanStore))
            return QMessageBox::Cancel;
        return a.button;
    }
    QMessageBox box(QMessageBox::Question, Title, Text, QMessageBox::NoButton, pParent);
    if (CanStore)
        box.addButton(QMessageBox::Save)->setText(tr("&Store"));
    box.addButton(QMessageBox::Discard);
    box.addButton(QMessageBox::Cancel);
    // Enter stores if storing is possible; otherwise it cancels, so that edits are not discarded
    // by a hasty key press.
    box.setDefaultButton(CanStore ? QMessageBox::Save : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // Changing a button's label leaves its standard value alone, so the button shown as Store
    // still comes back as Save. Without a recognised button the result is NoButton, which becomes
    // Cancel.
    const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
    return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
}

QMessageBox::StandardButton CUserPrompts::AskKeepEdits(QWidget* pParent, const QString& Title,
                                                       const QString& Text, bool CanKeep)
{
    Answer a;
    if (TakeAnswer(a))
    {
        // Yes is refused without CanKeep, just as the real box leaves that button out.
        if (a.kind != KindButton || (a.button == QMessageBox::Yes && !CanKeep))
            return QMessageBox::Cancel;
        return a.button;
    }
    QMessageBox box(QMessageBox::Question, Title, Text, QMessageBox::NoButton, pParent);
    if (CanKeep)
        box.addButton(QMessageBox::Yes)->setText(tr("&Keep the changes"));
    box.addButton(QMessageBox::Discard)->setText(tr("&Discard the changes"));
    box.addButton(QMessageBox::Cancel);
    // Unlike in AskStoreEdits, Cancel is the default in both cases: neither keeping nor discarding
    // happens on a mere Enter.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
    return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
}

QMessageBox::StandardButton CUserPrompts::AskTwoWays(QWidget* pParent, const QString& Title,
                                                     const QString& Text, const QString& First,
                                                     const QString& Second)
{
    Answer a;
    if (TakeAnswer(a))
        return a.kind == KindButton ? a.button : QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, Title, Text, QMessageBox::NoButton, pParent);
    // Yes and No serve only as return values; the user sees the caller's labels First and Second.
    box.addButton(QMessageBox::Yes)->setText(First);
    box.addButton(QMessageBox::No)->setText(Second);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
    return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
}

QMessageBox::StandardButton CUserPrompts::AskThreeWays(QWidget* pParent, const QString& Title,
                                                       const QString& Text, const QString& First,
                                                       const QString& Second, const QString& Third)
{
    Answer a;
    if (TakeAnswer(a))
    {
        m_strLastQuestion = Text;
        return a.kind == KindButton ? a.button : QMessageBox::Cancel;
    }
    QMessageBox box(QMessageBox::Warning, Title, Text, QMessageBox::NoButton, pParent);
    box.addButton(QMessageBox::Yes)->setText(First);
    box.addButton(QMessageBox::No)->setText(Second);
    // Ignore is just the third distinct value to return, and the user reads Third on the button.
    box.addButton(QMessageBox::Ignore)->setText(Third);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
    return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
}

int CUserPrompts::ChooseLimiter(QWidget* pParent, const QVector<CLimiterChooser::Candidate>& Candidates)
{
    Answer a;
    // With 3 candidates the indexes 0 to 2 pass; 3, a negative index or another kind of answer
    // gives -1, the same as a cancelled chooser.
    if (TakeAnswer(a))
        return a.kind == KindLimiter && a.index >= 0 && a.index < Candidates.size() ? a.index : -1;
    CLimiterChooser chooser(Candidates, pParent);
    return chooser.exec() == QDialog::Accepted ? chooser.Chosen() : -1;
}

QString CUserPrompts::OpenFileName(QWidget* pParent, const QString& Title, const QString& Directory,
                                   const QString& Filter)
{
    Answer a;
    // Returns before RememberFile, so prepared answers leave the remembered file alone.
    if (TakeAnswer(a))
        return a.kind == KindFileName ? a.text : QString();
    // An empty Directory means that the dialog starts in the last folder used.
    const QString name = QFileDialog::getOpenFileName(
        pParent, Title, Directory.isEmpty() ? CWindowSettings::LastFolder() : Directory, Filter);
    CWindowSettings::RememberFile(name);
    return name;
}

QString CUserPrompts::SaveFileName(QWidget* pParent, const QString& Title, const QString& Directory,
                                   const QString& Filter)
{
    // Keeps Directory as the caller gave it, so it stays empty even when the dialog falls back to
    // the last folder.
    m_strLastSuggestion = Directory;
    Answer a;
    if (TakeAnswer(a))
        return a.kind == KindFileName ? a.text : QString();
    const QString name = QFileDialog::getSaveFileName(
        pParent, Title, Directory.isEmpty() ? CWindowSettings::LastFolder() : Directory, Filter);
    CWindowSettings::RememberFile(name);
    return name;
}
