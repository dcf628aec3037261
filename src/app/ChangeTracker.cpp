/*
 * Compares the fields' present states with a stored baseline and keeps the marker, frames and tree
 * marks in step. Edit signals go to schedule(), whose zero timer leads to compareNow();
 * takeBaseline() and a stale modified() call it directly. Loading brackets a read and decides in
 * its destructor whether the baseline moves. The per-field vectors share the index of fields_,
 * which is filled once and must keep its order.
 */
#include "app/ChangeTracker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>

#include "app/ChangeMarks.h"
#include "app/TForm1.h"
#include "base/Messages.h"
#include "editor/RadioGroup.h"

ChangeTracker::ChangeTracker(TForm1& form, QStatusBar& statusBar, QTreeWidget& tree)
    : QObject(&form), form_(form), tree_(tree), fields_(fieldCatalogue(form))
{
    marker_ = new QLabel(&statusBar);
    marker_->setObjectName(QStringLiteral("ChangedL"));
    QFont bold = marker_->font();
    bold.setBold(true);
    marker_->setFont(bold);
    statusBar.addPermanentWidget(marker_);

    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // During a run the fields change by the hundred; the run's end compares once.
        if (form_.commandRunning()) return;
        compareNow();
    });

    // These vectors must have their full size before takeBaseline(), because compareNow() indexes
    // them by field. The edits are connected last, so that building the tracker schedules nothing.
    frames_.assign(fields_.size(), nullptr);
    differs_.assign(fields_.size(), false);
    for (const CatalogueField& f : fields_) {
        startValues_.push_back(fieldValue(f));
        nodes_.push_back(form.sectionNodeOf(*f.control));
    }
    takeBaseline();
    connectEdits();
}

ChangeTracker::~ChangeTracker() = default;

void ChangeTracker::connectEdits()
{
    for (const CatalogueField& f : fields_) {
        QWidget* control = f.control;
        if (auto* box = qobject_cast<QCheckBox*>(control))
            connect(box, &QCheckBox::toggled, this, &ChangeTracker::schedule);
        else if (auto* group = qobject_cast<RadioGroup*>(control))
            connect(group, &RadioGroup::itemIndexChanged, this, &ChangeTracker::schedule);
        else if (auto* list = qobject_cast<QComboBox*>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this, &ChangeTracker::schedule);
            connect(list, &QComboBox::editTextChanged, this, &ChangeTracker::schedule);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, &ChangeTracker::schedule);
    }
}

void ChangeTracker::schedule()
{
    // Set even when the timer already runs: several signals from one edit share one comparison.
    stale_ = true;
    if (!timer_.isActive()) timer_.start();
}

void ChangeTracker::takeBaseline()
{
    baseline_ = fieldStates(fields_);
    compareNow();
}

bool ChangeTracker::modified()
{
    // The timer may not have fired yet, or may have fired during a run and compared nothing, so a
    // pending edit is compared here before the answer is given.
    if (stale_) compareNow();
    return modified_;
}

std::vector<FieldDifference> ChangeTracker::changes()
{
    return fieldDifferences(fields_, baseline_, fieldStates(fields_));
}

void ChangeTracker::compareNow()
{
    stale_ = false;
    timer_.stop();
    const FieldStates now = fieldStates(fields_);
    bool any = false;
    bool marksMoved = false;
    std::vector<bool> nodeChanged(std::size_t(tree_.topLevelItemCount()), false);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool differs = fieldDiffers(baseline_[i], now[i]);
        any = any || differs;
        // Done before unchanged fields are skipped below: if two fields of a node differ and one
        // returns to its baseline value, the other still keeps the node marked.
        if (differs && nodes_[i] >= 0 && std::size_t(nodes_[i]) < nodeChanged.size())
            nodeChanged[std::size_t(nodes_[i])] = true;
        if (differs == differs_[i]) continue;
        differs_[i] = differs;
        marksMoved = true;
        if (!frames_[i]) {
            if (!differs) continue;
            // Owned by the control's parent widget, so the tracker never deletes it; once made, it
            // is reused for later changes.
            frames_[i] = new ChangeFrame(*fields_[i].control);
        }
        frames_[i]->setMarked(differs);
    }
    if (marksMoved) markTreeNodes(tree_, nodeChanged);
    marker_->setText(any ? texts::ChangedStatus : QString());
    // Emitted only when the answer flips, and after modified_ is set, so a slot that asks
    // modified() gets the new one.
    if (any != modified_) {
        modified_ = any;
        emit modifiedChanged(any);
    }
}

ChangeTracker::Loading::Loading(ChangeTracker& tracker)
    : tracker_(tracker), before_(fieldStates(tracker.fields_))
{
}

ChangeTracker::Loading::~Loading()
{
    const FieldStates after = fieldStates(tracker_.fields_);
    const bool changed =
        !std::equal(before_.begin(), before_.end(), after.begin(), after.end(),
                    [](const FieldState& a, const FieldState& b) {
                        // Stricter than fieldDiffers(): a value that is not stored, or a mere
                        // change of enabling, also counts as something the read has put in.
                        return a.value == b.value && a.stored == b.stored && a.enabled == b.enabled;
                    });
    if (done_ || changed) tracker_.takeBaseline();
}
