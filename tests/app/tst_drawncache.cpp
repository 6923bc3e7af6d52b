// The drawn pictures kept on disk: a kept picture is exactly the one drawn, anything it depends
// on that changes draws it anew, and a missing, damaged or unwritable cache only costs drawing.
#include "app/drawncache.h"
#include "app/picturebutton.h"
#include "app/pictures.h"
#include "app/splashscr.h"
#include "app/switchbutton.h"
#include "support/tempfolders.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QtTest>

namespace {
PictureFace receiptFace()
{
    return PictureFace::of(PictureMotif::Receipt, QStringLiteral("영수증발행"), QSize(126, 150), false, 1.0);
}

// The face as the cache gives it, with whether it was drawn; kept files are written at once.
QImage fromCache(const PictureFace &face, bool *drawn)
{
    QImage image = PictureFaceImage(face, drawn);
    DrawnCache::flush();
    return image;
}

QString keptFile(const PictureFace &face)
{
    return DrawnCache::folder() + QStringLiteral("face-%1%2.drawn")
                                      .arg(int(face.motif))
                                      .arg(face.highlighted ? QStringLiteral("-over") : QString());
}
}  // namespace

class TestDrawnCache : public QObject
{
    Q_OBJECT
private slots:
    void keptFaceIsTheDrawnFace()
    {
        TempFolders folders;
        QCOMPARE(DrawnCache::folder(), folders.cache());
        const PictureFace face = receiptFace();
        bool drawn = false;
        const QImage first = fromCache(face, &drawn);
        QVERIFY(drawn);
        QVERIFY(QFile::exists(keptFile(face)));
        const QImage second = fromCache(face, &drawn);
        QVERIFY(!drawn);  // read back
        QCOMPARE(second, DrawPictureFace(face));
        QCOMPARE(second, first);
        QCOMPARE(second.devicePixelRatio(), 1.0);
    }

    // Whatever the face is drawn from, changed, draws it anew: never the face kept before.
    void changeDrawsAnew_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"caption", "colour", "caption font", "sign font", "size", "highlighted", "density"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void changeDrawsAnew()
    {
        QFETCH(QString, change);
        TempFolders folders;
        const PictureFace kept = receiptFace();
        bool drawn = false;
        const QImage before = fromCache(kept, &drawn);
        QVERIFY(drawn);

        PictureFace face = kept;
        if (change == QLatin1String("caption"))
            face.caption = QStringLiteral("영수증");
        else if (change == QLatin1String("colour"))
            face.colour = QColor(0x20, 0x80, 0x20);
        else if (change == QLatin1String("caption font"))
            face.captionFont.setFamilies({QStringLiteral("NanumMyeongjo")});
        else if (change == QLatin1String("sign font"))
            face.signFont.setPointSize(18);
        else if (change == QLatin1String("size"))
            face.size = QSize(140, 150);
        else if (change == QLatin1String("highlighted"))
            face.highlighted = true;
        else
            face.devicePixelRatio = 2.0;
        const QImage after = fromCache(face, &drawn);
        QVERIFY(drawn);
        QVERIFY(after != before);
        QCOMPARE(after, DrawPictureFace(face));
        // And back: the face kept for the first look was replaced (same motif and state) or is
        // kept beside it (the highlighted face), and either way shows right.
        QCOMPARE(fromCache(kept, &drawn), before);
    }

    // A file cut short, foreign or empty is never shown.
    void damagedFileDrawsAnew_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("cut short") << 0;
        QTest::newRow("not a kept picture") << 1;
        QTest::newRow("empty") << 2;
    }
    void damagedFileDrawsAnew()
    {
        QFETCH(int, damage);
        TempFolders folders;
        const PictureFace face = receiptFace();
        bool drawn = false;
        fromCache(face, &drawn);
        QFile file(keptFile(face));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        QVERIFY(file.resize(0));
        if (damage == 0)
            file.write(whole.left(whole.size() - 100));
        else if (damage == 1)
            file.write(QByteArray(whole.size(), 'x'));
        file.close();
        const QImage image = fromCache(face, &drawn);
        QVERIFY(drawn);
        QCOMPARE(image, DrawPictureFace(face));
    }

    void unwritableFolderOnlyCostsDrawing()
    {
        TempFolders folders;
        QFile blocker(folders.base() + QStringLiteral("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("DAVIVEDO_CACHE", (blocker.fileName() + QStringLiteral("/cache")).toUtf8());
        const PictureFace face = receiptFace();
        for (int run = 0; run < 2; ++run) {
            bool drawn = false;
            QCOMPARE(fromCache(face, &drawn), DrawPictureFace(face));
            QVERIFY(drawn);
        }
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    void missingFolderIsMade()
    {
        TempFolders folders;
        qputenv("DAVIVEDO_CACHE", (folders.base() + QStringLiteral("not/yet/there")).toUtf8());
        bool drawn = false;
        fromCache(receiptFace(), &drawn);
        QVERIFY(drawn);
        QVERIFY(QFile::exists(keptFile(receiptFace())));
    }

    // Drawn pictures are written a moment later; asked again meanwhile they are not drawn twice.
    void drawnPictureIsWrittenLater()
    {
        TempFolders folders;
        const PictureFace face = receiptFace();
        bool drawn = false;
        PictureFaceImage(face, &drawn);
        QVERIFY(drawn);
        QVERIFY(!QFile::exists(keptFile(face)));
        PictureFaceImage(face, &drawn);
        QVERIFY(!drawn);
        QTRY_VERIFY(QFile::exists(keptFile(face)));
    }

    // The tool-bar icons and the emblem read back are the ones drawn.
    void iconsAndEmblemAreKept()
    {
        TempFolders folders;
        const QImage icon = ToolIcon(QStringLiteral("backup")).pixmap(QSize(24, 24), 2.0).toImage();
        const QImage emblem = Emblem(QSize(80, 80), 1.0).toImage();
        QCOMPARE(emblem, DrawEmblem(QSize(80, 80), 1.0));
        DrawnCache::flush();
        QVERIFY(QFile::exists(folders.cache() + QStringLiteral("tool-backup@2x.drawn")));
        QVERIFY(QFile::exists(folders.cache() + QStringLiteral("emblem-80@1x.drawn")));
        QCOMPARE(ToolIcon(QStringLiteral("backup")).pixmap(QSize(24, 24), 2.0).toImage(), icon);
        QCOMPARE(Emblem(QSize(80, 80), 1.0).toImage(), emblem);
        QVERIFY(ToolIcon(QStringLiteral("restore")).pixmap(QSize(24, 24), 2.0).toImage() != icon);
    }

    // The splash shows its words and emblem as one kept picture: the one its labels draw, drawn
    // anew for another font.
    void splashShowsItsContents()
    {
        TempFolders folders;
        auto shown = [] {
            TSplashScr splash;
            return splash.findChild<QLabel *>(QStringLiteral("SplashFace"))
                ->pixmap()
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        TSplashScr probe;
        const QImage first = shown();
        QCOMPARE(first, TSplashScr::DrawContents(probe.font(), probe.palette(), probe.devicePixelRatioF()));
        DrawnCache::flush();
        QVERIFY(QFile::exists(folders.cache() + QStringLiteral("splash.drawn")));
        QCOMPARE(shown(), first);

        const QFont before = QApplication::font();
        QFont larger = before;
        larger.setPointSizeF(before.pointSizeF() + 2);
        QApplication::setFont(larger);
        const QImage other = shown();
        QApplication::setFont(before);
        QVERIFY(other != first);
        QCOMPARE(other, TSplashScr::DrawContents(larger, probe.palette(), probe.devicePixelRatioF()));
    }

    // On the window, a kept face looks exactly as a face drawn there: the buttons and the switch.
    void widgetsLookTheSameFromTheCache()
    {
        TempFolders folders;
        struct Window
        {
            QWidget widget;
            SwitchButton *onOff = new SwitchButton(&widget);
            Window()
            {
                widget.resize(400, 200);
                (new PictureButton(PictureMotif::Store, QStringLiteral("점포매매"), &widget))->setGeometry(10, 10, 126, 150);
                onOff->setGeometry(200, 20, 72, 28);
                widget.show();
            }
            QImage shown() { return widget.grab().toImage(); }
        };
        Window first;
        QVERIFY(QTest::qWaitForWindowExposed(&first.widget));
        const QImage drawnThere = first.shown();
        DrawnCache::flush();
        QVERIFY(QFile::exists(folders.cache() + QStringLiteral("switch-on.drawn")));

        Window again;
        QVERIFY(QTest::qWaitForWindowExposed(&again.widget));
        QCOMPARE(again.shown(), drawnThere);
        again.onOff->setChecked(false);  // the other face: drawn, and different
        QVERIFY(again.shown() != drawnThere);
    }
};

QTEST_MAIN(TestDrawnCache)
#include "tst_drawncache.moc"
