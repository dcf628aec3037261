// The one seam through which every message box and every modal dialog result passes, so that
// tests can answer from a script and never block. It sits in the bottom layer, so every layer
// that shows a box reaches it without depending on the terminal link; the boxes themselves are
// the application's (app/WidgetPrompts.h).
#pragma once

#include <QString>

#include "base/Messages.h"

class QDialog;
class QPrinter;

// A file dialog as the program asks for one.
struct FileDialog {
    QString title;
    QString filter; // Qt's notation: "Name (*.ext);;Other (*)"
    QString defaultSuffix;
    QString folder;
    QString fileName; // the name chosen last time in this dialog, offered again
};

class Prompts
{
public:
    virtual ~Prompts() = default;
    // A message box of the catalogue with one OK button and no icon, titled after its kind.
    virtual void message(const Message& message) = 0;
    // The same box with why it happened beneath its text (the box's informative text): "Błąd
    // połączenia RS", then "brak urządzenia /dev/ttyS2". Where no one reads a box, the message.
    virtual void failure(const Message& message, const QString& cause)
    {
        (void)cause;
        this->message(message);
    }
    // A question of the catalogue with the buttons Tak and Nie, Nie the default, titled after
    // its kind; true only for Tak.
    virtual bool ask(const Message& question) = 0;
    // The platform's standard box for an exception that has no message of its own.
    virtual void exceptionBox(const QString& text) = 0;
    // Shows the dialog modally; returns its result code.
    virtual int exec(QDialog& dialog) = 0;
    // The standard open and save dialogs: the chosen path, or an empty text when cancelled. The
    // save dialog asks before replacing a file.
    virtual QString openFileName(const FileDialog& dialog) = 0;
    virtual QString saveFileName(const FileDialog& dialog) = 0;
    // The platform's print dialog on this printer (printing to a PDF file included): true when
    // the user chose where to print, with the printer set up as chosen.
    virtual bool choosePrinter(QPrinter& printer) = 0;
};

// The process-wide seam: what a test or the command line installed, else the program's standard
// boxes, else (before the program made them) none that waits: messages go to standard error,
// questions are answered "Nie", dialogs cancelled.
Prompts& prompts();
// Installs another implementation (not owned); nullptr restores the standard boxes.
void setPrompts(Prompts* replacement);
// The program's own message boxes and dialogs (not owned), set once as the application starts.
void setStandardPrompts(Prompts* boxes);
