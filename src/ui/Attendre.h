#pragma once
// TfrmAttendre: the small window shown while a long operation runs ("Traitement en cours", "Un instant
// s.v.p ..."). It is the wait window of the application object (TOrvalieApplication::StartWait/EndWait
// count the nesting; this window only shows and hides): centred over its parent, which it disables while
// it is up. It reads its texts from the localizer and reads them again when the language changes.
// Created at start-up without owner and owned by the application object.
#include "app/Localizer.h"
#include "app/Services.h"

#include <QPointer>
#include <QWidget>

class QLabel;

class TfrmAttendre : public QWidget, public IVexaWaitWindow, public IOVLocalizerListener
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 339;
    static constexpr int ClientHeight = 84;

    // `localizer` must outlive the window (the process's localizer by default).
    explicit TfrmAttendre(TOrvalieLocalizer& localizer = OVLocalizer());
    ~TfrmAttendre() override;

    void ShowWait(QObject* parent, const QString& title, const QString& message) override;
    void HideWait() override;
    void LocalizerLanguageChanged() override;

    QString Message() const;
    // The window it was last shown over (null when it is hidden or had none).
    QWidget* WaitParent() const { return m_parent; }

    // Top-left corner that centres a window of `size` over `parentFrame` (integer halves).
    static QPoint CentredOver(const QRect& parentFrame, const QSize& size);

private:
    void refreshTexts();

    TOrvalieLocalizer& m_localizer;
    QLabel* m_message;
    QPointer<QWidget> m_parent;
};
