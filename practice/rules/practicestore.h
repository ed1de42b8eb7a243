// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

namespace sorvex {

struct PracticePress;

// Where the practice keeps every press.
class PracticeStore
{
public:
    virtual ~PracticeStore() = default;

    // False when it could not be kept.
    virtual bool add(const PracticePress &press) = 0;
    // Every press kept, oldest first.
    virtual QList<PracticePress> presses() const = 0;
};

} // namespace sorvex
