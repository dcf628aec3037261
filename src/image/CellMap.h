// Addresses of every cell range of the terminal's configuration memory, named once.
#pragma once

namespace cellmap
{

// A run of consecutive cells: first address and how many.
struct CellRange {
    int start;
    int count;
    constexpr int end() const { return start + count; } // one past the last cell
};

inline constexpr int CellCount = 1024;
inline constexpr int IpSize = 4; // one octet per cell, the first in the lowest

// Cell of entry n (counted from 1) of a table of equal slots.
constexpr int nth(int first, int stride, int n)
{
    return first + (n - 1) * stride;
}

// Object data.
namespace object
{
inline constexpr CellRange InstallerCode{0, 5}; // one digit value 0..9 per cell
inline constexpr CellRange ObjectNumber{5, 4};  // one ASCII digit per cell
inline constexpr int Paths = 10;                // bit 1 SMS, bit 2 GPRS, bit 3 mobile phone
inline constexpr int PathSmsBit = 0x02;
inline constexpr int PathGprsBit = 0x04;
inline constexpr int PathPhoneBit = 0x08;
inline constexpr int WorkingMode = 11;
inline constexpr int OutputTime = 23; // WY1 activation time, seconds
} // namespace object

// Supervised lines (rows 1..8) and technical reports (rows 9..15).
namespace rows
{
inline constexpr int RowCount = 15;
inline constexpr CellRange RateLimits{24, 4}; // BCD
inline constexpr int Active = 33;             // + row - 1
inline constexpr int Level = 49;
inline constexpr int Delay = 65; // 10 ms units
inline constexpr int SecondTime = 81;
inline constexpr int Subsystem = 97;
inline constexpr int AlarmCode = 113;
inline constexpr int RestoreCode = 129;
inline constexpr int SmsBasesInUse = 160; // bits 0..2
inline constexpr int SmsPathFlags = 161;  // + row - 1
inline constexpr int GprsBasesInUse = 176;
inline constexpr int GprsPathFlags = 177;
inline constexpr int PhonesInUse = 192;
inline constexpr int PhonePathFlags = 193;
inline constexpr int TextLength = 32;
inline constexpr int AlarmTexts = 512;   // line n at + (n - 1) * 32
inline constexpr int RestoreTexts = 768; // line n at + (n - 1) * 32

// Cell of row r (1..15) in one of the per-row tables above.
constexpr int rowCell(int first, int r)
{
    return nth(first, 1, r);
}
// Limit n (1..4): alarms, hours for them, reports, hours for them.
constexpr int rateLimit(int n)
{
    return nth(RateLimits.start, 1, n);
}
constexpr CellRange alarmText(int line)
{
    return {nth(AlarmTexts, TextLength, line), TextLength};
}
constexpr CellRange restoreText(int line)
{
    return {nth(RestoreTexts, TextLength, line), TextLength};
}
} // namespace rows

// GPRS path.
namespace gprs
{
inline constexpr CellRange Apn1{208, 24}; // up to 23 characters, then 0xFF
inline constexpr CellRange Apn2{232, 24};
inline constexpr int ApnMaxLength = 23;
inline constexpr int PingPeriod = 368;   // minutes
inline constexpr int SendAttempts = 370; // 3..15
inline constexpr int TerminalApnChoice = 374;
inline constexpr int BaseApnChoice = 375; // bases 1..3 at 375..377
inline constexpr int BaseIp = 388;        // base n at + (n - 1) * 4
inline constexpr int TerminalIp = 400;    // APN 1 at 400, APN 2 at 404
inline constexpr int IpSize = cellmap::IpSize;

constexpr int baseApnChoice(int base)
{
    return nth(BaseApnChoice, 1, base);
}
constexpr int baseIp(int base)
{
    return nth(BaseIp, IpSize, base);
}
constexpr int terminalIp(int apn)
{
    return nth(TerminalIp, IpSize, apn);
}
} // namespace gprs

// SMS path.
namespace sms
{
inline constexpr int SendAttempts = 13; // 2..5
inline constexpr int TextType = 16;
inline constexpr CellRange Pin{28, 4}; // four ASCII digits
inline constexpr int PhoneSize = 12;
inline constexpr int UserPhones = 256; // phone n at + (n - 1) * 16
inline constexpr int BasePhones = 304; // base n at + (n - 1) * 16
inline constexpr int PhoneStride = 16;
inline constexpr CellRange Centre{352, 12};

constexpr CellRange userPhone(int n)
{
    return {nth(UserPhones, PhoneStride, n), PhoneSize};
}
constexpr CellRange basePhone(int n)
{
    return {nth(BasePhones, PhoneStride, n), PhoneSize};
}
} // namespace sms

// Service programmers 1..3.
namespace service
{
inline constexpr int Phones = 416; // programmer n at + (n - 1) * 16
inline constexpr int PhoneSize = 10;
inline constexpr int Stride = 16;
inline constexpr int Enabled = 431; // bit 0; programmer n at + (n - 1) * 16
inline constexpr int Ips = 464;     // programmer n at + (n - 1) * 4

constexpr CellRange phone(int n)
{
    return {nth(Phones, Stride, n), PhoneSize};
}
constexpr int enabled(int n)
{
    return nth(Enabled, Stride, n);
}
constexpr int ip(int n)
{
    return nth(Ips, IpSize, n);
}
} // namespace service

} // namespace cellmap
