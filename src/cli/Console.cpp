#include "cli/Console.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#ifdef Q_OS_WIN
#include "cli/win/ConsoleCode.h"
#else
#include <fcntl.h>
#include <termios.h>
#endif
#include <unistd.h>

#include "base/Messages.h"
#include "link/Frames.h"
#include "register/SiteRegister.h"

namespace
{

constexpr int BarWidth = 30;
constexpr qint64 MostCodeFileBytes = 256;

#ifndef Q_OS_WIN
// The code typed on the controlling terminal with its echo off; none without a terminal.
std::optional<QString> readCodeFromTerminal()
{
    const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return std::nullopt;
    termios saved{};
    // Without readable settings there is nothing to restore later, so the echo is then left as it
    // is.
    const bool canHide = tcgetattr(tty, &saved) == 0;
    if (canHide) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // ECHONL still echoes the line end with ECHO off, so the next output starts on a new line.
        quiet.c_lflag |= ECHONL;
        // TCSAFLUSH also drops input typed before the prompt, which would otherwise be taken as
        // part of the code.
        tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    const QByteArray prompt = texts::CliAccessCodePrompt.toLocal8Bit();
    [[maybe_unused]] const auto written =
        write(tty, prompt.constData(), std::size_t(prompt.size()));
    QByteArray typed;
    char c = 0;
    while (read(tty, &c, 1) == 1 && c != '\n')
        typed.append(c);
    if (canHide) tcsetattr(tty, TCSAFLUSH, &saved);
    close(tty);
    return QString::fromLocal8Bit(typed).trimmed();
}
#endif

} // namespace

void writeText(std::FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    if (writeToConsole(stream, text)) return;
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    // Progress lines end without a line end, so the flush makes them appear at once.
    if (stream == stderr) std::fflush(stderr);
}

QString saidLine(const QString& text)
{
    return QStringLiteral("qb7: ") + text + u'\n';
}

void say(const CommandLineIo& io, const QString& text)
{
    io.err(saidLine(text));
}

CommandLineIo processIo()
{
    CommandLineIo io;
    io.out = [](const QString& text) { writeText(stdout, text); };
    io.err = [](const QString& text) { writeText(stderr, text); };
    io.errIsTerminal = isatty(STDERR_FILENO);
    io.startFolder = QDir::currentPath();
    io.accessCodeVariable = QString::fromLocal8Bit(qgetenv(AccessCodeSource::EnvironmentVariable));
    io.typedCode = readCodeFromTerminal;
    io.registerLocation = siteregister::namedRegisterLocation();
    io.installer = siteregister::installerName();
    return io;
}

void ConsolePrompts::message(const Message& message)
{
    if (message.kind == MessageKind::Error) {
        lastError = message.text.trimmed();
        return; // the command reports it in its own line, with what failed
    }
    if (!quiet) say(io_, message.text.trimmed());
}

void ConsolePrompts::exceptionBox(const QString& text)
{
    lastError = text.trimmed();
}

int ConsolePrompts::exec(QDialog&)
{
    return 0; // rejected
}

QString ConsolePrompts::openFileName(const FileDialog&)
{
    return {};
}

QString ConsolePrompts::saveFileName(const FileDialog&)
{
    return {};
}

std::optional<QString> AccessCodeSource::askAccessCode()
{
    // Only an accepted code is kept; after a failure code_ is empty and the next call goes through
    // the sources again.
    if (code_) return code_;
    if (!io_.accessCodeVariable.isEmpty()) {
        // A variable of blanks only still wins over the file: it trims to nothing and ends as an
        // empty code below.
        code_ = io_.accessCodeVariable.trimmed();
    } else if (!codeFile.isEmpty()) {
        QFile file(codeFile);
        if (!file.open(QIODevice::ReadOnly)) {
            failure = texts::CliCodeFileUnreadable.arg(codeFile, file.errorString());
            return std::nullopt;
        }
        // Only the first line counts, so "123\nnote" gives "123"; trimming also removes the
        // carriage return of a Windows line end.
        code_ = QString::fromLocal8Bit(file.read(MostCodeFileBytes).split('\n').value(0)).trimmed();
    } else {
        code_ = io_.typedCode ? io_.typedCode() : std::nullopt;
        if (!code_) {
            failure = texts::CliNoAccessCode.arg(QLatin1String(EnvironmentVariable));
            return std::nullopt;
        }
    }
    if (code_->isEmpty()) {
        code_.reset();
        failure = texts::CliEmptyAccessCode;
    } else if (code_->size() > frames::AccessCodeLength) {
        // The login dialog takes no more; the frame would send only the last five, so a code
        // pasted with something extra would fail only after a whole exchange.
        code_.reset();
        failure = texts::CliAccessCodeTooLong.arg(frames::AccessCodeLength);
    }
    return code_;
}

ProgressLine::ProgressLine(const CommandLineIo& io, bool enabled, const QString& label)
    : io_(io), enabled_(enabled && io.errIsTerminal), label_(label)
{
}

ProgressLine::~ProgressLine()
{
    clear();
}

void ProgressLine::show(int done, int total)
{
    if (!enabled_) return;
    // A total of 0 counts as 1, which avoids dividing by zero, and the bound keeps the bar within
    // its width. With 3 of 8 done, percent is 37 and filled is 37 * 30 / 100 = 11, leaving 19
    // blanks.
    const int percent = qBound(0, done * 100 / qMax(1, total), 100);
    const int filled = percent * BarWidth / 100;
    const QString line = QStringLiteral("\r%1 [%2%3] %4%")
                             .arg(label_, QString(filled, u'#'), QString(BarWidth - filled, u' '))
                             .arg(percent, 3);
    io_.err(line);
    drawn_ = true;
}

void ProgressLine::clear()
{
    if (!drawn_) return;
    // Returns to the line's start and erases to its end, so the next message does not mix with the
    // bar.
    io_.err(QStringLiteral("\r\033[K"));
    drawn_ = false;
}
