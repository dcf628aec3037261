// The site register's store: the journal of entries (never changed or deleted; notes are added
// beside them) and the objects they concern, in one SQLite file (the default, made on first use)
// or in a PostgreSQL database a team shares. The store creates its schema where there is none and
// refuses one a newer program made.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "register/ConnectionWatchdog.h"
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
    // 1: entries, notes, objects; 2: the queue's record of entries handed on; 3: each entry's
    // identity, unique, and the queue's entries set aside.
    static constexpr int SchemaVersion = 3;
    // How long one call on a shared register may take before its connection is cut.
    static constexpr int CallLimitMs = 1000;
    static constexpr int ReadLimitMs = 15000;
    static constexpr int SchemaLimitMs = 300000;

    // The register at `location`: a postgresql:// (or postgres://) URI, else the path of an SQLite
    // file, made with its folder on first use. An SQLite file locked by another program is waited
    // for lockWaitMs at each statement (-1: the connection's own wait).
    struct Opened;
    [[nodiscard]] static Opened open(const QString& location, int lockWaitMs = -1);
    ~SiteRegister();
    SiteRegister(const SiteRegister&) = delete;
    SiteRegister& operator=(const SiteRegister&) = delete;

    QString location() const { return location_; }
    bool shared() const; // a PostgreSQL database

    struct Recorded {
        qint64 id = 0;
        Failure failure;
    };
    // Adds the entry (its id and digest given by the store) and the object it names; an entry
    // whose identity the store holds already is not added again, and its id is the one kept.
    [[nodiscard]] Recorded record(const Entry& entry);
    // Whether the store still answers: after a failed call, tells a refused entry from a lost
    // connection.
    bool answers() const;
    [[nodiscard]] Failure addNote(qint64 entry, const Note& note);
    [[nodiscard]] Failure describeObject(const QString& number, const QString& name,
                                         const QString& address);

    // Newest first; all objects' when `object` is empty. Without their cells unless asked.
    std::vector<Entry> entries(const QString& object = {}, bool withCells = false) const;
    std::optional<Entry> entry(qint64 id) const;
    // As a local queue of a shared register: the entries not yet handed on, oldest first, with
    // their cells; and one marked as handed on.
    std::vector<Entry> undelivered(int most = std::numeric_limits<int>::max()) const;
    [[nodiscard]] Failure markDelivered(qint64 entry);
    // An entry the register refused for what it holds: kept in the queue with the reason, no
    // longer handed on, so that it does not hold up the others.
    [[nodiscard]] Failure setAside(qint64 entry, const QString& reason);
    struct SetAside {
        Entry entry; // without its cells
        QDateTime time;
        QString reason;
    };
    std::vector<SetAside> setAsideEntries() const;
    // The objects whose number or name contains `search` (all for an empty one), by number.
    std::vector<ObjectSummary> objects(const QString& search = {}) const;
    // Why the last of the reads above came back empty or short when the store failed it (a
    // damaged file, a server gone): nothing when it read what the store holds.
    Failure readFailure() const { return readFailure_; }

private:
    explicit SiteRegister(QString location, QString connection);
    // Makes the schema where there is none, or upgrades an older one (after a copy of an SQLite
    // file is kept) in one transaction, all or nothing.
    [[nodiscard]] Failure prepare();
    std::optional<int> storedVersion(Failure& failure) const;
    // A shared register's call cut after `ms`: a write at CallLimitMs, a read (a whole list may
    // be long) at ReadLimitMs.
    ConnectionWatchdog::Armed limited(int ms = CallLimitMs) const;
    // A read that failed, kept for readFailure(); false.
    bool readFailed(const QSqlQuery& q) const;

    QString location_;
    QString connection_;                           // the Qt SQL connection's name, one per store
    std::unique_ptr<ConnectionWatchdog> watchdog_; // a shared register's
    mutable Failure readFailure_;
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
// Where the entries for the register at `location` wait while it cannot take them: a shared
// register's in the default queue, an SQLite file's in a file beside it (FILE.queue.sqlite), so
// that a register kept elsewhere never writes into the user's data folder.
QString queueLocationFor(const QString& location);
// The register a program records in: QB7_REGISTER, else the one its settings name
// (RegisterSettings.h), else the default.
QString namedRegisterLocation();
// Who records: QB7_INSTALLER, else the name the settings give, else the system user.
QString installerName();

} // namespace siteregister
