// The settings file prog_qb7.cfg: the port, the modem type, the view, the remote-connection
// texts, the default installer code of a new configuration when it is not 24680, and a detected
// port chosen in place of COM1..COM8.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

inline constexpr const char* SettingsFileName = "prog_qb7.cfg";
inline constexpr const char* StandardInstallerCode = "24680";

// What the file holds; reading leaves the defaults below where the file lacks a line.
struct Settings {
    QString portName;   // line 1: "COM1".."COM8" as read (empty when it names none); any at exit
    int modemIndex = 0; // 0 Enfora, 1 Simcom
    bool perRowView = false;
    std::array<QString, 3> remoteTexts; // object number, GSM phone, IP text
    QString installerCode = QString::fromLatin1(StandardInstallerCode);
    // Line 8: a port the system reported, by its stable name, chosen in place of line 1's COMn.
    // Line 1 keeps the last COMn, so a reader of the six lines still finds a port it knows.
    QString detectedPort;
};

Settings parseSettings(const QByteArray& content);
QByteArray formatSettings(const Settings& settings);

// Missing or unreadable: the defaults.
Settings loadSettings(const QString& path);
// Atomic: on any failure the previous file stays whole. False when it could not be written.
bool saveSettings(const QString& path, const Settings& settings);

// The port the program starts with: line 8's detected port over line 1's COMn, COM1 without
// either; with no settings file at all, the one adapter there is when COM1 has no device.
QString startingPort(const QString& settingsPath);
