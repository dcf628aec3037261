/*
 * Holds one text per field, in the order of fields(), and lets them change as the editor's window
 * would. opened() or started() fills the list, type() changes a text in it, and save() turns the
 * texts into cells. A field number indexes both fields() and the texts, so the two must stay in
 * the same order. Opening and typing can switch the phone path off and queue a warning, which
 * waits until takeWarnings() collects it. Saving changes no text: it works on a Configuration
 * decoded from the base and goes through the sections in the order of cell accesses.
 */
#include "model/EditorTexts.h"

#include <QHash>
#include <utility>

#include "base/CellText.h"
#include "base/FieldText.h"
#include "base/Messages.h"
#include "base/QuotedText.h"
#include "model/CellWalk.h"
#include "model/Enabling.h"
#include "model/FieldStates.h"
#include "model/FieldTable.h"
#include "model/FieldText.h"
#include "model/MaskedText.h"

namespace model
{

namespace
{

// The texts the window's form gives its fields before any configuration is opened, where they
// are not the empty field (an unticked box, no item, an empty entry) or a row's start text. A
// null text stands for the list's first item.
const QHash<QString, const char*>& formTexts()
{
    static const QHash<QString, const char*> texts{
        {QStringLiteral("opc1_0"), "1"},         {QStringLiteral("opc1_1"), "1"},
        {QStringLiteral("CFG1_RG"), nullptr},    {QStringLiteral("tw1_ME"), "0"},
        {QStringLiteral("lim_a"), "00"},         {QStringLiteral("lim_ta"), "00"},
        {QStringLiteral("lim_s"), "00"},         {QStringLiteral("lim_ts"), "00"},
        {QStringLiteral("apn_1"), "internet"},   {QStringLiteral("apn_2"), "www.plusgsm.pl"},
        {QStringLiteral("ilp_gprs"), "5"},       {QStringLiteral("okr_ping"), "12"},
        {QStringLiteral("pbxc"), nullptr},       {QStringLiteral("pbx1"), "48000000000"},
        {QStringLiteral("pbx2"), "48000000000"}, {QStringLiteral("pbx3"), "48000000000"},
        {QStringLiteral("ilp_sgm"), nullptr},    {QStringLiteral("tl_1"), "48000000000"},
        {QStringLiteral("tl_2"), "48000000000"}, {QStringLiteral("tl_3"), "48000000000"},
        {QStringLiteral("typ_txt"), nullptr},
    };
    return texts;
}

// The first source that applies wins: the installer code for a secret field, then the form's
// table, then "0" for a flag, then a row field's start text; otherwise the text stays empty. The
// table is asked before the flag default, so that a flag listed there with "1" starts ticked.
QString startTextOf(const Field& f, const QString& installerCode)
{
    QString text;
    if (f.secret)
        text = installerCode;
    else if (const auto given = formTexts().constFind(f.key); given != formTexts().cend())
        text = *given ? QString::fromLatin1(*given) : f.items.value(0);
    else if (f.kind == FieldKind::Flag || f.kind == FieldKind::NonZeroFlag)
        text = QStringLiteral("0");
    else if (f.row != 0)
        text = f.startText;
    // The mask comes last and is applied to an empty text too.
    return f.mask.isEmpty() ? text : maskedText(parseDelphiMask(f.mask), text);
}

// The switch of a path: the flag of its bit in the paths cell.
int pathSwitch(int bit)
{
    for (int i = 0; i < static_cast<int>(fields().size()); ++i) {
        const Field& f = fields()[std::size_t(i)];
        if (f.kind == FieldKind::Flag && f.cell == cellmap::object::Paths && f.bit == bit) return i;
    }
    // The callers use the result as an index into the texts, so the field table must hold a flag
    // for both path bits.
    return -1;
}

int gprsSwitch()
{
    // The table is searched on the first call only; later calls reuse the index.
    static const int field = pathSwitch(cellmap::object::PathGprsBit);
    return field;
}

int phoneSwitch()
{
    static const int field = pathSwitch(cellmap::object::PathPhoneBit);
    return field;
}

const QString On = QStringLiteral("1");

} // namespace

QString unreadSection(const Configuration& config)
{
    for (int i = 0; i < int(fields().size()); ++i)
        if (unreadable(config, i)) return fields()[std::size_t(i)].section;
    return {};
}

EditorTexts::EditorTexts(std::vector<QString> texts, int modemType)
    : texts_(std::move(texts)), modemType_(modemType)
{
}

EditorTexts EditorTexts::opened(const Configuration& config, int modemType)
{
    std::vector<QString> texts;
    for (FieldState& state : describe(config, modemType, Unlisted::AsNumber))
        texts.push_back(std::move(state.value));
    EditorTexts editor(std::move(texts), modemType);
    // Only the text becomes "0" here. The configuration passed in keeps its phone path on, so the
    // change reaches cells through save().
    if (windowTurnsPhonePathOff(config, modemType)) {
        editor.texts_[std::size_t(phoneSwitch())] = QStringLiteral("0");
        editor.warnings_.push_back(&messages::GprsFirst);
    }
    return editor;
}

EditorTexts EditorTexts::started(const QString& installerCode, int modemType)
{
    std::vector<QString> texts;
    for (const Field& f : fields())
        texts.push_back(startTextOf(f, installerCode));
    return EditorTexts(std::move(texts), modemType);
}

// Mirrors the rule for this modem in Enabling.cpp, which keeps GPRS and drops the phone path; the
// two must agree.
bool EditorTexts::phonePathExcluded() const
{
    return modemType_ == EnforaModem;
}

Typed EditorTexts::type(int field, const QString& value)
{
    QString& text = texts_[std::size_t(field)];
    // Must be worked out before the new text is stored, because `text` refers to the stored one.
    // Typing "1" into a switch that is already on is no change and triggers no rule.
    const bool switchedOn = text != On && value == On;
    Typed typed = typeIn(field, text, value);
    text = typed.text;
    if (!switchedOn || !phonePathExcluded()) return typed;
    QString& phone = texts_[std::size_t(phoneSwitch())];
    // Switching GPRS on drops the phone path without a warning; only the opposite order warns.
    if (field == gprsSwitch()) {
        phone = QStringLiteral("0");
    } else if (field == phoneSwitch() && texts_[std::size_t(gprsSwitch())] == On) {
        // The window warns and switches it off again.
        warnings_.push_back(&messages::GprsFirst);
        // `phone` and `text` are the same element here. It is set before the result is rebuilt
        // from it, so the caller is told "0", the value the switch ends with, and not the "1" that
        // was typed.
        phone = QStringLiteral("0");
        typed = {texts::CliWouldMake.arg(quotedValue(phone)), phone};
    }
    return typed;
}

std::vector<const Message*> EditorTexts::takeWarnings()
{
    // Hands the list over and leaves an empty one, so a warning is delivered once.
    return std::exchange(warnings_, {});
}

EditorTexts::Saved EditorTexts::save(const Cells& base) const
{
    Configuration config = Configuration::decode(base);
    const auto count = static_cast<int>(fields().size());
    // The rows' activity first: it decides which fields are stored.
    for (int i = 0; i < count; ++i)
        if (fields()[std::size_t(i)].kind == FieldKind::NonZeroFlag)
            (void)setShownText(config, i, texts_[std::size_t(i)]);
    // Each stored field in the order of cell accesses, as the window's save writes them: a
    // number that does not convert ends the save, a digit its cells cannot take ends the writes.
    int stop = -1;
    for (const Section& section : sections())
        for (const Step& step : section.steps)
            for (const int field : step.fields) {
                // Once a text is refused, no later field is set or converted, so a later text that
                // is no number can no longer end the save with a message.
                if (stop >= 0 || !config.stored(field)) continue;
                try {
                    if (!setShownText(config, field, texts_[std::size_t(field)])) stop = field;
                } catch (const EConvertError& e) {
                    // The cells returned here are all 0, not the base's, so a caller has to look
                    // at `unconverted` before using them.
                    return {{}, field, QString::fromUtf8(e.what())};
                }
            }
    Saved saved;
    saved.cells = base;
    const int stopCell = stop >= 0 ? fields()[std::size_t(stop)].cell : -1;
    for (const Section& section : sections()) {
        const int result = walkWrite(section, config, [&](int address, int value) {
            // Fails at the first cell of the refused field. Cells visited before it are already in
            // `saved.cells` and stay there; the negative result then ends the loop, and later
            // sections keep the base's bytes.
            if (address == stopCell) return -1;
            saved.cells[std::size_t(address)] = static_cast<std::uint8_t>(value);
            return 0;
        });
        if (result < 0) break;
        // A compact text holding its own end byte: the editor writes every character of it.
        for (const int field : section.fields) {
            const Field& f = fields()[std::size_t(field)];
            if (f.kind != FieldKind::CompactText) continue;
            const QByteArray bytes = toCellText(texts_[std::size_t(field)]);
            // Spaces are not written and one end byte is added: "A B" has 3 bytes and 1 space, so
            // 3 - 1 + 1 = 3 cells are copied.
            const auto written = bytes.size() - bytes.count(' ') + 1;
            for (qsizetype i = 0; i < written; ++i)
                saved.cells[std::size_t(f.cell + i)] = config.cells()[std::size_t(f.cell + i)];
        }
    }
    return saved;
}

std::vector<bool> EditorTexts::writtenCells() const
{
    // Saves the same texts over a base of 0s and one of 0xFFs. A cell that saving leaves alone
    // comes back as 0 from one and 255 from the other, so only cells with equal results count as
    // written.
    Cells low{};
    Cells high{};
    high.fill(0xFF);
    const Cells a = save(low).cells;
    const Cells b = save(high).cells;
    std::vector<bool> written(a.size());
    for (std::size_t c = 0; c < a.size(); ++c)
        written[c] = a[c] == b[c];
    return written;
}

} // namespace model
