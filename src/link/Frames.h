// Every frame the programmer sends to the terminal, with its pause and the reply it relies on.
// Both the link and the terminal simulator build and parse frames from this one table.
#pragma once

#include <array>
#include <cstdint>

namespace frames
{

inline constexpr std::uint8_t CR = 13;
inline constexpr std::uint8_t StatusAccepted = 13;
inline constexpr std::uint8_t StatusRefused = 14;
inline constexpr std::uint8_t CodeAccepted = '*';
inline constexpr std::uint8_t RecoveryReady = '$';
inline constexpr std::uint8_t RemoteConnected = '*';
inline constexpr int AccessCodeLength = 5;
inline constexpr int ConnectFrameLength = 20; // lead byte included, CR not
inline constexpr int VersionLength = 5;

// Layout of the remote-connection frame (offsets from its lead byte '9').
namespace connect
{
inline constexpr int ObjectAt = 1;
inline constexpr int ObjectLength = 4;
inline constexpr int IpAt = 5;
inline constexpr int PhoneAt = 9;
inline constexpr int PhoneLength = 9;
} // namespace connect

enum class Frame {
    ReadCell,
    WriteCell,
    AccessCode,
    Recovery,
    EndOfLogin,
    EndOfProgramming,
    Version,
    RemoteConnect,
    RemoteDisconnect,
};

// One row of the frame table.
struct FrameRow {
    Frame frame;
    std::uint8_t lead;      // command byte; 0 for the access code, which has none
    int argBytes;           // bytes between the lead (if any) and the closing CR
    int pauseMs;            // fixed pause between the CR and the first reply byte
    int replyBytes;         // reply bytes read, each with its own time-out
    bool stopOnFailedSend;  // give up at once when one of the argument bytes is not taken
    int afterAcceptPauseMs; // when the first reply byte is StatusAccepted: pause, then...
    int afterAcceptBytes;   // ...read this many more bytes
    bool stopAtSilence;     // the reply ends at the first byte that does not come in time
};

inline constexpr int FrameCount = static_cast<int>(Frame::RemoteDisconnect) + 1;

// In the order of Frame, so that a frame is its own row index.
inline constexpr std::array<FrameRow, FrameCount> Table{{
    {Frame::ReadCell, '1', 2, 5, 2, false, 0, 0, false},
    {Frame::WriteCell, '2', 3, 5, 1, false, 0, 0, false},
    {Frame::AccessCode, 0, AccessCodeLength, 0, 1, true, 0, 0, false},
    {Frame::Recovery, '0', 0, 0, 1, false, 0, 0, false},
    {Frame::EndOfLogin, '0', 0, 0, 0, false, 0, 0, false},
    {Frame::EndOfProgramming, '5', 0, 0, 1, false, 100, 1, false},
    {Frame::Version, '6', 0, 0, VersionLength + 1, false, 0, 0, true},
    {Frame::RemoteConnect, '9', ConnectFrameLength - 1, 5, 1, false, 0, 0, false},
    {Frame::RemoteDisconnect, 'A', 0, 5, 1, false, 0, 0, false},
}};

constexpr bool tableFollowsFrameOrder()
{
    for (int i = 0; i < FrameCount; ++i)
        if (static_cast<int>(Table[static_cast<std::size_t>(i)].frame) != i) return false;
    return true;
}
static_assert(tableFollowsFrameOrder(), "the frame table lists the frames in the order of Frame");

constexpr const FrameRow& entry(Frame frame)
{
    return Table[static_cast<std::size_t>(frame)];
}

// Bytes on the wire for one frame, CR included.
constexpr int wireLength(Frame frame)
{
    const FrameRow& s = entry(frame);
    return (s.lead ? 1 : 0) + s.argBytes + 1;
}

} // namespace frames
