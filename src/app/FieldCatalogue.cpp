/*
 * Builds the list of the form's fields, each with its key, captions, control and input rules.
 * fieldCatalogue() first indexes the form's objects by name; addFields() then walks the section
 * tables in order and hands a rows entry to addRow(), which expands it for one grid row at a time.
 * Captions are read from the form's own labels through captionPart() and caption(). The result
 * holds pointers to live controls, so it is valid only as long as the form, while its captions are
 * copies of the texts at the time of the call.
 */
#include "app/FieldCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QStringList>

#include "app/TForm1.h"
#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"
#include "sections/FieldTable.h"
#include "sections/SectionTables.h"

namespace
{

// A label's, group's or box's text as a caption part: trimmed, without its closing colon. A
// name ending in "#n" takes the n-th part of a text split at '/' ("Ilość alarmów / ilość
// godzin:").
// The form's controls by object name, looked up once: the captions need a few hundred lookups.
using Named = QHash<QString, QObject*>;

Named namedControls(const TForm1& form)
{
    // Objects without a name are left out; if two share a name, the one found later replaces the
    // earlier.
    Named named;
    for (QObject* child : form.findChildren<QObject*>())
        if (!child->objectName().isEmpty()) named.insert(child->objectName(), child);
    return named;
}

QString captionPart(const Named& named, const QString& name)
{
    QString object = name;
    int part = -1;
    // "X#1" on the text "Ilość alarmów / ilość godzin:" looks up X and takes part 1, counted from
    // 0, which ends as "ilość godzin". A name without "#" leaves part at -1 and keeps the whole
    // text.
    if (const qsizetype hash = name.indexOf(u'#'); hash > 0) {
        object = name.left(hash);
        part = name.mid(hash + 1).toInt();
    }
    QString text;
    QObject* control = named.value(object);
    if (const auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (const auto* group = qobject_cast<QGroupBox*>(control))
        text = group->title();
    else if (const auto* box = qobject_cast<QCheckBox*>(control))
        text = box->text();
    // value() gives an empty string for a part that does not exist, and caption() then leaves it
    // out.
    if (part >= 0) text = text.split(u'/').value(part);
    text = text.trimmed();
    // Trimmed before this, so that a colon followed by spaces is found, and again after it, for a
    // space that stood before the colon.
    if (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

QString caption(const Named& named, const QStringList& parts)
{
    // Empty parts are dropped, so a missing or blank label leaves no stray " / " in the caption.
    QStringList texts;
    for (const QString& part : parts)
        if (const QString text = captionPart(named, part); !text.isEmpty()) texts << text;
    return texts.join(QStringLiteral(" / "));
}

// The headers of the lines' page and of the reports' page, in the same order.
struct RowHeaders {
    // Goes into the field's key as it is; the other members are object names of labels, whose
    // texts become caption parts.
    const char* keyPrefix;
    const char* title;
    const char* active;
    const char* level;
    const char* delay;
    const char* second;
    const char* subsystem;
    const char* codes;
    std::array<const char*, RowGrid::PathGroups> groups;
    std::array<const char*, std::size_t{RowGrid::PathGroups} * RowGrid::PathNumbers> numbers;
};

constexpr RowHeaders LineHeaders{"line",
                                 "Title2L",
                                 "Label1",
                                 "Label2",
                                 "Label3",
                                 "Label4",
                                 "Label5",
                                 "Label6",
                                 {"Label7", "Label8", "Label9"},
                                 {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                                  "Label16", "Label17", "Label18"}};
constexpr RowHeaders ReportHeaders{"report",
                                   "Title3L",
                                   "Label21",
                                   "Label22",
                                   "Label23",
                                   "Label24",
                                   "Label25",
                                   "Label26",
                                   {"Label27", "Label28", "Label29"},
                                   {"Label30", "Label31", "Label32", "Label33", "Label34",
                                    "Label35", "Label36", "Label37", "Label38"}};

// Indexed by path group, in the same order as RowHeaders::groups. They become part of the field
// keys, by which comparisons match fields, so changing one here alone breaks the match.
constexpr std::array<const char*, RowGrid::PathGroups> PathKeys{"sms", "gprs", "phone"};

void addRow(std::vector<CatalogueField>& out, TForm1& form, const Named& named, int r)
{
    const RowGrid& g = form.rowGrid();
    const bool line = RowGrid::isLine(r);
    const RowHeaders& h = line ? LineHeaders : ReportHeaders;
    // Reports are numbered from 1 again: the first row after LastLine gives the key prefix
    // "report1." and the row label "TabSheet13Row1L".
    const int number = line ? r : r - RowGrid::LastLine;
    const QString rowName = line ? QStringLiteral("Lines18Row%1L").arg(number)
                                 : QStringLiteral("TabSheet13Row%1L").arg(number);
    const QString prefix = QStringLiteral("%1%2.").arg(QLatin1String(h.keyPrefix)).arg(number);
    const QCheckBox* active = g.ActiveFlag[r];
    auto add = [&](const char* key, QWidget* control, QStringList parts, KeyFilter filter = nullptr,
                   bool needsActive = true, bool number = false) {
        // The title is prepended last and so stands first: the caption reads title, row, column.
        // The label below skips the title with mid(1) and starts at the row.
        parts.prepend(rowName);
        parts.prepend(QString::fromLatin1(h.title));
        CatalogueField f;
        f.section = QStringLiteral("20/30");
        f.key = prefix + QLatin1String(key);
        f.caption = caption(named, parts);
        f.label = caption(named, parts.mid(1));
        f.control = control;
        // Only the pointer is kept; stored() reads the tick each time it is asked, so the
        // catalogue need not be rebuilt when a row is switched on or off.
        f.activeWhen = needsActive ? active : nullptr;
        f.keyFilter = filter;
        f.number = number;
        out.push_back(std::move(f));
    };
    using L = QStringList;
    // The flag does not depend on itself: it counts as stored even when unticked, otherwise the
    // row's being switched off could not be told.
    add("active", g.ActiveFlag[r], L{h.active}, nullptr, false);
    add("level", g.LevelChoice[r], L{h.level}, nullptr, true, true);
    add("delay", g.DelayTime[r], L{h.delay}, nullptr, true, true);
    add("second", g.SecondTime[r], L{h.second}, nullptr, true, true);
    add("subsystem", g.SubsystemNumber[r], L{h.subsystem}, nullptr, true, true);
    add("alarm_code", g.AlarmCode[r], L{h.codes, "Label19"}, hex_validate);
    add("restore_code", g.RestoreCode[r], L{h.codes, "Label20"}, hex_validate);
    if (line) {
        // Texts are stored whether the line is active or not.
        add("alarm_text", g.alarmText(r), L{"Label57", "Label58"}, msg_validate, false);
        add("restore_text", g.restoreText(r), L{"Label57", "Label59"}, msg_validate, false);
    }
    for (int group = 0; group < RowGrid::PathGroups; ++group)
        for (int b = 0; b < RowGrid::PathNumbers; ++b) {
            // Keys count from 1, indexes from 0. With three numbers to a group, group 1 and b 2
            // give the key part "gprs3" and index 5 of the numbers, which is Label15 for a line.
            const QByteArray key =
                QByteArray(PathKeys[std::size_t(group)]) + QByteArray::number(b + 1);
            // Path flags are read always but written only for an active row.
            add(key.constData(), g.pathFlag(group, b, r),
                L{h.groups[std::size_t(group)],
                  h.numbers[std::size_t(group) * RowGrid::PathNumbers + std::size_t(b)]});
        }
}

void addFields(std::vector<CatalogueField>& out, TForm1& form, const Named& named)
{
    for (const SectionTable* table : sectionTables())
        for (const TableField& n : table->fields) {
            if (n.isRows()) {
                // One table entry stands for the whole grid: its rows enter the catalogue at this
                // place in the table's order, lines and reports alike.
                for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
                    addRow(out, form, named, r);
                continue;
            }
            CatalogueField f;
            f.section = QString::fromLatin1(table->section);
            f.key = QString::fromLatin1(n.name);
            f.caption = caption(named, n.caption);
            // The label is the last caption part alone, the one nearest the field; the full
            // caption keeps the parts before it.
            f.label = caption(named, n.caption.mid(n.caption.size() - 1));
            f.control = &tableControl(form, n.name, QWidget::staticMetaObject);
            f.keyFilter = n.keyFilter;
            f.exitHandler = n.exitHandler;
            f.leaveRule = n.leaveRule;
            f.secret = n.secret;
            f.number = n.number;
            f.phone = n.phone;
            out.push_back(std::move(f));
        }
}

} // namespace

bool CatalogueField::stored() const
{
    // A field without an activating flag is always stored; one with a flag follows its present
    // state.
    return !activeWhen || activeWhen->isChecked();
}

bool CatalogueField::enabled() const
{
    return control->isEnabled();
}

std::vector<CatalogueField> fieldCatalogue(TForm1& form)
{
    std::vector<CatalogueField> out;
    addFields(out, form, namedControls(form));
    return out;
}

const CatalogueField* catalogueField(const std::vector<CatalogueField>& catalogue,
                                     const QWidget& control)
{
    // The focus may sit in a child of the field's control, such as the line edit inside an
    // editable combo box, so ancestors count too. A control outside the catalogue gives null.
    for (const CatalogueField& f : catalogue)
        if (f.control == &control || f.control->isAncestorOf(&control)) return &f;
    return nullptr;
}
