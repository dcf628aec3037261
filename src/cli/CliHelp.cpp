#include "cli/CliHelp.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <vector>

#include "base/Messages.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"

namespace
{

enum Opt {
    Port,
    Output,
    Base,
    Backup,
    Verify,
    Json,
    CodeFile,
    Trace,
    Quiet,
    AnySize,
    Set,
    Cells,
    ObjectName,
    ObjectAddress,
    Installer,
    Object,
    NoRegister,
    OptCount
};

const std::array<QCommandLineOption, OptCount>& options()
{
    static const std::array<QCommandLineOption, OptCount> all{{
        {{"p", "port"}, texts::CliPortOption, "PORT"},
        {{"o", "output"}, texts::CliOutputOption, "FILE"},
        {"base", texts::CliBaseOption, "OLD.qb7"},
        {"backup", texts::CliBackupOption, "BEFORE.qb7"},
        {"verify", texts::CliVerifyOption},
        {"json", texts::CliJsonOption},
        {"code-file", texts::CliCodeFileOption, "FILE"},
        {"trace", texts::CliTraceOption, "FILE"},
        {{"q", "quiet"}, texts::CliQuietOption},
        {"any-size", texts::CliAnySizeOption},
        {"set", texts::CliSetOption, "KEY=VALUE"},
        {"cells", texts::CliCellsOption},
        {"object-name", texts::CliObjectNameOption, "NAME"},
        {"address", texts::CliAddressOption, "ADDRESS"},
        {"installer", texts::CliInstallerOption, "NAME"},
        {"object", texts::CliObjectOption, "N"},
        {"no-register", texts::CliNoRegisterOption},
    }};
    return all;
}

// A command whose first argument says what it does, the rest what with.
constexpr int AnyPositionals = -1;

// The parser's entry for one subcommand: its name, the help it prints and the options it takes.
struct CommandEntry {
    const char* name;
    const char* arguments; // after the name, as the usage line shows them
    const QString& summary;
    // The help lists them in this order, and the parser refuses an option not named here, help
    // excepted.
    std::vector<Opt> options;
    int positionals;
    // The parser treats every option as optional, so parseArguments checks this one itself.
    bool needsOutput;
};

const std::vector<CommandEntry>& commands()
{
    static const std::vector<CommandEntry> all{
        {"read",
         "-o FILE.qb7 [-p PORT] [--no-register]",
         texts::CliReadSummary,
         {Port, Output, CodeFile, Trace, Quiet, NoRegister},
         0,
         true},
        {"program",
         "FILE.qb7 [-p PORT] [--backup BEFORE.qb7] [--verify [--cells]] [--any-size] "
         "[--set KEY=VALUE]... [--no-register]",
         texts::CliProgramSummary,
         {Port, Backup, Verify, Cells, Set, CodeFile, Trace, Quiet, AnySize, NoRegister},
         1,
         false},
        {"show",
         "FILE.qb7 [--json] [--any-size]",
         texts::CliShowSummary,
         {Json, Quiet, AnySize},
         1,
         false},
        {"diff",
         "A.qb7 B.qb7 [--cells] [--any-size]",
         texts::CliDiffSummary,
         {Cells, Quiet, AnySize},
         2,
         false},
        {"report",
         "FILE.qb7 -o REPORT.pdf|REPORT.html [--object-name NAME] [--address ADDRESS] "
         "[--installer NAME] [--any-size]",
         texts::CliReportSummary,
         {Output, ObjectName, ObjectAddress, Installer, Quiet, AnySize},
         1,
         true},
        {"export", "FILE.qb7 [--any-size]", texts::CliExportSummary, {Quiet, AnySize}, 1, false},
        {"ports", "", texts::CliPortsSummary, {Quiet}, 0, false},
        {"register",
         "list [--object N] [--json] | show ID | get ID -o FILE.qb7 | diff ID [ID2|FILE] | "
         "import FOLDER... | note ID TEXT | queue",
         texts::CliRegisterSummary,
         {Object, Json, Output, Cells, Quiet},
         AnyPositionals,
         false},
        {"import",
         "FILE.txt -o FILE.qb7 [--base OLD.qb7] [--any-size] [--set KEY=VALUE]...",
         texts::CliImportSummary,
         {Output, Base, Set, Quiet, AnySize},
         1,
         true},
    };
    return all;
}

constexpr int HelpWidth = 78;

// The words of text in lines of at most HelpWidth columns, each line indented.
QString wrapped(const QString& text, int indent)
{
    // With indent 6 a line holds up to 72 characters. The width is tested only when the line
    // already has a word, so a word too long for any line stands alone, unbroken. A text without
    // words gives an empty result.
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

QString general()
{
    QString text = texts::CliUsage;
    for (const CommandEntry& c : commands())
        text +=
            QStringLiteral("  qb7 %1 %2\n").arg(QLatin1String(c.name), QLatin1String(c.arguments));
    text += texts::CliMoreHelp;
    return text + texts::CliExitCodes;
}

QString commandHelp(const CommandEntry& c)
{
    QString text = texts::CliCommandUsage.arg(QLatin1String(c.name), QLatin1String(c.arguments),
                                              wrapped(c.summary, 0));
    for (const Opt o : c.options) {
        const QCommandLineOption& option = options()[o];
        QStringList names;
        // One letter takes one dash, a longer name two: the head of the port option reads -p,
        // --port PORT.
        for (const QString& n : option.names())
            names << (n.size() == 1 ? u'-' + n : QStringLiteral("--") + n);
        QString head = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty()) head += u' ' + option.valueName();
        text += QStringLiteral("  %1\n").arg(head) + wrapped(option.description(), 6);
    }
    text += QStringLiteral("  -h, --help\n") + wrapped(texts::CliHelpOption, 6) + u'\n';
    return text + texts::CliExitCodes;
}

int usageError(const CommandLineIo& io, const QString& why)
{
    say(io, why + texts::CliSeeHelp);
    return UsageOrFile;
}

} // namespace

std::optional<int> parseArguments(const QStringList& arguments, Invocation& inv,
                                  const CommandLineIo& io)
{
    const QString first = arguments.value(1);
    if (first.isEmpty()) return usageError(io, texts::CliNeedsCommand);
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        const QString topic = arguments.value(2);
        for (const CommandEntry& c : commands())
            if (topic == QLatin1String(c.name)) {
                io.out(commandHelp(c));
                return Success;
            }
        io.out(general());
        return Success;
    }
    const CommandEntry* chosen = nullptr;
    for (const CommandEntry& c : commands())
        if (first == QLatin1String(c.name)) chosen = &c;
    if (!chosen) return usageError(io, texts::CliNoSuchCommand.arg(first));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, texts::CliHelpOption);
    parser.addOption(help);
    for (const Opt o : chosen->options)
        parser.addOption(options()[o]);
    QStringList rest = arguments;
    rest.removeAt(1); // the command
    if (!parser.parse(rest)) return usageError(io, parser.errorText());
    if (parser.isSet(help)) {
        io.out(commandHelp(*chosen));
        return Success;
    }
    inv.command = first;
    inv.files = parser.positionalArguments();
    if (chosen->positionals == AnyPositionals ? inv.files.isEmpty()
                                              : inv.files.size() != chosen->positionals)
        return usageError(io, texts::CliTakes.arg(first, QLatin1String(chosen->arguments)));
    // Only the command's own options are asked for: the parser warns of any other.
    const auto takes = [chosen](Opt opt) {
        return std::find(chosen->options.begin(), chosen->options.end(), opt) !=
               chosen->options.end();
    };
    const auto value = [&](Opt opt) {
        return takes(opt) ? parser.value(options()[opt]) : QString();
    };
    const auto isSet = [&](Opt opt) { return takes(opt) && parser.isSet(options()[opt]); };
    inv.port = value(Port);
    inv.output = value(Output);
    inv.base = value(Base);
    inv.backup = value(Backup);
    inv.codeFile = value(CodeFile);
    inv.trace = value(Trace);
    inv.verify = isSet(Verify);
    inv.json = isSet(Json);
    inv.quiet = isSet(Quiet);
    inv.anySize = isSet(AnySize);
    inv.cells = isSet(Cells);
    inv.objectName = value(ObjectName);
    inv.objectAddress = value(ObjectAddress);
    inv.installer = value(Installer);
    inv.object = value(Object);
    inv.noRegister = isSet(NoRegister);
    inv.sets = takes(Set) ? parser.values(options()[Set]) : QStringList();
    if (chosen->needsOutput && inv.output.isEmpty())
        return usageError(io, texts::CliNeedsOutput.arg(first));
    return std::nullopt;
}
