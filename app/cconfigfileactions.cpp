/*
 * Saves the edited configuration to a file, opens a file into the window and compares one with the
 * connected limiter. Save and Open have the pages collect their fields into the link's edited
 * document first; Apply then replaces that document with the loaded one and lets the pages show it
 * before a store is started. Save and Open finish within the call, through the window's prompts.
 * Compare only posts its read to the limiter's worker, and the outcome is shown later.
 */
#include "cconfigfileactions.h"

#include "cappdatahandler.h"
#include "cconfigfile.h"
#include "cconfigurationpage.h"
#include "cfilecomparison.h"
#include "chistoryrecord.h"
#include "climiterdocument.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climiterworker.h"
#include "csysteminfo.h"
#include "cuserprompts.h"
#include "cwindowhistory.h"
#include "cwindowservices.h"
#include "cwindowsettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <QtDebug>

#include <memory>

CConfigFileActions::CConfigFileActions(CLimiterLink& Link, CWindowServices& Window)
    : m_Link(Link), m_Window(Window)
{
}

QString CConfigFileActions::Filter() const
{
    return tr("Zelvo Limiter files (*.vrk);;All files (*.* *)");
}

void CConfigFileActions::Save()
{
    // Brings the edited document up to date with the fields. A result of 0 or more is the index of
    // an invalid bypass, counted from 0 and shown to the user plus 1; in that case no file is
    // written and the history gets no entry.
    const int invalidField = CConfigurationPage::CollectAll(m_Window.Pages());
    if (invalidField >= 0)
    {
        m_Window.Prompts().Critical(
            m_Window.DialogParent(), tr("Invalid Bypass setting detected"),
            tr("Configuration has not been saved!\n\nBypass %1 is not valid. Please fix "
               "the error first.")
                .arg(invalidField + 1));
        return;
    }
    // The file says where it came from, and its suggested name does too.
    CSavingRecord saving;
    // Without a connection the model and serial number stay empty, and SavedText will then name
    // only the date when the file is opened.
    saving.m_strModel = m_Link.IsConnected() ? m_Link.ModelName() : QString();
    saving.m_strSerial = m_Link.IsConnected() ? m_Link.Identity().SerialNumberText() : QString();
    saving.m_strInstaller = m_Link.Limiter().Installer();
    saving.m_Time = QDateTime::currentDateTime();
    QString name = m_Window.Prompts().SaveFileName(
        m_Window.DialogParent(), tr("Save Zelvo Limiter file as"),
        QDir(CWindowSettings::LastFolder()).filePath(saving.SuggestedFileName()), Filter());
    // An empty name ends the save quietly, with no message and no history entry.
    if (name.isEmpty())
        return;
    // Settled before the write, so that the history records the name the file really got.
    name = CConfigFile::WithExtension(name);
    QString error;
    int invalid = -1;
    const CConfigFile::Status status =
        CConfigFile::Save(name, m_Link.Limiter().Edited(), CConfigFile::Device::Of(m_Link.Identity()), &error,
                          &invalid, &saving);
    // A failed save is recorded too, with the flag telling the two apart. The absolute path keeps
    // the entry meaningful whatever the working directory is later.
    m_Window.History().Record(CHistoryRecord::ActionSave, status == CConfigFile::Ok,
                              &m_Link.Limiter().Edited(), QFileInfo(name).absoluteFilePath());
    switch (status)
    {
    case CConfigFile::Ok:
        m_Window.ShowOutcome(tr("Limiter configuration has been saved successfully."), false);
        break;
    // CConfigFile::Save can reject a bypass itself, even though the editors passed CollectAll
    // above.
    case CConfigFile::InvalidBypass:
        m_Window.Prompts().Critical(
            m_Window.DialogParent(), tr("Invalid Bypass setting detected"),
            tr("Configuration has not been saved!\n\nBypass %1 is not valid. Please fix "
               "the error first.")
                .arg(invalid + 1));
        break;
    default:
        // A file that was not written must not look saved.
        qInfo().noquote() << "Saving the configuration file failed:" << error;
        m_Window.ShowOutcome(tr("Limiter configuration has not been saved: %1").arg(error), true);
        break;
    }
}

// The file is loaded into a local copy and checked there, so a refused file never reaches the
// fields. The history records a file only after it has loaded and its level scale was found to
// fit.
void CConfigFileActions::Open()
{
    const QString name = m_Window.Prompts().OpenFileName(m_Window.DialogParent(),
                                                         tr("Open Zelvo Limiter file"), QString(), Filter());
    if (name.isEmpty())
        return;
    // Groups the file does not bring keep what the fields show.
    CLimiterDocument document = CurrentDocument();
    CConfigFile::Loaded loaded;
    QString error;
    if (CConfigFile::Load(name, CConfigFile::Device::Of(m_Link.Identity()), document, &loaded, &error) !=
        CConfigFile::Ok)
    {
        Refuse(tr("Invalid Limiter configuration file! (%1)").arg(error));
        return;
    }
    // Only a connected limiter has a scale; the file's model is a known one once it loaded.
    const int fileModel = CLimiterModel::CodeForName(CConfigFile::ModelOf(name));
    const int model = m_Link.Model();
    const bool connected = m_Link.IsConnected() && CLimiterModel::IsKnown(model);
    // Without a connected limiter of a known model there is no scale to compare with, and the file
    // is taken whatever model it names.
    if (connected && !CLimiterDocument::SameLevelScale(fileModel, model))
    {
        Refuse(tr("A %1 file cannot be stored into a %2: the two measure levels on different scales.")
                   .arg(CLimiterModel::Name(fileModel), CLimiterModel::Name(model)));
        return;
    }
    // The two models are named only when they differ, so that the user knows the settings come
    // from another kind of limiter.
    QString question =
        connected && fileModel != model
            ? tr("The settings file of a %1 has been read successfully. Do you want to store all settings in "
                 "this %2 now?")
                  .arg(CLimiterModel::Name(fileModel), CLimiterModel::Name(model))
            : tr("The settings file has been read successfully. Do you want to store all settings in the "
                 "limiter now?");
    const QString saved = SavedText(loaded.saved);
    if (!saved.isEmpty())
        question = saved + QStringLiteral("\n\n") + question;
    const QString file = QFileInfo(name).absoluteFilePath();
    // Recorded before the question is asked, so the entry exists even if the user answers No. It
    // holds the document as loaded, before Apply normalizes its own copy.
    m_Window.History().Record(CHistoryRecord::ActionOpen, true, &document, file);
    Apply(document, loaded, question, true, file);
}

// The result of CollectAll is dropped on purpose of the base: with an invalid bypass editor,
// CBypassPage leaves the document's bypasses alone, and those earlier ones are returned.
CLimiterDocument CConfigFileActions::CurrentDocument()
{
    CConfigurationPage::CollectAll(m_Window.Pages());
    return m_Link.Limiter().Edited();
}

// Document is taken by value, so normalizing it does not touch the caller's copy. The order
// counts: normalize, put it into the link, let the pages show it, then ask and store.
void CConfigFileActions::Apply(CLimiterDocument Document, const CConfigFile::Loaded& Loaded,
                               const QString& Question, bool Ask, const QString& Detail, qint64 Settles)
{
    // Clamped and rounded once, by the rules the fields and limiterctl share.
    Document.Normalize(m_Link.Model(), m_Link.Identity().HasLimiterControl());
    // Must come before ApplyFields, because a page such as CBypassPage reads its values from this
    // shared document and gets only the loaded groups as an argument.
    m_Link.Limiter().Edited() = Document;
    for (CConfigurationPage* pPage : m_Window.Pages())
        pPage->ApplyFields(Loaded);
    QString question = Question;
    // Values held to their limits are named before anything can be stored.
    if (!Loaded.adjusted.isEmpty())
    {
        QStringList reasons;
        for (const CConfigFile::Loaded::Adjusted& a : Loaded.adjusted)
            reasons << tr("%1 (%2 is now %3)").arg(a.reason, a.key, a.loaded);
        // Lines that are equal in reason, key and value are listed once.
        reasons.removeDuplicates();
        question = tr("These values of the file lie outside what the limiter takes and have been "
                      "adjusted:\n%1\n\n")
                       .arg(reasons.join(QLatin1Char('\n'))) +
                   question;
    }
    // No keeps the loaded values in the fields as unstored edits; the limiter
    // goes on with what it holds.
    if (Ask && m_Window.Prompts().Question(m_Window.DialogParent(), tr("Store settings into limiter?"),
                                           question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The note has to be in place before the store begins, so that the store can be recorded with
    // it. If StoreAllSettings gives false, the note is taken back, or the next, unrelated store
    // would carry this file's name.
    m_Window.History().NoteNextStore(Detail, Settles);
    if (!m_Window.StoreAllSettings())
        m_Window.History().TakeNextStoreNote();
}

// The sentence grows with what the record holds: the date alone without a serial number, date and
// limiter without an installer, otherwise all three.
QString CConfigFileActions::SavedText(const CSavingRecord& Saved)
{
    if (!Saved.m_Time.isValid())
        return QString();
    const QString when = QLocale().toString(Saved.m_Time.date(), QLocale::LongFormat) + QLatin1Char(' ') +
                         QLocale().toString(Saved.m_Time.time(), QLocale::ShortFormat);
    // Model "VRK3" and serial "123" give "VRK3 123"; trimming removes the leading space when the
    // model is empty.
    const QString limiter = (Saved.m_strModel + QLatin1Char(' ') + Saved.m_strSerial).trimmed();
    if (Saved.m_strSerial.isEmpty())
        return tr("The file was saved on %1.").arg(when);
    if (Saved.m_strInstaller.isEmpty())
        return tr("The file was saved on %1 from the limiter %2.").arg(when, limiter);
    return tr("The file was saved on %1 from the limiter %2 by %3.").arg(when, limiter, Saved.m_strInstaller);
}

void CConfigFileActions::Refuse(const QString& Text)
{
    qInfo().noquote() << "Opening the configuration file failed:" << Text;
    m_Window.ShowOutcome(Text, true);
    m_Window.Prompts().Critical(m_Window.DialogParent(), tr("Open Zelvo Limiter file"), Text);
}

void CConfigFileActions::Compare()
{
    // Checked before the file dialog, so that nobody picks a file in vain.
    if (!m_Link.IsConnected())
    {
        m_Window.ShowOutcome(tr("Connect a limiter first: the comparison reads the connected limiter."),
                             true);
        return;
    }
    const QString name = m_Window.Prompts().OpenFileName(
        m_Window.DialogParent(), tr("Compare with Zelvo Limiter file"), QString(), Filter());
    if (name.isEmpty())
        return;
    // The limiter is read on its I/O thread; the outcome is shown when the read ends.
    auto comparison = std::make_shared<CFileComparison>();
    // Both objects are shared because the posted functions run after this one has returned: the
    // first fills them, the second reads them. Starting from Failed means that a result never set
    // cannot pass for Equal.
    auto result = std::make_shared<CFileComparison::Result>(CFileComparison::Failed);
    // The second function holds the window services by reference and not this object, which is why
    // ShowComparison is static; the services must outlive the posted read.
    m_Link.Post([comparison, result, name](CLimiterWorker& Worker)
                { *result = comparison->Compare(Worker.Handler(), name); },
                [&Window = m_Window, comparison, result, name]()
                { ShowComparison(Window, *comparison, *result, name); },
                CLimiterWorker::KindRead);
}

// An unusable file or a failed read is shown as an error. A difference is not: it is a valid
// answer, so it goes to the status bar as a normal outcome and then to a message box.
void CConfigFileActions::ShowComparison(CWindowServices& Window, const CFileComparison& Comparison,
                                        CFileComparison::Result Result, const QString& Name)
{
    switch (Result)
    {
    case CFileComparison::InvalidFile:
        qInfo().noquote() << "Comparing with the configuration file failed:" << Comparison.LastError();
        Window.ShowOutcome(tr("Invalid Limiter configuration file! (%1)").arg(Comparison.LastError()), true);
        return;
    case CFileComparison::Failed:
        qInfo().noquote() << "Comparing with the configuration file failed:" << Comparison.LastError();
        Window.ShowOutcome(
            tr("The limiter could not be read for the comparison: %1").arg(Comparison.LastError()), true);
        return;
    case CFileComparison::Equal:
        Window.ShowOutcome(tr("The limiter holds what %1 holds.").arg(Name), false);
        return;
    case CFileComparison::Different:
        break;
    }
    // One list for each reader: key lines for the log, sentences for the message box, labels for
    // the status bar.
    QStringList keyLines;
    QStringList lines;
    QStringList labels;
    for (const CConfigDiff::Difference& difference : Comparison.Differences())
    {
        keyLines << difference.Line();
        lines << difference.Sentence();
        labels << difference.label;
    }
    qInfo().noquote() << "The limiter differs from" << Name << "in:" << keyLines.join(QStringLiteral("; "));
    // The status bar names the values; the message box gives both sides of each, in the window's words.
    constexpr int ShownKeys = 4;
    // With six differences the first four labels are followed by an ellipsis; with four or fewer
    // all are named, as mid() stops at the end of the list.
    QString named = QStringList(labels.mid(0, ShownKeys)).join(QStringLiteral(", "));
    if (labels.size() > ShownKeys)
        named += QStringLiteral(", …");
    const QString summary = tr("The limiter does not hold what %1 holds: %2.").arg(Name, named);
    Window.ShowOutcome(summary, false);
    Window.Prompts().Warning(Window.DialogParent(), tr("Compare with Zelvo Limiter file"),
                             summary + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')));
}
