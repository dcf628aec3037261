#include "sections/Drivers.h"

#include <QProgressBar>
#include <array>

#include "base/Messages.h"
#include "base/Prompts.h"
#include "image/CellAccess.h"
#include "image/ConfigImage.h"
#include "link/Frames.h"
#include "link/TerminalLink.h"
#include "sections/GprsPath.h"
#include "sections/LinesAndReports.h"
#include "sections/ObjectData.h"
#include "sections/ServiceData.h"
#include "sections/SmsPath.h"

namespace
{

constexpr int ProgressMaximum = 100;
constexpr std::uint8_t ErasedCell = 0xFF;

// The sections after section 10, in their fixed order, with their two messages.
struct LaterSection {
    int (*read)(SectionForm&, CellPort&);
    int (*write)(SectionForm&, CellPort&);
    const Message& readFailed;
    const Message& programFailed;
};

const std::array<LaterSection, 4>& laterSections()
{
    static const std::array<LaterSection, 4> sections{{
        {readLinesAndReports, writeLinesAndReports, messages::ReadFailed20,
         messages::ProgramFailed20},
        {readGprsPath, writeGprsPath, messages::ReadFailed40, messages::ProgramFailed40},
        {readSmsPath, writeSmsPath, messages::ReadFailed50, messages::ProgramFailed50},
        {readServiceData, writeServiceData, messages::ReadFailed60, messages::ProgramFailed60},
    }};
    return sections;
}

int fail(const Message& message)
{
    prompts().message(message);
    return -1;
}

} // namespace

int readAllSections(DriverForm& form, const QString& fileName)
{
    setImageMode(!fileName.isEmpty());
    QProgressBar& bar = form.progressBar();
    bar.setRange(0, ProgressMaximum);
    bar.setValue(0);
    // Cells that no section reads stay erased, as an unread terminal cell is.
    if (fileName.isEmpty()) configImage().fill(ErasedCell);

    if (readObjectData(form, processCells()) != 0 && readObjectData(form, processCells()) != 0) {
        if (form.remoteConnected()) {
            prompts().message(messages::ConnectingToTerminal);
            return -1;
        }
        return fail(messages::ReadFailed10);
    }
    form.runPathHandlers();
    for (const LaterSection& section : laterSections())
        if (section.read(form, processCells()) != 0) return fail(section.readFailed);
    readVersion(form, fileName);
    bar.setValue(0);
    return 0;
}

int programAllSections(DriverForm& form, bool imageMode)
{
    setImageMode(imageMode);
    if (writeObjectData(form, processCells()) != 0) return fail(messages::ProgramFailed10);
    for (const LaterSection& section : laterSections())
        if (section.write(form, processCells()) != 0) return fail(section.programFailed);
    form.progressBar().setValue(0);
    return 0;
}

int readVersion(DriverForm& form, const QString& fileName)
{
    if (!fileName.isEmpty()) {
        form.setVersionLabel(texts::FileLabel.arg(fileName));
        return 0;
    }
    FrameReply reply;
    {
        const TerminalWait waiting(form.terminalLink());
        reply = form.terminalLink().exchange(frames::Frame::Version);
    }
    const int length = frames::VersionLength + 1;
    bool ok = reply.bytes.size() == std::size_t(length) && reply.at(length - 1) == frames::CR;
    for (int i = 0; ok && i < frames::VersionLength; ++i)
        ok = reply.at(std::size_t(i)) >= 0;
    if (!ok) {
        form.setVersionLabel(texts::VersionReadFailed);
        return 0;
    }
    auto ch = [&reply](int i) {
        return QString(QChar::fromLatin1(char(reply.at(std::size_t(i)))));
    };
    form.setVersionLabel(texts::VersionLabel.arg(ch(0), ch(1), ch(2), ch(3), ch(4)));
    return 0;
}

void checkEditorEncodes(DriverForm& form)
{
    const QByteArray cells = configImage().bytes();
    const bool mode = imageMode();
    const int progress = form.progressBar().value();
    auto restore = [&] {
        configImage().replace(cells);
        setImageMode(mode);
        form.progressBar().setValue(progress);
    };
    try {
        setImageMode(true);
        writeObjectData(form, processCells());
        for (const LaterSection& section : laterSections())
            section.write(form, processCells());
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
