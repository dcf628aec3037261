/*
 * Collects port names from the string values of one registry key, then sorts them by number. An
 * absent key gives an empty list, and an entry that cannot be used is passed over without ending
 * the enumeration.
 */
#include "link/win/WindowsSerialPorts.h"

#include <algorithm>
#include <windows.h>

namespace
{
// The number of a "COMn" name, for ordering COM2 before COM10; other names last.
int portNumber(const QString& name)
{
    bool ok = false;
    const int n = name.startsWith(QLatin1String("COM")) ? name.mid(3).toInt(&ok) : 0;
    // A name such as "COMA" fails the conversion and gets INT_MAX, so it sorts behind the numbered
    // ports.
    return ok ? n : INT_MAX;
}
} // namespace

std::vector<QString> windowsSerialPorts()
{
    std::vector<QString> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return ports; // no serial port at all: the key is missing
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        DWORD nameLength = 256;
        wchar_t data[64];
        // Registry strings may come without a terminating zero. Asking for at most 126 of the 128
        // bytes keeps the last element free, so the zero written below lands at index 63 at the
        // furthest.
        DWORD dataBytes = sizeof(data) - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, index, valueName, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataBytes);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        const QString name = QString::fromWCharArray(data).trimmed();
        if (!name.isEmpty()) ports.push_back(name);
    }
    RegCloseKey(key);
    std::sort(ports.begin(), ports.end(), [](const QString& a, const QString& b) {
        // Equal numbers, such as two names without one, fall back to text order.
        const int na = portNumber(a), nb = portNumber(b);
        return na != nb ? na < nb : a < b;
    });
    return ports;
}
