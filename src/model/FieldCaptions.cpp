/*
 * Composes the captions of the editor's fields from catalogue texts and looks them up by field
 * key. A fixed table describes the fields outside the rows, while those of the line and report
 * rows are generated by combining row names with column headers. composed() merges both into a
 * list of keys in the editor's order and a hash from key to caption. This happens once, on the
 * first request, and both public functions read that one result.
 */
#include "model/FieldCaptions.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "base/Messages.h"

namespace model
{

namespace
{

namespace t = texts;

// The first rows are the lines, each named by its number; the reports' rows have names.
constexpr int LineCount = 8;
// The bases or phones under each path group of a row.
constexpr int PathNumbers = 3;

// A part of a caption: a catalogue text, with its %1 filled in by the number when it has one.
struct Part {
    // Not explicit: a table names a text without a number as the text alone.
    Part(const QString& text, int number = 0) : text(&text), number(number) {}
    // Points at the caller's text and does not copy it, so a Part may only be made from a text
    // that outlives it, as the catalogue's do; a temporary string would leave it dangling.
    const QString* text;
    int number;

    // Number 0 means "no number" and leaves the text as it is, which is why rows, bases and phones
    // are counted from 1.
    QString shown() const { return number > 0 ? text->arg(number) : *text; }
};

using Parts = std::vector<Part>;

// Joins the half-open range [from, to), so a caller drops leading parts by moving `from`: from
// begin() + 1 the page's title is gone.
QString joined(Parts::const_iterator from, Parts::const_iterator to,
               const QString& separator = QStringLiteral(" / "))
{
    QStringList texts;
    for (auto p = from; p != to; ++p)
        texts << p->shown();
    return texts.join(separator);
}

// Used for the third form of a caption, where a row's name and a column's headers read as one
// name; the other two forms keep the slash.
const QString NameSeparator = QStringLiteral(", ");

// A field outside the rows: its key and its caption's parts, the page's title first and its own
// label last. A field without a key stands where the rows of lines and reports come.
struct Field {
    // This Field is local to the captions and is not the one with kinds and cells that
    // EditorTexts.cpp reads. The key is what ties the two together, so its spelling must match
    // exactly.
    const char* key;
    Parts parts;
};

// The order of the entries is the order fieldCaptionKeys() reports. An entry with a key needs at
// least one part, because composed() takes the last one as the label. Keys must be unique but
// captions need not be: "baz_sms1_CB" and "pbx1" share one, as a tick box and the number it
// belongs to.
const std::vector<Field>& fields()
{
    static const std::vector<Field> table{
        {"nob", {t::CaptionObjectData, t::CaptionObjectNumber}},
        {"szi", {t::CaptionObjectData, t::CaptionInstallerCode}},
        {"opc1_0", {t::CaptionObjectData, t::CaptionPaths, t::CaptionSmsPath}},
        {"opc1_1", {t::CaptionObjectData, t::CaptionPaths, t::CaptionGprsPath}},
        {"opc1_2", {t::CaptionObjectData, t::CaptionPaths, t::CaptionPhonePath}},
        {"CFG1_RG", {t::CaptionObjectData, t::CaptionWorkingMode}},
        {"tw1_ME", {t::CaptionObjectData, t::CaptionOutputs, t::CaptionOutputTime}},
        {nullptr, {}}, // the rows of lines and reports
        {"lim_a", {t::CaptionLines, t::CaptionAlarmLimit}},
        {"lim_ta", {t::CaptionLines, t::CaptionLimitHours}},
        {"lim_s", {t::CaptionReports, t::CaptionReportLimit}},
        {"lim_ts", {t::CaptionReports, t::CaptionLimitHours}},
        {"baz_gprs1_CB", {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase1}},
        {"baz_gprs2_CB", {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase2}},
        {"baz_gprs3_CB", {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase3}},
        {"baz_sms1_CB", {t::CaptionSms, t::CaptionSmsBases, {t::CaptionSmsBase, 1}}},
        {"baz_sms2_CB", {t::CaptionSms, t::CaptionSmsBases, {t::CaptionSmsBase, 2}}},
        {"baz_sms3_CB", {t::CaptionSms, t::CaptionSmsBases, {t::CaptionSmsBase, 3}}},
        {"baz_tel1_CB", {t::CaptionSms, t::CaptionUserPhones, {t::CaptionUserPhone, 1}}},
        {"baz_tel2_CB", {t::CaptionSms, t::CaptionUserPhones, {t::CaptionUserPhone, 2}}},
        {"baz_tel3_CB", {t::CaptionSms, t::CaptionUserPhones, {t::CaptionUserPhone, 3}}},
        {"apn_1", {t::CaptionGprs, t::CaptionApnNames, {t::CaptionApn, 1}}},
        {"apn_2", {t::CaptionGprs, t::CaptionApnNames, {t::CaptionApn, 2}}},
        {"local1_ip", {t::CaptionGprs, t::CaptionTerminal, {t::CaptionApnIp, 1}}},
        {"local2_ip", {t::CaptionGprs, t::CaptionTerminal, {t::CaptionApnIp, 2}}},
        {"local_apn", {t::CaptionGprs, t::CaptionTerminal, t::CaptionMainApn}},
        {"dest1_ip", {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase1, t::CaptionBaseIp}},
        {"dest1_apn",
         {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase1, t::CaptionBaseApn}},
        {"dest2_ip", {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase2, t::CaptionBaseIp}},
        {"dest2_apn",
         {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase2, t::CaptionBaseApn}},
        {"dest3_ip", {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase3, t::CaptionBaseIp}},
        {"dest3_apn",
         {t::CaptionGprs, t::CaptionGprsBases, t::CaptionGprsBase3, t::CaptionBaseApn}},
        {"ilp_gprs", {t::CaptionGprs, t::CaptionGprsGeneral, t::CaptionGprsAttempts}},
        {"okr_ping", {t::CaptionGprs, t::CaptionGprsGeneral, t::CaptionPingPeriod}},
        // The PIN's label is on the object's page.
        {"pbx_pin", {t::CaptionObjectData, t::CaptionPin}},
        {"pbxc", {t::CaptionSms, t::CaptionSmsParameters, t::CaptionSmsCentre}},
        {"pbx1", {t::CaptionSms, t::CaptionSmsBases, {t::CaptionSmsBase, 1}}},
        {"pbx2", {t::CaptionSms, t::CaptionSmsBases, {t::CaptionSmsBase, 2}}},
        {"pbx3", {t::CaptionSms, t::CaptionSmsBases, {t::CaptionSmsBase, 3}}},
        {"ilp_sgm", {t::CaptionSms, t::CaptionSmsGeneral, t::CaptionSmsAttempts}},
        {"tl_1", {t::CaptionSms, t::CaptionUserPhones, {t::CaptionUserPhone, 1}}},
        {"tl_2", {t::CaptionSms, t::CaptionUserPhones, {t::CaptionUserPhone, 2}}},
        {"tl_3", {t::CaptionSms, t::CaptionUserPhones, {t::CaptionUserPhone, 3}}},
        {"typ_txt", {t::CaptionSms, t::CaptionPhoneSettings, t::CaptionSmsTexts}},
        {"w_tl_s1_CB", {t::CaptionService, t::CaptionServicemen, {t::CaptionProgrammer, 1}}},
        {"tl_s1_ME",
         {t::CaptionService,
          t::CaptionServicemen,
          {t::CaptionProgrammer, 1},
          t::CaptionServicePhone}},
        {"ip_s1_ME",
         {t::CaptionService, t::CaptionServicemen, {t::CaptionProgrammer, 1}, t::CaptionServiceIp}},
        {"w_tl_s2_CB", {t::CaptionService, t::CaptionServicemen, {t::CaptionProgrammer, 2}}},
        {"tl_s2_ME",
         {t::CaptionService,
          t::CaptionServicemen,
          {t::CaptionProgrammer, 2},
          t::CaptionServicePhone}},
        {"ip_s2_ME",
         {t::CaptionService, t::CaptionServicemen, {t::CaptionProgrammer, 2}, t::CaptionServiceIp}},
        {"w_tl_s3_CB", {t::CaptionService, t::CaptionServicemen, {t::CaptionProgrammer, 3}}},
        {"tl_s3_ME",
         {t::CaptionService,
          t::CaptionServicemen,
          {t::CaptionProgrammer, 3},
          t::CaptionServicePhone}},
        {"ip_s3_ME",
         {t::CaptionService, t::CaptionServicemen, {t::CaptionProgrammer, 3}, t::CaptionServiceIp}},
    };
    return table;
}

// A column of the rows: the key after the row's, and the headers over it.
struct Column {
    // What follows the dot in a row field's key, such as "alarm_code" in "line3.alarm_code".
    QString key;
    Parts headers;
};

// The columns of the lines' rows or of the reports', in the editor's order.
std::vector<Column> rowColumns(bool lines)
{
    const QString& codes = lines ? t::CaptionLineCodes : t::CaptionReportCodes;
    std::vector<Column> columns{
        {QStringLiteral("active"), {lines ? t::CaptionLineActive : t::CaptionReportActive}},
        {QStringLiteral("level"), {t::CaptionLevel}},
        {QStringLiteral("delay"), {t::CaptionDelay}},
        {QStringLiteral("second"), {lines ? t::CaptionLineSecond : t::CaptionReportSecond}},
        {QStringLiteral("subsystem"), {t::CaptionSubsystem}},
        {QStringLiteral("alarm_code"), {codes, t::CaptionAlarm}},
        {QStringLiteral("restore_code"), {codes, t::CaptionRestore}},
    };
    // Only lines have the two message texts, so a line gets 7 + 2 + 9 = 18 columns and a report 7
    // + 9 = 16.
    if (lines) {
        columns.push_back({QStringLiteral("alarm_text"), {t::CaptionGsmTexts, t::CaptionAlarm}});
        columns.push_back(
            {QStringLiteral("restore_text"), {t::CaptionGsmTexts, t::CaptionRestore}});
    }
    // Each path group over its three numbers.
    const struct {
        // The column key is this prefix and a number, "sms1" to "phone3". Enabling.cpp recognises
        // a path column by the same prefixes, so they have to change together.
        const char* key;
        const QString& group;
        const QString& number;
    } paths[] = {{"sms", t::CaptionSmsPath, t::CaptionPathBase},
                 {"gprs", t::CaptionGprsPath, t::CaptionPathBase},
                 {"phone", t::CaptionPhoneColumn, t::CaptionPathPhone}};
    // The group is the outer loop, so the order is sms1, sms2, sms3, gprs1 and so on.
    for (const auto& path : paths)
        for (int n = 1; n <= PathNumbers; ++n)
            columns.push_back(
                {QLatin1String(path.key) + QString::number(n), {path.group, {path.number, n}}});
    // A report gets a caption for "level" as well, although Enabling.cpp never lets that column be
    // edited in a report: captions do not depend on what is enabled.
    return columns;
}

// A page of rows: the keys' prefix, the page's title and each row's name.
struct RowPage {
    const char* keyPrefix;
    const QString& title;
    bool lines;
    // The position gives the row its number in the key: the first entry is row 1.
    Parts rows;
};

struct Captions {
    QStringList keys;
    QHash<QString, FieldCaption> byKey;

    // The one place that fills both containers, which keeps them in step. A key added twice would
    // stand twice in `keys`, while the hash would keep only the later caption.
    void add(const QString& key, const FieldCaption& caption)
    {
        keys << key;
        byKey.insert(key, caption);
    }

    void addRows(const RowPage& page)
    {
        const std::vector<Column> columns = rowColumns(page.lines);
        // r counts from 0 and the keys from 1, so r = 2 on the lines' page gives the prefix
        // "line3.".
        for (std::size_t r = 0; r < page.rows.size(); ++r) {
            const QString prefix =
                QStringLiteral("%1%2.").arg(QLatin1String(page.keyPrefix)).arg(r + 1);
            for (const Column& column : columns) {
                Parts parts{page.title, page.rows[r]};
                parts.insert(parts.end(), column.headers.begin(), column.headers.end());
                // The three forms are the whole path, the path without the page's title, and the
                // same parts joined by commas. They are filled in by position, so their order must
                // follow FieldCaption's members.
                add(prefix + column.key,
                    {joined(parts.begin(), parts.end()), joined(parts.begin() + 1, parts.end()),
                     joined(parts.begin() + 1, parts.end(), NameSeparator)});
            }
        }
    }
};

Captions composed()
{
    Captions all;
    for (const Field& f : fields()) {
        // The entry without a key is replaced by the rows: 8 lines of 18 columns and 7 reports of
        // 16, 256 captions in all. Moving that entry in the table moves them all.
        if (!f.key) {
            Parts lines;
            for (int n = 1; n <= LineCount; ++n)
                lines.push_back({t::CaptionLine, n});
            all.addRows({"line", t::CaptionLines, true, lines});
            // The order of the names fixes the keys "report1" to "report7", and Enabling.cpp gives
            // its rules by those same keys. Swapping two names would caption the wrong row.
            all.addRows({"report",
                         t::CaptionReports,
                         false,
                         {t::CaptionTamperRow, t::CaptionGprsTestRow, t::CaptionSmsTestRow,
                          t::CaptionCallTestRow, t::CaptionGprsLogRow, t::CaptionBatteryRow,
                          t::CaptionServiceRow}});
            continue;
        }
        // Below the page's title and its group's, what stands beside the field: its label, or a
        // row's name and a column's.
        const auto beside =
            f.parts.begin() + std::min<std::ptrdiff_t>(2, std::ptrdiff_t(f.parts.size()) - 1);
        // Here the second form is the label alone. The third starts at the third part, or at the
        // last one when there are fewer: "nob" with two parts gives its label, "dest1_ip" with
        // four gives the base and its IP, joined by a comma.
        all.add(QLatin1String(f.key),
                {joined(f.parts.begin(), f.parts.end()), joined(f.parts.end() - 1, f.parts.end()),
                 joined(beside, f.parts.end(), NameSeparator)});
    }
    return all;
}

const Captions& captions()
{
    // Built on the first call and constant from then on, so the pointers and references handed out
    // below stay valid until the program ends.
    static const Captions all = composed();
    return all;
}

} // namespace

// Returns null for a key without a caption, so the caller must check. The match is exact, case
// included, and a row's field needs its full key, such as "line3.delay".
const FieldCaption* fieldCaption(const QString& key)
{
    const auto& byKey = captions().byKey;
    const auto found = byKey.constFind(key);
    return found == byKey.constEnd() ? nullptr : &*found;
}

// The table's order with the rows' keys in their place, which the hash alone could not give.
const QStringList& fieldCaptionKeys()
{
    return captions().keys;
}

} // namespace model
