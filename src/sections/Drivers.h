// The two drivers that move the whole configuration between the editor and the cells, section
// after section, with the progress bar, one message per failing section and the version label.
#pragma once

#include <QString>

#include "sections/SectionForm.h"

class TerminalLink;

// What the drivers need beyond the sections' fields.
class DriverForm : public SectionForm
{
public:
    // The three path switches' handlers, SMS, GPRS, phone, whatever their states.
    virtual void runPathHandlers() = 0;
    virtual void setVersionLabel(const QString& text) = 0;
    virtual bool remoteConnected() const = 0;
    // The link the version request goes out on.
    virtual TerminalLink& terminalLink() = 0;

protected:
    ~DriverForm() = default;
};

// From the terminal (no file name) or from the ConfigImage just loaded from the named file (its
// name without folder): 0, or -1 after a failure it has reported.
int readAllSections(DriverForm& form, const QString& fileName = {});
// Into the terminal (imageMode false) or into the ConfigImage: 0, or -1 after a reported failure.
int programAllSections(DriverForm& form, bool imageMode);
// The version label: the file's name, or the terminal's answer to the version request.
int readVersion(DriverForm& form, const QString& fileName = {});

// Encodes the whole editor into a scratch copy of the ConfigImage and puts everything back: a
// field that does not convert raises its conversion error here, before anything is sent.
void checkEditorEncodes(DriverForm& form);
