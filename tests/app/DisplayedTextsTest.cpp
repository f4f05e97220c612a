// The texts the user reads (the French texts of the code, the help pages) are free of the
// misspellings once met in them: each is searched for in every source and help file.
#include "support/SourceTree.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Faute
{
    const char* fautive;
    const char* correcte;
};

// Whole words, so that a correct text never matches ("Electricite" is the enumeration's name).
const Faute Fautes[] = {
    {"Ouvrir un porjet", "Ouvrir un projet"}, {"Problème de saisi cerné", "Problème de saisie cerné"},
    {"dans la cadre", "dans le cadre"},       {"\"Electricité", "\"Électricité"},
    {">Electricité", ">Électricité"},         {"Mazout :\"", "Mazout : \""},
};

} // namespace

TEST(DisplayedTexts, HaveNoKnownMisspelling)
{
    int fichiers = 0;
    for (const char* dossier : {"src", "resources/help"}) {
        QDirIterator it(kor::test::SourcePath(dossier),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString texte = QString::fromUtf8(file.readAll());
            ++fichiers;
            for (const Faute& f : Fautes)
                EXPECT_FALSE(texte.contains(QString::fromUtf8(f.fautive)))
                    << file.fileName().toStdString() << ": \"" << f.fautive << "\" for \"" << f.correcte << '"';
        }
    }
    EXPECT_GT(fichiers, 100) << "the source tree was not found";
}
