/*
 * Brings up a print scheduler in a temporary folder and points this process's CUPS clients at its
 * socket. The constructor looks for the tools, writes two configuration files, changes the
 * environment, starts cupsd and polls until a connection succeeds; a failure leaves m_ready false
 * and a reason in m_why. run() and jobs() then rely on that changed environment and on the server
 * set in libcups. The destructor stops the daemon first and restores the variables after it. The
 * environment belongs to the whole process, so two of these alive at once would redirect each
 * other's clients.
 */
#include "PrivateCupsd.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cups/cups.h>
#include <filesystem>

namespace {

// CUPS's daemon and administration commands live in sbin, which a user's
// search path may lack.
QString findTool(const QString& name)
{
    // The user's own search path comes first and the two system folders are only a fallback. The
    // result is empty when neither has the tool.
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return found;
}

QString lastLines(const QString& text, int count)
{
    return text.trimmed().split(QLatin1Char('\n')).mid(-count).join(QLatin1Char('\n'));
}

} // namespace

PrivateCupsd::PrivateCupsd()
{
    // The tools are looked for before anything is changed, so these early returns leave no
    // variables to put back.
    const QString cupsd = findTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        m_why = "cupsd is not installed (Debian package cups-daemon)";
        return;
    }
    for (const char* command : {"lpadmin", "cupsreject", "cupsdisable"}) {
        if (findTool(QLatin1String(command)).isEmpty()) {
            m_why = std::string(command) + " is not installed (Debian package cups-client)";
            return;
        }
    }

    // Names are appended to root without a separator, so the folder's path has to end in a slash.
    const std::string root = m_folder.path();
    for (const char* folder : {"spool", "spool/tmp", "cache", "state", "log"})
        std::filesystem::create_directories(root + folder);
    const std::string socket = root + "cups.sock";
    // Everything the scheduler keeps, in the test's folder.
    std::string files = "SystemGroup root\n";
    // Each place is relative to root, and the empty one stands for root itself. TempDir, for
    // example, becomes root followed by spool/tmp.
    const std::pair<const char*, const char*> places[] = {{"ServerRoot", ""},
                                                          {"RequestRoot", "spool"},
                                                          {"TempDir", "spool/tmp"},
                                                          {"CacheDir", "cache"},
                                                          {"StateDir", "state"},
                                                          {"AccessLog", "log/access_log"},
                                                          {"ErrorLog", "log/error_log"},
                                                          {"PageLog", "log/page_log"}};
    for (const auto& [directive, place] : places)
        files += std::string(directive) + " " + root + place + "\n";
    writeBytes(root + "cups-files.conf", files);
    // No browsing, no web pages, anyone may do anything; job files are kept
    // so the test can read what was printed.
    writeBytes(root + "cupsd.conf",
               "Listen " + socket +
                   "\nBrowsing No\nWebInterface No\nLogLevel debug\n"
                   "PreserveJobFiles Yes\nDefaultAuthType None\n"
                   "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n"
                   "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");

    // LPDEST and PRINTER name a default queue, which this scheduler would not know, so they go as
    // well. An unset variable is saved as nullopt, which keeps it apart from one set to an empty
    // string.
    for (const char* name : {"CUPS_SERVER", "LPDEST", "PRINTER"}) {
        const char* value = std::getenv(name);
        m_savedVariables.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    // libcups remembers the server it was first told of.
    cupsSetServer(socket.c_str());

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f the daemon stays in the foreground, so the process QProcess holds is the scheduler
    // itself and the destructor can stop it.
    m_cupsd.start(cupsd,
                  {QStringLiteral("-f"), QStringLiteral("-c"), QString::fromStdString(root + "cupsd.conf"),
                   QStringLiteral("-s"), QString::fromStdString(root + "cups-files.conf")});
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        if (m_cupsd.state() == QProcess::NotRunning) {
            QFile log(QString::fromStdString(root + "log/error_log"));
            log.open(QIODevice::ReadOnly);
            m_why =
                "cupsd did not start: " + QString::fromLocal8Bit(m_cupsd.readAll()).trimmed().toStdString() +
                "\n" + lastLines(QString::fromLocal8Bit(log.readAll()), 5).toStdString();
            return;
        }
        // A host that begins with a slash is taken as a Unix socket. Each attempt waits at most a
        // second, and the connection is closed again because it only shows that the scheduler
        // listens.
        if (http_t* http = httpConnect2(socket.c_str(), ippPort(), nullptr, AF_UNSPEC,
                                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr)) {
            httpClose(http);
            m_ready = true;
            return;
        }
        QThread::msleep(100);
    }
    // The daemon may still be running here; the destructor ends it.
    m_why = "cupsd did not answer within 15 seconds";
}

PrivateCupsd::~PrivateCupsd()
{
    // Asks politely for up to ten seconds, then kills. The daemon has to be gone before the
    // members are destroyed, since m_folder holds its socket, spool and logs.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
    restoreVariables();
}

void PrivateCupsd::restoreVariables()
{
    // Puts back the old value, or removes the variable if there was none, so CUPS_SERVER does not
    // go on naming a socket that is gone.
    for (const auto& [name, value] : m_savedVariables) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Back to whatever server the variables and the client files name.
    cupsSetServer(nullptr);
}

bool PrivateCupsd::run(const QString& command, const QStringList& arguments)
{
    // The child inherits this process's environment, and with it the CUPS_SERVER that leads to
    // this scheduler.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(findTool(command), arguments);
    const bool finished = process.waitForFinished(30000);
    // The exit code means something only after a normal exit, so a timeout and a crash are ruled
    // out first.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    m_why = (command + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
             QString::fromLocal8Bit(process.readAll()).trimmed())
                .toStdString();
    return false;
}

std::vector<PrivateCupsd::Job> PrivateCupsd::jobs(const std::string& queue) const
{
    cups_job_t* list = nullptr;
    // The 0 asks for every user's jobs and the last argument includes finished ones. A failed
    // query gives no positive count, so the result is empty.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> found;
    for (int i = 0; i < count; ++i) {
        char document[32];
        // The spool names a document by the job's number, padded to five digits, and the
        // document's place in the job: job 7 gives d00007-001. Only the first document of a job is
        // named.
        std::snprintf(document, sizeof document, "spool/d%05d-001", list[i].id);
        found.push_back(Job{list[i].id, list[i].title ? list[i].title : "", m_folder.path() + document});
    }
    cupsFreeJobs(count, list);
    return found;
}
