// The text form of a configuration: one "key = value" a line, values in double quotes with
// \" \\ and \xHH escapes, '#' comments, UTF-8. Parsing knows nothing of the fields; it only
// checks the form of each line and that no key comes twice.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "base/QuotedText.h"

struct TextEntry {
    int line = 0; // 1-based
    QString key;
    QString value;
};

struct ParsedText {
    std::vector<TextEntry> entries;
    QStringList errors; // "line 7: ..." in the order met
};

ParsedText parseConfigText(const QByteArray& utf8);

// "key = \"value\"".
QString textLine(const QString& key, const QString& value);
