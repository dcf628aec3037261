// The editor without a window, to hold the model against: the main form built on a platform that
// shows nothing, its field catalogue, and the file-side work of the window's commands (open
// decodes, save encodes) on it; and two configurations compared as the window's editor sees them.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "app/Comparison.h"
#include "app/FieldCatalogue.h"
#include "app/FieldValue.h"
#include "image/ConfigImage.h"

class TForm1;

class Workbench
{
public:
    // Reads the settings file (modem type, default installer code) but never writes it.
    explicit Workbench(const QString& settingsPath);
    ~Workbench();

    TForm1& form() { return *form_; }
    const std::vector<CatalogueField>& fields() const { return fields_; }
    const CatalogueField* field(const QString& key) const;
    // The field a conversion error came from; nullptr when it names none.
    const CatalogueField* fieldOf(const std::exception& error) const;

    // Puts every field back to its start-up value, then decodes the cells into the editor as
    // opening a file named `name` does: 0, or -1 when a section did not decode (its message
    // has gone to the prompts, as the window shows it).
    int decode(const QByteArray& cells, const QString& name);
    // The cells decoded last.
    QByteArray decodedCells() const { return decoded_.bytes(); }
    // Every field back to its start-up value.
    void reset();
    // Sets one field as typing it would (see setFieldValue): empty, or why it was refused.
    QString set(const CatalogueField& field, const QString& value);
    // The editor encoded over a copy of `base`, as saving does; raises EConvertError when a field
    // does not convert.
    QByteArray encode(const QByteArray& base);
    // Per cell: true when the editor writes it in its present state.
    std::vector<bool> writtenCells();
    FieldStates states() const;

    // From now on decodes configurations as they are stored: under the modem type that allows
    // every path combination, the path switches keep what the cells say and nothing warns. The
    // window's own modem type stays known for windowTurnsPhonePathOff().
    void keepPathsAsStored();
    // The configuration decoded last holds GPRS and the phone path on together, which the window
    // under its modem type ("Enfora") would switch off on opening it, with its warning.
    bool windowTurnsPhonePathOff() const;

private:
    std::unique_ptr<TForm1> form_;
    ConfigImage decoded_;
    std::vector<CatalogueField> fields_;
    std::vector<QString> startValues_;
    bool changed_ = false; // fields may differ from their start-up values
    int windowModem_ = -1; // the window's modem type while paths are kept as stored
};

// One configuration as the editor decoded it.
struct ConfigSnapshot {
    QByteArray cells;
    FieldStates states;        // in the catalogue's order
    std::vector<bool> written; // per cell: the editor writes it in this state
};

// What the workbench holds now, after decoding `cells`.
ConfigSnapshot snapshotOf(Workbench& bench, const QByteArray& cells);

Comparison compareSnapshots(const std::vector<CatalogueField>& fields, const ConfigSnapshot& a,
                            const ConfigSnapshot& b);

// Decodes `a`, then `b`, on the workbench and compares them; nothing when one does not decode (the
// section's message has gone to the prompts).
std::optional<Comparison> compareDecoded(Workbench& bench, const QByteArray& a,
                                         const QString& aName, const QByteArray& b,
                                         const QString& bName);
