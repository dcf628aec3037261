// The site register's store on a real SQLite file: entries kept and read back whole, the journal
// refusing any change, the stores it must not touch, and two writers at once.
#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <thread>

#include "FreezingProxy.h"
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
// without the program's time-outs, which a busy test machine may outlast making a database; in a
// transaction left undone, as a statement that only a transaction may hold (LOCK) needs.
QString rawExec(const QString& location, const QString& statement, bool inTransaction = false)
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
        if (inTransaction && !db.transaction()) return db.lastError().text();
        QSqlQuery q(db);
        if (!q.exec(statement)) error = q.lastError().text();
        if (inTransaction) db.rollback();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return error;
}

// A script run as an administrator runs it, with psql as the location's role, stopping at its
// first error: what psql said then, else nothing. (Qt's driver hears only the first statement
// of several.)
// The socket file of the server a socket folder's URI names: its port in the name.
QString serverSocket(const QUrl& url)
{
    const QUrlQuery query(url);
    const QString port = query.hasQueryItem("port") ? query.queryItemValue("port") : "5432";
    return query.queryItemValue("host") + QStringLiteral("/.s.PGSQL.") + port;
}

QString runScript(const QString& location, const QString& file)
{
    const QUrl url(location);
    const QUrlQuery query(url);
    QStringList args{
        "-X", "-q",           "-v", "ON_ERROR_STOP=1", "-h", query.queryItemValue("host"),
        "-U", url.userName(), "-d", url.path().mid(1), "-f", file};
    if (query.hasQueryItem("port")) args << "-p" << query.queryItemValue("port");
    QProcess psql;
    psql.start(QStringLiteral("psql"), args);
    if (!psql.waitForFinished(120000))
        return QStringLiteral("psql did not run: ") + psql.errorString();
    const QString said = QString::fromUtf8(psql.readAllStandardError());
    return psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0
               ? QString()
               : said + QStringLiteral("(exit %1)").arg(psql.exitCode());
}

} // namespace

class TestRegister : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    int made_ = 0;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    // A register of the same kind as `location` that cannot be reached: a server's socket folder
    // where there is none, a file under a folder that cannot be made.
    QString unreachableLocation(const QString& location) const
    {
        if (!isSharedLocation(location)) {
            QFile notAFolder(path("not-a-folder"));
            if (notAFolder.open(QIODevice::WriteOnly)) notAFolder.write("x");
            return path("not-a-folder/register.sqlite");
        }
        QUrl url(location);
        url.setQuery(QStringLiteral("host=") + path("no-server-here"));
        return url.toString();
    }
    // A new store of the row's kind: an SQLite file in the test's folder, or a database of its own
    // on the PostgreSQL server the test script started.
    // A database may belong to another role than the server's superuser; the location then
    // connects as that role.
    QString location(const char* name, const QString& owner = {})
    {
        QFETCH_GLOBAL(QString, server);
        if (server.isEmpty()) return path(name);
        QUrl url(server);
        const QString database = QStringLiteral("qb7_%1").arg(++made_);
        const QString created =
            rawExec(server, QStringLiteral("CREATE DATABASE ") + database +
                                (owner.isEmpty() ? QString() : QStringLiteral(" OWNER ") + owner));
        if (!created.isEmpty()) qWarning("%s", qPrintable(created));
        url.setPath(u'/' + database);
        if (!owner.isEmpty()) url.setUserName(owner);
        return url.toString();
    }
    // The server's superuser makes a role; roles live beside the databases, so each name is new.
    QString newRole(const char* name, const char* attributes)
    {
        QFETCH_GLOBAL(QString, server);
        QString role = QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(++made_);
        const QString made = rawExec(
            server, QStringLiteral("CREATE ROLE %1 %2").arg(role, QLatin1String(attributes)));
        if (!made.isEmpty()) qWarning("%s", qPrintable(made));
        return role;
    }
    // The name qb7_installers made free again: a role of an earlier test keeps its grants under
    // another name.
    void setInstallersAside()
    {
        QFETCH_GLOBAL(QString, server);
        QCOMPARE(rawExec(server, QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT FROM pg_roles WHERE "
                                                "rolname = 'qb7_installers') THEN ALTER ROLE "
                                                "qb7_installers RENAME TO qb7_installers_%1; "
                                                "END IF; END $$")
                                     .arg(++made_)),
                 QString());
    }
    static QString grants() { return QStringLiteral(QB7_REGISTER_GRANTS); }
    static QString as(const QString& location, const QString& role)
    {
        QUrl url(location);
        url.setUserName(role);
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
                                        "('2099-01-01T00:00:00.000Z', 'x', '', '', '%1', "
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

    // doc/register-grants.sql run by the database's owner, no superuser: it makes the installers'
    // role only when the owner may make roles, and says that an administrator must otherwise.
    void grantsRunAsTheDatabasesOwner()
    {
        QFETCH_GLOBAL(bool, shared);
        QFETCH_GLOBAL(QString, server);
        if (!shared) QSKIP("roles and grants are a shared register's");
        QVERIFY(QFile::exists(grants()));
        const auto hasInstallersRole = [&server] {
            return rawExec(server,
                           "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname "
                           "= 'qb7_installers') THEN RAISE EXCEPTION 'none'; END IF; END $$")
                .isEmpty();
        };

        setInstallersAside();
        const QString mayMakeRoles = location("granted", newRole("owner", "LOGIN CREATEROLE"));
        QVERIFY(SiteRegister::open(mayMakeRoles).store);
        QCOMPARE(runScript(mayMakeRoles, grants()), QString());
        QVERIFY(hasInstallersRole());

        setInstallersAside();
        const QString owner = location("granted", newRole("owner", "LOGIN"));
        QVERIFY(SiteRegister::open(owner).store);
        const QString refused = runScript(owner, grants());
        QVERIFY2(refused.contains("an administrator must create it first"), qPrintable(refused));
        QVERIFY(!hasInstallersRole());
        QCOMPARE(rawExec(server, "CREATE ROLE qb7_installers NOLOGIN"), QString());
        QCOMPARE(runScript(owner, grants()), QString());
        QCOMPARE(runScript(owner, grants()), QString()); // again, as after an upgrade
    }

    // A team's register as the script leaves it: an installer records, notes and adds a new object
    // through the program, and is refused everything else, anything that could hold a lock on
    // others' rows or make the register look newer among it; nobody empties the journal.
    void installersMayOnlyAdd()
    {
        QFETCH_GLOBAL(bool, shared);
        QFETCH_GLOBAL(QString, server);
        if (!shared) QSKIP("roles and grants are a shared register's");
        setInstallersAside();
        QCOMPARE(rawExec(server, "CREATE ROLE qb7_installers NOLOGIN"), QString());
        const QString owner = location("granted", newRole("owner", "LOGIN"));
        QVERIFY(SiteRegister::open(owner).store);
        QCOMPARE(runScript(owner, grants()), QString());
        const QString installer = as(owner, newRole("jan", "LOGIN IN ROLE qb7_installers"));

        {
            auto opened = SiteRegister::open(installer);
            QVERIFY2(opened.store, qPrintable(opened.failure.detail));
            SiteRegister& store = *opened.store;
            const qint64 id = store.record(entryOf(EntryKind::Read, "5", cellsOf(0, "5"))).id;
            QVERIFY(id > 0);
            QVERIFY(store.record(entryOf(EntryKind::Program, "5", cellsOf(1, "5"))).id > id);
            QVERIFY(!store.addNote(id, {{}, "jan", "ok"}));
            QCOMPARE(store.describeObject("5", "Magazyn", "").problem, Problem::Refused);
            QCOMPARE(store.objects().size(), std::size_t(1));
            QCOMPARE(store.objects().front().entries, 2);
        }

        struct Case {
            const char* who; // installer, owner or administrator (the server's superuser)
            const char* statement;
            const char* refusal;
        };
        const char* denied = "permission denied";
        const char* ownersOnly = "must be owner";
        const char* journal = "never changed";
        const Case cases[]{
            {"installer", "INSERT INTO register_schema (version) VALUES (99)", denied},
            {"installer", "UPDATE register_schema SET version = 99", denied},
            {"installer", "DELETE FROM register_schema", denied},
            {"installer", "UPDATE objects SET name = 'x'", denied},
            {"installer", "DELETE FROM objects", denied},
            {"installer", "INSERT INTO objects (number, name) VALUES ('6', 'x')", denied},
            {"installer", "SELECT * FROM objects FOR UPDATE", denied},
            {"installer", "SELECT * FROM entries FOR SHARE", denied},
            {"installer", "LOCK TABLE objects IN SHARE MODE", denied},
            {"installer", "LOCK TABLE entries IN SHARE MODE", denied},
            {"installer", "UPDATE entries SET object = 'x'", denied},
            {"installer", "DELETE FROM entries", denied},
            {"installer", "DELETE FROM notes", denied},
            {"installer", "TRUNCATE entries", denied},
            {"installer", "TRUNCATE notes", denied},
            {"installer", "TRUNCATE objects", denied},
            {"installer", "SELECT * FROM delivered", denied},
            {"installer", "INSERT INTO delivered (entry_id) VALUES (1)", denied},
            {"installer", "SELECT setval('entries_id_seq', 1)", denied},
            {"installer", "CREATE TABLE register_schema_2 (version INTEGER)", denied},
            {"installer", "ALTER TABLE entries DISABLE TRIGGER ALL", ownersOnly},
            {"installer", "DROP TRIGGER entries_append_only ON entries", ownersOnly},
            // TRUNCATE entries alone the notes' key refuses already; with them it reaches the
            // trigger.
            {"owner", "TRUNCATE entries CASCADE", journal},
            {"owner", "TRUNCATE notes", journal},
            {"owner", "TRUNCATE entries, notes, delivered, set_aside", journal},
            {"owner", "DELETE FROM entries", journal},
            {"administrator", "TRUNCATE entries CASCADE", journal},
        };
        for (const Case& c : cases) {
            const QString who = QLatin1String(c.who);
            const QString at = who == "installer" ? installer
                               : who == "owner"   ? owner
                                                  : as(owner, QUrl(server).userName());
            const QString said = rawExec(at, QLatin1String(c.statement), true);
            QVERIFY2(said.contains(QLatin1String(c.refusal)),
                     qPrintable(who + ": " + c.statement + ": " + said));
        }
        const auto opened = SiteRegister::open(owner);
        QVERIFY2(opened.store, qPrintable(opened.failure.detail));
        QCOMPARE(opened.store->entries().size(), std::size_t(2));
        QCOMPARE(opened.store->entry(opened.store->entries().back().id)->notes.size(),
                 std::size_t(1));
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
        // What version 1 was: no record of entries handed on, no identities, nothing set aside.
        for (const char* undo :
             {"DROP TABLE delivered", "DROP TABLE set_aside", "DROP INDEX entries_by_uuid",
              "ALTER TABLE entries DROP COLUMN uuid"})
            QCOMPARE(rawExec(old, QLatin1String(undo)), QString());
        if (isSharedLocation(old))
            for (const char* table : {"entries", "notes"})
                QCOMPARE(rawExec(old, QStringLiteral("DROP TRIGGER %1_no_truncate ON %1")
                                          .arg(QLatin1String(table))),
                         QString());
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
        QStringList statements{"UPDATE entries SET object = 'x'", "DELETE FROM entries",
                               "UPDATE notes SET text = ''", "DELETE FROM notes"};
        // The owner of a shared register's tables may truncate them whatever the grants say.
        if (isSharedLocation(file))
            statements << "TRUNCATE notes"
                       << "TRUNCATE entries CASCADE";
        for (const QString& statement : statements)
            QVERIFY2(rawExec(file, statement).contains("never changed"), qPrintable(statement));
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

        // Someone else's tables under one of the register's names: refused before anything is
        // added to it or copied beside it.
        const QString lookalike = location("lookalike.sqlite");
        QCOMPARE(rawExec(lookalike, "CREATE TABLE register_schema (version INTEGER)"), QString());
        QCOMPARE(rawExec(lookalike, "INSERT INTO register_schema VALUES (1)"), QString());
        QCOMPARE(SiteRegister::open(lookalike).failure.problem, Problem::Damaged);
        QVERIFY(rawExec(lookalike, "SELECT * FROM delivered")
                    .contains(isSharedLocation(lookalike) ? "does not exist" : "no such table"));
        QVERIFY(!QFile::exists(lookalike + ".schema-1.bak"));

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

    // Whatever happens meanwhile, every entry reaches the register exactly once: 15 programs
    // using it for the first time and recording at once through one queue (for a shared register,
    // its server stopped and started under them), the rest handed on afterwards.
    void fifteenProgramsExactlyOnce()
    {
        QFETCH_GLOBAL(bool, shared);
        // Not made yet: the fifteen are its first users.
        const QString reg = location("fifteen.sqlite");
        const QString queue = path("fifteen") + QString::number(made_) + QStringLiteral(".queue");
        constexpr int Programs = 15;
        constexpr int Each = 4;
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < Programs; ++i) {
            auto run = std::make_unique<QProcess>();
            run->start(QStringLiteral(QB7_RECORD_ENTRIES),
                       {reg, queue, QString::number(100 + i), QString::number(Each), "30"});
            runs.push_back(std::move(run));
        }
        const QString control = qEnvironmentVariable("QB7_TEST_POSTGRES_CTL");
        if (shared && !control.isEmpty()) {
            QCOMPARE(QProcess::execute(control, {QStringLiteral("stop")}), 0);
            QCOMPARE(QProcess::execute(control, {QStringLiteral("start")}), 0);
        }
        for (auto& run : runs) {
            QVERIFY(run->waitForFinished(120000));
            QCOMPARE(run->exitCode(), 0);
        }
        RunRecorder last(reg, QStringLiteral("Jan"), queue);
        bool delivered = false;
        for (int i = 0; i < 50 && !delivered; ++i)
            delivered = last.deliverWaiting();
        QVERIFY(delivered);
        const std::vector<Entry> entries = SiteRegister::open(reg).store->entries({}, true);
        QCOMPARE(entries.size(), std::size_t(Programs * Each));
        QSet<QString> seen;
        for (const Entry& e : entries)
            seen.insert(e.object + u'/' + QString::number(int(e.cells.at(0))));
        QCOMPARE(seen.size(), Programs * Each);
    }

    // A queue whose marks of delivery fail (a full disk) hands its entries on again at every
    // record; the register keeps each once.
    void failedMarksKeepEachOnce()
    {
        const QString reg = location("marks.sqlite");
        QVERIFY(SiteRegister::open(reg).store);
        const QString queue = path("marks") + QString::number(made_) + QStringLiteral(".queue");
        {
            RunRecorder offline(unreachableLocation(reg), QStringLiteral("Jan"), queue);
            for (const char fill : {'\x01', '\x02', '\x03'})
                (void)offline.record(entryOf(EntryKind::Read, "5", cellsOf(fill, "5")));
        }
        QCOMPARE(rawExec(queue, "CREATE TRIGGER no_marks BEFORE INSERT ON delivered BEGIN SELECT "
                                "RAISE(ABORT, 'database or disk is full'); END"),
                 QString());
        RunRecorder online(reg, QStringLiteral("Jan"), queue);
        for (const char fill : {'\x04', '\x05', '\x06'})
            QVERIFY(!online.record(entryOf(EntryKind::Read, "5", cellsOf(fill, "5"))));
        QCOMPARE(SiteRegister::open(reg).store->entries().size(), std::size_t(6));
    }

    // An entry the register refuses for what it holds is set aside in the queue with the reason,
    // said once, and holds up none of the others; "the entry before" goes by when each was made.
    void refusedEntrySetAside()
    {
        QFETCH_GLOBAL(bool, shared);
        const QString reg = location("refusing.sqlite");
        QVERIFY(SiteRegister::open(reg).store);
        QCOMPARE(rawExec(reg, shared ? QStringLiteral("ALTER TABLE entries ADD CONSTRAINT no_666 "
                                                      "CHECK (object <> '666')")
                                     : QStringLiteral("CREATE TRIGGER no_666 BEFORE INSERT ON "
                                                      "entries WHEN NEW.object = '666' BEGIN "
                                                      "SELECT RAISE(ABORT, 'no 666'); END")),
                 QString());
        const QString queue = path("refused") + QString::number(made_) + QStringLiteral(".queue");
        {
            RunRecorder offline(unreachableLocation(reg), QStringLiteral("Jan"), queue);
            for (const char* object : {"1", "666", "3"})
                (void)offline.record(entryOf(EntryKind::Read, object, cellsOf('\x01', object)));
        }
        // And a queued copy damaged on this computer: five bytes where the cells were.
        QCOMPARE(rawExec(queue, "INSERT INTO entries (recorded, installer, computer, "
                                "program_version, kind, result, failed_section, message, port, "
                                "device, adapter_serial, terminal_version, object, remote_object, "
                                "cells, sha256, uuid) VALUES ('2027-01-01T00:00:00.000Z', 'x', "
                                "'', '', 'read', 'completed', '', '', '', '', '', '', '2', '', "
                                "x'0102030405', '', 'damaged-copy')"),
                 QString());
        // Recorded directly meanwhile, by a program with a queue of its own: newer than the
        // queued ones, and in the register before them.
        QVERIFY(!RunRecorder(reg, QStringLiteral("Anna"), queue + QStringLiteral("-other"))
                     .record(entryOf(EntryKind::Read, "1", cellsOf('\x02', "1"))));
        RunRecorder online(reg, QStringLiteral("Jan"), queue);
        QVERIFY(!online.record(entryOf(EntryKind::Read, "3", cellsOf('\x02', "3"))));
        const auto refused = online.takeSetAside();
        QCOMPARE(refused.size(), std::size_t(2));
        QCOMPARE(refused[0].entry.object, QString("2")); // the oldest first
        QCOMPARE(refused[1].entry.object, QString("666"));
        QVERIFY(!refused[1].reason.isEmpty());
        QVERIFY(!online.record(entryOf(EntryKind::Read, "3", cellsOf('\x03', "3"))));
        QVERIFY(online.takeSetAside().empty());
        QCOMPARE(SiteRegister::open(queue).store->setAsideEntries().size(), std::size_t(2));
        QVERIFY(SiteRegister::open(queue).store->undelivered().empty());
        const std::vector<Entry> ofOne = SiteRegister::open(reg).store->entries("1", true);
        QCOMPARE(ofOne.size(), std::size_t(2));
        QCOMPARE(ofOne[0].cells, cellsOf('\x02', "1")); // the newest first, though it came first
        QVERIFY(ofOne[0].id < ofOne[1].id);
        QCOMPARE(SiteRegister::open(reg).store->entries().size(), std::size_t(5));
    }

    // An SQLite register another program holds locked: the entry waits in the queue instead of
    // the run, and goes on once the lock is gone.
    void lockedRegisterQueues()
    {
        QFETCH_GLOBAL(bool, shared);
        if (shared) QSKIP("a file's lock");
        const QString reg = location("locked.sqlite");
        QVERIFY(SiteRegister::open(reg).store);
        const QString queue = reg + QStringLiteral(".queue.sqlite");
        RunRecorder recorder(reg, QStringLiteral("Jan"));
        QCOMPARE(recorder.queueLocation(), queue);
        {
            QSqlDatabase locker = storeConnection(reg, QStringLiteral("locker"));
            QVERIFY(locker.open());
            QSqlQuery q(locker);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            const std::optional<RecordNotice> said =
                recorder.record(entryOf(EntryKind::Read, "8", cellsOf('\x01', "8")));
            QVERIFY(said);
            QCOMPARE(said->kind, RecordNotice::Queued);
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        QCOMPARE(SiteRegister::open(queue).store->undelivered().size(), std::size_t(1));
        QVERIFY(recorder.deliverWaiting());
        QCOMPARE(SiteRegister::open(reg).store->entries().size(), std::size_t(1));
    }

    // A shared register behind a network path that freezes in the middle of a day's work, and
    // one that accepts and never answers: the record comes back, the entry queued, and the
    // register is left alone a while instead of being waited for at every run.
    void frozenServerNeverHolds()
    {
        QFETCH_GLOBAL(bool, shared);
        if (!shared) QSKIP("a server's network path");
        const QString direct = location("frozen");
        QVERIFY(SiteRegister::open(direct).store);
        const QUrl url(direct);
        FreezingProxy proxy(serverSocket(url));
        QVERIFY(proxy.port() > 0);
        QUrl viaProxy(url);
        viaProxy.setQuery(QString());
        viaProxy.setHost(QStringLiteral("127.0.0.1"));
        viaProxy.setPort(proxy.port());
        const QString queue = path("frozen") + QString::number(made_) + QStringLiteral(".queue");
        {
            RunRecorder recorder(viaProxy.toString(), QStringLiteral("Jan"), queue);
            QVERIFY(!recorder.record(entryOf(EntryKind::Read, "9", cellsOf('\x01', "9"))));
            proxy.freeze(true);
            QElapsedTimer took;
            took.start();
            const std::optional<RecordNotice> said =
                recorder.record(entryOf(EntryKind::Program, "9", cellsOf('\x02', "9")));
            QVERIFY(said);
            QCOMPARE(said->kind, RecordNotice::Queued);
            // Left alone now: the next run's entry goes straight to the queue.
            QVERIFY(!recorder.record(entryOf(EntryKind::Verify, "9", cellsOf('\x03', "9"))));
            QVERIFY2(took.elapsed() < 30000, "a frozen register held the runs");
        }
        {
            // Frozen from the start: it accepts and never answers.
            RunRecorder fresh(viaProxy.toString(), QStringLiteral("Jan"), queue);
            const std::optional<RecordNotice> said =
                fresh.record(entryOf(EntryKind::Read, "9", cellsOf('\x04', "9")));
            QVERIFY(said);
            QCOMPARE(said->kind, RecordNotice::Queued);
        }
        RunRecorder back(direct, QStringLiteral("Jan"), queue);
        QVERIFY(back.deliverWaiting());
        QCOMPARE(SiteRegister::open(direct).store->entries().size(), std::size_t(4));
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
