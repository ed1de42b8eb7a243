// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace sorvex {

namespace {
MessageHandler &currentHandler()
{
    // A function-local static is built on first use and starts as an empty handler, which means
    // the real box is shown.
    static MessageHandler handler;
    return handler;
}
} // namespace

void showMessage(QWidget *parent, const QString &prompt)
{
    // A non-empty handler takes the prompt instead of the box, so no nested event loop runs.
    if (const MessageHandler &handler = currentHandler()) {
        handler(parent, prompt);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationName(), prompt, QMessageBox::Ok, parent);
    box.exec();
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    // The old handler is moved out before the new one is stored, so the caller gets it back to
    // restore later.
    MessageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

} // namespace sorvex
