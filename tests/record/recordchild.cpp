// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second program writing into a record, for the tests of what happens
// between processes: it prints the id of each judgement once it is
// committed, so the test knows what must be there whatever happens next.
//
//   recordchild write PATH COUNT   records COUNT judgements, then ends
//   recordchild wait PATH          records one, then waits for SIGTERM or
//                                  SIGHUP and closes the record as the
//                                  program does, printing "closed"
#include "recordfixture.h"

#include "platform/core/terminationsignals.h"
#include "record/studyrecord.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <optional>

using namespace sorvex;

namespace {

bool record(StudyRecord &studyRecord, qint64 i)
{
    const std::optional<qint64> id = studyRecord.addJudgement(judgementOf(fixturePattern(i)));
    if (!id)
        return false;
    std::printf("%lld\n", static_cast<long long>(*id));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 64;
    const QString &mode = arguments[1];
    const QString &path = arguments[2];
    if (mode == QLatin1StringView("write") && arguments.size() == 4) {
        StudyRecord studyRecord(path);
        if (!studyRecord.isSaving()) {
            std::fprintf(stderr, "%s\n", qPrintable(studyRecord.problem()));
            return 3;
        }
        const qint64 count = arguments[3].toLongLong();
        for (qint64 i = 0; i < count; ++i) {
            if (!record(studyRecord, i))
                return 2;
        }
        return 0;
    }
    if (mode == QLatin1StringView("wait")) {
        TerminationSignals signalWatch;
        auto studyRecord = std::make_unique<StudyRecord>(path);
        if (!signalWatch.isWatching() || !studyRecord->isSaving() || !record(*studyRecord, 0))
            return 2;
        QObject::connect(&signalWatch, &TerminationSignals::terminationRequested, &application,
                         &QCoreApplication::quit);
        application.exec();
        studyRecord.reset();
        std::printf("closed\n");
        return 0;
    }
    return 64;
}
