/*
 * Maps each building column to its heading through one table whose order must follow the enum,
 * because Entete indexes it by the column's value and Toutes copies its column order. Trouver and
 * the nature and source readers compare texts by the key that Cle builds, so a heading matches
 * whatever its case, accents, typographic apostrophes or repeated blanks. The consumption helpers
 * turn an energy into a column, and a column back into an energy, by offsets from Electricite and
 * ElectriciteKWh.
 */
#include "tables/BuildingColumns.h"

#include <QHash>

namespace {

using C = TColonneBatiment;

struct Definition
{
    C Colonne;
    QString Entete;
};

const std::array<Definition, ColonnesBatimentCount>& definitions()
{
    // One entry per enum value, in the enum's order: Entete looks a column up by its position
    // here.
    static const std::array<Definition, ColonnesBatimentCount> table = {{
        {C::Nom, QStringLiteral("Nom")},
        {C::Adresse, QStringLiteral("Adresse")},
        {C::Ville, QStringLiteral("Ville")},
        {C::CodePostal, QStringLiteral("Code postal")},
        {C::Vocation, QStringLiteral("Vocation")},
        {C::Nature, QStringLiteral("Nature")},
        {C::Source, QStringLiteral("Source")},
        {C::Superficie, QStringLiteral("Superficie (m²)")},
        {C::Electricite, QStringLiteral("Électricité (kWh)")},
        {C::GazNaturel, QStringLiteral("Gaz naturel (m³)")},
        {C::Propane, QStringLiteral("Propane (L)")},
        {C::Mazout, QStringLiteral("Mazout (L)")},
        {C::ElectriciteKWh, QStringLiteral("Électricité en kWh")},
        {C::GazNaturelKWh, QStringLiteral("Gaz naturel en kWh (équivalent)")},
        {C::PropaneKWh, QStringLiteral("Propane en kWh (équivalent)")},
        {C::MazoutKWh, QStringLiteral("Mazout en kWh (équivalent)")},
        {C::EconomiesElectriques, QStringLiteral("Économies électriques (kWh)")},
        {C::EconomiesCombustible, QStringLiteral("Économies de combustible (kWh équivalent)")},
        {C::EconomiesAdmissibles, QStringLiteral("Économies admissibles (kWh)")},
        {C::Appui, QStringLiteral("Appui financier ($)")},
    }};
    return table;
}

constexpr std::array<TOVKORTypeEnergie, 4> Energies = {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                                       TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};

} // namespace

namespace TColonnesBatiment {

QString Entete(TColonneBatiment colonne)
{
    return definitions().at(static_cast<std::size_t>(colonne)).Entete;
}

const std::array<TColonneBatiment, ColonnesBatimentCount>& Toutes()
{
    static const std::array<TColonneBatiment, ColonnesBatimentCount> toutes = [] {
        std::array<TColonneBatiment, ColonnesBatimentCount> a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = definitions()[i].Colonne;
        return a;
    }();
    return toutes;
}

QString Cle(const QString& texte)
{
    // Compatibility decomposition also turns "²" and "³" into "2" and "3".
    const QString decompose = texte.normalized(QString::NormalizationForm_KD);
    QString cle;
    cle.reserve(decompose.size());
    for (const QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        cle += (c == QChar(0x2019) || c == QChar(0x2018)) ? QLatin1Char('\'') : c;
    }
    // Example: "  Électricité  (kWh) " decomposes to E plus an accent mark, loses the mark, and
    // then folds and simplifies to "electricite (kwh)".
    return cle.toCaseFolded().simplified();
}

std::optional<TColonneBatiment> Trouver(const QString& entete)
{
    // Built once from the key of every heading, so a lookup costs one key computation of the given
    // text.
    static const QHash<QString, TColonneBatiment> parCle = [] {
        QHash<QString, TColonneBatiment> h;
        for (const Definition& d : definitions())
            h.insert(Cle(d.Entete), d.Colonne);
        return h;
    }();
    const auto found = parCle.constFind(Cle(entete));
    if (found == parCle.constEnd())
        return std::nullopt;
    return found.value();
}

bool EstResultat(TColonneBatiment colonne)
{
    // True for EconomiesElectriques and the columns after it (values 16 to 19).
    return static_cast<int>(colonne) >= ColonnesSaisieCount;
}

std::optional<TOVKORTypeEnergie> Energie(TColonneBatiment colonne)
{
    const int i = static_cast<int>(colonne);
    const int premiere = static_cast<int>(C::Electricite);
    // Electricite through MazoutKWh are values 8 to 15, and the index modulo 4 picks the energy:
    // PropaneKWh (14) gives (14 - 8) % 4 = 2, which is Propane. This relies on both runs listing
    // the energies in the order of Energies.
    if (i < premiere || i >= premiere + 8)
        return std::nullopt;
    return Energies.at(static_cast<std::size_t>((i - premiere) % 4));
}

bool EstKWh(TColonneBatiment colonne)
{
    const int i = static_cast<int>(colonne);
    return i >= static_cast<int>(C::ElectriciteKWh) && i <= static_cast<int>(C::MazoutKWh);
}

TColonneBatiment ColonneQuantite(TOVKORTypeEnergie energie)
{
    // Relies on the energy's value being its offset within the run Electricite, GazNaturel,
    // Propane, Mazout; ColonneKWh does the same from ElectriciteKWh.
    return static_cast<C>(static_cast<int>(C::Electricite) + static_cast<int>(energie));
}

TColonneBatiment ColonneKWh(TOVKORTypeEnergie energie)
{
    return static_cast<C>(static_cast<int>(C::ElectriciteKWh) + static_cast<int>(energie));
}

std::optional<TOVKORNature> NatureDe(const QString& texte)
{
    const QString cle = Cle(texte);
    // Accepts both the list word and the step-1 caption, each compared by key, so "nouveau
    // batiment" reads as NouveauBatiment.
    if (cle == Cle(NatureNouveau) || cle == Cle(QStringLiteral("Nouveau bâtiment")))
        return TOVKORNature::NouveauBatiment;
    if (cle == Cle(NatureExistant) || cle == Cle(QStringLiteral("Bâtiment existant")))
        return TOVKORNature::BatimentExistant;
    return std::nullopt;
}

std::optional<TOVKORSource> SourceDe(const QString& texte)
{
    const QString cle = Cle(texte);
    if (cle == Cle(SourceElectricite) || cle == Cle(QStringLiteral("Tout à l'électricité")))
        return TOVKORSource::Electrique;
    if (cle == Cle(SourceCombustible) || cle == Cle(QStringLiteral("Combustible ou multisource")))
        return TOVKORSource::Combustible;
    return std::nullopt;
}

QString TexteNature(TOVKORNature nature)
{
    switch (nature) {
    case TOVKORNature::NouveauBatiment:
        return NatureNouveau;
    case TOVKORNature::BatimentExistant:
        return NatureExistant;
    // NonDefini gives an empty text.
    case TOVKORNature::NonDefini:
        break;
    }
    return QString();
}

QString TexteSource(TOVKORSource source)
{
    switch (source) {
    case TOVKORSource::Electrique:
        return SourceElectricite;
    case TOVKORSource::Combustible:
        return SourceCombustible;
    case TOVKORSource::NonDefini:
        break;
    }
    return QString();
}

} // namespace TColonnesBatiment
