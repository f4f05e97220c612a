#pragma once
// The one exception type of the program. Its message is the system's own French text:
// it is what the user reads when an operation cannot go on.
#include <QString>

#include <exception>

class EKORError : public std::exception
{
public:
    explicit EKORError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// An installation that is not the expected one (a catalogue of another programme or version): its
// message has already been shown and the process must end at once, without any further message.
// Start-up turns it into the end of the process; nothing else catches it.
class EKORInstallationError : public EKORError
{
public:
    using EKORError::EKORError;
};
