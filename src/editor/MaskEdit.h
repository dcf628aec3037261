// A line edit that takes a classic edit mask verbatim and behaves as such a masked edit does:
// fixedText() in the form the codecs read, no leaving a changed field with a required position
// empty (or that its leave rule refuses), Esc abandons the change.
#pragma once

#include <QLineEdit>

#include "editor/Validators.h"
#include "model/DelphiMask.h"

class MaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)

public:
    explicit MaskEdit(QWidget* parent = nullptr);

    QString editMask() const { return editMask_; }
    void setEditMask(const QString& mask);

    // With a mask: each input position as typed, an empty one as a space; the literals only when
    // the mask saves them ("192.168.  1. 10"), otherwise trimmed ("42"), but not while a change
    // of the user's leaves a required position empty: then every position stays ("24 80",
    // "2468 "), so that an incomplete entry never reads as a shorter number.
    QString fixedText() const;
    // Qt's own text() drops blank positions, so "192.168.  1. 10" would read "192.168.1.10":
    // through a MaskEdit it is not callable, so no caller takes it for the fixed form by mistake
    // (editText() gives the right one for any line edit).
    QString text() const = delete;
    // A text in that fixed form keeps its positions; any other text is laid in from the left.
    void setText(const QString& text);

    // Every required position filled (always true without a mask).
    bool isComplete() const;
    // How many positions of the mask take input (0 without a mask).
    qsizetype inputPositions() const;
    // A further condition on a complete change before the field may be left (none by default).
    void setLeaveRule(LeaveRule rule) { leaveRule_ = rule; }
    // False when the field holds a change with a required position empty, or one its leave rule
    // refuses: it then keeps the focus, beeps and reports the refusal to the failure handler.
    bool mayLeave();
    // The same rules for whatever the field holds, changed or not (a remembered text included),
    // for a command that takes the text as it stands; refused as leaving is refused.
    bool mayBeTaken();

signals:
    // Focus left the field and its input was complete: the field's exit event.
    void exited();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isFixedForm(const QString& text) const;
    QString rawText() const;
    // The caret goes to the first empty position when it lies past the last character typed
    // (or, with always set, whenever there is an empty position), so that typing lands.
    void placeCaretForTyping(bool always);

    QString editMask_;
    DelphiMask mask_;
    LeaveRule leaveRule_ = nullptr;
    QString textOnEntry_;        // raw text before the user's change, restored by Esc
    bool keepingFocus_ = false;  // taking the focus back: the change is still pending
    bool userEditing_ = false;   // the event being handled carries a change of the user's
    int eventDepth_ = 0;         // nesting of the events being handled
    bool reportPending_ = false; // a refusal to leave is on its way to the failure handler
};

// The text of any line edit as the editor's code reads it: a MaskEdit's fixed form, else the text.
QString editText(const QLineEdit& edit);
