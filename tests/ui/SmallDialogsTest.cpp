#include "ScriptedDialogs.h"
#include "ui/ProgramIcon.h"
#include "ui/TfrmAbout.h"
#include "ui/TfrmInputDialog.h"
#include "ui/TfrmOpeningDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(SmallDialogsTest, AboutBoxShowsTheProductAndAPlainContact)
{
    ScriptedDialogs dialogs;
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.findChild<QLabel*>("lblProductName")->text(), "Tessavox ");
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "2.2");
    EXPECT_EQ(about.findChild<QLabel*>("lblComments")->text(),
              "This utility was created to compliment Unreal Tournament.");

    // There is no address: nothing looks like a link, and a click neither
    // copies anything nor shows a message (the script expects none).
    QLabel* contact = about.findChild<QLabel*>("lblContact");
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->text(), "The Tessavox project");
    EXPECT_FALSE(contact->font().underline());
    EXPECT_EQ(contact->cursor().shape(), Qt::ArrowCursor);
    QApplication::clipboard()->setText(QStringLiteral("left alone"));
    about.show();
    QTest::mouseClick(contact, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "left alone");
    EXPECT_TRUE(dialogs.done());
}

// The icon comes from the program's resources, so a build that leaves them
// out shows an empty picture.
TEST(SmallDialogsTest, ProgramIconShipsEverySizeAndFillsTheAboutBoxSharply)
{
    const QIcon icon = programIcon();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage drawn(QStringLiteral(":/icons/tessavox-%1.png").arg(size));
        ASSERT_EQ(drawn.size(), QSize(size, size));
        // Each size is its own picture, not another one scaled.
        constexpr QImage::Format kCompared = QImage::Format_ARGB32_Premultiplied;
        EXPECT_TRUE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(kCompared) ==
                    drawn.convertToFormat(kCompared));
    }

    TfrmAbout about;
    const QLabel* label = about.findChild<QLabel*>("ProgramIcon");
    EXPECT_EQ(label->size(), QSize(105, 105));
    const QPixmap shown = label->pixmap();
    // As many pixels as the screen shows, so the label does not stretch it.
    EXPECT_EQ(shown.size(), QSize(105, 105) * about.devicePixelRatioF());
    const QImage image = shown.toImage();
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0); // outside the bubble
    const QColor bubble = image.pixelColor(image.width() / 10, image.height() / 2);
    EXPECT_GT(bubble.blue(), 150);
    EXPECT_LT(bubble.red(), 120);
}

TEST(SmallDialogsTest, InputDialogTakesAFullHostNameAndPortAndSavesOrCancels)
{
    TfrmInputDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Input Dialog");
    EXPECT_EQ(dialog.Prompt(), "Dialog Caption goes here");
    dialog.setPrompt(QStringLiteral("Address && port"));
    EXPECT_EQ(dialog.findChild<QLabel*>("lblPrompt")->text(), "Address & port");
    dialog.setInputText(QStringLiteral("preset"));
    EXPECT_EQ(dialog.InputText(), "preset");

    // The longest host name DNS allows (253 characters), ":" and a five-digit port.
    const QString host = QString(63, 'a') + '.' + QString(63, 'b') + '.' + QString(63, 'c') + '.' +
                         QString(57, 'd') + QStringLiteral(".net");
    ASSERT_EQ(host.size(), 253);
    const QString address = host + QStringLiteral(":27015");
    dialog.show();
    QLineEdit* edit = dialog.findChild<QLineEdit*>("editInput");
    edit->selectAll();
    QTest::keyClicks(edit, address + QStringLiteral("9"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.InputText(), address);

    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

namespace {

// The dialog keeps a fixed size no smaller than designed, and every caption
// and button gets the room it asks for inside it.
void expectNothingCut(const QDialog& dialog, QSize designSize)
{
    EXPECT_GE(dialog.width(), designSize.width());
    EXPECT_GE(dialog.height(), designSize.height());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(label->height(), label->sizeHint().height());
        }
        EXPECT_TRUE(dialog.rect().contains(label->geometry()));
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_TRUE(dialog.rect().contains(button->geometry())) << button->text().toStdString();
}

} // namespace

// The design sizes were made for a small font: with a larger one the dialogs
// grow so that nothing is cut off and a typical address stays in view.
TEST(SmallDialogsTest, SmallDialogsFitTheirTextAtAnyFontSize)
{
    const QFont original = QApplication::font();
    const QString address = QStringLiteral("ut.example-server.net:7777");
    for (int points : {9, 14, 20}) {
        SCOPED_TRACE(points);
        QFont font = original;
        font.setPointSize(points);
        QApplication::setFont(font);
        {
            TfrmAbout about;
            about.show();
            expectNothingCut(about, QSize(351, 321));
        }
        {
            TfrmInputDialog dialog;
            dialog.setPrompt(QStringLiteral(
                "Please enter the IP Address && Port to your game server. (example: 192.0.2.10:7777)"));
            dialog.show();
            expectNothingCut(dialog, QSize(289, 103));
            const QLineEdit* edit = dialog.findChild<QLineEdit*>("editInput");
            EXPECT_GT(edit->width(), edit->fontMetrics().horizontalAdvance(address) + 8);
        }
    }
    QApplication::setFont(original);
}

TEST(SmallDialogsTest, WelcomeDialogClosesOnItsButton)
{
    TfrmOpeningDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Tessavox Utility");
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnLocate"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}
