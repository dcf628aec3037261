// Whether the editor differs from the configuration it last read, opened, saved or programmed
// (its baseline: the field states taken right then, or at start for a new configuration), shown
// by a status-bar marker and by marks on the changed fields and their sections. An edit only
// schedules the comparison, which runs once the events of that edit are done, so typing pays for
// one signal per key.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/Comparison.h"

class ChangeFrame;
class QLabel;
class QStatusBar;
class QTreeWidget;
class TForm1;

class ChangeTracker : public QObject
{
    Q_OBJECT

public:
    // Takes the editor as it is now as the baseline and as the new configuration's state.
    ChangeTracker(TForm1& form, QStatusBar& statusBar, QTreeWidget& tree);
    ~ChangeTracker() override;

    // The editor as it is now becomes the baseline.
    void takeBaseline();
    // True when a field stored in the editor or at the baseline holds another value now.
    bool modified();
    // The changed fields, baseline (a) to editor (b), in the catalogue's order.
    std::vector<FieldDifference> changes();
    const std::vector<CatalogueField>& fields() const { return fields_; }
    // Every field's value when the window started: a new configuration.
    const std::vector<QString>& startValues() const { return startValues_; }
    // Compares on the next turn of the event loop.
    void schedule();

    // Around a read or an opening: what it puts into the editor is the configuration's, not the
    // user's, even when it failed half-way, so the baseline follows it then too. One that changed
    // no field (no login, a refused file) leaves the baseline, and the user's edits, as they were.
    class Loading
    {
    public:
        explicit Loading(ChangeTracker& tracker);
        ~Loading();
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
        // It ran to the end: the editor is the configuration read, whatever it held before.
        void done() { done_ = true; }

    private:
        ChangeTracker& tracker_;
        FieldStates before_;
        bool done_ = false;
    };

signals:
    void modifiedChanged(bool modified);

private:
    void compareNow();
    void connectEdits();

    TForm1& form_;
    QTreeWidget& tree_;
    QLabel* marker_ = nullptr;
    std::vector<CatalogueField> fields_;
    std::vector<QString> startValues_;
    FieldStates baseline_;
    std::vector<bool> differs_;        // per field, at the last comparison
    std::vector<ChangeFrame*> frames_; // per field, made on its first change
    std::vector<int> nodes_;           // per field, its section's node in the tree
    bool stale_ = false;               // an edit came after the last comparison
    bool modified_ = false;
    QTimer timer_;
};
