// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faultreason.h"

#include <QCoreApplication>
#include <QSqlError>

#include <cerrno>

namespace sorvex {

namespace {

// The context its texts are translated in.
struct Texts
{
    // Gives Texts a static tr() with the context sorvex::FaultReason, so every reason below is
    // translated in that one context.
    Q_DECLARE_TR_FUNCTIONS(sorvex::FaultReason)
};

} // namespace

// Related errno values share a sentence; any number not listed still yields a sentence, with the
// number shown.
QString systemErrorReason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return Texts::tr("アクセスの権限がありません");
    case EROFS:
        return Texts::tr("読み取り専用のファイルシステムです");
    case ENOSPC:
        return Texts::tr("ディスクに空きがありません");
    // A full disk and a reached quota get separate sentences, since a quota can be hit while the
    // disk still has space.
    case EDQUOT:
        return Texts::tr("ディスクの使用量の上限に達しました");
    case ENOENT:
        return Texts::tr("ファイルかフォルダが見つかりません");
    case ENOTDIR:
        return Texts::tr("途中にフォルダでないものがあります");
    case EISDIR:
        return Texts::tr("ファイルではなくフォルダです");
    case EEXIST:
        return Texts::tr("同じ名前のものがすでにあります");
    case ENAMETOOLONG:
        return Texts::tr("名前が長すぎます");
    case EMFILE:
    case ENFILE:
        return Texts::tr("開いているファイルが多すぎます");
    case EIO:
        return Texts::tr("装置の読み書きでエラーが起きました");
    case EBUSY:
    case ETXTBSY:
        return Texts::tr("ほかで使われています");
    case EXDEV:
        return Texts::tr("別のファイルシステムへは移せません");
    case EFBIG:
        return Texts::tr("ファイルが大きすぎます");
    case ENOMEM:
        return Texts::tr("メモリが足りません");
    case ELOOP:
        return Texts::tr("シンボリックリンクがたどれません");
    }
    // The number goes into the text so that a reason with no sentence of its own can still be
    // looked up.
    return Texts::tr("システムのエラー（番号 %1）").arg(errorNumber);
}

QString fileErrorReason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        // With no error there is no reason, and the caller's sentence ends without one.
        return {};
    case QFileDevice::ReadError:
        return Texts::tr("読み取りに失敗しました");
    case QFileDevice::WriteError:
        return Texts::tr("書き込みに失敗しました");
    case QFileDevice::FatalError:
        return Texts::tr("回復できないエラーが起きました");
    case QFileDevice::ResourceError:
        return Texts::tr("ディスクの空きなどが足りません");
    case QFileDevice::OpenError:
        return Texts::tr("開けませんでした");
    case QFileDevice::AbortError:
        return Texts::tr("中断されました");
    case QFileDevice::TimeOutError:
        return Texts::tr("時間切れになりました");
    case QFileDevice::RemoveError:
        return Texts::tr("削除できませんでした");
    case QFileDevice::RenameError:
        return Texts::tr("名前を変えられませんでした");
    case QFileDevice::PositionError:
        return Texts::tr("読み書きの位置を移せませんでした");
    case QFileDevice::ResizeError:
        return Texts::tr("大きさを変えられませんでした");
    case QFileDevice::PermissionsError:
        return Texts::tr("権限を変えられませんでした");
    case QFileDevice::CopyError:
        return Texts::tr("コピーできませんでした");
    case QFileDevice::UnspecifiedError:
        // UnspecifiedError, like any kind this switch does not list, falls through to the generic
        // sentence below.
        break;
    }
    return Texts::tr("原因のわからないエラーが起きました");
}

QString sqliteErrorReason(int resultCode)
{
    // Only the low 8 bits are compared, so an extended code lands on its primary: 266 & 0xff is
    // 10, which is ioError.
    switch (sqlite::primary(resultCode)) {
    case sqlite::notADatabase:
        return Texts::tr("データベースのファイルではありません");
    case sqlite::corrupt:
        return Texts::tr("データベースが壊れています");
    case sqlite::full:
        return Texts::tr("ディスクに空きがありません");
    case sqlite::readOnly:
        return Texts::tr("書き込みが許されていません");
    case sqlite::cantOpen:
        return Texts::tr("ファイルを開けません");
    case sqlite::ioError:
        return Texts::tr("装置の読み書きでエラーが起きました");
    case sqlite::perm:
        return Texts::tr("アクセスの権限がありません");
    case sqlite::busy:
    // Both mean another connection held the database past the wait, so the user gets one sentence
    // for both.
    case sqlite::locked:
        return Texts::tr("ほかのプログラムが使っていて、待っても空きませんでした");
    case sqlite::noMemory:
        return Texts::tr("メモリが足りません");
    case sqlite::protocol:
        return Texts::tr("ファイルのロックに失敗しました");
    case sqlite::tooBig:
        return Texts::tr("データが大きすぎます");
    case sqlite::constraint:
        return Texts::tr("記録の決まりに合わないデータです");
    case sqlite::noLargeFiles:
        return Texts::tr("このシステムでは大きなファイルを扱えません");
    // SQLite's generic code 1 is read here as a schema that does not match the record.
    case sqlite::error:
        return Texts::tr("データベースの作りが合いません");
    }
    // Shows the code as given, extended bits included, not its primary part.
    return Texts::tr("データベースのエラー（番号 %1）").arg(resultCode);
}

int sqliteResultCode(const QSqlError &error)
{
    // The native code comes as text; toInt() gives 0 for an empty or non-numeric string, which is
    // how "none" comes out.
    return error.nativeErrorCode().toInt();
}

} // namespace sorvex
