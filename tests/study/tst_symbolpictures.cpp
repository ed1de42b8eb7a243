// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The study list's pictures of the reel windows on a screen at 200 %
// (QT_SCALE_FACTOR=2, set by the test's registration).
#include "machine/stoppattern.h"
#include "study/symbolpictures.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace sorvex;

namespace {

// Strips striped red and green every 2 px: as many device pixels as a
// 200 % screen has show whole stripes, while a picture of one pixel per
// pixel can only show their mixture, however it is scaled up after.
QPixmap stripedStrip()
{
    QImage strip(100, 1660, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        const QRgb colour = (y / 2) % 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
        for (int x = 0; x < strip.width(); ++x)
            strip.setPixel(x, y, colour);
    }
    return QPixmap::fromImage(strip);
}

bool isPure(QColor colour, QColor pure)
{
    return std::abs(colour.red() - pure.red()) < 40 && std::abs(colour.green() - pure.green()) < 40
            && colour.blue() < 40;
}

} // namespace

class TestSymbolPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aListDrawsThePictureWithTheScreensPixels();
};

void TestSymbolPictures::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestSymbolPictures::aListDrawsThePictureWithTheScreensPixels()
{
    const QPixmap strip = stripedStrip();
    const SymbolPictures pictures({strip, strip, strip});
    const QPixmap picture = pictures.windowPicture(StopPattern {1, 1, 1});
    QCOMPARE(picture.devicePixelRatio(), 2.0);

    // As the study list shows it: a table row with the picture as its
    // decoration, at the list's icon size.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), picture, Qt::DecorationRole);
    QTableView view;
    view.setModel(&model);
    view.setIconSize(picture.deviceIndependentSize().toSize());
    view.verticalHeader()->setDefaultSectionSize(picture.deviceIndependentSize().toSize().height() + 8);
    view.setColumnWidth(0, picture.deviceIndependentSize().toSize().width() + 20);
    view.resize(300, 200);
    const QImage shown = view.viewport()->grab(view.visualRect(model.index(0, 0))).toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);

    int red = 0;
    int green = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            red += isPure(shown.pixelColor(x, y), Qt::red);
            green += isPure(shown.pixelColor(x, y), Qt::green);
        }
    }
    // Nine symbol cells of 60 x 40 device pixels, each with stripes of
    // either colour.
    QVERIFY2(red > 9 * 200 && green > 9 * 200, qPrintable(QStringLiteral("%1 red, %2 green").arg(red).arg(green)));
}

QTEST_MAIN(TestSymbolPictures)
#include "tst_symbolpictures.moc"
