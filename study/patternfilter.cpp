// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternfilter.h"

#include "patterntablemodel.h"
#include "record/studyprogress.h"

#include "judge/messagecatalogue.h"
#include "machine/patternindex.h"
#include "review/lookalikes.h"

#include <set>

namespace {

// Full-width letters, digits and blanks match their plain forms: "BIG"
// finds "ＢＩＧ", and a run of blanks of either width finds one blank.
QString searchForm(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace

namespace sorvex {

PatternFilter::PatternFilter(PatternTableModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
    setSortRole(PatternTableModel::SortRole);
    // The text as the list shows it, so that a phrase read there across a
    // line break is found as typed.
    for (int code = 0; code < messageCodeCount; ++code)
        m_searchTexts[code] = searchForm(PatternTableModel::listedText(MessageCode(code)));
    for (ReviewLevel level : {ReviewLevel::ReachMe, ReviewLevel::Family}) {
        std::vector<int> &ranks = m_groupRanks[std::size_t(level)];
        ranks.assign(patternCount, -1);
        const QList<QList<StopPattern>> groups = LookAlikes::window().ambiguousGroups(level);
        for (int rank = 0; rank < groups.size(); ++rank) {
            for (const StopPattern &pattern : groups[rank])
                ranks[std::size_t(patternIndex(pattern))] = rank;
        }
    }
}

template<typename T>
void PatternFilter::update(T &field, const T &value, bool reorders)
{
    if (field == value)
        return;
    field = value;
    m_refiltering = true;
    if (reorders)
        invalidate();
    else
        invalidateFilter();
    m_refiltering = false;
    emit refiltered();
}

void PatternFilter::setLeftIndex(int leftIndex)
{
    update(m_leftIndex, leftIndex);
}

void PatternFilter::setFamily(char letter)
{
    update(m_family, letter);
}

void PatternFilter::setCode(std::optional<MessageCode> code)
{
    update(m_code, code);
}

void PatternFilter::setText(const QString &text)
{
    m_text = text;
    update(m_searchText, searchForm(text));
}

void PatternFilter::setLampOnly(bool lampOnly)
{
    update(m_lampOnly, lampOnly);
}

void PatternFilter::setUnseenOnly(bool unseenOnly)
{
    update(m_unseenOnly, unseenOnly);
}

void PatternFilter::setLookAlikes(std::optional<ReviewLevel> level)
{
    // The order changes with the rows.
    update(m_lookAlikes, level, true);
}

int PatternFilter::groupCount() const
{
    if (!m_lookAlikes)
        return 0;
    const std::vector<int> &ranks = m_groupRanks[std::size_t(*m_lookAlikes)];
    std::set<int> groups;
    for (int row = 0; row < rowCount(); ++row)
        groups.insert(ranks[std::size_t(mapToSource(index(row, 0)).row())]);
    return int(groups.size());
}

bool PatternFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Straight from the judged records rather than through data(): a filter
    // change looks at every one of the 9261 rows.
    const JudgedPattern &judged = m_source->pattern(sourceRow);
    if (m_leftIndex != 0 && judged.pattern.t1 != m_leftIndex)
        return false;
    if (m_family != 0 && codeLetter(judged.code) != m_family)
        return false;
    if (m_code && judged.code != *m_code)
        return false;
    if (m_lampOnly && !judged.isWin())
        return false;
    if (m_unseenOnly && m_source->progress().isSeen(sourceRow))
        return false;
    if (m_lookAlikes && m_groupRanks[std::size_t(*m_lookAlikes)][std::size_t(sourceRow)] < 0)
        return false;
    if (!m_searchText.isEmpty()
        && !m_searchTexts[static_cast<std::size_t>(judged.code)].contains(m_searchText, Qt::CaseInsensitive))
        return false;
    return true;
}

bool PatternFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_lookAlikes) {
        const std::vector<int> &ranks = m_groupRanks[std::size_t(*m_lookAlikes)];
        const int a = ranks[std::size_t(left.row())];
        const int b = ranks[std::size_t(right.row())];
        if (a != b)
            return a < b;
    }
    const int a = left.data(PatternTableModel::SortRole).toInt();
    const int b = right.data(PatternTableModel::SortRole).toInt();
    // Ties keep the pattern order, so a sorted list still reads t1, t2, t3.
    return a != b ? a < b : left.row() < right.row();
}

} // namespace sorvex
