/*
 * Builds, once and at first use, the table that tells for each field its key, kind, cells and form
 * in the editor, and for each section the order in which its cells are accessed. Each section
 * function first adds its fields, in the editor's order, and then its steps, which name those
 * fields by key and become indices into the one field list. setForms() runs after all sections
 * because it finds fields by key and the rows' section by position. The public functions only read
 * the finished static.
 */
#include "model/FieldTable.h"

#include <QHash>
#include <array>

#include "image/CellMap.h"

namespace model
{

namespace
{

namespace object = cellmap::object;
namespace rows = cellmap::rows;
namespace gprs = cellmap::gprs;
namespace sms = cellmap::sms;
namespace service = cellmap::service;

// Rows are numbered through lines and reports together: 1 to 8 are lines, and row 9 is report1.
constexpr int LastLine = 8;
constexpr int ApnTerminator = 0xFF;
// Shares its index with PathTables: group 0 is sms, 1 gprs, 2 phone. Reordering one without the
// other would tie keys to the wrong cells.
const std::array<const char*, 3> PathGroupNames{"sms", "gprs", "phone"};
constexpr std::array<int, 3> PathTables{rows::SmsPathFlags, rows::GprsPathFlags,
                                        rows::PhonePathFlags};
// The masks of numbers 1, 2 and 3 within one cell, used both for a row's path flags and for the
// bases and phones in use.
constexpr std::array<int, 3> RowBits{0x01, 0x02, 0x04};

// Fields are referred to by their index in the vector, which stays right while the vector grows; a
// pointer taken during building would not. activity is indexed by row number from 1, and its
// element 0 stands for no row.
struct Table {
    std::vector<Field> fields;
    std::vector<Section> sections;
    QHash<QString, int> byKey;
    std::array<int, rows::RowCount + 1> activity{};
};

// Builds the sections one after the other: fields in the editor's order, steps in the order of
// cell accesses, each step naming fields by key.
class Builder
{
public:
    explicit Builder(Table& table) : t_(table) {}

    // Opens a section; the fields and steps added afterwards go to the last one opened, so this
    // has to come before any of them.
    void section(const char* name) { t_.sections.push_back({QString::fromLatin1(name), {}, {}}); }
    void field(const QString& key, FieldKind kind, int cell, int count = 1)
    {
        add(make(key, kind, cell, count));
    }
    // bit is a mask such as 0x04, not a bit's position. Row 0 means that the flag belongs to no
    // row.
    void flag(const QString& key, int cell, int bit, int row = 0)
    {
        Field f = make(key, FieldKind::Flag, cell, 1);
        f.bit = bit;
        f.row = row;
        add(std::move(f));
    }
    void rowField(const QString& key, FieldKind kind, int cell, int row)
    {
        Field f = make(key, kind, cell, 1);
        f.row = row;
        add(std::move(f));
    }
    // maxLength becomes the field's cell count, and the terminator is the byte that ends a shorter
    // text.
    void compact(const QString& key, int start, int maxLength, int terminator)
    {
        Field f = make(key, FieldKind::CompactText, start, maxLength);
        f.terminator = terminator;
        add(std::move(f));
    }
    // The keys have to be added as fields first: an unknown key is stored as -1, which users of
    // the steps would take for an index. row is the one whose activity the visit depends on, 0
    // where it depends on none.
    void step(std::initializer_list<QString> keys, Visit visit = Visit::Always, int row = 0)
    {
        Step s{{}, visit, row};
        for (const QString& key : keys)
            s.fields.push_back(t_.byKey.value(key, -1));
        t_.sections.back().steps.push_back(std::move(s));
    }

private:
    Field make(const QString& key, FieldKind kind, int cell, int count) const
    {
        Field f;
        f.key = key;
        f.section = t_.sections.back().name;
        f.kind = kind;
        f.cell = cell;
        f.count = count;
        return f;
    }
    void add(Field f)
    {
        // The size before the push is the index the new field will have.
        const int index = static_cast<int>(t_.fields.size());
        // Has to precede the move below, which empties f.key. A repeated key would redirect the
        // lookup to the later field, with both left in the list.
        t_.byKey.insert(f.key, index);
        t_.sections.back().fields.push_back(index);
        t_.fields.push_back(std::move(f));
    }
    Table& t_;
};

// Row 3 with "delay" gives "line3.delay"; row 9 gives "report1.delay", since 9 - 8 = 1.
QString rowKey(int r, const char* column)
{
    return r <= LastLine
               ? QStringLiteral("line%1.%2").arg(r).arg(QLatin1String(column))
               : QStringLiteral("report%1.%2").arg(r - LastLine).arg(QLatin1String(column));
}

// Row 10, group 1 and n = 2 give "report2.gprs2".
QString pathKey(int r, int group, int n)
{
    return rowKey(r, PathGroupNames[std::size_t(group)]) + QString::number(n);
}

void objectData(Builder& b)
{
    b.section("10");
    b.field(QStringLiteral("nob"), FieldKind::AsciiNumber, object::ObjectNumber.start,
            object::ObjectNumber.count);
    b.field(QStringLiteral("szi"), FieldKind::DigitNumber, object::InstallerCode.start,
            object::InstallerCode.count);
    b.flag(QStringLiteral("opc1_0"), object::Paths, object::PathSmsBit);
    b.flag(QStringLiteral("opc1_1"), object::Paths, object::PathGprsBit);
    b.flag(QStringLiteral("opc1_2"), object::Paths, object::PathPhoneBit);
    b.field(QStringLiteral("CFG1_RG"), FieldKind::Choice, object::WorkingMode);
    b.field(QStringLiteral("tw1_ME"), FieldKind::DecimalByte, object::OutputTime);

    b.step({QStringLiteral("nob")});
    // The three switches are bits of one cell, so they form one step and are written together.
    b.step({QStringLiteral("opc1_0"), QStringLiteral("opc1_1"), QStringLiteral("opc1_2")});
    b.step({QStringLiteral("CFG1_RG")});
    b.step({QStringLiteral("tw1_ME")});
    b.step({QStringLiteral("szi")});
}

// Has to stay the second section built, because setForms() reaches it as sections[1].
void linesAndReports(Builder& b)
{
    b.section("20/30");
    // The rows' fields, row by row, in the editor's order.
    for (int r = 1; r <= rows::RowCount; ++r) {
        // Row 0, though the cell is the row's own: the activity box must not depend on the
        // activity it sets.
        b.rowField(rowKey(r, "active"), FieldKind::NonZeroFlag, rows::rowCell(rows::Active, r), 0);
        b.rowField(rowKey(r, "level"), FieldKind::DecimalByte, rows::rowCell(rows::Level, r), r);
        b.rowField(rowKey(r, "delay"), FieldKind::DecimalByte, rows::rowCell(rows::Delay, r), r);
        b.rowField(rowKey(r, "second"), FieldKind::DecimalByte, rows::rowCell(rows::SecondTime, r),
                   r);
        b.rowField(rowKey(r, "subsystem"), FieldKind::DecimalByte,
                   rows::rowCell(rows::Subsystem, r), r);
        b.rowField(rowKey(r, "alarm_code"), FieldKind::HexByte, rows::rowCell(rows::AlarmCode, r),
                   r);
        b.rowField(rowKey(r, "restore_code"), FieldKind::HexByte,
                   rows::rowCell(rows::RestoreCode, r), r);
        // The texts are added without a row and their steps below use the default visit, so they
        // are read and written even while their line is inactive.
        if (r <= LastLine) {
            const cellmap::CellRange alarm = rows::alarmText(r);
            const cellmap::CellRange restore = rows::restoreText(r);
            b.field(rowKey(r, "alarm_text"), FieldKind::MessageText, alarm.start, alarm.count);
            b.field(rowKey(r, "restore_text"), FieldKind::MessageText, restore.start,
                    restore.count);
        }
        // The group picks the cell and n the bit: "line3.gprs2" is mask 0x02 in row 3's cell of
        // GprsPathFlags.
        for (int group = 0; group < 3; ++group)
            for (int n = 1; n <= 3; ++n)
                b.flag(pathKey(r, group, n), rows::rowCell(PathTables[std::size_t(group)], r),
                       RowBits[std::size_t(n - 1)], r);
    }
    // The position in this list is the number given to rateLimit(), so lim_a is limit 1 and lim_ts
    // limit 4. The same order serves the last steps below.
    const char* limits[] = {"lim_a", "lim_ta", "lim_s", "lim_ts"};
    for (int n = 1; n <= 4; ++n)
        b.field(QLatin1String(limits[n - 1]), FieldKind::BcdByte, rows::rateLimit(n));
    const std::array<std::pair<const char*, int>, 3> inUse{{{"baz_gprs%1_CB", rows::GprsBasesInUse},
                                                            {"baz_sms%1_CB", rows::SmsBasesInUse},
                                                            {"baz_tel%1_CB", rows::PhonesInUse}}};
    for (const auto& [name, cell] : inUse)
        for (int n = 1; n <= 3; ++n)
            b.flag(QString::fromLatin1(name).arg(n), cell, RowBits[std::size_t(n - 1)]);

    // The order of accesses: parameters, codes, texts, bases in use, path flags, limits.
    for (int r = 1; r <= rows::RowCount; ++r) {
        // The activity comes before the row's four parameters, whose visits depend on it.
        b.step({rowKey(r, "active")});
        for (const char* column : {"level", "delay", "second", "subsystem"})
            b.step({rowKey(r, column)}, Visit::WhileActive, r);
    }
    for (int r = 1; r <= rows::RowCount; ++r) {
        b.step({rowKey(r, "alarm_code")}, Visit::WhileActive, r);
        b.step({rowKey(r, "restore_code")}, Visit::WhileActive, r);
    }
    for (const char* text : {"alarm_text", "restore_text"})
        for (int line = 1; line <= LastLine; ++line)
            b.step({rowKey(line, text)});
    // Accessed in the order sms, gprs, tel, while the fields above stand as gprs, sms, tel. Each
    // group of three shares one cell and so makes one step.
    for (const char* name : {"baz_sms%1_CB", "baz_gprs%1_CB", "baz_tel%1_CB"}) {
        const QString n = QString::fromLatin1(name);
        b.step({n.arg(1), n.arg(2), n.arg(3)});
    }
    // Visited for inactive rows too when reading; only the writing depends on the row's activity.
    for (int r = 1; r <= rows::RowCount; ++r)
        for (int group = 0; group < 3; ++group)
            b.step({pathKey(r, group, 1), pathKey(r, group, 2), pathKey(r, group, 3)},
                   Visit::WrittenWhileActive, r);
    for (const char* limit : limits)
        b.step({QLatin1String(limit)});
}

void gprsPath(Builder& b)
{
    b.section("40");
    b.compact(QStringLiteral("apn_1"), gprs::Apn1.start, gprs::ApnMaxLength, ApnTerminator);
    b.compact(QStringLiteral("apn_2"), gprs::Apn2.start, gprs::ApnMaxLength, ApnTerminator);
    b.field(QStringLiteral("local1_ip"), FieldKind::IpAddress, gprs::terminalIp(1), gprs::IpSize);
    b.field(QStringLiteral("local2_ip"), FieldKind::IpAddress, gprs::terminalIp(2), gprs::IpSize);
    b.field(QStringLiteral("local_apn"), FieldKind::ItemIndex, gprs::TerminalApnChoice);
    for (int n = 1; n <= 3; ++n) {
        b.field(QStringLiteral("dest%1_ip").arg(n), FieldKind::IpAddress, gprs::baseIp(n),
                gprs::IpSize);
        b.field(QStringLiteral("dest%1_apn").arg(n), FieldKind::ItemIndex, gprs::baseApnChoice(n));
    }
    // An ItemNumber cell holds the number shown: the list runs from 3 to 15, so its first item is
    // stored as 3, not 0. local_apn and the bases' choices store the item's index instead.
    b.field(QStringLiteral("ilp_gprs"), FieldKind::ItemNumber, gprs::SendAttempts);
    b.field(QStringLiteral("okr_ping"), FieldKind::DecimalByte, gprs::PingPeriod);

    // Accesses follow another order than the fields: first the addresses, then the APN choices,
    // then the APN names and the two general values.
    b.step({QStringLiteral("local1_ip")});
    b.step({QStringLiteral("local2_ip")});
    for (int n = 1; n <= 3; ++n)
        b.step({QStringLiteral("dest%1_ip").arg(n)});
    b.step({QStringLiteral("local_apn")});
    for (int n = 1; n <= 3; ++n)
        b.step({QStringLiteral("dest%1_apn").arg(n)});
    b.step({QStringLiteral("apn_1")});
    b.step({QStringLiteral("apn_2")});
    b.step({QStringLiteral("okr_ping")});
    b.step({QStringLiteral("ilp_gprs")});
}

void smsPath(Builder& b)
{
    b.section("50");
    b.field(QStringLiteral("pbx_pin"), FieldKind::AsciiDigits, sms::Pin.start, sms::Pin.count);
    b.field(QStringLiteral("pbxc"), FieldKind::FixedText, sms::Centre.start, sms::Centre.count);
    for (int n = 1; n <= 3; ++n) {
        const cellmap::CellRange phone = sms::basePhone(n);
        b.field(QStringLiteral("pbx%1").arg(n), FieldKind::FixedText, phone.start, phone.count);
    }
    b.field(QStringLiteral("ilp_sgm"), FieldKind::ItemNumber, sms::SendAttempts);
    for (int n = 1; n <= 3; ++n) {
        const cellmap::CellRange phone = sms::userPhone(n);
        b.field(QStringLiteral("tl_%1").arg(n), FieldKind::FixedText, phone.start, phone.count);
    }
    b.field(QStringLiteral("typ_txt"), FieldKind::ItemIndex, sms::TextType);

    b.step({QStringLiteral("pbx_pin")});
    for (int n = 1; n <= 3; ++n)
        b.step({QStringLiteral("pbx%1").arg(n)});
    for (int n = 1; n <= 3; ++n)
        b.step({QStringLiteral("tl_%1").arg(n)});
    b.step({QStringLiteral("pbxc")});
    // The only step built with ReadMayFail; ilp_gprs, an ItemNumber as well, has the default
    // visit.
    b.step({QStringLiteral("ilp_sgm")}, Visit::ReadMayFail);
    b.step({QStringLiteral("typ_txt")});
}

void serviceData(Builder& b)
{
    b.section("60");
    for (int n = 1; n <= 3; ++n) {
        const cellmap::CellRange phone = service::phone(n);
        b.flag(QStringLiteral("w_tl_s%1_CB").arg(n), service::enabled(n), 0x01);
        b.field(QStringLiteral("tl_s%1_ME").arg(n), FieldKind::FixedText, phone.start, phone.count);
        b.field(QStringLiteral("ip_s%1_ME").arg(n), FieldKind::IpAddress, service::ip(n),
                cellmap::IpSize);
    }
    // Each flag has a cell given by its own number, so these are three steps, unlike the switches
    // that share a cell.
    for (int n = 1; n <= 3; ++n)
        b.step({QStringLiteral("w_tl_s%1_CB").arg(n)});
    for (int n = 1; n <= 3; ++n)
        b.step({QStringLiteral("tl_s%1_ME").arg(n)});
    for (int n = 1; n <= 3; ++n)
        b.step({QStringLiteral("ip_s%1_ME").arg(n)});
}

// The forms of the editor's fields: masks, list items and text lengths, as the window has them.
void setForms(Table& t)
{
    // Sets mask, items and length together, so a second call for the same key would clear what the
    // first one set. The key must exist: value() gives 0 for an unknown key, and the form would
    // land on field 0, nob.
    const auto form = [&t](const QString& key, const QString& mask, const QStringList& items = {},
                           int maxLength = 0) {
        Field& f = t.fields[std::size_t(t.byKey.value(key))];
        f.mask = mask;
        f.items = items;
        f.maxLength = maxLength;
    };
    const QString ip = QStringLiteral("!999.999.999.999;1;_");
    const QStringList apnChoice{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    // Both ends are included: numbers(2, 5) gives "2", "3", "4", "5".
    const auto numbers = [](int first, int last) {
        QStringList items;
        for (int n = first; n <= last; ++n)
            items << QString::number(n);
        return items;
    };
    form(QStringLiteral("nob"), QStringLiteral("!0000;0;_"));
    form(QStringLiteral("szi"), QStringLiteral("00000;0;_"));
    t.fields[std::size_t(t.byKey.value(QStringLiteral("szi")))].secret = true;
    form(QStringLiteral("CFG1_RG"), {}, {QStringLiteral("Terminal"), QStringLiteral("Centralka")});
    form(QStringLiteral("tw1_ME"), QStringLiteral("!999;0;_"));
    for (const char* limit : {"lim_a", "lim_ta", "lim_s", "lim_ts"})
        form(QLatin1String(limit), QStringLiteral("!00;0;_"));
    for (int r = 1; r <= rows::RowCount; ++r) {
        for (int i : t.sections[1].fields) {
            Field& f = t.fields[std::size_t(i)];
            // Passes over the fields of other rows and those of no row: activity boxes, message
            // texts, bases in use and limits get no start text here.
            if (f.row != r) continue;
            f.startText = f.kind == FieldKind::HexByte ? QStringLiteral("00") : QStringLiteral("0");
        }
        // Comes after the loop, which has just given the delay and the second time a plain "0".
        t.fields[std::size_t(t.byKey.value(rowKey(r, "delay")))].startText = QStringLiteral("020");
        t.fields[std::size_t(t.byKey.value(rowKey(r, "second")))].startText = QStringLiteral("000");
        form(rowKey(r, "level"), {}, numbers(0, 1));
        form(rowKey(r, "delay"), QStringLiteral("!000;0; "));
        form(rowKey(r, "second"), QStringLiteral("!000;0; "));
        form(rowKey(r, "subsystem"), {}, numbers(0, 8));
        form(rowKey(r, "alarm_code"), QStringLiteral("AA;0;"));
        form(rowKey(r, "restore_code"), QStringLiteral("AA;0;"));
        // Reports have no text fields, so without this test the lookup would fall back to field 0.
        if (r <= LastLine)
            for (const char* text : {"alarm_text", "restore_text"})
                form(rowKey(r, text), {}, {}, rows::TextLength);
    }
    for (const char* apn : {"apn_1", "apn_2"})
        form(QLatin1String(apn), {}, {}, gprs::ApnMaxLength);
    for (const char* address : {"local1_ip", "local2_ip", "dest1_ip", "dest2_ip", "dest3_ip",
                                "ip_s1_ME", "ip_s2_ME", "ip_s3_ME"})
        form(QLatin1String(address), ip);
    for (const char* choice : {"local_apn", "dest1_apn", "dest2_apn", "dest3_apn"})
        form(QLatin1String(choice), {}, apnChoice);
    form(QStringLiteral("ilp_gprs"), {}, numbers(3, 15));
    form(QStringLiteral("okr_ping"), QStringLiteral("999;0; "));
    form(QStringLiteral("pbx_pin"), QStringLiteral("!0000;0;_"));
    // pbxc has items but is a FixedText: its cells hold the characters of the number, not an
    // item's index.
    form(QStringLiteral("pbxc"), {},
         {QStringLiteral("48601000310"), QStringLiteral("48602951111"),
          QStringLiteral("48501200777")});
    for (const char* phone : {"pbx1", "pbx2", "pbx3", "tl_1", "tl_2", "tl_3"})
        form(QLatin1String(phone), QStringLiteral("00000000000;0;_"));
    form(QStringLiteral("ilp_sgm"), {}, numbers(2, 5));
    // The position of an item is the stored byte, 0 for the first and 1 for the second, so
    // swapping them would change what existing configurations mean.
    form(QStringLiteral("typ_txt"), {},
         {QStringLiteral("z numerem obiektu"), QStringLiteral("bez numeru obiektu")});
    for (const char* phone : {"tl_s1_ME", "tl_s2_ME", "tl_s3_ME"})
        form(QLatin1String(phone), QStringLiteral("000000000;0;_"));
}

// The functions called while building work on the table passed to them. They must not call
// fields() or fieldIndex(), which would enter this static's initialisation again before it has
// finished.
const Table& table()
{
    static const Table built = [] {
        Table t;
        Builder b(t);
        objectData(b);
        linesAndReports(b);
        gprsPath(b);
        smsPath(b);
        serviceData(b);
        setForms(t);
        for (int r = 1; r <= rows::RowCount; ++r)
            t.activity[std::size_t(r)] = t.byKey.value(rowKey(r, "active"), -1);
        return t;
    }();
    return built;
}

} // namespace

// The order is fixed once built, so an index found by fieldIndex() stays good for the whole run.
const std::vector<Field>& fields()
{
    return table().fields;
}

const std::vector<Section>& sections()
{
    return table().sections;
}

// Gives -1 for a key no field has; check it before using it as an index.
int fieldIndex(const QString& key)
{
    return table().byKey.value(key, -1);
}

// Rows count from 1; 0 and numbers beyond RowCount give -1. For row 9 the result is the index of
// "report1.active".
int activityField(int row)
{
    return row >= 1 && row <= rows::RowCount ? table().activity[std::size_t(row)] : -1;
}

} // namespace model
