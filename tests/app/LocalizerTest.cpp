// The localizer: texts in two languages, listeners, and the shared texts registered at start.
#include "app/Localizer.h"

#include "TestPrinters.h"
#include "app/KORError.h"

#include <gtest/gtest.h>

namespace {
// Resources are identified by address: the localizer keys on the pointer, and each resource's own
// text is its starting text in both languages.
const TOVResString Puissance{QStringLiteral("Puissance")};
const TOVResString Watt{QStringLiteral("W")};
const TOVResString Jamais{QStringLiteral("jamais inscrit")};

// Counts how many times it has been notified of a language change.
class CountingListener : public IOVLocalizerListener
{
public:
    int Calls = 0;
    void LocalizerLanguageChanged() override { ++Calls; }
};

class LocalizerTest : public ::testing::Test
{
protected:
    // Only Puissance and Watt are registered, which leaves Jamais unregistered for the error test.
    void SetUp() override
    {
        loc.AddRessString("STRPuissance", &Puissance);
        loc.AddRessString("STRW", &Watt);
    }
    TOrvalieLocalizer loc;
};

// Until SetRessString is called, both languages give the resource's own text. The current language
// stays FR until SetLangue changes it.
TEST_F(LocalizerTest, BothLanguagesUntilEnglishIsSet)
{
    EXPECT_EQ(loc.GetRessString(&Puissance, TVexaLangue::FR), "Puissance");
    EXPECT_EQ(loc.GetRessString(&Puissance, TVexaLangue::EN), "Puissance");
    loc.SetRessString(TVexaLangue::EN, &Puissance, "Power");
    EXPECT_EQ(loc.GetRessString(&Puissance, TVexaLangue::FR), "Puissance");
    EXPECT_EQ(loc.GetRessString(&Puissance, TVexaLangue::EN), "Power");
    EXPECT_EQ(loc.GetRessString(&Puissance), "Puissance"); // FR at creation
    loc.SetLangue(TVexaLangue::EN);
    EXPECT_EQ(loc.GetRessString(&Puissance), "Power");
    // The ellipsis form adds three dots to the text of the current language, or of the language
    // given.
    EXPECT_EQ(loc.GetRessStringWithEllipsis(&Puissance), "Power...");
    EXPECT_EQ(loc.GetRessStringWithEllipsis(&Puissance, TVexaLangue::FR), "Puissance...");
}

TEST_F(LocalizerTest, SetByNameAndReRegistration)
{
    // Setting a text by its registered name reaches the same resource as setting it by address.
    loc.SetRessString(TVexaLangue::FR, QStringLiteral("STRPuissance"), "Puissance électrique");
    EXPECT_EQ(loc.GetRessString(&Puissance), QString::fromUtf8("Puissance électrique"));
    // Registering again restores the resource's own text in both languages, under the new name.
    loc.AddRessString("STRPuissanceBis", &Puissance);
    EXPECT_EQ(loc.GetRessString(&Puissance, TVexaLangue::FR), "Puissance");
    EXPECT_EQ(loc.GetRessString(&Puissance, TVexaLangue::EN), "Puissance");
}

TEST_F(LocalizerTest, TextWithUnit)
{
    // The unit is put in brackets after a space, or on a new line when the last argument is true.
    EXPECT_EQ(loc.GetRessWithUnit(&Puissance, &Watt, false), "Puissance [W]");
    EXPECT_EQ(loc.GetRessWithUnit(&Puissance, &Watt, true), "Puissance\n[W]");
}

// Both reading and writing an unregistered address throw EKORError.
TEST_F(LocalizerTest, UnregisteredResourceIsAnError)
{
    EXPECT_THROW(loc.GetRessString(&Jamais), EKORError);
    EXPECT_THROW(loc.SetRessString(TVexaLangue::EN, &Jamais, "x"), EKORError);
}

// Registering a listener a second time keeps a single entry at its first position, so b is
// notified once and before a. After b is removed, only a is called.
TEST_F(LocalizerTest, ListenersOnceInOrderAndRemovable)
{
    struct Ordered : IOVLocalizerListener
    {
        QStringList* log;
        QString name;
        void LocalizerLanguageChanged() override { *log << name; }
    };
    QStringList log;
    Ordered a, b;
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    loc.RegisterLocalizerListener(&b);
    loc.RegisterLocalizerListener(&a);
    loc.RegisterLocalizerListener(&b);
    loc.NotifyListener();
    EXPECT_EQ(log, (QStringList{"b", "a"}));
    loc.UnRegisterLocalizerListener(&b);
    loc.NotifyListener();
    EXPECT_EQ(log, (QStringList{"b", "a", "a"}));
}

// During its call, first removes both itself and second. second was still registered when
// notification began, yet it is never called, so the loop has to see removals made while it runs.
TEST_F(LocalizerTest, ListenerMayUnregisterWhileNotified)
{
    struct SelfRemoving : IOVLocalizerListener
    {
        TOrvalieLocalizer* owner;
        IOVLocalizerListener* other;
        int calls = 0;
        void LocalizerLanguageChanged() override
        {
            ++calls;
            owner->UnRegisterLocalizerListener(this);
            owner->UnRegisterLocalizerListener(other);
        }
    };
    CountingListener second;
    SelfRemoving first;
    first.owner = &loc;
    first.other = &second;
    loc.RegisterLocalizerListener(&first);
    loc.RegisterLocalizerListener(&second);
    loc.NotifyListener();
    loc.NotifyListener();
    // The second notification reaches no one, which is why first was called only once.
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.Calls, 0);
}

// OVLocalizer returns one localizer for the whole process, at the same address on every call, with
// the shared texts already registered. The EN lookup of STRUnInstant returns the French text.
TEST(SharedTexts, RegisteredInTheProcessLocalizer)
{
    EXPECT_EQ(OVLocalizer().GetRessString(&STRTraitementEnCours, TVexaLangue::FR), "Traitement en cours");
    EXPECT_EQ(OVLocalizer().GetRessString(&STRUnInstant, TVexaLangue::EN), "Un instant s.v.p ...");
    EXPECT_EQ(&OVLocalizer(), &OVLocalizer());
}
} // namespace
