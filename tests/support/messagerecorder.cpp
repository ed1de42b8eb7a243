// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagerecorder.h"

namespace sorvex::testing {

// setMessageHandler hands back the handler it replaces, which is kept so the destructor can put it
// back.
MessageRecorder::MessageRecorder()
    : m_previous(setMessageHandler([this](QWidget *parent, const QString &prompt) {
        m_messages.append({parent, prompt});
    }))
{}

MessageRecorder::~MessageRecorder()
{
    // Restoring here ends the handler's capture of this before the object dies, so no later box is
    // appended to freed memory.
    setMessageHandler(std::move(m_previous));
}

QStringList MessageRecorder::prompts() const
{
    QStringList prompts;
    for (const Message &message : m_messages)
        prompts.append(message.prompt);
    return prompts;
}

} // namespace sorvex::testing
