// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <memory>

namespace sorvex {

// SIGTERM and SIGHUP (a logout, a system shutdown, a closed terminal) as a Qt
// signal, so that the program closes its windows and its record as it does
// on its end button instead of dying on the spot. A signal handler may do
// next to nothing: it writes the signal's number into a pipe, and the event
// loop reads it from there. One watcher at a time; the handlers that were
// there before come back when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the handlers could not be installed (another watcher
    // exists, or no pipe could be made): the signals then end the program.
    bool isWatching() const;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignals();

    struct Installed;
    std::unique_ptr<Installed> m_installed;
};

} // namespace sorvex
