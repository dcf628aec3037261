#include "model/Enabling.h"

#include <array>

#include "image/CellMap.h"
#include "model/Configuration.h"
#include "model/FieldTable.h"

namespace model
{

namespace
{

enum Path : int { Sms, Gprs, Phone, PathCount };
using Paths = std::array<bool, PathCount>;
constexpr int AllPaths = (1 << Sms) | (1 << Gprs) | (1 << Phone);

// The switch of each path on the object-data page, and the column prefix of a row's three
// flags for it ("sms1".."sms3").
constexpr std::array<const char*, PathCount> PathSwitches{"opc1_0", "opc1_1", "opc1_2"};
constexpr std::array<const char*, PathCount> PathColumns{"sms", "gprs", "phone"};

// A modem type that cannot use two paths together: the window keeps the first and switches
// the second off.
struct ModemRule {
    int modem;
    Path kept;
    Path switchedOff;
};
constexpr std::array<ModemRule, 1> ModemRules{{{EnforaModem, Gprs, Phone}}};

// The fields a path switch governs outside the rows: a whole section (its page), and keys in
// which "%1" stands for 1, 2 and 3.
struct SwitchRule {
    Path path;
    const char* section;
    std::vector<const char*> keys;
};

const std::vector<SwitchRule>& switchRules()
{
    static const std::vector<SwitchRule> rules{
        // The SMS bases and the SMS attempts; the SMS centre is governed by no switch.
        {Sms, nullptr, {"pbx%1", "baz_sms%1_CB", "ilp_sgm"}},
        // The whole GPRS page, the bases in use on it included.
        {Gprs, "40", {"baz_gprs%1_CB"}},
        // The users' phones and the form of their messages.
        {Phone, nullptr, {"tl_%1", "baz_tel%1_CB", "typ_txt"}},
    };
    return rules;
}

// What a report row keeps: the columns its kind hides (never editable) and the paths its own
// activity box lets it flag. A line hides nothing and flags every path.
struct ReportKind {
    const char* row;
    std::vector<const char*> hidden;
    int paths;
};

const std::vector<ReportKind>& reportKinds()
{
    static const std::vector<ReportKind> kinds{
        {"report1", {"level", "second"}, AllPaths},
        {"report2", {"level", "delay", "restore_code"}, 1 << Gprs},
        {"report3", {"level", "delay", "restore_code"}, 1 << Sms},
        {"report4",
         {"level", "delay", "subsystem", "alarm_code", "restore_code"},
         (1 << Sms) | (1 << Phone)},
        {"report5", {"level", "delay", "alarm_code"}, AllPaths},
        {"report6", {"level", "delay"}, AllPaths},
        {"report7", {"level", "delay"}, AllPaths},
    };
    return kinds;
}

// What one field's enabling depends on; all of it must hold.
struct Needs {
    int path = -1;      // this path switch is on
    int row = 0;        // this row is active
    bool never = false; // a column or path the field's report does not have
};

bool matches(const QString& key, const char* pattern)
{
    const QString p = QLatin1String(pattern);
    if (!p.contains(QLatin1String("%1"))) return key == p;
    for (int n = 1; n <= 3; ++n)
        if (key == p.arg(n)) return true;
    return false;
}

// A row field's key is its row's name, a dot and its column ("line3.alarm_text"); the rows'
// names come from their activity boxes' keys.
int rowOf(const QString& key, QString& column)
{
    for (int r = 1; r <= cellmap::rows::RowCount; ++r) {
        const QString& active = fields()[std::size_t(activityField(r))].key;
        const QString prefix = active.left(active.indexOf(u'.') + 1);
        if (key.startsWith(prefix)) {
            column = key.mid(prefix.size());
            return r;
        }
    }
    return 0;
}

const ReportKind* reportKindOf(const QString& key)
{
    for (const ReportKind& kind : reportKinds())
        if (key.startsWith(QLatin1String(kind.row) + u'.')) return &kind;
    return nullptr;
}

Needs rowNeeds(const QString& key)
{
    Needs needs;
    QString column;
    const int row = rowOf(key, column);
    if (row == 0) return needs;
    // The activity box itself stays editable.
    if (column != QLatin1String("active")) needs.row = row;
    const ReportKind* kind = reportKindOf(key);
    for (int g = 0; g < PathCount; ++g)
        if (column.startsWith(QLatin1String(PathColumns[std::size_t(g)]))) {
            needs.path = g;
            if (kind && (kind->paths & (1 << g)) == 0) needs.never = true;
        }
    if (kind)
        for (const char* hidden : kind->hidden)
            if (column == QLatin1String(hidden)) needs.never = true;
    return needs;
}

// Every field's needs, from the rules above, in fields() order.
const std::vector<Needs>& fieldNeeds()
{
    static const std::vector<Needs> built = [] {
        std::vector<Needs> out;
        for (const Field& f : fields()) {
            Needs needs = rowNeeds(f.key);
            for (const SwitchRule& rule : switchRules()) {
                bool governed = rule.section && f.section == QLatin1String(rule.section);
                for (const char* key : rule.keys)
                    governed = governed || matches(f.key, key);
                if (governed) needs.path = rule.path;
            }
            out.push_back(needs);
        }
        return out;
    }();
    return built;
}

bool on(const Configuration& config, const char* key)
{
    return config.value(fieldIndex(QLatin1String(key))) != QByteArray(1, '\0');
}

Paths storedPaths(const Configuration& config)
{
    Paths paths{};
    for (int g = 0; g < PathCount; ++g)
        paths[std::size_t(g)] = on(config, PathSwitches[std::size_t(g)]);
    return paths;
}

// The paths as the window leaves them after the modem type's rule.
Paths shownPaths(const Configuration& config, int modemType)
{
    Paths paths = storedPaths(config);
    for (const ModemRule& rule : ModemRules)
        if (rule.modem == modemType && paths[rule.kept]) paths[rule.switchedOff] = false;
    return paths;
}

bool rowIsActive(const Configuration& config, int row)
{
    return config.cells()[std::size_t(fields()[std::size_t(activityField(row))].cell)] != 0;
}

} // namespace

std::vector<bool> enabledFields(const Configuration& config, int modemType)
{
    const Paths paths = shownPaths(config, modemType);
    std::vector<bool> out;
    for (const Needs& needs : fieldNeeds())
        out.push_back(!needs.never && (needs.path < 0 || paths[std::size_t(needs.path)]) &&
                      (needs.row == 0 || rowIsActive(config, needs.row)));
    return out;
}

bool windowTurnsPhonePathOff(const Configuration& config, int modemType)
{
    return storedPaths(config)[Phone] && !shownPaths(config, modemType)[Phone];
}

} // namespace model
