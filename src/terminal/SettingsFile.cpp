#include "terminal/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "base/CellText.h"
#include "link/DetectedPorts.h"
#include "link/PortChoice.h"

namespace
{

// Room of each read, line end included: short flags first, then the remote texts.
constexpr int FlagRoom = 6;
constexpr int TextRoom = 15;
constexpr int MaxRemoteText = TextRoom;
constexpr int PortDigitAt = 3; // "COMn": the fourth character
constexpr int InstallerCodeLength = 5;
constexpr int PortPathRoom = 1024; // a /dev/serial/by-id name is well below it
// Seven short lines fit in far fewer bytes; a huge file or a device is never read whole.
constexpr qint64 MostSettingsBytes = 4096;

#ifdef Q_OS_WIN
const QByteArray LineEnd = "\r\n";
#else
const QByteArray LineEnd = "\n";
#endif

// Reads the file as lines of limited room: a line ends at LF (a CR before it is dropped); one
// longer than its room is cut there and the rest is read as the next line.
class LineReader
{
public:
    explicit LineReader(QString text) : text_(std::move(text))
    {
        text_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    std::optional<QString> next(int room)
    {
        if (at_ >= text_.size()) return std::nullopt;
        QString line;
        while (at_ < text_.size() && line.size() < room) {
            const QChar c = text_[at_++];
            if (c == u'\n') return line;
            line += c;
        }
        // A text that fills its room exactly still owns its line end: without this a text
        // of the full length would push every later line down by one.
        if (at_ < text_.size() && text_[at_] == u'\n') ++at_;
        return line;
    }

private:
    QString text_;
    qsizetype at_ = 0;
};

bool isInstallerCode(const QString& text)
{
    if (text.size() != InstallerCodeLength) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

Settings parseSettings(const QByteArray& content)
{
    Settings s;
    // The file is in the code page of the configuration texts: one byte per character.
    LineReader reader(fromCellText(content));
    if (const auto port = reader.next(FlagRoom)) {
        const QChar digit = port->size() > PortDigitAt ? port->at(PortDigitAt) : QChar();
        if (digit >= u'1' && digit <= u'8') s.portName = QStringLiteral("COM") + digit;
    }
    if (const auto modem = reader.next(FlagRoom)) s.modemIndex = modem->startsWith(u'E') ? 0 : 1;
    if (const auto view = reader.next(FlagRoom)) s.perRowView = !view->startsWith(u'0');
    for (QString& text : s.remoteTexts) {
        const auto line = reader.next(TextRoom);
        if (!line) return s;
        text = *line;
    }
    const auto code = reader.next(FlagRoom);
    if (!code) return s;
    if (isInstallerCode(*code)) s.installerCode = *code;
    if (const auto port = reader.next(PortPathRoom)) s.detectedPort = *port;
    return s;
}

QByteArray formatSettings(const Settings& settings)
{
    QList<QString> lines{settings.portName,
                         settings.modemIndex == 0 ? QStringLiteral("E") : QStringLiteral("S"),
                         settings.perRowView ? QStringLiteral("1") : QStringLiteral("0")};
    for (const QString& text : settings.remoteTexts)
        lines << text.left(MaxRemoteText);
    // Line 7 is there when it differs, or when line 8 follows it.
    if (settings.installerCode != QString::fromLatin1(StandardInstallerCode) ||
        !settings.detectedPort.isEmpty())
        lines << settings.installerCode;
    if (!settings.detectedPort.isEmpty()) lines << settings.detectedPort;
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) out += LineEnd;
        out += toCellText(lines[i]);
    }
    return out;
}

Settings loadSettings(const QString& path)
{
    // Only a regular file: opening a pipe of that name would stall the start until a writer came.
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parseSettings(file.read(MostSettingsBytes));
}

bool saveSettings(const QString& path, const Settings& settings)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(formatSettings(settings));
    return file.commit();
}

QString startingPort(const QString& settingsPath)
{
    // The system lists COM1..COM8 too: such a choice is that COMn.
    const auto chosen = [](const QString& name) {
        const int number = ports::number(name);
        return number ? ports::name(number) : name;
    };
    if (!QFileInfo::exists(settingsPath)) {
        const QList<DetectedPort> found = detectedPorts();
        const FirstStart choice = firstStartChoice(found, com1HasDevice(found));
        return choice.port.isEmpty() ? ports::name(ports::First) : chosen(choice.port);
    }
    const Settings settings = loadSettings(settingsPath);
    if (!settings.detectedPort.isEmpty()) return chosen(settings.detectedPort);
    if (const int port = ports::number(settings.portName)) return ports::name(port);
    return ports::name(ports::First);
}
