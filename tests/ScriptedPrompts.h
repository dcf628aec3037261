// Test stand-in for the prompts seam: records every message and answers dialogs from a script,
// so that no test ever blocks on a modal.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPrinter>
#include <QString>
#include <functional>

#include "base/Prompts.h"

// For tests: records every (title, text) and answers dialogs from a script.
class ScriptedPrompts : public Prompts
{
public:
    using DialogAnswer = std::function<int(QDialog&)>;

    void message(const Message& message) override;
    // Recorded as a message, its cause in causes.
    void failure(const Message& message, const QString& cause) override
    {
        this->message(message);
        causes << cause;
    }
    // Recorded as a message; answered from questionAnswers, Nie when none is left.
    bool ask(const Message& question) override;
    void exceptionBox(const QString& text) override;
    int exec(QDialog& dialog) override;
    QString openFileName(const FileDialog& dialog) override { return answerFile(dialog); }
    QString saveFileName(const FileDialog& dialog) override { return answerFile(dialog); }
    // Answered with the next of printAnswers: the printer set to PDF output into that file.
    bool choosePrinter(QPrinter& printer) override;

    // Answers for the next dialogs, in order; with none left a dialog is rejected.
    QList<DialogAnswer> answers;
    QList<QPair<QString, QString>> messages; // (title, text); exception boxes as ("", text)
    QList<QString> causes;                   // beneath a failure's text, in order
    int dialogsShown = 0;
    // Answers to the next questions, in order: true for Tak.
    QList<bool> questionAnswers;
    // Paths chosen in the next file dialogs, in order; with none left a dialog is cancelled.
    QList<QString> fileAnswers;
    QList<FileDialog> fileDialogs; // every file dialog shown
    // PDF files the next print dialogs print to, in order; with none left a dialog is cancelled.
    QList<QString> printAnswers;
    int printDialogsShown = 0;

private:
    QString answerFile(const FileDialog& dialog)
    {
        fileDialogs << dialog;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
};

// Installs a ScriptedPrompts for the lifetime of the guard.
class ScopedScriptedPrompts
{
public:
    ScopedScriptedPrompts() { setPrompts(&prompts_); }
    ~ScopedScriptedPrompts() { setPrompts(nullptr); }
    ScriptedPrompts* operator->() { return &prompts_; }
    ScriptedPrompts& operator*() { return prompts_; }

private:
    ScriptedPrompts prompts_;
};

inline void ScriptedPrompts::message(const Message& message)
{
    messages.append({titleOf(message.kind), message.text});
}

inline bool ScriptedPrompts::ask(const Message& question)
{
    message(question);
    return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
}

inline void ScriptedPrompts::exceptionBox(const QString& text)
{
    messages.append({QString(), text});
}

inline int ScriptedPrompts::exec(QDialog& dialog)
{
    ++dialogsShown;
    if (answers.isEmpty()) return QDialog::Rejected;
    return answers.takeFirst()(dialog);
}

inline bool ScriptedPrompts::choosePrinter(QPrinter& printer)
{
    ++printDialogsShown;
    if (printAnswers.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printAnswers.takeFirst());
    return true;
}
