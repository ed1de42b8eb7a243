#include "practicetarget.h"

namespace sorvex {

QList<int> PracticeTarget::timedReels() const
{
    if (reels == PracticeReels::AllInOrder)
        return {1, 2, 3};
    return {int(reels) + 1};
}

} // namespace sorvex
