// Settings and configuration files that are not what they should be: junk, odd line ends, huge,
// a folder, a pipe, unreadable. Each is read to a clear outcome, never trusted, never a hang.
#include <QtTest>

#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "image/ConfigFile.h"
#include "terminal/SettingsFile.h"

namespace
{

// Bytes 0..255 over and over: every control character, NUL and high byte a file may hold.
QByteArray binaryJunk()
{
    QByteArray junk;
    for (int i = 0; i < 600; ++i)
        junk += static_cast<char>((i * 37 + 11) & 0xFF);
    return junk;
}

// The peak memory of this process so far, in kilobytes.
long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

constexpr qint64 TwoGigabytes = qint64(2) << 30;
// Far below the size of a slurped two-gigabyte file, far above what a reader needs.
constexpr long MostGrowthKb = 64L * 1024;

enum class Kind { Bytes, Folder, Pipe, Unreadable, Huge, Missing };

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(ConfigFileRead)

class TestHostileFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Makes the named file as the row says; false when the row cannot be tried here.
    bool make(const QString& file, Kind kind, const QByteArray& content)
    {
        switch (kind) {
        case Kind::Bytes: {
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
        }
        case Kind::Folder:
            return QDir().mkpath(file);
        case Kind::Pipe:
            return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
        case Kind::Unreadable: {
            if (::geteuid() == 0) return false; // the superuser reads a file of any mode
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() &&
                   (f.close(), f.setPermissions({}));
        }
        case Kind::Huge: {
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() &&
                   f.resize(TwoGigabytes); // sparse: no disk is used for the rest
        }
        case Kind::Missing:
            return true;
        }
        return false;
    }

private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void cleanup()
    {
        // A folder or pipe of the test's names must not be met by the next row.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    void settingsFile_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("modem");
        QTest::addColumn<QStringList>("remote");
        const QStringList none{"", "", ""};
        QTest::newRow("missing") << Kind::Missing << QByteArray() << "" << 0 << none;
        QTest::newRow("folder of that name") << Kind::Folder << QByteArray() << "" << 0 << none;
        QTest::newRow("pipe of that name") << Kind::Pipe << QByteArray() << "" << 0 << none;
        QTest::newRow("no final line end")
            << Kind::Bytes << QByteArray("COM4\nS\n1\n1234\n600100200\n10.0.0.1") << "COM4" << 1
            << QStringList{"1234", "600100200", "10.0.0.1"};
        QTest::newRow("CR LF throughout")
            << Kind::Bytes << QByteArray("COM4\r\nS\r\n1\r\n1234\r\n600100200\r\n10.0.0.1\r\n")
            << "COM4" << 1 << QStringList{"1234", "600100200", "10.0.0.1"};
        // Each line is cut at its room and its rest read as the next line.
        QTest::newRow("overlong lines")
            << Kind::Bytes << QByteArray("COM6XYEZ\n0\n" + QByteArray(40, '7') + "\n") << "COM6"
            << 0 << QStringList{QString(15, u'7'), QString(15, u'7'), QString(10, u'7')};
        // Only the limits are sure of junk: "any" checks nothing else.
        QTest::newRow("binary junk")
            << Kind::Bytes << binaryJunk() << "any" << -1 << QStringList{"any", "any", "any"};
        QTest::newRow("two gigabytes") << Kind::Huge << QByteArray("COM7\nE\n0\n1\n2\n3\n")
                                       << "COM7" << 0 << QStringList{"1", "2", "3"};
    }

    void settingsFile()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, remote);
        const QString file = path(SettingsFileName);
        QVERIFY(make(file, kind, content));
        const long memoryBefore = peakMemoryKb();

        const Settings s = loadSettings(file); // a pipe with no writer must not stall this

        QVERIFY(peakMemoryKb() - memoryBefore < MostGrowthKb);
        QFETCH(QString, port);
        QFETCH(int, modem);
        QVERIFY(s.portName.isEmpty() ||
                QRegularExpression(QStringLiteral("^COM[1-8]$")).match(s.portName).hasMatch());
        if (port != QLatin1String("any")) QCOMPARE(s.portName, port);
        QVERIFY(s.modemIndex == 0 || s.modemIndex == 1);
        if (modem >= 0) QCOMPARE(s.modemIndex, modem);
        for (int i = 0; i < 3; ++i) {
            const QString& text = s.remoteTexts[static_cast<std::size_t>(i)];
            QVERIFY(text.size() <= 15);
            if (remote[i] != QLatin1String("any")) QCOMPARE(text, remote[i]);
        }
        QCOMPARE(s.installerCode, QString::fromLatin1(StandardInstallerCode));
    }

    // A folder where the settings file belongs is not replaced, and the failure is told.
    void settingsNotWrittenOverFolder()
    {
        const QString file = path(SettingsFileName);
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        QVERIFY(!saveSettings(file, Settings{}));
        QVERIFY(QFileInfo(file + QStringLiteral("/inside")).isDir());
    }

    void configurationFile_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ConfigFileRead>("expected");
        QByteArray cells(1024, '\0');
        for (int i = 0; i < cells.size(); ++i)
            cells[i] = static_cast<char>(i * 7);
        QTest::newRow("1024 bytes") << Kind::Bytes << cells << ConfigFileRead::Ok;
        QTest::newRow("longer: its first 1024 bytes")
            << Kind::Bytes << cells + QByteArray(5000, 'x') << ConfigFileRead::Ok;
        QTest::newRow("1023 bytes") << Kind::Bytes << cells.left(1023) << ConfigFileRead::Short;
        QTest::newRow("empty") << Kind::Bytes << QByteArray() << ConfigFileRead::Short;
        QTest::newRow("missing") << Kind::Missing << QByteArray() << ConfigFileRead::CannotOpen;
        QTest::newRow("folder") << Kind::Folder << QByteArray() << ConfigFileRead::CannotOpen;
        QTest::newRow("pipe") << Kind::Pipe << QByteArray() << ConfigFileRead::CannotOpen;
        QTest::newRow("no read rights") << Kind::Unreadable << cells << ConfigFileRead::CannotOpen;
        QTest::newRow("two gigabytes, sparse") << Kind::Huge << cells << ConfigFileRead::Ok;
    }

    void configurationFile()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(ConfigFileRead, expected);
        const QString file = path("hostile.qb7");
        if (!make(file, kind, content))
            QSKIP("run as the superuser, who reads a file of any mode: no unreadable file here");
        const long memoryBefore = peakMemoryKb();
        const QByteArray untouched(1024, '\x5A');
        QByteArray cells = untouched;

        QCOMPARE(readConfigFile(file, cells), expected);

        QVERIFY(peakMemoryKb() - memoryBefore < MostGrowthKb);
        QCOMPARE(cells, expected == ConfigFileRead::Ok ? content.left(1024) : untouched);
    }

    // A path the superuser cannot read either: the kernel refuses the bytes of this regular
    // file. Not a configuration, and nothing is taken from it.
    void fileWhoseBytesCannotBeRead()
    {
        const QString file = QStringLiteral("/proc/self/mem");
        if (!QFileInfo(file).isFile()) QSKIP("this system has no /proc/self/mem");
        QByteArray cells(1024, '\x5A');
        QVERIFY(readConfigFile(file, cells) != ConfigFileRead::Ok);
        QCOMPARE(cells, QByteArray(1024, '\x5A'));
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
