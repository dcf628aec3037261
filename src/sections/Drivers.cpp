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
#include "terminal/TerminalRuns.h"

namespace
{

constexpr int ProgressMaximum = 100;

// The sections after section 10, in their fixed order.
struct LaterSection {
    const char* name;
    int (*read)(SectionForm&, CellPort&);
    int (*write)(SectionForm&, CellPort&, CellOwners*);
    const Message& readFailed() const
    {
        return terminal::sectionMessages(QLatin1String(name)).readFailed;
    }
    const Message& programFailed() const
    {
        return terminal::sectionMessages(QLatin1String(name)).programFailed;
    }
};

const std::array<LaterSection, 4>& laterSections()
{
    static const std::array<LaterSection, 4> sections{{
        {"20/30", readLinesAndReports, writeLinesAndReports},
        {"40", readGprsPath, writeGprsPath},
        {"50", readSmsPath, writeSmsPath},
        {"60", readServiceData, writeServiceData},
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
        if (section.read(form, port) != 0) return fail(section.readFailed());
    readVersion(form, fileName);
    bar.setValue(0);
    return 0;
}

int programAllSections(DriverForm& form, CellPort& port, CellOwners* owners)
{
    if (writeObjectData(form, port, owners) != 0) return fail(messages::ProgramFailed10);
    for (const LaterSection& section : laterSections())
        if (section.write(form, port, owners) != 0) return fail(section.programFailed());
    form.progressBar().setValue(0);
    return 0;
}

int readVersion(DriverForm& form, const QString& fileName)
{
    if (!fileName.isEmpty()) {
        form.setVersionLabel(texts::FileLabel.arg(fileName), false);
        return 0;
    }
    if (const std::optional<QString> version = terminal::terminalVersion(form.terminalLink()))
        form.setVersionLabel(*version, true);
    else
        form.setVersionLabel(texts::VersionReadFailed, false);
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
