#include "ui/CheatSheetPrinter.h"

#include "config/Error.h"
#include "config/FileIo.h"
#include "ui/KeyboardPicturePainter.h"
#include "ui/Latin1.h"
#ifndef _WIN32
#include "ui/CupsPrintJob.h"
#endif

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextOption>

namespace {

constexpr qreal kTextPointSize = 12;

std::string failureText(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return "Cannot create file " + localPath(printer.outputFileName());
    return "Unable to print to " + latin1(printer.printerName());
}

// A saved sheet's pages: the paper of the player's locale, with the margins
// an office printer would leave.
QPageLayout pdfPageLayout()
{
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
}

// A PDF's pixels only place the text: as fine as Qt's own PDF printer.
constexpr int kPdfResolution = 1200;

} // namespace

CheatSheetLayout::CheatSheetLayout(const std::vector<std::string>& lines, const QFont& font,
                                   QPaintDevice* device, QSizeF pageSize)
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layouts.reserve(lines.size());
    int page = 0;
    qreal y = 0;
    for (const std::string& text : lines) {
        auto layout = std::make_unique<QTextLayout>(q(text), font, device);
        layout->setTextOption(wrapping);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(pageSize.width());
            line.setPosition(QPointF(0, 0));
            // A line that does not fit goes to the next page, unless it is
            // the first of its page: a page shorter than one line still
            // gets its line.
            if (y > 0 && y + line.height() > pageSize.height()) {
                ++page;
                y = 0;
            }
            m_placed.push_back({layout.get(), line.lineNumber(), page, y});
            y += line.height();
        }
        layout->endLayout();
        m_layouts.push_back(std::move(layout));
    }
    m_pageCount = page + 1;
}

CheatSheetLayout::~CheatSheetLayout() = default;

void CheatSheetLayout::paintPage(QPainter& painter, int page) const
{
    for (const PlacedLine& placed : m_placed) {
        if (placed.page == page)
            placed.layout->lineAt(placed.line).draw(&painter, QPointF(0, placed.y));
    }
}

namespace {

QRectF printableArea(QPrinter& printer)
{
    return printer.pageRect(QPrinter::DevicePixel);
}

QRectF printableArea(QPdfWriter& writer)
{
    return writer.pageLayout().paintRectPixels(writer.resolution());
}

// Paints the sheet's pages and the picture's on device; false when the device
// cannot be painted on or a page cannot be begun.
template <typename Device>
bool paintCheatSheet(Device& device, const std::vector<std::string>& lines, const QFont& font,
                     const KeyboardPicture* picture)
{
    QFont sheetFont(font.family());
    sheetFont.setPointSizeF(kTextPointSize);
    // No ligatures: a saved sheet's text is copied and searched as typed.
    sheetFont.setStyleStrategy(QFont::PreferNoShaping);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setPen(Qt::black);
    const CheatSheetLayout layout(lines, sheetFont, &device, printableArea(device).size());
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        layout.paintPage(painter, page);
    }
    if (picture) {
        // The keyboard is wider than high: it gets a landscape page. A
        // printer that cannot turn the page gets it drawn across a portrait one.
        const bool turned = device.setPageOrientation(QPageLayout::Landscape);
        if (!device.newPage())
            return false;
        QRectF area = printableArea(device);
        area.moveTopLeft(QPointF(0, 0));
        painter.save();
        if (!turned || area.width() < area.height()) {
            painter.translate(area.width(), 0);
            painter.rotate(90);
            area = QRectF(0, 0, area.height(), area.width());
        }
        paintKeyboardPicture(painter, area, *picture, sheetFont);
        painter.restore();
    }
    return painter.end();
}

} // namespace

void printCheatSheet(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font,
                     const KeyboardPicture* picture)
{
    printer.setDocName(QString::fromLatin1(kCheatSheetJobTitle));
    printer.setFullPage(false);
    if (!paintCheatSheet(printer, lines, font, picture))
        throw Error(failureText(printer));
}

QByteArray cheatSheetPdf(const QPageLayout& pageLayout, int resolution, const std::vector<std::string>& lines,
                         const QFont& font, const KeyboardPicture* picture, const std::string& failureText)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromLatin1(kCheatSheetJobTitle));
        writer.setResolution(resolution);
        writer.setPageLayout(pageLayout);
        if (!paintCheatSheet(writer, lines, font, picture))
            throw Error(failureText);
    }
    return buffer.data();
}

std::unique_ptr<QPrinter> systemDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::string noPrinterText()
{
    return QPrinterInfo::availablePrinterNames().isEmpty()
               ? "No printer is installed, so the cheat sheet cannot be printed.\n\r\n\r"
                 "To keep it, choose \"Save Cheat Sheet as PDF...\" in the File menu."
               : "No default printer is set, so the cheat sheet cannot be printed.\n\r\n\r"
                 "Choose a default printer in the system's printer settings, or choose "
                 "\"Save Cheat Sheet as PDF...\" in the File menu.";
}

void printCheatSheetJob(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font,
                        const KeyboardPicture* picture)
{
#ifndef _WIN32
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        // The printer's own paper and margins, but the job made whole first
        // and handed to CUPS by hand, to hear whether it took it.
        const QByteArray pdf = cheatSheetPdf(printer.pageLayout(), kPdfResolution, lines, font, picture,
                                             "Unable to print to " + latin1(printer.printerName()));
        submitCupsPdfJob(printer.printerName(), pdf, kCheatSheetJobTitle);
        return;
    }
#endif
    printCheatSheet(printer, lines, font, picture);
}

void saveCheatSheetPdf(const std::string& path, const std::vector<std::string>& lines, const QFont& font,
                       const KeyboardPicture* picture)
{
    const std::string failure = "Cannot create file " + path;
    const QByteArray pdf = cheatSheetPdf(pdfPageLayout(), kPdfResolution, lines, font, picture, failure);
    // Made whole in memory and written like every other file: beside its
    // target, then renamed over it, so a full disk or a folder that refuses
    // the file leaves an older sheet as it was.
    fileio::replaceFile(path, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), failure);
}
