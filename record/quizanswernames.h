#pragma once

#include "review/reviewlevel.h"

#include <QString>

namespace sorvex {

// How the quiz_answers view names what was asked: "reach-me" or "family".
QString quizLevelName(ReviewLevel level);
// And an answer, numbered as answerOf numbers them: "yes" or "no" for a
// reach-me question, "W", "P", "U" or "N" for a family; empty for a number
// out of range.
QString quizAnswerName(ReviewLevel level, int answer);

} // namespace sorvex
