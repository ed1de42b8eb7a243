// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtimeerror.h"

namespace sorvex {

namespace {

// A number outside the listed cases gets an empty description.
QString description(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::Overflow:
        return QStringLiteral("オーバーフローしました。");
    case ErrorNumber::TypeMismatch:
        return QStringLiteral("型が一致しません。");
    case ErrorNumber::FileNotFound:
        return QStringLiteral("ファイルが見つかりません。");
    case ErrorNumber::PathFileAccess:
        return QStringLiteral("パス名が無効です。");
    case ErrorNumber::InvalidPicture:
        return QStringLiteral("ピクチャが不正です。");
    }
    return QString();
}

} // namespace

// what() holds only the description, as UTF-8, without the number or the detail.
RuntimeError::RuntimeError(ErrorNumber number, const QString &detail)
    : std::runtime_error(description(number).toStdString())
    , m_number(number)
    , m_detail(detail)
{}

QString RuntimeError::message() const
{
    // The number is written in decimal, so TypeMismatch shows '13'.
    QString text = QStringLiteral("実行時エラー '%1': %2").arg(int(m_number)).arg(description(m_number));
    // An empty detail adds nothing; otherwise one newline separates it from the headline.
    if (!m_detail.isEmpty())
        text += QLatin1Char('\n') + m_detail;
    return text;
}

} // namespace sorvex
