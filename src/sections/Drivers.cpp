/*
 * Moves the whole configuration by running section functions in a fixed order: the object data
 * first, then the table of later sections. Both directions stop at the first section that still
 * fails and return its message, null meaning success. Reading also runs the path handlers between
 * the first section and the rest.
 */
#include "sections/Drivers.h"

#include <QProgressBar>
#include <array>

#include "base/Messages.h"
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
    // Also the key by which the section's two messages are looked up.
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

// Holds one entry fewer than SectionCount, because section 10 is handled apart; a new section
// changes both.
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

} // namespace

const Message* decodeSections(DriverForm& form, CellPort& port, int count)
{
    QProgressBar& bar = form.progressBar();
    bar.setRange(0, ProgressMaximum);
    bar.setValue(0);
    if (count < 1) return nullptr;

    // Section 10 alone gets a second try: the second call runs only when the first one failed.
    if (readObjectData(form, port) != 0 && readObjectData(form, port) != 0)
        return &messages::ReadFailed10;
    form.runPathHandlers();
    // Counting starts at 1 since section 10 is done: a count of 3 reads "10", "20/30" and "40".
    for (int i = 1; i < count && i <= int(laterSections().size()); ++i) {
        const LaterSection& section = laterSections()[std::size_t(i - 1)];
        if (section.read(form, port) != 0) return &section.readFailed();
    }
    // Sections left out (a read that failed there) leave the bar where the last one read left it.
    if (count >= SectionCount) bar.setValue(0);
    return nullptr;
}

const Message* readAllSections(DriverForm& form, CellPort& port, const QString& fileName)
{
    // A failed read returns before the version label is touched.
    if (const Message* failed = decodeSections(form, port)) return failed;
    readVersion(form, fileName);
    return nullptr;
}

const Message* encodeAllSections(DriverForm& form, ImagePort& port, CellOwners* owners)
{
    if (writeObjectData(form, port, owners) != 0) return &messages::ProgramFailed10;
    for (const LaterSection& section : laterSections())
        if (section.write(form, port, owners) != 0) return &section.programFailed();
    form.progressBar().setValue(0);
    return nullptr;
}

int readVersion(DriverForm& form, const QString& fileName)
{
    // With a file name the link is not used at all.
    if (!fileName.isEmpty()) {
        form.setVersionLabel(texts::FileLabel.arg(fileName), false);
        return 0;
    }
    showTerminalVersion(form, terminal::terminalVersion(form.terminalLink()));
    return 0;
}

void showTerminalVersion(DriverForm& form, const std::optional<QString>& version)
{
    if (version)
        form.setVersionLabel(*version, true);
    else
        form.setVersionLabel(texts::VersionReadFailed, false);
}
