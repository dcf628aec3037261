// The settings file prog_qb7.cfg: the port, the modem type, the view, the remote-connection
// texts, and the default installer code of a new configuration when it is not 24680.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

inline constexpr const char* SettingsFileName = "prog_qb7.cfg";
inline constexpr const char* StandardInstallerCode = "24680";

struct Settings {
    int port = 0;       // 1..8 when line 1 names COM1..COM8, else 0 (no port choice is made)
    int modemIndex = 0; // 0 Enfora, 1 Simcom
    bool perRowView = false;
    std::array<QString, 3> remoteTexts; // object number, GSM phone, IP text
    QString installerCode = QString::fromLatin1(StandardInstallerCode);
};

// What the file's text says; lines it lacks keep the defaults above.
Settings parseSettings(const QByteArray& content);

// What is written at exit. The port is the port name itself (line 1), empty for none.
struct SettingsToWrite {
    QString portName;
    int modemIndex = 0;
    bool perRowView = false;
    std::array<QString, 3> remoteTexts;
    QString installerCode = QString::fromLatin1(StandardInstallerCode);
};
QByteArray formatSettings(const SettingsToWrite& settings);

// Missing or unreadable: the defaults.
Settings loadSettings(const QString& path);
// Atomic: on any failure the previous file stays whole. False when it could not be written.
bool saveSettings(const QString& path, const SettingsToWrite& settings);
