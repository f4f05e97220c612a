#pragma once
// The findings of a validation run: a finding (TOVKORValidationInfoWithInfo) says which catalogue
// rule a building broke, with detail lines naming the implemented measures at fault and, for the
// limit rules, the cumulative value and the limit. The project and every building hold a
// TOVKORValidationWithInfoList (their FValidList) keyed by rule number; the list owns its findings
// and frees them when it is cleared (ClearValidations at the start of every run) or destroyed.
// Findings borrow the rule, the building and the measures: they are valid until the next run.
#include "catalogue/ValidationInfo.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TOVKORSite;
class TOVKORMesureImplantee;
class TOVKORMesureInfo;
class TOVKORCategorieMesureInfo;

// One detail line of a finding: what it is about and the measures concerned.
class TOVKORValidationInfoDetail
{
public:
    // A measure name, a group description, a category name or an ice-sheet count.
    QString FDescription;
    TOVKORValidationInfoDetailType FType = TOVKORValidationInfoDetailType::Groupe;
    // Not set by the checks; the validation dialog knows lines of kind Mesure too.
    const TOVKORCategorieMesureInfo* xCat = nullptr;
    const TOVKORMesureInfo* xMes = nullptr;
    // The implemented measures concerned (borrowed).
    std::vector<TOVKORMesureImplantee*> xLstMesure;
    // Cumulative value and limit of the limit checks (0 otherwise).
    double Total = 0.0;
    double MAX = 0.0;

    const QString& Description() const { return FDescription; }
};

// The detail lines of one finding, owned, in the order they were added.
class TOVKORValidationInfoDetailList
{
public:
    TOVKORValidationInfoDetailList() = default;
    TOVKORValidationInfoDetailList(const TOVKORValidationInfoDetailList&) = delete;
    TOVKORValidationInfoDetailList& operator=(const TOVKORValidationInfoDetailList&) = delete;

    // A line of kind Groupe with a copy of the measure list.
    TOVKORValidationInfoDetail& Ajoute(const QString& description, const std::vector<TOVKORMesureImplantee*>& mesures);
    // The same with the limit and the cumulative value of a limit check.
    TOVKORValidationInfoDetail& Ajoute(const QString& description, const std::vector<TOVKORMesureImplantee*>& mesures,
                                       double max, double total);
    // Appends a line taken from another finding.
    void Append(std::unique_ptr<TOVKORValidationInfoDetail> line);
    // Removes and returns the last line (nullptr when empty).
    std::unique_ptr<TOVKORValidationInfoDetail> TakeLast();

    int Count() const { return static_cast<int>(m_lines.size()); }
    bool IsEmpty() const { return m_lines.empty(); }
    TOVKORValidationInfoDetail& operator[](int i) const { return *m_lines.at(static_cast<std::size_t>(i)); }
    void Clear() { m_lines.clear(); }

    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

private:
    std::vector<std::unique_ptr<TOVKORValidationInfoDetail>> m_lines;
};

// One broken rule of one building (or of the project when FSite is null).
class TOVKORValidationInfoWithInfo
{
public:
    TOVKORValidationInfoWithInfo(const TOVKORValidationInfo& valInfo, TOVKORSite* site);
    TOVKORValidationInfoWithInfo(const TOVKORValidationInfoWithInfo&) = delete;
    TOVKORValidationInfoWithInfo& operator=(const TOVKORValidationInfoWithInfo&) = delete;

    // Creates a finding of rule valInfo for the building and registers it at once in the building's
    // findings list under the rule number; a second finding of the same number is an error.
    static TOVKORValidationInfoWithInfo& CreateForSite(const TOVKORValidationInfo& valInfo, TOVKORSite& site);

    const TOVKORValidationInfo& ValidationInfo() const { return *FValInfo; }
    TOVKORSite* Site() const { return FSite; }
    TOVKORValidationInfoDetailList& ListItem() { return FLstErrItem; }
    const TOVKORValidationInfoDetailList& ListItem() const { return FLstErrItem; }

    // The limit checks (codes 1 to 3) have meaningful cumulative and limit values.
    bool ShowTotalValue() const;
    bool ShowMaxValue() const;

    const TOVKORValidationInfo* FValInfo;
    TOVKORSite* FSite;
    TOVKORValidationInfoDetailList FLstErrItem;
};

// Findings keyed by rule number, at most one per number, enumerated by rule number ascending.
// Owns its findings.
class TOVKORValidationWithInfoList
{
public:
    TOVKORValidationWithInfoList() = default;
    TOVKORValidationWithInfoList(const TOVKORValidationWithInfoList&) = delete;
    TOVKORValidationWithInfoList& operator=(const TOVKORValidationWithInfoList&) = delete;
    TOVKORValidationWithInfoList(TOVKORValidationWithInfoList&&) noexcept = default;
    TOVKORValidationWithInfoList& operator=(TOVKORValidationWithInfoList&&) noexcept = default;

    // Takes the finding under rule number no; a number already present raises EKORError.
    TOVKORValidationInfoWithInfo& Add(std::int32_t no, std::unique_ptr<TOVKORValidationInfoWithInfo> finding);
    TOVKORValidationInfoWithInfo* Find(std::int32_t no) const;
    bool ContainsKey(std::int32_t no) const { return m_items.find(no) != m_items.end(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Frees every finding and empties the list.
    void Clear() { m_items.clear(); }
    // The findings in enumeration order.
    std::vector<TOVKORValidationInfoWithInfo*> Values() const;

    // Joins findings whose rule descriptions are equal without regard to the case of ASCII letters:
    // the first one (in enumeration order) keeps its place and receives the detail lines of the
    // others, taken from their last line to their first; the others are freed.
    void MergeSimilaire();

private:
    std::map<std::int32_t, std::unique_ptr<TOVKORValidationInfoWithInfo>> m_items;
};
