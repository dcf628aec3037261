// A file of recorded entries, each a name and its stored lines, kept small: an entry can be a copy
// of an earlier one of the same trace, or the edits that make it from the same entry of a
// reference file.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace golden
{

// The lines told as edits of base, in base's order: "N line" stands in place of base's line N,
// "+N line" goes in before it (N one past the end: after the last), "-N" leaves it out. Nothing
// when the two are too large to compare.
inline std::optional<QStringList> editsOf(const QStringList& base, const QStringList& lines)
{
    qsizetype head = 0, tail = 0;
    while (head < base.size() && head < lines.size() && base[head] == lines[head])
        ++head;
    while (tail < base.size() - head && tail < lines.size() - head &&
           base[base.size() - 1 - tail] == lines[lines.size() - 1 - tail])
        ++tail;
    const qsizetype n = base.size() - head - tail, m = lines.size() - head - tail;
    constexpr qsizetype MostCompared = 16'000'000;
    if (n > 0xFFFF || m > 0xFFFF || n * m > MostCompared) return std::nullopt;
    // common[i][j]: how many lines base from head + i and lines from head + j have in common, in
    // order (the longest common subsequence).
    std::vector<quint16> common(std::size_t((n + 1) * (m + 1)));
    const auto at = [m](qsizetype i, qsizetype j) { return std::size_t(i * (m + 1) + j); };
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[at(i, j)] = base[head + i] == lines[head + j]
                                   ? quint16(common[at(i + 1, j + 1)] + 1)
                                   : std::max(common[at(i + 1, j)], common[at(i, j + 1)]);
    QStringList edits;
    QList<qsizetype> left; // base's lines left unmatched since the last match
    QStringList added;     // and the lines that came in their place
    // No space after the number for an empty line: a line's end stays visible.
    const auto edit = [](const char* kind, qsizetype line, const QString& text) {
        const QString e = QString::fromLatin1(kind) + QString::number(line + 1);
        return text.isEmpty() ? e : e + u' ' + text;
    };
    const auto flush = [&](qsizetype next) { // next: base's line (0-based) after the gap
        const qsizetype paired = qMin(left.size(), added.size());
        for (qsizetype k = 0; k < paired; ++k)
            edits << edit("", left[k], added[k]);
        for (qsizetype k = paired; k < left.size(); ++k)
            edits << edit("-", left[k], {});
        for (qsizetype k = paired; k < added.size(); ++k)
            edits << edit("+", next, added[k]);
        left.clear();
        added.clear();
    };
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && base[head + i] == lines[head + j]) {
            flush(head + i);
            ++i, ++j;
        } else if (j >= m || (i < n && common[at(i + 1, j)] >= common[at(i, j + 1)])) {
            left << head + i++;
        } else {
            added << lines[head + j++];
        }
    }
    flush(head + n);
    return edits;
}

inline std::optional<QStringList> applyEdits(const QStringList& base, const QStringList& edits)
{
    static const QRegularExpression edit(QStringLiteral("^([+-]?)(\\d+)(?: (.*))?$"));
    QHash<qsizetype, QString> replaced;
    QHash<qsizetype, QStringList> inserted;
    QSet<qsizetype> dropped;
    for (const QString& e : edits) {
        const QRegularExpressionMatch m = edit.match(e);
        const qsizetype line = m.captured(2).toLongLong() - 1;
        if (!m.hasMatch() || line < 0 || line > base.size()) return std::nullopt;
        if (m.captured(1) == u"+")
            inserted[line] << m.captured(3);
        else if (line == base.size())
            return std::nullopt;
        else if (m.captured(1) == u"-")
            dropped.insert(line);
        else
            replaced[line] = m.captured(3);
    }
    QStringList out;
    for (qsizetype i = 0; i <= base.size(); ++i) {
        out << inserted.value(i);
        if (i == base.size() || dropped.contains(i)) continue;
        out << (replaced.contains(i) ? replaced[i] : base[i]);
    }
    return out;
}

// A file's entries: name and stored lines, in order.
using Entries = QList<QPair<QString, QStringList>>;

inline const QStringList* find(const Entries& entries, const QString& name)
{
    for (const auto& [n, lines] : entries)
        if (n == name) return &lines;
    return nullptr;
}

// Whether two entries hold the same trace under different settings: "modem 0: read wire" and
// "modem 1: read wire".
inline bool sameTrace(const QString& a, const QString& b)
{
    return a.section(QStringLiteral(": "), -1) == b.section(QStringLiteral(": "), -1);
}

// The file: comment lines, then each entry under its "[name]" in the shortest of three forms:
// "[name] = other" for a copy of an earlier entry of the same trace, "[name] ~ ref" followed by
// the edits that make it from the same entry of the reference file, or whole.
// A last "[end]" keeps an entry's empty last lines safe from editors.
inline QByteArray formatFile(const QStringList& comments, const Entries& entries,
                             const QString& referenceName, const Entries& reference)
{
    QStringList out;
    for (const QString& c : comments)
        out << QStringLiteral("# ") + c;
    const auto size = [](const QStringList& lines) {
        qsizetype n = 0;
        for (const QString& l : lines)
            n += l.size() + 1;
        return n;
    };
    for (qsizetype e = 0; e < entries.size(); ++e) {
        const auto& [name, lines] = entries[e];
        const auto copy =
            std::find_if(entries.begin(), entries.begin() + e,
                         [&name = name, &lines = lines](const auto& earlier) {
                             return sameTrace(earlier.first, name) && earlier.second == lines;
                         });
        if (copy != entries.begin() + e) {
            out << QStringLiteral("[%1] = %2").arg(name, copy->first);
            continue;
        }
        if (const QStringList* ref = find(reference, name)) {
            const std::optional<QStringList> edits = editsOf(*ref, lines);
            if (edits && size(*edits) < size(lines)) {
                out << QStringLiteral("[%1] ~ %2").arg(name, referenceName) << *edits;
                continue;
            }
        }
        out << QStringLiteral("[%1]").arg(name) << lines;
    }
    out << QStringLiteral("[end]");
    return (out.join(u'\n') + u'\n').toUtf8();
}

// The entries of a file, copies and differences resolved; reference(name) gives the entries of
// the named reference file. Nothing when the file does not read as such a file.
inline std::optional<Entries>
parseFile(const QByteArray& bytes, const std::function<const Entries*(const QString&)>& reference)
{
    static const QRegularExpression header(QStringLiteral("^\\[([^\\]]+)\\](?: ([=~]) (.+))?$"));
    Entries entries;
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (lines.size() < 2 || lines.takeLast() != QString() || lines.takeLast() != u"[end]")
        return std::nullopt;
    bool delta = false;
    QStringList edits;
    // The edits gathered under a "~" header make its entry from the reference's.
    const auto applyGathered = [&] {
        if (!delta) return true;
        const std::optional<QStringList> made = applyEdits(entries.last().second, edits);
        if (made) entries.last().second = *made;
        edits.clear();
        return made.has_value();
    };
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            if (!applyGathered()) return std::nullopt;
            entries.append({m.captured(1), {}});
            delta = m.captured(2) == u"~";
            if (m.captured(2) == u"=") {
                const QStringList* copy = find(entries, m.captured(3));
                if (!copy) return std::nullopt;
                entries.last().second = *copy;
            } else if (delta) {
                const Entries* ref = reference(m.captured(3));
                const QStringList* base = ref ? find(*ref, m.captured(1)) : nullptr;
                if (!base) return std::nullopt;
                entries.last().second = *base;
            }
        } else if (entries.isEmpty()) {
            if (!line.startsWith(u'#')) return std::nullopt;
        } else if (delta) {
            edits << line;
        } else {
            entries.last().second << line;
        }
    }
    if (!applyGathered()) return std::nullopt;
    return entries;
}

} // namespace golden
