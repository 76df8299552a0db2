// Printing a cheat sheet of 300 bindings: building its lines and its keyboard
// picture, laying the text out on pages, and the whole job written as a PDF
// file, so each step can be set against the job it is part of.

#include "BenchSupport.h"
#include "config/CheatSheet.h"
#include "config/KeyboardPicture.h"
#include "config/StringList.h"
#include "ui/CheatSheetPrinter.h"

#include <QApplication>
#include <QFont>
#include <QPrinter>
#include <string>

namespace {

// The sample User.ini with 300 of the program's bindings added: speech
// phrases, messages and summon commands, a third each.
const StringList& sheetSource()
{
    static const StringList lines = [] {
        StringList list;
        list.LoadFromFile(std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini");
        size_t at = 0;
        while (at < list.count() && list[at] != "[Engine.Input]")
            ++at;
        for (int i = 0; i < 300; ++i) {
            const std::string key = "Unknown" + std::to_string(100 + i);
            std::string value;
            switch (i % 3) {
            case 0:
                value = "Speech 2 " + std::to_string(i % 10) + " 0  |  taunt victory1   ;Phrase number " +
                        std::to_string(i);
                break;
            case 1:
                value = "TeamSay Message number " + std::to_string(i) + " for the whole team to read";
                break;
            default:
                value = "summon Botpack.Item" + std::to_string(i);
            }
            list.insert(++at, key + "=" + value);
        }
        return list;
    }();
    return lines;
}

std::unique_ptr<QPrinter> pdfPrinter(const BenchFolder& folder)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(folder.file("sheet.pdf")));
    return printer;
}

void BuildSheetLines(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCheatSheet(sheetSource(), {}));
}

void BuildPicture(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildKeyboardPicture(sheetSource()));
}

void LayOutSheet(benchmark::State& state)
{
    const BenchFolder folder;
    const auto printer = pdfPrinter(folder);
    const std::vector<std::string> sheet = BuildCheatSheet(sheetSource(), {});
    QFont font = QApplication::font();
    font.setPointSizeF(12);
    for (auto _ : state) {
        const CheatSheetLayout layout(sheet, font, printer.get(),
                                      printer->pageRect(QPrinter::DevicePixel).size());
        benchmark::DoNotOptimize(layout.pageCount());
    }
}

// The whole job as the File menu runs it: lines, picture, layout, painting
// and writing the PDF.
void PrintSheetToPdf(benchmark::State& state)
{
    const BenchFolder folder;
    for (auto _ : state) {
        const auto printer = pdfPrinter(folder);
        const std::vector<std::string> sheet = BuildCheatSheet(sheetSource(), {});
        const KeyboardPicture picture = BuildKeyboardPicture(sheetSource());
        printCheatSheet(*printer, sheet, QApplication::font(), &picture);
    }
}

} // namespace

BENCHMARK(BuildSheetLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOutSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintSheetToPdf)->Unit(benchmark::kMillisecond);
