#include "ui/CheatSheetPrinter.h"

#include "config/Error.h"
#include "ui/KeyboardPicturePainter.h"
#include "ui/Latin1.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>

namespace {

constexpr qreal kTextPointSize = 12;

std::string failureText(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return "Cannot create file " + localPath(printer.outputFileName());
    return "Unable to print to " + latin1(printer.printerName());
}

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

void printCheatSheet(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font,
                     const KeyboardPicture* picture)
{
    printer.setDocName(QString::fromLatin1(kCheatSheetJobTitle));
    printer.setFullPage(false);

    QFont sheetFont(font.family());
    sheetFont.setPointSizeF(kTextPointSize);
    // No ligatures: a saved sheet's text is copied and searched as typed.
    sheetFont.setStyleStrategy(QFont::PreferNoShaping);

    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(failureText(printer));
    painter.setPen(Qt::black);
    const CheatSheetLayout layout(lines, sheetFont, &printer, printer.pageRect(QPrinter::DevicePixel).size());
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0 && !printer.newPage())
            throw Error(failureText(printer));
        layout.paintPage(painter, page);
    }
    if (picture) {
        // The keyboard is wider than high: it gets a landscape page. A
        // printer that cannot turn the page gets it drawn across a portrait one.
        const bool turned = printer.setPageOrientation(QPageLayout::Landscape);
        if (!printer.newPage())
            throw Error(failureText(printer));
        QRectF area = printer.pageRect(QPrinter::DevicePixel);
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
    if (!painter.end())
        throw Error(failureText(printer));
}
