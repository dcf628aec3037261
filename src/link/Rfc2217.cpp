/*
 * Builds the Telnet frames that set up a network serial port and takes the server's byte stream
 * apart. lineSettings() strings together one command() for each entry of terminalLine(), and
 * command() doubles any 255 in the value. Decoder::feed() goes byte by byte through a state
 * machine whose state lives in members, so a sequence cut between two calls carries on in the
 * next. It returns the plain data and leaves replies for answer() and wanted server answers in
 * commands(). waitFor() must name an answer before the feed() that completes it, or that answer is
 * dropped.
 */
#include "link/Rfc2217.h"

#include <algorithm>
#include <utility>

namespace rfc2217
{

namespace
{

QByteArray negotiation(unsigned char verb, unsigned char which)
{
    return bytesOf({Iac, verb, which});
}

} // namespace

QByteArray bytesOf(std::initializer_list<unsigned char> bytes)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const unsigned char byte : bytes)
        out.append(static_cast<char>(byte));
    return out;
}

QByteArray terminalBaudValue()
{
    // Picks out the eight bits that start at shift: 19200 is 0x4B00, so the four bytes are 0, 0,
    // 75, 0.
    const auto byte = [](int shift) {
        return static_cast<unsigned char>((TerminalBaud >> shift) & 0xff);
    };
    return bytesOf({byte(24), byte(16), byte(8), byte(0)});
}

QByteArray escaped(QByteArrayView data)
{
    QByteArray out;
    out.reserve(data.size());
    for (const char byte : data) {
        out.append(byte);
        if (static_cast<unsigned char>(byte) == Iac) out.append(byte);
    }
    return out;
}

QByteArray opening()
{
    return negotiation(Will, ComPortOption) + negotiation(Will, BinaryOption) +
           negotiation(Do, BinaryOption) + negotiation(Do, SuppressGoAheadOption);
}

QByteArray command(unsigned char which, QByteArrayView value)
{
    // Only the value is escaped, as the 255s of the frame itself must stay single. Data size 8
    // gives 255 250 44 2 8 255 240.
    return bytesOf({Iac, Sb, ComPortOption, which}) + escaped(value) + bytesOf({Iac, Se});
}

const std::vector<LineSetting>& terminalLine()
{
    // SET-CONTROL comes three times because each command carries one value: flow control, DTR and
    // RTS are set separately.
    static const std::vector<LineSetting> line = {
        {SetBaudRate, terminalBaudValue(), true, "SET-BAUDRATE"},
        {SetDataSize, bytesOf({TerminalDataBits}), true, "SET-DATASIZE"},
        {SetParity, bytesOf({EvenParity}), true, "SET-PARITY"},
        {SetStopSize, bytesOf({OneStopBit}), true, "SET-STOPSIZE"},
        {SetControl, bytesOf({NoFlowControl}), false, "SET-CONTROL"},
        {SetControl, bytesOf({DtrOff}), false, "SET-CONTROL"},
        {SetControl, bytesOf({RtsOff}), false, "SET-CONTROL"},
        {PurgeData, bytesOf({PurgeBoth}), false, "PURGE-DATA"},
    };
    return line;
}

QByteArray lineSettings()
{
    QByteArray out;
    for (const LineSetting& setting : terminalLine())
        out += command(setting.which, setting.value);
    return out;
}

QByteArray Decoder::feed(QByteArrayView bytes)
{
    QByteArray data;
    for (const char c : bytes) {
        // Once set this stays set: the rest of this call and all later calls are ignored, while
        // data decoded before it is still returned.
        if (overflowed_) break;
        const auto byte = static_cast<unsigned char>(c);
        switch (state_) {
        case State::Data:
            if (byte == Iac)
                state_ = State::Command;
            else
                data.append(c);
            break;
        case State::Command:
            heardTelnet_ = true;
            // Two-byte commands end here, so Data is the default; only a verb or SB moves on to
            // another state.
            state_ = State::Data;
            if (byte == Iac)
                data.append(c); // a doubled 255 is one data byte
            else if (byte >= Will && byte <= Dont) {
                // The option byte may only come with the next feed(), so the verb is kept in a
                // member until then.
                verb_ = byte;
                state_ = State::Option;
            } else if (byte == Sb) {
                sub_.clear();
                state_ = State::Sub;
            } // NOP, GA and the like carry nothing for us
            break;
        case State::Option:
            option(verb_, byte);
            state_ = State::Data;
            break;
        case State::Sub:
            if (byte == Iac)
                state_ = State::SubIac;
            else
                appendSub(c);
            break;
        case State::SubIac:
            if (byte == Iac) {
                // A doubled 255 inside a subnegotiation is one byte of its value and does not end
                // it.
                appendSub(c);
                state_ = State::Sub;
            } else {
                // IAC SE ends it; anything else ends a broken one all the same.
                endSubnegotiation();
                sub_.clear();
                state_ = State::Data;
            }
            break;
        }
    }
    return data;
}

void Decoder::appendSub(char c)
{
    // The count includes the option and command bytes. 256 bytes are accepted; the 257th sets the
    // overflow and drops what was gathered.
    if (sub_.size() >= MaxSubnegotiation) {
        overflowed_ = true;
        sub_.clear();
        return;
    }
    sub_.append(c);
}

QByteArray Decoder::answer()
{
    // Hands the replies over and leaves the buffer empty, so no reply is sent twice.
    return std::exchange(answer_, {});
}

void Decoder::waitFor(std::vector<unsigned char> which)
{
    waitingFor_ = std::move(which);
    // A list that is not empty leaves answers already kept in place, and a kept one blocks a later
    // answer with the same number.
    if (waitingFor_.empty()) commands_.clear();
}

qsizetype Decoder::heldBytes() const
{
    qsizetype held = sub_.size() + answer_.size();
    for (const ServerCommand& kept : commands_)
        held += 1 + kept.value.size();
    return held;
}

// We asked for COM-PORT-OPTION and binary from our side, binary and no go-ahead from theirs, in
// opening(): the answers to those need no reply. Anything else offered is declined, once.
void Decoder::option(unsigned char verb, unsigned char which)
{
    const bool ours = which == ComPortOption || which == BinaryOption;
    switch (verb) {
    case Do:
        if (which == ComPortOption) comPortAccepted_ = true;
        // The bit is set with the first refusal, so a repeated DO for the same option adds nothing
        // to answer_.
        if (!ours && !declinedDo_.test(which)) {
            declinedDo_.set(which);
            answer_ += negotiation(Wont, which);
        }
        break;
    case Dont:
        if (which == ComPortOption) comPortAccepted_ = false;
        break;
    case Will:
        // An echo of our own frames would read as the terminal's answer: declined with the rest.
        if (which != BinaryOption && which != SuppressGoAheadOption && !declinedWill_.test(which)) {
            declinedWill_.set(which);
            // A server's WILL ECHO, 255 251 1, is answered with 255 254 1.
            answer_ += negotiation(Dont, which);
        }
        break;
    case Wont:
    default:
        break;
    }
}

void Decoder::endSubnegotiation()
{
    // Notifications and answers nobody waits for are taken in and dropped: a server sends them
    // whenever it likes, for as long as the connection lasts.
    if (sub_.size() < 2 || static_cast<unsigned char>(sub_.at(0)) != ComPortOption) return;
    const auto which = static_cast<unsigned char>(sub_.at(1));
    // The list holds the server's numbers, ours + 100: the answer to SET-BAUDRATE is looked up as
    // 101.
    if (std::ranges::find(waitingFor_, which) == waitingFor_.end()) return;
    // The first answer of each number wins, which also limits commands_ to one entry for each
    // number waited for.
    if (std::ranges::any_of(commands_,
                            [which](const ServerCommand& kept) { return kept.which == which; }))
        return;
    // The option and command bytes are cut off: 44 101 0 0 75 0 is kept as command 101 with the
    // value 0 0 75 0.
    commands_.push_back({which, sub_.mid(2)});
}

} // namespace rfc2217
