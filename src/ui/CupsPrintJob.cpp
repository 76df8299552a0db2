/*
 * Sends a PDF to CUPS in a fixed order: look up the destination, create a job with its options,
 * start the document, write the bytes, finish. The calls share the default server connection, and
 * a failure at any step is thrown as an Error built from CUPS's last error text.
 */
#include "ui/CupsPrintJob.h"

#include "config/Error.h"
#include "ui/Latin1.h"

#include <cups/cups.h>
#include <string>

namespace {

Error refusal(const QString& printer)
{
    std::string text = "Unable to print to " + latin1(printer);
    const QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (!reason.isEmpty())
        text += ": " + latin1(reason);
    return Error(text);
}

} // namespace

void submitCupsPdfJob(const QString& printer, const QByteArray& pdf, const char* title)
{
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        throw refusal(printer);
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title, dest->num_options, dest->options);
    cupsFreeDests(1, dest);
    if (job <= 0)
        throw refusal(printer);

    const auto cancelled = [&] {
        // Built before the cancel call, whose own outcome would replace the last error text that
        // refusal reads.
        Error error = refusal(printer);
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return error;
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title, CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        throw cancelled();
    const http_status_t written =
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size()));
    // Finished even after a failed write: the server's answer says why.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
    // IPP statuses up to this one mean success, even with ignored or conflicting attributes;
    // higher ones mean the job was not accepted.
    if (written != HTTP_STATUS_CONTINUE || finished > IPP_STATUS_OK_CONFLICTING)
        throw cancelled();
}
