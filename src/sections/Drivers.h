// The two drivers that move the whole configuration between the editor and the cells, section
// after section, with the progress bar, the message of a failing section and the version label.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "sections/SectionForm.h"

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

inline constexpr int SectionCount = 5;
// The sections by their place in the drivers' order (the model's sections()).
enum SectionIndex : int {
    ObjectDataSection,
    LinesAndReportsSection,
    GprsPathSection,
    SmsPathSection,
    ServiceDataSection,
};
// Where the progress bar stands when a section is done: object data, lines and reports, GPRS,
// SMS; the service data leave it where it is.
inline constexpr std::array<int, SectionCount> SectionProgress{10, 73, 75, 100, 100};

// One section (0..4, in the drivers' order) from the port into the editor: its cells read in
// their fixed order, then its fields shown in their controls in that order (a row's parameters
// only while the row is active). 0, or -1 at the first failing read that ends the section: the
// fields before it show what came, the rest keep what they showed.
int decodeSection(SectionForm& form, int section, CellPort& port);
// One section of the editor to the port: each field's control text set into the model's field,
// then the section's cells written in their fixed order. 0, or -1 at a field whose text its
// cells cannot take (the fields before it are written) or at a failing write. A field that does
// not convert raises its conversion error, naming the control, the fields before it written.
int encodeSection(SectionForm& form, int section, CellPort& port);

// The first `count` sections, in their fixed order, from the port into the editor: none, or the
// message of the section that did not read, for the caller to show.
[[nodiscard]] const Message* decodeSections(DriverForm& form, CellPort& port,
                                            int count = SectionCount);
// Every section from the port, then the version label: the terminal's (no file name) or an image
// just loaded from the named file (its name without folder). None, or the failing section's
// message.
[[nodiscard]] const Message* readAllSections(DriverForm& form, CellPort& port,
                                             const QString& fileName = {});
// Every section of the editor into the image's cells: none, or the message of the section whose
// field holds a character its cells cannot take (its writes end there, and the later sections'
// with them). A field that does not convert raises its conversion error.
[[nodiscard]] const Message* encodeAllSections(DriverForm& form, ImagePort& port);
// The version label: the file's name, or the terminal's answer to the version request.
int readVersion(DriverForm& form, const QString& fileName = {});
// The version label of a terminal's answer to the version request, or of its failure.
void showTerminalVersion(DriverForm& form, const std::optional<QString>& version);
