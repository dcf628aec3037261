// The report's fields arranged as the window's pages show them, for a document to hand over:
// under each page's title, its settings as lines of caption and value, its lines and reports as
// one table with a row per line or report and a column per setting (their message texts in a
// table of their own), and its bases, phones and service numbers as a small table each.
#pragma once

#include <QString>
#include <vector>

#include "report/ConfigReport.h"

namespace report
{

struct Cell {
    QString text;
    bool grey = false; // greyed out in the editor, or not stored
    int columns = 1;   // > 1: across that many columns
};

// A table's head: one or two rows of titles; a title over several columns spans them.
struct HeadTitle {
    QString text;
    int columns = 1;   // > 1: over the titles of the second row
    bool tall = false; // one title over both rows
};

struct Block {
    enum Kind { Lines, Table } kind = Lines;
    QString heading;                          // the group's title over it; empty: none
    std::vector<std::vector<HeadTitle>> head; // a table's one or two rows of titles
    std::vector<std::vector<Cell>> rows;      // Lines: caption and value; Table: a row's cells
};

struct Page {
    QString title;
    std::vector<Block> blocks;
};

// The fields in the window's order of pages (each page as its first field comes), each page's
// blocks in the order their first fields come.
std::vector<Page> reportPages(const std::vector<ReportField>& fields);

// A value as the installer reads it on paper: check boxes as tak/nie, the fixed form of an
// address without its blanks, padding trimmed, a secret masked.
QString reportValue(const ReportField& field);

} // namespace report
