#include "cli/TextForm.h"

#include <map>
#include <vector>

#include "base/ConfigText.h"
#include "base/FieldText.h"
#include "base/Messages.h"
#include "base/Prompts.h"
#include "cli/ExitCodes.h"
#include "image/CellMap.h"
#include "model/Comparison.h"
#include "model/Enabling.h"
#include "model/FieldCaptions.h"
#include "model/FieldText.h"
#include "model/Typing.h"
#include "terminal/TerminalRuns.h"

namespace
{

constexpr char ErasedCell = '\xFF';
constexpr const char* CellKeyPrefix = "cell.";
// "0xFF/0x20": the file's byte, then the byte its fields write.
constexpr QChar HeldSeparator = u'/';

// A message as saving writes it: the characters a message cannot hold become '.', and the
// text form carries that, since typing them is refused.
QString savedText(const model::Field& field, const QString& value)
{
    return field.kind == model::FieldKind::MessageText ? messageForm(value) : value;
}

// One value to set: a line of the text or a --set option, with the place its errors name.
struct Assignment {
    QString place; // "line 7", "--set nob=1234"
    QString key;
    QString value;
};

// A field set, the assignment that set it and the text it was set to.
struct AppliedValue {
    int field; // an index into model::fields()
    const Assignment* assignment;
    QString typed;
};
using AppliedValues = std::vector<AppliedValue>;

// The text's values, then the options' (each replacing the text's line of its key, so that one
// text serves many objects); an option given twice is an error.
std::vector<Assignment> assignments(const ParsedText& parsed, const QStringList& sets,
                                    QStringList& errors)
{
    std::vector<Assignment> options;
    std::map<QString, QString> setBy; // key -> the place of its option
    for (const QString& set : sets) {
        const qsizetype eq = set.indexOf(u'=');
        if (eq <= 0) {
            errors << texts::CliSetNeedsKeyValue.arg(set);
            continue;
        }
        Assignment a{{}, set.left(eq), set.mid(eq + 1)};
        const int f = model::fieldIndex(a.key);
        a.place = texts::CliSetPlace.arg(
            a.key, f >= 0 ? shownValue(model::fields()[std::size_t(f)], a.value) : a.value);
        if (const auto first = setBy.find(a.key); first != setBy.end()) {
            errors << texts::CliKeyError.arg(a.place, a.key, texts::CliSetAgain.arg(first->second));
            continue;
        }
        setBy.emplace(a.key, a.place);
        options.push_back(std::move(a));
    }
    std::vector<Assignment> out;
    for (const TextEntry& e : parsed.entries)
        if (!setBy.contains(e.key))
            out.push_back({texts::CliLinePlace.arg(e.line), e.key, e.value});
    out.insert(out.end(), options.begin(), options.end());
    return out;
}

// A value that is no number where the cells need one: the place that set the field, else the
// field itself.
QString conversionError(const QString& message, int field, const AppliedValues& applied)
{
    const model::Field& f = model::fields()[std::size_t(field)];
    QString named = texts::CliFieldNotConvertedAt.arg(f.key, captionOf(f), message);
    for (const auto& [set, a, typed] : applied)
        if (set == field) return QStringLiteral("%1: %2").arg(a->place, named);
    return named;
}

QByteArray bytesOf(const model::Cells& cells)
{
    return QByteArray(reinterpret_cast<const char*>(cells.data()), qsizetype(cells.size()));
}

void showWarnings(model::EditorTexts& editor)
{
    for (const Message* warning : editor.takeWarnings())
        prompts().message(*warning);
}

} // namespace

QByteArray erasedConfiguration()
{
    return QByteArray(cellmap::CellCount, ErasedCell);
}

QString cellByteText(int value)
{
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(value & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

QString shownValue(const model::Field& field, const QString& value)
{
    return field.secret ? QString(value.size(), u'*') : value;
}

QString stateMarks(const model::FieldState& state)
{
    if (!state.stored) return texts::CliInactiveMark;
    if (!state.enabled) return texts::CliDisabledMark;
    return {};
}

QString captionOf(const model::Field& field)
{
    const model::FieldCaption* caption = model::fieldCaption(field.key);
    return caption ? caption->caption : field.key;
}

QString configurationText(const model::Configuration& config, const QString& name)
{
    // A file is described as it is: the paths as stored.
    const std::vector<model::FieldState> states = model::describe(config, model::SimcomModem);
    const auto& fields = model::fields();
    QString text = texts::CliTextHeader.arg(name);
    QString section;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const model::Field& f = fields[i];
        if (f.section != section) {
            section = f.section;
            text += texts::CliTextSection.arg(section);
        }
        // A message as saving writes it: the characters a message cannot hold become '.', and
        // the text form carries that, since typing them is refused.
        const QString value = f.kind == model::FieldKind::MessageText ? messageForm(states[i].value)
                                                                      : states[i].value;
        text += QStringLiteral("# %1%2\n").arg(captionOf(f), stateMarks(states[i]));
        text += textLine(f.key, value) + u'\n';
    }
    // The cells the fields write otherwise than the file holds them (a byte no field shows as
    // it is): each with the byte its fields write, so that importing gives the file's byte back
    // as long as the fields still write that one.
    const model::Cells& cells = config.cells();
    const model::Cells saved = model::editorSave(config).encode(cells);
    bool held = false;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (saved[c] == cells[c]) continue;
        if (!held) text += texts::CliTextHeldCells;
        held = true;
        text += textLine(QLatin1String(CellKeyPrefix) + QString::number(c),
                         cellByteText(cells[c]) + HeldSeparator + cellByteText(saved[c])) +
                u'\n';
    }
    // The cells no field writes, where they are not erased, so that importing gives them back.
    const std::vector<bool> written = model::writtenCells(config);
    bool header = false;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (written[c] || cells[c] == static_cast<std::uint8_t>(ErasedCell)) continue;
        if (!header) text += texts::CliTextUncoveredCells;
        header = true;
        text +=
            textLine(QLatin1String(CellKeyPrefix) + QString::number(c), cellByteText(cells[c])) +
            u'\n';
    }
    return text;
}

KeptValues keptValues(const model::EditorTexts& editor)
{
    const auto& fields = model::fields();
    KeptValues out(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        out[i] << savedText(fields[i], editor.text(int(i)));
    return out;
}

KeptValues newConfigurationValues(const model::EditorTexts& started)
{
    KeptValues out = keptValues(started);
    // Saved and opened again, a field may show its start-up value otherwise ("" becomes "0").
    model::Cells erased;
    erased.fill(static_cast<std::uint8_t>(ErasedCell));
    const model::EditorTexts::Saved saved = started.save(erased);
    const model::Configuration config = model::Configuration::decode(saved.cells);
    if (saved.unconverted < 0 && model::unreadSection(config).isEmpty()) {
        const KeptValues opened =
            keptValues(model::EditorTexts::opened(config, model::SimcomModem));
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!out[i].contains(opened[i].first())) out[i] << opened[i].first();
    }
    return out;
}

void refuseUnopenable(const model::Configuration& config, const QString& name)
{
    if (const QString section = model::unreadSection(config); !section.isEmpty())
        throw CommandFailure(
            UsageOrFile, texts::CliNotAConfiguration.arg(
                             name, terminal::sectionMessages(section).readFailed.text.trimmed()));
}

model::EditorTexts openedForTyping(const QByteArray& cells, const QString& name, int modemType)
{
    const model::Configuration config = model::Configuration::decode(cells);
    refuseUnopenable(config, name);
    model::EditorTexts editor = model::EditorTexts::opened(config, modemType);
    showWarnings(editor);
    return editor;
}

ImportedText importConfigurationText(model::EditorTexts editor, const QByteArray& text,
                                     QByteArray base, const KeptValues& kept,
                                     const QStringList& sets)
{
    const ParsedText parsed = parseConfigText(text);
    QStringList errors = parsed.errors;
    const std::vector<Assignment> entries = assignments(parsed, sets, errors);
    if (entries.empty() && errors.isEmpty()) errors << texts::CliNoValues;
    std::map<int, std::pair<int, QString>> rawCells; // cell -> (value, place)
    std::map<int, std::pair<int, int>> heldCells;    // cell -> (file's byte, the fields' byte)
    AppliedValues applied;
    bool incomplete = false;
    for (const Assignment& e : entries) {
        auto error = [&](const QString& why) {
            errors << texts::CliKeyError.arg(e.place, e.key, why);
        };
        if (e.key.startsWith(QLatin1String(CellKeyPrefix))) {
            bool okCell = false, okValue = false, okFields = true;
            const int cell = e.key.mid(int(qstrlen(CellKeyPrefix))).toInt(&okCell, 10);
            const QStringList parts = e.value.split(HeldSeparator);
            const int value = parts.value(0).toInt(&okValue, 0);
            const int fieldsByte = parts.size() == 2 ? parts[1].toInt(&okFields, 0) : -1;
            if (!okCell || cell < 0 || cell >= cellmap::CellCount)
                error(texts::CliNoSuchCell);
            else if (!okValue || !okFields || parts.size() > 2 || value < 0 || value > 255 ||
                     (parts.size() == 2 && (fieldsByte < 0 || fieldsByte > 255)))
                error(texts::CliCellRange);
            else if (parts.size() == 2)
                heldCells[cell] = {value, fieldsByte};
            else
                rawCells[cell] = {value, e.place};
            continue;
        }
        const int index = model::fieldIndex(e.key);
        if (index < 0) {
            error(texts::CliUnknownKey);
            continue;
        }
        const model::Field& f = model::fields()[std::size_t(index)];
        const QString shown = quotedValue(shownValue(f, e.value));
        // The same value as a person types it: a number padded, an address in its groups.
        const QString typed = model::typedForm(index, e.value);
        const model::Typed taken = editor.type(index, typed);
        showWarnings(editor);
        if (!taken.refusal.isEmpty()) {
            error(texts::CliValueRefused.arg(shown, taken.refusal));
            continue;
        }
        // A value the configuration held stays as it is, and an empty phone number is one not
        // used; any other one is typed, and the window would take it only complete.
        if (const QString why =
                model::incompleteness(index, e.value, taken, kept[std::size_t(index)]);
            !why.isEmpty()) {
            incomplete = true;
            errors << texts::CliKeyError.arg(e.place, texts::CliKeyCaption.arg(f.key, captionOf(f)),
                                             texts::CliValueRefused.arg(shown, why));
            continue;
        }
        applied.push_back({index, &e, typed});
    }
    // A later value may have changed an earlier one through the editor's handlers.
    for (const auto& [field, e, typed] : applied)
        if (const QString& now = editor.text(field); now != typed) {
            const model::Field& f = model::fields()[std::size_t(field)];
            errors << texts::CliChangedLater.arg(e->place, f.key, quotedValue(shownValue(f, now)));
        }
    ImportedText out;
    if (errors.isEmpty()) {
        const model::Cells baseCells = model::Configuration::decode(base).cells();
        if (const model::EditorTexts::Saved probe = editor.save(baseCells);
            probe.unconverted >= 0) {
            errors << conversionError(probe.conversion, probe.unconverted, applied);
        } else {
            const std::vector<bool> written = editor.writtenCells();
            for (const auto& [cell, valuePlace] : rawCells) {
                if (written[std::size_t(cell)])
                    errors << texts::CliCellOfField.arg(valuePlace.second, QString::number(cell));
                base[cell] = static_cast<char>(valuePlace.first);
            }
            out.cells = bytesOf(editor.save(model::Configuration::decode(base).cells()).cells);
            // A byte the fields do not show comes back where they still write what they wrote
            // beside it; a field set otherwise writes its own.
            for (const auto& [cell, bytes] : heldCells)
                if (static_cast<unsigned char>(out.cells[cell]) == bytes.second)
                    out.cells[cell] = static_cast<char>(bytes.first);
        }
    }
    out.errors = errors;
    out.incomplete = incomplete;
    out.values = int(entries.size());
    if (!errors.isEmpty()) out.cells.clear();
    return out;
}
