#pragma once
// Collects the diagnostic lines of one logging category while it lives, so a test can check
// what the catalogue wrote to the log. Messages of other categories go to the previous handler.
#include <QByteArray>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString text;
    };

    explicit LogCapture(const char* category = "kor.catalogue") : m_category(category)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QList<Line>& lines() const { return m_lines; }
    QStringList texts() const
    {
        QStringList t;
        for (const Line& l : m_lines)
            t << l.text;
        return t;
    }
    int count(const QString& text) const { return static_cast<int>(texts().count(text)); }
    void clear() { m_lines.clear(); }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_current && context.category && s_current->m_category == context.category) {
            s_current->m_lines.append({type, message});
            return;
        }
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, message);
    }

    static inline LogCapture* s_current = nullptr;
    QByteArray m_category;
    QtMessageHandler m_previous = nullptr;
    QList<Line> m_lines;
};
