/*
 * Builds the listing as lines of text in two parts: first the ports it was given, each with its
 * latency timer where one can be read, then the COM names in order with the device each resolves
 * to.
 */
#include "cli/PortsListing.h"

#include "base/Messages.h"
#include "link/DetectedPorts.h"
#include "link/LatencyTimer.h"
#include "link/PortChoice.h"
#include "link/TComPort.h"

QStringList portsListing(const QList<DetectedPort>& found, const QString& folder)
{
    QStringList lines{found.isEmpty() ? texts::CliNoDetectedPorts : texts::CliDetectedPorts};
    for (const DetectedPort& port : found) {
        lines << texts::CliDetectedPort.arg(port.device, port.description, port.manufacturer,
                                            port.serialNumber, port.stableName());
        // The test is on the optional, not the number: a timer of 0 ms is still listed, and no
        // value means no line.
        if (const std::optional<int> ms = latencyTimerMs(port.device))
            lines << texts::CliLatencyTimer.arg(*ms);
    }
    lines << texts::CliComPorts.arg(folder);
    for (int n = ports::First; n <= ports::Last; ++n) {
        const QString device = TComPort::resolveDevice(ports::name(n));
        lines << texts::CliComPort.arg(ports::name(n), device,
                                       ports::hasDevice(n) ? QString() : texts::CliNoDevice);
    }
    return lines;
}
