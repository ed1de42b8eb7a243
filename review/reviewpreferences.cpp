/*
 * Reads and writes ReviewPreferences through a default-constructed QSettings under the review/
 * keys, so the application's organisation and name decide where they live. load falls back to the
 * struct's defaults for missing keys and clamps what it reads.
 */
#include "reviewpreferences.h"

#include "fsrs.h"

#include <QSettings>

#include <algorithm>

namespace sorvex {

namespace {

using namespace Qt::StringLiterals;

const auto reviewModeKey = "review/reviewMode"_L1;
const auto levelKey = "review/level"_L1;
const auto lookAlikesKey = "review/withLookAlikes"_L1;
const auto retentionKey = "review/desiredRetention"_L1;
const auto newCardsKey = "review/newCardsPerDay"_L1;

} // namespace

ReviewPreferences ReviewPreferences::load()
{
    const QSettings settings;
    ReviewPreferences preferences;
    preferences.reviewMode = settings.value(reviewModeKey, false).toBool();
    // Any stored number other than Family's gives ReachMe, including a missing key read as 0.
    preferences.level = settings.value(levelKey, 0).toInt() == int(ReviewLevel::Family) ? ReviewLevel::Family
                                                                                        : ReviewLevel::ReachMe;
    preferences.withLookAlikes = settings.value(lookAlikesKey, false).toBool();
    // A retention outside Fsrs's limits, or a new-card count below 0 or above 500, is clamped; for
    // example, 1000 new cards a day becomes 500.
    preferences.settings.desiredRetention
            = std::clamp(settings.value(retentionKey, preferences.settings.desiredRetention).toDouble(),
                         Fsrs::minimumRetention, Fsrs::maximumRetention);
    preferences.settings.newCardsPerDay = std::clamp(
            settings.value(newCardsKey, preferences.settings.newCardsPerDay).toInt(), 0, maximumNewCardsPerDay);
    return preferences;
}

void ReviewPreferences::save() const
{
    QSettings settings;
    settings.setValue(reviewModeKey, reviewMode);
    settings.setValue(levelKey, int(level));
    settings.setValue(lookAlikesKey, withLookAlikes);
    settings.setValue(retentionKey, this->settings.desiredRetention);
    settings.setValue(newCardsKey, this->settings.newCardsPerDay);
}

} // namespace sorvex
