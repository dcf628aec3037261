// The site register's store: the journal of entries (never changed or deleted; notes are added
// beside them) and the objects they concern, in one SQLite file (the default, made on first use)
// or in a PostgreSQL database a team shares. The store creates its schema where there is none and
// refuses one a newer program made.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "register/RegisterEntry.h"

namespace siteregister
{

// What went wrong with a store, for the caller to word.
enum class Problem {
    None,
    CannotOpen,  // no such server, no permission, a folder that cannot be made
    Damaged,     // the file is not a database, or its tables are not the register's
    NewerSchema, // made by a newer program: left as it is
    Refused,     // the database refused the write (a full disk, an entry that may not change)
    NoSuchEntry,
};

struct Failure {
    Problem problem = Problem::None;
    QString detail; // the database's own words
    explicit operator bool() const { return problem != Problem::None; }
};

// One object and what the journal holds of it.
struct ObjectSummary {
    QString number;
    QString name;
    QString address;
    int entries = 0;
    qint64 lastEntry = 0;
    QDateTime lastProgrammed; // invalid: never programmed
    QString lastProgrammedBy;
};

class SiteRegister
{
public:
    // 1: entries, notes, objects; 2: the queue's record of entries handed on.
    static constexpr int SchemaVersion = 2;

    // The register at `location`: a postgresql:// (or postgres://) URI, else the path of an SQLite
    // file, made with its folder on first use.
    struct Opened;
    [[nodiscard]] static Opened open(const QString& location);
    ~SiteRegister();
    SiteRegister(const SiteRegister&) = delete;
    SiteRegister& operator=(const SiteRegister&) = delete;

    QString location() const { return location_; }
    bool shared() const; // a PostgreSQL database

    struct Recorded {
        qint64 id = 0;
        Failure failure;
    };
    // Adds the entry (its id and digest given by the store) and the object it names.
    [[nodiscard]] Recorded record(const Entry& entry);
    [[nodiscard]] Failure addNote(qint64 entry, const Note& note);
    [[nodiscard]] Failure describeObject(const QString& number, const QString& name,
                                         const QString& address);

    // Newest first; all objects' when `object` is empty. Without their cells unless asked.
    std::vector<Entry> entries(const QString& object = {}, bool withCells = false) const;
    std::optional<Entry> entry(qint64 id) const;
    // As a local queue of a shared register: the entries not yet handed on, oldest first, with
    // their cells; and one marked as handed on.
    std::vector<Entry> undelivered() const;
    [[nodiscard]] Failure markDelivered(qint64 entry);
    // The objects whose number or name contains `search` (all for an empty one), by number.
    std::vector<ObjectSummary> objects(const QString& search = {}) const;

private:
    explicit SiteRegister(QString location, QString connection);
    [[nodiscard]] Failure prepare();
    // From an older schema to this one, after a copy of the file is kept (SQLite; a shared
    // database upgrades in one transaction, all or nothing).
    [[nodiscard]] Failure upgrade(int from);

    QString location_;
    QString connection_; // the Qt SQL connection's name, one per store
};

struct SiteRegister::Opened {
    std::unique_ptr<SiteRegister> store;
    Failure failure;
};

// Whether the location names a shared (PostgreSQL) register rather than an SQLite file.
bool isSharedLocation(const QString& location);

// A Qt SQL connection named `connection` to the store at `location` (a postgresql:// URI or an
// SQLite path), not yet opened; also for programs that look into a store as its tools would.
QSqlDatabase storeConnection(const QString& location, const QString& connection);

// Where the register is when nothing names one: register.sqlite in the user's data folder.
QString defaultRegisterLocation();
// Where entries for a shared register wait while it cannot be reached: register-queue.sqlite
// beside the default register.
QString defaultQueueLocation();
// The register a program records in: QB7_REGISTER, else the one its settings name
// (RegisterSettings.h), else the default.
QString namedRegisterLocation();
// Who records: QB7_INSTALLER, else the name the settings give, else the system user.
QString installerName();

} // namespace siteregister
