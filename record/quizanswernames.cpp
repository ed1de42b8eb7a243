/*
 * Maps a review level and a numbered answer to the names the quiz_answers view shows; every level
 * but ReachMe is named as a family.
 */
#include "quizanswernames.h"

namespace sorvex {

QString quizLevelName(ReviewLevel level)
{
    return level == ReviewLevel::ReachMe ? QStringLiteral("reach-me") : QStringLiteral("family");
}

QString quizAnswerName(ReviewLevel level, int answer)
{
    if (level == ReviewLevel::ReachMe)
        return answer == 1 ? QStringLiteral("yes") : answer == 0 ? QStringLiteral("no") : QString();
    return answer >= 0 && answer < 4 ? QString(QLatin1Char("WPUN"[answer])) : QString();
}

} // namespace sorvex
