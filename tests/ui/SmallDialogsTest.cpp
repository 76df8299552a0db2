#include "ScriptedDialogs.h"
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

TEST(SmallDialogsTest, AboutBoxShowsTheProductAndCopiesTheContact)
{
    ScriptedDialogs dialogs;
    TfrmAbout about(dialogs);
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(351, 321));
    EXPECT_EQ(about.findChild<QLabel*>("lblProductName")->text(), "Tessavox ");
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "2.2");
    EXPECT_EQ(about.findChild<QLabel*>("lblComments")->text(),
              "This utility was created to compliment Unreal Tournament.");

    dialogs.message(Dialogs::MessageKind::Information,
                    QLatin1Char('"') + TfrmAbout::kContact +
                        QStringLiteral("\" has been copied to the clipboard."));
    QTest::mouseClick(about.findChild<QLabel*>("lblEmail"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), TfrmAbout::kContact);
    EXPECT_TRUE(dialogs.done());
}

TEST(SmallDialogsTest, InputDialogTakesTwentyCharactersAndSavesOrCancels)
{
    TfrmInputDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Input Dialog");
    EXPECT_EQ(dialog.Prompt(), "Dialog Caption goes here");
    dialog.setPrompt(QStringLiteral("Address && port"));
    EXPECT_EQ(dialog.findChild<QLabel*>("lblPrompt")->text(), "Address & port");
    dialog.setInputText(QStringLiteral("preset"));
    EXPECT_EQ(dialog.InputText(), "preset");

    QLineEdit* edit = dialog.findChild<QLineEdit*>("editInput");
    edit->clear();
    QTest::keyClicks(edit, "123456789012345678901234");
    EXPECT_EQ(dialog.InputText(), "12345678901234567890");

    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SmallDialogsTest, WelcomeDialogClosesOnItsButton)
{
    TfrmOpeningDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Tessavox Utility");
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnLocate"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}
