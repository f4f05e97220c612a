#pragma once
// TOVKORProject: one request for financial support, the root of the in-memory model. It owns its
// buildings (TOVKORSite, in the order of their numbers), its project-level validation findings and
// the prepared curve statement that the savings calculations of its measures reuse. It holds the
// programme code, the file number, the flags (modified, sealed, valid, confirmed by the user) and
// the counter of measure numbers. Totals (admissible savings, support) are never stored: each call
// recomputes them from the measures' results. Owned by the main window (or by kor-cli, a test);
// used on one thread only.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TOVKORSite;
class TOVKORValidationWithInfoList;
class TOVKORCourbeEconomie;
class TOVProgrammeInfo;

class TOVKORProject
{
public:
    TOVKORProject();
    ~TOVKORProject();
    TOVKORProject(const TOVKORProject&) = delete;
    TOVKORProject& operator=(const TOVKORProject&) = delete;

    // A new project as the new-project page creates it: programme code `programme`, buildings
    // numbered 1..nbBatiments named "Bâtiment n". Not modified.
    static std::unique_ptr<TOVKORProject> CreerNouveau(TOVProgramme programme, int nbBatiments);
    // The programme code of the new-project choices: 1 for the industrial systems programme,
    // otherwise 3 when every building has at least 10 000 m2, else 2.
    static TOVProgramme ProgrammeDesChoix(bool systemesIndustriels, bool superficieAuMoins10000);

    // Programme code and version of the edition that wrote the file last loaded.
    const QString& DBProgName() const { return FDBProgName; }
    void SetDBProgName(const QString& value) { FDBProgName = value; }
    const QString& DBProgVers() const { return FDBProgVers; }
    void SetDBProgVers(const QString& value) { FDBProgVers = value; }

    // Last measure number given out (0 in a new project); the loader restores it.
    std::int32_t DernNoMesure() const { return FDernNoMesure; }
    void SetDernNoMesure(std::int32_t value) { FDernNoMesure = value; }
    // The next measure number (the counter only grows; numbers are never reused). An exhausted
    // counter raises EKORError. Does not mark the project modified.
    std::int32_t GetProchainNoMesure();

    bool IsSealed() const { return FIsSealed; }
    // For the loader only; the program seals through SealIt.
    void SetIsSealed(bool value) { FIsSealed = value; }
    // Step 1 -> step 2: refuses with the error dialog "Tous les bâtiments ne sont pas correctement
    // saisis." (returns false, nothing changed) unless every building is correctly defined; then
    // sets the sealed flag and, under programme code 3, gives every building the base rate of the
    // grid of its nature and a bonus of 0. Does not mark the project modified.
    bool SealIt();

    bool IsValid() const { return FIsValid; }
    void SetIsValid(bool value) { FIsValid = value; } // not a modification

    bool IsConfirmedByUser() const { return FIsConfirmedByUser; }
    void SetIsConfirmedByUser(bool value); // always marks the project modified

    std::int32_t DBID() const { return FDBID; }
    void SetDBID(std::int32_t value) { FDBID = value; }

    TOVProgramme OVProg() const { return FOVProg; }
    void SetOVProg(TOVProgramme value); // modified only when the code changes
    // The programme definition of OVProg; a code the catalogue does not hold raises EKORError.
    const TOVProgrammeInfo& ProgrammeInfo() const;

    const QString& NoDossier() const { return FNoDossier; }
    void SetNoDossier(const QString& value); // modified only when the text differs (case-sensitive)

    const QString& Filename() const { return FFilename; }
    void SetFilename(const QString& value) { FFilename = value; }

    bool IsModified() const { return FIsModified; }
    void ClearModified() { FIsModified = false; }
    void DataChanged() { FIsModified = true; }

    // The buildings in the order of their numbers.
    const std::vector<std::unique_ptr<TOVKORSite>>& Sites() const { return FSites; }
    int SiteCount() const { return static_cast<int>(FSites.size()); }
    TOVKORSite& Site(int index) const; // 0-based; out of range raises EKORError
    // A new building of this project (back-pointer set, cleared), appended to Sites.
    TOVKORSite& CreerSite();
    // Appends a building created for this project (its back-pointer must be this project).
    TOVKORSite& AjouterSite(std::unique_ptr<TOVKORSite> site);
    TOVKORSite* FindSiteByNo(std::int32_t no) const;
    TOVKORSite* FindSiteByDBID(std::int32_t dbid) const;

    bool AllBuildingsDefined() const; // true without buildings
    bool AllBuildingsAreaValid() const;

    // Σ of the buildings' admissible savings; a sum beyond 32 bits raises EKORError.
    std::int32_t EconomiesAdmissiblesTotal() const;
    // Σ of the buildings' (rounded) supports, rounded half to even, in dollars.
    double GetAppuiTotal() const;
    // The programme threshold test: mode 1 on EconomiesAdmissiblesTotal, mode 2 on GetAppuiTotal,
    // any other mode raises EKORError "Admissibilité ??".
    bool GetIsAdmissible() const;
    // The threshold "#,##0" in "%s kWh" (mode 1) or "%s $" (mode 2); empty for another mode.
    QString GetSeuilAdmissibiliteString() const;
    // The threshold bar: the total of the mode / threshold × 100, truncated, within 0..100.
    int GetPourcentageSeuil() const;
    // GetIsAdmissible and IsValid and IsConfirmedByUser, in that order.
    bool GetShowAppui() const;

    // Project-level validation findings (the validation run fills them).
    TOVKORValidationWithInfoList& ValidList() { return *FValidList; }
    const TOVKORValidationWithInfoList& ValidList() const { return *FValidList; }

    // The curve statement of the savings calculations, prepared once per catalogue connection.
    TOVKORCourbeEconomie& CourbeEconomie() const { return *m_courbe; }

private:
    QString FDBProgName;
    QString FDBProgVers;
    std::int32_t FDernNoMesure = 0;
    bool FIsSealed = false;
    bool FIsValid = false;
    bool FIsConfirmedByUser = false;
    std::int32_t FDBID = 0;
    TOVProgramme FOVProg = ProgrammeAucun;
    std::vector<std::unique_ptr<TOVKORSite>> FSites;
    QString FNoDossier;
    QString FFilename;
    bool FIsModified = false;
    std::unique_ptr<TOVKORValidationWithInfoList> FValidList;
    std::unique_ptr<TOVKORCourbeEconomie> m_courbe;
};
