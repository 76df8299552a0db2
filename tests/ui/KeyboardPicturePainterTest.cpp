/*
 * Draws a keyboard picture onto an image and into a PDF, then examines what came out. Both tests
 * turn User.ini lines into a picture with BuildKeyboardPicture and hand it to
 * paintKeyboardPicture, which returns the rectangle it used. The image test checks that rectangle
 * and samples pixels inside it; the PDF test extracts the text again with pdftotext.
 */
#include "ui/KeyboardPicturePainter.h"

#include "TempDir.h"
#include "config/KeyboardPicture.h"
#include "config/StringList.h"
#include "ui/Latin1.h"

#include <QApplication>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

KeyboardPicture sampleFilePicture()
{
    StringList lines;
    lines.LoadFromFile(sampleUserIniPath());
    return BuildKeyboardPicture(lines);
}

// Only the first name of a cap is compared, so a key has to be asked for by that one. The result
// refers into the picture, which must outlive it; an unknown name throws and so fails the test.
const PictureKey& keyNamed(const KeyboardPicture& picture, const std::string& name)
{
    for (const PictureKey& key : picture.keys) {
        if (key.cap.names.front() == name)
            return key;
    }
    throw std::runtime_error("no key " + name);
}

// A point inside the key's outline but outside its text, in the rectangle
// the picture was drawn in.
QPoint groundOf(const KeyboardPicture& picture, const QRectF& used, const std::string& name)
{
    const KeyCap& cap = keyNamed(picture, name).cap;
    // Caps are measured in the picture's own units, with one scale for both directions. Were a
    // picture 20 units wide drawn 3000 pixels wide, a unit would be 150 pixels and the point 13.5
    // pixels in from the cap's left edge, at half its height.
    const double unit = used.width() / picture.width;
    return QPointF(used.left() + (cap.x + 0.09) * unit, used.top() + (cap.y + cap.height / 2) * unit)
        .toPoint();
}

} // namespace

TEST(KeyboardPicturePainterTest, FillsTheWidthOrTheHeightOfAnyAreaAtTheTop)
{
    const KeyboardPicture picture = sampleFilePicture();
    // An A4 landscape page at 300 dpi with 10 mm margins; below it, a strip
    // too low for the whole width.
    QImage image(3508, 3000, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 10 mm at 300 dpi is about 118 pixels, which leaves 3508 - 236 = 3272 across and 2480 - 236 =
    // 2244 down. The page ends at y 2362, so the strip from 2600 cannot overlap it.
    const QRectF page(118, 118, 3272, 2244);
    const QRectF strip(100, 2600, 3000, 300);
    QRectF onPage, inStrip;
    {
        // The painter ends with this block, before the image is copied or its pixels are read.
        QPainter painter(&image);
        onPage = paintKeyboardPicture(painter, page, picture, QApplication::font());
        inStrip = paintKeyboardPicture(painter, strip, picture, QApplication::font());
    }
    if (const QByteArray out = qgetenv("TESSAVOX_KEYBOARD_PICTURE_PNG"); !out.isEmpty())
        image.copy(page.toRect()).save(QString::fromLocal8Bit(out));

    EXPECT_DOUBLE_EQ(onPage.top(), page.top());
    EXPECT_DOUBLE_EQ(onPage.width(), page.width());
    EXPECT_LT(onPage.height(), page.height() * 0.6); // the sheet's text needs the rest
    EXPECT_DOUBLE_EQ(inStrip.top(), strip.top());
    EXPECT_DOUBLE_EQ(inStrip.height(), strip.height());
    EXPECT_DOUBLE_EQ(inStrip.center().x(), strip.center().x());
    // Equal proportions show that the strip's picture is scaled down whole, not squeezed to fit.
    EXPECT_NEAR(inStrip.width() / inStrip.height(), onPage.width() / onPage.height(), 1e-9);
    EXPECT_TRUE(page.contains(onPage));
    EXPECT_TRUE(strip.contains(inStrip));

    // Bound keys are tinted, free and refused ones white, everything within the area.
    const QColor bound = image.pixelColor(groundOf(picture, onPage, "W"));
    EXPECT_NE(bound, QColor(Qt::white));
    EXPECT_GT(bound.lightness(), 150); // light enough to print text on
    // Colours are compared exactly, so the sampled points must lie on flat fill, clear of outlines
    // and letters.
    EXPECT_EQ(image.pixelColor(groundOf(picture, onPage, "LeftMouse")), bound);
    EXPECT_EQ(image.pixelColor(groundOf(picture, onPage, "Up")), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(groundOf(picture, onPage, "Y")), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(groundOf(picture, inStrip, "W")), bound);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255) && !onPage.contains(x, y) &&
                !inStrip.contains(x, y)) {
                ADD_FAILURE() << "drawn outside at " << x << "," << y;
                // Stops at the first stray pixel; otherwise a bad drawing could report millions of
                // failures.
                return;
            }
        }
    }
}

TEST(KeyboardPicturePainterTest, PdfHoldsTheLabelsAndNoPassword)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    StringList lines;
    for (const char* line : {"[Engine.Input]", "Space=Jump", "B=Say Incoming", "Escape=Say Bye",
                             "F5=adminlogin s3cretpw", "Joy3=AdminLogin joypass | Say hi", "F20=Say Extra"})
        lines.append(line);
    // More keys off the drawing than the list has room for: the last place says how many are left out.
    for (int i = 10; i < 50; ++i)
        lines.append("Joy" + std::to_string(i) + "=Fire");
    const KeyboardPicture picture = BuildKeyboardPicture(lines);

    TempDir dir;
    const QString path = qPath(dir.file("picture.pdf"));
    {
        QPdfWriter writer(path);
        // Size and orientation are set before the painter begins, since they decide the first page
        // and the width and height read below.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        const QRectF area(0, 0, writer.width(), writer.height());
        const QRectF used = paintKeyboardPicture(painter, area, picture, QApplication::font());
        EXPECT_TRUE(area.contains(used));
        EXPECT_DOUBLE_EQ(used.width(), area.width());
    }
    // The painter and then the writer are gone by now, so the PDF is complete on disk when
    // pdftotext opens it.
    QProcess process;
    process.start(pdftotext, {path, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* shown : {"Jump", "Incoming", "Bye", "game only", "adminlogin", "F20 = Extra",
                              "Joy3 = AdminLogin | Say hi", "Refused by the game"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << " in:\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Joy38 = Fire")));
    // Joy39 is the first key left out, which pins the exact place where the list is cut.
    EXPECT_FALSE(text.contains(QLatin1String("Joy39 = Fire")));
    EXPECT_TRUE(text.contains(QLatin1String("... and 11 more")));
    EXPECT_FALSE(text.contains(QLatin1String("s3cretpw")));
    EXPECT_FALSE(text.contains(QLatin1String("joypass")));
}
