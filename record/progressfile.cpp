/*
 * Reads and writes the study progress as one JSON file. loadProgress parses the file and hands its
 * top-level object to StudyProgress::fromJson. A file that does not parse, is not an object, or
 * that fromJson rejects goes to setAside, which renames it and words the user's message by whether
 * the rename worked. saveProgress writes the compact toJson output through QSaveFile.
 */
#include "progressfile.h"

#include "studyprogress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace sorvex {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("sorvex::ProgressFile", text);
}

// progress.json -> progress.set-aside-20240102-030405.json, numbered if taken.
QString asideName(const QString &path)
{
    // The stem keeps the folder and the name up to its last suffix, then adds the local time to
    // the second.
    const QFileInfo info(path);
    const QString stem
            = info.dir().filePath(info.completeBaseName() + QStringLiteral(".set-aside-")
                                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString candidate = stem + QStringLiteral(".json");
    // When that name exists, counting starts at 2, so a second set-aside within the same second
    // gets -2, a third -3.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = stem + QStringLiteral("-%1.json").arg(n);
    return candidate;
}

ProgressLoad setAside(const QString &path, const QString &reason)
{
    ProgressLoad load;
    const QString aside = asideName(path);
    // Only when the rename works may the caller start empty and still save; otherwise the outcome
    // is Unusable, so the damaged file is never overwritten.
    if (QFile::rename(path, aside)) {
        load.outcome = ProgressLoad::SetAside;
        load.asidePath = aside;
        load.message = tr("研究の記録 %1 を読めませんでした。%2\n"
                          "ファイルは %3 として残し、空の記録から始めます。")
                               .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(aside));
    } else {
        load.outcome = ProgressLoad::Unusable;
        load.message = tr("研究の記録 %1 を読めませんでした。%2\n"
                          "ファイルを別の名前に移せなかったため、そのまま残します。"
                          "この回の記録は保存されません。")
                               .arg(QDir::toNativeSeparators(path), reason);
    }
    return load;
}

} // namespace

QString defaultProgressPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("progress.json"));
}

ProgressLoad loadProgress(const QString &path, StudyProgress &progress)
{
    QFile file(path);
    // No file yields the default ProgressLoad, outcome NoFile, with progress untouched.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not damaged: keep it where it is and leave it alone.
        ProgressLoad load;
        load.outcome = ProgressLoad::Unusable;
        load.message = tr("研究の記録 %1 を開けませんでした（%2）。この回の記録は保存されません。")
                               .arg(QDir::toNativeSeparators(path), file.errorString());
        return load;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    file.close();
    // A parse error, or valid JSON whose top level is an array, counts as damage.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return setAside(path, tr("ファイルが壊れています。"));
    std::optional<int> unknownVersion;
    const QString error = progress.fromJson(document.object(), &unknownVersion);
    // An empty string means fromJson accepted the object; any text is its reason and goes into the
    // message.
    if (!error.isEmpty())
        return setAside(path, error);
    ProgressLoad load;
    load.outcome = ProgressLoad::Loaded;
    return load;
}

bool saveProgress(const QString &path, const StudyProgress &progress, QString *error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        *error = tr("フォルダ %1 を作れません。").arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    // QSaveFile replaces path only in commit, so a short write or a failed commit leaves the
    // previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = QJsonDocument(progress.toJson()).toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace sorvex
