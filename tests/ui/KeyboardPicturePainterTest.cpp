#include "ui/KeyboardPicturePainter.h"

#include "TempDir.h"
#include "config/KeyboardPicture.h"
#include "config/StringList.h"
#include "ui/Latin1.h"

#include <QApplication>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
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
    const QRectF page(118, 118, 3272, 2244);
    const QRectF strip(100, 2600, 3000, 300);
    QRectF onPage, inStrip;
    {
        QPainter painter(&image);
        onPage = paintKeyboardPicture(painter, page, picture, QApplication::font());
        inStrip = paintKeyboardPicture(painter, strip, picture, QApplication::font());
    }
    if (const QByteArray out = qgetenv("TESSAVOX_KEYBOARD_PICTURE_PNG"); !out.isEmpty())
        image.save(QString::fromLocal8Bit(out));

    EXPECT_DOUBLE_EQ(onPage.top(), page.top());
    EXPECT_DOUBLE_EQ(onPage.width(), page.width());
    EXPECT_LT(onPage.height(), page.height() * 0.6); // the sheet's text needs the rest
    EXPECT_DOUBLE_EQ(inStrip.top(), strip.top());
    EXPECT_DOUBLE_EQ(inStrip.height(), strip.height());
    EXPECT_DOUBLE_EQ(inStrip.center().x(), strip.center().x());
    // The notes of shortened labels below the drawing depend on what fits at
    // each size: only the strip's width follows from its height.
    EXPECT_LT(inStrip.width(), strip.width());
    EXPECT_TRUE(page.contains(onPage));
    EXPECT_TRUE(strip.contains(inStrip));

    // Bound keys are tinted, free and refused ones white, everything within the area.
    const QColor bound = image.pixelColor(groundOf(picture, onPage, "W"));
    EXPECT_NE(bound, QColor(Qt::white));
    EXPECT_GT(bound.lightness(), 150); // light enough to print text on
    EXPECT_EQ(image.pixelColor(groundOf(picture, onPage, "LeftMouse")), bound);
    EXPECT_EQ(image.pixelColor(groundOf(picture, onPage, "Up")), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(groundOf(picture, onPage, "Y")), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(groundOf(picture, inStrip, "W")), bound);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255) && !onPage.contains(x, y) &&
                !inStrip.contains(x, y)) {
                ADD_FAILURE() << "drawn outside at " << x << "," << y;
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
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        const QRectF area(0, 0, writer.width(), writer.height());
        const QRectF used = paintKeyboardPicture(painter, area, picture, QApplication::font());
        EXPECT_TRUE(area.contains(used));
        EXPECT_DOUBLE_EQ(used.width(), area.width());
    }
    QProcess process;
    process.start(pdftotext, {path, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // "game only" does not fit a standard key at 6 points: the refused Esc says "game".
    for (const char* shown : {"Jump", "Incoming", "Bye", "\ngame\n", "adminlogin", "F20 = Extra",
                              "Joy3 = AdminLogin | Say hi", "Refused by the game"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << " in:\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Joy38 = Fire")));
    EXPECT_FALSE(text.contains(QLatin1String("Joy39 = Fire")));
    EXPECT_TRUE(text.contains(QLatin1String("... and 11 more")));
    EXPECT_FALSE(text.contains(QLatin1String("s3cretpw")));
    EXPECT_FALSE(text.contains(QLatin1String("joypass")));
}

// On paper no text of the picture is below 6 points; a number is never
// broken across lines, and a label too long for its key is shortened with
// its whole text in a numbered note below the drawing.
TEST(KeyboardPicturePainterTest, PrintedTextIsLegibleAndLongLabelsGetNotes)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The game's file with three of its free keys bound.
    StringList lines;
    lines.LoadFromFile(sampleUserIniPath());
    for (size_t i = 0; i < lines.count(); ++i) {
        if (lines[i] == "Up=")
            lines[i] = "Up=Axis aBaseY Speed=+300.0";
        else if (lines[i] == "F7=")
            lines[i] = "F7=Say Everybody regroup at the base and wait for me there";
        else if (lines[i] == "F8=") {
            lines[i] = "F8=Speech 0 1 0   ;Roger that";
            lines.insert(++i, "F8=Jump");
        }
    }
    const KeyboardPicture picture = BuildKeyboardPicture(lines);

    TempDir dir;
    const QString path = qPath(dir.file("picture.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter painter(&writer);
        paintKeyboardPicture(painter, QRectF(0, 0, writer.width(), writer.height()), picture,
                             QApplication::font());
    }
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        process.start(pdftotext, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString text = run({path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QLatin1String("Speed=+300.0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("] F7: Everybody regroup at the base and wait for me there")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Bound on more than one line")));

    // Each word's box is as high as its font's ascent and descent, a little
    // more than its size.
    const QString boxes = run({QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                                 "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++words;
        EXPECT_GE(m.captured(2).toDouble() - m.captured(1).toDouble(), 6.0) << m.captured(3).toStdString();
    }
    EXPECT_GT(words, 100);
}

// The Keyboard page at the window's first width draws the game's file with
// keys hardly wider than "...[13]" at the least size: a shortened label's
// number stays whole on its key, however little room there is for its text.
TEST(KeyboardPicturePainterTest, ANoteNumberStaysWholeOnANarrowKey)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const KeyboardPicture picture = sampleFilePicture();
    TempDir dir;
    const QString path = qPath(dir.file("picture.pdf"));
    std::vector<int> numbers;
    QRectF used;
    PictureOptions options;
    options.leastTextPoints = 6.3; // the page's, from a 9 point desktop font
    options.keyHeight = 1.3;
    options.noteNumbers = &numbers;
    for (const double width : {603.0, 480.0}) {
        SCOPED_TRACE(width);
        {
            QPdfWriter writer(path);
            writer.setResolution(96);
            writer.setPageSize(QPageSize(QSizeF(300, 200), QPageSize::Millimeter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            used = paintKeyboardPicture(painter, QRectF(0, 0, width, 700), picture, QApplication::font(),
                                        options);
        }
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                     "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        struct Word
        {
            QRectF box; // in the painter's pixels
            QString text;
        };
        std::vector<Word> words;
        const double pixels = 96.0 / 72;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * pixels,
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * pixels),
                             m.captured(5)});
        }
        ASSERT_EQ(numbers.size(), picture.keys.size());
        int shortened = 0;
        for (size_t i = 0; i < picture.keys.size(); ++i) {
            const QRectF key = keyRectOnPicture(used, picture, picture.keys[i], options);
            const QString name = q(picture.keys[i].cap.names.front());
            bool numbered = numbers[i] == 0;
            shortened += numbers[i] > 0;
            for (const Word& w : words) {
                if (!key.contains(w.box.center()))
                    continue;
                EXPECT_TRUE(key.adjusted(-0.5, 0, 0.5, 0).contains(w.box))
                    << name.toStdString() << ": \"" << w.text.toStdString() << "\" runs off the key";
                numbered = numbered || w.text.contains(QString::number(numbers[i]));
            }
            EXPECT_TRUE(numbered) << name.toStdString() << " shows no [" << numbers[i] << "]";
        }
        EXPECT_GT(shortened, 40);
    }
}
