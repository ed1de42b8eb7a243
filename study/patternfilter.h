#pragma once

#include "judge/messagecode.h"
#include "review/reviewlevel.h"

#include <QSortFilterProxyModel>

#include <array>
#include <optional>
#include <vector>

namespace sorvex {

class PatternTableModel;

// The browser's filters over a PatternTableModel; all of them must hold for
// a row to show. Each setter re-filters only when its value changes. The
// look-alike filter keeps only patterns that look like another whose
// answer at a level differs, and sorts each such group together, in the
// order of its first pattern, whatever column sorts within it.
class PatternFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PatternFilter(PatternTableModel *source, QObject *parent = nullptr);

    // 1..21, or 0 for every left index.
    void setLeftIndex(int leftIndex);
    // 'W', 'P', 'U', 'N', or 0 for every family.
    void setFamily(char letter);
    void setCode(std::optional<MessageCode> code);
    // Part of the judgement text as the list shows it, on one line; empty
    // matches all.
    void setText(const QString &text);
    void setLampOnly(bool lampOnly);
    void setUnseenOnly(bool unseenOnly);
    // Nothing lists every pattern.
    void setLookAlikes(std::optional<ReviewLevel> level);

    int leftIndex() const { return m_leftIndex; }
    char family() const { return m_family; }
    std::optional<MessageCode> code() const { return m_code; }
    QString text() const { return m_text; }
    bool lampOnly() const { return m_lampOnly; }
    bool unseenOnly() const { return m_unseenOnly; }
    std::optional<ReviewLevel> lookAlikes() const { return m_lookAlikes; }
    // The look-alike groups the rows shown belong to; 0 without the
    // look-alike filter.
    int groupCount() const;
    // True while a setter re-filters: the rows come and go one range at a
    // time, and a count taken meanwhile is neither the old nor the new.
    bool isRefiltering() const { return m_refiltering; }

signals:
    // A setter has re-filtered every row.
    void refiltered();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // reorders: the value also decides the order of the rows.
    template<typename T>
    void update(T &field, const T &value, bool reorders = false);

    PatternTableModel *m_source;
    int m_leftIndex = 0;
    char m_family = 0;
    std::optional<MessageCode> m_code;
    QString m_text;
    QString m_searchText;
    std::array<QString, messageCodeCount> m_searchTexts;
    bool m_lampOnly = false;
    bool m_unseenOnly = false;
    std::optional<ReviewLevel> m_lookAlikes;
    // By level and pattern index: the place of the pattern's look-alike
    // group among those whose answers differ, or -1.
    std::array<std::vector<int>, reviewLevelCount> m_groupRanks;
    bool m_refiltering = false;
};

} // namespace sorvex
