/*
 * Builds a fixed-size tool window whose bold, centred message and title follow the localizer's
 * language. ShowWait may replace both texts, centres the window over its parent's top-level window
 * (or the primary screen) and disables that window. HideWait and the destructor enable it again.
 * The parent is held in a QPointer, so a window destroyed while the wait is up is skipped.
 */
#include "ui/Attendre.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmAttendre::TfrmAttendre(TOrvalieLocalizer& localizer)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_localizer(localizer),
      m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("frmAttendre"));
    setFixedSize(ClientWidth, ClientHeight);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    m_localizer.RegisterLocalizerListener(this);
    refreshTexts();
}

TfrmAttendre::~TfrmAttendre()
{
    // Unregisters first, so the localizer, which outlives this window, never calls back into a
    // destroyed object.
    m_localizer.UnRegisterLocalizerListener(this);
    if (m_parent)
        m_parent->setEnabled(true);
}

QString TfrmAttendre::Message() const
{
    return m_message->text();
}

void TfrmAttendre::refreshTexts()
{
    // A language change resets both texts to their defaults, replacing any title or message that
    // ShowWait had set.
    setWindowTitle(m_localizer.GetRessString(&STRTraitementEnCours));
    m_message->setText(m_localizer.GetRessString(&STRUnInstant));
}

void TfrmAttendre::LocalizerLanguageChanged()
{
    refreshTexts();
}

QPoint TfrmAttendre::CentredOver(const QRect& parentFrame, const QSize& size)
{
    // Example: a 800x600 frame at (100, 50) and the 339x84 window give (100 + 461/2, 50 + 516/2) =
    // (330, 308).
    return {parentFrame.left() + (parentFrame.width() - size.width()) / 2,
            parentFrame.top() + (parentFrame.height() - size.height()) / 2};
}

void TfrmAttendre::ShowWait(QObject* parent, const QString& title, const QString& message)
{
    if (!title.isEmpty())
        setWindowTitle(title);
    if (!message.isEmpty())
        m_message->setText(message);

    auto* widget = qobject_cast<QWidget*>(parent);
    // The whole top-level window is disabled, not just the widget that was passed.
    m_parent = widget ? widget->window() : nullptr;
    if (m_parent) {
        move(CentredOver(m_parent->frameGeometry(), size()));
        m_parent->setEnabled(false);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(CentredOver(screen->availableGeometry(), size()));
    }
    // Lets the parent repaint as disabled before the work starts; a handler must not start a second
    // operation from within this pump.
    QCoreApplication::processEvents();
    show();
    raise();
    // Paints the window now: the work that follows keeps the event loop busy.
    repaint();
}

void TfrmAttendre::HideWait()
{
    if (m_parent)
        m_parent->setEnabled(true);
    // Clearing it makes a later HideWait or the destructor leave that window alone.
    m_parent = nullptr;
    hide();
}
