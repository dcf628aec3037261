/*
 * Builds the ordered list of the form's editable fields, each with its section, key, caption and
 * control. A fixed table names the fields outside the row grid and marks the place where the
 * grid's rows go in; captions are put together from the texts of the form's own labels, groups and
 * boxes. fieldCatalogue indexes the controls by object name, walks the table, and last sets by key
 * what only a few fields need. The entries point at the form's live controls, so the list must not
 * be used once the form is gone.
 */
#include "cli/FieldCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QStringList>

#include "app/TForm1.h"
#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"
#include "ui_TForm1.h"

namespace
{

// A label's, group's or box's text as a caption part: trimmed, without its closing colon. A
// name ending in "#n" takes the n-th part of a text split at '/' ("Ilość alarmów / ilość
// godzin:").
// The form's controls by object name, looked up once: the captions need a few hundred lookups.
using Named = QHash<QString, QObject*>;

Named namedControls(const TForm1& form)
{
    Named named;
    // Unnamed children cannot be looked up and are left out. If two share a name, the one found
    // later replaces the earlier.
    for (QObject* child : form.findChildren<QObject*>())
        if (!child->objectName().isEmpty()) named.insert(child->objectName(), child);
    return named;
}

QString captionPart(const Named& named, const QString& name)
{
    QString object = name;
    int part = -1;
    // The part number is split off before the lookup, as the control's object name does not
    // contain it: "TabSheet2LimL#1" looks up "TabSheet2LimL" and takes part 1, counted from 0.
    if (const int hash = name.indexOf(u'#'); hash > 0) {
        object = name.left(hash);
        part = name.mid(hash + 1).toInt();
    }
    QString text;
    // An unknown name gives a null pointer, on which each cast below fails too; the text then
    // stays empty and caption() leaves the part out.
    QObject* control = named.value(object);
    if (const auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (const auto* group = qobject_cast<QGroupBox*>(control))
        text = group->title();
    else if (const auto* box = qobject_cast<QCheckBox*>(control))
        text = box->text();
    // "Ilość alarmów / ilość godzin:" gives "Ilość alarmów" for part 0 and "ilość godzin" for part
    // 1, once the blanks and the colon are gone. A part past the end is empty.
    if (part >= 0) text = text.split(u'/').value(part);
    text = text.trimmed();
    if (text.endsWith(u':')) text.chop(1);
    // Trimmed again for a blank that stood before the colon.
    return text.trimmed();
}

// Joins the parts from the outermost heading to the field's own label with " / ". Empty parts are
// skipped, so no doubled separator appears.
QString caption(const Named& named, const QStringList& parts)
{
    QStringList texts;
    for (const QString& part : parts)
        if (const QString text = captionPart(named, part); !text.isEmpty()) texts << text;
    return texts.join(QStringLiteral(" / "));
}

// A field outside the row grid: its control is found by its name.
struct NamedField {
    const char* section;
    // Serves both as the control's object name on the form and as the field's key, so renaming a
    // control changes its key as well.
    const char* name;
    // Object names of the controls whose texts make up the caption, outermost first.
    QStringList captionParts;
};

// Where the lines' and reports' rows come in the editor's order: the entry with no name.
constexpr const char* RowsHere = "";

// The fields outside the row grid in the editor's order, section by section.
const std::vector<NamedField>& namedFields()
{
    using L = QStringList;
    // The order here is the order of the catalogue. Each name must be that of a widget on the
    // form, apart from the RowsHere entry, which stands for all the grid's rows.
    static const std::vector<NamedField> fields{
        {"10", "nob", L{"Title1L", "nobL"}},
        {"10", "szi", L{"Title1L", "sziL"}},
        {"10", "opc1_0", L{"Title1L", "PathsGB", "opc1_0"}},
        {"10", "opc1_1", L{"Title1L", "PathsGB", "opc1_1"}},
        {"10", "opc1_2", L{"Title1L", "PathsGB", "opc1_2"}},
        {"10", "CFG1_RG", L{"Title1L", "CFG1_RG"}},
        {"10", "tw1_ME", L{"Title1L", "OutputsGB", "tw1_MEL"}},
        {"20/30", RowsHere, {}},
        {"20/30", "lim_a", L{"Title2L", "TabSheet2LimL#0"}},
        {"20/30", "lim_ta", L{"Title2L", "TabSheet2LimL#1"}},
        {"20/30", "lim_s", L{"Title3L", "TabSheet3LimL#0"}},
        {"20/30", "lim_ts", L{"Title3L", "TabSheet3LimL#1"}},
        {"20/30", "baz_gprs1_CB", L{"Title4L", "ParametryBazGB", "baz_gprs1L"}},
        {"20/30", "baz_gprs2_CB", L{"Title4L", "ParametryBazGB", "baz_gprs2L"}},
        {"20/30", "baz_gprs3_CB", L{"Title4L", "ParametryBazGB", "baz_gprs3L"}},
        {"20/30", "baz_sms1_CB", L{"Title5L", "ParametryStBazowejGB", "baz_sms1L"}},
        {"20/30", "baz_sms2_CB", L{"Title5L", "ParametryStBazowejGB", "baz_sms2L"}},
        {"20/30", "baz_sms3_CB", L{"Title5L", "ParametryStBazowejGB", "baz_sms3L"}},
        {"20/30", "baz_tel1_CB", L{"Title5L", "RozkazyUprTelGB", "baz_tel1L"}},
        {"20/30", "baz_tel2_CB", L{"Title5L", "RozkazyUprTelGB", "baz_tel2L"}},
        {"20/30", "baz_tel3_CB", L{"Title5L", "RozkazyUprTelGB", "baz_tel3L"}},
        {"40", "apn_1", L{"Title4L", "ParametryAPNowGB", "apn_1L"}},
        {"40", "apn_2", L{"Title4L", "ParametryAPNowGB", "apn_2L"}},
        {"40", "local1_ip", L{"Title4L", "TerminalGB", "local1_ipL"}},
        {"40", "local2_ip", L{"Title4L", "TerminalGB", "local2_ipL"}},
        {"40", "local_apn", L{"Title4L", "TerminalGB", "local_apnL"}},
        {"40", "dest1_ip", L{"Title4L", "ParametryBazGB", "baz_gprs1L", "ParametryBazIPL"}},
        {"40", "dest1_apn", L{"Title4L", "ParametryBazGB", "baz_gprs1L", "ParametryBazAPNL"}},
        {"40", "dest2_ip", L{"Title4L", "ParametryBazGB", "baz_gprs2L", "ParametryBazIPL"}},
        {"40", "dest2_apn", L{"Title4L", "ParametryBazGB", "baz_gprs2L", "ParametryBazAPNL"}},
        {"40", "dest3_ip", L{"Title4L", "ParametryBazGB", "baz_gprs3L", "ParametryBazIPL"}},
        {"40", "dest3_apn", L{"Title4L", "ParametryBazGB", "baz_gprs3L", "ParametryBazAPNL"}},
        {"40", "ilp_gprs", L{"Title4L", "ParametryOgolneGB", "ilp_gprsL"}},
        {"40", "okr_ping", L{"Title4L", "ParametryOgolneGB", "okr_pingL"}},
        {"50", "pbx_pin", L{"Title1L", "pbx_pinL"}},
        {"50", "pbxc", L{"Title5L", "ParametryObiektuGB", "pbxcL"}},
        {"50", "pbx1", L{"Title5L", "ParametryStBazowejGB", "baz_sms1L"}},
        {"50", "pbx2", L{"Title5L", "ParametryStBazowejGB", "baz_sms2L"}},
        {"50", "pbx3", L{"Title5L", "ParametryStBazowejGB", "baz_sms3L"}},
        {"50", "ilp_sgm", L{"Title5L", "ParametryOgolneSMSGB", "ilp_sgmL"}},
        {"50", "tl_1", L{"Title5L", "RozkazyUprTelGB", "baz_tel1L"}},
        {"50", "tl_2", L{"Title5L", "RozkazyUprTelGB", "baz_tel2L"}},
        {"50", "tl_3", L{"Title5L", "RozkazyUprTelGB", "baz_tel3L"}},
        {"50", "typ_txt", L{"Title5L", "ParametryTelKomGB", "typ_txtL"}},
        {"60", "w_tl_s1_CB", L{"Title8L", "DaneSerwisantowGB", "Programator1L"}},
        {"60", "tl_s1_ME", L{"Title8L", "DaneSerwisantowGB", "Programator1L", "tl_sHeadL"}},
        {"60", "ip_s1_ME", L{"Title8L", "DaneSerwisantowGB", "Programator1L", "ip_sHeadL"}},
        {"60", "w_tl_s2_CB", L{"Title8L", "DaneSerwisantowGB", "Programator2L"}},
        {"60", "tl_s2_ME", L{"Title8L", "DaneSerwisantowGB", "Programator2L", "tl_sHeadL"}},
        {"60", "ip_s2_ME", L{"Title8L", "DaneSerwisantowGB", "Programator2L", "ip_sHeadL"}},
        {"60", "w_tl_s3_CB", L{"Title8L", "DaneSerwisantowGB", "Programator3L"}},
        {"60", "tl_s3_ME", L{"Title8L", "DaneSerwisantowGB", "Programator3L", "tl_sHeadL"}},
        {"60", "ip_s3_ME", L{"Title8L", "DaneSerwisantowGB", "Programator3L", "ip_sHeadL"}},
    };
    return fields;
}

// The headers of the lines' page and of the reports' page, in the same order.
struct RowHeaders {
    // Starts the keys of the page's rows, as in "line3.level"; the other members are object names
    // of header labels, not their texts.
    const char* keyPrefix;
    const char* title;
    const char* active;
    const char* level;
    const char* delay;
    const char* second;
    const char* subsystem;
    const char* codes;
    std::array<const char*, RowGrid::PathGroups> groups;
    // Flat, group after group: number b of a group is at group * PathNumbers + b. With three
    // numbers to a group, group 1 and b 2 give index 5, "Label15" for lines and "Label35" for
    // reports.
    std::array<const char*, RowGrid::PathGroups * RowGrid::PathNumbers> numbers;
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

// The same index picks the key here, the heading in RowHeaders::groups and the flag in the grid,
// so the three orders must agree.
constexpr std::array<const char*, RowGrid::PathGroups> PathKeys{"sms", "gprs", "phone"};

// Appends the fields of grid row r, a line or a report. Both kinds have the same columns, apart
// from the two texts that only lines have, so one routine serves them with different headers and
// key prefixes.
void addRow(std::vector<CatalogueField>& out, TForm1& form, const Named& named, int r)
{
    const RowGrid& g = form.rowGrid();
    const bool line = RowGrid::isLine(r);
    const RowHeaders& h = line ? LineHeaders : ReportHeaders;
    // Reports follow the lines in the grid but are numbered from 1 on their own page: row LastLine
    // + 1 is report 1, with keys starting "report1.".
    const int number = line ? r : r - RowGrid::LastLine;
    const QString rowName = line ? QStringLiteral("Lines18Row%1L").arg(number)
                                 : QStringLiteral("TabSheet13Row%1L").arg(number);
    const QString prefix = QStringLiteral("%1%2.").arg(QLatin1String(h.keyPrefix)).arg(number);
    const QCheckBox* active = g.ActiveFlag[r];
    // Takes the parts by value, as it adds to them. needsActive is false for a field that is
    // stored whatever the row's active box says.
    auto add = [&](const char* key, QWidget* control, QStringList parts, KeyFilter filter = nullptr,
                   bool needsActive = true) {
        parts.prepend(rowName);
        // Prepended last so that it comes first: the caption reads page title, row name, column
        // headers.
        parts.prepend(QString::fromLatin1(h.title));
        CatalogueField f;
        f.section = QStringLiteral("20/30");
        f.key = prefix + QLatin1String(key);
        f.caption = caption(named, parts);
        f.control = control;
        // Null means stored unconditionally; otherwise stored() asks this box each time it is
        // called, so ticking it later takes effect without a new catalogue.
        f.activeWhen = needsActive ? active : nullptr;
        f.keyFilter = filter;
        out.push_back(std::move(f));
    };
    using L = QStringList;
    // The active box must not depend on itself, or an inactive row would count its own flag as not
    // stored.
    add("active", g.ActiveFlag[r], L{h.active}, nullptr, false);
    add("level", g.LevelChoice[r], L{h.level});
    add("delay", g.DelayTime[r], L{h.delay});
    add("second", g.SecondTime[r], L{h.second});
    add("subsystem", g.SubsystemNumber[r], L{h.subsystem});
    // "Label19" and "Label20" are the sub-headers for both pages, so they are not part of
    // RowHeaders; only the heading above them differs.
    add("alarm_code", g.AlarmCode[r], L{h.codes, "Label19"}, hex_validate);
    add("restore_code", g.RestoreCode[r], L{h.codes, "Label20"}, hex_validate);
    if (line) {
        // Texts are stored whether the line is active or not.
        add("alarm_text", g.alarmText(r), L{"Label57", "Label58"}, msg_validate, false);
        add("restore_text", g.restoreText(r), L{"Label57", "Label59"}, msg_validate, false);
    }
    for (int group = 0; group < RowGrid::PathGroups; ++group)
        for (int b = 0; b < RowGrid::PathNumbers; ++b) {
            // Keys count from 1 where b counts from 0: group 0 with b 0 is "sms1". The array is a
            // local because add() reads its characters through a bare pointer during the call.
            const QByteArray key =
                QByteArray(PathKeys[std::size_t(group)]) + QByteArray::number(b + 1);
            // Path flags are read always but written only for an active row.
            add(key.constData(), g.pathFlag(group, b, r),
                L{h.groups[std::size_t(group)],
                  h.numbers[std::size_t(group * RowGrid::PathNumbers + b)]});
        }
}

void addFields(std::vector<CatalogueField>& out, TForm1& form, const Named& named)
{
    for (const NamedField& n : namedFields()) {
        // The placeholder has no control of its own: it is replaced by the grid's rows from
        // FirstRow to LastRow, which keeps them in their place among the section's fields.
        if (n.name[0] == RowsHere[0]) {
            for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
                addRow(out, form, named, r);
            continue;
        }
        CatalogueField f;
        f.section = QString::fromLatin1(n.section);
        f.key = QString::fromLatin1(n.name);
        f.caption = caption(named, n.captionParts);
        f.control = qobject_cast<QWidget*>(named.value(f.key));
        // Catches a table name that matches no widget; Q_ASSERT is checked in debug builds only.
        Q_ASSERT(f.control);
        out.push_back(std::move(f));
    }
}

} // namespace

// Tells whether the field's value counts in the configuration as the form stands now; a field
// without an activeWhen box is stored in any case.
bool CatalogueField::stored() const
{
    return !activeWhen || activeWhen->isChecked();
}

// Qt also reports a control as disabled while a parent widget is, so a disabled group or page
// shows here too.
bool CatalogueField::enabled() const
{
    return control->isEnabled();
}

std::vector<CatalogueField> fieldCatalogue(TForm1& form)
{
    std::vector<CatalogueField> out;
    addFields(out, form, namedControls(form));
    for (CatalogueField& f : out) {
        // Row keys start with "line" or "report", so only the named field can match.
        if (f.key == QLatin1String("szi")) f.secret = true;
        // The address fields are named in two ways: "local1_ip" and "dest1_ip" match by their
        // ending, "ip_s1_ME" by its beginning. They all get the same exit handler.
        if (f.key.endsWith(QLatin1String("_ip")) || f.key.startsWith(QLatin1String("ip_s")))
            f.exitHandler = local_ipExit;
    }
    return out;
}
