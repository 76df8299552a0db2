#pragma once

#include "TempDir.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// A CUPS scheduler of the test's own: its configuration, queues, spool and
// logs in a fresh folder, reached through a socket there, with no network
// and no authentication. While it lives, every CUPS client of this process
// (Qt's printing, libcups, the commands the test runs) talks to it alone.
// ready() is false when cupsd or the CUPS commands are missing or the
// scheduler does not come up; why() then says what, for the skip message.
class PrivateCupsd
{
public:
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    bool ready() const { return m_ready; }
    const std::string& why() const { return m_why; }

    // Runs one of CUPS's commands (lpadmin, cupsreject, cupsdisable, ...)
    // against this scheduler; false, with its output in why(), when it fails.
    bool run(const QString& command, const QStringList& arguments);

    struct Job
    {
        int id;
        std::string title;
        std::string document; // the job's document as the spool keeps it
    };
    // Every job the queue was given, whatever became of it.
    std::vector<Job> jobs(const std::string& queue) const;

private:
    void restoreVariables();

    TempDir m_folder;
    QProcess m_cupsd;
    bool m_ready = false;
    std::string m_why;
    // The variables that point CUPS clients elsewhere, as they were.
    std::vector<std::pair<const char*, std::optional<std::string>>> m_savedVariables;
};
