// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace sorvex {

// From now on a screen reader hears every combo box by its name (its
// accessible name, else the text of the label it is the buddy of) and then
// its current choice, the window's own combo boxes included where a reader
// asked for them before. On X11 Qt names a combo box by its current choice
// alone, so that a row of filters all set to 「すべて」 sounds the same.
void nameComboBoxesForScreenReaders(QWidget *window);

} // namespace sorvex
