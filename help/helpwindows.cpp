// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindows.h"

#include "fkaisetu.h"
#include "fsousa.h"
#include "readme.h"

namespace sorvex {

// Each holder gets a factory lambda; only the Readme factory captures this, so it can hand the
// viewer m_mainWindow.
HelpWindows::HelpWindows(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
    , m_Fsousa([] { return new Fsousa; })
    , m_Fkaisetu([] { return new Fkaisetu; })
    , m_readme([this] {
        // m_mainWindow goes in as the viewer's main-window argument, not as its Qt parent, so the
        // viewer is built without a parent.
        auto *viewer = new Readme(m_mainWindow);
        // The file is read once per load, before the viewer first appears.
        viewer->loadManual();
        return viewer;
    })
{}

HelpWindows::~HelpWindows()
{
    // The three windows are unloaded in declaration order, all before the holders themselves are
    // destroyed.
    m_Fsousa.unload();
    m_Fkaisetu.unload();
    m_readme.unload();
}

void HelpWindows::showOperationGuide()
{
    m_Fsousa.show();
}

void HelpWindows::showTermsWindow()
{
    m_Fkaisetu.show();
}

void HelpWindows::showManualViewer()
{
    m_readme.show();
}

Fsousa *HelpWindows::operationGuide() const
{
    return m_Fsousa.form();
}

Fkaisetu *HelpWindows::termsWindow() const
{
    return m_Fkaisetu.form();
}

Readme *HelpWindows::manualViewer() const
{
    return m_readme.form();
}

} // namespace sorvex
