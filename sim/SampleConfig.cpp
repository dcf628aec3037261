/*
 * Builds a complete cell image for a terminal, with realistic values in it. Small encoders turn
 * numbers, names, addresses and texts into the byte forms the cells hold, and a table pairs each
 * result with the cell where it starts. sampleCells first fills the image with 0xFF, then copies
 * the table's rows over it in order, so where two rows overlap the later one wins. Only the object
 * number differs from call to call. A text that cannot be stored throws while the table is being
 * built, before any cell is filled.
 */
#include "sim/SampleConfig.h"

#include <QRegularExpression>
#include <QString>
#include <QStringEncoder>
#include <stdexcept>

namespace sim
{

namespace
{

using namespace cellmap;

// One row of the sample: the bytes that start at a cell.
struct Row {
    int start;
    // Its length alone decides how many cells the row covers; no field size is kept beside it, so
    // the encoder must return the right number of bytes.
    Bytes bytes;
};

// Serves both as the fill for unused cells and as the byte that closes an access point name.
constexpr std::uint8_t Erased = 0xFF;
constexpr std::uint8_t Space = ' ';

// Stores each digit as its value, not its character: "24680" becomes 2, 4, 6, 8, 0.
// SimTerminal::codeMatches relies on this, as it adds '0' to each cell and refuses a cell above 9.
// The input must hold digits only, since nothing is checked here.
Bytes digitValues(const std::string& digits)
{
    Bytes out;
    for (char c : digits)
        out.push_back(static_cast<std::uint8_t>(c - '0'));
    return out;
}

Bytes ascii(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Right-aligned in its cells with "0" in front, as the program writes an ASCII number.
Bytes asciiNumber(const std::string& digits, int size)
{
    const std::size_t n = static_cast<std::size_t>(size);
    // The n zeros in front make the text at least n long, so the start of the cut below cannot go
    // under zero. With "42" and size 4 the text is "000042", the cut starts at 2 and leaves
    // "0042". A number longer than the field loses its leading digits.
    std::string text = std::string(n, '0') + digits;
    return ascii(text.substr(text.size() - n));
}

// A phone number as the program stores it: digits, then spaces up to the field's size.
Bytes phone(const std::string& digits, int size)
{
    Bytes out = ascii(digits);
    // Sets the exact field size either way: an empty number becomes all spaces, and one that is
    // too long loses its end without an error.
    out.resize(static_cast<std::size_t>(size), Space);
    return out;
}

Bytes apn(const std::string& name)
{
    Bytes out = ascii(name);
    // The name is not padded to its field: "internet" writes nine bytes, and the cells after them
    // keep whatever the image already holds.
    out.push_back(Erased);
    return out;
}

Bytes ip(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    return {a, b, c, d};
}

// An SMS text in the code page of the terminal's texts, space padded to its 32 cells, as the
// program stores it. A text that would not come back unchanged is a mistake in the sample.
Bytes smsText(const char* utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QStringEncoder encoder("windows-1250");
    // The encoder converts only when its result is turned into a QByteArray, so the type is
    // spelled out here; with auto, hasError() would be asked before any character had been
    // converted.
    const QByteArray encoded = encoder(text);
    // The length must be tested before the resize below, which would cut a long text silently. It
    // counts encoded bytes, one per character: "Koniec alarmu - wejście główne" takes 33 bytes in
    // UTF-8 but 30 here, so it fits and gets two spaces.
    if (encoder.hasError() || encoded.size() != text.size() || encoded.size() > rows::TextLength ||
        text.contains(QRegularExpression(QStringLiteral("[\"'\\[\\]]"))))
        throw std::logic_error("sample text does not fit its cells: " + text.toStdString());
    Bytes out(encoded.begin(), encoded.end());
    out.resize(static_cast<std::size_t>(rows::TextLength), Space);
    return out;
}

// In the fifteen-value rows the position gives the row number, counted from 1: the 50 in
// rows::Delay is fourth and so belongs to row 4. Keep these lists the same length and order, or a
// line's settings drift apart.
std::vector<Row> sampleRows(const std::string& objectNumber)
{
    // Rows 1..8 are the supervised lines, 9..15 the technical reports.
    return {
        {object::InstallerCode.start, digitValues(SampleAccessCode)},
        {object::ObjectNumber.start, asciiNumber(objectNumber, object::ObjectNumber.count)},
        {object::Paths, {object::PathSmsBit | object::PathGprsBit}},
        {object::WorkingMode, {0}},
        {object::OutputTime, {5}},
        {sms::SendAttempts, {3}},
        {sms::TextType, {0}},
        {rows::RateLimits.start, {0x05, 0x01, 0x10, 0x24}}, // 5 alarms an hour, 10 reports a day
        {sms::Pin.start, asciiNumber("4321", sms::Pin.count)},

        {rows::Active, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0}},
        {rows::Level, {0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {rows::Delay, {10, 0, 0, 50, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {rows::SecondTime, {30, 0, 0, 0, 60, 15, 0, 0, 24, 12, 30, 0, 5, 0, 0}},
        {rows::Subsystem, {1, 1, 2, 2, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {rows::AlarmCode,
         {0x31, 0x32, 0x11, 0x21, 0x51, 0x37, 0x38, 0x39, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65,
          0x66}},
        {rows::RestoreCode,
         {0xB1, 0xB2, 0x91, 0xA1, 0xD1, 0xB7, 0xB8, 0xB9, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5,
          0xE6}},
        {rows::SmsBasesInUse, {0x03}},
        {rows::SmsPathFlags, {1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}},
        {rows::GprsBasesInUse, {0x03}},
        {rows::GprsPathFlags, {3, 3, 3, 3, 3, 1, 0, 0, 1, 1, 3, 0, 1, 0, 0}},
        {rows::PhonesInUse, {0x03}},
        {rows::PhonePathFlags, {1, 1, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},

        {gprs::Apn1.start, apn("internet")},
        {gprs::Apn2.start, apn("alarm.m2m.pl")},
        {gprs::PingPeriod, {10}},
        {gprs::SendAttempts, {5}},
        {gprs::TerminalApnChoice, {1}},
        {gprs::BaseApnChoice, {1, 1, 2}},
        {gprs::baseIp(1), ip(91, 200, 10, 5)},
        {gprs::baseIp(2), ip(91, 200, 10, 6)},
        {gprs::baseIp(3), ip(10, 80, 0, 1)},
        {gprs::terminalIp(1), ip(10, 64, 12, 7)},
        {gprs::terminalIp(2), ip(10, 80, 1, 7)},

        {sms::userPhone(1).start, phone("48601200300", sms::PhoneSize)},
        {sms::userPhone(2).start, phone("48502311422", sms::PhoneSize)},
        {sms::userPhone(3).start, phone("", sms::PhoneSize)},
        {sms::basePhone(1).start, phone("48600950100", sms::PhoneSize)},
        {sms::basePhone(2).start, phone("48600950101", sms::PhoneSize)},
        {sms::basePhone(3).start, phone("", sms::PhoneSize)},
        {sms::Centre.start, phone("48601000310", sms::Centre.count)},

        {service::phone(1).start, phone("601234567", service::PhoneSize)},
        {service::phone(2).start, phone("698765432", service::PhoneSize)},
        {service::phone(3).start, phone("", service::PhoneSize)},
        {service::enabled(1), {1}},
        {service::enabled(2), {1}},
        {service::enabled(3), {0}},
        {service::ip(1), ip(91, 200, 10, 20)},
        {service::ip(2), ip(91, 200, 10, 21)},
        {service::ip(3), ip(0, 0, 0, 0)},

        {rows::alarmText(1).start, smsText("Włamanie - wejście główne")},
        {rows::alarmText(2).start, smsText("Włamanie - czujka w salonie")},
        {rows::alarmText(3).start, smsText("Pożar - czujka dymu w kuchni")},
        {rows::alarmText(4).start, smsText("Napad - przycisk pod ladą")},
        {rows::alarmText(5).start, smsText("Zalanie - piwnica")},
        {rows::alarmText(6).start, smsText("Sabotaż obudowy centrali")},
        {rows::alarmText(7).start, smsText("Otwarcie bramy garażowej")},
        {rows::alarmText(8).start, smsText("Ruch na zewnątrz budynku")},
        {rows::restoreText(1).start, smsText("Koniec alarmu - wejście główne")},
        {rows::restoreText(2).start, smsText("Koniec alarmu - salon")},
        {rows::restoreText(3).start, smsText("Czujka dymu w kuchni w normie")},
        {rows::restoreText(4).start, smsText("Przycisk napadowy zwolniony")},
        {rows::restoreText(5).start, smsText("Piwnica sucha")},
        {rows::restoreText(6).start, smsText("Obudowa centrali zamknięta")},
        {rows::restoreText(7).start, smsText("Brama garażowa zamknięta")},
        {rows::restoreText(8).start, smsText("Spokój na zewnątrz budynku")},
    };
}

} // namespace

Cells sampleCells(const std::string& objectNumber)
{
    Cells cells;
    cells.fill(Erased); // cells no section uses stay as a fresh terminal holds them
    // The fill has to come before this loop, or it would wipe the rows. at() checks every address,
    // so a row that runs past the last cell throws instead of writing outside the image.
    for (const Row& row : sampleRows(objectNumber))
        for (std::size_t i = 0; i < row.bytes.size(); ++i)
            cells.at(static_cast<std::size_t>(row.start) + i) = row.bytes[i];
    return cells;
}

} // namespace sim
