// The window tests on a screen of a given size: TESSAVOX_TEST_SCREEN names
// it ("1280x800"), and QT_SCALE_FACTOR or QT_FONT_DPI, set by the test run,
// make its pixels larger. The offscreen platform takes its screens from a
// file, which must exist before the application is made.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QByteArray screen = qgetenv("TESSAVOX_TEST_SCREEN");
    if (screen.isEmpty())
        screen = "1280x800";
    const QList<QByteArray> size = screen.split('x');
    if (size.size() != 2 || size[0].toInt() <= 0 || size[1].toInt() <= 0) {
        std::fprintf(stderr, "TESSAVOX_TEST_SCREEN must read WIDTHxHEIGHT, not %s\n", screen.constData());
        return 2;
    }
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly))
        return 2;
    config.write(
        QByteArray(R"({"windowFrameMargins": true, "screens": [{"name": "screen", "x": 0, "y": 0, )") +
        R"("width": )" + size[0] + R"(, "height": )" + size[1] +
        R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();

    // The platform's arguments are split at every ":", so the file is named
    // from its own folder, never by a path that could hold a drive letter.
    const QString current = QDir::currentPath();
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    QApplication app(argc, argv);
    QDir::setCurrent(current);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
