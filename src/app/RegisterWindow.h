// "Rejestr obiektów": the site register as the window shows it. The objects, found by number or
// name, with a name and address the installer may give each; an object's entries, newest first;
// for an entry: open it into the editor, compare it with the editor or with another entry, save
// it as a .qb7 file, print its report. Secret fields stay masked, as everywhere.
#pragma once

#include <QDialog>
#include <memory>

#include "register/SiteRegister.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class TForm1;

class RegisterWindow : public QDialog
{
    Q_OBJECT

public:
    // The register the window records in; nothing to show when it cannot be opened, which the
    // window has said.
    RegisterWindow(TForm1& form, std::unique_ptr<siteregister::SiteRegister> store);
    ~RegisterWindow() override;

    QTreeWidget& objects() { return *objects_; }
    QTreeWidget& entries() { return *entries_; }
    QLineEdit& search() { return *search_; }
    // The entries chosen in the list, in its order (newest first).
    std::vector<qint64> chosenEntries() const;

    // What the buttons do.
    void showObjects();
    void showEntries();
    void describeObject();
    void openInEditor();
    void compareWithEditor();
    void compareEntries();
    void saveAs();
    void printReport();

private:
    TForm1& form_;
    std::unique_ptr<siteregister::SiteRegister> store_;
    QLineEdit* search_;
    QTreeWidget* objects_;
    QTreeWidget* entries_;
    QLineEdit* name_;
    QLineEdit* address_;
    QPushButton* open_ = nullptr;
    QPushButton* compareEditor_ = nullptr;
    QPushButton* compareTwo_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    QPushButton* print_ = nullptr;
    void enableButtons();
    std::optional<siteregister::Entry> chosenEntry() const;
    // The entry, when it is whole; else the window says why it will not use it.
    std::optional<siteregister::Entry> wholeEntry(qint64 id) const;
};

// The register window over the register the form records in, or why it cannot open.
void showRegisterWindow(TForm1& form);
