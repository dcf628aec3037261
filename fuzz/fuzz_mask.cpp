// Any edit mask and any text into a masked field, then a few keys: no crash, no hang, and the
// fixed form the codecs read keeps one character per position of a mask that saves its literals.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "editor/MaskEdit.h"
#include "model/DelphiMask.h"

namespace
{

// Input: mask, NUL, text, NUL, keys (one byte each).
QList<QByteArray> parts(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
        .split('\0');
}

void press(MaskEdit& edit, std::uint8_t byte)
{
    static const Qt::Key controls[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                       Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                       Qt::Key_Escape,    Qt::Key_Return};
    constexpr std::uint8_t FocusIn = 0x10, FocusOut = 0x11;
    if (byte == FocusIn || byte == FocusOut) {
        QFocusEvent event(byte == FocusIn ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&edit, &event);
        return;
    }
    if (byte < std::size(controls)) {
        QKeyEvent event(QEvent::KeyPress, controls[byte], Qt::NoModifier);
        QApplication::sendEvent(&edit, &event);
        return;
    }
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(&byte), 1);
    QKeyEvent event(QEvent::KeyPress, text[0].toUpper().unicode(), Qt::NoModifier, text);
    QApplication::sendEvent(&edit, &event);
}

void checkFixedForm(const MaskEdit& edit, const DelphiMask& mask)
{
    const QString text = edit.fixedText();
    if (!mask.isEmpty() && mask.saveLiterals && text.size() != mask.positions.size()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startHeadlessApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> input = parts(data, size);
    const QString mask = QString::fromUtf8(input.value(0));
    const QString text = QString::fromUtf8(input.value(1));
    const QByteArray keys = input.value(2);

    const DelphiMask parsed = parseDelphiMask(mask);
    // One field for the whole run, cleared between inputs: making a widget is the slow part.
    static auto* field = new MaskEdit;
    MaskEdit& edit = *field;
    edit.setEditMask(QString());
    edit.QLineEdit::setText(QString());
    edit.setModified(false);
    edit.setEditMask(mask);
    edit.setText(text);
    checkFixedForm(edit, parsed);
    (void)edit.isComplete();
    edit.setText(edit.fixedText());
    checkFixedForm(edit, parsed);
    for (const char key : keys.left(64)) {
        press(edit, static_cast<std::uint8_t>(key));
        checkFixedForm(edit, parsed);
    }
    (void)edit.isComplete();
    return 0;
}
