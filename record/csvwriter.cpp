/*
 * Turns a table of strings into CSV bytes and writes them to disk, or builds such a table from a
 * Qt item model. csvBytes quotes a field only when it has to. writeCsvFile runs csvBytes inside a
 * QSaveFile and turns any failure at open, write or commit into one user sentence. modelRows gives
 * a header row followed by one row per model row, the shape the other two take.
 */
#include "csvwriter.h"

#include "faultreason.h"

#include <cerrno>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace sorvex {

namespace {

QString field(QString text)
{
    // CR LF inside a cell becomes LF first, so "a\r\nb" is written as "a\nb" within quotes; a lone
    // CR still forces quoting.
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Doubling each quote keeps it literal inside the quoted field: say "hi" becomes "say ""hi""".
    text.replace(QLatin1StringView("\""), QLatin1StringView("\"\""));
    return u'"' + text + u'"';
}

} // namespace

QByteArray csvBytes(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList fields;
        for (const QString &cell : row)
            fields.append(field(cell));
        text += fields.join(u',') + QLatin1StringView("\r\n");
    }
    // The mark is added even for no rows, so an empty table still gives three bytes.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool writeCsvFile(const QString &path, const QList<QStringList> &rows, QString *error)
{
    // Writes through `error` on every failure, so callers must pass a non-null pointer.
    const auto fail = [&](const QString &reason) {
        *error = QCoreApplication::translate("sorvex::Csv", "%1 に書き出せませんでした。\n%2")
                         .arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    // Qt's own reason is English, and for a full disk often only "Unknown
    // error": the C library's error number, read at once, says more.
    const auto reason = [](const QSaveFile &file) {
        // Read first, before any other call can change it; when the step left it at 0, the Qt
        // error kind is used instead.
        const int number = errno;
        return number ? systemErrorReason(number) : fileErrorReason(file.error());
    };
    QSaveFile file(path);
    // Cleared before each step so that a number left over from earlier work is not blamed on this
    // step.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason(file));
    const QByteArray bytes = csvBytes(rows);
    errno = 0;
    // A short write counts as a failure as well as an error.
    if (file.write(bytes) != bytes.size()) {
        // The temporary file goes with `file`; the target is never touched.
        return fail(reason(file));
    }
    errno = 0;
    // Only here does the temporary file replace the target.
    if (!file.commit())
        return fail(reason(file));
    return true;
}

QList<QStringList> modelRows(const QAbstractItemModel &model, int textRole, const QList<int> &columns)
{
    QList<QStringList> rows;
    QStringList header;
    for (int column : columns)
        header.append(model.headerData(column, Qt::Horizontal).toString());
    rows.append(header);
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column : columns) {
            const QModelIndex index = model.index(row, column);
            const QVariant full = index.data(textRole);
            // An invalid variant means the model has nothing for textRole in that cell; a valid
            // but empty string is kept as it is.
            cells.append(full.isValid() ? full.toString() : index.data().toString());
        }
        rows.append(cells);
    }
    return rows;
}

} // namespace sorvex
