// The catalogue of every text the program shows, built from the one table in
// base/MessageTable.h. A message box shows an entry of it, titled after the entry's kind;
// texts::Name is the text of an entry for labels, captions and the like.
#pragma once

#include <QString>
#include <functional>
#include <span>

enum class MessageKind {
    // Message boxes, titled after their kind.
    Error,       // "Błąd": a command failed
    Information, // "Informacja": a command ended, or is waiting
    Warning,     // "Ostrzeżenie": the editor refused a combination
    Question,    // "Pytanie": a box that asks before going on
    Exception,   // the text of a failure shown in the standard exception box
    // Texts that are not messages.
    Title,      // the title of a kind of message box
    Caption,    // the main window's caption
    Label,      // a label or a text in a field of the window
    Button,     // the text of a button
    Hint,       // a tool tip and its status-bar help
    Status,     // a status-bar text
    Report,     // a text of the printed configuration report
    Diagnostic, // a failure's detail in the system's own terms, after the message that names it
    FileDialog, // the title of a file dialog
    FileFilter, // the filter or default suffix of a file dialog, in the dialog's own notation
    Usage,      // the --help text of a program
    Console,    // a line a program writes to its standard output or error
    // A part of a field's caption, as the command line, the report and the change list name a
    // field: the text of a label, group or box of the window, trimmed, without its closing colon.
    FieldCaption,
};

struct Message {
    const char* name; // the identifier, for reports
    MessageKind kind;
    QString text;
};

// True for the kinds that are shown as messages (a box), false for the other texts.
constexpr bool isMessage(MessageKind kind)
{
    return kind <= MessageKind::Exception;
}

// The entries, one variable each, in the table's order. Not const only so that a program may
// translate its own texts once, as it starts (translateTexts), before anything reads them.
namespace messages
{
#define QB7_TEXT(name, kind, literal)                                                              \
    inline Message name{#name, MessageKind::kind, QStringLiteral(literal)};
#include "base/MessageTable.h"
#undef QB7_TEXT
} // namespace messages

// The text of each entry, under the same name.
namespace texts
{
#define QB7_TEXT(name, kind, literal) inline const QString& name = messages::name.text;
#include "base/MessageTable.h"
#undef QB7_TEXT
} // namespace texts

// Every entry, in the table's order.
std::span<const Message* const> messageCatalogue();

// As a program starts, before it says anything: each text whose entry's name begins with `prefix`
// becomes what `translated` gives for it (the table's text when it gives an empty one). The
// command line speaks Polish so; the window's texts are Polish already.
void translateTexts(const char* prefix, const std::function<QString(const QString&)>& translated);

// The title of a message box of this kind; empty for the exception box (the platform titles it)
// and for the kinds that are not messages.
const QString& titleOf(MessageKind kind);
