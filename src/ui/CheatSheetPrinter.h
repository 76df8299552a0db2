#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QPageLayout;
class QPaintDevice;
class QPainter;
class QPrinter;
struct KeyboardPicture;

// The print job's name in the print queue, and the title of a saved PDF.
inline constexpr char kCheatSheetJobTitle[] = "My UT Speech Bindings";

// The cheat sheet's lines laid out on pages of a paint device: set in the
// given font, every line on lines of its own, a long line wrapped at the page
// width (between words where it can), a new page whenever one is full.
class CheatSheetLayout
{
public:
    CheatSheetLayout(const std::vector<std::string>& lines, const QFont& font, QPaintDevice* device,
                     QSizeF pageSize);
    ~CheatSheetLayout();

    int pageCount() const { return m_pageCount; }
    // Paints one page with its top left corner at the painter's origin.
    void paintPage(QPainter& painter, int page) const;

private:
    struct PlacedLine
    {
        const QTextLayout* layout;
        int line;
        int page;
        qreal y;
    };

    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<PlacedLine> m_placed;
    int m_pageCount = 1;
};

// Prints the cheat sheet as one job named kCheatSheetJobTitle: the text in
// the family of font at 12 points over the printer's whole printable area,
// with no header, footer or page number; then, when given, the keyboard
// picture on a landscape page of its own. Raises an Error when the printer
// cannot be started or the job does not finish.
void printCheatSheet(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font,
                     const KeyboardPicture* picture);

// The same pages as a PDF document made in memory, on pages of pageLayout at
// resolution dots per inch, titled kCheatSheetJobTitle: nothing of it reaches
// a file or a printer until it is whole. Raises an Error with failureText
// when it cannot be made.
QByteArray cheatSheetPdf(const QPageLayout& pageLayout, int resolution, const std::vector<std::string>& lines,
                         const QFont& font, const KeyboardPicture* picture, const std::string& failureText);

// The system's default printer, or none when there is no default.
std::unique_ptr<QPrinter> systemDefaultPrinter();

// Why the sheet cannot be printed when there is no default printer.
std::string noPrinterText();

// Prints the sheet on printer. A CUPS printer gets the job made whole as a
// PDF on its own paper and margins and handed over by hand, so that a queue
// that refuses it is heard of; other printers print it as printCheatSheet
// does. Raises an Error when the job cannot be made or is refused.
void printCheatSheetJob(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font,
                        const KeyboardPicture* picture);

// Saves the sheet as a PDF at path on the paper of the player's locale, made
// whole in memory and then put in place of the file, so that a failure leaves
// an older sheet as it was. Raises an Error naming the file when it fails.
void saveCheatSheetPdf(const std::string& path, const std::vector<std::string>& lines, const QFont& font,
                       const KeyboardPicture* picture);
