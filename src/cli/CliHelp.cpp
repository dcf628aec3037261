#include "cli/CliHelp.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>
#include <vector>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"

namespace
{

enum Opt { Port, Output, Base, Backup, Verify, Json, CodeFile, Trace, Quiet, OptCount };

const std::array<QCommandLineOption, OptCount>& options()
{
    static const std::array<QCommandLineOption, OptCount> all{{
        {{"p", "port"},
         "The terminal's port: COM1..COM8 as the window names them (the COMn links in the current "
         "folder), or a device path such as /dev/ttyUSB0. Default: the port in prog_qb7.cfg, else "
         "COM1.",
         "PORT"},
        {{"o", "output"},
         "The .qb7 file to write (atomically: a failure leaves it as it was).",
         "FILE"},
        {"base",
         "Start from this .qb7 file: fields the text leaves out keep its values, and the cells "
         "that no field covers keep its bytes (otherwise they are erased, 0xFF).",
         "OLD.qb7"},
        {"backup",
         "First read the terminal into this .qb7 file; if that fails, nothing is programmed.",
         "BEFORE.qb7"},
        {"verify",
         "Afterwards read back every cell that was written and compare; differences are listed "
         "by field and the exit code is 1."},
        {"json", "Print the fields as a JSON array."},
        {"code-file",
         "Read the access code from the first line of FILE. Without it the code comes from the "
         "environment variable QB7_ACCESS_CODE, else it is asked on the terminal without echo. "
         "No option takes the code itself: it would show in process listings and shell history.",
         "FILE"},
        {"trace",
         "Write every exchange with the terminal to FILE: time in ms, bytes each way in hex, and "
         "their meaning (the access code masked).",
         "FILE"},
        {{"q", "quiet"}, "No progress bar and no notes; errors only."},
    }};
    return all;
}

// The parser's entry for one subcommand: its name, the help it prints and the options it takes.
struct CommandEntry {
    const char* name;
    const char* arguments; // after the name, as the usage line shows them
    const char* summary;
    std::vector<Opt> options;
    int positionals;
    bool needsOutput;
};

const std::vector<CommandEntry>& commands()
{
    static const std::vector<CommandEntry> all{
        {"read",
         "-o FILE.qb7 [-p PORT]",
         "Log in and read the terminal into a .qb7 file: the bytes that \"Odczyt\" then "
         "\"Zapisz\" give in the window.",
         {Port, Output, CodeFile, Trace, Quiet},
         0,
         true},
        {"program",
         "FILE.qb7 [-p PORT] [--backup BEFORE.qb7] [--verify]",
         "Log in and program the terminal from a .qb7 file, as \"Otwórz\" then "
         "\"Programowanie\" do in the window.",
         {Port, Backup, Verify, CodeFile, Trace, Quiet},
         1,
         false},
        {"show",
         "FILE.qb7 [--json]",
         "Every field of every section in the editor's order: section, key, caption, value. "
         "[inactive] marks a field its row does not store, [disabled] one the editor greys out.",
         {Json, Quiet},
         1,
         false},
        {"diff",
         "A.qb7 B.qb7",
         "The fields that differ, then the cells that differ although no field shows it. Exit "
         "0 when the files are equal, 1 when they differ, 2 on error.",
         {Quiet},
         2,
         false},
        {"export",
         "FILE.qb7",
         "The configuration as text on standard output: one key = \"value\" a line, the caption "
         "as a comment above it, UTF-8.",
         {Quiet},
         1,
         false},
        {"import",
         "FILE.txt -o FILE.qb7 [--base OLD.qb7]",
         "Make a .qb7 file from a text as export writes it. Every value is checked with the "
         "editor's own masks and rules; each error names its line and key, and nothing is "
         "written while there is one.",
         {Output, Base, Quiet},
         1,
         true},
    };
    return all;
}

const char* const ExitCodesText =
    "Exit codes:\n"
    "  0  success (diff: the files are equal)\n"
    "  1  diff: the files differ; program --verify: the terminal differs\n"
    "  2  bad arguments, or a file that cannot be read, written or understood\n"
    "  3  the serial port would not open or failed\n"
    "  4  login failed: no access code, or the terminal did not take it\n"
    "  5  the terminal failed a section while reading, programming or verifying\n";

constexpr int HelpWidth = 78;

// The words of text in lines of at most HelpWidth columns, each line indented.
QString wrapped(const QString& text, int indent)
{
    QString out;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > HelpWidth) {
            out += QString(indent, u' ') + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) out += QString(indent, u' ') + line + u'\n';
    return out;
}

void print(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

QString general()
{
    QString text = QStringLiteral(
        "Usage: qb7 COMMAND [options]\n"
        "The QB7 terminal programmer on the command line: the window's own reading, programming\n"
        "and field rules, without a window.\n\nCommands:\n");
    for (const CommandEntry& c : commands())
        text +=
            QStringLiteral("  qb7 %1 %2\n").arg(QLatin1String(c.name), QLatin1String(c.arguments));
    text += QStringLiteral("\n'qb7 COMMAND --help' describes one command.\n\n");
    return text + QLatin1String(ExitCodesText);
}

QString commandHelp(const CommandEntry& c)
{
    QString text = QStringLiteral("Usage: qb7 %1 %2\n%3\nOptions:\n")
                       .arg(QLatin1String(c.name), QLatin1String(c.arguments),
                            wrapped(QString::fromUtf8(c.summary), 0));
    for (const Opt o : c.options) {
        const QCommandLineOption& option = options()[o];
        QStringList names;
        for (const QString& n : option.names())
            names << (n.size() == 1 ? u'-' + n : QStringLiteral("--") + n);
        QString head = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty()) head += u' ' + option.valueName();
        text += QStringLiteral("  %1\n").arg(head) + wrapped(option.description(), 6);
    }
    text += QStringLiteral("  -h, --help\n      This text.\n\n");
    return text + QLatin1String(ExitCodesText);
}

int usageError(const QString& why)
{
    say(why + QStringLiteral(" (qb7 --help)"));
    return UsageOrFile;
}

} // namespace

std::optional<int> parseArguments(const QStringList& arguments, Invocation& inv)
{
    const QString first = arguments.value(1);
    if (first.isEmpty()) return usageError(QStringLiteral("a command is needed"));
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        const QString topic = arguments.value(2);
        for (const CommandEntry& c : commands())
            if (topic == QLatin1String(c.name)) {
                print(commandHelp(c));
                return Success;
            }
        print(general());
        return Success;
    }
    const CommandEntry* chosen = nullptr;
    for (const CommandEntry& c : commands())
        if (first == QLatin1String(c.name)) chosen = &c;
    if (!chosen) return usageError(QStringLiteral("unknown command \"%1\"").arg(first));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "This text.");
    parser.addOption(help);
    for (const Opt o : chosen->options)
        parser.addOption(options()[o]);
    QStringList rest = arguments;
    rest.removeAt(1); // the command
    if (!parser.parse(rest)) return usageError(parser.errorText());
    if (parser.isSet(help)) {
        print(commandHelp(*chosen));
        return Success;
    }
    inv.command = first;
    inv.files = parser.positionalArguments();
    if (inv.files.size() != chosen->positionals)
        return usageError(
            QStringLiteral("qb7 %1 takes %2").arg(first, QLatin1String(chosen->arguments)));
    const auto& o = options();
    inv.port = parser.value(o[Port]);
    inv.output = parser.value(o[Output]);
    inv.base = parser.value(o[Base]);
    inv.backup = parser.value(o[Backup]);
    inv.codeFile = parser.value(o[CodeFile]);
    inv.trace = parser.value(o[Trace]);
    inv.verify = parser.isSet(o[Verify]);
    inv.json = parser.isSet(o[Json]);
    inv.quiet = parser.isSet(o[Quiet]);
    if (chosen->needsOutput && inv.output.isEmpty())
        return usageError(QStringLiteral("qb7 %1 needs -o FILE").arg(first));
    return std::nullopt;
}
