// SPDX-License-Identifier: MIT
#include "catalogue/HeaderProbes.h"
#include "platform/PosixPlatform.h"
#include "platform/ZootError.h"
#include "tests/support/AppFolder.h"
#include "tests/support/RecordingPlatform.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zoot;
using zoot::test::AppFolder;
using zoot::test::headerBytes;

// Each test writes a header image into a fresh application folder and checks what titleProbe,
// colourProbe and superProbe return for it, or that each fails with the file's name and leaves no
// descriptor open.
class HeaderProbesTest : public QObject {
    Q_OBJECT
    AppFolder folder;
    // The folder member must stay declared above this one: members are built in declaration order,
    // and folder.path() is read here.
    PosixPlatform platform{folder.path()};

    // Every call writes to the one name probe.gb; the path it returns is what colourProbe and
    // superProbe take, while titleProbe takes the folder and the name.
    QString image(const QByteArray &bytes) { return folder.addRaw(QStringLiteral("probe.gb"), bytes); }
    // The title probe of the file name in the folder at path.
    QString titleIn(const QString &path, const QString &name = QStringLiteral("probe.gb"))
    {
        // titleProbe works on an opened Folder and a name inside it, unlike the other two probes,
        // which take the platform and a full path.
        return titleProbe(*platform.openFolder(path), name);
    }

private slots:
    // The rows show that 0x00 and 0x80 are skipped without ending the title, and that 0xC0 is left
    // out only as the sixteenth byte, where the colour flag sits; earlier it decodes as the
    // Latin-1 letter U+00C0.
    void title_data()
    {
        QTest::addColumn<QByteArray>("area");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all zero") << QByteArray() << QString();
        QTest::newRow("all 0x80") << QByteArray(16, char(0x80)) << QString();
        QTest::newRow("space racer then 0x80")
            << QByteArray("SPACE RACER").append(QByteArray(4, '\0')).append(char(0x80)) << QStringLiteral("SPACE RACER");
        QTest::newRow("0x00 and 0x80 skipped, not the end") << QByteArray("AB\0C\x80" "D", 6) << QStringLiteral("ABCD");
        QTest::newRow("15 letters then 0x80") << QByteArray("ABCDEFGHIJKLMNO\x80") << QStringLiteral("ABCDEFGHIJKLMNO");
        QTest::newRow("15 letters then 0xC0 (colour flag, left out)")
            << QByteArray("ABCDEFGHIJKLMNO\xC0") << QStringLiteral("ABCDEFGHIJKLMNO");
        QTest::newRow("0xC0 just before the flag is a letter")
            << QByteArray("ABCDEFGHIJKLMN\xC0\x80") << QStringLiteral("ABCDEFGHIJKLMN\u00C0");
        QTest::newRow("0xC0 inside the title is a letter") << QByteArray("A\xC0" "B") << QStringLiteral("A\u00C0B");
        QTest::newRow("16 letters, no flag") << QByteArray("ABCDEFGHIJKLMNOP") << QStringLiteral("ABCDEFGHIJKLMNOP");
        QTest::newRow("Latin-1 one to one, no trimming") << QByteArray(" \xE9t\xE9 ") << QStringLiteral(" \u00E9t\u00E9 ");
    }
    void title()
    {
        QFETCH(QByteArray, area);
        QFETCH(QString, expected);
        // 512 bytes reach past the whole title area, so no row fails for a short file; the
        // comparison is exact, so spaces kept by the probe must be in expected.
        image(headerBytes(512, {{0x134, area}}));
        QCOMPARE(titleIn(folder.path()), expected);
    }

    // The colour flag at 0x143, walked on while undecided, and the Super
    // Game Boy flag at 0x146.
    void flags_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("colour 0x80") << 0x143 << QByteArray("\x80") << QStringLiteral("CGB");
        QTest::newRow("colour 0x00") << 0x143 << QByteArray(1, '\0') << QStringLiteral("NoCGB");
        QTest::newRow("colour 0xC0, colour only") << 0x143 << QByteArray("\xC0\x00", 2) << QStringLiteral("CGB");
        QTest::newRow("other flag, then 0x00") << 0x143 << QByteArray("\x41\x00", 2) << QStringLiteral("NoCGB");
        QTest::newRow("other flag, digits, then 0x80") << 0x143 << QByteArray("\x41" "01\x80") << QStringLiteral("CGB");
        QTest::newRow("walk does not stop at a later 0xC0") << 0x143 << QByteArray("\x41\xC0\x00", 3) << QStringLiteral("NoCGB");
        QTest::newRow("super 0x03") << 0x146 << QByteArray("\x03") << QStringLiteral("SGB");
        QTest::newRow("super 0x00") << 0x146 << QByteArray(1, '\0') << QStringLiteral("GB");
        QTest::newRow("super 0x01") << 0x146 << QByteArray("\x01") << QStringLiteral("\u0001");
        QTest::newRow("super 0xC2") << 0x146 << QByteArray("\xC2") << QStringLiteral("\u00C2");
    }
    void flags()
    {
        QFETCH(int, at);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = image(headerBytes(512, {{at, bytes}}));
        // The row's offset picks the probe: 0x143 the colour probe, anything else (0x146 here) the
        // super probe.
        QCOMPARE(at == 0x143 ? colourProbe(platform, path) : superProbe(platform, path), expected);
    }

    // The walk of an undecided flag ends with the first 16 KiB bank, in one
    // read however large the file: a selection never walks a huge file.
    void colourWalkEndsWithTheFirstBank_data()
    {
        // Every byte is 0xFF, which never decides, so only the placed 0x80 can: at 0x3FFF it is
        // the last byte of the first 16 KiB bank and counts, at 0x4000 it is one past and does
        // not.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("decidingAt");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0x80 at the bank's last byte") << qint64(0x4000) << qint64(0x3FFF) << QStringLiteral("CGB");
        QTest::newRow("0x80 just past the bank") << qint64(0x8000) << qint64(0x4000) << QStringLiteral("NoCGB");
        QTest::newRow("64 MiB with no deciding byte") << (qint64(64) << 20) << qint64(-1) << QStringLiteral("NoCGB");
    }
    void colourWalkEndsWithTheFirstBank()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, decidingAt);
        QFETCH(QString, expected);
        QByteArray bytes(size, char(0xFF));
        if (decidingAt >= 0)
            bytes[decidingAt] = char(0x80);
        const QString path = image(bytes);
        test::RecordingPlatform counting(folder.path(), folder.settingsFile());
        QCOMPARE(colourProbe(counting, path), expected);
        // The count stays at two for a 16 KiB, a 32 KiB and a 64 MiB file alike, so the number of
        // reads does not grow with the file.
        QCOMPARE(counting.reads.load(), 2);
    }

    // Each probe, on what it cannot finish, raises the program's error, names
    // the file, and leaves no descriptor open. Only regular files are read: a
    // FIFO (an image replaced after the scan) fails at once instead of
    // waiting for a writer.
    void failures_data()
    {
        // 0 is the title probe, 1 the colour probe and 2 the super probe, as the switch in
        // failures() dispatches them.
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("name"); // probe.gb holds the bytes
        QTest::addColumn<QByteArray>("bytes");
        const QString probe = QStringLiteral("probe.gb"), fifo = QStringLiteral("fifo.gb"), roms = QStringLiteral("Roms");
        QTest::newRow("title: empty file") << 0 << probe << QByteArray();
        QTest::newRow("title: ends inside the title") << 0 << probe << QByteArray(0x143, 'A');
        QTest::newRow("colour: ends before the flag") << 1 << probe << QByteArray(0x143, 'A');
        // 5000 bytes of 'A' (0x41) never decide, and the file ends before the 16 KiB bank does, so
        // the walk runs off the end and must fail rather than answer NoCGB.
        QTest::newRow("colour: walk reaches the end") << 1 << probe << QByteArray(5000, 'A');
        QTest::newRow("super: ends before the flag") << 2 << probe << QByteArray(0x146, '\0');
        QTest::newRow("title: missing") << 0 << QStringLiteral("absent.gb") << QByteArray();
        QTest::newRow("colour: a folder") << 1 << roms << QByteArray();
        QTest::newRow("super: a folder") << 2 << roms << QByteArray();
        QTest::newRow("title: a FIFO") << 0 << fifo << QByteArray();
        QTest::newRow("colour: a FIFO") << 1 << fifo << QByteArray();
    }
    void failures()
    {
        QFETCH(int, probe);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // Only rows naming probe.gb write bytes; the missing file, the Roms folder and the FIFO
        // are reached by path in the folder as it stands.
        const QString path = name == u"probe.gb" ? image(bytes) : folder.path() + u'/' + name;
        if (name == u"fifo.gb")
            ::mkfifo(QFile::encodeName(path).constData(), 0600); // made by the first row that needs it
        // Counted before the probe so the check after it shows the failing path closed whatever it
        // opened, the FIFO included.
        const int before = test::openDescriptorCount();
        QString failure;
        ::alarm(20); // a probe that blocks on the FIFO ends the test here
        try {
            switch (probe) {
            case 0: titleIn(folder.path(), name); break;
            case 1: colourProbe(platform, path); break;
            default: superProbe(platform, path); break;
            }
        } catch (const ZootError &error) {
            failure = error.description();
        }
        ::alarm(0);
        // A probe that returns instead of throwing leaves failure empty, which holds no name, so
        // this check also catches a probe that does not fail.
        QVERIFY2(failure.contains(name), qPrintable(failure));
        QCOMPARE(test::openDescriptorCount(), before);
    }
};

// The test runs under QCoreApplication, so the probes and the platform are exercised with no
// display.
QTEST_GUILESS_MAIN(HeaderProbesTest)
#include "tst_headerprobes.moc"
