#include "report/ReportPages.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "base/Messages.h"
#include "model/FieldTable.h"

namespace report
{
namespace
{

const QString Joint = QStringLiteral(" / ");

QString joined(const QStringList& parts, qsizetype from)
{
    return parts.mid(from).join(Joint);
}

// A field with its caption's parts: the page's title first, its own label last.
struct Placed {
    const ReportField* field;
    QStringList parts;
    QString row;    // "line3" for a line's or report's field; empty otherwise
    QString column; // "delay" after the row's key
};

bool isMessageText(const ReportField& f)
{
    const int index = model::fieldIndex(f.key);
    return index >= 0 && model::fields()[std::size_t(index)].kind == model::FieldKind::MessageText;
}

Cell valueCell(const ReportField& f)
{
    return {reportValue(f), !f.enabled};
}

// Check boxes named by their last part: those ticked, or "brak".
Cell tickedNames(const std::vector<const Placed*>& flags)
{
    QStringList ticked;
    bool grey = true;
    for (const Placed* p : flags) {
        if (p->field->value == u'1') ticked << p->parts.last();
        grey = grey && !p->field->enabled;
    }
    return {ticked.isEmpty() ? texts::ReportNoneChecked : ticked.join(QStringLiteral(", ")), grey};
}

// Lines of caption and value, the caption's first `strip` parts left out: a run of check boxes
// under one caption, alike greyed, is one line naming those ticked.
std::vector<std::vector<Cell>> lines(const std::vector<const Placed*>& fields, qsizetype strip)
{
    std::vector<std::vector<Cell>> out;
    for (std::size_t i = 0; i < fields.size();) {
        const Placed& p = *fields[i];
        const QStringList parent = p.parts.mid(0, p.parts.size() - 1);
        std::size_t end = i + 1;
        if (p.field->flag && parent.size() > strip)
            while (end < fields.size() && fields[end]->field->flag &&
                   fields[end]->parts.mid(0, fields[end]->parts.size() - 1) == parent &&
                   fields[end]->field->enabled == p.field->enabled)
                ++end;
        if (end - i < 2) {
            out.push_back({{joined(p.parts, strip)}, valueCell(*p.field)});
        } else {
            out.push_back({{joined(parent, strip)},
                           tickedNames({fields.begin() + std::ptrdiff_t(i),
                                        fields.begin() + std::ptrdiff_t(end)})});
        }
        i = end;
    }
    return out;
}

// A table with a row per line or report: its name, then a column per setting in the order the
// settings come; the check boxes under one title are one column naming those ticked. An
// inactive row says so in its first column, the editor keeping none of its settings.
Block rowTable(const std::vector<const Placed*>& fields, const QStringList& inactive)
{
    struct Column {
        QString id;
        QStringList title; // one part, or a group's title and the column's
        bool flags = false;
    };
    std::vector<Column> columns;
    QStringList rows;
    QHash<QString, QHash<QString, std::vector<const Placed*>>> byRow; // row → column → fields
    QHash<QString, QString> rowNames;
    for (const Placed* p : fields) {
        const QStringList path = p->parts.mid(2);
        const bool flags = p->field->flag && path.size() == 2;
        const QString id = flags ? path.first() : p->column;
        if (std::none_of(columns.begin(), columns.end(),
                         [&](const Column& c) { return c.id == id; }))
            columns.push_back({id, flags ? path.mid(0, 1) : path, flags});
        if (!rows.contains(p->row)) rows << p->row;
        rowNames[p->row] = p->parts.value(1);
        byRow[p->row][id].push_back(p);
    }

    Block table{Block::Table, {}, {}, {}};
    const bool twoRows = std::any_of(columns.begin(), columns.end(),
                                     [](const Column& c) { return c.title.size() > 1; });
    std::vector<HeadTitle> first{{QString(), 1, twoRows}};
    std::vector<HeadTitle> second;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        if (column.title.size() < 2) {
            first.push_back({column.title.value(0), 1, twoRows});
            continue;
        }
        if (c > 0 && columns[c - 1].title.size() > 1 &&
            columns[c - 1].title.first() == column.title.first())
            ++first.back().columns;
        else
            first.push_back({column.title.first(), 1, false});
        second.push_back({column.title.at(1), 1, false});
    }
    table.head.push_back(first);
    if (twoRows) table.head.push_back(second);

    for (const QString& row : rows) {
        std::vector<Cell> cells(1, Cell{rowNames.value(row)});
        cells.reserve(columns.size() + 1);
        if (inactive.contains(row)) {
            const bool line = row.startsWith(QLatin1String("line"));
            cells.push_back({line ? texts::ReportLineInactive : texts::ReportRowInactive, true,
                             int(columns.size())});
            table.rows.push_back(cells);
            continue;
        }
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::vector<const Placed*>& placed = byRow[row][columns[c].id];
            if (placed.empty()) {
                cells.push_back({});
            } else {
                cells.push_back(columns[c].flags ? tickedNames(placed)
                                                 : valueCell(*placed.front()->field));
            }
        }
        table.rows.push_back(cells);
    }
    return table;
}

// Whether the group is a list of like things each switched on by its own check box, with a
// setting or more of its own: bases, phones, service numbers.
bool isListOfThings(const std::vector<const Placed*>& group)
{
    QStringList switched;
    bool settings = false;
    for (const Placed* p : group) {
        if (p->parts.size() < 3) return false;
        if (p->field->flag && p->parts.size() == 3)
            switched << p->parts.at(2);
        else
            settings = true;
    }
    switched.removeDuplicates();
    return settings && switched.size() >= 2;
}

// One row per thing: its name, whether it is in use, then its settings.
Block thingsTable(const QString& heading, const std::vector<const Placed*>& group)
{
    QStringList things;
    QStringList columns;
    QHash<QString, QHash<QString, const Placed*>> cells; // thing → column → field
    for (const Placed* p : group) {
        const QString thing = p->parts.at(2);
        const QString column = p->field->flag && p->parts.size() == 3 ? texts::ReportInUse
                               : p->parts.size() > 3                  ? joined(p->parts, 3)
                                                                      : texts::ReportNumberColumn;
        if (!things.contains(thing)) things << thing;
        if (!columns.contains(column)) columns << column;
        cells[thing][column] = p;
    }
    // Whether a thing is in use comes first, beside its name.
    if (columns.removeAll(texts::ReportInUse) > 0) columns.prepend(texts::ReportInUse);
    Block table{Block::Table, heading, {}, {}};
    std::vector<HeadTitle> head{{QString()}};
    for (const QString& c : columns)
        head.push_back({c});
    table.head.push_back(head);
    for (const QString& thing : things) {
        std::vector<Cell> row(1, Cell{thing});
        for (const QString& c : columns) {
            const Placed* p = cells[thing].value(c);
            row.push_back(p ? valueCell(*p->field) : Cell{});
        }
        table.rows.push_back(row);
    }
    return table;
}

// The merged lines a group would print as: more than one gets the group's title over them.
std::size_t lineCount(const std::vector<const Placed*>& group)
{
    return lines(group, 2).size();
}

} // namespace

QString reportValue(const ReportField& f)
{
    const QString value = f.secret ? QString(f.value.size(), u'*') : f.value;
    if (f.flag) return value == u'1' ? texts::ReportYes : texts::ReportNo;
    static const QRegularExpression address(
        QStringLiteral("^[ 0-9]{3}\\.[ 0-9]{3}\\.[ 0-9]{3}\\.[ 0-9]{3}$"));
    QString text = address.match(value).hasMatch() ? QString(value).remove(u' ') : value;
    text = text.trimmed();
    return text.isEmpty() ? texts::ReportEmptyValue : text;
}

std::vector<Page> reportPages(const std::vector<ReportField>& fields)
{
    std::vector<Placed> placed;
    placed.reserve(fields.size());
    for (const ReportField& f : fields) {
        const qsizetype dot = f.key.indexOf(u'.');
        placed.push_back({&f, f.caption.split(Joint), dot < 0 ? QString() : f.key.left(dot),
                          dot < 0 ? QString() : f.key.mid(dot + 1)});
    }

    // Every field to its page and, on it, to the block it prints in; blocks in order of coming.
    QStringList pageOrder;
    QHash<QString, QStringList> blockOrder;
    QHash<QString, QHash<QString, std::vector<const Placed*>>> blocks; // page → block → fields
    QHash<QString, QHash<QString, std::vector<const Placed*>>> groups; // page → group → fields
    for (const Placed& p : placed)
        if (p.row.isEmpty() && p.parts.size() >= 3)
            groups[p.parts.first()][p.parts.at(1)].push_back(&p);
    // A line or report is inactive when the editor keeps none of its settings; its texts too.
    QStringList inactive;
    for (const Placed& p : placed)
        if (!p.row.isEmpty() && !p.field->stored && !inactive.contains(p.row)) inactive << p.row;
    const QString rowsBlock = QStringLiteral("rows");
    const QString textsBlock = QStringLiteral("texts");
    const QString pageLines = QStringLiteral("lines");
    for (const Placed& p : placed) {
        const QString& page = p.parts.first();
        QString block;
        if (!p.row.isEmpty()) {
            block = isMessageText(*p.field) ? textsBlock : rowsBlock;
        } else if (p.parts.size() >= 3) {
            const std::vector<const Placed*>& group = groups[page][p.parts.at(1)];
            if (isListOfThings(group))
                block = QStringLiteral("things:") + p.parts.at(1);
            else if (lineCount(group) > 1)
                block = QStringLiteral("group:") + p.parts.at(1);
            else
                block = pageLines;
        } else {
            block = pageLines;
        }
        if (!pageOrder.contains(page)) pageOrder << page;
        // The page's own settings first, above its tables and groups.
        if (!blockOrder[page].contains(block)) {
            if (block == pageLines)
                blockOrder[page].prepend(block);
            else
                blockOrder[page] << block;
        }
        blocks[page][block].push_back(&p);
    }

    std::vector<Page> pages;
    for (const QString& title : pageOrder) {
        Page page{title, {}};
        for (const QString& key : blockOrder[title]) {
            const std::vector<const Placed*>& in = blocks[title][key];
            const QString group = key.section(u':', 1);
            if (key == rowsBlock || key == textsBlock)
                page.blocks.push_back(rowTable(in, inactive));
            else if (key.startsWith(QLatin1String("things:")))
                page.blocks.push_back(thingsTable(group, in));
            else if (key.startsWith(QLatin1String("group:")))
                page.blocks.push_back({Block::Lines, group, {}, lines(in, 2)});
            else
                page.blocks.push_back({Block::Lines, QString(), {}, lines(in, 1)});
        }
        pages.push_back(page);
    }
    return pages;
}

} // namespace report
