// The serial ports Windows knows of, for a port picker: the names in the registry's
// HARDWARE\DEVICEMAP\SERIALCOMM key, where every serial driver (built-in ports, USB adapters)
// enters its ports while they are there. The port menu lists them (link/DetectedPorts).
#pragma once

#include <QString>
#include <vector>

// "COM1", "COM3", "COM12" …, in the order of their numbers (COM9 and above included).
std::vector<QString> windowsSerialPorts();
