// The report's own page layout: the markup it reads (the style sheet the report wraps in comment
// markers, classes, entities, markup that is not well formed), how it scales a report wider than
// the page, how it breaks pages (every text on exactly one page, in order, more pages for more
// content or smaller paper), what it paints, and a layout stopped midway.
#include "reports/ReportLayout.h"

#include "reports/ReportBoxes.h"
#include "reports/ReportMarkup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The style sheet sits inside "<!--" and "-->" markers within the style element, and every test
// input starts with it, so the markup reader must find the class rules past those markers; Grille
// makes the table no-wrap and 675px wide.
const QString Styles = QStringLiteral("<html><head><style type=\"text/css\" id=\"KOR_styles\">\n<!--\n"
                                      ".Grille { font-size: 8.0pt; white-space: nowrap; width: 675px; padding: 2px; }\n"
                                      ".Entete { font-size: 12.0pt; font-weight: bold; background: #9F9C85; "
                                      "color: #FFFFFF; }\n"
                                      ".Droite { text-align: right; padding-right: 6px; }\n"
                                      "-->\n</style></head><body>");

// Builds one table: a heading row whose single cell spans both columns, then `count` rows of a
// text cell and a right-aligned amount cell, where `text` takes the row number as %1; rows(2)
// gives the texts "Titre", "Ligne 1", "1 $", "Ligne 2", "2 $".
QString rows(int count, const QString& text = QStringLiteral("Ligne %1"))
{
    QString html = Styles + QStringLiteral("<table border=\"1\" cellspacing=\"0\" class=\"Grille\">"
                                           "<tr><td class=\"Entete\" colspan=\"2\">Titre</td></tr>");
    for (int k = 1; k <= count; ++k)
        html += QStringLiteral("<tr><td>%1</td><td class=\"Droite\">%2 $</td></tr>").arg(text.arg(k)).arg(k);
    return html + QStringLiteral("</table></body></html>");
}

// Texts are gathered page by page from the first, so a comparison with one list checks both that
// no text is lost and that the order carries across page breaks.
QStringList allTexts(const TKORReportLayout& layout)
{
    QStringList texts;
    for (int page = 0; page < layout.PageCount(); ++page)
        texts << layout.PageTexts(page);
    return texts;
}

// The page size in inches, as the paint test below shows by drawing it on an image of 7.5×96 by
// 10×96 pixels at 96 per inch.
const QSizeF Letter(7.5, 10.0);

} // namespace

// Checks the values each declaration turns into: "bold" becomes weight 700, "#FFFFFF" becomes
// white, "nowrap" sets NoWrap, and "padding-right: 6px" becomes 6.0.
TEST(ReportMarkup, ReadsTheStyleSheetInsideItsCommentMarkersAndTheTextAsWritten)
{
    const TKORReportMarkup markup =
        ParseReportMarkup(Styles + QStringLiteral("<table class=\"Grille\"><tr><td>a &amp; b &lt;c&gt;&nbsp;d&#233;"
                                                  "</td></tr></table></body></html>"));
    ASSERT_TRUE(markup.Rules.contains(QStringLiteral("Entete")));
    const TKORReportStyle entete = markup.Rules.value(QStringLiteral("Entete"));
    EXPECT_EQ(entete.FontSizePt, 12.0);
    EXPECT_EQ(entete.FontWeight, 700);
    EXPECT_EQ(entete.Background, QColor(0x9F, 0x9C, 0x85));
    EXPECT_EQ(entete.Color, QColor(Qt::white));
    const TKORReportStyle grille = markup.Rules.value(QStringLiteral("Grille"));
    EXPECT_EQ(grille.WidthPx, 675.0);
    EXPECT_EQ(grille.NoWrap, true);
    EXPECT_EQ(markup.Rules.value(QStringLiteral("Droite")).TextAlign, Qt::AlignRight);
    EXPECT_EQ(markup.Rules.value(QStringLiteral("Droite")).PaddingRightPx, 6.0);

    // Named entities, "&nbsp;" as U+00A0, and decimal and hexadecimal character references are
    // decoded, while an unknown entity is kept exactly as written.
    EXPECT_EQ(allTexts(TKORReportLayout(Styles + QStringLiteral("<p>a &amp; b &lt;c&gt;&nbsp;d&#233; &unknown; "
                                                                  "&#x263A;</p>"),
                                        Letter)),
              QStringList{QStringLiteral("a & b <c>\u00A0dé &unknown; ☺")});
}

// "quatre" and " 5 < 6" come out as one text, because a "<" followed by a space opens no tag and
// stays plain text in the same run.
TEST(ReportMarkup, MarkupThatIsNotWellFormedLosesNoText)
{
    // Cells and rows left open, a stray end tag, an unknown element, a "<" that opens no tag, an
    // unclosed comment at the very end.
    const QString html = QStringLiteral("<table><tr><td>un<td>deux</table></td><tr><td>trois</tr></table>"
                                        "<inconnu attr=x>quatre</inconnu> 5 < 6 <ul><li>sept<li>huit</ul><!-- fin");
    const QStringList texts = allTexts(TKORReportLayout(html, Letter));
    // Joining with '|' makes a lost, split or merged text show up as a single failing string.
    EXPECT_EQ(texts.join(u'|'), QStringLiteral("un|deux|trois|quatre 5 < 6|sept|huit"));
}

// The first cell spans three rows, so it holds column 0 in rows 2 and 3 and their cells start at
// column 1, even the colspan cell of row 3; row 4 is past the span and starts again at 0.
TEST(ReportBoxes, CellsBesideARowSpanTakeTheNextFreeColumn)
{
    const TKORReportMarkup markup = ParseReportMarkup(QStringLiteral(
        "<table><tr><td rowspan=\"3\">Projet</td><td>a</td><td>1</td></tr><tr><td>b</td><td>2</td></tr>"
        "<tr><td colspan=\"2\">c</td></tr><tr><td>d</td><td>e</td><td>4</td></tr></table>"));
    // A default Fonts object is enough here, because the check is about the grid positions and not
    // about sizes.
    KORReportBoxes::Fonts fonts;
    const KORReportBoxes::Flow flow = KORReportBoxes::BuildBoxes(markup, fonts);
    ASSERT_EQ(flow.size(), 1u);
    const KORReportBoxes::Box& table = *flow.front();
    EXPECT_EQ(table.Columns, 3);
    // Each row's list of cell columns is collected so that the whole grid can be compared in one
    // expectation.
    std::vector<std::vector<int>> columns;
    for (const KORReportBoxes::Row& row : table.Rows) {
        columns.emplace_back();
        for (const KORReportBoxes::Cell& cell : row.Cells)
            columns.back().push_back(cell.Column);
    }
    EXPECT_EQ(columns, (std::vector<std::vector<int>>{{0, 1, 2}, {1, 2}, {1}, {0, 1, 2}}));
    // Every text once, in the order written.
    EXPECT_EQ(allTexts(TKORReportLayout(QStringLiteral("<table border=\"1\"><tr><td rowspan=\"2\">Projet</td>"
                                                       "<td>a</td></tr><tr><td>b</td></tr></table>"),
                                        Letter)),
              (QStringList{QStringLiteral("Projet"), QStringLiteral("a"), QStringLiteral("b")}));
}

// The table is no-wrap and 675px wide, and three short rows fit on a 7.5 in page, so the scale
// stays exactly 1.
TEST(ReportLayout, ScalesAReportWiderThanThePageAndOnlyThen)
{
    EXPECT_DOUBLE_EQ(TKORReportLayout(rows(3), Letter).Scale(), 1.0);
    // A text that keeps to one line and is wider than the page makes the whole report smaller.
    const TKORReportLayout wide(rows(3, QStringLiteral("%1 ") + QString(400, u'x')), Letter);
    EXPECT_LT(wide.Scale(), 0.6);
    EXPECT_GT(wide.Scale(), 0.0);
    // A text that may wrap does not.
    const QString wraps = Styles + QStringLiteral("<p>") + QStringLiteral("mot ").repeated(400) + QStringLiteral("</p>");
    const TKORReportLayout wrapped(wraps, Letter);
    EXPECT_DOUBLE_EQ(wrapped.Scale(), 1.0);
    // More than five texts on the first page shows the paragraph was broken into separate lines
    // rather than shrunk.
    EXPECT_GT(wrapped.PageTexts(0).size(), 5);
}

TEST(ReportLayout, EveryTextIsOnOnePageInOrderAndPagesFollowTheContent)
{
    // 801 texts are expected: the heading, then each row's text followed by its amount.
    QStringList expected{QStringLiteral("Titre")};
    for (int k = 1; k <= 400; ++k)
        expected << QStringLiteral("Ligne %1").arg(k) << QStringLiteral("%1 $").arg(k);
    const TKORReportLayout letter(rows(400), Letter);
    EXPECT_EQ(allTexts(letter), expected);
    EXPECT_GT(letter.PageCount(), 3);

    const TKORReportLayout half(rows(400), QSizeF(7.5, 5.0));
    EXPECT_EQ(allTexts(half), expected);
    // With integer division the bound is strict: if Letter takes 4 pages, the half-height page
    // must take more than 6.
    EXPECT_GT(half.PageCount(), letter.PageCount() * 3 / 2);
    EXPECT_GT(TKORReportLayout(rows(800), Letter).PageCount(), letter.PageCount() * 3 / 2);
    // An empty document still makes one page, so page 0 always exists.
    EXPECT_EQ(TKORReportLayout(QString(), Letter).PageCount(), 1);
}

TEST(ReportLayout, PaintsTheCellBackgroundsTheTextsAndThePageNumber)
{
    const TKORReportLayout layout(rows(3), Letter);
    QImage page(int(7.5 * 96), int(10 * 96), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        layout.PaintPage(painter, 0, 96);
    }
    // Pixels are counted three ways: those exactly the heading background, those dark enough for
    // text (lightness under 80) above the last 40 rows, and those dark in the last 40 rows, where
    // the page number is drawn.
    int heading = 0, dark = 0, darkAtFoot = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            heading += c == QColor(0x9F, 0x9C, 0x85);
            if (c.lightness() < 80)
                (y > page.height() - 40 ? darkAtFoot : dark) += 1;
        }
    EXPECT_GT(heading, 500);
    EXPECT_GT(dark, 80);
    EXPECT_GT(darkAtFoot, 20); // "Page 1 de 1"
}

TEST(ReportLayout, ALayoutStoppedMidwayIsIncomplete)
{
    int asked = 0;
    const QString html = rows(10) + rows(10);
    // The callback returns true on its first call (1 < 2) and false on its second (2 < 2), so the
    // layout is stopped partway; with a callback that always says yes, the same input completes.
    const TKORReportLayout stopped(html, Letter, 700.0, [&] { return ++asked < 2; });
    EXPECT_FALSE(stopped.IsComplete());
    EXPECT_TRUE(TKORReportLayout(html, Letter, 700.0, [] { return true; }).IsComplete());
}
