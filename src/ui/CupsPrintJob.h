#pragma once

#include <QByteArray>
#include <QString>

// Hands a finished PDF document to a CUPS queue as one job named title, and
// listens to the answer: Qt's own printing to CUPS drops it, so a queue that
// refuses the job would pass for printed. printer is the queue's name as Qt
// gives it ("queue" or "queue/instance"; an instance's options apply). Raises
// an Error naming the printer, with CUPS's own reason, when the job is not
// taken whole; a job begun and then refused is cancelled.
void submitCupsPdfJob(const QString& printer, const QByteArray& pdf, const char* title);
