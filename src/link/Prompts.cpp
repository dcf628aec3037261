/*
 * Shows messages, modal dialogs and file choosers as Qt widgets parented to the active window.
 * Callers go through prompts(), which looks at the installed pointer on each call and otherwise
 * hands out one static widget-backed object, so a replacement takes effect from the next call on.
 */
#include "link/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace
{

class WidgetPrompts : public Prompts
{
public:
    void message(const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    void exceptionBox(const QString& text) override
    {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    }

    int exec(QDialog& dialog) override { return dialog.exec(); }

    QString openFileName(const FileDialog& spec) override
    {
        return runFileDialog(spec, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    }

    QString saveFileName(const FileDialog& spec) override
    {
        return runFileDialog(spec, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    }

private:
    static QString runFileDialog(const FileDialog& spec, QFileDialog::AcceptMode accept,
                                 QFileDialog::FileMode mode)
    {
        QFileDialog dialog(QApplication::activeWindow(), spec.title, spec.folder, spec.filter);
        dialog.setAcceptMode(accept);
        dialog.setFileMode(mode);
        dialog.setDefaultSuffix(spec.defaultSuffix);
        if (!spec.fileName.isEmpty()) dialog.selectFile(spec.fileName);
        if (dialog.exec() != QDialog::Accepted) return {};
        // An empty string tells the caller that nothing was chosen; value(0) also gives one for an
        // empty list, where indexing would not be allowed.
        return dialog.selectedFiles().value(0);
    }
};

// Not owned: an installed object must outlive its use here, or be taken out with
// setPrompts(nullptr) first.
Prompts* installed = nullptr;

} // namespace

Prompts& prompts()
{
    static WidgetPrompts real;
    return installed ? *installed : real;
}

void setPrompts(Prompts* replacement)
{
    installed = replacement;
}
