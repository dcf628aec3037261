// The two drivers that move the whole configuration between the editor and the cells, section
// after section, with the progress bar, the message of a failing section and the version label.
#pragma once

#include <QString>
#include <optional>

#include "sections/SectionForm.h"

class CellOwners;
class CellPort;
class ImagePort;
struct Message;
class TerminalLink;

// What the drivers need beyond the sections' fields.
class DriverForm : public SectionForm
{
public:
    // The three path switches' handlers, SMS, GPRS, phone, whatever their states.
    virtual void runPathHandlers() = 0;
    // fromTerminal: the text is the version a terminal gave (not a file's name, not a failure).
    virtual void setVersionLabel(const QString& text, bool fromTerminal) = 0;
    // The link the version request goes out on.
    virtual TerminalLink& terminalLink() = 0;

protected:
    ~DriverForm() = default;
};

// The first `count` sections, in their fixed order, from the port into the editor: none, or the
// message of the section that did not read, for the caller to show.
inline constexpr int SectionCount = 5;
[[nodiscard]] const Message* decodeSections(DriverForm& form, CellPort& port,
                                            int count = SectionCount);
// Every section from the port, then the version label: the terminal's (no file name) or an image
// just loaded from the named file (its name without folder). None, or the failing section's
// message.
[[nodiscard]] const Message* readAllSections(DriverForm& form, CellPort& port,
                                             const QString& fileName = {});
// Every section of the editor into the image's cells: none, or the message of the section whose
// field holds a character its cells cannot take (its writes end there, and the later sections'
// with them). owners, when given, learns the fields that wrote each cell. A field that does not
// convert raises its conversion error.
[[nodiscard]] const Message* encodeAllSections(DriverForm& form, ImagePort& port,
                                               CellOwners* owners = nullptr);
// The version label: the file's name, or the terminal's answer to the version request.
int readVersion(DriverForm& form, const QString& fileName = {});
// The version label of a terminal's answer to the version request, or of its failure.
void showTerminalVersion(DriverForm& form, const std::optional<QString>& version);
