// The key binding cheat sheet: printed to the default printer or saved as a
// PDF file, with the sections the File menu's switches allow.

#include "config/Error.h"
#include "config/KeyboardPicture.h"
#include "ui/CheatSheetPrinter.h"
#include "ui/Latin1.h"
#include "ui/TfrmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QStandardPaths>
#include <optional>
#include <string_view>

namespace {

// Turns the bindings of the working copy into a cheat sheet that is either printed or written to a
// PDF file. Both menu handlers first make sure a section switch is on, then hand a job to
// runCheatSheetJob, which shows the loading page, reloads the lines, builds the sheet and calls
// the job with it. The job builds the keyboard picture from those same lines and switches before
// it outputs the sheet. The switches' click handlers only store the new state; printing reads the
// menu items themselves, not the settings.
const QString kAllSwitchesOff = QStringLiteral(
    "All \"Allow\" print options are turned off. Check an \"Allow\" print option and try again.");

// The keyboard picture of the bindings the sheet shows, or none when its
// switch is off.
std::optional<KeyboardPicture> pictureFor(const StringList& lines, const CheatSheetSections& sections,
                                          const gamekeys::ReservedKeys& reserved)
{
    if (!sections.keyboardPicture)
        return std::nullopt;
    return BuildKeyboardPicture(lines, sections, reserved);
}

// The pointer leads into the optional passed in, so that optional has to outlive the pointer. Both
// jobs keep it as a local until the output call has returned.
const KeyboardPicture* orNull(const std::optional<KeyboardPicture>& picture)
{
    return picture ? &*picture : nullptr;
}

} // namespace

CheatSheetSections TfrmMain::printSections() const
{
    // Designated initializers must stand in the order in which the struct declares its members, so
    // reordering the fields there means reordering these lines too.
    return {.speech = miAllowSpeechBindingsToPrint->isChecked(),
            .messages = miAllowCustomMessageBindingsToPrint->isChecked(),
            .summon = miAllowSummonBindingsToPrint->isChecked(),
            .generic = miAllowGenericBindingsToPrint->isChecked(),
            .keyboardPicture = miAllowKeyboardPictureToPrint->isChecked()};
}

void TfrmMain::miAllowSpeechBindingsToPrintClick()
{
    m_settings->writeBool(settings::AllowPrintOfSpeechBindings, miAllowSpeechBindingsToPrint->isChecked());
}

void TfrmMain::miAllowSummonBindingsToPrintClick()
{
    m_settings->writeBool(settings::AllowPrintOfSummonBindings, miAllowSummonBindingsToPrint->isChecked());
}

void TfrmMain::miAllowCustomMessageBindingsToPrintClick()
{
    m_settings->writeBool(settings::AllowPrintOfCustomMessageBindings,
                          miAllowCustomMessageBindingsToPrint->isChecked());
}

void TfrmMain::miAllowGenericBindingsToPrintClick()
{
    m_settings->writeBool(settings::AllowPrintOfGenericBindings, miAllowGenericBindingsToPrint->isChecked());
}

void TfrmMain::miAllowKeyboardPictureToPrintClick()
{
    m_settings->writeBool(settings::AllowPrintOfKeyboardPicture, miAllowKeyboardPictureToPrint->isChecked());
}

// Puts the window back whether the job succeeds or throws: the exception is held while the caption
// and page are restored, and only then goes on to the caller.
void TfrmMain::runCheatSheetJob(const QString& caption,
                                const std::function<void(const std::vector<std::string>&)>& job)
{
    pnlLoadingMessage->setText(caption);
    setActivePage(tsLoadingConfiguration);
    // Lets the caption and page appear before the work below, which keeps the event loop from
    // running.
    pumpEvents();
    std::exception_ptr failure;
    try {
        // The sheet is built from the line list, while edits are also written through the INI
        // view, so the list is brought up to date first.
        ReloadLines();
        job(BuildCheatSheet(m_workingCopy.lines(), printSections()));
    } catch (...) {
        failure = std::current_exception();
    }
    // The loading page is shared with the voice pack switch, which sets no caption of its own and
    // would otherwise show "Printing...".
    pnlLoadingMessage->setText(QStringLiteral("Loading Configuration Data"));
    setActivePage(tsAcknowledge);
    tsAcknowledge->setFocus();
    if (failure)
        std::rethrow_exception(failure);
}

// Callers ask this before anything else, so with every section off neither the loading page nor
// the file dialog appears.
bool TfrmMain::printSectionsChosen()
{
    if (printSections().any())
        return true;
    m_dialogs.showMessage(Dialogs::MessageKind::Information, kAllSwitchesOff);
    return false;
}

void TfrmMain::menuPrintClick()
{
    if (!printSectionsChosen())
        return;
    runCheatSheetJob(QStringLiteral("Printing..."), [this](const std::vector<std::string>& sheet) {
        // A printer source that has been set takes the place of the system's default printer. The
        // job owns the printer it gets and releases it when the lambda ends.
        const std::unique_ptr<QPrinter> printer =
            m_printerSource ? m_printerSource() : systemDefaultPrinter();
        // Thrown inside the job, so runCheatSheetJob leaves the loading page before the message
        // reaches the caller.
        if (!printer)
            throw Error(noPrinterText());
        const std::optional<KeyboardPicture> picture =
            pictureFor(m_workingCopy.lines(), printSections(), reservedKeys());
        printCheatSheetJob(*printer, sheet, font(), orNull(picture));
    });
}

void TfrmMain::menuSaveCheatSheetAsPdfClick()
{
    if (!printSectionsChosen())
        return;
    // The starting folder is worked out only while none is remembered; afterwards the dialog opens
    // where the last sheet was sent.
    if (m_cheatSheetFolder.isEmpty()) {
        m_cheatSheetFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (m_cheatSheetFolder.isEmpty() || !QDir(m_cheatSheetFolder).exists())
            m_cheatSheetFolder = QDir::homePath();
    }
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Save Cheat Sheet as PDF");
    request.initialDirectory = m_cheatSheetFolder;
    request.fileName = QStringLiteral("UT Key Bindings.pdf");
    request.defaultExtension = QStringLiteral("pdf");
    request.filterName = QStringLiteral("PDF files");
    request.filter = QStringLiteral("*.pdf");
    const std::optional<QString> picked = m_dialogs.saveFile(request);
    if (!picked)
        return;
    QString target = *picked;
    // A name without a suffix gets one, so "keys" becomes "keys.pdf", while "keys.txt" keeps the
    // suffix the player typed.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".pdf");
    // Remembered before the save runs, so the choice of folder holds even when writing the PDF
    // throws.
    m_cheatSheetFolder = QFileInfo(target).absolutePath();

    // Capturing target by reference works because runCheatSheetJob calls the job before it
    // returns; a job that was stored for later would need a copy.
    runCheatSheetJob(QStringLiteral("Saving PDF..."), [this, &target](const std::vector<std::string>& sheet) {
        const std::optional<KeyboardPicture> picture =
            pictureFor(m_workingCopy.lines(), printSections(), reservedKeys());
        saveCheatSheetPdf(localPath(target), sheet, font(), orNull(picture));
    });
}
