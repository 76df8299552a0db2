/*
 * Prints the cheat sheet or saves it as a PDF from the File menu and checks the result by reading
 * the PDF back with the poppler tools. The fixture writes a few bindings into the working copy and
 * gives the window a printer source that produces a PDF file and notes what the window shows
 * meanwhile. Tests change the bindings, the print switches, the printer source or the target
 * folder before they choose the menu entry. Afterwards they compare the extracted text, the
 * dialogs and the files on disk, and check in most cases that the window is back on its usual
 * page. The Linux tests add a full disk and a private CUPS scheduler.
 */
#include "MainWindowFixture.h"
#include "ui/CheatSheetPrinter.h"
#ifdef __linux__
#include "FaultFolders.h"
#include "PrivateCupsd.h"
#endif

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kAllOff = QStringLiteral(
    "All \"Allow\" print options are turned off. Check an \"Allow\" print option and try again.");

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// What a poppler tool prints for a PDF file.
QString popplerOutput(const QString& tool, QStringList arguments)
{
    // The checks are EXPECT and not ASSERT because a fatal assertion cannot be used in a function
    // that returns a value. After a failure the caller gets whatever the tool wrote, perhaps
    // nothing. The tool has 30 seconds to finish.
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const std::string& pdf)
{
    // With -layout the text keeps its arrangement on the page, so a key and its function stay on
    // one line. The final "-" sends the text to standard output instead of a file.
    return popplerOutput(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), qs(pdf), QStringLiteral("-")});
}

// The text of every page, in page order.
QStringList pdfPages(const std::string& pdf)
{
    // pdftotext ends each page with a form feed, so two pages "a\fb\f" split into "a", "b" and "".
    // The empty last piece is no page and is dropped, which keeps the size of the list equal to
    // the number of pages.
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfInfo(const std::string& pdf, const QString& field)
{
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {qs(pdf)});
    // pdfinfo prints lines such as "Pages:   2". The pattern is anchored at the start of a line
    // and wants the colon right after the name, so "Page size:" does not answer for "Pages". The
    // field goes into the pattern unescaped and must be a plain word. A field that is missing
    // gives an empty string.
    const QRegularExpression line(QStringLiteral("^") + field + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The lines of a page's text that are not blank, each with its blanks
// simplified: the layout of the extracted text has its own spacing.
QStringList textLines(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

} // namespace

// The sample User.ini with a few of the program's bindings in its working
// copy, and a printer that writes a PDF file instead of paper.
class CheatSheetPrintTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The window has to be started first, because this is what creates the working copy that
        // is written to below.
        startWithSample();
        IniFile copy(workingCopyPath());
        // One binding for each section of the sheet: speech, custom message, summon and generic.
        // They go straight into the file and not through the window, so a sheet that lists them
        // was made from the working copy as it stands at the time of printing.
        copy.WriteString("Engine.Input", "F7", "Speech 2 0 0  |  taunt victory1   ;Nice catch");
        copy.WriteString("Engine.Input", "F8", "TeamSay Defend the flag");
        copy.WriteString("Engine.Input", "F9", "summon Botpack.Redeemer");
        copy.WriteString("Engine.Input", "B", "adminlogin hunter2");
        // The window calls this source for each print, in the middle of the job. That is the one
        // moment when the "Printing..." caption and its page can be observed, because both are put
        // back before the menu choice returns.
        window->setPrinterSource([this] {
            ++printJobs;
            captionWhilePrinting = window->pnlLoadingMessage->text();
            pageWhilePrinting = window->activePage();
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(qs(printedPdf()));
            return printer;
        });
    }

    // Each print writes the same file, so the PDF read back is the one of the latest job.
    std::string printedPdf() const { return programDir.file("printed.pdf"); }

    // Printing borrows the loading page and its caption. Both must be put back after a success, an
    // error or a cancelled dialog, or the next loading of a configuration would announce itself as
    // printing.
    void expectWindowRestored()
    {
        EXPECT_EQ(window->pnlLoadingMessage->text(), QStringLiteral("Loading Configuration Data"));
        EXPECT_EQ(window->activePage(), window->tsAcknowledge);
    }

    int printJobs = 0;
    QString captionWhilePrinting;
    // Stays null when the printer source was not called.
    QWidget* pageWhilePrinting = nullptr;
};

TEST_F(CheatSheetPrintTest, PrintsTheSheetAsOneTitledJobBehindThePrintingPage)
{
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));

    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(captionWhilePrinting, QStringLiteral("Printing..."));
    EXPECT_EQ(pageWhilePrinting, window->tsLoadingConfiguration);
    expectWindowRestored();
    EXPECT_EQ(pdfInfo(printedPdf(), QStringLiteral("Title")), QStringLiteral("My UT Speech Bindings"));

    // The sheet starts at the top of the first page: no header.
    const QStringList lines = textLines(pdfPages(printedPdf()).constFirst());
    // A speech binding is listed by its comment: "Speech 2 0 0  |  taunt victory1   ;Nice catch"
    // becomes "F7 = Nice catch". The login on B is listed as the bare command, without the
    // password that follows it in the file.
    const QStringList expected{
        QStringLiteral("My SPEECH Bindings"),
        QStringLiteral("\"Key Press\" = \"Function\""),
        QStringLiteral("F7 = Nice catch"),
        QStringLiteral("My Custom Message Bindings"),
        QStringLiteral("\"Key Press\" = \"SAY/TEAMSAY Message\""),
        QStringLiteral("F8 = TeamSay Defend the flag"),
        QStringLiteral("My SUMMON Bindings"),
        QStringLiteral("\"Key Press\" = \"SUMMON Command\""),
        QStringLiteral("F9 = summon Botpack.Redeemer"),
        QStringLiteral("My Generic Bindings"),
        QStringLiteral("\"Key Press\" = \"Command\""),
        QStringLiteral("B = adminlogin"),
    };
    // Compares the first twelve lines; whatever the page holds below them is left out.
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    // Searches the whole document, so the page with the keyboard picture must not show the
    // password either.
    EXPECT_FALSE(pdfText(printedPdf()).contains(QStringLiteral("hunter2")));
}

TEST_F(CheatSheetPrintTest, ALongSheetBreaksIntoPagesAndALongLineWraps)
{
    IniFile copy(workingCopyPath());
    std::vector<std::pair<std::string, std::string>> many;
    // The numbers run from 1000 to 1119 and go into the file in rising order, which lets the loop
    // over the pages below follow them with a single counter.
    for (int i = 0; i < 120; ++i)
        many.emplace_back("Unknown" + std::to_string(1000 + i),
                          "say message number " + std::to_string(1000 + i));
    copy.WriteStrings("Engine.Input", many);
    std::string longMessage = "say";
    for (int i = 0; i < 60; ++i)
        longMessage += " word" + std::to_string(i);
    longMessage += " theveryend";
    copy.WriteString("Engine.Input", "F10", longMessage);

    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));

    const QStringList pages = pdfPages(printedPdf());
    // The keyboard picture takes a page of its own, so three pages mean that the text itself was
    // broken at least once.
    ASSERT_GE(pages.size(), 3);
    // Every message is on the sheet once, in file order, over the pages.
    int next = 1000;
    for (const QString& page : pages) {
        for (const QString& line : textLines(page)) {
            if (line.contains(QStringLiteral("= say message number"))) {
                // Both %1 marks are replaced by the one arg(). A message that was lost, repeated
                // or out of order makes this comparison fail at that line.
                EXPECT_EQ(line, QStringLiteral("Unknown%1 = say message number %1").arg(next));
                ++next;
            }
        }
    }
    // 120 messages counted from 1000 end at 1120. This also catches messages missing at the end,
    // for which the loop would have had no line to compare.
    EXPECT_EQ(next, 1120);
    // The long line is wrapped onto further lines, every word of it printed.
    const QString all = pdfText(printedPdf());
    const qsizetype first = all.indexOf(QStringLiteral("F10 = say word0 "));
    const qsizetype last = all.indexOf(QStringLiteral("theveryend"));
    ASSERT_NE(first, -1);
    ASSERT_NE(last, -1);
    // A line break between the first and the last word shows that the message was wrapped and did
    // not run on in one line.
    EXPECT_GT(all.mid(first, last - first).count(QLatin1Char('\n')), 0);
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(all.contains(QStringLiteral("word%1").arg(i))) << i;
    // Compares the page count that pdfinfo reports with the one pdfPages() got from the form
    // feeds.
    EXPECT_EQ(pdfInfo(printedPdf(), QStringLiteral("Pages")).toInt(), pages.size());
}

TEST_F(CheatSheetPrintTest, TheSwitchesChooseTheSectionsAndAreKeptAtOnce)
{
    // The switches start turned on, so choosing an entry once turns it off. The summon switch is
    // left alone and keeps one section on the sheet.
    for (QAction* entry : {window->miAllowSpeechBindingsToPrint, window->miAllowCustomMessageBindingsToPrint,
                           window->miAllowGenericBindingsToPrint})
        ASSERT_TRUE(chooseFromMenu(window->menuFile, entry));
    // The settings are read while the window is still open, so the zeros were written by the menu
    // choice itself and not on closing.
    IniFile settings = settingsFile();
    EXPECT_EQ(settings.ReadString("Tessavox", "AllowPrintOfSpeechBindings", ""), "0");
    EXPECT_EQ(settings.ReadString("Tessavox", "AllowPrintOfCustomMessageBindings", ""), "0");
    EXPECT_EQ(settings.ReadString("Tessavox", "AllowPrintOfGenericBindings", ""), "0");
    // The default here is "1", unlike above: a switch that was not touched may be absent from the
    // file and then counts as on.
    EXPECT_EQ(settings.ReadString("Tessavox", "AllowPrintOfSummonBindings", "1"), "1");

    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    QStringList pages = pdfPages(printedPdf());
    EXPECT_EQ(textLines(pages.constFirst()).mid(0, 3),
              (QStringList{QStringLiteral("My SUMMON Bindings"),
                           QStringLiteral("\"Key Press\" = \"SUMMON Command\""),
                           QStringLiteral("F9 = summon Botpack.Redeemer")}));
    // The keyboard picture shows the summon binding and none of the others:
    // not the phrase, the message, nor the game's own commands.
    ASSERT_EQ(pages.size(), 2);
    const QString picture = pages.constLast();
    EXPECT_TRUE(picture.contains(QStringLiteral("Bound: what the key does")));
    EXPECT_TRUE(picture.contains(QStringLiteral("Redeemer")));
    for (const char* hidden : {"Nice catch", "Defend", "adminlogin", "MoveForward", "Fire"})
        EXPECT_FALSE(picture.contains(QLatin1String(hidden))) << hidden;

    // The picture has a switch of its own: off, the sheet has no picture page.
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miAllowKeyboardPictureToPrint));
    EXPECT_EQ(settingsFile().ReadString("Tessavox", "AllowPrintOfKeyboardPicture", ""), "0");
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    pages = pdfPages(printedPdf());
    EXPECT_EQ(pages.size(), 1);
    EXPECT_FALSE(pages.constLast().contains(QStringLiteral("Bound: what the key does")));
    EXPECT_EQ(pdfInfo(printedPdf(), QStringLiteral("Pages")), QStringLiteral("1"));

    // With the last section off too, nothing is printed; the next start keeps them.
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->miAllowSummonBindingsToPrint));
    dialogs.message(Dialogs::MessageKind::Information, kAllOff);
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    // Two jobs, from the two prints before. The third attempt stops at the message, before a
    // printer is asked for.
    EXPECT_EQ(printJobs, 2);
    // Saving is refused in the same way and before a file name is asked for, so no file dialog is
    // scripted.
    dialogs.message(Dialogs::MessageKind::Information, kAllOff);
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuSaveCheatSheetAsPdf));

    // The first window must be gone before start() makes another. The new one can know the
    // switches from the settings file alone.
    window.reset();
    start();
    for (QAction* entry : {window->miAllowSpeechBindingsToPrint, window->miAllowSummonBindingsToPrint,
                           window->miAllowCustomMessageBindingsToPrint, window->miAllowGenericBindingsToPrint,
                           window->miAllowKeyboardPictureToPrint})
        EXPECT_FALSE(entry->isChecked()) << entry->objectName().toStdString();
}

TEST_F(CheatSheetPrintTest, WithoutAPrinterTheErrorSaysSoAndTheWindowComesBack)
{
    // A null printer is how the source reports that none is installed.
    window->setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    dialogs.message(Dialogs::MessageKind::Error,
                    QStringLiteral("No printer is installed, so the cheat sheet cannot be printed.\n\r\n\r"
                                   "To keep it, choose \"Save Cheat Sheet as PDF...\" in the File menu."));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    expectWindowRestored();

    // A printer that cannot be started is an error too.
    window->setPrinterSource([this] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the printer object is valid but its file cannot be
        // created. The failure thus comes when the job starts, later than in the case above.
        printer->setOutputFileName(qs(programDir.file("no-such-folder/printed.pdf")));
        return printer;
    });
    dialogs.message(Dialogs::MessageKind::Error,
                    qs("Cannot create file " + programDir.file("no-such-folder/printed.pdf")));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    expectWindowRestored();
}

TEST_F(CheatSheetPrintTest, SavesThePdfWhereThePlayerChose)
{
    // The name is chosen without an extension, and ".pdf" is added to it on saving.
    const std::string chosen = gameDir.file("my sheet");
    dialogs.saveFile(qs(chosen));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuSaveCheatSheetAsPdf));
    EXPECT_EQ(dialogs.last().file.title, QStringLiteral("Save Cheat Sheet as PDF"));
    EXPECT_EQ(printJobs, 0) << "saving a PDF never goes to the printer";
    expectWindowRestored();
    const std::string pdf = chosen + ".pdf";
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("F7 = Nice catch")));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("My UT Speech Bindings"));
    // Nothing but the PDF is left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(gameDir.path()))
        EXPECT_EQ(entry.path().string().find(".cheat-sheet"), std::string::npos) << entry.path();

    // Cancelled: nothing happens. The dialog opens in the folder used last.
    dialogs.saveFile(std::nullopt);
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuSaveCheatSheetAsPdf));
    // gameDir.path() ends in a slash and the dialog's folder does not, so one is added for the
    // comparison.
    EXPECT_EQ(dialogs.last().file.initialDirectory + QLatin1Char('/'), qs(gameDir.path()));
}

TEST_F(CheatSheetPrintTest, AFailedSaveLeavesWhatWasThereAsItWas)
{
    // A folder where the PDF should go: the sheet is made, but cannot be put
    // in its place.
    const std::string target = gameDir.file("sheet.pdf");
    std::filesystem::create_directory(target);
    // The file inside shows afterwards that the folder was neither emptied nor replaced. Since the
    // chosen name already ends in ".pdf", the error names it without a second extension.
    writeBytes(target + "/keep.txt", "kept");
    dialogs.saveFile(qs(target));
    dialogs.message(Dialogs::MessageKind::Error, qs("Cannot create file " + target));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuSaveCheatSheetAsPdf));
    expectWindowRestored();
    EXPECT_EQ(readBytes(target + "/keep.txt"), "kept");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(gameDir.path()))
        ++entries;
    EXPECT_EQ(entries, 3u) << "User.ini, its backup and the folder, and no half-made sheet";
}

TEST_F(CheatSheetPrintTest, AFolderThatMayNotBeWrittenKeepsItsOlderSheet)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const std::string folder = gameDir.file("sheets");
    std::filesystem::create_directory(folder);
    const std::string pdf = folder + "/sheet.pdf";
    writeBytes(pdf, "older sheet");
    // Mode 0555 forbids new files in the folder, while sheet.pdf itself can still be written by
    // its owner. A save that wrote straight into the old file would succeed here and destroy it,
    // so the expected error also shows that this is not how it works.
    chmod(folder.c_str(), 0555);
    dialogs.saveFile(qs(pdf));
    dialogs.message(Dialogs::MessageKind::Error, qs("Cannot create file " + pdf));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuSaveCheatSheetAsPdf));
    // The right to write is given back so that the folder can be removed along with its contents.
    chmod(folder.c_str(), 0755);
    expectWindowRestored();
    EXPECT_EQ(readBytes(pdf), "older sheet");
}

#ifdef __linux__
TEST_F(CheatSheetPrintTest, AFullDiskKeepsTheOlderSheet)
{
    // A small file system that the test can fill up. Where it cannot be set up the test is
    // skipped, with the reason.
    const SmallDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.why();
    const std::string pdf = disk.file("sheet.pdf");
    // The older sheet must be written before the disk is filled, as there would be no room for it
    // afterwards.
    writeBytes(pdf, "older sheet");
    disk.fill();
    dialogs.saveFile(qs(pdf));
    dialogs.message(Dialogs::MessageKind::Error, qs("Cannot create file " + pdf));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuSaveCheatSheetAsPdf));
    expectWindowRestored();
    EXPECT_EQ(readBytes(pdf), "older sheet");
    // The exact list of names shows that the failed save left no partial file on the disk.
    EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"filler", "sheet.pdf"}));
}

// The system's default printer, as a player has it: a CUPS queue, here on a
// scheduler of the test's own.
TEST_F(CheatSheetPrintTest, TheDefaultQueueTakesTheJobOrTheErrorSaysWhyNot)
{
    PrivateCupsd cups;
    if (!cups.ready())
        GTEST_SKIP() << "no CUPS scheduler of the test's own: " << cups.why();
    // An empty source takes away the fixture's PDF printer, so the window turns to the system's
    // default printer, which is the private scheduler's.
    window->setPrinterSource({});

    // The scheduler has no queue yet, which must lead to the same message as a source that returns
    // null.
    dialogs.message(Dialogs::MessageKind::Error,
                    QStringLiteral("No printer is installed, so the cheat sheet cannot be printed.\n\r\n\r"
                                   "To keep it, choose \"Save Cheat Sheet as PDF...\" in the File menu."));
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    expectWindowRestored();

    // A queue that takes jobs and holds them, so the job stays to be read.
    ASSERT_TRUE(cups.run(QStringLiteral("lpadmin"),
                         {QStringLiteral("-p"), QStringLiteral("tessavox-accept"), QStringLiteral("-v"),
                          QStringLiteral("file:///dev/null"), QStringLiteral("-E")}))
        << cups.why();
    // Disabling stops the printing but not the accepting, so the job waits in the queue. It has to
    // come after -E, which would enable the queue again.
    ASSERT_TRUE(cups.run(QStringLiteral("cupsdisable"), {QStringLiteral("tessavox-accept")})) << cups.why();
    ASSERT_TRUE(
        cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("tessavox-accept")}))
        << cups.why();
    // The window was not restarted since the queue was added, so the default printer is looked up
    // at the time of printing.
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    expectWindowRestored();
    const std::vector<PrivateCupsd::Job> jobs = cups.jobs("tessavox-accept");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "My UT Speech Bindings");
    const QStringList pages = pdfPages(jobs[0].document);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(textLines(pages[0]).contains(QStringLiteral("F7 = Nice catch")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Bound: what the key does")));

    // A second queue, made the default, that turns jobs away: the error names
    // it and gives CUPS's reason.
    ASSERT_TRUE(cups.run(QStringLiteral("lpadmin"),
                         {QStringLiteral("-p"), QStringLiteral("tessavox-refuse"), QStringLiteral("-v"),
                          QStringLiteral("file:///dev/null"), QStringLiteral("-E")}))
        << cups.why();
    // Rejecting is the opposite of disabling: the queue exists and is the default once -d is given
    // below, but it turns the job away when it is submitted.
    ASSERT_TRUE(cups.run(QStringLiteral("cupsreject"), {QStringLiteral("tessavox-refuse")})) << cups.why();
    ASSERT_TRUE(
        cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("tessavox-refuse")}))
        << cups.why();
    // No text is given because part of it comes from CUPS and depends on the language; it is
    // examined piece by piece below.
    dialogs.message(Dialogs::MessageKind::Error);
    ASSERT_TRUE(chooseFromMenu(window->menuFile, window->menuPrint));
    expectWindowRestored();
    ASSERT_FALSE(dialogs.shown().empty());
    const QString error = dialogs.last().text;
    const QString prefix = QStringLiteral("Unable to print to tessavox-refuse: ");
    EXPECT_TRUE(error.startsWith(prefix)) << error.toStdString();
    // CUPS's words, in the player's language: they name the queue too.
    EXPECT_TRUE(error.mid(prefix.size()).contains(QStringLiteral("tessavox-refuse"))) << error.toStdString();
    EXPECT_TRUE(cups.jobs("tessavox-refuse").empty());
    // The refused job was not sent to the other queue instead: that one still holds just the first
    // job.
    EXPECT_EQ(cups.jobs("tessavox-accept").size(), 1u);
}
#endif
