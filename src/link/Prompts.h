// The one seam through which every message box and every modal dialog result passes, so that
// tests can answer from a script and never block. The link is the lowest layer that shows dialogs.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QDialog;

class Prompts
{
public:
    virtual ~Prompts() = default;
    // A message box with one OK button and no icon.
    virtual void message(const QString& title, const QString& text) = 0;
    // The platform's standard box for an exception that has no message of its own.
    virtual void exceptionBox(const QString& text) = 0;
    // Shows the dialog modally; returns its result code.
    virtual int exec(QDialog& dialog) = 0;
};

// The process-wide seam; the real boxes unless a test installed its own.
Prompts& prompts();
// Installs another implementation (not owned); nullptr restores the real boxes.
void setPrompts(Prompts* replacement);

// For tests: records every (title, text) and answers dialogs from a script.
class ScriptedPrompts : public Prompts
{
public:
    using DialogAnswer = std::function<int(QDialog&)>;

    void message(const QString& title, const QString& text) override;
    void exceptionBox(const QString& text) override;
    int exec(QDialog& dialog) override;

    // Answers for the next dialogs, in order; with none left a dialog is rejected.
    QList<DialogAnswer> answers;
    QList<QPair<QString, QString>> messages; // (title, text); exception boxes as ("", text)
    int dialogsShown = 0;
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
