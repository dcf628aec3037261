#include "register/SiteRegister.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>

#include "image/CellMap.h"
#include "register/EntryCheck.h"
#include "register/RegisterSettings.h"
#include "register/SharedLocation.h"

namespace siteregister
{
namespace
{

// Each store its own connection: two stores of one process never share a transaction.
QString newConnectionName()
{
    static QAtomicInteger<int> made;
    return QStringLiteral("qb7-register-%1").arg(made.fetchAndAddRelaxed(1));
}

// The statements that differ between the two databases.
struct Dialect {
    QString key;            // an entry's id, given by the database
    QString bytes;          // the cells
    QStringList appendOnly; // what refuses to change or delete an entry or a note
};

// A table's owner may truncate it whatever the grants say: a statement trigger refuses that too.
QStringList noTruncate()
{
    QStringList out;
    for (const char* table : {"entries", "notes"})
        out << QStringLiteral("CREATE OR REPLACE TRIGGER %1_no_truncate BEFORE TRUNCATE ON %1 "
                              "FOR EACH STATEMENT EXECUTE FUNCTION qb7_append_only()")
                   .arg(QLatin1String(table));
    return out;
}

Dialect dialectOf(bool postgres)
{
    if (postgres) {
        Dialect d{
            QStringLiteral("BIGSERIAL PRIMARY KEY"),
            QStringLiteral("BYTEA"),
            {QStringLiteral(
                 "CREATE OR REPLACE FUNCTION qb7_append_only() RETURNS trigger AS $$ BEGIN "
                 "RAISE EXCEPTION 'the register''s journal is never changed'; END $$ "
                 "LANGUAGE plpgsql"),
             QStringLiteral("CREATE TRIGGER entries_append_only BEFORE UPDATE OR DELETE ON "
                            "entries FOR EACH ROW EXECUTE FUNCTION qb7_append_only()"),
             QStringLiteral("CREATE TRIGGER notes_append_only BEFORE UPDATE OR DELETE ON "
                            "notes FOR EACH ROW EXECUTE FUNCTION qb7_append_only()"),
             QStringLiteral("REVOKE UPDATE, DELETE, TRUNCATE ON entries, notes FROM PUBLIC")}};
        d.appendOnly << noTruncate();
        return d;
    }
    QStringList appendOnly;
    for (const char* table : {"entries", "notes"})
        for (const char* change : {"UPDATE", "DELETE"})
            appendOnly << QStringLiteral("CREATE TRIGGER %1_no_%2 BEFORE %3 ON %1 BEGIN SELECT "
                                         "RAISE(ABORT, 'the register''s journal is never "
                                         "changed'); END")
                              .arg(QLatin1String(table), QString::fromLatin1(change).toLower(),
                                   QLatin1String(change));
    return {QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"), QStringLiteral("BLOB"),
            appendOnly};
}

// Version 3: each entry's identity, unique, so that handing an entry on is idempotent; and a
// queue's entries the register refused, kept apart with the reason.
const QString EntriesByUuid =
    QStringLiteral("CREATE UNIQUE INDEX entries_by_uuid ON entries (uuid)");
const QString SetAsideTable =
    QStringLiteral("CREATE TABLE set_aside (entry_id BIGINT PRIMARY KEY REFERENCES entries (id), "
                   "recorded TEXT NOT NULL, reason TEXT NOT NULL)");

QStringList schema(const Dialect& d)
{
    QStringList statements{
        QStringLiteral("CREATE TABLE register_schema (version INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE objects (number TEXT PRIMARY KEY, name TEXT NOT NULL "
                       "DEFAULT '', address TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE TABLE entries (id %1, recorded TEXT NOT NULL, installer TEXT NOT "
                       "NULL, computer TEXT NOT NULL, program_version TEXT NOT NULL, kind TEXT NOT "
                       "NULL, result TEXT NOT NULL, failed_section TEXT NOT NULL, message TEXT NOT "
                       "NULL, port TEXT NOT NULL, device TEXT NOT NULL, adapter_serial TEXT NOT "
                       "NULL, terminal_version TEXT NOT NULL, object TEXT NOT NULL, remote_object "
                       "TEXT NOT NULL, cells %2 NOT NULL, sha256 TEXT NOT NULL, uuid TEXT)")
            .arg(d.key, d.bytes),
        QStringLiteral("CREATE INDEX entries_by_object ON entries (object, id)"),
        EntriesByUuid,
        QStringLiteral("CREATE TABLE notes (id %1, entry_id BIGINT NOT NULL REFERENCES "
                       "entries (id), recorded TEXT NOT NULL, installer TEXT NOT NULL, text TEXT "
                       "NOT NULL)")
            .arg(d.key),
        QStringLiteral("CREATE INDEX notes_by_entry ON notes (entry_id)"),
        // A local queue's entries handed on to the shared register: the entries stay as they are.
        QStringLiteral(
            "CREATE TABLE delivered (entry_id BIGINT PRIMARY KEY REFERENCES entries (id))"),
        SetAsideTable,
    };
    statements << d.appendOnly;
    statements << QStringLiteral("INSERT INTO register_schema (version) VALUES (%1)")
                      .arg(SiteRegister::SchemaVersion);
    return statements;
}

// Times as the store keeps them: ISO 8601 in UTC, which sorts as it reads.
QString storedTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeStored(const QVariant& value)
{
    QDateTime t = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    t.setTimeSpec(Qt::UTC);
    return t;
}

// An SQLite file another program holds locked answers SQLITE_BUSY (5) or SQLITE_LOCKED (6) to
// any statement, the first one too: that is a register out of reach for now, not a damaged one.
bool lockedOut(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6") ||
           error.text().contains(QLatin1String("database is locked"));
}

Failure failed(Problem problem, const QSqlError& error)
{
    if (problem == Problem::Damaged && lockedOut(error)) problem = Problem::CannotOpen;
    return {problem, error.text().trimmed()};
}

const QString EntryColumns = QStringLiteral(
    "id, recorded, installer, computer, program_version, kind, result, failed_section, message, "
    "port, device, adapter_serial, terminal_version, object, remote_object, sha256, uuid");
// The columns entryColumns() adds after EntryColumns: the cells' size, the cells, their digest;
// and the first one after those.
constexpr int SizeColumn = 17;
constexpr int CellsColumn = 18;
constexpr int DigestColumn = 19;
constexpr int AfterEntryColumns = 20;

// An entry's columns, then how many bytes its cells are, then the cells and their digest only
// when they are a configuration's size: a row someone made with megabytes of cells is never
// loaded to be refused. The server takes the digest where it can, so that a list moves no cells;
// an SQLite file's come along, a kilobyte each, to be hashed here. In SQLite a value that is not
// bytes holds no cells.
QString entryColumns(bool postgres, bool withCells)
{
    const QString size = postgres ? QStringLiteral("coalesce(octet_length(cells), 0)")
                                  : QStringLiteral("CASE WHEN typeof(cells) = 'blob' THEN "
                                                   "length(cells) ELSE 0 END");
    const auto whole = [&size](const QString& what) {
        return QStringLiteral("CASE WHEN %1 = %2 THEN %3 END")
            .arg(size, QString::number(cellmap::CellCount), what);
    };
    return QStringList{
        EntryColumns, size,
        withCells || !postgres ? whole(QStringLiteral("cells")) : QStringLiteral("NULL"),
        postgres && !withCells ? whole(QStringLiteral("encode(sha256(cells), 'hex')"))
                               : QStringLiteral("NULL")}
        .join(QLatin1String(", "));
}

// The entry of the query's row, checked; with its cells when `withCells`.
Entry entryFrom(const QSqlQuery& q, bool withCells)
{
    Entry e;
    e.id = q.value(0).toLongLong();
    e.time = timeStored(q.value(1));
    e.installer = q.value(2).toString();
    e.computer = q.value(3).toString();
    e.programVersion = q.value(4).toString();
    e.storedKind = q.value(5).toString();
    e.kind = kindNamed(e.storedKind).value_or(EntryKind::File);
    e.result = q.value(6).toString();
    e.failedSection = q.value(7).toString();
    e.message = q.value(8).toString();
    e.port = q.value(9).toString();
    e.device = q.value(10).toString();
    e.adapterSerial = q.value(11).toString();
    e.terminalVersion = q.value(12).toString();
    e.object = q.value(13).toString();
    e.remoteObject = q.value(14).toString();
    e.sha256 = q.value(15).toString();
    e.uuid = q.value(16).toString();
    e.storedCells = q.value(SizeColumn).toLongLong();
    QByteArray cells = q.value(CellsColumn).toByteArray();
    const QString digest = cells.isEmpty() ? q.value(DigestColumn).toString() : cellsDigest(cells);
    e.damage = checkEntry(e.storedKind, e.storedCells, digest, e.sha256);
    if (withCells) e.cells = std::move(cells);
    return e;
}

} // namespace

bool isSharedLocation(const QString& location)
{
    return location.startsWith(QLatin1String("postgresql://")) ||
           location.startsWith(QLatin1String("postgres://"));
}

QString defaultRegisterLocation()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("qb7-programmer/register.sqlite"));
}

QString defaultQueueLocation()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("qb7-programmer/register-queue.sqlite"));
}

QString queueLocationFor(const QString& location)
{
    return isSharedLocation(location) ? defaultQueueLocation()
                                      : location + QStringLiteral(".queue.sqlite");
}

QString namedRegisterLocation()
{
    if (QString named = qEnvironmentVariable("QB7_REGISTER"); !named.isEmpty()) return named;
    if (QString set = loadRegisterSettings().location; !set.isEmpty()) return set;
    return defaultRegisterLocation();
}

QString installerName()
{
    if (QString named = qEnvironmentVariable("QB7_INSTALLER"); !named.isEmpty()) return named;
    if (QString set = loadRegisterSettings().installer; !set.isEmpty()) return set;
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"})
        if (QString name = qEnvironmentVariable(variable); !name.isEmpty()) return name;
    return QDir::home().dirName();
}

SiteRegister::SiteRegister(QString location, QString connection)
    : location_(std::move(location)), connection_(std::move(connection))
{
}

SiteRegister::~SiteRegister()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool SiteRegister::shared() const
{
    return isSharedLocation(location_);
}

QSqlDatabase storeConnection(const QString& location, const QString& connection)
{
    const bool postgres = isSharedLocation(location);
    QSqlDatabase db = QSqlDatabase::addDatabase(
        postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), connection);
    if (postgres) {
        const QUrl url = sharedLocationUrl(location);
        const QUrlQuery query(url);
        // A socket folder comes as ?host=/run/postgresql, a server as the URI's host.
        const QString host = query.hasQueryItem(QStringLiteral("host"))
                                 ? query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
                                 : url.host();
        const QString database = url.path().mid(1);
        // A NUL (%00) would end libpq's conninfo there, inside a quoted value: such a URI gets a
        // conninfo libpq refuses saying so, rather than one cut short.
        for (const QString& part : {host, url.userName(), url.password(), database}) {
            if (part.contains(QChar(0))) {
                db.setConnectOptions(QStringLiteral("uri_holds_a_nul_character=''"));
                return db;
            }
        }
        db.setHostName(host);
        if (url.port() > 0) db.setPort(url.port());
        db.setUserName(url.userName());
        db.setPassword(url.password());
        db.setDatabaseName(database);
        db.setConnectOptions(libpqOptions(query.queryItems(QUrl::FullyDecoded)));
    } else {
        db.setDatabaseName(location);
        // Two installers' programs writing at once wait for each other rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    return db;
}

SiteRegister::Opened SiteRegister::open(const QString& location, int lockWaitMs)
{
    const QString connection = newConnectionName();
    std::unique_ptr<SiteRegister> store(new SiteRegister(location, connection));
    if (!isSharedLocation(location) && !QDir().mkpath(QFileInfo(location).absolutePath()))
        return {nullptr, {Problem::CannotOpen, QFileInfo(location).absolutePath()}};
    QSqlDatabase db = storeConnection(location, connection);
    if (!db.isValid()) return {nullptr, {Problem::CannotOpen, db.lastError().text().trimmed()}};
    if (!db.open()) return {nullptr, failed(Problem::CannotOpen, db.lastError())};
    if (store->shared()) {
        store->watchdog_ = std::make_unique<ConnectionWatchdog>();
    } else if (lockWaitMs >= 0) {
        QSqlQuery wait(db);
        wait.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(lockWaitMs));
    }
    const auto armed = store->limited();
    if (const Failure f = store->prepare()) return {nullptr, f};
    return {std::move(store), {}};
}

namespace
{

// The tables every version of the register has: a file without them is someone else's, whatever
// it calls its tables, and is left as it is.
bool registerShaped(const QStringList& tables)
{
    for (const char* table : {"register_schema", "entries", "notes", "objects"})
        if (!tables.contains(QLatin1String(table))) return false;
    return true;
}

// What each version adds to the one before it.
QStringList upgradeSteps(int to, bool postgres)
{
    if (to == 2)
        return {QStringLiteral("CREATE TABLE delivered (entry_id BIGINT PRIMARY KEY REFERENCES "
                               "entries (id))")};
    if (to == 3) {
        QStringList steps{QStringLiteral("ALTER TABLE entries ADD COLUMN uuid TEXT"), EntriesByUuid,
                          SetAsideTable};
        if (postgres) steps << noTruncate();
        return steps;
    }
    return {};
}

// Any number that names the register's own lock among a server's advisory locks.
constexpr int SchemaLock = 0x51b7;

} // namespace

// The version the store holds; nothing when it has no register_schema table.
std::optional<int> SiteRegister::storedVersion(Failure& failure) const
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    const QStringList tables = db.tables();
    if (!tables.contains(QStringLiteral("register_schema"))) {
        if (!tables.isEmpty()) failure = {Problem::Damaged, tables.join(QStringLiteral(", "))};
        return std::nullopt;
    }
    if (!registerShaped(tables)) {
        failure = {Problem::Damaged, tables.join(QStringLiteral(", "))};
        return std::nullopt;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT max(version) FROM register_schema")) || !q.next()) {
        failure = failed(Problem::Damaged, q.lastError());
        return std::nullopt;
    }
    return q.value(0).toInt();
}

Failure SiteRegister::prepare()
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery q(db);
    // A file that is not a database says so at its first query.
    if (!shared() && !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return failed(Problem::Damaged, q.lastError());
    Failure failure;
    std::optional<int> version = storedVersion(failure);
    if (failure) return failure;
    if (version && *version > SchemaVersion)
        return {Problem::NewerSchema, QString::number(*version)};
    if (version == SchemaVersion) return {};
    // Made or upgraded once, perhaps over years of entries (an index built over all of them):
    // given the time that takes rather than a call's second, or it would never finish.
    const auto armed = limited(SchemaLimitMs);
    // Made or upgraded by one program at a time: others that start at once wait for it, then find
    // the register made.
    const bool begun =
        shared() ? db.transaction() &&
                       q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SchemaLock)) &&
                       // The server's statement limit, too, would cut an index over all entries.
                       q.exec(QStringLiteral("SET LOCAL statement_timeout = 0"))
                 : q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begun) {
        Failure f =
            failed(Problem::CannotOpen, q.lastError().isValid() ? q.lastError() : db.lastError());
        db.rollback();
        return f;
    }
    const auto abandon = [&](Failure f) {
        if (shared())
            db.rollback();
        else
            q.exec(QStringLiteral("ROLLBACK"));
        return f;
    };
    version = storedVersion(failure);
    if (failure) return abandon(failure);
    QStringList statements;
    if (!version) {
        statements = schema(dialectOf(shared()));
    } else if (*version > SchemaVersion) {
        return abandon({Problem::NewerSchema, QString::number(*version)});
    } else if (*version < SchemaVersion) {
        if (!shared()) {
            // The file as it was, beside it, before anything changes.
            const QString copy = QStringLiteral("%1.schema-%2.bak").arg(location_).arg(*version);
            QFile::remove(copy);
            if (!QFile::copy(location_, copy)) return abandon({Problem::Refused, copy});
        }
        for (int to = *version + 1; to <= SchemaVersion; ++to)
            statements << upgradeSteps(to, shared());
        statements << QStringLiteral("UPDATE register_schema SET version = %1").arg(SchemaVersion);
    }
    for (const QString& statement : statements)
        if (!q.exec(statement)) return abandon(failed(Problem::Refused, q.lastError()));
    const bool committed = shared() ? db.commit() : q.exec(QStringLiteral("COMMIT"));
    if (!committed)
        return abandon(failed(Problem::Refused, shared() ? db.lastError() : q.lastError()));
    return {};
}

ConnectionWatchdog::Armed SiteRegister::limited(int ms) const
{
    return {watchdog_.get(),
            watchdog_ ? connectionSocket(QSqlDatabase::database(connection_, false)) : -1, ms};
}

bool SiteRegister::readFailed(const QSqlQuery& q) const
{
    readFailure_ = failed(shared() ? Problem::CannotOpen : Problem::Damaged, q.lastError());
    return false;
}

bool SiteRegister::answers() const
{
    const auto armed = limited();
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    return q.exec(QStringLiteral("SELECT 1")) && q.next();
}

SiteRegister::Recorded SiteRegister::record(const Entry& e)
{
    const auto armed = limited();
    QSqlDatabase db = QSqlDatabase::database(connection_);
    const QString uuid =
        e.uuid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : e.uuid;
    if (!db.transaction()) return {0, failed(Problem::Refused, db.lastError())};
    const auto abandon = [&db](const QSqlQuery& q) {
        Failure f = failed(Problem::Refused, q.lastError());
        db.rollback();
        return Recorded{0, std::move(f)};
    };
    QSqlQuery q(db);
    // Handed on twice (a delivery cut after the insert, two processes delivering one queue), an
    // entry is still one row: the second insert finds its identity and adds nothing.
    q.prepare(QStringLiteral("INSERT INTO entries (recorded, installer, computer, "
                             "program_version, kind, result, failed_section, message, port, "
                             "device, adapter_serial, terminal_version, object, remote_object, "
                             "cells, sha256, uuid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                             "?, ?, ?, ?) ON CONFLICT (uuid) DO NOTHING"));
    const QDateTime time = e.time.isValid() ? e.time : QDateTime::currentDateTimeUtc();
    // An empty text is kept as one, not as a missing value.
    for (const QString& text :
         {storedTime(time), e.installer, e.computer, e.programVersion, kindName(e.kind), e.result,
          e.failedSection, e.message, e.port, e.device, e.adapterSerial, e.terminalVersion,
          e.object, e.remoteObject})
        q.addBindValue(text.isNull() ? QStringLiteral("") : text);
    q.addBindValue(e.cells);
    q.addBindValue(cellsDigest(e.cells));
    q.addBindValue(uuid);
    if (!q.exec()) return abandon(q);
    QSqlQuery id(db);
    id.prepare(QStringLiteral("SELECT id FROM entries WHERE uuid = ?"));
    id.addBindValue(uuid);
    if (!id.exec() || !id.next()) return abandon(id);
    const qint64 kept = id.value(0).toLongLong();
    QSqlQuery object(db);
    object.prepare(QStringLiteral("INSERT INTO objects (number) VALUES (?) ON CONFLICT (number) "
                                  "DO NOTHING"));
    object.addBindValue(e.object.isNull() ? QStringLiteral("") : e.object);
    if (!object.exec()) return abandon(object);
    if (!db.commit()) {
        Failure f = failed(Problem::Refused, db.lastError());
        db.rollback();
        return {0, std::move(f)};
    }
    return {kept, {}};
}

std::vector<Entry> SiteRegister::undelivered(int most) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    std::vector<qint64> ids;
    // Oldest first by when each was recorded: the register then holds them in their own order.
    if (q.exec(QStringLiteral("SELECT id FROM entries WHERE id NOT IN (SELECT entry_id FROM "
                              "delivered) AND id NOT IN (SELECT entry_id FROM set_aside) ORDER "
                              "BY recorded, id LIMIT %1")
                   .arg(most)))
        while (q.next())
            ids.push_back(q.value(0).toLongLong());
    std::vector<Entry> out;
    for (const qint64 id : ids)
        if (std::optional<Entry> e = entry(id)) out.push_back(std::move(*e));
    return out;
}

Failure SiteRegister::markDelivered(qint64 entry)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO delivered (entry_id) VALUES (?) ON CONFLICT (entry_id) "
                             "DO NOTHING"));
    q.addBindValue(entry);
    if (!q.exec()) return failed(Problem::Refused, q.lastError());
    return {};
}

Failure SiteRegister::setAside(qint64 entry, const QString& reason)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO set_aside (entry_id, recorded, reason) VALUES (?, ?, ?) "
                             "ON CONFLICT (entry_id) DO NOTHING"));
    q.addBindValue(entry);
    q.addBindValue(storedTime(QDateTime::currentDateTimeUtc()));
    q.addBindValue(reason.isNull() ? QStringLiteral("") : reason);
    if (!q.exec()) return failed(Problem::Refused, q.lastError());
    return {};
}

std::vector<SiteRegister::SetAside> SiteRegister::setAsideEntries() const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    std::vector<SetAside> out;
    if (!q.exec(QStringLiteral("SELECT %1, aside_time, aside_reason FROM entries JOIN (SELECT "
                               "entry_id, recorded AS aside_time, reason AS aside_reason FROM "
                               "set_aside) s ON s.entry_id = id ORDER BY aside_time, id")
                    .arg(entryColumns(shared(), false))))
        return out;
    while (q.next())
        out.push_back({entryFrom(q, false), timeStored(q.value(AfterEntryColumns)),
                       q.value(AfterEntryColumns + 1).toString()});
    return out;
}

Failure SiteRegister::addNote(qint64 entry, const Note& note)
{
    if (!this->entry(entry)) return {Problem::NoSuchEntry, QString::number(entry)};
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO notes (entry_id, recorded, installer, text) VALUES (?, "
                             "?, ?, ?)"));
    q.addBindValue(entry);
    q.addBindValue(storedTime(note.time.isValid() ? note.time : QDateTime::currentDateTimeUtc()));
    q.addBindValue(note.installer.isNull() ? QStringLiteral("") : note.installer);
    q.addBindValue(note.text.isNull() ? QStringLiteral("") : note.text);
    if (!q.exec()) return failed(Problem::Refused, q.lastError());
    return {};
}

Failure SiteRegister::describeObject(const QString& number, const QString& name,
                                     const QString& address)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO objects (number, name, address) VALUES (?, ?, ?) ON "
                             "CONFLICT (number) DO UPDATE SET name = excluded.name, address = "
                             "excluded.address"));
    for (const QString& text : {number, name, address})
        q.addBindValue(text.isNull() ? QStringLiteral("") : text);
    if (!q.exec()) return failed(Problem::Refused, q.lastError());
    return {};
}

std::vector<Entry> SiteRegister::entries(const QString& object, bool withCells) const
{
    readFailure_ = {};
    const auto armed = limited(ReadLimitMs);
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    // Newest first by when each was recorded: an entry that waited in a queue stands where it was
    // made, not where it arrived.
    q.prepare(QStringLiteral("SELECT %1 FROM entries %2 ORDER BY recorded DESC, id DESC")
                  .arg(entryColumns(shared(), withCells),
                       object.isEmpty() ? QString() : QStringLiteral("WHERE object = ?")));
    if (!object.isEmpty()) q.addBindValue(object);
    std::vector<Entry> out;
    if (!q.exec()) {
        readFailed(q);
        return out;
    }
    while (q.next())
        out.push_back(entryFrom(q, withCells));
    // A damaged page of an SQLite file stops the rows short, said only here.
    if (q.lastError().isValid()) readFailed(q);
    return out;
}

std::optional<Entry> SiteRegister::entry(qint64 id) const
{
    readFailure_ = {};
    const auto armed = limited(ReadLimitMs);
    const QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT %1 FROM entries WHERE id = ?").arg(entryColumns(shared(), true)));
    q.addBindValue(id);
    if (!q.exec()) {
        readFailed(q);
        return std::nullopt;
    }
    if (!q.next()) {
        if (q.lastError().isValid()) readFailed(q);
        return std::nullopt;
    }
    Entry e = entryFrom(q, true);
    QSqlQuery notes(db);
    notes.prepare(QStringLiteral("SELECT recorded, installer, text FROM notes WHERE entry_id = ? "
                                 "ORDER BY id"));
    notes.addBindValue(id);
    if (notes.exec())
        while (notes.next())
            e.notes.push_back(
                {timeStored(notes.value(0)), notes.value(1).toString(), notes.value(2).toString()});
    return e;
}

std::vector<ObjectSummary> SiteRegister::objects(const QString& search) const
{
    readFailure_ = {};
    const auto armed = limited(ReadLimitMs);
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    // An object whose entries came without a row of its own is listed too, by its number. All
    // objects: every entry counted in one pass, the numbers only entries name taken from that
    // count. A search: the objects described that match, and the matching numbers only entries
    // name (one pass over the index of entries by object, not over the entries), their entries
    // counted through that index. Then each one's last programming by its id.
    const QString last = QStringLiteral(
        "SELECT f.number, f.name, f.address, coalesce(s.n, 0), coalesce(s.last, 0), p.recorded, "
        "p.installer FROM found f LEFT JOIN summary s ON s.object = f.number "
        "LEFT JOIN entries p ON p.id = s.programmed ORDER BY f.number");
    const QString counted = QStringLiteral(
        "SELECT e.object, count(*) AS n, max(e.id) AS last, max(CASE WHEN e.kind = 'program' "
        "THEN e.id END) AS programmed FROM entries e");
    const QString onlyInEntries =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM objects o WHERE o.number = %1)");
    if (search.isEmpty()) {
        q.prepare(QStringLiteral("WITH summary AS (%1 GROUP BY e.object), found AS (SELECT "
                                 "number, name, address FROM objects UNION ALL SELECT s.object, "
                                 "'', '' FROM summary s WHERE %2) %3")
                      .arg(counted, onlyInEntries.arg(QLatin1String("s.object")), last));
    } else {
        q.prepare(QStringLiteral("WITH found AS (SELECT number, name, address FROM objects WHERE "
                                 "number LIKE ? OR lower(name) LIKE lower(?) UNION ALL SELECT "
                                 "DISTINCT e.object, '', '' FROM entries e WHERE e.object LIKE ? "
                                 "AND %1), summary AS (%2 JOIN found f ON e.object = f.number "
                                 "GROUP BY e.object) %3")
                      .arg(onlyInEntries.arg(QLatin1String("e.object")), counted, last));
        const QString pattern = u'%' + search + u'%';
        for (int i = 0; i < 3; ++i)
            q.addBindValue(pattern);
    }
    std::vector<ObjectSummary> out;
    if (!q.exec()) {
        readFailed(q);
        return out;
    }
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                       q.value(3).toInt(), q.value(4).toLongLong(), timeStored(q.value(5)),
                       q.value(6).toString()});
    if (q.lastError().isValid()) readFailed(q);
    return out;
}

} // namespace siteregister
