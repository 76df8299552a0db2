/*
 * Loads the CUPS client library on first use and sends a PDF held in memory to a print queue
 * through it. The entry points are resolved once into a table that later jobs share. A submission
 * looks up the destination, creates a job with its options, then starts, writes and finishes one
 * document, in that order on the default server connection. Each step's result is checked, and a
 * failure is thrown as an Error built from CUPS's last error text.
 */
#include "ui/CupsPrintJob.h"

#include "config/Error.h"
#include "ui/Latin1.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <string>

namespace {

// libcups and the libraries it brings (TLS, Kerberos, Avahi) are loaded when
// the player first prints, not with the program: they are a fifth of a bare
// Qt window's start-up.
struct CupsLibrary
{
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    bool loaded = false;
};

// The function's type comes from the table member passed in, so the cast matches the declaration
// in cups.h. A missing symbol leaves the member null and returns false.
template <typename Function> bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

CupsLibrary loadCups()
{
    CupsLibrary cups;
    // The library stays loaded for the rest of the run.
    void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return cups;
    // The chain stops at the first missing symbol, so loaded is true only when every pointer above
    // can be called.
    cups.loaded = resolve(library, "cupsLastErrorString", cups.cupsLastErrorString) &&
                  resolve(library, "cupsGetNamedDest", cups.cupsGetNamedDest) &&
                  resolve(library, "cupsCreateJob", cups.cupsCreateJob) &&
                  resolve(library, "cupsFreeDests", cups.cupsFreeDests) &&
                  resolve(library, "cupsCancelJob2", cups.cupsCancelJob2) &&
                  resolve(library, "cupsStartDocument", cups.cupsStartDocument) &&
                  resolve(library, "cupsWriteRequestData", cups.cupsWriteRequestData) &&
                  resolve(library, "cupsFinishDocument", cups.cupsFinishDocument);
    return cups;
}

const CupsLibrary& cupsLibrary(const QString& printer)
{
    // Loading is tried once per run: a failed attempt is kept too, and each later print throws
    // again without another try.
    static const CupsLibrary cups = loadCups();
    if (!cups.loaded)
        throw Error("Unable to print to " + latin1(printer) + ": the CUPS library (libcups.so.2) is missing");
    return cups;
}

// Call this straight after the failing CUPS call, since a later one can replace the last error
// text.
Error refusal(const CupsLibrary& cups, const QString& printer)
{
    std::string text = "Unable to print to " + latin1(printer);
    const QString reason = QString::fromUtf8(cups.cupsLastErrorString()).trimmed();
    if (!reason.isEmpty())
        text += ": " + latin1(reason);
    return Error(text);
}

} // namespace

void submitCupsPdfJob(const QString& printer, const QByteArray& pdf, const char* title)
{
    const CupsLibrary& cups = cupsLibrary(printer);
    // "office/draft" gives queue "office" and instance "draft"; plain "office" leaves the instance
    // empty, which is passed as null.
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t* dest = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                              instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        throw refusal(cups, printer);
    const int job =
        cups.cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title, dest->num_options, dest->options);
    // The options belong to dest, so it is freed only after the job is created with them.
    cups.cupsFreeDests(1, dest);
    if (job <= 0)
        throw refusal(cups, printer);

    const auto cancelled = [&] {
        // The error is built before cancelling, because the cancel request sets a last error of
        // its own.
        Error error = refusal(cups, printer);
        cups.cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return error;
    };
    if (cups.cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title, CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        throw cancelled();
    const http_status_t written =
        cups.cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size()));
    // Finished even after a failed write: the server's answer says why.
    const ipp_status_t finished = cups.cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
    // IPP success codes run from 0 to IPP_STATUS_OK_CONFLICTING (2), so only a higher status
    // counts as a refusal.
    if (written != HTTP_STATUS_CONTINUE || finished > IPP_STATUS_OK_CONFLICTING)
        throw cancelled();
}
