#pragma once
// The category navigator of the measure editor's selection page, without widgets: which entries
// (sub-categories, then measures) a level of the catalogue's category tree offers for the
// receiving buildings, the first level that offered a choice (FRootCatID), the header text, and
// what follows a rebuild, a click or "Précédent". A level that holds a single entry is passed
// through in both directions: going down it opens by itself, going up it is skipped. The editor
// dialog shows the entries as buttons and schedules the rebuilds this class asks for. Borrows the
// catalogue's categories; owns nothing.
#include <QString>
#include <cstdint>
#include <vector>

class TOVKORCategorieMesureInfo;
class TOVKORCategorieMesureList;
class TOVKORCourbeDisponibilite;
class TOVKORMesureInfo;
class TOVKORProject;
class TOVKORSite;

// One entry of a level: a category or a measure.
struct TOVKORChoixNiveau
{
    TOVKORCategorieMesureInfo* Categorie = nullptr;
    TOVKORMesureInfo* Mesure = nullptr;
    QString Nom;
};

// What the dialog does next.
enum class TOVKORSuiteNavigation : std::uint8_t
{
    Afficher,      // show the entries and wait for a click
    Reconstruire,  // schedule a rebuild (Automatique says which kind)
    MesureChoisie, // open the input page of Mesure
    PageBatiment,  // go back to the building page
};

struct TOVKORResultatNavigation
{
    TOVKORSuiteNavigation Suite = TOVKORSuiteNavigation::Afficher;
    bool Automatique = false;           // with Reconstruire
    TOVKORMesureInfo* Mesure = nullptr; // with MesureChoisie
};

class TOVKORNavigateurCategories
{
public:
    explicit TOVKORNavigateurCategories(TOVKORCategorieMesureList& categories);

    // Back to the top level with no root level yet, and the current-situation flags of every
    // category and measure recomputed: a measure is offered only when it is offered to every one
    // of `sites` (the first is the reference building), a category when it holds an offered
    // measure, itself or through a descendant. `sites` must hold at least one building.
    void ResetCategoryChoice(const TOVKORProject& project, const std::vector<TOVKORSite*>& sites,
                             TOVKORCourbeDisponibilite& courbes);
    // The same on the catalogue connection of the application object.
    void ResetCategoryChoice(const TOVKORProject& project, const std::vector<TOVKORSite*>& sites);

    // The entries of the current level: its offered sub-categories by FOrdre, then (below the top
    // level) the offered measures of the current category by their enumeration order.
    std::vector<TOVKORChoixNiveau> Entrees() const;

    // A rebuild of the level (BuildMesureChoice): fixes the root level at the first level that
    // offers more than one entry; a level of one entry is opened (automatic) or skipped upwards
    // (not automatic: to the parent, or to the building page from the top level when the project
    // has more than one building). `entrees` receives the entries to show.
    TOVKORResultatNavigation Construire(bool automatique, bool plusieursBatiments,
                                        std::vector<TOVKORChoixNiveau>* entrees = nullptr);
    // A click on an entry: a category is entered (automatic rebuild), a measure is chosen.
    TOVKORResultatNavigation Choisir(const TOVKORChoixNiveau& entree);
    // "Précédent" on the selection page below the root level: up one level (rebuild, not automatic).
    TOVKORResultatNavigation Remonter();

    // No current category, or the current category is the root level.
    bool IsAtRootLevel() const;
    // "Catégorie : " and the current category's path, or "Choisir une catégorie de mesure"; in a
    // developer run the category's id and a space come first.
    QString GetHeaderText(bool developpeur = false) const;

    TOVKORCategorieMesureInfo* FCurrCat() const { return m_currCat; }
    // Opens the category (modify mode starts on the measure's own category).
    void SetCurrCat(TOVKORCategorieMesureInfo* categorie) { m_currCat = categorie; }
    std::int32_t FRootCatID() const { return m_rootCatID; }

private:
    TOVKORCategorieMesureList& m_categories;
    TOVKORCategorieMesureInfo* m_currCat = nullptr;
    std::int32_t m_rootCatID = -1;
};
