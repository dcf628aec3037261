// A program that records entries as a terminal run would, for the tests that run many of them at
// once against one register and one queue: record_entries LOCATION QUEUE OBJECT COUNT [PAUSE_MS].
// Each entry's cells are filled with its number; the exit code is 0 when every entry was either
// recorded or queued.
#include <QCoreApplication>
#include <QThread>

#include "register/RunRecorder.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) return 2;
    siteregister::RunRecorder recorder(args[1], QStringLiteral("Jan"), args[2]);
    const int count = args[4].toInt();
    const int pause = args.size() > 5 ? args[5].toInt() : 0;
    int lost = 0;
    for (int i = 0; i < count; ++i) {
        siteregister::Entry e;
        e.kind = siteregister::EntryKind::Read;
        e.result = QStringLiteral("completed");
        e.object = args[3];
        e.cells = QByteArray(1024, static_cast<char>(i));
        const auto notice = recorder.record(e);
        if (notice && notice->kind == siteregister::RecordNotice::NotRecorded) ++lost;
        if (pause > 0) QThread::msleep(static_cast<unsigned long>(pause));
    }
    return lost == 0 ? 0 : 1;
}
