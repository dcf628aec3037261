// A configuration as the editor holds it while values are typed into it: every field's text, as
// the window's controls hold them after opening a configuration (or at start-up), changed by
// typing as the window changes them, and saved into cells as the window's "Zapisz" saves them.
#pragma once

#include <QString>
#include <vector>

#include "model/Configuration.h"
#include "model/Typing.h"

struct Message;

namespace model
{

// The section whose read fails when the window opens the configuration (a number in cells whose
// digits come to -1, the readers' failure); empty when it opens.
QString unreadSection(const Configuration& config);

class EditorTexts
{
public:
    // The editor once it has opened the configuration under the modem type: stored fields show it,
    // lists a byte no item shows as its number, an inactive row's parameters their start texts;
    // GPRS and the phone path on together, which the modem cannot use, switch the phone path off
    // with the window's warning.
    static EditorTexts opened(const Configuration& config, int modemType);
    // A new configuration: the editor's texts at start-up, with the installer code given.
    static EditorTexts started(const QString& installerCode, int modemType);

    const QString& text(int field) const { return texts_[std::size_t(field)]; }
    // Types the value in and leaves the field, as typeIn(); a path switch set under a modem that
    // cannot use GPRS and the phone path together also does what the window's switch does.
    Typed type(int field, const QString& value);
    // The warnings the window would have shown since the last call, in order.
    std::vector<const Message*> takeWarnings();

    struct Saved {
        Cells cells{};
        // The first field, in the order of cell accesses, whose text is no number where its cells
        // need one, and the conversion's message: saving wrote nothing then.
        int unconverted = -1;
        QString conversion;
    };
    // The cells saving the editor writes over base: the cells no stored field writes keep base's
    // bytes. A number field holding a character its cells cannot take ends its section's writes
    // there, and the later sections' too, as the window's save ends.
    Saved save(const Cells& base) const;
    // Per cell: true when saving writes it, whatever the base holds.
    std::vector<bool> writtenCells() const;

private:
    EditorTexts(std::vector<QString> texts, int modemType);
    // The window's path switches: under a modem that cannot use GPRS and the phone path together,
    // GPRS on switches the phone path off, and the phone path is not let on beside GPRS.
    bool phonePathExcluded() const;

    std::vector<QString> texts_;
    int modemType_;
    std::vector<const Message*> warnings_;
};

} // namespace model
