// The kinds of field a configuration holds, as the model layer describes them: what a value is
// and how it lies in its cells. Qt Core only: the window and the command line both build on it.
#pragma once

namespace model
{

enum class FieldKind {
    DecimalByte, // one cell as its decimal value
    HexByte,     // one cell as two hexadecimal digits
    BcdByte,     // one cell of two BCD digits
    ItemNumber,  // one cell holding the number a list item shows
    ItemIndex,   // one cell holding a list's item index
    Flag,        // one bit of a cell; the flags of one cell are written together
    NonZeroFlag, // one cell, any non-zero value ticks it, written as 1 or 0
    Choice,      // one cell holding a radio group's item
    FixedText,   // a space-padded text in a run of cells
    AsciiNumber, // a number as ASCII digits, written right-aligned with '0'
    DigitNumber, // one digit value 0..9 per cell
    AsciiDigits, // ASCII digits read as they stand
    CompactText, // characters without spaces, then a terminator byte
    MessageText, // a message text padded with spaces, read up to a zero cell
    IpAddress,   // four cells as a dotted address
};

} // namespace model
