// Edit masks written in the classic "mask;literals-saved;blank" notation, translated into Qt's
// input-mask language in this one place.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

struct DelphiMask {
    QString qtMask;            // for QLineEdit::setInputMask, blank character included
    bool saveLiterals = false; // the literals are part of the field's text
    QChar blank = u'_';        // shown in empty positions
    // One entry per position of the field: the literal shown there, or none for an input position.
    QList<std::optional<QChar>> positions;
    // One entry per position: the mask letter of an input position ("0", "9", "A" …), or a zero
    // character for a literal.
    QString letters;

    bool isEmpty() const { return positions.isEmpty(); }
};

// "!999.999.999.999;1;_" and the like. In this notation 0 is a required digit and 9 an optional
// one, A a required letter or digit, a an optional one, L/l letters, C/c any character,
// # an optional digit or sign, > and < case conversion, \ quotes the next character, _ stands for
// a space, and a leading ! (how blanks are trimmed) needs no counterpart here.
DelphiMask parseDelphiMask(const QString& mask);
