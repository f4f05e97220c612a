#pragma once
// Readable failure messages and test names for the tests of the application shell (every test file of the
// folder includes it, so that gtest prints Qt strings the same way everywhere).
#include <QString>
#include <QStringList>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

// Test name of a table row from its `rule` text.
struct RuleName
{
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        for (const char* c = info.param.rule; *c; ++c)
            name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
        return name;
    }
};
