// The site register at a service company's size: 100,000 entries over 10,000 objects. Records
// one more entry (what a read or programming pays for recording it), opens the register window,
// finds an object by number, and runs `qb7 register list --object N` as a whole process; on an
// SQLite file, and on PostgreSQL when QB7_TEST_POSTGRES names a server (run it through
// tests/postgres/with-postgres.sh), side by side.
// First, what recording costs a run with the register in the way (locked, frozen, silent) beside
// one without a register.
// Usage: register_bench [ENTRIES [OBJECTS]]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FreezingProxy.h"
#include "app/RegisterWindow.h"
#include "app/TForm1.h"
#include "register/RunRecorder.h"
#include "register/SiteRegister.h"

using namespace siteregister;

namespace
{

constexpr int Runs = 11;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename F> double medianMs(F&& run)
{
    std::vector<double> ms;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

// The store filled in one transaction straight through SQL: what years of recording leave.
bool fill(const QString& location, int entries, int objects)
{
    if (!SiteRegister::open(location).store) return false;
    const bool postgres = isSharedLocation(location);
    QSqlDatabase db = storeConnection(location, QStringLiteral("fill"));
    bool ok = db.open() && db.transaction();
    QSqlQuery q(db);
    ok = ok && q.prepare(QStringLiteral(
                   "INSERT INTO entries (recorded, installer, computer, program_version, kind, "
                   "result, failed_section, message, port, device, adapter_serial, "
                   "terminal_version, object, remote_object, cells, sha256) VALUES (?, 'Jan', "
                   "'pc', '2.2.9', ?, 'completed', '', '', 'COM1', '/dev/ttyUSB0', '', "
                   "'Wersja v.2.14 w.07', ?, '', ?, ?)"));
    const QByteArray cells(1024, '\x5a');
    const QString digest = cellsDigest(cells);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3650);
    for (int i = 0; ok && i < entries; ++i) {
        q.addBindValue(start.addSecs(qint64(i) * 3000).toString(Qt::ISODateWithMs));
        q.addBindValue(i % 3 == 0 ? QStringLiteral("program") : QStringLiteral("read"));
        q.addBindValue(QString::number(1000 + i % objects));
        q.addBindValue(cells);
        q.addBindValue(digest);
        ok = q.exec();
    }
    QSqlQuery objectsQuery(db);
    ok = ok && objectsQuery.exec(QStringLiteral("INSERT INTO objects (number) SELECT DISTINCT "
                                                "object FROM entries"));
    ok = ok && db.commit();
    // As the server's autovacuum would have done long since for a store this old: its statistics,
    // and the visibility map an insert-only table gets vacuumed for (PostgreSQL 13 on), which
    // lets a search read the index of entries by object alone.
    if (ok && postgres) QSqlQuery(db).exec(QStringLiteral("VACUUM ANALYZE"));
    if (!ok) std::fprintf(stderr, "fill: %s\n", qPrintable(q.lastError().text()));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

void measure(const char* name, const QString& location, const QString& queue, int entries,
             int objects, TForm1& form)
{
    QElapsedTimer filling;
    filling.start();
    if (!fill(location, entries, objects)) return;
    std::printf("%s: %d entries over %d objects (filled in %.1f s)\n", name, entries, objects,
                filling.nsecsElapsed() / 1e9);
    RunRecorder recorder(location, QStringLiteral("Jan"), queue);
    Entry e;
    e.kind = EntryKind::Read;
    e.result = QStringLiteral("completed");
    e.object = QStringLiteral("1234");
    e.cells = QByteArray(1024, '\x11');
    (void)recorder.record(e); // opens the store
    std::printf("  record an entry:                 %7.2f ms\n",
                medianMs([&] { (void)recorder.record(e); }));
    std::printf("  open the register window:        %7.2f ms\n", medianMs([&] {
                    auto opened = SiteRegister::open(location);
                    RegisterWindow window(form, std::move(opened.store));
                    window.show();
                    QApplication::processEvents();
                }));
    auto store = SiteRegister::open(location).store;
    std::printf("  find an object by number:        %7.2f ms\n",
                medianMs([&] { (void)store->objects(QStringLiteral("5678")); }));
    std::printf("  an object's entries:             %7.2f ms\n",
                medianMs([&] { (void)store->entries(QStringLiteral("5678")); }));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QB7_REGISTER"), location);
    std::printf(
        "  qb7 register list --object N:    %7.2f ms (whole process)\n", medianMs([&] {
            QProcess qb7;
            qb7.setProcessEnvironment(env);
            qb7.start(QStringLiteral(QB7_CLI), {"register", "list", "--object", "5678", "--json"});
            qb7.waitForFinished(60000);
        }));
}

Entry benchEntry()
{
    Entry e;
    e.kind = EntryKind::Read;
    e.result = QStringLiteral("completed");
    e.object = QStringLiteral("1234");
    e.cells = QByteArray(1024, '\x22');
    return e;
}

// What recording costs a run when the register is in the way, side by side with none: a run's
// first record (a recorder of its own each time), then the next ones of the same program.
void measureInTheWay(const char* name, const QString& location, const QString& queue)
{
    const double first = medianMs([&] {
        RunRecorder recorder(location, QStringLiteral("Jan"), queue);
        (void)recorder.record(benchEntry());
    });
    RunRecorder kept(location, QStringLiteral("Jan"), queue);
    (void)kept.record(benchEntry());
    const double next = medianMs([&] { (void)kept.record(benchEntry()); });
    std::printf("  %-34s first %8.2f ms, next %7.2f ms\n", name, first, next);
}

void measureBlocked(const QTemporaryDir& dir)
{
    std::printf("Recording with the register in the way (entries queued):\n");
    measureInTheWay("no register:", QString(), QString());
    const QString file = dir.filePath(QStringLiteral("locked.sqlite"));
    (void)SiteRegister::open(file);
    measureInTheWay("SQLite, free:", file, dir.filePath(QStringLiteral("free.queue")));
    {
        QSqlDatabase locker = storeConnection(file, QStringLiteral("locker"));
        locker.open();
        QSqlQuery(locker).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        measureInTheWay("SQLite, locked by another program:", file,
                        dir.filePath(QStringLiteral("locked.queue")));
        QSqlQuery(locker).exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    const QString server = qEnvironmentVariable("QB7_TEST_POSTGRES");
    if (server.isEmpty()) return;
    const QUrl url(server);
    const QUrlQuery query(url);
    FreezingProxy proxy(
        query.queryItemValue(QStringLiteral("host")) + QStringLiteral("/.s.PGSQL.") +
        (query.hasQueryItem(QStringLiteral("port")) ? query.queryItemValue(QStringLiteral("port"))
                                                    : QStringLiteral("5432")));
    QUrl viaProxy(url);
    viaProxy.setQuery(QString());
    viaProxy.setHost(QStringLiteral("127.0.0.1"));
    viaProxy.setPort(proxy.port());
    (void)SiteRegister::open(server);
    {
        // Frozen after the connection is made: every call waits for its cut.
        RunRecorder recorder(viaProxy.toString(), QStringLiteral("Jan"),
                             dir.filePath(QStringLiteral("frozen.queue")));
        (void)recorder.record(benchEntry());
        proxy.freeze(true);
        QElapsedTimer clock;
        clock.start();
        (void)recorder.record(benchEntry());
        const double first = clock.nsecsElapsed() / 1e6;
        const double next = medianMs([&] { (void)recorder.record(benchEntry()); });
        std::printf("  %-34s first %8.2f ms, next %7.2f ms\n",
                    "PostgreSQL, path frozen mid-run:", first, next);
    }
    measureInTheWay("PostgreSQL, accepts, never answers:", viaProxy.toString(),
                    dir.filePath(QStringLiteral("silent.queue")));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int objects = argc > 2 ? std::atoi(argv[2]) : 10000;
    QTemporaryDir dir;
    TForm1 form(dir.filePath(QStringLiteral("prog_qb7.cfg")));
    measureBlocked(dir);
    measure("SQLite", dir.filePath(QStringLiteral("register.sqlite")),
            dir.filePath(QStringLiteral("sqlite.queue")), entries, objects, form);
    const QString server = qEnvironmentVariable("QB7_TEST_POSTGRES");
    if (server.isEmpty()) {
        std::printf("PostgreSQL: not measured (run through tests/postgres/with-postgres.sh)\n");
        return 0;
    }
    QUrl url(server);
    {
        QSqlDatabase db = storeConnection(server, QStringLiteral("make"));
        if (db.open()) QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE qb7_bench"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    url.setPath(QStringLiteral("/qb7_bench"));
    measure("PostgreSQL", url.toString(), dir.filePath(QStringLiteral("postgresql.queue")), entries,
            objects, form);
    return 0;
}
