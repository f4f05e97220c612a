/*
 * Parses the HTML the report generator writes into a tree of TKORReportNode under markup.Body, and
 * its style elements into per-class styles in markup.Rules. Parser scans the text once: runs of
 * text become text nodes, and tags become element nodes under the innermost open element. A stack
 * of open elements, with Body always at the bottom, decides where each node goes and closes the
 * elements whose end tag may be left out. Entities are decoded in text and attribute values.
 * ParseReportDeclarations reads the few CSS properties the styles use, and MergeFrom overlays one
 * style on another.
 */
#include "reports/ReportMarkup.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\t' || c == u'\r' || c == u'\f';
}

QString decodeEntities(QStringView text)
{
    // Text without '&' is returned unchanged, with no scan.
    if (!text.contains(u'&'))
        return text.toString();
    static const QHash<QString, QChar> named = {
        {QStringLiteral("lt"), u'<'},   {QStringLiteral("gt"), u'>'},   {QStringLiteral("amp"), u'&'},
        {QStringLiteral("quot"), u'"'}, {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0x00A0)},
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype end = c == u'&' ? text.indexOf(u';', i) : -1;
        // An '&' with no ';' within ten characters stays literal; in '&amp;' the ';' is four
        // characters on.
        if (end < 0 || end - i > 10) {
            out += c;
            continue;
        }
        const QStringView name = text.mid(i + 1, end - i - 1);
        bool ok = false;
        char32_t code = 0;
        if (name.startsWith(u"#x") || name.startsWith(u"#X"))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(u'#'))
            code = name.mid(1).toUInt(&ok, 10);
        // A numeric reference must give a code point from 1 to 0x10FFFF ('&#65;' gives 'A');
        // otherwise the name is looked up among the named entities, and an unknown one leaves the
        // '&' as text, with scanning going on right after it.
        if (ok && code > 0 && code <= 0x10FFFF) {
            out += QString::fromUcs4(&code, 1);
            i = end;
        } else if (const auto it = named.constFind(name.toString()); it != named.cend()) {
            out += *it;
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

// Reads a CSS length in pixels: a px value as is, a pt value times 96/72 (12pt gives 16), a bare
// number as pixels; any other unit or text gives nothing.
std::optional<double> lengthPx(QStringView value)
{
    value = value.trimmed();
    bool ok = false;
    if (value.endsWith(u"px")) {
        const double v = value.chopped(2).toDouble(&ok);
        return ok ? std::optional(v) : std::nullopt;
    }
    if (value.endsWith(u"pt")) {
        const double v = value.chopped(2).toDouble(&ok);
        return ok ? std::optional(v * 96.0 / 72.0) : std::nullopt;
    }
    const double v = value.toDouble(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

// "<!-- … -->" and "/* … */" are not part of the rules.
QString withoutComments(QString css)
{
    // Only the markers go, so rules written inside an HTML comment are still read; block comments
    // go whole, matched as short as possible so two comments do not swallow the rules between
    // them.
    css.remove(QStringLiteral("<!--"));
    css.remove(QStringLiteral("-->"));
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"),
                                          QRegularExpression::DotMatchesEverythingOption);
    css.remove(block);
    return css;
}

// Reads each 'selectors { declarations }' block. Only class selectors, stored without their dot,
// and body are kept, so element selectors and compound ones such as td.name are dropped. A later
// block for the same class merges over the earlier one.
void parseStyleSheet(const QString& css, QHash<QString, TKORReportStyle>& rules)
{
    const QString text = withoutComments(css);
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'{', pos);
        // Stops at the first block with no '{' or no closing '}'.
        if (open < 0)
            return;
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            return;
        const TKORReportStyle style = ParseReportDeclarations(QStringView(text).mid(open + 1, close - open - 1));
        for (QStringView selector : QStringView(text).mid(pos, open - pos).split(u',')) {
            selector = selector.trimmed();
            if (selector.startsWith(u'.'))
                rules[selector.mid(1).toString()].MergeFrom(style);
            else if (selector.compare(u"body", Qt::CaseInsensitive) == 0)
                rules[QStringLiteral("body")].MergeFrom(style);
        }
        pos = close + 1;
    }
}

// Elements without content: they are added to the tree but never pushed on the open stack, so an
// end tag for one finds nothing and is ignored.
const QSet<QString>& voidElements()
{
    static const QSet<QString> names = {QStringLiteral("br"),   QStringLiteral("hr"),   QStringLiteral("img"),
                                        QStringLiteral("col"),  QStringLiteral("meta"), QStringLiteral("link"),
                                        QStringLiteral("input"), QStringLiteral("base")};
    return names;
}

class Parser
{
public:
    Parser(const QString& html, TKORReportMarkup& markup) : m_html(html), m_markup(markup)
    {
        // Body is the root and stays at the stack's bottom: openIndex never looks at index 0, so
        // no end tag or implied end can pop it.
        m_markup.Body.Tag = QStringLiteral("body");
        m_open.push_back(&m_markup.Body);
    }

    void Run()
    {
        const qsizetype n = m_html.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype lt = m_html.indexOf(u'<', i);
            const qsizetype textEnd = lt < 0 ? n : lt;
            if (textEnd > i)
                addText(QStringView(m_html).mid(i, textEnd - i));
            if (lt < 0)
                break;
            i = readTag(lt);
        }
    }

private:
    // Reads the markup that starts at `lt`; returns the position after it.
    qsizetype readTag(qsizetype lt)
    {
        const QStringView rest = QStringView(m_html).mid(lt);
        // Comments, doctype and processing instructions produce nothing; an unterminated one
        // consumes the rest of the input.
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = m_html.indexOf(QStringLiteral("-->"), lt + 4);
            return end < 0 ? m_html.size() : end + 3;
        }
        if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) {
            const qsizetype end = m_html.indexOf(u'>', lt);
            return end < 0 ? m_html.size() : end + 1;
        }
        const bool closing = rest.startsWith(u"</");
        qsizetype i = lt + (closing ? 2 : 1);
        const qsizetype nameStart = i;
        while (i < m_html.size() && (m_html[i].isLetterOrNumber()))
            ++i;
        // In 'a < b' the '<' is kept as text and scanning resumes right after it.
        if (i == nameStart) {
            // A "<" that opens no tag is text.
            addText(QStringView(m_html).mid(lt, 1));
            return lt + 1;
        }
        const QString name = m_html.mid(nameStart, i - nameStart).toLower();
        std::vector<std::pair<QString, QString>> attributes;
        i = readAttributes(i, attributes);
        if (closing) {
            close(name);
            return i;
        }
        // The raw content of these elements is skipped up to their end tag; only a style's content
        // is used, as the style sheet, and a title's text is dropped.
        if (name == u"style" || name == u"script" || name == u"title") {
            const qsizetype end = m_html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            const qsizetype stop = end < 0 ? m_html.size() : end;
            if (name == u"style")
                parseStyleSheet(m_html.mid(i, stop - i), m_markup.Rules);
            if (end < 0)
                return m_html.size();
            const qsizetype gt = m_html.indexOf(u'>', end);
            return gt < 0 ? m_html.size() : gt + 1;
        }
        // These tags make no node: their content goes straight under Body and their attributes are
        // dropped.
        if (name == u"html" || name == u"head" || name == u"body")
            return i;
        open(name, std::move(attributes));
        return i;
    }

    // Reads attributes up to the end of the tag; returns the position after its ">".
    qsizetype readAttributes(qsizetype i, std::vector<std::pair<QString, QString>>& attributes)
    {
        const qsizetype n = m_html.size();
        while (i < n) {
            while (i < n && isSpace(m_html[i]))
                ++i;
            if (i >= n)
                break;
            if (m_html[i] == u'>')
                return i + 1;
            // A '/' inside a tag, as in '<br/>', is skipped.
            if (m_html[i] == u'/') {
                ++i;
                continue;
            }
            const qsizetype nameStart = i;
            while (i < n && !isSpace(m_html[i]) && m_html[i] != u'=' && m_html[i] != u'>' && m_html[i] != u'/')
                ++i;
            const QString name = m_html.mid(nameStart, i - nameStart).toLower();
            while (i < n && isSpace(m_html[i]))
                ++i;
            QString value;
            // An attribute without '=' is kept with an empty value; a quoted value runs to its
            // matching quote, an unquoted one to a space or '>', and both are entity-decoded.
            if (i < n && m_html[i] == u'=') {
                ++i;
                while (i < n && isSpace(m_html[i]))
                    ++i;
                if (i < n && (m_html[i] == u'"' || m_html[i] == u'\'')) {
                    const QChar quote = m_html[i];
                    const qsizetype end = m_html.indexOf(quote, i + 1);
                    const qsizetype stop = end < 0 ? n : end;
                    value = decodeEntities(QStringView(m_html).mid(i + 1, stop - i - 1));
                    i = end < 0 ? n : end + 1;
                } else {
                    const qsizetype valueStart = i;
                    while (i < n && !isSpace(m_html[i]) && m_html[i] != u'>')
                        ++i;
                    value = decodeEntities(QStringView(m_html).mid(valueStart, i - valueStart));
                }
            }
            // Repeated attribute names are all kept, in order.
            if (!name.isEmpty())
                attributes.emplace_back(name, std::move(value));
        }
        return n;
    }

    void addText(QStringView text)
    {
        TKORReportNode* parent = m_open.back();
        // White space between the parts of a table or a list is not content.
        if ((parent->Tag == u"table" || parent->Tag == u"tr" || parent->Tag == u"ul" || parent->Tag == u"ol") &&
            text.trimmed().isEmpty())
            return;
        auto node = std::make_unique<TKORReportNode>();
        node->Text = decodeEntities(text);
        parent->Children.push_back(std::move(node));
    }

    // Index in the open elements of the innermost `name` above the innermost of `barriers`, or -1.
    qsizetype openIndex(const QString& name, std::initializer_list<QStringView> barriers) const
    {
        // Searches from the innermost element down to index 1; with body, table, tr, td open,
        // openIndex("tr", {table}) gives 2, and popTo(2) leaves body and table open.
        for (qsizetype k = qsizetype(m_open.size()) - 1; k > 0; --k) {
            if (m_open[k]->Tag == name)
                return k;
            for (QStringView barrier : barriers)
                if (m_open[k]->Tag == barrier)
                    return -1;
        }
        return -1;
    }

    void popTo(qsizetype index) { m_open.resize(index); }

    void open(const QString& name, std::vector<std::pair<QString, QString>> attributes)
    {
        // The elements whose end tag HTML lets a writer leave out end when the next one starts.
        if (name == u"li") {
            if (const qsizetype k = openIndex(name, {u"ul", u"ol"}); k > 0)
                popTo(k);
        } else if (name == u"tr") {
            if (const qsizetype k = openIndex(name, {u"table"}); k > 0)
                popTo(k);
        } else if (name == u"td" || name == u"th") {
            // A new cell closes an open td or th of the same row, whichever kind it is.
            if (const qsizetype k = openIndex(QStringLiteral("td"), {u"tr", u"table"}); k > 0)
                popTo(k);
            if (const qsizetype k = openIndex(QStringLiteral("th"), {u"tr", u"table"}); k > 0)
                popTo(k);
        } else if (name == u"p") {
            if (const qsizetype k = openIndex(name, {u"td", u"li", u"table"}); k > 0)
                popTo(k);
        }
        auto node = std::make_unique<TKORReportNode>();
        node->Tag = name;
        node->Attributes = std::move(attributes);
        TKORReportNode* raw = node.get();
        m_open.back()->Children.push_back(std::move(node));
        if (!voidElements().contains(name))
            m_open.push_back(raw);
    }

    void close(const QString& name)
    {
        // A closing tag ends its element and what was left open inside it; one with no open
        // element is ignored, as is one that would cross the table around it.
        const bool tablePart = name == u"td" || name == u"th" || name == u"tr";
        // '</table>' has no barrier and pops any tr and td left open inside it; a '</td>' with no
        // td open in the current table does nothing.
        const qsizetype k = openIndex(name, tablePart ? std::initializer_list<QStringView>{u"table"}
                                                      : std::initializer_list<QStringView>{});
        if (k > 0)
            popTo(k);
    }

    const QString& m_html;
    TKORReportMarkup& m_markup;
    std::vector<TKORReportNode*> m_open;
};

} // namespace

void TKORReportStyle::MergeFrom(const TKORReportStyle& other)
{
    // Only the properties set in `other` replace this style's; unset ones leave it as it was.
    const auto take = [](auto& mine, const auto& theirs) {
        if (theirs)
            mine = theirs;
    };
    take(FontSizePt, other.FontSizePt);
    take(FontWeight, other.FontWeight);
    take(Color, other.Color);
    take(Background, other.Background);
    take(TextAlign, other.TextAlign);
    take(NoWrap, other.NoWrap);
    take(PaddingPx, other.PaddingPx);
    take(PaddingRightPx, other.PaddingRightPx);
    take(WidthPx, other.WidthPx);
    take(WidthPercent, other.WidthPercent);
}

TKORReportStyle ParseReportDeclarations(QStringView declarations)
{
    TKORReportStyle style;
    for (QStringView declaration : declarations.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        // Property names are compared case-insensitively; keywords are compared lower-cased, while
        // colours and lengths are read as written.
        const QString property = declaration.left(colon).trimmed().toString().toLower();
        const QStringView value = declaration.mid(colon + 1).trimmed();
        const QString lower = value.toString().toLower();
        if (property == u"font-size") {
            // Stored in points: 16px gives 12pt, and 12pt passes through lengthPx as 16px back to
            // 12pt.
            if (const auto px = lengthPx(value))
                style.FontSizePt = *px * 72.0 / 96.0;
        } else if (property == u"font-weight") {
            bool ok = false;
            // A number is kept as the weight; bold and bolder give 700, normal gives 400, and any
            // other word leaves the weight unset.
            const int weight = lower.toInt(&ok);
            if (ok)
                style.FontWeight = weight;
            else if (lower == u"bold" || lower == u"bolder")
                style.FontWeight = 700;
            else if (lower == u"normal")
                style.FontWeight = 400;
        } else if (property == u"color" || property == u"background" || property == u"background-color") {
            // background is read only when its whole value is one colour QColor accepts; anything
            // else sets nothing.
            const QColor color(value.toString());
            if (color.isValid())
                (property == u"color" ? style.Color : style.Background) = color;
        } else if (property == u"text-align") {
            if (lower == u"center")
                style.TextAlign = Qt::AlignHCenter;
            else if (lower == u"right")
                style.TextAlign = Qt::AlignRight;
            else if (lower == u"left")
                style.TextAlign = Qt::AlignLeft;
        } else if (property == u"white-space") {
            // Any other value sets NoWrap to false explicitly, so when merged it replaces a nowrap
            // set before.
            style.NoWrap = lower == u"nowrap" || lower == u"pre";
        } else if (property == u"padding") {
            // Only the first of the padding values is read: '2px 8px' gives 2.
            const QStringView first = value.split(u' ', Qt::SkipEmptyParts).value(0);
            if (const auto px = lengthPx(first))
                style.PaddingPx = *px;
        } else if (property == u"padding-right") {
            if (const auto px = lengthPx(value))
                style.PaddingRightPx = *px;
        } else if (property == u"width") {
            bool ok = false;
            // '50%' gives WidthPercent 50 and '675px' gives WidthPx 675; a value that is neither
            // sets nothing.
            if (value.endsWith(u'%')) {
                const double percent = value.chopped(1).toDouble(&ok);
                if (ok)
                    style.WidthPercent = percent;
            } else if (const auto px = lengthPx(value)) {
                style.WidthPx = *px;
            }
        }
    }
    return style;
}

TKORReportMarkup ParseReportMarkup(const QString& html)
{
    TKORReportMarkup markup;
    Parser(html, markup).Run();
    return markup;
}
