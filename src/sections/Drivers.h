// The two drivers that move the whole configuration between the editor and the cells, section
// after section, with the progress bar, one message per failing section and the version label.
#pragma once

#include <QString>
#include <optional>

#include "sections/SectionForm.h"

class CellOwners;
class CellPort;
class TerminalLink;

// What the drivers need beyond the sections' fields.
class DriverForm : public SectionForm
{
public:
    // The three path switches' handlers, SMS, GPRS, phone, whatever their states.
    virtual void runPathHandlers() = 0;
    // fromTerminal: the text is the version a terminal gave (not a file's name, not a failure).
    virtual void setVersionLabel(const QString& text, bool fromTerminal) = 0;
    virtual bool remoteConnected() const = 0;
    // The link the version request goes out on.
    virtual TerminalLink& terminalLink() = 0;

protected:
    ~DriverForm() = default;
};

// The first `count` sections, in their fixed order, from the port: 0, or -1 after a failure it has
// reported.
inline constexpr int SectionCount = 5;
int decodeSections(DriverForm& form, CellPort& port, int count = SectionCount);
// Every section from the port: the terminal's (no file name) or an image just loaded from the
// named file (its name without folder). 0, or -1 after a failure it has reported.
int readAllSections(DriverForm& form, CellPort& port, const QString& fileName = {});
// Every section into the port, a terminal's or an image's: 0, or -1 after a reported failure.
// owners, when given, learns the fields that wrote each cell.
int programAllSections(DriverForm& form, CellPort& port, CellOwners* owners = nullptr);
// The version label: the file's name, or the terminal's answer to the version request.
int readVersion(DriverForm& form, const QString& fileName = {});
// The version label of a terminal's answer to the version request, or of its failure.
void showTerminalVersion(DriverForm& form, const std::optional<QString>& version);
