#pragma once

namespace sorvex {

// Questions asked and answered right, for one message code or in all.
struct AnswerTally
{
    int asked = 0;
    int right = 0;
};

} // namespace sorvex
