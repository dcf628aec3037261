// The Telnet side of a network serial port (RFC 854 and RFC 2217): the bytes of our requests,
// byte 255 doubled in the data, and what the server sends taken apart into the terminal's bytes,
// the options it offers or refuses and its answers to COM-PORT-OPTION commands.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <bitset>
#include <initializer_list>
#include <optional>
#include <vector>

namespace rfc2217
{

inline constexpr unsigned char Iac = 255;
inline constexpr unsigned char Dont = 254;
inline constexpr unsigned char Do = 253;
inline constexpr unsigned char Wont = 252;
inline constexpr unsigned char Will = 251;
inline constexpr unsigned char Sb = 250;
inline constexpr unsigned char Se = 240;

inline constexpr unsigned char BinaryOption = 0;
inline constexpr unsigned char EchoOption = 1;
inline constexpr unsigned char SuppressGoAheadOption = 3;
inline constexpr unsigned char ComPortOption = 44;

// The COM-PORT-OPTION commands we send; the server answers each with its number + 100.
inline constexpr unsigned char SetBaudRate = 1;
inline constexpr unsigned char SetDataSize = 2;
inline constexpr unsigned char SetParity = 3;
inline constexpr unsigned char SetStopSize = 4;
inline constexpr unsigned char SetControl = 5;
inline constexpr unsigned char PurgeData = 12;
inline constexpr unsigned char ServerAnswer = 100;

inline constexpr unsigned char EvenParity = 3;
inline constexpr unsigned char OneStopBit = 1;
inline constexpr unsigned char NoFlowControl = 1;
inline constexpr unsigned char DtrOff = 9;
inline constexpr unsigned char RtsOff = 12;
inline constexpr unsigned char PurgeBoth = 3;

inline constexpr int TerminalBaud = 19200;
inline constexpr unsigned char TerminalDataBits = 8;

QByteArray bytesOf(std::initializer_list<unsigned char> bytes);
// SET-BAUDRATE's value for the terminal's speed: four bytes, the most significant first.
QByteArray terminalBaudValue();

// The terminal's bytes as they go to the server: each 255 doubled.
QByteArray escaped(QByteArrayView data);
// What a client sends first: it will speak COM-PORT-OPTION, and binary both ways (a bare CR,
// the end of every frame, is not binary-safe otherwise).
QByteArray opening();
// One COM-PORT-OPTION command with its value.
QByteArray command(unsigned char which, QByteArrayView value);

// One of the commands that set the server's port to the terminal's line. The port is the
// terminal's line only when those with answerRequired come back as asked; the modem lines and
// the purge may go unanswered (some servers never answer them).
struct LineSetting {
    unsigned char which;
    QByteArray value;
    bool answerRequired;
    const char* name; // as RFC 2217 names the command, for a refusal's message
};
// The line the terminal needs, in the order sent: 19200 baud, 8 data bits, even parity, 1 stop
// bit, no flow control, DTR and RTS off, then both buffers purged.
const std::vector<LineSetting>& terminalLine();
// All of terminalLine()'s commands, as they go to the server.
QByteArray lineSettings();

// One COM-PORT-OPTION subnegotiation from the server: the command (ours + 100, or a
// notification) and its value, unescaped.
struct ServerCommand {
    unsigned char which = 0;
    QByteArray value;
};

// The longest subnegotiation a server may send. The longest we take part in is an answer to one of
// our commands, four bytes of value at most; the only free-length one of the option, the
// server's signature text, is a name of some dozens of characters. Past this it is no server's
// answer but a stream that never ends.
inline constexpr qsizetype MaxSubnegotiation = 256;
// All the decoder ever answers: every option declined once each way, three bytes a reply.
inline constexpr qsizetype MostAnswerBytes = qsizetype{2} * 256 * 3;

// Takes the server's bytes apart as they come, however they are cut. Whatever a server sends, it
// keeps no more than a bounded amount: one subnegotiation up to MaxSubnegotiation, the answers
// it was told to wait for (one each), one reply to each option offered.
class Decoder
{
public:
    // The terminal's bytes in what came; anything the server must be answered is kept for
    // answer(), the COM-PORT-OPTION answers waited for in commands(). After a subnegotiation
    // longer than MaxSubnegotiation nothing more is decoded (overflowed()).
    QByteArray feed(QByteArrayView bytes);
    // What must go back to the server now (replies to its option requests); emptied.
    QByteArray answer();
    // Which COM-PORT-OPTION answers (ours + 100) to keep, the first of each; every other
    // subnegotiation, and all of them once this is empty, is taken in and dropped.
    void waitFor(std::vector<unsigned char> which);
    std::vector<ServerCommand>& commands() { return commands_; }
    bool overflowed() const { return overflowed_; }
    // What the decoder holds now, in bytes: a bound whatever the server sends.
    qsizetype heldBytes() const;
    // Set once the server has said DO or DONT COM-PORT-OPTION.
    std::optional<bool> comPortAccepted() const { return comPortAccepted_; }
    // Whether anything Telnet came at all: a plain TCP server sends none.
    bool heardTelnet() const { return heardTelnet_; }

private:
    enum class State { Data, Command, Option, Sub, SubIac };
    void option(unsigned char verb, unsigned char which);
    void endSubnegotiation();
    void appendSub(char c);

    State state_ = State::Data;
    bool overflowed_ = false;
    unsigned char verb_ = 0;
    QByteArray sub_;
    QByteArray answer_;
    std::vector<ServerCommand> commands_;
    std::vector<unsigned char> waitingFor_;
    // Options already declined, by verb (WILL, DO) and option: a server that offers again is not
    // answered again, so a server that offers without end gets a bounded reply.
    std::bitset<256> declinedWill_;
    std::bitset<256> declinedDo_;
    std::optional<bool> comPortAccepted_;
    bool heardTelnet_ = false;
};

} // namespace rfc2217
