#include "editor/MaskEdit.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "base/Guard.h"
#include "base/Messages.h"
#include "editor/EditErrors.h"

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent)
{
    // A text set by the program is the new starting point of the user's change (Qt clears the
    // modified flag when the program sets the text, and sets it on every edit); but a text that a
    // change handler sets while the user's own change is handled (the clamp to 255) is part of it.
    connect(this, &QLineEdit::textEdited, this, [this] { userEditing_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified() && !userEditing_) textOnEntry_ = rawText();
    });
}

bool MaskEdit::event(QEvent* event)
{
    ++eventDepth_;
    const bool handled = QLineEdit::event(event);
    if (--eventDepth_ == 0 && userEditing_) {
        userEditing_ = false;
        // A change handler's setText cleared the flag that the user's change had set.
        if (!isModified()) setModified(true);
    }
    return handled;
}

void MaskEdit::setEditMask(const QString& mask)
{
    editMask_ = mask;
    mask_ = parseDelphiMask(mask);
    setInputMask(mask_.qtMask);
}

// Qt's own text() drops blank positions, so positions are taken from the editing text, which a
// password field keeps as well behind its echo characters.
QString MaskEdit::rawText() const
{
    if (mask_.isEmpty()) return QLineEdit::text();
    return inputMethodQuery(Qt::ImSurroundingText).toString();
}

QString MaskEdit::fixedText() const
{
    if (mask_.isEmpty()) return QLineEdit::text();
    const QString raw = rawText();
    QString out;
    for (qsizetype i = 0; i < mask_.positions.size(); ++i) {
        const auto& literal = mask_.positions[i];
        const QChar c = i < raw.size() ? raw[i] : mask_.blank;
        if (literal) {
            if (mask_.saveLiterals) out += *literal;
        } else {
            out += c == mask_.blank ? QChar(u' ') : c;
        }
    }
    return mask_.saveLiterals || (isModified() && !isComplete()) ? out : out.trimmed();
}

bool MaskEdit::isFixedForm(const QString& text) const
{
    if (mask_.isEmpty() || text.size() != mask_.positions.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto& literal = mask_.positions[i];
        if (literal && text[i] != *literal) return false;
    }
    return true;
}

void MaskEdit::setText(const QString& text)
{
    if (!isFixedForm(text)) {
        QLineEdit::setText(text);
        return;
    }
    QString raw = text;
    for (qsizetype i = 0; i < raw.size(); ++i)
        if (!mask_.positions[i] && raw[i] == u' ') raw[i] = mask_.blank;
    QLineEdit::setText(raw);
}

qsizetype MaskEdit::inputPositions() const
{
    return std::count_if(mask_.positions.cbegin(), mask_.positions.cend(),
                         [](const auto& literal) { return !literal; });
}

bool MaskEdit::isComplete() const
{
    return mask_.isEmpty() || hasAcceptableInput();
}

void MaskEdit::placeCaretForTyping(bool always)
{
    if (mask_.isEmpty() || hasSelectedText()) return;
    const QString raw = rawText();
    qsizetype firstEmpty = -1;
    qsizetype afterTyped = 0;
    for (qsizetype i = 0; i < mask_.positions.size() && i < raw.size(); ++i) {
        if (mask_.positions[i]) continue;
        if (raw[i] != mask_.blank)
            afterTyped = i + 1;
        else if (firstEmpty < 0)
            firstEmpty = i;
    }
    if (firstEmpty >= 0 && (always || cursorPosition() > afterTyped))
        setCursorPosition(static_cast<int>(firstEmpty));
}

void MaskEdit::focusInEvent(QFocusEvent* event)
{
    const bool entering =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (entering && !keepingFocus_) {
        textOnEntry_ = rawText();
        setModified(false);
    }
    QLineEdit::focusInEvent(event);
    // A program sets the text with the caret after the last position, where typing goes nowhere.
    // Coming back to the window moves a caret only from such a place; a click places it itself.
    if (event->reason() != Qt::MouseFocusReason) placeCaretForTyping(entering);
}

void MaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows, opening a menu or closing the window is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason ||
        !isVisible())
        return;
    if (!mayLeave()) return;
    emit exited();
}

bool MaskEdit::mayLeave()
{
    return !isModified() || mayBeTaken();
}

bool MaskEdit::mayBeTaken()
{
    std::exception_ptr refusal;
    if (!isComplete())
        refusal = std::make_exception_ptr(EDBEditError(texts::IncompleteInput.toStdString()));
    else if (leaveRule_) {
        try {
            leaveRule_(fixedText());
        } catch (const std::exception&) {
            refusal = std::current_exception();
        }
    }
    if (!refusal) return true;
    keepingFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    keepingFocus_ = false;
    // One attempt to leave can arrive by more than one way (the focus and then the page change of
    // the same click): one beep and one message for it.
    if (reportPending_) return false;
    reportPending_ = true;
    QApplication::beep();
    // Reported once the focus change has settled, so that the message box does not interrupt it.
    QMetaObject::invokeMethod(
        this,
        [this, refusal] {
            reportPending_ = false;
            reportFailure(refusal);
        },
        Qt::QueuedConnection);
    return false;
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isModified()) {
        QLineEdit::setText(textOnEntry_);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) placeCaretForTyping(false);
}

QString editText(const QLineEdit& edit)
{
    if (const auto* masked = qobject_cast<const MaskEdit*>(&edit)) return masked->fixedText();
    return edit.text();
}
