// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "oftenwrong.h"

#include "cardkey.h"
#include "lookalikes.h"
#include "reviewstore.h"

#include "machine/patternindex.h"

namespace sorvex {

// Card ids that CardKey::fromId cannot read are skipped.
std::set<int> oftenWrongPatterns(const ReviewStore &store, const LookAlikes &lookAlikes)
{
    std::set<int> patterns;
    for (const int id : store.strugglingCards(oftenWrongLapses)) {
        const std::optional<CardKey> key = CardKey::fromId(id);
        if (!key)
            continue;
        if (key->askedWithStops) {
            patterns.insert(patternIndex(key->pattern));
            continue;
        }
        // A card of one look marks each pattern that lookAlikes.alikes gives for its key's
        // pattern, and the set keeps each index once, however many cards share it.
        for (const StopPattern &pattern : lookAlikes.alikes(key->pattern))
            patterns.insert(patternIndex(pattern));
    }
    return patterns;
}

} // namespace sorvex
