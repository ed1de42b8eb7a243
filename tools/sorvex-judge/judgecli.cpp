// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "judgecli.h"

#include "judge/judgementobjects.h"
#include "judge/messagecatalogue.h"
#include "machine/judgedpattern.h"
#include "platform/core/controlescape.h"

#include <QString>
#include <QStringList>

#include <charconv>
#include <optional>

namespace sorvex {

namespace {

// The 9261 rows of --all are every combination of three indices from 1 to 21 (21 × 21 × 21).
constexpr const char *usage =
        R"(Usage: sorvex-judge T1 T2 T3
       sorvex-judge --all
       sorvex-judge --help
       sorvex-judge --version

Judges a stop pattern of the machine, given as the top-row indices (1 to 21)
of the left, middle and right reel, for a three-medal bet pressed left,
middle, right.

  T1 T2 T3   Print the judgement text, one line per text line, then the
             message code and, for a pattern that confirms a bonus, the win
             mark: for example "W9 WIN".
  --all      Print every one of the 9261 stop patterns, one per line, ordered
             by T1, T2, T3, with these tab-separated columns:
               1-3  T1, T2, T3
               4    message code (W1-W13, P1-P6, U1-U14, N1-N9)
               5    win mark: WIN, or empty
               6    judgement text, each line break written as the two
                    characters \n
               7-9  the left, middle and right reel's top, middle and bottom
                    rows, comma-separated symbol names
               10   the paying pay lines as line:win pairs, comma-separated
                    (lines: middle, top, bottom, falling, rising; wins:
                    sevens, plums, submersible-plum, replays, torpedoes),
                    or empty
  -h, --help     Show this help.
  -v, --version  Show the version.

Exit status: 0 on success, 1 when the output cannot be written, 2 on bad
usage.
)";

std::string utf8(const QString &text)
{
    // QString::toStdString converts to UTF-8, which is what the header promises for out and err.
    return text.toStdString();
}

std::string escapedLineBreaks(const QString &text)
{
    QString escaped = text;
    // Each CR LF pair becomes the two characters backslash and n, the same separator printOne
    // splits on, so a judgement text stays inside one tab-separated row.
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    return utf8(escaped);
}

std::string reelRows(const JudgedPattern &judged, Reel reel)
{
    std::string rows;
    // The pattern's window holds one column per reel, indexed by the reel's value; its symbol
    // names are joined with commas.
    for (Symbol symbol : judged.window[static_cast<std::size_t>(reel)]) {
        if (!rows.empty())
            rows += ',';
        rows += symbolId(symbol);
    }
    return rows;
}

std::string payLineWins(const JudgedPattern &judged)
{
    // Stays empty when no line pays, which leaves column 10 empty.
    std::string wins;
    for (const PayLineWin &win : judged.payingLines) {
        if (!wins.empty())
            wins += ',';
        wins += win.payLine->name;
        wins += ':';
        wins += lineWinName(win.win);
    }
    return wins;
}

void printAll(std::ostream &out)
{
    std::string table;
    // The whole table is built in memory and written once; the reserve allows about 160 bytes for
    // each of the stopCount cubed rows.
    table.reserve(std::size_t(stopCount * stopCount * stopCount) * 160);
    // Nesting T1 outermost yields the T1, T2, T3 order the usage text promises.
    for (int t1 = 1; t1 <= stopCount; ++t1) {
        for (int t2 = 1; t2 <= stopCount; ++t2) {
            for (int t3 = 1; t3 <= stopCount; ++t3) {
                const JudgedPattern judged = judgePattern({t1, t2, t3});
                for (int index : {t1, t2, t3}) {
                    table += std::to_string(index);
                    table += '\t';
                }
                table += codeName(judged.code);
                table += '\t';
                table += utf8(judged.winMark());
                table += '\t';
                table += escapedLineBreaks(judged.text());
                for (Reel reel : allReels) {
                    table += '\t';
                    table += reelRows(judged, reel);
                }
                table += '\t';
                table += payLineWins(judged);
                table += '\n';
            }
        }
    }
    out << table;
}

std::optional<int> parseInteger(const std::string &text)
{
    std::string_view digits = text;
    // std::from_chars rejects a leading plus, so it is dropped here first: "+07" parses as 7.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty input, overflow beyond int and trailing characters all give no value; a negative
    // number parses and is left for the caller's range check.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

bool looksLikeInteger(const std::string &text)
{
    std::string_view digits = text;
    // Only the shape is checked, so "-5" counts as an integer and is not taken for an option,
    // while "--5" does not.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

int usageError(std::ostream &err, const std::string &problem)
{
    err << "sorvex-judge: " << problem << " (try --help)\n";
    // Exit status 2 is returned so a caller can pass it straight back.
    return 2;
}

// An argument as quoted back in an error line: a long one is cut short, at a
// character boundary, and its control characters are escaped, so that an
// argument cannot clear or retitle the terminal the error goes to.
std::string quoted(const std::string &argument)
{
    constexpr qsizetype longest = 40;
    const QString text = QString::fromStdString(argument);
    if (text.size() <= longest)
        return utf8(escapeControlCharacters(text));
    // The limit counts UTF-16 units; when the 40th unit is a high surrogate the cut moves to 39 so
    // a surrogate pair is not split.
    const qsizetype cut = text.at(longest - 1).isHighSurrogate() ? longest - 1 : longest;
    return utf8(escapeControlCharacters(QStringView(text).left(cut))) + "…";
}

// Judges the pattern through the same object protocol the main window uses.
void printOne(std::ostream &out, const StopPattern &pattern)
{
    JudgementObjects objects;
    // The object is chosen by the left index; the middle and right indices are set on it before
    // yaku() is called, and yakumei and tamaya are read only after that call.
    JudgementObject *object = objects.object(pattern.t1);
    object->r2jyoudan = static_cast<qint16>(pattern.t2);
    object->r3jyoudan = static_cast<qint16>(pattern.t3);
    object->yaku();
    for (const QString &line : object->yakumei.split(QStringLiteral("\r\n")))
        out << utf8(line) << '\n';
    out << codeName(judgePattern(pattern).code);
    // The mark is printed only when tamaya equals winMarkText, giving output such as "W9 WIN".
    if (object->tamaya == winMarkText)
        out << ' ' << utf8(object->tamaya);
    out << '\n';
}

int runCommand(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    // Help and version are looked for in every position first, so "1 --help" prints help rather
    // than a usage error.
    for (const std::string &argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            out << usage;
            return 0;
        }
        if (argument == "--version" || argument == "-v") {
            out << "sorvex-judge " SORVEX_VERSION "\n";
            return 0;
        }
    }
    for (const std::string &argument : arguments) {
        // A lone "-" and negative numbers pass here; they fail later as a non-integer or as out of
        // range.
        if (argument.size() > 1 && argument.front() == '-' && argument != "--all" && !looksLikeInteger(argument))
            return usageError(err, "unknown option '" + quoted(argument) + "'");
    }
    // --all is recognised only as the first argument; "1 --all" passes the option check and then
    // fails the count of three.
    if (!arguments.empty() && arguments.front() == "--all") {
        if (arguments.size() != 1)
            return usageError(err, "--all takes no further arguments");
        printAll(out);
        return 0;
    }
    if (arguments.size() != 3) {
        return usageError(err,
                          "expected three top-row indices T1 T2 T3, got " + std::to_string(arguments.size())
                                  + (arguments.size() == 1 ? " argument" : " arguments"));
    }

    int indices[3] = {};
    constexpr const char *reelNames[3] = {"T1 (left reel)", "T2 (middle reel)", "T3 (right reel)"};
    for (int i = 0; i < 3; ++i) {
        // The shape check comes first so that text such as "abc" is reported as not an integer,
        // while "99999999999" overflows in parseInteger and is reported as outside the range.
        if (!looksLikeInteger(arguments[i]))
            return usageError(err, std::string(reelNames[i]) + " '" + quoted(arguments[i]) + "' is not an integer");
        const std::optional<int> value = parseInteger(arguments[i]);
        if (!value || *value < 1 || *value > stopCount)
            return usageError(err, std::string(reelNames[i]) + " " + quoted(arguments[i]) + " is outside 1 to 21");
        indices[i] = *value;
    }
    printOne(out, {indices[0], indices[1], indices[2]});
    return 0;
}

} // namespace

int runJudgeCli(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    const int status = runCommand(arguments, out, err);
    // Output that never arrived is a failure, not a success: a full disk, a
    // closed output.
    out.flush();
    // A write failure turns any status, including 0 or 2, into 1.
    if (!out) {
        err << "sorvex-judge: cannot write the output\n";
        return 1;
    }
    return status;
}

} // namespace sorvex
