#include "cli/TextForm.h"
#include "base/Messages.h"

#include <map>
#include <vector>

#include "base/FieldText.h"
#include "app/ConfigText.h"
#include "app/FieldValue.h"
#include "image/CellMap.h"
#include "image/ConfigImage.h"

namespace
{

constexpr char ErasedCell = '\xFF';
constexpr const char* CellKeyPrefix = "cell.";

// A message as saving writes it: the characters a message cannot hold become '.', and the
// text form carries that, since typing them is refused.
QString savedText(const CatalogueField& field, const QString& value)
{
    return field.keyFilter == msg_validate ? messageForm(value) : value;
}

using AppliedValues = std::vector<std::pair<const CatalogueField*, const TextEntry*>>;

// A value that is no number where the cells need one: the line that set the field, else the
// field itself; without a field the message quotes the text, which names the line that set it.
QString conversionError(const QString& message, const CatalogueField* field,
                        const AppliedValues& applied)
{
    if (field) {
        const QString named =
            texts::CliFieldNotConvertedAt.arg(field->key, field->caption, message);
        for (const auto& [f, e] : applied)
            if (f == field) return texts::CliLineError.arg(e->line).arg(named);
        return named;
    }
    for (const auto& [f, e] : applied)
        if (!f->secret && !e->value.trimmed().isEmpty() &&
            message.contains(u'\'' + fieldValue(*f) + u'\''))
            return texts::CliNotANumber.arg(e->line).arg(e->key, e->value);
    return texts::CliNoNumber.arg(message);
}

} // namespace

QByteArray erasedConfiguration()
{
    return QByteArray(cellmap::CellCount, ErasedCell);
}

QString shownValue(const CatalogueField& field, const QString& value)
{
    return maskedValue(field, value);
}

QString stateMarks(const FieldState& state)
{
    if (!state.stored) return texts::CliInactiveMark;
    if (!state.enabled) return texts::CliDisabledMark;
    return {};
}

QString cellByteText(int value)
{
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(value & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

QString configurationText(Workbench& bench, const QString& name)
{
    const QByteArray cells = configImage().bytes();
    const FieldStates states = bench.states();
    const auto& fields = bench.fields();
    QString text = texts::CliTextHeader.arg(name);
    QString section;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const CatalogueField& f = fields[i];
        if (f.section != section) {
            section = f.section;
            text += texts::CliTextSection.arg(section);
        }
        text += QStringLiteral("# %1%2\n").arg(f.caption, stateMarks(states[i]));
        text += textLine(f.key, savedText(f, states[i].value)) + u'\n';
    }
    // The cells no field writes, where they are not erased, so that importing gives them back.
    const std::vector<bool> written = bench.writtenCells();
    bool header = false;
    for (int c = 0; c < cellmap::CellCount; ++c) {
        if (written[std::size_t(c)] || cells[c] == ErasedCell) continue;
        if (!header) text += texts::CliTextUncoveredCells;
        header = true;
        text +=
            textLine(QLatin1String(CellKeyPrefix) + QString::number(c), cellByteText(cells[c])) +
            u'\n';
    }
    return text;
}

ImportedText importConfigurationText(Workbench& bench, const QByteArray& text, QByteArray base)
{
    const ParsedText parsed = parseConfigText(text);
    QStringList errors = parsed.errors;
    std::map<int, std::pair<int, int>> rawCells; // cell -> (value, line)
    AppliedValues applied;
    for (const TextEntry& e : parsed.entries) {
        auto error = [&](const QString& why) {
            errors << texts::CliKeyError.arg(e.line).arg(e.key, why);
        };
        if (e.key.startsWith(QLatin1String(CellKeyPrefix))) {
            bool okCell = false, okValue = false;
            const int cell = e.key.mid(int(qstrlen(CellKeyPrefix))).toInt(&okCell, 10);
            const int value = e.value.toInt(&okValue, 0);
            if (!okCell || cell < 0 || cell >= cellmap::CellCount)
                error(texts::CliNoSuchCell);
            else if (!okValue || value < 0 || value > 255)
                error(texts::CliCellRange);
            else
                rawCells[cell] = {value, e.line};
            continue;
        }
        const CatalogueField* f = bench.field(e.key);
        if (!f) {
            error(texts::CliUnknownKey);
            continue;
        }
        if (const QString why = bench.set(*f, e.value); !why.isEmpty())
            error(texts::CliValueRefused.arg(quotedValue(shownValue(*f, e.value)), why));
        else
            applied.emplace_back(f, &e);
    }
    // A later value may have changed an earlier one through the editor's handlers.
    for (const auto& [f, e] : applied)
        if (const QString now = fieldValue(*f); now != e->value)
            errors << texts::CliChangedLater.arg(e->line).arg(f->key,
                                                              quotedValue(shownValue(*f, now)));
    ImportedText out;
    if (errors.isEmpty()) {
        try {
            const std::vector<bool> written = bench.writtenCells();
            for (const auto& [cell, valueLine] : rawCells) {
                if (written[std::size_t(cell)])
                    errors << texts::CliCellOfField.arg(valueLine.second).arg(cell);
                base[cell] = static_cast<char>(valueLine.first);
            }
            out.cells = bench.encode(base);
        } catch (const EConvertError& e) {
            errors << conversionError(QString::fromUtf8(e.what()), bench.fieldOf(e), applied);
        }
    }
    out.errors = errors;
    if (!errors.isEmpty()) out.cells.clear();
    return out;
}
