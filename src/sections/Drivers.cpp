#include "sections/Drivers.h"

#include <QProgressBar>
#include <array>

#include "base/Messages.h"
#include "base/Prompts.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/Frames.h"
#include "link/TerminalLink.h"
#include "sections/FieldSteps.h"
#include "sections/GprsPath.h"
#include "sections/LinesAndReports.h"
#include "sections/ObjectData.h"
#include "sections/ServiceData.h"
#include "sections/SmsPath.h"

namespace
{

constexpr int ProgressMaximum = 100;

// The sections after section 10, in their fixed order, with their two messages.
struct LaterSection {
    int (*read)(SectionForm&, CellPort&);
    int (*write)(SectionForm&, CellPort&, CellOwners*);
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

int readAllSections(DriverForm& form, CellPort& port, const QString& fileName)
{
    QProgressBar& bar = form.progressBar();
    bar.setRange(0, ProgressMaximum);
    bar.setValue(0);

    if (readObjectData(form, port) != 0 && readObjectData(form, port) != 0) {
        if (form.remoteConnected()) {
            prompts().message(messages::ConnectingToTerminal);
            return -1;
        }
        return fail(messages::ReadFailed10);
    }
    form.runPathHandlers();
    for (const LaterSection& section : laterSections())
        if (section.read(form, port) != 0) return fail(section.readFailed);
    readVersion(form, fileName);
    bar.setValue(0);
    return 0;
}

int programAllSections(DriverForm& form, CellPort& port, CellOwners* owners)
{
    if (writeObjectData(form, port, owners) != 0) return fail(messages::ProgramFailed10);
    for (const LaterSection& section : laterSections())
        if (section.write(form, port, owners) != 0) return fail(section.programFailed);
    form.progressBar().setValue(0);
    return 0;
}

int readVersion(DriverForm& form, const QString& fileName)
{
    if (!fileName.isEmpty()) {
        form.setVersionLabel(texts::FileLabel.arg(fileName), false);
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
        form.setVersionLabel(texts::VersionReadFailed, false);
        return 0;
    }
    auto ch = [&reply](int i) {
        return QString(QChar::fromLatin1(char(reply.at(std::size_t(i)))));
    };
    form.setVersionLabel(texts::VersionLabel.arg(ch(0), ch(1), ch(2), ch(3), ch(4)), true);
    return 0;
}

void checkEditorEncodes(DriverForm& form)
{
    ConfigImage scratch;
    ImagePort port(scratch);
    QProgressBar& bar = form.progressBar();
    const int progress = bar.value();
    try {
        writeObjectData(form, port);
        for (const LaterSection& section : laterSections())
            section.write(form, port, nullptr);
    } catch (...) {
        bar.setValue(progress);
        throw;
    }
    bar.setValue(progress);
}
