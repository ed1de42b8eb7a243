// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressimport.h"

#include "causenames.h"
#include "faultreason.h"
#include "recordconnection.h"
#include "recordwriter.h"
#include "setaside.h"

#include "judge/subtables.h"
#include "machine/patternindex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cerrno>
#include <limits>

namespace sorvex {

namespace {

using namespace Qt::StringLiterals;

// The context its texts are translated in.
struct Texts
{
    // Gives Texts::tr the context sorvex::ProgressImport for every message here.
    Q_DECLARE_TR_FUNCTIONS(sorvex::ProgressImport)
};

// A whole number in 0 ..= the largest int, as JSON holds numbers as doubles.
std::optional<int> count(const QJsonValue &value)
{
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > std::numeric_limits<int>::max() || number != int(number))
        return std::nullopt;
    return int(number);
}

std::optional<EarlierProgress::Judgement> readJudgement(const QJsonValue &value)
{
    const QJsonObject entry = value.toObject();
    const QJsonArray indices = entry.value("pattern"_L1).toArray();
    EarlierProgress::Judgement judgement;
    judgement.time = QDateTime::fromString(entry.value("time"_L1).toString(), Qt::ISODateWithMs);
    // The time must be ISO 8601 with milliseconds and the pattern exactly three entries; the reads
    // above give empty values for a non-object, so checking isObject afterwards is enough.
    if (!value.isObject() || !judgement.time.isValid() || indices.size() != 3)
        return std::nullopt;
    judgement.pattern = {indices[0].toInt(), indices[1].toInt(), indices[2].toInt()};
    const std::optional<JudgementCause> cause = parseCauseName(entry.value("cause"_L1).toString());
    // An unknown cause name or a pattern isValidPattern refuses makes the whole entry unreadable.
    if (!cause || !isValidPattern(judgement.pattern))
        return std::nullopt;
    judgement.cause = *cause;
    const QJsonValue order = entry.value("stopOrder"_L1);
    // An entry without stopOrder is kept with an empty stop order.
    if (order.isUndefined())
        return judgement;
    QString digits;
    // The reels are joined into digits for parseStopOrder, e.g. [3, 1, 2] becomes "312"; an entry
    // that is not a whole number becomes 0.
    for (const QJsonValue &reel : order.toArray())
        digits += QString::number(reel.toInt(0));
    const std::optional<QList<int>> stopOrder = parseStopOrder(digits);
    // A stopOrder that is present but not an array, or whose digits parseStopOrder refuses, makes
    // the entry unreadable.
    if (!order.isArray() || !stopOrder)
        return std::nullopt;
    judgement.stopOrder = *stopOrder;
    return judgement;
}

QString readHistory(const QJsonValue &value, EarlierProgress &progress)
{
    if (!value.isArray())
        return Texts::tr("履歴が読めません。");
    const QJsonArray history = value.toArray();
    // The file lists the newest first.
    for (qsizetype i = history.size() - 1; i >= 0; --i) {
        const std::optional<EarlierProgress::Judgement> judgement = readJudgement(history[i]);
        if (!judgement)
            return Texts::tr("履歴に読めない項目があります。");
        progress.history.push_back(*judgement);
    }
    return {};
}

QString readTimesShown(const QJsonValue &value, EarlierProgress &progress)
{
    const QJsonArray shown = value.toArray();
    // One whole, non-negative count per pattern index, exactly patternCount of them.
    if (!value.isArray() || shown.size() != patternCount)
        return Texts::tr("出目ごとの表示回数が %1 個そろっていません。").arg(patternCount);
    for (const QJsonValue &times : shown) {
        const std::optional<int> number = count(times);
        if (!number)
            return Texts::tr("出目の表示回数に正しくない値があります。");
        progress.timesShown.push_back(*number);
    }
    return {};
}

QString readQuizTallies(const QJsonValue &value, EarlierProgress &progress)
{
    // Files from before the quiz have none.
    if (value.isUndefined())
        return {};
    // Unlike a missing quiz, one that is present but not an object is an error.
    const QJsonObject quiz = value.toObject();
    if (!value.isObject())
        return Texts::tr("クイズの成績が読めません。");
    for (auto it = quiz.begin(); it != quiz.end(); ++it) {
        const std::optional<MessageCode> code = parseMessageCode(it.key().toStdString());
        const QJsonArray pair = it.value().toArray();
        const std::optional<int> asked = count(pair.at(0));
        const std::optional<int> right = count(pair.at(1));
        // Each key must name a message code and each value be an [asked, right] pair with right at
        // most asked: [10, 7] is kept, [3, 5] refuses the file.
        if (!code || pair.size() != 2 || !asked || !right || *right > *asked)
            return Texts::tr("クイズの成績に読めない項目があります。");
        progress.quizTallies[*code] = {*asked, *right};
    }
    return {};
}

bool store(RecordConnection &connection, RecordWriter &writer, const EarlierProgress &progress)
{
    // Any false return below destroys the transaction uncommitted, so the record gains none of the
    // import.
    WriteTransaction transaction(connection);
    if (!transaction.isActive())
        return false;
    // How often each pattern was shown in the history: the file's counts
    // include them, so only the rest is added to what the history counts.
    std::vector<int> inHistory(patternCount, 0);
    for (const EarlierProgress::Judgement &judgement : progress.history) {
        JudgementEvent event;
        event.time = judgement.time;
        event.pattern = judgement.pattern;
        event.code = cellCode(judgement.pattern.t1, judgement.pattern.t2, judgement.pattern.t3);
        event.cause = judgement.cause;
        event.stopOrder = judgement.stopOrder;
        const std::optional<qint64> sequence = writer.nextSequence();
        // Each judgement takes the writer's next sequence number and also counts as one showing of
        // its pattern at its time.
        if (!sequence || !writer.insertJudgement(event, sequence) || !writer.countShown(event.pattern, event.time))
            return false;
        ++inHistory[patternIndex(event.pattern)];
    }
    for (int index = 0; index < patternCount; ++index) {
        // The file's count already includes the history's showings, so only the difference is
        // added, with no time: a count of 5 with 2 in the history adds 3; a count below the
        // history's adds nothing.
        const int rest = progress.timesShown[index] - inHistory[index];
        if (rest > 0 && !writer.addShown(index, rest, QDateTime()))
            return false;
    }
    for (const auto &[code, tally] : progress.quizTallies) {
        if (!writer.addTally(code, tally.asked, tally.right))
            return false;
    }
    // The progress_imported row is what importProgressFile checks to never import twice; written
    // in the same transaction, it exists only if the whole import committed.
    return writer.setInfo(u"progress_imported"_s, recordTimeText(QDateTime::currentDateTimeUtc()))
            && transaction.commit();
}

} // namespace

std::variant<EarlierProgress, QString> readEarlierProgress(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return Texts::tr("ファイルが壊れています。");
    const QJsonObject root = document.object();
    if (root.value("format"_L1).toString() != "sorvex-study-progress"_L1)
        return Texts::tr("研究の記録ではありません。");
    const QJsonValue version = root.value("version"_L1);
    // A missing or non-integer version reads as -1 and, like any version but 1, is refused,
    // quoting whatever the file gave.
    if (version.toInt(-1) != 1)
        return Texts::tr("この版の Sorvex が知らない形式（版 %1）です。").arg(version.toVariant().toString());
    EarlierProgress progress;
    // All three readers run before any message is looked at; the first non-empty one in this order
    // is returned, times shown before history before quiz.
    for (const QString &error :
         {readTimesShown(root.value("timesShown"_L1), progress), readHistory(root.value("history"_L1), progress),
          readQuizTallies(root.value("quiz"_L1), progress)}) {
        if (!error.isEmpty())
            return error;
    }
    return progress;
}

ProgressImport importProgressFile(RecordConnection &connection, RecordWriter &writer, const QString &path, bool onDisk)
{
    ProgressImport import;
    QFile file(path);
    // No file, or a record already marked progress_imported, returns an empty ProgressImport:
    // nothing to tell the player.
    if (!file.exists()
        || connection.value(u"SELECT count(*) FROM record_info WHERE name = 'progress_imported'"_s).value_or(0).toInt())
        return import;
    const QString shownPath = QDir::toNativeSeparators(path);
    // errno is cleared so a value left by earlier calls is not taken for this open's reason; with
    // none set, QFile's error gives it.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not damaged: left where it is, for the next start.
        import.problem = Texts::tr("これまでの研究の記録 %1 を開けませんでした（%2）。")
                                 .arg(shownPath, errno ? systemErrorReason(errno) : fileErrorReason(file.error()));
        return import;
    }
    const std::variant<EarlierProgress, QString> read = readEarlierProgress(file.readAll());
    file.close();
    if (const QString *error = std::get_if<QString>(&read)) {
        // An unusable file is renamed with the set-aside tag; if even that fails, the message only
        // says why it could not be read.
        const SetAside aside = moveAside(path, "set-aside"_L1);
        import.problem = aside
                ? Texts::tr("これまでの研究の記録 %1 を読めませんでした。%2\nファイルは %3 として残します。")
                          .arg(shownPath, *error, QDir::toNativeSeparators(aside.path))
                : Texts::tr("これまでの研究の記録 %1 を読めませんでした。%2").arg(shownPath, *error);
        return import;
    }
    // After a failed store the transaction was rolled back and no mark was written, so the file
    // stays and a later call tries again.
    if (!store(connection, writer, std::get<EarlierProgress>(read))) {
        import.problem
                = Texts::tr(
                          "これまでの研究の記録 %1 を新しい記録に移せませんでした（%2）。ファイルはそのまま残します。")
                          .arg(shownPath, sqliteErrorReason(connection.lastResultCode()));
        return import;
    }
    // A record that is not saved keeps the file in place, so a later run that saves can still take
    // it in.
    if (!onDisk) {
        import.note = Texts::tr("これまでの研究の記録 %1 "
                                "を読み込みました。この回の記録は保存されないため、ファイルはそのまま残します。")
                              .arg(shownPath);
        return import;
    }
    // The record is already marked, so a failed rename still counts as imported and only changes
    // the note.
    const SetAside aside = moveAside(path, "imported"_L1);
    import.note = aside
            ? Texts::tr("これまでの研究の記録 %1 を新しい記録に移しました。元のファイルは %2 として残してあります。")
                      .arg(shownPath, QDir::toNativeSeparators(aside.path))
            : Texts::tr("これまでの研究の記録 %1 "
                        "を新しい記録に移しました。元のファイルは名前を変えられなかった（%"
                        "2）ため、そのまま残してあります。")
                      .arg(shownPath, systemErrorReason(aside.errorNumber));
    return import;
}

} // namespace sorvex
