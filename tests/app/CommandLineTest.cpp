// The command line: switches with "-" or "/", name before the first colon, values, plain arguments.
#include "app/CommandLine.h"

#include "TestPrinters.h"

#include <gtest/gtest.h>

namespace {
// One row of the table: the arguments given to ParseCommandLine and all that the parse must
// produce. The switch and value counts are also compared, so a row has to list every entry it
// expects, not just some of them.
struct CommandLineCase
{
    const char* rule;
    QStringList args;
    QStringList switches;                  // switches expected set (looked up in another letter case)
    QList<QPair<QString, QString>> values; // name, value
    QStringList params;
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTable, SwitchesValuesAndParams)
{
    const CommandLineCase& c = GetParam();
    const TVexaCommandLine line = ParseCommandLine(c.args);
    for (const QString& name : c.switches) {
        // Each expected switch is looked up once in lower case and once in upper case, so a row
        // passes only if switch lookup ignores letter case, whatever case the row uses.
        EXPECT_TRUE(line.Options.Switch(name.toLower())) << c.rule << ": " << name.toStdString();
        EXPECT_TRUE(line.Options.Switch(name.toUpper())) << c.rule << ": " << name.toStdString();
    }
    // Comparing the size of the switch section catches extra switches, such as those an empty name
    // like "-" or "-:x" could create.
    EXPECT_EQ(line.Options.Names(TVexaOptions::SectionSwitches).size(), c.switches.size()) << c.rule;
    for (const auto& [name, value] : c.values) {
        // Values are looked up by the name as the row spells it ("Url" for "/URL:..."), so lookup
        // in the values section must also ignore case.
        EXPECT_TRUE(line.Options.ValueExists(TVexaOptions::SectionValues, name)) << c.rule;
        EXPECT_EQ(line.Options.Value(name), value) << c.rule;
    }
    EXPECT_EQ(line.Options.Names(TVexaOptions::SectionValues).size(), c.values.size()) << c.rule;
    EXPECT_EQ(line.Params, c.params) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CommandLineTable,
    ::testing::Values(CommandLineCase{"dash switch", {"-FORCE_UPDATE"}, {"FORCE_UPDATE"}, {}, {}},
                      CommandLineCase{"slash switch", {"/mssql"}, {"MSSQL"}, {}, {}},
                      CommandLineCase{"switch with value", {"-Lang:EN"}, {"lang"}, {{"LANG", "EN"}}, {}},
                      CommandLineCase{"two colons keep the rest",
                                      {"/URL:http://serveur:8080/x"},
                                      {"url"},
                                      {{"Url", "http://serveur:8080/x"}},
                                      {}},
                      CommandLineCase{"empty value after colon", {"-Name:"}, {"name"}, {{"name", ""}}, {}},
                      CommandLineCase{"plain arguments keep their order",
                                      {"b.ovniv", "-x", "a.ovniv", "c"},
                                      {"x"},
                                      {},
                                      {"b.ovniv", "a.ovniv", "c"}},
                      CommandLineCase{"absolute path is a plain argument",
                                      {"/home/marie/projet.ovniv", "/p.ovniv"},
                                      {},
                                      {},
                                      {"/home/marie/projet.ovniv", "/p.ovniv"}},
                      CommandLineCase{"later value wins, names ignore case", {"-v:1", "/V:2"}, {"v"}, {{"v", "2"}}, {}},
                      CommandLineCase{"switch without name ignored", {"-", "/", "-:x"}, {}, {}, {}},
                      CommandLineCase{"double dash keeps its second dash", {"--dev"}, {"-dev"}, {}, {}},
                      CommandLineCase{"very long and non-ASCII arguments",
                                      {QStringLiteral("-K:") + QString(100000, u'é'),
                                       QString::fromUtf8("fichier\xef\xbf\xbd.ovniv")},
                                      {"k"},
                                      {{"k", QString(100000, u'é')}},
                                      {QString::fromUtf8("fichier\xef\xbf\xbd.ovniv")}}),
    RuleName());

// A switch without a colon is stored in the switch section with the text "1" and adds nothing to
// the values section. "-Name:" differs: it stores an empty value.
TEST(CommandLine, SwitchWithoutColonStoresNoValue)
{
    const TVexaCommandLine line = ParseCommandLine({"-MSSQL"});
    EXPECT_FALSE(line.Options.ValueExists(TVexaOptions::SectionValues, "MSSQL"));
    EXPECT_EQ(line.Options.ReadString(TVexaOptions::SectionSwitches, "mssql"), "1");
}
} // namespace
