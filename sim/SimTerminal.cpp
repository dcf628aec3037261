#include "sim/SimTerminal.h"

#include <cstdio>

using frames::CR;
using frames::Frame;

namespace sim
{

namespace
{

// A frame's bytes after the lead: address high, address low (and the value of a write).
constexpr int AddressHighAt = 1;
constexpr int AddressLowAt = 2;
constexpr int WriteValueAt = 3;
using namespace frames::connect;

constexpr std::uint8_t CodeRefused = '!';
constexpr std::uint8_t RemoteRefused = '!';
constexpr std::uint8_t JunkByte = 0xA5;
// What follows the accepted end-of-programming status; the program reads it and ignores it.
constexpr std::uint8_t ProgrammingDoneByte = CR;

std::size_t tableIndex(Frame frame)
{
    for (std::size_t i = 0; i < frames::Table.size(); ++i)
        if (frames::Table[i].frame == frame) return i;
    return 0;
}

std::size_t frameLength(Frame frame)
{
    return static_cast<std::size_t>(frames::wireLength(frame));
}

// The command a lead byte starts once a login is open ("0" then ends the login).
std::optional<Frame> commandFor(std::uint8_t lead)
{
    if (lead == frames::entry(Frame::EndOfLogin).lead) return Frame::EndOfLogin;
    for (const frames::FrameRow& s : frames::Table)
        if (s.lead != 0 && s.lead == lead) return s.frame;
    return std::nullopt;
}

} // namespace

Bytes FrameAnswer::replyBytes() const
{
    Bytes all;
    for (const ReplyPart& part : reply)
        all.insert(all.end(), part.bytes.begin(), part.bytes.end());
    return all;
}

SimTerminal::SimTerminal(Unit local) : local_(std::move(local)) {}

void SimTerminal::reset()
{
    loggedIn_ = false;
    relaying_ = false;
    pending_.clear();
    pendingFrame_.reset();
    parse_ = Parse::Command;
    codeOrConnectUndecided_ = false;
}

void SimTerminal::setFaults(const Faults& faults)
{
    faults_ = faults;
    framesUntilHangUp_ = faults.hangUpAfterFrames;
}

int SimTerminal::frameCount(Frame frame) const
{
    return counts_[tableIndex(frame)];
}

Unit& SimTerminal::target()
{
    return relaying_ && remote_ ? remote_->unit : local_;
}

// Which frame a first byte starts. With a login open (or a remote terminal relayed) the lead
// names a command; otherwise only a code, the recovery or a connect frame can come, and a code
// may begin with any character, so "0" and "9" stay open until later bytes tell.
void SimTerminal::startFrame(std::uint8_t lead)
{
    pendingFrame_.reset();
    codeOrConnectUndecided_ = false;
    if (loggedIn_ || relaying_) {
        if ((pendingFrame_ = commandFor(lead))) {
            parse_ = Parse::Command;
            return;
        }
        // Not a command: the program has started a new login.
        loggedIn_ = false;
        relaying_ = false;
    }
    if (lead == frames::entry(Frame::Recovery).lead)
        parse_ = Parse::RecoveryOrCode;
    else if (lead == frames::entry(Frame::RemoteConnect).lead)
        parse_ = Parse::CodeOrConnect;
    else
        parse_ = Parse::AccessCode;
}

std::optional<FrameAnswer> SimTerminal::feed(std::uint8_t byte)
{
    if (pending_.empty()) {
        if (byte == CR) return std::nullopt; // a CR between frames: the tail of a dropped one
        startFrame(byte);
    }
    pending_.push_back(byte);
    const std::size_t at = pending_.size() - 1;
    constexpr std::size_t codeEnd = frames::AccessCodeLength; // where a code's CR sits

    if (parse_ == Parse::RecoveryOrCode && at == 1) {
        if (byte == CR) return complete(Frame::Recovery);
        parse_ = Parse::AccessCode;
    }
    if (parse_ == Parse::CodeOrConnect) {
        // A CR in place of the code's closing byte may also be a first address octet of 13:
        // the next byte, or the line going quiet (lineIdle), decides.
        if (at == codeEnd && byte == CR) {
            codeOrConnectUndecided_ = true;
            return std::nullopt;
        }
        if (at < codeEnd && byte == CR) return dropAsGarbage();
        if (at >= codeEnd) {
            parse_ = Parse::Command;
            pendingFrame_ = Frame::RemoteConnect;
            codeOrConnectUndecided_ = false;
        }
    }
    if (parse_ == Parse::AccessCode) {
        // Typed codes hold no CR: an early one ends a frame that was no code.
        if (byte == CR) return at == codeEnd ? complete(Frame::AccessCode) : dropAsGarbage();
        return at == codeEnd ? dropAsGarbage() : std::nullopt;
    }
    if (parse_ == Parse::Command && pendingFrame_ && pending_.size() == frameLength(*pendingFrame_))
        return byte == CR ? complete(*pendingFrame_) : dropAsGarbage();
    return std::nullopt;
}

// A code beginning with "9" that was followed by silence was a code after all; any other
// incomplete frame is dropped.
std::optional<FrameAnswer> SimTerminal::lineIdle()
{
    if (pending_.empty()) return std::nullopt;
    if (codeOrConnectUndecided_) return complete(Frame::AccessCode);
    return dropAsGarbage();
}

// A frame that did not close with CR: nothing is answered and the terminal forgets its login,
// so that the program's recovery exchange finds it waiting for a code.
std::optional<FrameAnswer> SimTerminal::dropAsGarbage()
{
    FrameAnswer exchange;
    exchange.received = std::move(pending_);
    reset();
    ++garbage_;
    exchange.hangUp = framesUntilHangUp_ == 0;
    return exchange;
}

std::optional<FrameAnswer> SimTerminal::complete(Frame frame)
{
    FrameAnswer exchange;
    exchange.frame = frame;
    exchange.received = std::move(pending_);
    pending_.clear();
    parse_ = Parse::Command;
    pendingFrame_.reset();
    codeOrConnectUndecided_ = false;
    ++counts_[tableIndex(frame)];

    if (framesUntilHangUp_ == 0) {
        exchange.hangUp = true;
        return exchange;
    }
    if (framesUntilHangUp_ > 0) --framesUntilHangUp_;
    if (faults_.silent) return exchange;
    if (faults_.garbage) {
        const int length = frames::entry(frame).replyBytes;
        if (length > 0)
            exchange.reply.push_back({0, Bytes(static_cast<std::size_t>(length), JunkByte)});
        return exchange;
    }
    act(exchange);
    return exchange;
}

void SimTerminal::act(FrameAnswer& exchange)
{
    const Frame frame = *exchange.frame;
    const Bytes& in = exchange.received;
    auto answer = [&exchange](Bytes bytes) { exchange.reply.push_back({0, std::move(bytes)}); };
    switch (frame) {
    case Frame::ReadCell:
    case Frame::WriteCell:
        exchange.remote = relaying_;
        answerCell(exchange, target());
        break;
    case Frame::AccessCode:
        loggedIn_ = codeMatches(in);
        answer({loggedIn_ ? frames::CodeAccepted : CodeRefused});
        break;
    case Frame::Recovery:
        answer({frames::RecoveryReady});
        break;
    case Frame::EndOfLogin:
        // Ends the session with the program, a relayed remote terminal included.
        loggedIn_ = false;
        relaying_ = false;
        break;
    case Frame::EndOfProgramming: {
        exchange.remote = relaying_;
        const frames::FrameRow& s = frames::entry(frame);
        answer({frames::StatusAccepted});
        exchange.reply.push_back(
            {s.afterAcceptPauseMs,
             Bytes(static_cast<std::size_t>(s.afterAcceptBytes), ProgrammingDoneByte)});
        loggedIn_ = false;
        break;
    }
    case Frame::Version: {
        exchange.remote = relaying_;
        std::string version = target().version;
        version.resize(frames::VersionLength, ' ');
        Bytes bytes(version.begin(), version.end());
        bytes.push_back(CR);
        answer(std::move(bytes));
        break;
    }
    case Frame::RemoteConnect:
        relaying_ = connectMatches(in);
        answer({relaying_ ? frames::RemoteConnected : RemoteRefused});
        break;
    case Frame::RemoteDisconnect:
        relaying_ = false;
        loggedIn_ = false;
        answer({frames::StatusAccepted});
        break;
    }
}

void SimTerminal::answerCell(FrameAnswer& exchange, Unit& unit)
{
    const Bytes& in = exchange.received;
    const int address = in[AddressHighAt] << 8 | in[AddressLowAt];
    const bool refused = address >= cellmap::CellCount || faults_.refusedCells.count(address) > 0;
    const std::uint8_t status = refused ? frames::StatusRefused : frames::StatusAccepted;
    if (*exchange.frame == Frame::ReadCell) {
        const std::uint8_t value = refused ? 0 : unit.cells[static_cast<std::size_t>(address)];
        exchange.reply.push_back({0, {value}});
    } else if (!refused) {
        const bool altered = faults_.alteredCells.count(address) > 0;
        unit.cells[static_cast<std::size_t>(address)] =
            altered ? static_cast<std::uint8_t>(~in[WriteValueAt]) : in[WriteValueAt];
    }
    // The status joins the value unless it is to come late.
    if (faults_.lateStatusMs > 0 || exchange.reply.empty())
        exchange.reply.push_back({faults_.lateStatusMs, {status}});
    else
        exchange.reply.back().bytes.push_back(status);
}

bool SimTerminal::codeMatches(const Bytes& code) const
{
    for (int i = 0; i < frames::AccessCodeLength; ++i) {
        const std::uint8_t digit = local_.cells[static_cast<std::size_t>(i)];
        if (digit > 9 || code[static_cast<std::size_t>(i)] != '0' + digit) return false;
    }
    return true;
}

bool SimTerminal::connectMatches(const Bytes& frame) const
{
    if (!remote_) return false;
    for (int i = 0; i < ObjectLength; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        const char expected = n < remote_->objectNumber.size() ? remote_->objectNumber[n] : '\0';
        if (frame[ObjectAt + n] != static_cast<std::uint8_t>(expected)) return false;
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (frame[IpAt + i] != remote_->ip[i]) return false;
    std::string phone;
    for (int i = PhoneAt; i < PhoneAt + PhoneLength; ++i) {
        const std::uint8_t c = frame[static_cast<std::size_t>(i)];
        if (c == ' ' || c == 0) break;
        phone.push_back(static_cast<char>(c));
    }
    return phone == remote_->phone;
}

const char* frameName(Frame frame)
{
    switch (frame) {
    case Frame::ReadCell:
        return "read cell";
    case Frame::WriteCell:
        return "write cell";
    case Frame::AccessCode:
        return "access code";
    case Frame::Recovery:
        return "recovery";
    case Frame::EndOfLogin:
        return "end of login";
    case Frame::EndOfProgramming:
        return "end of programming";
    case Frame::Version:
        return "version";
    case Frame::RemoteConnect:
        return "remote connect";
    case Frame::RemoteDisconnect:
        return "remote disconnect";
    }
    return "?";
}

std::string describe(const FrameAnswer& exchange)
{
    auto hex = [](std::string& out, const Bytes& bytes, std::size_t masked) {
        char text[4];
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            std::snprintf(text, sizeof text, "%02X", bytes[i]);
            if (!out.empty() && out.back() != ' ') out += ' ';
            out += i < masked ? "**" : text;
        }
    };
    std::string line;
    if (!exchange.frame) {
        // The bytes may have been an access code sent at the wrong moment: never shown.
        return "garbage, " + std::to_string(exchange.received.size()) + " bytes dropped";
    }
    const Frame frame = *exchange.frame;
    hex(line, exchange.received,
        frame == Frame::AccessCode ? static_cast<std::size_t>(frames::AccessCodeLength) : 0);
    line += "  ";
    if (exchange.remote) line += "remote ";
    line += frameName(frame);
    if (frame == Frame::ReadCell || frame == Frame::WriteCell)
        line += " " + std::to_string(exchange.received[AddressHighAt] << 8 |
                                     exchange.received[AddressLowAt]);
    line += " ->";
    if (exchange.hangUp) return line + " hang-up";
    if (exchange.reply.empty()) return line + " (no reply)";
    for (const ReplyPart& part : exchange.reply) {
        if (part.delayMs > 0) line += " (+" + std::to_string(part.delayMs) + " ms)";
        line += ' ';
        hex(line, part.bytes, 0);
    }
    return line;
}

} // namespace sim
