// The prompts of a benchmark run: messages are printed and failures counted, never shown, and
// the access-code dialog is answered with the sample's code, so no run waits for a click.
#pragma once

#include <QLineEdit>
#include <cstdio>

#include "app/TPasswordDlg.h"
#include "base/Prompts.h"
#include "sim/SampleConfig.h"

class BenchPrompts : public Prompts
{
public:
    int failures = 0;

    void message(const Message& message) override
    {
        if (message.kind == MessageKind::Information) return; // a completion, not a failure
        std::printf("  message: %s: %s\n", qPrintable(titleOf(message.kind)),
                    qPrintable(message.text));
        ++failures;
    }
    bool ask(const Message&) override { return false; } // Nie: a run changes nothing unasked
    void exceptionBox(const QString& text) override
    {
        std::printf("  failure: %s\n", qPrintable(text));
        ++failures;
    }
    int exec(QDialog& dialog) override
    {
        auto* code = qobject_cast<TPasswordDlg*>(&dialog);
        if (!code) return QDialog::Rejected;
        code->Password()->setText(QString::fromLatin1(sim::SampleAccessCode));
        return QDialog::Accepted;
    }
    QString openFileName(const FileDialog&) override { return {}; }
    QString saveFileName(const FileDialog&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
};
