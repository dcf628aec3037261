/*
 * Corrects or refuses what is entered in a field at three moments: a key filter sees each typed
 * character first, a change handler sees the resulting text, and an exit handler or leave rule
 * sees the finished entry. The rules are plain functions; the attach functions tie them to a field
 * and live as long as it does.
 */
#include "editor/Validators.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/FieldText.h"
#include "base/Messages.h"
#include "editor/EditErrors.h"
#include "editor/MaskEdit.h"

namespace
{

constexpr int ByteMax = 255;

// Runs a key filter on typed characters; editing keys and shortcuts carry no printable text.
class KeyFilterObject : public QObject
{
public:
    KeyFilterObject(QObject* parent, KeyFilter filter) : QObject(parent), filter_(filter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text[0].isPrint()) return false;
        QChar c = text[0];
        filter_(c);
        // An unchanged character goes on as the original event; a null one is swallowed by
        // returning true.
        if (c == text[0]) return false;
        if (c.isNull()) return true;
        // The substitute passes through this filter again, so a filter must leave its own output
        // unchanged, as hex_validate does: 'a' becomes 'A', and 'A' passes.
        QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(c));
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }

private:
    KeyFilter filter_;
};

} // namespace

void max_255_validate(QLineEdit& edit)
{
    // setText fires textChanged and so this handler again; the second run finds 255, not above the
    // limit, and stops.
    if (parseDecimal(editText(edit)).value_or(0) > ByteMax) edit.setText(QString::number(ByteMax));
}

void okr_pingChange(QLineEdit& edit)
{
    max_255_validate(edit);
}

void hex_validate(QChar& key)
{
    const char16_t c = key.unicode();
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) return;
    key = (c >= u'a' && c <= u'f') ? QChar(c - u'a' + u'A') : QChar();
}

void msg_validate(QChar& key)
{
    if (!isMessageChar(key)) key = QChar();
}

void local_ipExit(QLineEdit& edit)
{
    const QString text = editText(edit);
    edit.setText(dottedAddress(addressGroup(text, 0), addressGroup(text, 1), addressGroup(text, 2),
                               addressGroup(text, 3)));
}

void ipGroupsInRange(const QString& fixedText)
{
    for (int group = 0; group < AddressGroups; ++group)
        if (addressGroup(fixedText, group) > ByteMax)
            throw EAddressRangeError(texts::IpGroupOutOfRange.toStdString());
}

void sziChange(QLineEdit& edit)
{
    // Later changes return here, so the style sheet is set just once.
    if (edit.echoMode() == QLineEdit::Password) return;
    edit.setEchoMode(QLineEdit::Password);
    edit.setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // shown as "*"
}

void attachChangeHandler(QLineEdit& edit, EditHandler handler)
{
    // With the field as context object the connection ends with it, so the captured reference
    // cannot outlive the field.
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit, handler] { handler(edit); });
}

void attachExitHandler(MaskEdit& edit, EditHandler handler)
{
    QObject::connect(&edit, &MaskEdit::exited, &edit, [&edit, handler] { handler(edit); });
}

void attachKeyFilter(QLineEdit& edit, KeyFilter filter)
{
    // The field owns the filter object and deletes it.
    edit.installEventFilter(new KeyFilterObject(&edit, filter));
}
