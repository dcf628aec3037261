// Typing into the window with its change tracking on and off: the time per key (the key's own
// handling, the comparison it schedules, the repaint) and the time of one comparison of every
// field with the baseline. Headless.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

#include "app/ChangeTracker.h"
#include "app/FieldValue.h"
#include "app/TForm1.h"

namespace
{
constexpr int Keys = 4000;

void press(QWidget& target, Qt::Key key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &down);
    QApplication::sendEvent(&target, &up);
}

// Microseconds per key: a letter, then Backspace, each followed by the events it caused.
double typing(QLineEdit& field)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Keys / 2; ++i) {
        press(field, Qt::Key_A, QStringLiteral("a"));
        QCoreApplication::processEvents();
        press(field, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed() / 1e3 / Keys;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
    form.show();
    ChangeTracker& tracker = form.changeTracker();
    QLineEdit* field = nullptr;
    for (const CatalogueField& f : tracker.fields())
        if (f.key == QLatin1String("line1.alarm_text")) field = qobject_cast<QLineEdit*>(f.control);
    if (!field) return 1;
    for (const CatalogueField& f : tracker.fields())
        if (f.key == QLatin1String("line1.active")) setFieldValue(f, QStringLiteral("1"));
    tracker.takeBaseline();
    if (!field->isEnabled()) return 2;
    form.showField(*field);
    QCoreApplication::processEvents();
    // Each key must land and each must be compared: count both.
    int edits = 0;
    int comparisons = 0;
    QObject::connect(field, &QLineEdit::textChanged, [&] { ++edits; });
    QObject::connect(&tracker, &ChangeTracker::modifiedChanged, [&] { ++comparisons; });

    typing(*field); // warm up
    edits = comparisons = 0;
    const double tracked = typing(*field);
    // Every letter changes the editor and every Backspace brings it back: the marker and the
    // marks flip on every key, the worst case.
    std::printf("keys %d, edits %d, marker changes %d\n", Keys, edits, comparisons);
    // The usual case: the field stays changed while it is typed in.
    press(*field, Qt::Key_X, QStringLiteral("x"));
    QCoreApplication::processEvents();
    comparisons = 0;
    const double steady = typing(*field);
    std::printf("keys %d, marker changes %d\n", Keys, comparisons);

    QElapsedTimer timer;
    timer.start();
    constexpr int Comparisons = 1000;
    for (int i = 0; i < Comparisons; ++i) {
        tracker.schedule();
        tracker.modified();
    }
    const double compare = timer.nsecsElapsed() / 1e3 / Comparisons;

    for (const CatalogueField& f : tracker.fields())
        QObject::disconnect(f.control, nullptr, &tracker, nullptr);
    if (auto* list = field->parentWidget()) QObject::disconnect(list, nullptr, &tracker, nullptr);
    typing(*field);
    const double untracked = typing(*field);

    // What the tracking adds to the window's start: its catalogue, start values and connections.
    timer.restart();
    {
        ChangeTracker another(form, *form.named<QStatusBar>(QStringLiteral("StatusBar1")),
                              *form.named<QTreeWidget>(QStringLiteral("TreeView1")));
    }
    const double startup = timer.nsecsElapsed() / 1e6;

    std::printf("fields compared: %zu\n", tracker.fields().size());
    std::printf("the tracking's part of the window's start: %.2f ms\n", startup);
    std::printf("one comparison of every field: %.1f us\n", compare);
    std::printf("per key, tracking on, marks flipping on every key: %.1f us\n", tracked);
    std::printf("per key, tracking on, field staying changed:      %.1f us\n", steady);
    std::printf("per key, tracking off:                            %.1f us\n", untracked);
    return 0;
}
