#include "common/sound.h"
#include "support/tempfolders.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtTest>

// The sounds play on machines with an audio device and are silent without one; either way the
// calls must return promptly and find their files as the office placed them.
class TestSound : public QObject
{
    Q_OBJECT

    // Silence as 8 kHz 8-bit mono PCM, a tenth of a second unless told otherwise.
    static void writeWave(const QString &path, quint32 samples = 800)
    {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
        out.writeRawData("data", 4);
        out << samples;
        data.append(QByteArray(samples, char(0x80)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

private slots:
    void findsTheFile()
    {
        TempFolders folders;
        writeWave(folders.base() + QStringLiteral("goodby.wav"));
        QTemporaryDir other;
        writeWave(other.filePath(QStringLiteral("moment.wav")));

        const QString inBase = QFileInfo(folders.base() + QStringLiteral("goodby.wav")).absoluteFilePath();
        QCOMPARE(SoundFileFor(QString()), QString());
        QCOMPARE(SoundFileFor(other.filePath(QStringLiteral("moment.wav"))), other.filePath(QStringLiteral("moment.wav")));
        // A name whose own file is missing falls back to its last component in the base folder.
        QCOMPARE(SoundFileFor(QStringLiteral("goodby.wav")), inBase);
        QCOMPARE(SoundFileFor(other.filePath(QStringLiteral("goodby.wav"))), inBase);
        QCOMPARE(SoundFileFor(QStringLiteral("stsnd.wav")), QString());
    }

    void playingReturnsPromptly()
    {
        // The sound player module is found and loaded (else the sounds are silent with a warning).
        QTest::failOnWarning(QRegularExpression(QStringLiteral("sound player")));
        TempFolders folders;
        writeWave(folders.base() + QStringLiteral("goodby.wav"));
        QElapsedTimer elapsed;
        elapsed.start();
        PlayWave(QString());
        PlayWave(QStringLiteral("stsnd.wav"));  // missing: stops whatever plays
        PlayWave(QStringLiteral("goodby.wav"));
        QVERIFY(elapsed.elapsed() < 1000);
        PlayWaveSync(QStringLiteral("missing.wav"));
        QVERIFY(elapsed.elapsed() < 1000);
        PlayWaveSync(QStringLiteral("goodby.wav"));
        QVERIFY2(elapsed.elapsed() < PlayWaveSyncLimitMs + 1000, qPrintable(QString::number(elapsed.elapsed())));
    }

    // With an audio device the synchronous call lasts as long as the sound.
    void syncWaitsForTheSound()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("no audio device here");
        TempFolders folders;
        writeWave(folders.base() + QStringLiteral("goodby.wav"), 8000 * 3 / 2);  // 1.5 s
        QElapsedTimer elapsed;
        elapsed.start();
        PlayWaveSync(QStringLiteral("goodby.wav"));
        // The device may take the last part of the sound into its buffer before it is heard.
        QVERIFY2(elapsed.elapsed() >= 700, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY2(elapsed.elapsed() < PlayWaveSyncLimitMs + 1000, qPrintable(QString::number(elapsed.elapsed())));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
