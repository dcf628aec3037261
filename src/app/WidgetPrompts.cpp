#include "app/WidgetPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace
{

class WidgetPrompts : public Prompts
{
public:
    void message(const Message& message) override
    {
        QMessageBox box(QMessageBox::NoIcon, titleOf(message.kind), message.text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    void failure(const Message& message, const QString& cause) override
    {
        QMessageBox box(QMessageBox::NoIcon, titleOf(message.kind), message.text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setInformativeText(cause);
        box.exec();
    }

    bool ask(const Message& question) override
    {
        QMessageBox box(QMessageBox::Question, titleOf(question.kind), question.text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        // Enter, Escape and closing the box all mean No; true needs a deliberate Yes.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    void exceptionBox(const QString& text) override
    {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    }

    int exec(QDialog& dialog) override { return dialog.exec(); }

    QString openFileName(const FileDialog& asked) override
    {
        return runFileDialog(asked, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    }

    QString saveFileName(const FileDialog& asked) override
    {
        return runFileDialog(asked, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    }

    bool choosePrinter(QPrinter& printer) override
    {
        // The dialog works on the caller's printer, so the choices made are found there after
        // true.
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    static QString runFileDialog(const FileDialog& asked, QFileDialog::AcceptMode accept,
                                 QFileDialog::FileMode mode)
    {
        QFileDialog dialog(QApplication::activeWindow(), asked.title, asked.folder, asked.filter);
        dialog.setAcceptMode(accept);
        dialog.setFileMode(mode);
        dialog.setDefaultSuffix(asked.defaultSuffix);
        if (!asked.fileName.isEmpty()) dialog.selectFile(asked.fileName);
        // Cancelling returns an empty string, as value(0) does for an empty selection, so the
        // caller has one case to test.
        if (dialog.exec() != QDialog::Accepted) return {};
        return dialog.selectedFiles().value(0);
    }
};

} // namespace

Prompts& widgetPrompts()
{
    // Made at the first call and kept until the process exits, so the returned reference stays
    // valid.
    static WidgetPrompts boxes;
    return boxes;
}
