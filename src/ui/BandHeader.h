#pragma once
// TBandHeader: the band captions above a grid's column headers ("Bâtiment", "Économies d'énergie",
// ...). Each band is a caption label spanning the shown columns of its band, kept in line with the
// columns as they are resized, hidden or scrolled. The grid keeps its own column headers beneath;
// TBandSectionsHeader, its column header, keeps a column that is alone in its band wide enough for the
// band's caption on the two lines the bands have.
#include <QHeaderView>
#include <QWidget>
#include <functional>

class QLabel;
class QTreeView;

class TBandHeader : public QWidget
{
    Q_OBJECT
public:
    // `bandOf` gives the caption of a column's band (logical column number).
    TBandHeader(QTreeView* view, std::function<QString(int)> bandOf, QWidget* parent = nullptr);

    // Lays the captions out again over the columns shown now.
    void Relayout();
    // The caption labels, left to right.
    QList<QLabel*> Bands() const { return m_labels; }

    // The width a band needs for `caption` in `font` (bold) on at most two lines, its frame included.
    static int TwoLineWidth(const QFont& font, const QString& caption);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRelayout();

    QTreeView* m_view;
    std::function<QString(int)> m_bandOf;
    QList<QLabel*> m_labels;
    bool m_pending = false;
};

class TBandSectionsHeader : public QHeaderView
{
    Q_OBJECT
public:
    // `bandOf` as for TBandHeader.
    TBandSectionsHeader(std::function<QString(int)> bandOf, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logical) const override;

private:
    // True when no other shown column shares the band of column `logical`.
    bool aloneInBand(int logical) const;

    std::function<QString(int)> m_bandOf;
};
