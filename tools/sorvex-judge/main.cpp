// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgecli.h"

#include <iostream>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    // Dropping argv[0] gives runJudgeCli the arguments without the program name, as it expects.
    return sorvex::runJudgeCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
