// The site register's store on a real SQLite file: entries kept and read back whole, the journal
// refusing any change, the stores it must not touch, and two writers at once.
#include <QtTest>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <thread>

#include "register/RunRecorder.h"
#include "register/SharedLocation.h"
#include "register/SiteRegister.h"

using namespace siteregister;

namespace
{

QByteArray cellsOf(char fill, const QByteArray& object)
{
    QByteArray cells(1024, fill);
    cells.replace(5, object.size(), object);
    return cells;
}

Entry entryOf(EntryKind kind, const QString& object, const QByteArray& cells)
{
    Entry e;
    e.kind = kind;
    e.result = QStringLiteral("completed");
    e.installer = QStringLiteral("Jan Kowalski");
    e.port = QStringLiteral("COM1");
    e.object = object;
    e.cells = cells;
    return e;
}

// A query straight on the store, as another program (or a person at its console) would run it:
// without the program's time-outs, which a busy test machine may outlast making a database.
QString rawExec(const QString& location, const QString& statement)
{
    QString error;
    {
        QUrl untimed(location);
        if (isSharedLocation(location)) {
            QUrlQuery query(untimed);
            query.addQueryItem("options", "-c%20statement_timeout%3D0%20-c%20lock_timeout%3D0");
            untimed.setQuery(query);
        }
        QSqlDatabase db = storeConnection(
            isSharedLocation(location) ? untimed.toString() : location, QStringLiteral("raw"));
        if (!db.open()) return db.lastError().text();
        QSqlQuery q(db);
        if (!q.exec(statement)) error = q.lastError().text();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return error;
}

} // namespace

class TestRegister : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    int made_ = 0;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    // A new store of the row's kind: an SQLite file in the test's folder, or a database of its own
    // on the PostgreSQL server the test script started.
    QString location(const char* name)
    {
        QFETCH_GLOBAL(QString, server);
        if (server.isEmpty()) return path(name);
        QUrl url(server);
        const QString database = QStringLiteral("qb7_%1").arg(++made_);
        const QString created = rawExec(server, QStringLiteral("CREATE DATABASE ") + database);
        if (!created.isEmpty()) qWarning("%s", qPrintable(created));
        url.setPath(u'/' + database);
        return url.toString();
    }

private slots:
    // Each test on both stores: SQLite always; PostgreSQL where the test script started a server
    // (tests/postgres/with-postgres.sh), else said as skipped.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("shared");
        QTest::newRow("sqlite") << QString() << false;
        QTest::newRow("postgresql") << qEnvironmentVariable("QB7_TEST_POSTGRES") << true;
    }

    void init()
    {
        QFETCH_GLOBAL(QString, server);
        QFETCH_GLOBAL(bool, shared);
        if (shared && server.isEmpty())
            QSKIP("no PostgreSQL server: run through tests/postgres/with-postgres.sh (ctest does)");
    }

    // Made on first use in a folder of its own; what went in comes out, newest first, the cells
    // with their digest, notes beside an entry, each object with its count and last programming.
    void keepsWhatWasRecorded()
    {
        const QString file = location("new/folder/register.sqlite");
        auto opened = SiteRegister::open(file);
        QVERIFY2(opened.store, qPrintable(opened.failure.detail));
        SiteRegister& store = *opened.store;
        const QByteArray a = cellsOf('\x11', "4711");
        const QByteArray b = cellsOf('\x22', "1234");
        const qint64 read = store.record(entryOf(EntryKind::Read, "4711", a)).id;
        Entry programmed = entryOf(EntryKind::Program, "4711", b);
        programmed.result = QStringLiteral("failed");
        programmed.failedSection = QStringLiteral("20/30");
        programmed.message = QStringLiteral("Błąd programowania sekcji 20/30");
        const qint64 program = store.record(programmed).id;
        const qint64 file2 = store.record(entryOf(EntryKind::File, "1234", b)).id;
        QVERIFY(read > 0 && program > read && file2 > program);

        QCOMPARE(store.entries().size(), std::size_t(3));
        QCOMPARE(store.entries().front().id, file2);
        const std::vector<Entry> of4711 = store.entries(QStringLiteral("4711"));
        QCOMPARE(of4711.size(), std::size_t(2));
        QCOMPARE(of4711[0].kind, EntryKind::Program);
        QCOMPARE(of4711[0].failedSection, QString("20/30"));
        QCOMPARE(of4711[0].message, QString("Błąd programowania sekcji 20/30"));

        const std::optional<Entry> back = store.entry(read);
        QVERIFY(back);
        QCOMPARE(back->cells, a);
        QCOMPARE(back->sha256, cellsDigest(a));
        QCOMPARE(back->sha256.size(), 64);
        QCOMPARE(back->installer, QString("Jan Kowalski"));
        QVERIFY(qAbs(back->time.secsTo(QDateTime::currentDateTimeUtc())) < 600);
        QVERIFY(!store.entry(999));

        QVERIFY(!store.addNote(read, {{}, QStringLiteral("Anna"), QStringLiteral("po wizycie")}));
        QCOMPARE(store.addNote(999, {}).problem, Problem::NoSuchEntry);
        QCOMPARE(store.entry(read)->notes.size(), std::size_t(1));
        QCOMPARE(store.entry(read)->notes[0].text, QString("po wizycie"));

        QVERIFY(!store.describeObject("4711", QStringLiteral("Sklep Pod Lipą"), "ul. Polna 12"));
        const std::vector<ObjectSummary> objects = store.objects();
        QCOMPARE(objects.size(), std::size_t(2));
        QCOMPARE(objects[1].number, QString("4711"));
        QCOMPARE(objects[1].name, QString("Sklep Pod Lipą"));
        QCOMPARE(objects[1].entries, 2);
        QCOMPARE(objects[1].lastEntry, program);
        QCOMPARE(objects[1].lastProgrammedBy, QString("Jan Kowalski"));
        QCOMPARE(store.objects(QStringLiteral("lipą")).size(), std::size_t(1));
        QCOMPARE(store.objects(QStringLiteral("123")).front().number, QString("1234"));

        // Opened again: the same store, not a new one.
        opened.store.reset();
        QCOMPARE(SiteRegister::open(file).store->entries().size(), std::size_t(3));
    }

    // Rows anyone with a right to the database put in by hand come back as what they are: a kind
    // no program records, cells that are not a configuration's 1024 bytes (never loaded when
    // they are more) or not the ones their digest names are marked, not mended or hidden; and an
    // object with entries but no row of its own is listed with them.
    void hostileEntriesAreData()
    {
        const QString store = location("hostile.sqlite");
        auto opened = SiteRegister::open(store);
        QVERIFY2(opened.store, qPrintable(opened.failure.detail));
        const qint64 good =
            opened.store->record(entryOf(EntryKind::Read, "100", cellsOf('\x11', "100"))).id;
        const bool postgres = isSharedLocation(store);
        const QByteArray whole = cellsOf('\x22', "200");
        const auto bytes = [postgres](const QByteArray& b) {
            return postgres ? QStringLiteral("'\\x%1'::bytea").arg(QString::fromLatin1(b.toHex()))
                            : QStringLiteral("X'%1'").arg(QString::fromLatin1(b.toHex()));
        };
        constexpr qint64 Big = qint64(8) * 1024 * 1024;
        const QString big = postgres ? QStringLiteral("decode(repeat('00', %1), 'hex')").arg(Big)
                                     : QStringLiteral("zeroblob(%1)").arg(Big);
        struct Row {
            const char* name;
            QString kind;
            QString object;
            QString cells;
            QString sha256;
            EntryDamage damage;
            qint64 size;
        };
        const Row rows[]{
            {"five bytes", "read", "200", bytes("12345"), cellsDigest("12345"),
             EntryDamage::CellsSize, 5},
            {"eight megabytes", "program", "200", big, {}, EntryDamage::CellsSize, Big},
            {"empty", "verify", "300", bytes({}), cellsDigest({}), EntryDamage::CellsSize, 0},
            {"unknown kind", "wipe", "300", bytes(whole), cellsDigest(whole),
             EntryDamage::UnknownKind, 1024},
            {"another's digest", "program", "300", bytes(whole), cellsDigest(cellsOf(0, "300")),
             EntryDamage::Digest, 1024},
        };
        for (const Row& row : rows)
            QCOMPARE(rawExec(store, QStringLiteral(
                                        "INSERT INTO entries (recorded, installer, computer, "
                                        "program_version, kind, result, failed_section, message, "
                                        "port, device, adapter_serial, terminal_version, object, "
                                        "remote_object, cells, sha256) VALUES "
                                        "('2027-01-01T00:00:00.000Z', 'x', '', '', '%1', "
                                        "'completed', '', '', '', '', '', '', '%2', '', %3, '%4')")
                                        .arg(row.kind, row.object, row.cells, row.sha256)),
                     QString());

        const std::vector<Entry> listed = opened.store->entries({}, true);
        const std::vector<Entry> withoutCells = opened.store->entries();
        QCOMPARE(listed.size(), std::size_t(6));
        QCOMPARE(withoutCells.size(), std::size_t(6));
        QCOMPARE(listed.back().id, good);
        QCOMPARE(listed.back().damage, EntryDamage::None);
        QCOMPARE(listed.back().cells, cellsOf('\x11', "100"));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Row& row = rows[i];
            const Entry& e = listed[std::size(rows) - 1 - i];
            QVERIFY2(e.damage == row.damage, row.name);
            QVERIFY2(withoutCells[std::size(rows) - 1 - i].damage == row.damage, row.name);
            QVERIFY2(e.storedCells == row.size, row.name);
            QVERIFY2(e.storedKind == row.kind, row.name);
            // More than a configuration's cells never come out of the store.
            QVERIFY2(row.size == 1024 || e.cells.isEmpty(), row.name);
            const std::optional<Entry> one = opened.store->entry(e.id);
            QVERIFY2(one && one->damage == row.damage, row.name);
            QVERIFY2(row.size == 1024 || one->cells.isEmpty(), row.name);
        }
        QCOMPARE(opened.store->entries(QStringLiteral("300")).size(), std::size_t(3));

        std::vector<QString> numbers;
        for (const ObjectSummary& o : opened.store->objects())
            numbers.push_back(o.number + u':' + QString::number(o.entries));
        QCOMPARE(numbers, (std::vector<QString>{"100:1", "200:2", "300:3"}));
        QCOMPARE(opened.store->objects(QStringLiteral("30")).size(), std::size_t(1));
        QVERIFY(!opened.store->describeObject("300", QStringLiteral("Magazyn"), {}));
        QCOMPARE(opened.store->objects(QStringLiteral("magazyn")).front().entries, 3);
        QCOMPARE(opened.store->objects().size(), std::size_t(3));
    }

    // A location is shown without its password, wherever it stands in the URI and however it is
    // written; the connection still gets it. An SQLite path is a path.
    void shownWithoutPassword_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("password"); // as the connection reads it
        QTest::newRow("user and password") << "postgresql://jan:tajne@db.example/register"
                                           << "postgresql://jan@db.example/register"
                                           << "tajne";
        QTest::newRow("@ / : as typed")
            << "postgresql://jan:t@j/n:e@db.example:5433/register?sslmode=require"
            << "postgresql://jan@db.example:5433/register?sslmode=require"
            << "t@j/n:e";
        QTest::newRow("%-escapes") << "postgres://jan:t%40j%25ne@db/register"
                                   << "postgres://jan@db/register"
                                   << "t@j%ne";
        QTest::newRow("password alone") << "postgresql://:tajne@db/register"
                                        << "postgresql://db/register"
                                        << "tajne";
        QTest::newRow("no user") << "postgresql://db.example/register"
                                 << "postgresql://db.example/register" << QString();
        QTest::newRow("user only") << "postgresql://jan@db/register"
                                   << "postgresql://jan@db/register" << QString();
        QTest::newRow("socket, password parameter")
            << "postgresql://jan@/register?host=/run/postgresql&password=tajne&sslmode=disable"
            << "postgresql://jan@/register?host=/run/postgresql&sslmode=disable" << QString();
        QTest::newRow("escaped parameter names")
            << "postgresql://jan@db/register?pass%77ord=tajne&sslpassword=klucz"
            << "postgresql://jan@db/register" << QString();
        QTest::newRow("sqlite path") << "/home/jan/rejestr:tajne@x.sqlite"
                                     << "/home/jan/rejestr:tajne@x.sqlite" << QString();
        QTest::newRow("windows path") << "C:/Users/jan/rejestr.sqlite"
                                      << "C:/Users/jan/rejestr.sqlite" << QString();
    }
    void shownWithoutPassword()
    {
        QFETCH_GLOBAL(bool, shared);
        if (shared) QSKIP("the same for both stores");
        QFETCH(QString, location);
        QFETCH(QString, shown);
        QFETCH(QString, password);
        QCOMPARE(shownLocation(location), shown);
        if (!isSharedLocation(location)) return;
        const QUrl url = sharedLocationUrl(location);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.password(), password);
        QCOMPARE(url.path(), QString("/register"));
    }

    // Every parameter of the URI's query goes on to libpq, quoted so that no value can add a
    // parameter of its own; what cannot go on as written fails the connection instead.
    void optionsAsTheUriSays_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("absent");
        const QString ours =
            QStringLiteral("options='-c statement_timeout=3000 -c lock_timeout=1000 "
                           "-c idle_in_transaction_session_timeout=10000'");
        QTest::newRow("our defaults") << ""
                                      << QStringList{"connect_timeout='2'",
                                                     "keepalives='1'",
                                                     "keepalives_idle='5'",
                                                     "keepalives_interval='2'",
                                                     "keepalives_count='3'",
                                                     "tcp_user_timeout='5000'",
                                                     ours}
                                      << QStringList{"host"};
        QTest::newRow("the uri's win")
            << "sslmode=verify-full&sslrootcert=/etc/ca.pem&connect_timeout=10&host=/run/pg"
            << QStringList{"sslmode='verify-full'", "sslrootcert='/etc/ca.pem'",
                           "connect_timeout='10'"}
            << QStringList{"connect_timeout='2'", "host"};
        QTest::newRow("options after ours")
            << "options=-c%20lock_timeout%3D0"
            << QStringList{"idle_in_transaction_session_timeout=10000 -c lock_timeout=0'"}
            << QStringList{};
        QTest::newRow("quotes, backslash, spaces")
            << "application_name=it's%20a%20%5C%20x'%20host='evil"
            << QStringList{"application_name='it\\'s a \\\\ x\\' host=\\'evil'"}
            << QStringList{"host='evil"};
        QTest::newRow("a semicolon")
            << "sslrootcert=/a%3Bhost%3Devil" << QStringList{"sslrootcert_holds_a_character"}
            << QStringList{"evil", "sslrootcert="};
        QTest::newRow("a nul") << "application_name=a%00b&sslmode=require"
                               << QStringList{"application_name_holds_a_character",
                                              "sslmode='require'"}
                               << QStringList{"application_name="};
        QTest::newRow("a key that is no keyword")
            << "sslmode%3Ddisable%20x=1" << QStringList{"unusable_parameter_name_in_the_uri"}
            << QStringList{"disable"};
    }
    void optionsAsTheUriSays()
    {
        QFETCH_GLOBAL(bool, shared);
        if (shared) QSKIP("the same for both stores");
        QFETCH(QString, query);
        QFETCH(QStringList, given);
        QFETCH(QStringList, absent);
        const QUrlQuery items(query);
        const QString options = libpqOptions(items.queryItems(QUrl::FullyDecoded));
        for (const QString& g : given)
            QVERIFY2(options.split(u';').contains(g) || options.contains(g),
                     qPrintable(g + " not in " + options));
        for (const QString& a : absent)
            QVERIFY2(!options.contains(a), qPrintable(a + " in " + options));
    }

    // A NUL anywhere in the URI would cut libpq's conninfo short: the connection is refused
    // before it is tried, saying why.
    void nulCannotCutTheUriShort_data()
    {
        QTest::addColumn<QString>("location");
        for (const char* uri :
             {"postgresql://jan@/reg%00ister?host=/nowhere&sslmode=require",
              "postgresql://ja%00n@/register?host=/nowhere", "postgresql://jan:t%00j@/register",
              "postgresql://jan@/register?host=/now%00here",
              "postgresql://jan@/register?host=/nowhere&application_name=%00&sslmode=require"})
            QTest::newRow(uri) << QString::fromLatin1(uri);
    }
    void nulCannotCutTheUriShort()
    {
        QFETCH_GLOBAL(bool, shared);
        if (shared) QSKIP("the same for both stores");
        QFETCH(QString, location);
        {
            QSqlDatabase db = storeConnection(location, "nul");
            QVERIFY(!db.open());
            QVERIFY2(db.lastError().text().contains("invalid connection option"),
                     qPrintable(db.lastError().text()));
        }
        QSqlDatabase::removeDatabase("nul");
    }

    // The server gets what the URI says and our time-outs: a TLS demand refused by a server
    // without it, the program's name as the server lists it, a statement that waits on a lock
    // ended by the server instead of holding the program.
    void connectsAsTheUriSays()
    {
        QFETCH_GLOBAL(bool, shared);
        if (!shared) QSKIP("connection parameters are a shared register's");
        const QString tcp = qEnvironmentVariable("QB7_TEST_POSTGRES_TCP");
        if (tcp.isEmpty()) QSKIP("no server over TCP (tests/postgres/with-postgres.sh gives one)");
        {
            QSqlDatabase db = storeConnection(tcp + "?sslmode=disable", "plain");
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlDatabase tls = storeConnection(tcp + "?sslmode=require", "tls");
            QVERIFY(!tls.open());
            QVERIFY2(tls.lastError().text().contains("SSL"), qPrintable(tls.lastError().text()));
        }
        QSqlDatabase::removeDatabase("plain");
        QSqlDatabase::removeDatabase("tls");

        const QString uri = location("parameters");
        QUrl named(uri);
        QUrlQuery query(named);
        query.addQueryItem("application_name", "qb7%20test");
        named.setQuery(query);
        QUrl locker(uri);
        QUrlQuery lockerQuery(locker);
        lockerQuery.addQueryItem("options", "-c%20idle_in_transaction_session_timeout%3D0");
        locker.setQuery(lockerQuery);
        auto opened = SiteRegister::open(uri);
        QVERIFY2(opened.store, qPrintable(opened.failure.detail));
        {
            QSqlDatabase db = storeConnection(named.toString(), "named");
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            const auto shown = [&q](const char* statement) {
                return q.exec(QLatin1String(statement)) && q.next() ? q.value(0).toString()
                                                                    : q.lastError().text();
            };
            QCOMPARE(shown("SHOW statement_timeout"), QString("3s"));
            QCOMPARE(shown("SHOW lock_timeout"), QString("1s"));
            QCOMPARE(shown("SHOW idle_in_transaction_session_timeout"), QString("10s"));
            QCOMPARE(shown("SELECT count(*) FROM pg_stat_activity WHERE application_name = "
                           "'qb7 test'"),
                     QString("1"));

            // Another session holds the journal: a statement waiting for it ends at the lock's
            // time-out, and the entry is refused rather than waited for.
            QSqlDatabase holder = storeConnection(locker.toString(), "locker");
            QVERIFY2(holder.open(), qPrintable(holder.lastError().text()));
            QSqlQuery hold(holder);
            QVERIFY(hold.exec("SHOW idle_in_transaction_session_timeout") && hold.next());
            QCOMPARE(hold.value(0).toString(), QString("0"));
            QVERIFY(holder.transaction());
            QVERIFY(hold.exec("LOCK TABLE entries IN ACCESS EXCLUSIVE MODE"));
            const QString waited = shown("SELECT count(*) FROM entries");
            const SiteRegister::Recorded r =
                opened.store->record(entryOf(EntryKind::Read, "8", cellsOf('\x08', "8")));
            QVERIFY(holder.rollback());
            QVERIFY2(waited.contains("lock timeout"), qPrintable(waited));
            QCOMPARE(r.id, 0);
            QVERIFY(!r.failure.detail.isEmpty());
        }
        QSqlDatabase::removeDatabase("named");
        QSqlDatabase::removeDatabase("locker");
        QVERIFY(opened.store->record(entryOf(EntryKind::Read, "8", cellsOf('\x08', "8"))).id > 0);
    }

    // A team's register: an installer's role as doc/register-grants.sql grants it records and
    // reads, and the database refuses it any change of the journal.
    void installersMayOnlyAdd()
    {
        QFETCH_GLOBAL(bool, shared);
        if (!shared) QSKIP("roles and grants are a shared register's");
        const QString owner = location("granted");
        QVERIFY(SiteRegister::open(owner).store);
        QFile grants(QStringLiteral(QB7_REGISTER_GRANTS));
        QVERIFY(grants.open(QIODevice::ReadOnly));
        QCOMPARE(rawExec(owner, QString::fromUtf8(grants.readAll())), QString());
        rawExec(owner, "CREATE ROLE jan LOGIN IN ROLE qb7_installers"); // made once per server
        QUrl asJan(owner);
        asJan.setUserName(QStringLiteral("jan"));
        auto opened = SiteRegister::open(asJan.toString());
        QVERIFY2(opened.store, qPrintable(opened.failure.detail));
        const qint64 id = opened.store->record(entryOf(EntryKind::Read, "5", cellsOf(0, "5"))).id;
        QVERIFY(id > 0);
        QVERIFY(!opened.store->addNote(id, {{}, "jan", "ok"}));
        QVERIFY(!opened.store->describeObject("5", "Magazyn", ""));
        for (const char* statement : {"UPDATE entries SET object = 'x'", "DELETE FROM entries",
                                      "DELETE FROM notes", "TRUNCATE entries"})
            QVERIFY2(
                rawExec(asJan.toString(), QLatin1String(statement)).contains("permission denied"),
                statement);
    }

    // A register an older program made is brought to this schema, its entries kept, and (an SQLite
    // file) a copy of it kept beside it first.
    void upgradesAnOlderSchema()
    {
        const QString old = location("old.sqlite");
        {
            auto opened = SiteRegister::open(old);
            QVERIFY(opened.store->record(entryOf(EntryKind::Read, "9", cellsOf('\x09', "9"))).id >
                    0);
        }
        // What version 1 was: no record of entries handed on.
        QCOMPARE(rawExec(old, "DROP TABLE delivered"), QString());
        QCOMPARE(rawExec(old, "UPDATE register_schema SET version = 1"), QString());
        auto opened = SiteRegister::open(old);
        QVERIFY2(opened.store, qPrintable(opened.failure.detail));
        QCOMPARE(opened.store->entries().size(), std::size_t(1));
        QCOMPARE(opened.store->undelivered().size(), std::size_t(1));
        if (!isSharedLocation(old)) {
            QVERIFY(QFile::exists(old + ".schema-1.bak"));
            QVERIFY(rawExec(old + ".schema-1.bak", "SELECT * FROM delivered")
                        .contains("no such table"));
        }
        opened.store.reset();
        QCOMPARE(rawExec(old, "SELECT entry_id FROM delivered"), QString());
    }

    // Neither an entry nor a note changes or goes, whoever asks the file.
    void journalNeverChanges()
    {
        const QString file = location("journal.sqlite");
        {
            auto opened = SiteRegister::open(file);
            const qint64 id =
                opened.store->record(entryOf(EntryKind::Read, "1", cellsOf(0, "1"))).id;
            QVERIFY(!opened.store->addNote(id, {{}, "a", "b"}));
        }
        for (const char* statement : {"UPDATE entries SET object = 'x'", "DELETE FROM entries",
                                      "UPDATE notes SET text = ''", "DELETE FROM notes"})
            QVERIFY2(rawExec(file, QLatin1String(statement)).contains("never changed"), statement);
        QCOMPARE(SiteRegister::open(file).store->entries().front().object, QString("1"));
    }

    // What is not this program's register is left as it is and said: a newer schema, a file
    // that is not a database, a database with other tables.
    void refusesWhatIsNotItsOwn()
    {
        const QString newer = location("newer.sqlite");
        QVERIFY(SiteRegister::open(newer).store);
        QCOMPARE(rawExec(newer, "UPDATE register_schema SET version = 99"), QString());
        const auto opened = SiteRegister::open(newer);
        QVERIFY(!opened.store);
        QCOMPARE(opened.failure.problem, Problem::NewerSchema);
        QCOMPARE(opened.failure.detail, QString("99"));

        const QString foreign = location("foreign.sqlite");
        QCOMPARE(rawExec(foreign, "CREATE TABLE other (x INTEGER)"), QString());
        QCOMPARE(SiteRegister::open(foreign).failure.problem, Problem::Damaged);

        if (isSharedLocation(foreign)) return;
        const QString damaged = path("damaged.sqlite");
        QFile garbage(damaged);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        QCOMPARE(SiteRegister::open(damaged).failure.problem, Problem::Damaged);
        QCOMPARE(QFileInfo(damaged).size(), 4096);
    }

    // A shared register out of reach: the entries wait in the local queue, said once, and go on to
    // it, oldest first and with their own times, at the first record once it is back.
    void unreachableSharedRegisterQueues()
    {
        QFETCH_GLOBAL(bool, shared);
        if (!shared) QSKIP("the queue stands in for a shared register only");
        const QString reachable = location("queued");
        QUrl unreachable(reachable);
        unreachable.setQuery(QStringLiteral("host=") + path("no-server-here"));
        const QString queue = path("queue.sqlite");
        {
            RunRecorder offline(unreachable.toString(), QStringLiteral("Jan"), queue);
            const std::optional<RecordNotice> said =
                offline.record(entryOf(EntryKind::Read, "4711", cellsOf('\x01', "4711")));
            QVERIFY(said);
            QCOMPARE(said->kind, RecordNotice::Queued);
            QVERIFY(!said->failure.detail.isEmpty());
            QVERIFY(!offline.record(entryOf(EntryKind::Program, "4711", cellsOf('\x02', "4711"))));
        }
        QCOMPARE(SiteRegister::open(queue).store->undelivered().size(), std::size_t(2));

        RunRecorder online(reachable, QStringLiteral("Jan"), queue);
        QVERIFY(!online.record(entryOf(EntryKind::Verify, "4711", cellsOf('\x03', "4711"))));
        const std::vector<Entry> entries = SiteRegister::open(reachable).store->entries({}, true);
        QCOMPARE(entries.size(), std::size_t(3));
        QCOMPARE(entries[2].kind, EntryKind::Read);
        QCOMPARE(entries[2].cells, cellsOf('\x01', "4711"));
        QCOMPARE(entries[1].kind, EntryKind::Program);
        QCOMPARE(entries[0].kind, EntryKind::Verify);
        QVERIFY(entries[2].time <= entries[0].time);
        QCOMPARE(entries[2].installer, QString("Jan"));
        QCOMPARE(SiteRegister::open(queue).store->undelivered().size(), std::size_t(0));
    }

    // The server stopped in the middle of a day's work, then started again: what was recorded
    // meanwhile waits in the queue and reaches the register in its order, nothing lost.
    void serverStoppedThenBack()
    {
        QFETCH_GLOBAL(bool, shared);
        const QString control = qEnvironmentVariable("QB7_TEST_POSTGRES_CTL");
        if (!shared || control.isEmpty()) QSKIP("a shared register's server to stop and start");
        const QString uri = location("midrun");
        RunRecorder recorder(uri, QStringLiteral("Jan"), path("midrun-queue.sqlite"));
        const auto entry = [](EntryKind kind, char fill) {
            return entryOf(kind, "77", cellsOf(fill, "77"));
        };
        QVERIFY(!recorder.record(entry(EntryKind::Read, '\x01')));
        QCOMPARE(QProcess::execute(control, {QStringLiteral("stop")}), 0);
        const std::optional<RecordNotice> said = recorder.record(entry(EntryKind::Program, '\x02'));
        const int restarted = QProcess::execute(control, {QStringLiteral("start")});
        QVERIFY(said);
        QCOMPARE(said->kind, RecordNotice::Queued);
        QCOMPARE(restarted, 0);
        QVERIFY(!recorder.record(entry(EntryKind::Verify, '\x03')));
        const std::vector<Entry> entries = SiteRegister::open(uri).store->entries({}, true);
        QCOMPARE(entries.size(), std::size_t(3));
        QCOMPARE(entries[2].cells, cellsOf('\x01', "77"));
        QCOMPARE(entries[1].cells, cellsOf('\x02', "77"));
        QCOMPARE(entries[0].cells, cellsOf('\x03', "77"));
    }

    // Two programs recording at the same moment: every entry of both is kept.
    void twoWritersLoseNothing()
    {
        const QString file = location("busy.sqlite");
        QVERIFY(SiteRegister::open(file).store);
        constexpr int Each = 40;
        std::atomic<int> kept{0};
        const auto writer = [&](char fill) {
            auto opened = SiteRegister::open(file);
            if (!opened.store) return;
            for (int i = 0; i < Each; ++i)
                if (opened.store->record(entryOf(EntryKind::Read, "7", cellsOf(fill, "7"))).id > 0)
                    ++kept;
        };
        std::thread one(writer, '\x01');
        std::thread two(writer, '\x02');
        one.join();
        two.join();
        QCOMPARE(kept.load(), 2 * Each);
        QCOMPARE(SiteRegister::open(file).store->entries().size(), std::size_t(2 * Each));
    }

    // Two qb7 processes bringing in a folder each at the same moment: every file of both is kept.
    void twoProcessesLoseNothing()
    {
        const QString file = location("processes.sqlite");
        QVERIFY(SiteRegister::open(file).store);
        constexpr int Each = 40;
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const char fill : {'\x01', '\x02'}) {
            const QString folder =
                dir_.filePath(QStringLiteral("files-%1-%2").arg(made_).arg(int(fill)));
            QVERIFY(QDir().mkpath(folder));
            for (int i = 0; i < Each; ++i) {
                QFile f(QStringLiteral("%1/%2.qb7").arg(folder).arg(i));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(cellsOf(fill, QByteArray::number(i)));
            }
            auto run = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QB7_REGISTER"), file);
            run->setProcessEnvironment(env);
            run->setProgram(QStringLiteral(QB7_PROGRAM));
            run->setArguments({QStringLiteral("register"), QStringLiteral("import"), folder});
            runs.push_back(std::move(run));
        }
        for (auto& run : runs)
            run->start();
        for (auto& run : runs) {
            QVERIFY(run->waitForFinished(60000));
            QCOMPARE(run->exitCode(), 0);
        }
        QCOMPARE(SiteRegister::open(file).store->entries().size(), std::size_t(2 * Each));
    }
};

QTEST_GUILESS_MAIN(TestRegister)
#include "test_register.moc"
