// A USB serial adapter's latency timer (FTDI's, in sysfs): how long the adapter holds received
// bytes before handing them on. The terminal's replies are a few bytes each, so every reply waits
// it out; at 1 ms the wire is as fast as the line.
#pragma once

#include <QString>
#include <optional>

// Where the adapter behind a device node keeps its timer; empty for a device without one.
QString latencyTimerPath(const QString& device);
// The timer in milliseconds; nothing for a device without one.
std::optional<int> latencyTimerMs(const QString& device);
// What the status bar adds for a device whose timer is above 1 ms and can be set; empty otherwise.
QString latencyAdvice(const QString& device);
// Whether the program's udev rule is installed (it gives the seated user the adapters and sets
// the timer).
bool udevRuleInstalled();
