// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faultreason.h"

#include <QCoreApplication>
#include <QSqlError>

#include <cerrno>

namespace sorvex {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("sorvex::FaultReason", text);
}

} // namespace

QString systemErrorReason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return tr("アクセスの権限がありません");
    case EROFS:
        return tr("読み取り専用のファイルシステムです");
    case ENOSPC:
        return tr("ディスクに空きがありません");
    case EDQUOT:
        return tr("ディスクの使用量の上限に達しました");
    case ENOENT:
        return tr("ファイルかフォルダが見つかりません");
    case ENOTDIR:
        return tr("途中にフォルダでないものがあります");
    case EISDIR:
        return tr("ファイルではなくフォルダです");
    case EEXIST:
        return tr("同じ名前のものがすでにあります");
    case ENAMETOOLONG:
        return tr("名前が長すぎます");
    case EMFILE:
    case ENFILE:
        return tr("開いているファイルが多すぎます");
    case EIO:
        return tr("装置の読み書きでエラーが起きました");
    case EBUSY:
    case ETXTBSY:
        return tr("ほかで使われています");
    case EXDEV:
        return tr("別のファイルシステムへは移せません");
    case EFBIG:
        return tr("ファイルが大きすぎます");
    case ENOMEM:
        return tr("メモリが足りません");
    case ELOOP:
        return tr("シンボリックリンクがたどれません");
    }
    return tr("システムのエラー（番号 %1）").arg(errorNumber);
}

QString fileErrorReason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::ReadError:
        return tr("読み取りに失敗しました");
    case QFileDevice::WriteError:
        return tr("書き込みに失敗しました");
    case QFileDevice::FatalError:
        return tr("回復できないエラーが起きました");
    case QFileDevice::ResourceError:
        return tr("ディスクの空きなどが足りません");
    case QFileDevice::OpenError:
        return tr("開けませんでした");
    case QFileDevice::AbortError:
        return tr("中断されました");
    case QFileDevice::TimeOutError:
        return tr("時間切れになりました");
    case QFileDevice::RemoveError:
        return tr("削除できませんでした");
    case QFileDevice::RenameError:
        return tr("名前を変えられませんでした");
    case QFileDevice::PositionError:
        return tr("読み書きの位置を移せませんでした");
    case QFileDevice::ResizeError:
        return tr("大きさを変えられませんでした");
    case QFileDevice::PermissionsError:
        return tr("権限を変えられませんでした");
    case QFileDevice::CopyError:
        return tr("コピーできませんでした");
    case QFileDevice::UnspecifiedError:
        break;
    }
    return tr("原因のわからないエラーが起きました");
}

QString sqliteErrorReason(int resultCode)
{
    switch (sqlite::primary(resultCode)) {
    case sqlite::notADatabase:
        return tr("データベースのファイルではありません");
    case sqlite::corrupt:
        return tr("データベースが壊れています");
    case sqlite::full:
        return tr("ディスクに空きがありません");
    case sqlite::readOnly:
        return tr("書き込みが許されていません");
    case sqlite::cantOpen:
        return tr("ファイルを開けません");
    case sqlite::ioError:
        return tr("装置の読み書きでエラーが起きました");
    case sqlite::perm:
        return tr("アクセスの権限がありません");
    case sqlite::busy:
    case sqlite::locked:
        return tr("ほかのプログラムが使っていて、待っても空きませんでした");
    case sqlite::noMemory:
        return tr("メモリが足りません");
    case sqlite::protocol:
        return tr("ファイルのロックに失敗しました");
    case sqlite::tooBig:
        return tr("データが大きすぎます");
    case sqlite::constraint:
        return tr("記録の決まりに合わないデータです");
    case sqlite::noLargeFiles:
        return tr("このシステムでは大きなファイルを扱えません");
    case sqlite::error:
        return tr("データベースの作りが合いません");
    }
    return tr("データベースのエラー（番号 %1）").arg(resultCode);
}

int sqliteResultCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt();
}

} // namespace sorvex
