// Any bytes as the settings file: parsed without a crash, and what it gives is within its limits
// and written back in a form that reads the same.
#include <cstdint>
#include <cstdlib>

#include "terminal/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Settings s = parseSettings(content);
    const bool portKnown = s.portName.isEmpty() ||
                           (s.portName.size() == 4 && s.portName.startsWith(QLatin1String("COM")) &&
                            s.portName[3] >= u'1' && s.portName[3] <= u'8');
    if (!portKnown || (s.modemIndex != 0 && s.modemIndex != 1)) std::abort();
    for (const QString& text : s.remoteTexts)
        if (text.size() > 15) std::abort();

    // A remote text that holds a line end cannot survive a round trip; anything else must.
    for (const QString& text : s.remoteTexts)
        if (text.contains(u'\n') || text.contains(u'\r')) return 0;
    const Settings again = parseSettings(formatSettings(s));
    if (again.portName != s.portName || again.modemIndex != s.modemIndex ||
        again.perRowView != s.perRowView || again.remoteTexts != s.remoteTexts ||
        again.installerCode != s.installerCode || again.detectedPort != s.detectedPort)
        std::abort();
    return 0;
}
