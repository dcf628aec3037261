/*
 * Runs configurations through one form: decode() fills its controls from bytes, and states() and
 * writtenCells() then tell what the controls hold and which cells they would write. Since each
 * configuration replaces the one before in that form, a snapshot has to be taken before the next
 * decode(). compareSnapshots() needs only the records, not the form.
 */
#include "Workbench.h"

#include <QCheckBox>
#include <QComboBox>

#include "app/FieldValue.h"
#include "app/TForm1.h"
#include "editor/RadioGroup.h"
#include "editor/UnlistedByte.h"
#include "image/CellMap.h"
#include "image/CellPort.h"
#include "sections/Drivers.h"
#include "sections/FieldBindings.h"

Workbench::Workbench(const QString& settingsPath) : form_(std::make_unique<TForm1>(settingsPath))
{
    form_->writeSettingsAtExit = false;
    fields_ = fieldCatalogue(*form_);
    // A configuration is described as it is: a list keeps a byte that no item shows.
    for (const CatalogueField& f : fields_)
        if (auto* list = qobject_cast<QComboBox*>(f.control); list && !list->isEditable())
            unlisted::keep(*list);
    // Taken before any decode, in the order of fields_; reset() puts these values back.
    for (const CatalogueField& f : fields_)
        startValues_.push_back(fieldValue(f));
}

// std::unique_ptr can delete a TForm1 only where that type is complete, as it is here.
Workbench::~Workbench() = default;

// Null for an unknown key; otherwise a pointer into fields_, good no longer than the workbench.
const CatalogueField* Workbench::field(const QString& key) const
{
    for (const CatalogueField& f : fields_)
        if (f.key == key) return &f;
    return nullptr;
}

void Workbench::reset()
{
    if (!changed_) return;
    setFieldValues(fields_, startValues_); // only what differs is set again
    changed_ = false;
}

QString Workbench::set(const CatalogueField& field, const QString& value)
{
    // Marked before the attempt, so reset() restores the controls whatever the call returns.
    changed_ = true;
    return setFieldValue(field, value);
}

int Workbench::decode(const QByteArray& cells, const QString& name)
{
    // Without this, a control the sections leave alone would still show the previous
    // configuration.
    reset();
    changed_ = true;
    decoded_.replace(cells);
    ImagePort port(decoded_);
    if (const Message* failed = readAllSections(*form_, port, name)) {
        prompts().message(*failed); // as the window shows it
        return -1;
    }
    return 0;
}

// Cells that no section writes keep the bytes of base. A failure shows only as a message: the
// bytes written up to it are returned all the same.
QByteArray Workbench::encode(const QByteArray& base)
{
    ConfigImage image;
    image.replace(base);
    ImagePort port(image);
    if (const Message* failed = encodeAllSections(*form_, port))
        prompts().message(*failed); // as the window shows it
    return image.bytes();
}

std::vector<bool> Workbench::writtenCells()
{
    // A written cell holds the editor's value whatever the base; an unwritten one keeps the base's.
    std::vector<bool> written(cellmap::CellCount);
    ConfigImage scratch;
    ImagePort port(scratch);
    port.setObserver([&written](int address, bool write) {
        if (write) written[std::size_t(address)] = true;
    });
    (void)encodeAllSections(*form_, port); // what was written up to a failure
    return written;
}

namespace
{
// The modem types of the radio group: with "Enfora" GPRS and the phone path exclude each other,
// with "Simcom" they may be on together.
constexpr int EnforaModem = 0;
constexpr int AnyPathsModem = 1;
} // namespace

void Workbench::keepPathsAsStored()
{
    auto* modem = form_->named<RadioGroup>(QStringLiteral("ModemType_RG"));
    // Remembered on the first call only; a second would find AnyPathsModem already set here.
    if (windowModem_ < 0) windowModem_ = modem->itemIndex();
    modem->setItemIndex(AnyPathsModem);
}

bool Workbench::windowTurnsPhonePathOff() const
{
    const auto on = [this](const char* name) {
        return form_->named<QCheckBox>(QLatin1String(name))->isChecked();
    };
    // Asks the remembered type, not the group's present one; with none remembered (below 0) the
    // answer is false.
    return windowModem_ == EnforaModem && on("opc1_1") && on("opc1_2");
}

FieldStates Workbench::states() const
{
    return fieldStates(fields_);
}

const CatalogueField* Workbench::fieldOf(const std::exception& error) const
{
    const auto* named = dynamic_cast<const EFieldConvertError*>(&error);
    return named ? catalogueField(fields_, named->field()) : nullptr;
}

// The cells must be those decoded last, as the rest is taken from the form.
ConfigSnapshot snapshotOf(Workbench& bench, const QByteArray& cells)
{
    return {cells, bench.states(), bench.writtenCells()};
}

Comparison compareSnapshots(const std::vector<CatalogueField>& fields, const ConfigSnapshot& a,
                            const ConfigSnapshot& b)
{
    Comparison out{a.cells, b.cells, fieldDifferences(fields, a.states, b.states), {}, {}};
    for (int c = 0; c < cellmap::CellCount; ++c) {
        // Say cell 40 differs. Written by neither side, it is uncovered; written by one or both,
        // it is hidden if no field differs, and otherwise goes in neither list.
        if (a.cells[c] == b.cells[c]) continue;
        const auto at = std::size_t(c);
        if (!a.written[at] && !b.written[at])
            out.uncoveredCells.push_back(c);
        else if (out.fields.empty())
            out.hiddenCells.push_back(c);
    }
    return out;
}

std::optional<Comparison> compareDecoded(Workbench& bench, const QByteArray& a,
                                         const QString& aName, const QByteArray& b,
                                         const QString& bName)
{
    if (bench.decode(a, aName) != 0) return std::nullopt;
    const ConfigSnapshot as = snapshotOf(bench, a);
    if (bench.decode(b, bName) != 0) return std::nullopt;
    const ConfigSnapshot bs = snapshotOf(bench, b);
    return compareSnapshots(bench.fields(), as, bs);
}
