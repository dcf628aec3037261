// Any byte stream from a network serial server into the Telnet decoder, cut wherever the input
// says: no crash, never more data than came, each option declined at most once, and what the
// decoder holds bounded whatever the stream.
#include <cstdint>
#include <cstdlib>

#include "link/Rfc2217.h"

namespace
{

// A subnegotiation, the four answers waited for (one each, a subnegotiation at most) and a reply
// to every option each way.
constexpr qsizetype MostHeld = 6 * rfc2217::MaxSubnegotiation + rfc2217::MostAnswerBytes;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte: how the socket cuts the stream (1 to 256 bytes a piece).
    const qsizetype cut = qsizetype(data[0]) + 1;
    const QByteArrayView stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    rfc2217::Decoder decoder;
    using namespace rfc2217;
    decoder.waitFor({SetBaudRate + ServerAnswer, SetDataSize + ServerAnswer,
                     SetParity + ServerAnswer, SetStopSize + ServerAnswer});
    qsizetype decoded = 0;
    qsizetype answered = 0;
    for (qsizetype at = 0; at < stream.size(); at += cut) {
        // Halfway the negotiation is over and nothing more is kept.
        if (at >= stream.size() / 2) decoder.waitFor({});
        decoded += decoder.feed(stream.sliced(at, std::min(cut, stream.size() - at))).size();
        if (decoder.heldBytes() > MostHeld) std::abort();
        answered += decoder.answer().size();
    }
    if (decoded > stream.size() || answered > rfc2217::MostAnswerBytes) std::abort();
    if (decoder.commands().size() > 4) std::abort();
    return 0;
}
