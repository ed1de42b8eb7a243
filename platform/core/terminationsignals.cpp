// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminationsignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace sorvex {

namespace {

// Index i of Installed::previous holds the handler that was in place for watched[i].
constexpr std::array watched = {SIGTERM, SIGHUP};

// The pipe's end the handler writes to; -1 while nobody watches.
std::atomic<int> writeEnd = -1;

// Only a single write is done here; the pipe is non-blocking, so a full pipe drops the byte
// instead of stalling the handler, and errno is restored for the interrupted code.
extern "C" void onTerminationSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // Nothing to do if it fails: the pipe is full of the same request.
    if (::write(writeEnd.load(), &byte, 1) < 0) {}
    errno = savedErrno;
}

} // namespace

struct TerminationSignals::Installed
{
    // pipe[0] is the read end the notifier watches, and pipe[1] is the write end the handler uses.
    std::array<int, 2> pipe {-1, -1};
    std::array<struct sigaction, watched.size()> previous {};
    QSocketNotifier *notifier = nullptr;
};

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    auto installed = std::make_unique<Installed>();
    // A second watcher, or a failed pipe2, leaves m_installed empty, so isWatching() returns false
    // and the current handlers stay in place.
    if (writeEnd.load() != -1 || ::pipe2(installed->pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Set before the handlers go in, so an installed handler never sees -1.
    writeEnd = installed->pipe[1];
    struct sigaction action
    {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the handler interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < watched.size(); ++i)
        sigaction(watched[i], &action, &installed->previous[i]);
    // The notifier is a child of this object, so Qt deletes it along with the watcher.
    installed->notifier = new QSocketNotifier(installed->pipe[0], QSocketNotifier::Read, this);
    connect(installed->notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
    m_installed = std::move(installed);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_installed)
        return;
    // The old handlers come back before writeEnd is cleared and the pipe is closed, so no handler
    // of ours writes to a closed descriptor.
    for (size_t i = 0; i < watched.size(); ++i)
        sigaction(watched[i], &m_installed->previous[i], nullptr);
    writeEnd = -1;
    ::close(m_installed->pipe[0]);
    ::close(m_installed->pipe[1]);
}

bool TerminationSignals::isWatching() const
{
    return m_installed != nullptr;
}

void TerminationSignals::readSignals()
{
    unsigned char numbers[16];
    ssize_t count;
    // The read end is non-blocking, so the loop stops once the pipe is drained; each byte is one
    // emission, so two SIGTERMs emit twice.
    while ((count = ::read(m_installed->pipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit terminationRequested(numbers[i]);
    }
}

} // namespace sorvex
